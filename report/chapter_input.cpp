// Chapters 1 to 3: the input data, the material properties and the section properties.
#include "report_doc.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Widths and header texts pair up by position, and AddRow3 fills the same three columns, so a
// change to one list needs the same change in the other and in the rows. Both are built at program
// start, so nothing may use these tables from another file's static initialisation.
const std::vector<int> ThreeColumns = {95, 35, 25};
const std::vector<std::string> ThreeColumnHeader = {"Veličina", "Vrijednost", "Jedinica"};

// The enumerator's number is the index, so it must be 0, 1 or 2. A further cement class needs its
// own entry here, as operator[] checks no range.
std::string CementClassText(TCementClass cls) {
    static constexpr std::array<const char*, 3> Names = {"S", "N", "R"}; // by the record's number
    return Names[static_cast<std::size_t>(cls)];
}

// Prints the input as entered, cross-section dimensions in mm and the two lengths along the beam
// in metres. Rows go between BeginCaptionedTable and EndTable.
void WriteGeometryTable(TReportContext& ctx, const TInput& in) {
    BeginCaptionedTable(ctx, "Geometrija", ThreeColumns, ThreeColumnHeader);
    AddRow3(ctx, "Širina pojasa $b_{f}$", Fmt0(in.Bf), "mm");
    AddRow3(ctx, "Debljina pojasa $h_{f}$", Fmt0(in.Hf), "mm");
    AddRow3(ctx, "Širina hrpta $b_{w}$", Fmt0(in.Bw), "mm");
    AddRow3(ctx, "Ukupna visina $h$", Fmt0(in.H), "mm");
    AddRow3(ctx, "Visina vute $h_{v}$", Fmt0(in.Hv), "mm");
    AddRow3(ctx, "Širina vute $b_{v}$ (sa svake strane)", Fmt0(in.Bv), "mm");
    AddRow3(ctx, "Raspon $L$", Fmt2(in.L), "m");
    AddRow3(ctx, "Prepust iza osi ležaja $a$", Fmt2(in.A), "m");
    EndTable(ctx);
}

// Where a row holds two quantities, the slash separates them in the same order in label, value
// and, where they differ, unit; keep the three cells in step. The cement and relaxation classes
// come through CementClass and RelaxationClass, not straight from a field.
void WriteMaterialTable(TReportContext& ctx, const TInput& in) {
    BeginCaptionedTable(ctx, "Materijali i koeficijenti", ThreeColumns, ThreeColumnHeader);
    AddRow3(ctx, "Karakteristična tlačna čvrstoća betona $f_{ck}$", Fmt0(in.Fck), "MPa");
    AddRow3(ctx, "Razred cementa", CementClassText(CementClass(in)), "-");
    AddRow3(ctx, "Starost betona pri unosu sile $t_{0}$", Fmt1(in.T0), "dana");
    AddRow3(ctx, "Relativna vlažnost $RH$", Fmt0(in.RH), "%");
    AddRow3(ctx, "Natege: $f_{pk}$", Fmt0(in.Fpk), "MPa");
    AddRow3(ctx, "Natege: $f_{p0,1k}$", Fmt0(in.Fp01k), "MPa");
    AddRow3(ctx, "Natege: $E_{p}$", Fmt0(in.Ep), "MPa");
    AddRow3(ctx, "Površina jednog užeta $A_{p1}$", Fmt0(in.ApS), "$\\text{mm}^{2}$");
    // The class is printed as the enumerator's own number, so renumbering the enumeration would
    // change the report.
    AddRow3(ctx, "Razred relaksacije / $\\rho_{1000}$",
            FmtI(static_cast<int>(RelaxationClass(in))) + " / " + Fmt1(in.Rho), "- / %");
    AddRow3(ctx, "Meka armatura $f_{yk}$ / $E_{s}$", Fmt0(in.Fyk) + " / " + Fmt0(in.Es), "MPa");
    AddRow3(ctx, "Vlačna armatura $A_{s1}$ na $y_{s1}$", Fmt0(in.As1) + " / " + Fmt0(in.YAs1),
            "$\\text{mm}^{2}$ / mm");
    // This depth counts from the top edge, unlike the tendons' y, which counts from the bottom, so
    // the label has to say so.
    AddRow3(ctx, "Tlačna armatura $A_{s2}$ na $y_{s2}$ od vrha",
            Fmt0(in.As2) + " / " + Fmt0(in.YAs2), "$\\text{mm}^{2}$ / mm");
    AddRow3(ctx, "Parcijalni koeficijenti $\\gamma_{c}$ / $\\gamma_{s}$",
            Fmt2(in.GamC) + " / " + Fmt2(in.GamS), "-");
    AddRow3(ctx, "$\\alpha_{cc}$ / $\\alpha_{ct}$", Fmt2(in.AlfaCC) + " / " + Fmt2(in.AlfaCT), "-");
    AddRow3(ctx, "$r_{sup}$ / $r_{inf}$", Fmt2(in.RSup) + " / " + Fmt2(in.RInf), "-");
    EndTable(ctx);
}

