// The parameter table and the choice lists of the input tab.
#include "uParams.h"

namespace velmora {

namespace {

// A parameter's key is the name of the TInput field it fills, spelled once.
// clang-format off
#define PARAM(field, label, unit) TParamRow{#field, label, unit, &TInput::field}
#define SECTION(caption) TParamRow{SectionKey, caption, "", nullptr}

constexpr std::array<TParamRow, ParamRowCount> Rows = {{
    SECTION("GEOMETRIJA"),
    PARAM(Bf, "Širina pojasa bf", "mm"),
    PARAM(Hf, "Debljina pojasa hf", "mm"),
    PARAM(Bw, "Širina hrpta bw", "mm"),
    PARAM(H, "Ukupna visina h", "mm"),
    PARAM(Hv, "Visina vute hv", "mm"),
    PARAM(Bv, "Širina vute bv (sa svake strane)", "mm"),
    PARAM(L, "Raspon L", "m"),
    PARAM(A, "Prepust iza osi ležaja a", "m"),
    SECTION("OPTEREĆENJE"),
    PARAM(GammaCon, "Zapreminska težina betona", "kN/m3"),
    PARAM(DG, "Dodatno stalno opterećenje", "kN/m"),
    PARAM(QK, "Promjenjivo opterećenje", "kN/m"),
    PARAM(Psi0, "Koeficijent psi0", "-"),
    PARAM(Psi1, "Koeficijent psi1", "-"),
    PARAM(Psi2, "Koeficijent psi2", "-"),
    PARAM(GamG, "Parcijalni koeficijent gamaG", "-"),
    PARAM(GamQ, "Parcijalni koeficijent gamaQ", "-"),
    SECTION("BETON"),
    PARAM(T0, "Starost betona pri unosu sile t0", "dana"),
    PARAM(FckT0, "fck(t0), 0 = računati prema 3.1.2", "MPa"),
    PARAM(RH, "Relativna vlažnost", "%"),
    PARAM(TS, "Početak sušenja ts", "dana"),
    PARAM(TInf, "Kraj uporabnog vijeka t", "dana"),
    PARAM(GamC, "Parcijalni koeficijent gamaC", "-"),
    PARAM(GamS, "Parcijalni koeficijent gamaS", "-"),
    PARAM(AlfaCC, "alfa_cc", "-"),
    PARAM(AlfaCT, "alfa_ct", "-"),
    PARAM(K6, "k6 (tlak pri unosu sile)", "-"),
    PARAM(WMax, "Granična širina pukotine", "mm"),
    SECTION("NATEGE"),
    PARAM(Fpk, "fpk", "MPa"),
    PARAM(Fp01k, "fp0,1k", "MPa"),
    PARAM(Ep, "Ep", "MPa"),
    PARAM(ApS, "Površina jednog užeta", "mm2"),
    PARAM(DiaS, "Promjer užeta", "mm"),
    PARAM(Rho, "rho1000", "%"),
    PARAM(Sig0, "Napon napinjanja, 0 = najveći dopušteni", "MPa"),
    PARAM(RSup, "rsup", "-"),
    PARAM(RInf, "rinf", "-"),
    SECTION("NAKNADNO NAPINJANJE"),
    PARAM(Mu, "Koeficijent trenja mi", "-"),
    PARAM(KW, "Nenamjerno skretanje k", "1/m"),
    PARAM(Slip, "Uvlačenje klina", "mm"),
    PARAM(DuctD, "Promjer zaštitne cijevi", "mm"),
    SECTION("ADHEZIJSKO NAPINJANJE"),
    PARAM(LBed, "Duljina staze", "m"),
    PARAM(BedSlip, "Uvlačenje u stazi", "mm"),
    PARAM(TBed, "Vrijeme do unosa sile", "h"),
    PARAM(DTherm, "Razlika temperature njege", "K"),
    PARAM(Alfa1, "alfa1 (1,0 postupno; 1,25 naglo otpuštanje)", "-"),
    SECTION("MEKA ARMATURA"),
    PARAM(Fyk, "fyk", "MPa"),
    PARAM(Es, "Es", "MPa"),
    PARAM(As1, "Vlačna armatura As1", "mm2"),
    PARAM(YAs1, "Položaj As1 od donjeg ruba", "mm"),
    PARAM(DiaAs1, "Promjer šipke As1", "mm"),
    PARAM(As2, "Tlačna armatura As2", "mm2"),
    PARAM(YAs2, "Položaj As2 od gornjeg ruba", "mm"),
    PARAM(Cover, "Zaštitni sloj c", "mm"),
    PARAM(DiaSw, "Promjer spona", "mm"),
    PARAM(NLeg, "Broj krakova spona", "-"),
    PARAM(Sw, "Razmak spona", "mm"),
    PARAM(CotT, "cot(theta) hrbat", "-"),
    PARAM(Asf, "Poprečna armatura pojasa", "mm2/m"),
    PARAM(CotTf, "cot(theta) pojas", "-"),
}};

#undef PARAM
#undef SECTION
// clang-format on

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

std::string_view CaptionName(std::string_view caption) {
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return caption;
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
