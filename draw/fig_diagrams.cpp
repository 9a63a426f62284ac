// Figures 2, 3, 6 and 7: quantities along the beam as x-y diagrams.
#include "uDraw.h"

#include <array>

namespace velmora {
namespace {

// Two diagrams stacked, each W − 2U wide and H div 2 − U high.
void DrawStacked(TDrawContext& dc, int W, int H, const TResults& results,
                 std::string_view upperTitle, std::span<const TSeries> upper, bool upperDown,
                 std::string_view lowerTitle, std::span<const TSeries> lower) {
    const int U = dc.TextUnit;
    // Integer halving puts both diagrams on the same height, and an odd H leaves its spare pixel
    // at the bottom. With H = 601 and U = 20, b is 300: the upper diagram spans y = 10 to 290 and
    // the lower 310 to 590, so a gap of U separates them.
    const int b = H / 2;
    DrawDiagram(dc, U, U / 2, W - 2 * U, b - U, upperTitle, upper, upperDown, results);
    // The lower diagram has no direction flag of its own: its positive values go upwards whatever
    // upperDown says.
    DrawDiagram(dc, U, b + U / 2, W - 2 * U, b - U, lowerTitle, lower, false, results);
}

// One diagram over the whole figure.
void DrawSingle(TDrawContext& dc, int W, int H, const TResults& results, std::string_view title,
                std::span<const TSeries> series, bool positiveDown) {
    // The margins are U at the sides and about U / 2 above and below, matching the outer margins
    // of the stacked layout.
    const int U = dc.TextUnit;
    DrawDiagram(dc, U, U / 2, W - 2 * U, H - U, title, series, positiveDown, results);
}

} // namespace

void DrawForceDiagrams(TDrawContext& dc, int W, int H, const TInput&, const TResults& r) {
    // The spans passed on do not own their series, so these arrays must stay alive until
    // DrawStacked returns. The factor 1e-6 turns N·mm into the kNm of the title: 250,000,000
    // becomes 250.
    const std::array<TSeries, 4> moments{{
        {ScaleSeries(r.MEd, 1e-6), ColRed, "M_{Ed}"},
        {ScaleSeries(r.Mk, 1e-6), ColOrange, "M_{k}"},
        {ScaleSeries(r.Mqp, 1e-6), ColGreen, "M_{qp}"},
        {ScaleSeries(r.Mg1, 1e-6), ColBlue, "M_{g1}"},
    }};
    // Forces go from N to kN, so 350,000 is plotted as 350.
    const std::array<TSeries, 2> shear{{
        {ScaleSeries(r.VEd, 0.001), ColRed, "V_{Ed}"},
        {ScaleSeries(r.VG, 0.001), ColBlue, "V_{g}"},
    }};
    // Sagging moments below the axis.
    DrawStacked(dc, W, H, r, "Moment savijanja [kNm], x [m]", moments, true,
                "Poprečna sila [kN], x [m]", shear);
}

void DrawPrestressForce(TDrawContext& dc, int W, int H, const TInput& input, const TResults& r) {
    // The method changes only the legend texts of the first two curves; the same four series are
    // drawn in either case.
    const bool pre = Method(input) == TMethod::Pretensioned;
    const std::array<TSeries, 4> forces{{
        {ScaleSeries(r.PMu, 0.001), ColOrange, pre ? "P_{max}" : "P_{\\mu}"},
        {ScaleSeries(r.P, 0.001), ColGrey, pre ? "P_{i}" : "nakon klina"},
        {ScaleSeries(r.Pm0Eff, 0.001), ColBlue, "P_{m0}"},
        {ScaleSeries(r.PmInfEff, 0.001), ColRed, "P_{m\\infty}"},
    }};
    DrawSingle(dc, W, H, r, "Sila prednapinjanja [kN], x [m]", forces, false);
}

void DrawDeflection(TDrawContext& dc, int W, int H, const TInput&, const TResults& r) {
    // These series are passed unscaled, so they must already be in the millimetres the title
    // names.
    const std::array<TSeries, 2> deflections{{
        {r.W0, ColBlue, "unos sile (t_{0})"},
        {r.WInf, ColRed, "t = \\infty, nazovistalna"},
    }};
    // Downward deflections below the axis.
    DrawSingle(dc, W, H, r, "Progib [mm] (dolje +), x [m]", deflections, true);
}

void DrawResistance(TDrawContext& dc, int W, int H, const TInput&, const TResults& r) {
    // The same r.MEd as in DrawForceDiagrams, but with the opposite direction flag, so the curve
    // appears mirrored between the two figures.
    const std::array<TSeries, 2> moments{{
        {ScaleSeries(r.MEd, 1e-6), ColRed, "M_{Ed}"},
        {ScaleSeries(r.MRd, 1e-6), ColGreen, "M_{Rd}"},
    }};
    // The first curve comes from r.VEdRed, while DrawForceDiagrams plots r.VEd under the same
    // label.
    const std::array<TSeries, 3> shear{{
        {ScaleSeries(r.VEdRed, 0.001), ColRed, "V_{Ed}"},
        {ScaleSeries(r.VRdC, 0.001), ColOrange, "V_{Rd,c}"},
        {ScaleSeries(r.VRdS, 0.001), ColGreen, "V_{Rd,s}"},
    }};
    // Positive moments above the axis.
    DrawStacked(dc, W, H, r, "Moment [kNm], x [m]", moments, false, "Poprečna sila [kN], x [m]",
                shear);
}

} // namespace velmora