void WriteTendonTable(TReportContext& ctx, const TInput& in) {
    // Both headers have four cells because the widths below are shared. Pretensioned strands have
    // no separate end position to show, so their fourth column holds "-" in header and rows alike.
    const std::vector<std::string> header =
        Method(in) == TMethod::Pretensioned
            ? std::vector<std::string>{"Sloj", "Broj užadi", "y [mm]", "-"}
            : std::vector<std::string>{"Kabel", "Broj užadi", "y u sredini [mm]",
                                       "y na kraju nosača [mm]"};
    BeginCaptionedTable(ctx, "Raspored natega", {25, 35, 45, 45}, header);
    // A row without strands is left out but keeps its number, so the first column is the
    // tendon's row in the input.
    for (int k = 1; k <= TendonRowCount(in); ++k) {
        // Row numbers start at 1, array indices at 0. With strand counts 4, 0, 3 the table shows
        // rows 1 and 3.
        const TTendon& t = in.Tendons[k - 1];
        if (t.Strands <= 0) {
            continue;
        }
        AddRow(ctx, {FmtI(k), FmtI(t.Strands), Fmt0(t.YMid),
                     Method(in) == TMethod::Pretensioned ? "-" : Fmt0(t.YEnd)});
    }
    EndTable(ctx);
}

// Area and first moment about the top edge of one layer, by the layer integration of the gross
// section applied to a record that holds this layer alone.
struct TLayerSums {
    // In mm², as widths and depths are in mm.
    double A = 0;
    // In mm³; divided by A it gives the depth of the layer's centroid below the top edge.
    double S = 0;
};

// The integration functions take a whole result record, hence the scratch one. A rectangle 400
// wide from y = 0 to 150 gives A = 60000 and S = 60000 · 75 = 4500000, so its centroid lies at 75
// mm.
TLayerSums LayerSums(const TLayer& layer) {
    TResults scratch;
    scratch.Layers[0] = layer;
    scratch.LayerCount = 1;
    return {AreaBetween(scratch, layer.Y1, layer.Y2), MomentBetween(scratch, layer.Y1, layer.Y2)};
}

void WriteLayerTable(TReportContext& ctx, const TResults& res) {
    BeginCaptionedTable(ctx, "Slojevi presjeka (y od gornjeg ruba)", {20, 30, 30, 35, 35},
                        {"Sloj", "$b_{gore}$ / $b_{dolje}$ [mm]", "$y_{1}$ / $y_{2}$ [mm]",
                         "$A_{i}$ [$\\text{mm}^{2}$]", "$y_{i}$ [mm]"});
    for (int k = 1; k <= LayerRowCount(res); ++k) {
        const TLayer& layer = res.Layers[k - 1];
        const TLayerSums sums = LayerSums(layer);
        // The centroid is S / A, measured from the top edge of the whole section, not of the
        // layer. The division goes through Quotient with a name that carries the layer number.
        AddRow(ctx, {FmtI(k), Fmt0(layer.B1) + " / " + Fmt0(layer.B2),
                     Fmt0(layer.Y1) + " / " + Fmt0(layer.Y2), Fmt0(sums.A),
                     Fmt1(Quotient(sums.S, sums.A, "y_i sloja " + FmtI(k)))});
    }
    EndTable(ctx);
}

