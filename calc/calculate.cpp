// The driver: validation, then the stages in their fixed order. C++ does not trap floating-point
// faults, so after each stage every field it wrote is checked; a value that is not finite ends
// the run with an error that names the stage and the field.
#include "field_table.h"
#include "uCalculate.h"

#include <array>

namespace velmora {

namespace {

struct TStage {
    TStageId Id;           // the fields of the list that carry this id are the stage's own
    std::string_view Name; // for the message
    void (*Run)(const TInput&, TResults&);
};

constexpr std::array Stages{
    TStage{StageMaterials, "svojstva materijala", CalcMaterials},
    TStage{StageSection, "svojstva presjeka", CalcSection},
    TStage{StageCreepShrinkage, "puzanje i skupljanje", CalcCreepShrinkage},
    TStage{StageLoads, "opterećenja i unutarnje sile", CalcLoads},
    TStage{StageTendonLayout, "položaj natega", CalcTendonLayout},
    TStage{StageNetIdealSections, "neto i idealni presjeci", CalcNetIdealSections},
    TStage{StagePrestress, "sila prednapinjanja i gubici", CalcPrestress},
    TStage{StageStresses, "naprezanja u betonu", CalcStresses},
    TStage{StageBending, "otpornost na savijanje", CalcBending},
    TStage{StageShear, "poprečna sila", CalcShear},
    TStage{StageCrackWidth, "širina pukotina", CalcCrackWidth},
    TStage{StageDeflection, "progib", CalcDeflection},
    TStage{StageChecks, "tablica provjera", BuildChecks},
};

// The field list names its writer by position in this table.
constexpr bool StagesInOrder() {
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        if (Stages[i].Id != static_cast<TStageId>(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(StagesInOrder(), "the stages run in the order of TStageId");

} // namespace

void Calculate(const TInput& input, TResults& results) {
    CalculateThrough(input, results, static_cast<int>(Stages.size()));
}

void CalculateThrough(const TInput& input, TResults& results, int lastStage) {
    results.AllOk = false;
    results.Error = Validate(input);
    if (!results.Error.empty()) {
        return;
    }
    for (const TStage& stage : Stages) {
        if (stage.Id > lastStage) {
            break;
        }
        stage.Run(input, results);
        const std::string field = FirstNonFinite(results, stage.Id);
        if (!field.empty()) {
            throw TCalcError("Računska greška u koraku „" + std::string(stage.Name) +
                             "“: " + field + " nije konačan broj (dijeljenje nulom ili korijen " +
                             "negativnog broja). Provjerite ulazne podatke.");
        }
    }
}

} // namespace velmora
