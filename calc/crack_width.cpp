// Crack width under the frequent combination with the lower prestress (EN 1992-1-1 7.3.4) and
// the cracked prestressed section that the long-term deflection shares.
#include "cracked_section.h"
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double NoSolutionWidth = 9.99; // mm; fails any sensible crack limit

// Internal forces of the cracked section for a neutral axis at depth x, the concrete stress
// being 1 at the top fibre and 0 at x.
struct TCrackedForces {
    double N = 0;  // net compression
    double Mt = 0; // moment about the tendon level
};

// SumsFromTop (layer_table.h) to depth y, with the terms of the layers that y passes whole as the
// beam keeps them (the same operations, so the same values).
TSectionSums SectionSums(const TCrackedBeam& b, double y) {
    TSectionSums sums;
    for (int k = 0; k < b.Layers.Count; ++k) {
        const TLayerLine& line = b.Layers.Lines[k];
        const double c = line.Y1;
        if (y >= line.Y2) {
            if (line.Y2 > c) {
                sums.A += b.Whole[k].A;
                sums.S += b.Whole[k].S;
                sums.I += b.Whole[k].I;
            }
            continue;
        }
        const double d = y;
        if (d > c) {
            const double d2 = d * d;
            const double d3 = d2 * d;
            sums.A += (d - c) * line.E + line.G * (d2 - line.C2) / 2;
            sums.S += line.E * (d2 - line.C2) / 2 + line.G * (d3 - line.C3) / 3;
            sums.I += line.E * (d3 - line.C3) / 3 + line.G * (d3 * d - line.C4) / 4;
        }
    }
    return sums;
}

TCrackedForces CrackedForces(const TCrackedData& d, double x) {
    const TCrackedBeam& b = *d.Beam;
    const TSectionSums c = SectionSums(b, std::min(b.H, x));
    const double tp = d.KP * (d.Dp - x) / x;
    const double s1 = d.KS1 * (b.Ds1 - x) / x;
    const double s2 = d.KS2 * (x - b.YAs2) / x;
    TCrackedForces f;
    f.N = (x * c.A - c.S) / x + s2 - s1 - tp;
    f.Mt = (x * d.Dp * c.A - (x + d.Dp) * c.S + c.I) / x + d.DpYAs2 * s2 - d.DpDs1 * s1;
    return f;
}

} // namespace

TCrackedSection CrackedSection(const TInput& input, const TResults& results, int i, double Ec,
                               double P, double M) {
    return SolveCrackedSection(MakeCrackedBeam(input, results), results, i, Ec, P, M);
}

// The prestress enters as the decompression force Nd at the tendon level; the neutral axis is
// where the internal forces have the eccentricity of Nd and M about the tendon.
TCrackedSection SolveCrackedSection(const TCrackedBeam& beam, const TResults& results, int i,
                                    double Ec, double P, double M) {
    const TCrackedData d = MakeCrackedData(beam, results.Dp[i], Ec);
    const double en = results.Dp[i] - results.Yn[i];

    TCrackedSection out;
    out.Nd = P + d.KP * (P / results.An[i] + P * (en * en) / results.In[i]);
    // Only the signs of F matter, and only through products of two values; where the sign is
    // certain a stand-in of that sign serves (cracked_section.h).
    TCrackedSign sign(d, out.Nd, M);
    const auto exactF = [&](double x) {
        const TCrackedForces f = CrackedForces(d, x);
        return f.Mt * out.Nd - f.N * M;
    };
    bool certain = false; // whether the last value of F was a stand-in
    const auto F = [&](double x) {
        const double standIn = sign.Certain(x);
        certain = !std::isnan(standIn);
        return certain ? standIn : exactF(x);
    };
    const double step = beam.H / 200;
    // The points of the scan below x that certainly have the sign of f = F(x) too.
    const auto sameSignBelow = [&](double x, double f) {
        return certain ? sign.SameSignBelow(x, f, step) : 0;
    };

    // Scan from the bottom up; every sign change is bisected until a root with net compression
    // is met. Points that certainly keep the sign of the last one are passed over (for the first
    // point after them, fa is the last value of F, of the same sign).
    double xa = beam.H;
    double fa = F(xa);
    int n = 200; // the scan point at xa: 200 at the bottom fibre, then n at n·step
    // Passes over the points below xa that certainly have the sign of fa; xa and n move to the
    // last of them.
    const auto passOver = [&] {
        const int count = std::min(sameSignBelow(xa, fa), n - 1);
        if (count > 0) {
            n -= count;
            xa = n * step;
        }
    };
    passOver();
    for (--n; n >= 1; --n) {
        double xb = n * step;
        double fb = F(xb);
        if (fb * fa > 0) {
            xa = xb;
            fa = fb;
            passOver();
            continue;
        }
        // Midpoints up to ends.Below or from ends.Above on certainly have the sign of that end;
        // after the first midpoint between them whose sign is uncertain, F itself decides.
        const TCrackedSign::TCertainEnds ends = sign.CertainEnds(xb, xa);
        bool nearRoot = false;
        // Near the root each midpoint waits for the value of F at the one before. So F is
        // worked out at the midpoint and at both midpoints that can follow it, three evaluations
        // independent of one another that the processor runs side by side, and the next
        // halving finds its value here.
        double aheadX[2] = {0, 0};
        double aheadF[2] = {0, 0};
        const auto exactAhead = [&](double m) {
            for (int k = 0; k < 2; ++k) {
                if (aheadX[k] == m) {
                    aheadX[k] = 0; // each is used once at most
                    return aheadF[k];
                }
            }
            aheadX[0] = (m + xa) / 2; // when xb moves to m
            aheadX[1] = (xb + m) / 2; // when xa moves to m
            const double fm = exactF(m);
            aheadF[0] = exactF(aheadX[0]);
            aheadF[1] = exactF(aheadX[1]);
            return fm;
        };
        for (int halving = 0; halving < 60; ++halving) {
            const double m = (xb + xa) / 2;
            const bool last = m == xa || m == xb;
            double fm = 0;
            if (m <= ends.Below) {
                fm = ends.BelowValue;
            } else if (m >= ends.Above) {
                fm = ends.AboveValue;
            } else if (nearRoot) {
                fm = exactAhead(m);
            } else {
                fm = F(m);
                nearRoot = !certain;
            }
            if (fm * fb > 0) {
                xb = m;
                fb = fm;
            } else {
                xa = m;
            }
            if (last) {
                break; // no double lies between the ends: the remaining halvings repeat this one
            }
        }
        const double x = (xb + xa) / 2;
        out.X = x;
        const double n0 = CrackedForces(d, x).N;
        if (n0 > 0) {
            out.SigC = out.Nd / n0;
            out.SigS = out.SigC * d.AlphaS * (beam.Ds1 - x) / x;
            out.DSigP = out.SigC * d.AlphaP * (d.Dp - x) / x;
            out.Found = true;
            return out;
        }
        xa = xb;
        fa = fb;
    }
    return out;
}

