// The calculation driver and its thirteen stages. Each stage reads the input and the fields the
// stages before it wrote, and writes its own fields of the results record; the order is fixed.
#pragma once

#include "uInput.h"
#include "uResults.h"

#include <stdexcept>

namespace velmora {

// A stage met a value that is not a finite number (a division by zero, the root of a negative
// number...). The message is Croatian and names the stage and the field. Calculate ends there;
// the fields written so far keep their values.
class TCalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Validates and, when the input is acceptable, runs the thirteen stages in order. The outcome is
// results.Error (validation) and results.AllOk; an arithmetic fault throws TCalcError. Nothing else
// of the record is cleared: after a validation message the other fields keep the previous run's
// values.
void Calculate(const TInput& input, TResults& results);

// Calculate up to and including stage `lastStage` (1 = materials … 13 = checks), with the same
// validation and the same check of every field written; AllOk stays false before stage 13. For
// callers that need only early results (the automatic design rules a design out by its bending
// resistance before the crack and deflection searches).
void CalculateThrough(const TInput& input, TResults& results, int lastStage);

// The stages, in the order Calculate runs them, with the fields each writes.
void CalcMaterials(const TInput& input, TResults& results);        // Fcm … EcmT0
void CalcSection(const TInput& input, TResults& results);          // Lmm … H0
void CalcCreepShrinkage(const TInput& input, TResults& results);   // T0Adj … DEpsCs
void CalcLoads(const TInput& input, TResults& results);            // G1 … ICrit
void CalcTendonLayout(const TInput& input, TResults& results);     // Ap, NTendons, Yp … Slope
void CalcNetIdealSections(const TInput& input, TResults& results); // An … AlphaS
void CalcPrestress(const TInput& input, TResults& results);  // SigPMax … PMax, CFric … KTrInf
void CalcStresses(const TInput& input, TResults& results);   // SigTop, SigBot
void CalcBending(const TInput& input, TResults& results);    // MRd, Xu, IUls, Uls
void CalcShear(const TInput& input, TResults& results);      // VRdC … AsProv
void CalcCrackWidth(const TInput& input, TResults& results); // Crack, SigFMax
void CalcDeflection(const TInput& input, TResults& results); // Mcr, W0 … KappaCs
void BuildChecks(const TInput& input, TResults& results); // AllOk, SigPk … YDec, CheckCount, Checks

} // namespace velmora
