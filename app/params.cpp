// The parameter table and the choice lists of the input tab.
#include "uParams.h"

namespace velmora {

namespace {

// A parameter's key is the name of the TInput field it fills, spelled once.
// clang-format off
#define PARAM(field, label, unit, hint) TParamRow{#field, label, unit, &TInput::field, hint}
// A heading row has no field behind it: its member pointer is null and its key is the shared
// SectionKey. Code that walks the table must therefore test for a heading before it uses the
// pointer or treats the key as a name in the file, as IsProjectText does with IsSection().
#define SECTION(caption) TParamRow{SectionKey, caption, "", nullptr, ""}

// The key column doubles as the key under [Par] in project files, because PARAM turns the field
// name into text. Renaming a TInput field thus renames its key, and a value saved under the old
// name is no longer found, so the cell keeps what it held. The row order matters too: WriteProject
// finds a label by comparing the key at the same index. A surplus entry does not compile, but
// std::array itself does not demand that ParamRowCount entries are given.
constexpr std::array<TParamRow, ParamRowCount> Rows = {{
    SECTION("GEOMETRIJA"),
    PARAM(Bf, "Širina pojasa bf", "mm",
          "Širina gornjeg pojasa (ploče) T-presjeka."),
    PARAM(Hf, "Debljina pojasa hf", "mm",
          "Debljina gornjeg pojasa."),
    PARAM(Bw, "Širina hrpta bw", "mm",
          "Širina hrpta (rebra) nosača."),
    PARAM(H, "Ukupna visina h", "mm",
          "Ukupna visina presjeka, od gornjeg do donjeg ruba."),
    PARAM(Hv, "Visina vute hv", "mm",
          "Visina vute između pojasa i hrpta; 0 = presjek bez vute."),
    PARAM(Bv, "Širina vute bv (sa svake strane)", "mm",
          "Vodoravna širina vute sa svake strane hrpta."),
    PARAM(L, "Raspon L", "m",
          "Raspon nosača: razmak osi ležajeva."),
    PARAM(A, "Prepust iza osi ležaja a", "m",
          "Duljina nosača od osi ležaja do njegova kraja, na svakom kraju."),
    SECTION("OPTEREĆENJE"),
    PARAM(GammaCon, "Zapreminska težina betona", "kN/m3",
          "Zapreminska težina armiranog betona za vlastitu težinu nosača (EN 1991-1-1, tablica A.1)."),
    PARAM(DG, "Dodatno stalno opterećenje", "kN/m",
          "Dodatno stalno opterećenje po metru nosača, bez vlastite težine."),
    PARAM(QK, "Promjenjivo opterećenje", "kN/m",
          "Karakteristično jednoliko promjenjivo opterećenje po metru nosača."),
    PARAM(Psi0, "Koeficijent psi0", "-",
          "Koeficijent kombinacije ψ0 promjenjivog djelovanja (EN 1990, tablica A1.1)."),
    PARAM(Psi1, "Koeficijent psi1", "-",
          "Koeficijent ψ1 za čestu kombinaciju (EN 1990, tablica A1.1)."),
    PARAM(Psi2, "Koeficijent psi2", "-",
          "Koeficijent ψ2 za nazovistalnu kombinaciju (EN 1990, tablica A1.1)."),
    PARAM(GamG, "Parcijalni koeficijent gamaG", "-",
          "Parcijalni koeficijent stalnih djelovanja u graničnom stanju nosivosti (EN 1990, tablica A1.2(B))."),
    PARAM(GamQ, "Parcijalni koeficijent gamaQ", "-",
          "Parcijalni koeficijent promjenjivih djelovanja u graničnom stanju nosivosti (EN 1990, tablica A1.2(B))."),
    SECTION("BETON"),
    PARAM(T0, "Starost betona pri unosu sile t0", "dana",
          "Starost betona u danima kad se sila prednapinjanja unosi u nosač; ulazi u čvrstoću fck(t0) i puzanje (3.1.2, 3.1.4)."),
    PARAM(FckT0, "fck(t0), 0 = računati prema 3.1.2", "MPa",
          "Karakteristična tlačna čvrstoća betona pri unosu sile; 0 = računa se iz fck i t0 (3.1.2(5))."),
    PARAM(RH, "Relativna vlažnost", "%",
          "Relativna vlažnost okoliša za puzanje i skupljanje (3.1.4, prilog B)."),
    PARAM(TS, "Početak sušenja ts", "dana",
          "Starost betona na početku sušenja (kraj njege), za skupljanje od sušenja (3.1.4(6))."),
    PARAM(TInf, "Kraj uporabnog vijeka t", "dana",
          "Starost betona na kraju uporabnog vijeka, za konačno puzanje i skupljanje (prilog B)."),
    PARAM(GamC, "Parcijalni koeficijent gamaC", "-",
          "Parcijalni koeficijent za beton γC (2.4.2.4, tablica 2.1N)."),
    PARAM(GamS, "Parcijalni koeficijent gamaS", "-",
          "Parcijalni koeficijent za armaturu i čelik za prednapinjanje γS (2.4.2.4, tablica 2.1N)."),
    PARAM(AlfaCC, "alfa_cc", "-",
          "Koeficijent dugotrajnih učinaka na tlačnu čvrstoću: fcd = αcc · fck / γC (3.1.6(1))."),
    PARAM(AlfaCT, "alfa_ct", "-",
          "Koeficijent dugotrajnih učinaka na vlačnu čvrstoću: fctd = αct · fctk,0,05 / γC (3.1.6(2))."),
    PARAM(K6, "k6 (tlak pri unosu sile)", "-",
          "Granica tlačnog naprezanja betona pri unosu sile: σc ≤ k6 · fck(t0) (5.10.2.2(5))."),
    PARAM(WMax, "Granična širina pukotine", "mm",
          "Granična računska širina pukotine wmax (7.3.1, tablica 7.1N)."),
    SECTION("NATEGE"),
    PARAM(Fpk, "fpk", "MPa",
          "Karakteristična vlačna čvrstoća čelika za prednapinjanje (3.3.3)."),
    PARAM(Fp01k, "fp0,1k", "MPa",
          "Karakteristična granica 0,1 % čelika za prednapinjanje (3.3.3)."),
    PARAM(Ep, "Ep", "MPa",
          "Modul elastičnosti čelika za prednapinjanje; za užad 195 000 MPa (3.3.6(3))."),
    PARAM(ApS, "Površina jednog užeta", "mm2",
          "Površina poprečnog presjeka jednog užeta."),
    PARAM(DiaS, "Promjer užeta", "mm",
          "Nazivni promjer užeta; ulazi u duljinu prijenosa sile (8.10.2.2)."),
    PARAM(Rho, "rho1000", "%",
          "Gubitak relaksacije 1000 sati nakon napinjanja na 0,7 fp pri 20 °C (3.3.2(6)); postavlja ga izbor razreda relaksacije."),
    PARAM(Sig0, "Napon napinjanja, 0 = najveći dopušteni", "MPa",
          "Naprezanje napinjanja σp,max; 0 = najveće dopušteno, min(k1 · fpk; k2 · fp0,1k) (5.10.2.1)."),
    PARAM(RSup, "rsup", "-",
          "Faktor gornje karakteristične vrijednosti sile prednapinjanja rsup (5.10.9); postavlja ga izbor načina napinjanja."),
    PARAM(RInf, "rinf", "-",
          "Faktor donje karakteristične vrijednosti sile prednapinjanja rinf (5.10.9); postavlja ga izbor načina napinjanja."),
    SECTION("NAKNADNO NAPINJANJE"),
    PARAM(Mu, "Koeficijent trenja mi", "-",
          "Koeficijent trenja između natege i zaštitne cijevi μ (5.10.5.2)."),
    PARAM(KW, "Nenamjerno skretanje k", "1/m",
          "Nenamjerno kutno skretanje po jedinici duljine k (5.10.5.2)."),
    PARAM(Slip, "Uvlačenje klina", "mm",
          "Uvlačenje klina pri usidrenju natege (5.10.5.3)."),
    PARAM(DuctD, "Promjer zaštitne cijevi", "mm",
          "Vanjski promjer zaštitne cijevi: oduzima se od presjeka betona (neto presjek) i od širine hrpta za posmik (6.2.3(6))."),
    SECTION("ADHEZIJSKO NAPINJANJE"),
    PARAM(LBed, "Duljina staze", "m",
          "Duljina staze za napinjanje, za gubitak zbog uvlačenja klina na stazi (5.10.4(1))."),
    PARAM(BedSlip, "Uvlačenje u stazi", "mm",
          "Uvlačenje klina na stazi za napinjanje (5.10.4(1))."),
    PARAM(TBed, "Vrijeme do unosa sile", "h",
          "Vrijeme od napinjanja do unosa sile u satima, za relaksaciju prije otpuštanja (5.10.4(1))."),
    PARAM(DTherm, "Razlika temperature njege", "K",
          "Razlika najveće temperature betona pri njezi toplinom i temperature staze, za gubitak ΔPθ (10.5.2(1))."),
    PARAM(Alfa1, "alfa1 (1,0 postupno; 1,25 naglo otpuštanje)", "-",
          "α1 za duljinu prijenosa sile: 1,0 za postupno, 1,25 za naglo otpuštanje (8.10.2.2(2))."),
    SECTION("MEKA ARMATURA"),
    PARAM(Fyk, "fyk", "MPa",
          "Karakteristična granica popuštanja armature (3.2.2)."),
    PARAM(Es, "Es", "MPa",
          "Modul elastičnosti armature, 200 000 MPa (3.2.7(4))."),
    PARAM(As1, "Vlačna armatura As1", "mm2",
          "Površina vlačne (donje) uzdužne armature."),
    PARAM(YAs1, "Položaj As1 od donjeg ruba", "mm",
          "Udaljenost težišta armature As1 od donjeg ruba."),
    PARAM(DiaAs1, "Promjer šipke As1", "mm",
          "Promjer šipki armature As1; ulazi u širinu pukotine (7.3.4)."),
    PARAM(As2, "Tlačna armatura As2", "mm2",
          "Površina tlačne (gornje) uzdužne armature."),
    PARAM(YAs2, "Položaj As2 od gornjeg ruba", "mm",
          "Udaljenost težišta armature As2 od gornjeg ruba."),
    PARAM(Cover, "Zaštitni sloj c", "mm",
          "Zaštitni sloj betona c (4.4.1); ulazi u širinu pukotine (7.3.4)."),
    PARAM(DiaSw, "Promjer spona", "mm",
          "Promjer šipke spona, posmične armature hrpta (6.2.3)."),
    PARAM(NLeg, "Broj krakova spona", "-",
          "Broj krakova spona u jednom presjeku; Asw = broj krakova · površina šipke (6.2.3)."),
    PARAM(Sw, "Razmak spona", "mm",
          "Razmak spona s uzduž nosača (6.2.3(3))."),
    PARAM(CotT, "cot(theta) hrbat", "-",
          "cot θ nagiba tlačnih dijagonala u hrptu, od 1,0 do 2,5 (6.2.3(2))."),
    PARAM(Asf, "Poprečna armatura pojasa", "mm2/m",
          "Poprečna armatura pojasa po metru duljine nosača, za posmik između hrpta i pojasa (6.2.4)."),
    PARAM(CotTf, "cot(theta) pojas", "-",
          "cot θf tlačnih dijagonala u pojasu, za posmik između hrpta i pojasa (6.2.4(4))."),
}};

#undef PARAM
#undef SECTION
// clang-format on

constexpr std::array<std::string_view, 3> ParamHeader = {"Veličina", "Vrijednost", "Jedinica"};

// What the form holds and the project file stores is the position in this list, not the text.
// Rewording an item is harmless to saved files, while reordering changes what they mean: a stored
// 0 is "Naknadno napinjanje" and a stored 1 is "Adhezijsko napinjanje".
constexpr std::array<std::string_view, 2> ModeItems = {"Naknadno napinjanje",
                                                       "Adhezijsko napinjanje"};
// The order is not by strength throughout: C16/20 and C12/15 stand at positions 12 and 13, after
// C90/105 at 11. Moving them to the front would shift the others by two, so that a file with Fck =
// 5, now C45/55, would open as C35/45. A new class belongs at the end, with a matching entry in
// FckTable.
constexpr std::array<std::string_view, 14> FckItems = {
    "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",  "C45/55", "C50/60",
    "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C16/20", "C12/15"};
// Position 2, the class R, is the default in Lists, so a change of order here has to be carried
// over there as well.
constexpr std::array<std::string_view, 3> CemItems = {"S", "N", "R"};
// One item covers a whole group of exposure classes. XC2, XC3 and XC4 share position 1, and a
// saved project cannot tell which of the three was meant.
constexpr std::array<std::string_view, 3> ExpoItems = {"X0, XC1", "XC2, XC3, XC4", "XD, XS"};
// Positions count from 0 while the class names count from 1, so the stored value 1 means "Razred
// 2".
constexpr std::array<std::string_view, 3> RelItems = {
    "Razred 1 (žice, užad)", "Razred 2 (niska relaksacija)", "Razred 3 (šipke)"};
// The stored value is a position and not the number of ends: 0 is one end, 1 is both.
constexpr std::array<std::string_view, 2> EndsItems = {"Jednog kraja", "Oba kraja"};

// These checks compare lengths only. They stop an item from being added on one side alone, but two
// swapped captions still compile, and a stored position would then show the wrong text. The order
// has to be compared by eye.
static_assert(FckItems.size() == FckTable.size());
static_assert(ModeItems.size() == MethodChoices.size());
static_assert(CemItems.size() == CementChoices.size());
static_assert(ExpoItems.size() == ExposureChoices.size());
static_assert(RelItems.size() == RelaxationChoices.size());
static_assert(EndsItems.size() == EndsChoices.size());

// ListInfo indexes this array with the value of the TList enumerator, so the rows must stand in
// the order of the enumeration. Each row gives the key under [Opce], the caption, the items and
// the default position. The default is used as an index without a check when a note is composed,
// so it must lie inside its own list: 5 picks C45/55 out of fourteen classes.
const std::array<TListInfo, ListCount> Lists = {{
    {"Mode", "Način napinjanja:", ModeItems, 0},
    {"Fck", "Razred betona:", FckItems, 5},
    {"Cem", "Razred cementa:", CemItems, 2},
    {"Expo", "Izloženost:", ExpoItems, 0},
    {"Rel", "Relaksacija:", RelItems, 1},
    {"Ends", "Napinjanje s:", EndsItems, 0},
}};

// This is the order in which reading, writing and recognising a project go through the lists.
// Should ListCount grow without a new entry here, the array would still compile: the missing
// element becomes the enumerator with value 0, so one list would be visited twice and the new one
// not at all.
constexpr std::array<TList, ListCount> ListOrder = {TList::Mode, TList::Fck, TList::Cem,
                                                    TList::Expo, TList::Rel, TList::Ends};

// The first heading belongs to the row number, which is not a cell of TGridRow. Cell c therefore
// has its heading at c + 1: cell 0 is "Broj užadi" and cell 2 is "y kraj".
constexpr std::array<std::string_view, 4> TendonHeader = {"R.br.", "Broj užadi", "y sredina",
                                                          "y kraj"};
// The same shift by one applies here: cell 0 is the position a, cell 1 is Gk and cell 2 is Qk.
constexpr std::array<std::string_view, 4> LoadHeader = {"R.br.", "a", "Gk", "Qk"};
// WriteProject picks these by index for Projekt, Nosac and Izradio in that order. Swapping two of
// them would make an error message name the wrong field.
constexpr std::array<std::string_view, 3> Titles = {"Projekt:", "Nosač:", "Izradio:"};

} // namespace

// The span views a constant with static lifetime, so a caller may keep it, and the label and key
// views inside it, for as long as the program runs.
std::span<const TParamRow> ParamTable() {
    return Rows;
}

std::span<const std::string_view> ParamGridHeader() {
    return ParamHeader;
}

// The index is not checked, so the argument must be a real enumerator and never a number cast from
// a file. The reference stays valid because the array is static.
const TListInfo& ListInfo(TList list) {
    return Lists[static_cast<std::size_t>(list)];
}

// Error messages and notes quote the caption without its colon, so "Razred betona:" becomes
// "Razred betona". Just one colon is dropped, and a caption without one, even an empty one, comes
// back unchanged. The result views the caller's characters and must not outlive them.
std::string_view CaptionName(std::string_view caption) {
    if (caption.ends_with(':')) {
        caption.remove_suffix(1);
    }
    return caption;
}

// Walking this span instead of casting a counter to TList keeps callers within the enumerators
// that ListInfo can index.
std::span<const TList> AllLists() {
    return ListOrder;
}

// The span includes the row number's heading, so it is one longer than the cells it describes.
// PutGrid counts on this when it names a cell.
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