void WriteSectionAlongBeam(TReportContext& ctx, const TResults& res) {
    BeginCaptionedTable(ctx, "Karakteristike presjeka uzduž nosača", {18, 24, 24, 30, 24, 24, 30},
                        {"x [m]", "$A_{n}$ [$\\text{cm}^{2}$]", "$y_{n}$ [mm]",
                         "$I_{n}$ [$\\text{mm}^{4}$]", "$A_{i}$ [$\\text{cm}^{2}$]", "$y_{i}$ [mm]",
                         "$I_{i}$ [$\\text{mm}^{4}$]"});
    // Only each tenth station is listed, starting at the first. The last one appears only if
    // StationCount − 1 is a multiple of 10: 101 stations would give 11 rows, both ends included.
    for (int i = 0; i < StationCount; i += 10) {
        // Stations are converted from mm to m and areas from mm² to cm² (450000 mm² prints as
        // 4500), while the moments of inertia stay in mm⁴. FmtS3 yields formula notation, so a
        // table cell needs the $ signs around it.
        AddRow(ctx, {Fmt2(res.X[i] / 1000), Fmt0(res.An[i] / 100), Fmt1(res.Yn[i]),
                     "$" + FmtS3(res.In[i]) + "$", Fmt0(res.Ai[i] / 100), Fmt1(res.Yi[i]),
                     "$" + FmtS3(res.Ii[i]) + "$"});
    }
    EndTable(ctx);
}

} // namespace

void WriteInputData(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading1(ctx, "1. Ulazni podaci");
    Heading2(ctx, "1.1 Geometrija i statički sustav");
    AddPar(ctx, "Nosač je prosta greda T presjeka. Koordinata x mjeri se od lijevog ležaja, a "
                "položaj natega y od donjeg ruba presjeka.");
    // 0 and 1 are figure numbers as DrawFigure counts them: the cross-section and the elevation.
    // Figures may be drawn only after a successful calculation, so this chapter needs finished
    // results too.
    AddFigure(ctx, 0, "Poprečni presjek u sredini raspona", in, res, 150);
    AddFigure(ctx, 1, "Uzdužni presjek, trasa natega i opterećenje", in, res, 160);
    WriteGeometryTable(ctx, in);

    Heading2(ctx, "1.2 Materijali");
    WriteMaterialTable(ctx, in);

    Heading2(ctx, "1.3 Natege");
    WriteTendonTable(ctx, in);
    // The sum is shown in symbols and its value is taken from the results, not added up from the
    // table. For example, 12 strands of 150 mm² make 1800 mm².
    AddEq(ctx, R"(A_{p}=\sum_{i}{n_{i}}\cdot A_{p1}=)" + Fmt0(res.Ap) + R"(\text{ mm}^{2})");
}

