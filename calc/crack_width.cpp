// Crack width under the frequent combination with the lower prestress (EN 1992-1-1 7.3.4) and
// the cracked prestressed section that the long-term deflection shares.
#include "layer_table.h"
#include "station_choice.h"
#include "uCalc.h"
#include "used_rows.h"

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

struct TCrackedData {
    TLayerTable layers;
    double h, dp, ds1, alphaP, alphaS, ap, as1, as2, yAs2;
};

TCrackedForces CrackedForces(const TCrackedData& d, double x) {
    const TSectionSums c = SumsFromTop(d.layers, std::min(d.h, x));
    const double tp = d.alphaP * d.ap * (d.dp - x) / x;
    const double s1 = d.alphaS * d.as1 * (d.ds1 - x) / x;
    const double s2 = d.alphaS * d.as2 * (x - d.yAs2) / x;
    TCrackedForces f;
    f.N = (x * c.A - c.S) / x + s2 - s1 - tp;
    f.Mt =
        (x * d.dp * c.A - (x + d.dp) * c.S + c.I) / x + (d.dp - d.yAs2) * s2 - (d.dp - d.ds1) * s1;
    return f;
}

} // namespace

// The prestress enters as the decompression force Nd at the tendon level; the neutral axis is
// where the internal forces have the eccentricity of Nd and M about the tendon.
TCrackedSection CrackedSection(const TInput& input, const TResults& results, int i, double Ec,
                               double P, double M) {
    TCrackedData d{};
    d.layers = MakeLayerTable(results);
    d.h = input.H;
    d.dp = results.Dp[i];
    d.ds1 = input.H - input.YAs1;
    d.alphaP = input.Ep / Ec;
    d.alphaS = input.Es / Ec;
    d.ap = results.Ap;
    d.as1 = input.As1;
    d.as2 = input.As2;
    d.yAs2 = input.YAs2;
    const double en = results.Dp[i] - results.Yn[i];

    TCrackedSection out;
    out.Nd = P + d.alphaP * d.ap * (P / results.An[i] + P * (en * en) / results.In[i]);
    const auto F = [&](double x) {
        const TCrackedForces f = CrackedForces(d, x);
        return f.Mt * out.Nd - f.N * M;
    };

    // Scan from the bottom up; every sign change is bisected until a root with net compression
    // is met.
    const double step = d.h / 200;
    double xa = d.h;
    double fa = F(xa);
    for (int n = 199; n >= 1; --n) {
        double xb = n * step;
        double fb = F(xb);
        if (fb * fa > 0) {
            xa = xb;
            fa = fb;
            continue;
        }
        for (int halving = 0; halving < 60; ++halving) {
            const double m = (xb + xa) / 2;
            const bool last = m == xa || m == xb;
            const double fm = F(m);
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
            out.SigS = out.SigC * d.alphaS * (d.ds1 - x) / x;
            out.DSigP = out.SigC * d.alphaP * (d.dp - x) / x;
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
    if (input.Mode) {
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

    for (int i = 0; i < StationCount; ++i) {
        if (!(sigBotFreq[i] > results.Fctm)) {
            continue;
        }
        TCrackState rec{};
        rec.I = i;
        rec.Cracked = true;
        rec.M = results.Mf[i];
        rec.P = input.RInf * results.PmInfEff[i];
        const TCrackedSection cs = CrackedSection(input, results, i, results.Ecm, rec.P, rec.M);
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
