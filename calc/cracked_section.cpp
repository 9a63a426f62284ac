// The shared part of the cracked section, the polynomials x·F(x) between layer boundaries and
// the margin that makes their sign certain.
#include "cracked_section.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The margin relative to the magnitude bound. The exact evaluation of F has at most 16 roundings
// on any path from a datum to the result, the polynomial (its coefficients, then its evaluation)
// fewer than 30, so together they stray from the true value by less than 46·2⁻⁵³ ≈ 5e-15 of the
// magnitude: the margin is twenty times that.
constexpr double RelativeMargin = 1e-13;

// Beyond this the products of the search could overflow into values without a sign.
constexpr double LargestMagnitude = 1e250;

void Add(TPoly& to, const TPoly& p, double factor) {
    for (std::size_t k = 0; k < to.size(); ++k) {
        to[k] += factor * p[k];
    }
}

TPoly Shifted(const TPoly& p) { // x·p(x) for p of degree three at most
    return {0.0, p[0], p[1], p[2], p[3]};
}

// A, S and I from the top fibre to x for x in the region whose middle is `mid`: the layers that
// end above x count whole, the layer that x cuts counts down to x, the layers below x not at all
// (the sums of SumsFromTop, term by term).
void SectionPolys(const TLayerTable& table, double mid, TCrackedBeam::TRegion& region) {
    for (int k = 0; k < table.Count; ++k) {
        const TLayerLine& line = table.Lines[k];
        const double c = line.Y1;
        if (!(line.Y2 > c) || mid <= c) {
            continue;
        }
        if (mid >= line.Y2) {
            const double d = line.Y2;
            const double d2 = d * d;
            const double d3 = d2 * d;
            region.A[0] += (d - c) * line.E + line.G * (d2 - line.C2) / 2;
            region.S[0] += line.E * (d2 - line.C2) / 2 + line.G * (d3 - line.C3) / 3;
            region.I[0] += line.E * (d3 - line.C3) / 3 + line.G * (d3 * d - line.C4) / 4;
            continue;
        }
        region.A[0] += -c * line.E - line.G * line.C2 / 2;
        region.A[1] += line.E;
        region.A[2] += line.G / 2;
        region.S[0] += -line.E * line.C2 / 2 - line.G * line.C3 / 3;
        region.S[2] += line.E / 2;
        region.S[3] += line.G / 3;
        region.I[0] += -line.E * line.C3 / 3 - line.G * line.C4 / 4;
        region.I[3] += line.E / 3;
        region.I[4] += line.G / 4;
    }
}

// x·F(x) = Nd·x·Mt(x) − M·x·N(x), written out from the forces of the cracked section.
TPoly EquilibriumPoly(const TCrackedData& d, const TCrackedBeam::TRegion& s, double nd, double m) {
    const TCrackedBeam& b = *d.Beam;
    const double kP = d.KP;
    const double kS1 = d.KS1;
    const double kS2 = d.KS2;
    const TPoly xA = Shifted(s.A);
    // x·N = x·A − S + αs·As2·(x − yAs2) − αs·As1·(ds1 − x) − αp·Ap·(dp − x)
    TPoly xN = xA;
    Add(xN, s.S, -1);
    xN[0] += -kS2 * b.YAs2 - kS1 * b.Ds1 - kP * d.Dp;
    xN[1] += kS2 + kS1 + kP;
    // x·Mt = x·dp·A − (x + dp)·S + I + (dp − yAs2)·αs·As2·(x − yAs2) − (dp − ds1)·αs·As1·(ds1 − x)
    TPoly xMt{};
    Add(xMt, xA, d.Dp);
    Add(xMt, Shifted(s.S), -1);
    Add(xMt, s.S, -d.Dp);
    Add(xMt, s.I, 1);
    const double k2 = d.DpYAs2 * kS2;
    const double k1 = d.DpDs1 * kS1;
    xMt[0] += -k2 * b.YAs2 - k1 * b.Ds1;
    xMt[1] += k2 + k1;
    TPoly p{};
    Add(p, xMt, nd);
    Add(p, xN, -m);
    return p;
}