// The formulas here are text, and the values after the last equals sign come from the results.
// Nothing is recalculated, so a change to a formula in the calculation must be repeated here by
// hand, or the report will show a formula that does not give its number.
void WriteMaterials(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading1(ctx, "2. Svojstva materijala");
    Heading2(ctx, "2.1 Beton u dobi od 28 dana (tablica 3.1)");
    AddEq(ctx, "f_{cm}=f_{ck}+8=" + Fmt1(in.Fck) + "+8=" + Fmt1(res.Fcm) + R"(\text{ MPa})");
    // The limit must match the calculation's, so that the formula shown is the one behind Fctm.
    // Exactly 50 takes the power law: fck = 40 gives 0,30 · 40^(2/3) = 3,51 MPa, while fck = 60
    // gives 2,12 · ln(7,8) = 4,35 MPa.
    if (in.Fck > 50) {
        AddEq(ctx, R"(f_{ctm}=2,12\cdot \text{ln}\p{1+\frac{f_{cm}}{10}}=)" + Fmt2(res.Fctm) +
                       R"(\text{ MPa})");
    } else {
        AddEq(ctx, R"(f_{ctm}=0,30\cdot f_{ck}^{2/3}=0,30\cdot )" + Fmt1(in.Fck) +
                       "^{2/3}=" + Fmt2(res.Fctm) + R"(\text{ MPa})");
    }
    AddEq(ctx, R"(f_{ctk,0,05}=0,7\cdot f_{ctm}=0,7\cdot )" + Fmt2(res.Fctm) + "=" +
                   Fmt2(res.Fctk005) + R"(\text{ MPa})");
    AddEq(ctx, R"(E_{cm}=22000\cdot \p{\frac{f_{cm}}{10}}^{0,3}=22000\cdot \p{\frac{)" +
                   Fmt1(res.Fcm) + "}{10}}^{0,3}=" + Fmt0(res.Ecm) + R"(\text{ MPa})");

    Heading2(ctx, "2.2 Računske čvrstoće");
    AddEq(ctx, R"(f_{cd}=\frac{\alpha_{cc}\cdot f_{ck}}{\gamma_{c}}=\frac{)" + Fmt2(in.AlfaCC) +
                   R"(\cdot )" + Fmt1(in.Fck) + "}{" + Fmt2(in.GamC) + "}=" + Fmt2(res.Fcd) +
                   R"(\text{ MPa})");
    AddEq(ctx, R"(f_{ctd}=\frac{\alpha_{ct}\cdot f_{ctk,0,05}}{\gamma_{c}}=\frac{)" +
                   Fmt2(in.AlfaCT) + R"(\cdot )" + Fmt2(res.Fctk005) + "}{" + Fmt2(in.GamC) +
                   "}=" + Fmt2(res.Fctd) + R"(\text{ MPa})");
    AddEq(ctx, R"(f_{yd}=\frac{f_{yk}}{\gamma_{s}}=\frac{)" + Fmt0(in.Fyk) + "}{" + Fmt2(in.GamS) +
                   "}=" + Fmt1(res.Fyd) + R"(\text{ MPa})");
    // Tendons are reduced from the 0,1 % proof stress, not from fpk, and share γs with the
    // reinforcement: 1640 / 1,15 = 1426,1 MPa.
    AddEq(ctx, R"(f_{pd}=\frac{f_{p0,1k}}{\gamma_{s}}=\frac{)" + Fmt0(in.Fp01k) + "}{" +
                   Fmt2(in.GamS) + "}=" + Fmt1(res.Fpd) + R"(\text{ MPa})");

    Heading2(ctx, "2.3 Beton pri unosu sile prednapinjanja (3.1.2)");
    // A positive input value replaces the derivation from age, so βcc and fcm(t0) are not printed
    // then. Zero means the strength follows from t0.
    if (in.FckT0 > 0) {
        AddPar(ctx, "Čvrstoća pri unosu sile zadana je ulaznim podatkom: $f_{ck}(t_{0})$ = " +
                        Fmt1(in.FckT0) + " MPa.");
    } else {
        if (in.T0 >= 28) {
            // From 28 days on the strength is that of 28 days: βcc = 1 is what was used.
            AddEq(ctx,
                  R"(\beta_{cc}(t_{0})=)" + Fmt3(res.BetaCc) + R"(\;\;(t_{0}\ge 28\text{ dana}))");
        } else {
            // The four closing braces after t0 end the denominator, \sqrt, \p and \b, in that
            // order. For s = 0,20 and t0 = 7 the root is 2 and βcc = exp(−0,20) = 0,819. At 112
            // days the same formula would give 1,105, which is why later ages take the other
            // branch.
            AddEq(ctx, R"(\beta_{cc}(t_{0})=\text{exp}\b{s\cdot \p{1-\sqrt{\frac{28}{t_{0}}}}})"
                       R"(=\text{exp}\b{)" +
                           Fmt2(res.SCem) + R"(\cdot \p{1-\sqrt{\frac{28}{)" + Fmt1(in.T0) +
                           "}}}}=" + Fmt3(res.BetaCc));
        }
        AddEq(ctx, R"(f_{cm}(t_{0})=\beta_{cc}\cdot f_{cm}=)" + Fmt3(res.BetaCc) + R"(\cdot )" +
                       Fmt1(res.Fcm) + "=" + Fmt2(res.FcmT0) + R"(\text{ MPa})");
    }
    // Printed on both paths, from the results rather than the input field of the same name.
    AddEq(ctx, "f_{ck}(t_{0})=" + Fmt2(res.FckT0) + R"(\text{ MPa},\;f_{ctm}(t_{0})=)" +
                   Fmt2(res.FctmT0) + R"(\text{ MPa})");
    // Left in symbols because fcm(t0) has not been shown above when the strength was given as
    // input.
    AddEq(ctx, R"(E_{cm}(t_{0})=E_{cm}\cdot \p{\frac{f_{cm}(t_{0})}{f_{cm}}}^{0,3}=)" +
                   Fmt0(res.EcmT0) + R"(\text{ MPa})");
}

