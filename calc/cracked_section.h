// The cracked prestressed section of the crack width and the long-term deflection: what every
// station shares, worked out once per stage, and the certain signs that spare its neutral-axis
// search most evaluations of the equilibrium function.
//
// The search asks only for the sign of F(x) = Mt(x)·Nd − N(x)·M, and F is costly (the area sums
// of the layers and five divisions). Between two layer boundaries x·F(x) is a polynomial of
// degree four, cheap to evaluate. Where that polynomial lies far enough from zero, the sign the
// exact evaluation gives is certain: the exact evaluation and the polynomial each differ from the
// true value by a few rounding errors of the magnitude of their terms, far less than the margin
// demanded here. Near a root the search evaluates F itself, so its decisions, and with them the
// neutral axis, are exactly those of evaluating F everywhere.
#pragma once

#include "layer_table.h"

#include <array>
#include <cmath>
#include <limits>

namespace velmora {

// Polynomials in the depth x of the neutral axis: p[0] + p[1]·x + … + p[4]·x⁴.
using TPoly = std::array<double, 5>;

// What the cracked section of every station shares.
struct TCrackedBeam {
    TLayerTable Layers;
    double H = 0;
    double Ds1 = 0; // depth of the bottom reinforcement
    double As1 = 0;
    double As2 = 0;
    double YAs2 = 0;
    double Ap = 0;
    double Ep = 0;
    double Es = 0;
    // Depths between layer boundaries, from the top fibre down, with A, S and I of the section
    // from the top fibre down to x as polynomials valid there.
    struct TRegion {
        double Lo = 0;
        double Hi = 0;
        TPoly A{};
        TPoly S{};
        TPoly I{};
    };
    std::array<TRegion, 2 * MaxLayers + 1> Regions{};
    int RegionCount = 0;
    // The terms of A, S and I of each layer when x passes it whole, as SumsFromTop adds them.
    std::array<TSectionSums, MaxLayers> Whole{};
    // Bounds of the sums of the magnitudes of the terms of A, S and I over 0 < x <= H.
    double AbsA = 0;
    double AbsS = 0;
    double AbsI = 0;
};

TCrackedBeam MakeCrackedBeam(const TInput& input, const TResults& results);

// CrackedSection with the shared part worked out already.
TCrackedSection SolveCrackedSection(const TCrackedBeam& beam, const TResults& results, int i,
                                    double Ec, double P, double M);

// What the equilibrium function of one station reads, with the factors that do not depend on
// the depth of the neutral axis multiplied out (as the forces multiply them first anyway).
struct TCrackedData {
    const TCrackedBeam* Beam = nullptr;
    double Dp = 0;     // depth of the tendon level
    double AlphaP = 0; // Ep / Ec
    double AlphaS = 0; // Es / Ec
    double KP = 0;     // αp·Ap
    double KS1 = 0;    // αs·As1
    double KS2 = 0;    // αs·As2
    double DpYAs2 = 0; // dp − yAs2
    double DpDs1 = 0;  // dp − ds1
};

TCrackedData MakeCrackedData(const TCrackedBeam& beam, double dp, double Ec);

class TCrackedSign {
public:
    TCrackedSign(const TCrackedData& data, double nd, double m);

    // For 0 < x <= H: a stand-in for F(x), x·F(x) itself, of the same sign as the exact
    // evaluation of F and at least 1 in magnitude (so that its products with F keep their sign),
    // when that sign is certain; NaN otherwise.
    double Certain(double x) {
        if (!Ready) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const TRegion& region = RegionOf(x);
        const double v = Value(region.P, x);
        return std::fabs(v) > region.Margin ? v : std::numeric_limits<double>::quiet_NaN();
    }

    // Given Certain(x) = v (not NaN), how many of the points x − step, x − 2·step, … certainly
    // have the sign of v too.
    int SameSignBelow(double x, double v, double step);

    // For a bisection between lo < hi: up to Below the sign of F is certainly that of BelowValue,
    // from Above on that of AboveValue (stand-ins as Certain gives them); where nothing is
    // certain, Below = −∞ or Above = +∞.
    struct TCertainEnds {
        double Below = -std::numeric_limits<double>::infinity();
        double BelowValue = 0;
        double Above = std::numeric_limits<double>::infinity();
        double AboveValue = 0;
    };
    TCertainEnds CertainEnds(double lo, double hi);

private:
    struct TRegion {
        double Hi = 0; // the lower end of the beam's region
        bool Built = false;
        TPoly P{}; // x·F(x)
        // |x·F| beyond which the sign is certain (none is while the polynomial is not finite).
        double Margin = std::numeric_limits<double>::infinity();
        double Slope = 0; // a bound of |d(x·F)/dx| over the region
    };
    // The region of x (as numbered in the beam), its polynomial worked out when first needed:
    // most searches stay in one.
    int RegionIndex(double x) {
        // From the bottom up: the searches keep to the web mostly.
        int r = Count - 1;
        while (r > 0 && x <= Regions[r - 1].Hi) {
            --r;
        }
        if (!Regions[r].Built) {
            Build(r);
        }
        return r;
    }
    const TRegion& RegionOf(double x) { return Regions[RegionIndex(x)]; }
    static double Value(const TPoly& p, double x) {
        // Estrin's scheme: the same few roundings as Horner's rule, in a shorter chain.
        const double x2 = x * x;
        return (p[0] + p[1] * x) + (p[2] + p[3] * x) * x2 + p[4] * (x2 * x2);
    }
    void Build(int r);

    TCrackedData Data;
    double Nd = 0;
    double M = 0;
    double Magnitude = 0; // bound of x·(the sum of the magnitudes of the terms of F)
    bool Ready = false;
    int Count = 0; // regions
    std::array<TRegion, 2 * MaxLayers + 1> Regions{};
};

} // namespace velmora