// An upper bound, for 0 < x <= H, of x times the sum of the magnitudes of every term of F as it
// is evaluated (the rounding errors of F are a small multiple of that sum).
double MagnitudeBound(const TCrackedData& d, double nd, double m) {
    const TCrackedBeam& b = *d.Beam;
    const double X = b.H;
    const double dp = std::fabs(d.Dp);
    const double ds1 = std::fabs(b.Ds1);
    const double yAs2 = std::fabs(b.YAs2);
    const double kP = std::fabs(d.KP);
    const double kS1 = std::fabs(d.KS1);
    const double kS2 = std::fabs(d.KS2);
    const double xN = X * b.AbsA + b.AbsS + kS2 * (X + yAs2) + kS1 * (ds1 + X) + kP * (dp + X);
    const double xMt = X * dp * b.AbsA + (X + dp) * b.AbsS + b.AbsI +
                       (dp + yAs2) * kS2 * (X + yAs2) + (dp + ds1) * kS1 * (ds1 + X);
    return std::fabs(nd) * xMt + std::fabs(m) * xN;
}

} // namespace

TCrackedBeam MakeCrackedBeam(const TInput& input, const TResults& results) {
    TCrackedBeam beam;
    beam.Layers = MakeLayerTable(results);
    beam.H = input.H;
    beam.Ds1 = input.H - input.YAs1;
    beam.As1 = input.As1;
    beam.As2 = input.As2;
    beam.YAs2 = input.YAs2;
    beam.Ap = results.Ap;
    beam.Ep = input.Ep;
    beam.Es = input.Es;
    const double h = beam.H;
    if (!(h > 0) || !std::isfinite(h)) {
        return beam; // no regions: no sign is ever certain
    }
    // The region boundaries: the top and bottom fibre and every layer boundary between them.
    std::array<double, 2 * MaxLayers + 2> cuts{};
    int cutCount = 0;
    cuts[cutCount++] = 0;
    for (int k = 0; k < beam.Layers.Count; ++k) {
        const TLayerLine& line = beam.Layers.Lines[k];
        for (double y : {line.Y1, line.Y2}) {
            if (!(y > 0 && y < h)) {
                continue;
            }
            int at = cutCount++; // kept in order as they come
            for (; at > 0 && cuts[at - 1] > y; --at) {
                cuts[at] = cuts[at - 1];
            }
            cuts[at] = y;
        }
        const double c = line.Y1;
        if (line.Y2 > c) {
            const double d = line.Y2;
            const double d2 = d * d;
            const double d3 = d2 * d;
            TSectionSums& whole = beam.Whole[k];
            whole.A = (d - c) * line.E + line.G * (d2 - line.C2) / 2;
            whole.S = line.E * (d2 - line.C2) / 2 + line.G * (d3 - line.C3) / 3;
            whole.I = line.E * (d3 - line.C3) / 3 + line.G * (d3 * d - line.C4) / 4;
        }
        // The magnitudes of the terms of the sums, at the deepest x that reaches the layer.
        const double dm = std::min(line.Y2, h);
        if (dm > c) {
            const double e = std::fabs(line.E);
            const double g = std::fabs(line.G);
            beam.AbsA += (dm + c) * e + g * (dm * dm + line.C2) / 2;
            beam.AbsS += e * (dm * dm + line.C2) / 2 + g * (dm * dm * dm + line.C3) / 3;
            beam.AbsI += e * (dm * dm * dm + line.C3) / 3 + g * (dm * dm * dm * dm + line.C4) / 4;
        }
    }
    cuts[cutCount++] = h;
    for (int c = 0; c + 1 < cutCount; ++c) {
        if (!(cuts[c + 1] > cuts[c])) {
            continue;
        }
        TCrackedBeam::TRegion& region = beam.Regions[beam.RegionCount++];
        region.Lo = cuts[c];
        region.Hi = cuts[c + 1];
        SectionPolys(beam.Layers, (region.Lo + region.Hi) / 2, region);
    }
    return beam;
}

TCrackedData MakeCrackedData(const TCrackedBeam& beam, double dp, double Ec) {
    TCrackedData d;
    d.Beam = &beam;
    d.Dp = dp;
    d.AlphaP = beam.Ep / Ec;
    d.AlphaS = beam.Es / Ec;
    d.KP = d.AlphaP * beam.Ap;
    d.KS1 = d.AlphaS * beam.As1;
    d.KS2 = d.AlphaS * beam.As2;
    d.DpYAs2 = dp - beam.YAs2;
    d.DpDs1 = dp - beam.Ds1;
    return d;
}

TCrackedSign::TCrackedSign(const TCrackedData& data, double nd, double m)
    : Data(data), Nd(nd), M(m), Magnitude(MagnitudeBound(data, nd, m)),
      Count(data.Beam->RegionCount) {
    for (int r = 0; r < Count; ++r) {
        Regions[r].Hi = data.Beam->Regions[r].Hi;
    }
    // A stand-in, |x·F| > Margin, must be at least 1.
    Ready = data.Beam->RegionCount > 0 && std::isfinite(Magnitude) &&
            Magnitude < LargestMagnitude && RelativeMargin * Magnitude >= 1;
}

