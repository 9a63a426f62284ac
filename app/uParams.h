// What the input tab shows: the parameter table (keys, labels, units, section captions), the six
// choice lists with their items, the concrete-class table and the two small grids. The window, the
// project file and the command line all read these tables; nothing else spells them out.
#pragma once

#include "uCalc.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora {

// Key of a section row of the parameter grid.
constexpr std::string_view SectionKey = "#";

// One row of the parameter grid below its header: the project-file key, which is the name of the
// TInput field the row fills, and that field. A section row has Key "#", its caption in Label, an
// empty Unit, no field and no hint.
struct TParamRow {
    std::string_view Key;
    std::string_view Label;
    std::string_view Unit;
    double TInput::*Field = nullptr;
    // What the parameter means and, where one applies, the clause of EN 1992-1-1 (or of the
    // standard named) that defines it; the window shows it as the row's tooltip.
    std::string_view Hint;
    bool IsSection() const { return Key == SectionKey; }
};

constexpr int ParamRowCount = 66;   // grid rows below the header
constexpr int ParamValueCount = 59; // rows that hold a value
constexpr int SectionRowCount = ParamRowCount - ParamValueCount;

// The rows in grid order; element i is grid row i + 1.
std::span<const TParamRow> ParamTable();

// Header texts of the parameter grid: "Veličina", "Vrijednost", "Jedinica".
std::span<const std::string_view> ParamGridHeader();

// The six choice lists of the input tab, in the order the project file stores them.
enum class TList { Mode, Fck, Cem, Expo, Rel, Ends };
constexpr int ListCount = 6;

struct TListInfo {
    std::string_view Key;     // project-file key in "Opce" ("Mode", "Fck" ...)
    std::string_view Caption; // label beside the list ("Način napinjanja:" ...)
    std::span<const std::string_view> Items;
    int DefaultPosition; // position when the project file lacks the key
};

// The choices of the method, cement, exposure, relaxation and stressing-ends lists, in the order
// of their items: the one place where a list position meets the record's choice.
constexpr std::array<TMethod, 2> MethodChoices = {TMethod::PostTensioned, TMethod::Pretensioned};
constexpr std::array<TCementClass, 3> CementChoices = {TCementClass::S, TCementClass::N,
                                                       TCementClass::R};
constexpr std::array<TExposure, 3> ExposureChoices = {TExposure::X0_XC1, TExposure::XC2_XC4,
                                                      TExposure::XD_XS};
constexpr std::array<TRelaxationClass, 3> RelaxationChoices = {
    TRelaxationClass::Class1, TRelaxationClass::Class2, TRelaxationClass::Class3};
constexpr std::array<TStressingEnds, 2> EndsChoices = {TStressingEnds::OneEnd,
                                                       TStressingEnds::BothEnds};

const TListInfo& ListInfo(TList list);
// A caption as messages quote it: without its trailing colon ("Razred betona").
std::string_view CaptionName(std::string_view caption);
std::span<const TList> AllLists();

// The values the window writes into the parameter grid when the user picks another item of a
// list: the characteristic factor rsup of the prestress by the position of the method list
// (0 post-tensioned, 1 pretensioned; rinf = 2 − rsup; EN 1992-1-1 5.10.9), and ρ1000 in % by the
// position of the relaxation list (classes 1, 2, 3; 3.3.2).
constexpr std::array<double, 2> RSupByMode = {1.10, 1.05};
constexpr std::array<double, 3> RhoByRel = {8.0, 2.5, 4.0};

// fck in MPa by position of the concrete-class list; deliberately not sorted (C16/20 and C12/15
// were added after C90/105).
constexpr std::array<int, 14> FckTable = {20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 16, 12};

// The tendon grid (8 rows) and the point-load grid (6 rows), three value columns each.
constexpr int TendonRows = 8;
constexpr int LoadRows = 6;
// One grid row for every entry of the record's tables: the transfer neither drops a row the user
// typed nor leaves an entry of the record that no row can show.
static_assert(TendonRows == MaxTendons);
static_assert(LoadRows == MaxPointLoads);
constexpr int GridColumns = 3;
std::span<const std::string_view>
TendonGridHeader();                                 // "R.br.", "Broj užadi", "y sredina", "y kraj"
std::span<const std::string_view> LoadGridHeader(); // "R.br.", "a", "Gk", "Qk"

// Captions of the three title boxes ("Projekt:", "Nosač:", "Izradio:").
std::span<const std::string_view> TitleCaptions();

} // namespace velmora
