// The T section as layers of linearly varying width, its effective flange width (5.3.2.1) and its
// area properties by exact integration.
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uText.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Models the T section as two or three stacked layers and integrates area, first and second moment
// about the top fibre over a range of depths. CalcSection must run before the other functions
// here, since they read its layers. It builds them with the full flange, takes the self weight
// area from them and then narrows the flange, so later calls integrate the effective section.
// IntegrateLayers clips each layer to the range asked for and adds up the parts.
TSectionSums IntegrateLayers(const TResults& results, double yFrom, double yTo) {
    TSectionSums sums;
    for (int k = 0; k < results.LayerCount; ++k) {
        const TLayer& layer = results.Layers[k];
        const double c = std::max(yFrom, layer.Y1);
        const double d = std::min(yTo, layer.Y2);
        // A layer outside the range or without height is skipped, which also keeps the slope from
        // dividing by zero.
        if (d > c) {
            const double g = (layer.B2 - layer.B1) / (layer.Y2 - layer.Y1);
            const double e = layer.B1 - g * layer.Y1; // width of the layer's line at depth 0
            const double c2 = c * c;
            const double d2 = d * d;
            const double c3 = c2 * c;
            const double d3 = d2 * d;
            // The width at depth y is e + g·y. A layer from 150 to 200 narrowing from 500 to 300
            // has g = -4, e = 1100 and A = 55000 - 35000 = 20000.
            sums.A += (d - c) * e + g * (d2 - c2) / 2;
            sums.S += e * (d2 - c2) / 2 + g * (d3 - c3) / 3;
            sums.I += e * (d3 - c3) / 3 + g * (d3 * d - c3 * c) / 4;
        }
    }
    return sums;
}

double AreaBetween(const TResults& results, double yFrom, double yTo) {
    return IntegrateLayers(results, yFrom, yTo).A;
}

double MomentBetween(const TResults& results, double yFrom, double yTo) {
    return IntegrateLayers(results, yFrom, yTo).S;
}

double WidthAt(const TInput& input, const TResults& results, double y) {
    for (int k = 0; k < results.LayerCount; ++k) {
        const TLayer& layer = results.Layers[k];
        // On a shared boundary the upper layer wins; a depth outside the layers falls through to
        // the web width.
        if (layer.Y1 <= y && y <= layer.Y2) {
            return layer.B1 + (layer.B2 - layer.B1) * (y - layer.Y1) / (layer.Y2 - layer.Y1);
        }
    }
    return input.Bw;
}

namespace {

// 5.3.2.1 (5.7), (5.7a): one outstand on each side of the web, l0 = span.
void EffectiveWidth(const TInput& input, TResults& r) {
    const double l0 = r.Lmm;
    const double b1 = (input.Bf - input.Bw) / 2;
    // With Bf = 2000, Bw = 300 and l0 = 5000, b1 is 850 and the limits are 670 and 1000, so Beff
    // is 1640.
    r.Beff1 = std::min(b1, std::min(0.2 * b1 + 0.1 * l0, 0.2 * l0));
    r.Beff = 2 * r.Beff1 + input.Bw;
    // The flange is not taken narrower than the top of the haunch below it.
    if (input.Bw + 2 * input.Bv > r.Beff) {
        r.Beff = input.Bw + 2 * input.Bv;
    }
}

void BuildLayers(const TInput& input, TResults& r) {
    r.Layers = {};
    int n = 0;
    r.Layers[n++] = TLayer{0, input.Hf, input.Bf, input.Bf};
    if (input.Hv > 0) {
        r.Layers[n++] = TLayer{input.Hf, input.Hf + input.Hv, input.Bw + 2 * input.Bv, input.Bw};
    }
    r.Layers[n++] = TLayer{input.Hf + input.Hv, input.H, input.Bw, input.Bw};
    r.LayerCount = n;
}

// With Hv = 0 the sloping sides have length Bv each and restore the underside deducted before
// them.
double Perimeter(const TInput& input) {
    return input.Bf + 2 * input.Hf + (input.Bf - input.Bw - 2 * input.Bv) +
           2 * std::sqrt(input.Bv * input.Bv + input.Hv * input.Hv) +
           2 * (input.H - input.Hf - input.Hv) + input.Bw;
}

} // namespace

void CalcSection(const TInput& input, TResults& results) {
    results.Lmm = 1000 * input.L;
    results.Lu = results.Lmm + 2 * 1000 * input.A;
    EffectiveWidth(input, results);
    BuildLayers(input, results);
    // Self weight and the notional size use the full flange width.
    results.AcSt = IntegrateLayers(results, 0, input.H).A;
    results.U = Perimeter(input);
    results.H0 = 2 * results.AcSt / results.U;
    // Must follow AcSt and H0, which need the full width; Ac, Yc and Ic below use the reduced one.
    results.Layers[0].B1 = results.Beff;
    results.Layers[0].B2 = results.Beff;
    const TSectionSums sums = IntegrateLayers(results, 0, input.H);
    results.Ac = sums.A;
    results.Yc = sums.S / sums.A;
    results.Ic = sums.I - sums.A * results.Yc * results.Yc;
}

} // namespace velmora