void TCrackedSign::Build(int r) {
    const TCrackedBeam::TRegion& sums = Data.Beam->Regions[r];
    TRegion& region = Regions[r];
    region.Built = true;
    region.P = EquilibriumPoly(Data, sums, Nd, M);
    // The polynomial's own roundings scale with its terms: count them in the magnitude.
    double terms = 0;
    double slope = 0;
    double power = 1;
    for (std::size_t k = 0; k < region.P.size(); ++k) {
        terms += std::fabs(region.P[k]) * power;
        if (k + 1 < region.P.size()) {
            slope += static_cast<double>(k + 1) * std::fabs(region.P[k + 1]) * power;
        }
        power *= sums.Hi;
    }
    if (std::isfinite(terms) && terms < LargestMagnitude && std::isfinite(slope)) {
        region.Margin = RelativeMargin * std::max(Magnitude, terms);
        region.Slope = 1.01 * slope;
    } // otherwise the margin stays infinite: no sign in this region is certain
}

int TCrackedSign::SameSignBelow(double x, double v, double step) {
    const int r = RegionIndex(x);
    const TRegion& region = Regions[r];
    // |x·F| falls by at most Slope per unit of depth and keeps the margin at the last point.
    const double reach = (std::fabs(v) - 1.01 * region.Margin) / (region.Slope * step);
    const double inside = (x - Data.Beam->Regions[r].Lo) / step - 1; // points left in the region
    const double count = std::min(reach, inside);
    if (!(count >= 1)) {
        return 0;
    }
    return count > 1e6 ? 1000000 : static_cast<int>(count);
}

TCrackedSign::TCertainEnds TCrackedSign::CertainEnds(double lo, double hi) {
    TCertainEnds ends;
    if (!Ready || !(lo > 0 && lo < hi)) {
        return ends;
    }
    const int r = RegionIndex(lo);
    if (RegionIndex(hi) != r || !std::isfinite(Regions[r].Margin)) {
        return ends; // across a layer boundary: no one polynomial
    }
    const TRegion& region = Regions[r];
    const TPoly& p = region.P;
    // A bound of the slope of x·F over [lo, hi] from the derivatives at the middle c, far tighter
    // than the region's own over so short a piece; the last term covers the roundings of these
    // derivatives and of the coefficients (a few units of 2⁻⁵³ of the magnitudes).
    const double c = (lo + hi) / 2;
    const double w = 1.01 * (hi - lo) / 2;
    const double d1 = ((4 * p[4] * c + 3 * p[3]) * c + 2 * p[2]) * c + p[1];
    const double d2 = (12 * p[4] * c + 6 * p[3]) * c + 2 * p[2];
    const double d3 = 24 * p[4] * c + 6 * p[3];
    const double d4 = 24 * p[4];
    const double slope = std::fabs(d1) +
                         w * (std::fabs(d2) + w * (std::fabs(d3) / 2 + w * std::fabs(d4) / 6)) +
                         RelativeMargin * (region.Slope + 4 * Magnitude / lo);
    if (!(slope > 0) || !std::isfinite(slope)) {
        return ends;
    }
    // From an end, the sign holds while |x·F| keeps more than the margin, at least as far as
    // its value over the slope bound reaches; from there again, a few times, until the steps
    // stop gaining (near the root, where the sign becomes uncertain).
    const double keep = 1.1 * region.Margin;
    const auto reach = [&](double from, double direction, double& to, double& value) {
        double x = from;
        double v = Value(p, x);
        if (!(std::fabs(v) > keep)) {
            return;
        }
        value = v;
        for (int steps = 0; steps < 8; ++steps) {
            const double t = (std::fabs(v) - keep) / slope;
            const double next = x + direction * t;
            if (!(t > 0) || !(direction > 0 ? next < hi : next > lo)) {
                break;
            }
            to = next;
            x = next;
            v = Value(p, x);
            if (!(std::fabs(v) > keep) || (v > 0) != (value > 0) || t < 1e-9 * (hi - lo)) {
                break;
            }
        }
    };
    reach(lo, 1, ends.Below, ends.BelowValue);
    reach(hi, -1, ends.Above, ends.AboveValue);
    return ends;
}

} // namespace velmora
