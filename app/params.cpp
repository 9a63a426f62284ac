// The parameter table and the choice lists of the input tab.
#include "uParams.h"

namespace velmora {

namespace {

constexpr std::array<TParamRow, ParamRowCount> Rows = {{
    {"#", "GEOMETRIJA", ""},
    {"Bf", "Širina pojasa bf", "mm"},
    {"Hf", "Debljina pojasa hf", "mm"},
    {"Bw", "Širina hrpta bw", "mm"},
    {"H", "Ukupna visina h", "mm"},
    {"Hv", "Visina vute hv", "mm"},
    {"Bv", "Širina vute bv (sa svake strane)", "mm"},
    {"L", "Raspon L", "m"},
    {"A", "Prepust iza osi ležaja a", "m"},
    {"#", "OPTEREĆENJE", ""},
    {"GammaCon", "Zapreminska težina betona", "kN/m3"},
    {"DG", "Dodatno stalno opterećenje", "kN/m"},
    {"QK", "Promjenjivo opterećenje", "kN/m"},
    {"Psi0", "Koeficijent psi0", "-"},
    {"Psi1", "Koeficijent psi1", "-"},
    {"Psi2", "Koeficijent psi2", "-"},
    {"GamG", "Parcijalni koeficijent gamaG", "-"},
    {"GamQ", "Parcijalni koeficijent gamaQ", "-"},
    {"#", "BETON", ""},
    {"T0", "Starost betona pri unosu sile t0", "dana"},
    {"FckT0", "fck(t0), 0 = računati prema 3.1.2", "MPa"},
    {"RH", "Relativna vlažnost", "%"},
    {"TS", "Početak sušenja ts", "dana"},
    {"TInf", "Kraj uporabnog vijeka t", "dana"},
    {"GamC", "Parcijalni koeficijent gamaC", "-"},
    {"GamS", "Parcijalni koeficijent gamaS", "-"},
    {"AlfaCC", "alfa_cc", "-"},
    {"AlfaCT", "alfa_ct", "-"},
    {"K6", "k6 (tlak pri unosu sile)", "-"},
    {"WMax", "Granična širina pukotine", "mm"},
    {"#", "NATEGE", ""},
    {"Fpk", "fpk", "MPa"},
    {"Fp01k", "fp0,1k", "MPa"},
    {"Ep", "Ep", "MPa"},
    {"ApS", "Površina jednog užeta", "mm2"},
    {"DiaS", "Promjer užeta", "mm"},
    {"Rho", "rho1000", "%"},
    {"Sig0", "Napon napinjanja, 0 = najveći dopušteni", "MPa"},
    {"RSup", "rsup", "-"},
    {"RInf", "rinf", "-"},
    {"#", "NAKNADNO NAPINJANJE", ""},
    {"Mu", "Koeficijent trenja mi", "-"},
    {"KW", "Nenamjerno skretanje k", "1/m"},
    {"Slip", "Uvlačenje klina", "mm"},
    {"DuctD", "Promjer zaštitne cijevi", "mm"},
    {"#", "ADHEZIJSKO NAPINJANJE", ""},
    {"LBed", "Duljina staze", "m"},
    {"BedSlip", "Uvlačenje u stazi", "mm"},
    {"TBed", "Vrijeme do unosa sile", "h"},
    {"DTherm", "Razlika temperature njege", "K"},
    {"Alfa1", "alfa1 (1,0 postupno; 1,25 naglo otpuštanje)", "-"},
    {"#", "MEKA ARMATURA", ""},
    {"Fyk", "fyk", "MPa"},
    {"Es", "Es", "MPa"},
    {"As1", "Vlačna armatura As1", "mm2"},
    {"YAs1", "Položaj As1 od donjeg ruba", "mm"},
    {"DiaAs1", "Promjer šipke As1", "mm"},
    {"As2", "Tlačna armatura As2", "mm2"},
    {"YAs2", "Položaj As2 od gornjeg ruba", "mm"},
    {"Cover", "Zaštitni sloj c", "mm"},
    {"DiaSw", "Promjer spona", "mm"},
    {"NLeg", "Broj krakova spona", "-"},
    {"Sw", "Razmak spona", "mm"},
    {"CotT", "cot(theta) hrbat", "-"},
    {"Asf", "Poprečna armatura pojasa", "mm2/m"},
    {"CotTf", "cot(theta) pojas", "-"},
}};

constexpr std::array<std::string_view, 3> ParamHeader = {"Veličina", "Vrijednost", "Jedinica"};

constexpr std::array<std::string_view, 2> ModeItems = {"Naknadno napinjanje",
                                                       "Adhezijsko napinjanje"};
constexpr std::array<std::string_view, 14> FckItems = {
    "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",  "C45/55", "C50/60",
    "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C16/20", "C12/15"};
constexpr std::array<std::string_view, 3> CemItems = {"S", "N", "R"};
constexpr std::array<std::string_view, 3> ExpoItems = {"X0, XC1", "XC2, XC3, XC4", "XD, XS"};
constexpr std::array<std::string_view, 3> RelItems = {
    "Razred 1 (žice, užad)", "Razred 2 (niska relaksacija)", "Razred 3 (šipke)"};
constexpr std::array<std::string_view, 2> EndsItems = {"Jednog kraja", "Oba kraja"};

static_assert(FckItems.size() == FckTable.size());

const std::array<TListInfo, ListCount> Lists = {{
    {"Mode", "Način napinjanja:", ModeItems, 0},
    {"Fck", "Razred betona:", FckItems, 5},
    {"Cem", "Razred cementa:", CemItems, 2},
    {"Expo", "Izloženost:", ExpoItems, 0},
    {"Rel", "Relaksacija:", RelItems, 1},
    {"Ends", "Napinjanje s:", EndsItems, 0},
}};

constexpr std::array<TList, ListCount> ListOrder = {TList::Mode, TList::Fck, TList::Cem,
                                                    TList::Expo, TList::Rel, TList::Ends};

constexpr std::array<std::string_view, 4> TendonHeader = {"R.br.", "Broj užadi", "y sredina",
                                                          "y kraj"};
constexpr std::array<std::string_view, 4> LoadHeader = {"R.br.", "a", "Gk", "Qk"};
constexpr std::array<std::string_view, 3> Titles = {"Projekt:", "Nosač:", "Izradio:"};

} // namespace

std::span<const TParamRow> ParamTable() {
    return Rows;
}

std::span<const std::string_view> ParamGridHeader() {
    return ParamHeader;
}

const TListInfo& ListInfo(TList list) {
    return Lists[static_cast<std::size_t>(list)];
}

std::span<const TList> AllLists() {
    return ListOrder;
}

std::span<const std::string_view> TendonGridHeader() {
    return TendonHeader;
}

std::span<const std::string_view> LoadGridHeader() {
    return LoadHeader;
}

std::span<const std::string_view> TitleCaptions() {
    return Titles;
}

} // namespace velmora