void WriteSection(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading1(ctx, "3. Geometrijske karakteristike presjeka");
    Heading2(ctx, "3.1 Sudjelujuća širina pojasa (5.3.2.1)");
    // With b1 = 900 and l0 = 20000 the three terms are 2180, 4000 and 900, so b1 governs; a web of
    // 400 then makes beff = 2200 mm.
    AddEq(ctx,
          R"(b_{eff,1}=\text{min}\p{0,2\cdot b_{1}+0,1\cdot l_{0};\;0,2\cdot l_{0};\;b_{1}}=)" +
              Fmt0(res.Beff1) + R"(\text{ mm},\;l_{0}=L)");
    AddEq(ctx, R"(b_{eff}=2\cdot b_{eff,1}+b_{w}=)" + Fmt0(res.Beff) + R"(\text{ mm})");

    Heading2(ctx, "3.2 Bruto presjek");
    AddPar(ctx, "Presjek je podijeljen u slojeve (pravokutnici i trapez). Za svaki sloj računaju "
                "se površina i moment tromosti integracijom širine $b(y)$ po visini:");
    // Here y runs down from the top edge, opposite to the tendon positions of chapter 1.
    AddEq(ctx,
          R"(A_{c}=\int_{0}^{h}{b(y)\,dy},\;\;y_{c}=\frac{1}{A_{c}}\int_{0}^{h}{b(y)\cdot y\,dy},)"
          R"(\;\;I_{c}=\int_{0}^{h}{b(y)\cdot y^{2}\,dy}-A_{c}\cdot y_{c}^{2})");
    WriteLayerTable(ctx, res);
    AddEq(ctx, "A_{c}=" + Fmt0(res.Ac) + R"(\text{ mm}^{2},\;y_{c}=)" + Fmt1(res.Yc) +
                   R"(\text{ mm},\;I_{c}=)" + FmtS4(res.Ic) + R"(\text{ mm}^{4})");
    // Since yc is measured from the top, Wg belongs to the top edge and Wd to the bottom. With h =
    // 1200 and yc = 450 the lever arms are 450 and 750, so Wd is the smaller. Unlike the other
    // values in this chapter's equations, these two are divided out here.
    AddEq(ctx, R"(W_{g}=\frac{I_{c}}{y_{c}}=)" + FmtS4(Quotient(res.Ic, res.Yc, "W_g")) +
                   R"(\text{ mm}^{3},\;W_{d}=\frac{I_{c}}{h-y_{c}}=)" +
                   FmtS4(Quotient(res.Ic, in.H - res.Yc, "W_d")) + R"(\text{ mm}^{3})");
    AddPar(ctx, "Stvarna površina presjeka (za vlastitu težinu) i srednja debljina:");
    // AcSt is kept apart from the Ac of the layers above; h0 rests on AcSt. An area of 450000 mm²
    // with u = 4500 mm gives h0 = 200 mm.
    AddEq(ctx, "A_{c,st}=" + Fmt0(res.AcSt) + R"(\text{ mm}^{2},\;u=)" + Fmt0(res.U) +
                   R"(\text{ mm},\;h_{0}=\frac{2\cdot A_{c,st}}{u}=)" + Fmt1(res.H0) +
                   R"(\text{ mm})");

    Heading2(ctx, "3.3 Neto i idealni presjek");
    // Only the explanation depends on the method; the ratios and the table after it are the same
    // for both.
    if (Method(in) == TMethod::Pretensioned) {
        AddPar(ctx, "Sila prednapinjanja i vlastita težina računaju se na betonskom presjeku, a "
                    "dodatna opterećenja na idealnom presjeku.");
    } else {
        AddPar(ctx, "Do injektiranja djeluje neto presjek (odbijeni otvori kabela, promjer " +
                        Fmt0(in.DuctD) +
                        " mm). Nakon injektiranja dodatna opterećenja djeluju na idealni presjek.");
    }
    // Both ratios use the 28-day modulus Ecm, not Ecm(t0): 195000 / 35220 gives 5,54.
    AddEq(ctx, R"(\alpha_{p}=\frac{E_{p}}{E_{cm}}=)" + Fmt2(res.AlphaP) +
                   R"(,\;\alpha_{s}=\frac{E_{s}}{E_{cm}}=)" + Fmt2(res.AlphaS));
    WriteSectionAlongBeam(ctx, res);
}

} // namespace velmora