void CalcCrackWidth(const TInput& input, TResults& results) {
    TCrackState& crack = results.Crack;
    crack = TCrackState{};
    crack.I = MidStation;
    crack.K1 = 0.8;
    results.SigFMax = -1e9;
    const auto& sigBotFreq = results.SigBot[2][1]; // frequent combination, rinf
    for (int i = 0; i < StationCount; ++i) {
        if (ExceedsBest(sigBotFreq[i], results.SigFMax)) {
            results.SigFMax = sigBotFreq[i];
            crack.I = i;
        }
    }
    if (results.SigFMax <= results.Fctm) {
        return; // uncracked: wk = 0
    }

    const double h = input.H;
    const double fck = input.Fck;
    const double alphaE = input.Es / results.Ecm;
    double xi = 0;   // bond ratio of prestressing steel to ribbed bars, Table 6.2
    double phiP = 0; // equivalent diameter of the tendon
    if (Method(input) == TMethod::Pretensioned) {
        xi = 0.6;
        phiP = 1.75 * input.DiaS / 3;
    } else {
        xi = 0.5;
        if (fck > 50) {
            xi = std::max(0.5 - (fck - 50) * 0.25 / 20, 0.25);
        }
        phiP = 1.6 * std::sqrt(results.Ap / results.NTendons);
    }
    const bool bars = input.As1 > 0;
    const double phi = bars ? input.DiaAs1 : phiP;
    const TCrackedBeam beam = MakeCrackedBeam(input, results);

    for (int i = 0; i < StationCount; ++i) {
        if (!(sigBotFreq[i] > results.Fctm)) {
            continue;
        }
        TCrackState rec{};
        rec.I = i;
        rec.Cracked = true;
        rec.M = results.Mf[i];
        rec.P = input.RInf * results.PmInfEff[i];
        const TCrackedSection cs = SolveCrackedSection(beam, results, i, results.Ecm, rec.P, rec.M);
        rec.Nd = cs.Nd;
        rec.XII = cs.X;
        rec.SigC = cs.SigC;
        rec.SigS = cs.SigS;
        rec.DSigP = cs.DSigP;
        if (!cs.Found) {
            rec.Wk = NoSolutionWidth;
        } else {
            const double x = cs.X;
            rec.HcEf =
                std::min(std::min(h / 2, (h - x) / 3), 2.5 * (bars ? input.YAs1 : results.Yp[i]));
            rec.AcEff = rec.HcEf * input.Bw;
            double apInZone = 0;
            for (const auto& [k, row] : UsedTendons(input)) {
                if (TendonY(input, k + 1, results.X[i]) <= rec.HcEf) {
                    apInZone += row.Strands * input.ApS;
                }
            }
            rec.Xi1 = bars ? std::sqrt(xi * phi / phiP) : std::sqrt(xi);
            rec.RhoPEff = (input.As1 + rec.Xi1 * rec.Xi1 * apInZone) / rec.AcEff;
            const double sig = bars ? rec.SigS : rec.DSigP;
            if (rec.RhoPEff > 0) {
                // kt = 0.4 (long-term loading), k2 = 0.5 (bending)
                rec.EpsDiff =
                    std::max((sig - 0.4 * results.Fctm / rec.RhoPEff * (1 + alphaE * rec.RhoPEff)) /
                                 input.Es,
                             0.6 * sig / input.Es);
                rec.K1 = bars ? 0.8 : 1.6;
                rec.SrMax = 3.4 * input.Cover + rec.K1 * 0.5 * 0.425 * phi / rec.RhoPEff;
                rec.Wk = rec.SrMax * rec.EpsDiff;
            } else {
                rec.Wk = NoSolutionWidth;
            }
        }
        if (!crack.Cracked || ExceedsBest(rec.Wk, crack.Wk)) {
            crack = rec;
        }
    }
}

} // namespace velmora
