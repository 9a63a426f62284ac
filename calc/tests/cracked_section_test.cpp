// The neutral-axis search of the cracked section, which decides the signs it can be certain of
// without evaluating the equilibrium function, gives bit for bit what the plain search gives: a
// scan of 200 points from the bottom fibre up, every sign change bisected 60 times with the
// function evaluated at every point.
#include "design_runs.h"
#include "layer_table.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace velmora {
namespace {

// The plain search, written out from the definition of the cracked section.
TCrackedSection PlainCrackedSection(const TInput& in, const TResults& r, int i, double ec, double p,
                                    double m) {
    const TLayerTable layers = MakeLayerTable(r);
    const double h = in.H;
    const double dp = r.Dp[i];
    const double ds1 = h - in.YAs1;
    const double alphaP = in.Ep / ec;
    const double alphaS = in.Es / ec;
    const double en = r.Dp[i] - r.Yn[i];
    TCrackedSection out;
    out.Nd = p + alphaP * r.Ap * (p / r.An[i] + p * (en * en) / r.In[i]);
    const auto forces = [&](double x, double& n, double& mt) {
        const TSectionSums c = SumsFromTop(layers, std::min(h, x));
        const double tp = alphaP * r.Ap * (dp - x) / x;
        const double s1 = alphaS * in.As1 * (ds1 - x) / x;
        const double s2 = alphaS * in.As2 * (x - in.YAs2) / x;
        n = (x * c.A - c.S) / x + s2 - s1 - tp;
        mt = (x * dp * c.A - (x + dp) * c.S + c.I) / x + (dp - in.YAs2) * s2 - (dp - ds1) * s1;
    };
    const auto f = [&](double x) {
        double n = 0;
        double mt = 0;
        forces(x, n, mt);
        return mt * out.Nd - n * m;
    };
    const double step = h / 200;
    double xa = h;
    double fa = f(xa);
    for (int k = 199; k >= 1; --k) {
        double xb = k * step;
        double fb = f(xb);
        if (fb * fa > 0) {
            xa = xb;
            fa = fb;
            continue;
        }
        for (int halving = 0; halving < 60; ++halving) {
            const double mid = (xb + xa) / 2;
            const double fm = f(mid);
            if (fm * fb > 0) {
                xb = mid;
                fb = fm;
            } else {
                xa = mid;
            }
        }
        const double x = (xb + xa) / 2;
        out.X = x;
        double n = 0;
        double mt = 0;
        forces(x, n, mt);
        if (n > 0) {
            out.SigC = out.Nd / n;
            out.SigS = out.SigC * alphaS * (ds1 - x) / x;
            out.DSigP = out.SigC * alphaP * (dp - x) / x;
            out.Found = true;
            return out;
        }
        xa = xb;
        fa = fb;
    }
    return out;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void ExpectSameSection(const TInput& in, const TResults& r, int i, double ec, double p, double m) {
    const TCrackedSection plain = PlainCrackedSection(in, r, i, ec, p, m);
    const TCrackedSection fast = CrackedSection(in, r, i, ec, p, m);
    ASSERT_EQ(plain.Found, fast.Found) << "station " << i << " P " << p << " M " << m;
    for (const auto field : {&TCrackedSection::Nd, &TCrackedSection::X, &TCrackedSection::SigC,
                             &TCrackedSection::SigS, &TCrackedSection::DSigP}) {
        ASSERT_TRUE(SameBits(plain.*field, fast.*field))
            << "station " << i << " P " << p << " M " << m << ": " << plain.*field << " vs "
            << fast.*field;
    }
}

// The sections of the crack width and of the long-term deflection at every station, and a few
// other forces and moments: none, small, reversed and far beyond the working ones.
void ExpectSameSections(const TInput& in, std::mt19937_64& random) {
    TResults r;
    try {
        CalculateThrough(in, r, 8); // the sections need the stages up to the stresses
    } catch (const TCalcError&) {
        return;
    }
    if (!r.Error.empty()) {
        return;
    }
    auto pick = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    for (int i = 0; i < StationCount; ++i) {
        const double ecEff = r.Ecm / (1 + r.Phi);
        ExpectSameSection(in, r, i, r.Ecm, in.RInf * r.PmInfEff[i], r.Mf[i]);
        ExpectSameSection(in, r, i, ecEff, r.PmInfEff[i], r.Mqp[i]);
        const double mk = std::max(std::fabs(r.Mk[i]), 1e6);
        ExpectSameSection(in, r, i, r.Ecm, pick(0, 2) * r.PmInfEff[i], pick(-0.5, 4) * mk);
        ExpectSameSection(in, r, i, ecEff, 0, pick(0, 3) * mk);
        ExpectSameSection(in, r, i, r.Ecm, r.PmInfEff[i], 0);
    }
}

TEST(CrackedSection, CertainSignsGiveThePlainSearchsBitsOnVariedBeams) {
    std::mt19937_64 random(20240919);
    ExpectSameSections(ExampleBeam(), random);
    ExpectSameSections(CrackingBeam(), random);
    ExpectSameSections(PretensionedCrackingBeam(), random);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        ExpectSameSections(RandomBeam(random), random);
    }
}

// Data that defeats the polynomials' bounds or puts roots on odd places: the search must still
// agree with the plain one.
TEST(CrackedSection, OddDataGivesThePlainSearchsBits) {
    const auto odd = [](auto change) {
        TInput in = ExampleBeam();
        change(in);
        return in;
    };
    const TInput cases[] = {
        odd([](TInput& in) { in.As1 = 0; }),
        odd([](TInput& in) {
            in.As1 = 0;
            in.As2 = 0;
        }),
        odd([](TInput& in) { in.As1 = -500; }),
        odd([](TInput& in) { in.YAs2 = -20; }),
        odd([](TInput& in) { in.YAs1 = 1700; }),
        odd([](TInput& in) { in.Es = -200000; }),
        odd([](TInput& in) { in.Hv = 0; }),
        odd([](TInput& in) { in.Bf = in.Bw; }),
        odd([](TInput& in) { in.QK = 400; }),
        odd([](TInput& in) { in.Sig0 = 1; }),
    };
    std::mt19937_64 random(7);
    for (const TInput& in : cases) {
        ExpectSameSections(in, random);
    }
}

} // namespace
} // namespace velmora
