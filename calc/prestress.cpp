// Prestressing force through the life of the beam: stressing stress (5.10.2.1), immediate losses
// of either method, time-dependent losses (5.10.6) and the transmission length (8.10.2.2).
#include "end_distance.h"
#include "stage_helpers.h"
#include "tendon_level.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"
#include "uText.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double FrictionForce(const TResults& results, double s) {
    return results.PMax * std::exp(-results.CFric * s);
}

double DrawInArea(const TResults& results, double l) {
    const double c = results.CFric;
    if (c < 1e-12) {
        return 0;
    }
    return 2 * (results.PMax * (1 - std::exp(-c * l)) / c - l * FrictionForce(results, l));
}

namespace {

// 5.10.2.1 (5.41). The single values of both methods are reset here, so the method not at hand
// leaves zeros (α2 keeps its constant). SigPm0 is not reset: only the pretensioned branch writes
// it and only a pretensioned run reads it, so after a post-tensioned run it keeps an earlier
// run's value.
void StressingForce(const TInput& input, TResults& r) {
    r.SigPMax = std::min(0.8 * input.Fpk, 0.9 * input.Fp01k);
    r.SigP0 = input.Sig0 > 0 ? input.Sig0 : r.SigPMax;
    r.PMax = r.Ap * r.SigP0;
    r.CFric = 0;
    r.Sag = 0;
    r.Ls = 0;
    r.DPLs = 0;
    r.ThetaMid = 0;
    r.JEl = 0;
    r.LsApprox = 0;
    r.DSigSl = 0;
    r.DSigR = 0;
    r.DSigTheta = 0;
    r.Pi = 0;
    r.Lpt = 0;
    r.Lpt1 = 0;
    r.Lpt2 = 0;
    r.Fbpt = 0;
    r.Fbpd = 0;
    r.Lbpd = 0;
    r.Alpha2P = 0.19; // α2 for seven-wire strands
}

// Influence length of the wedge draw-in: the area between the friction curve and its mirror
// image equals the slip work W.
void DrawIn(double lmax, double work, TResults& r) {
    const double atEnd = DrawInArea(r, lmax);
    if (atEnd <= work) { // the draw-in reaches the end of the stressed length
        r.Ls = lmax;
        r.DPLs = (work - atEnd) / lmax;
        return;
    }
    double lo = 0;
    double hi = lmax;
    for (int step = 0; step < 80; ++step) {
        const double mid = (lo + hi) / 2;
        if (DrawInArea(r, mid) < work) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    r.Ls = (lo + hi) / 2;
    r.DPLs = 0;
}

// Friction (5.10.5.2), wedge draw-in and elastic shortening of sequential stressing (5.10.5.1).
void PostTensionedLosses(const TInput& input, TResults& r) {
    double sumStrands = 0;
    double sumDrop = 0;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        sumStrands += tendon.Strands;
        sumDrop += tendon.Strands * (tendon.YEnd - tendon.YMid);
    }
    r.Sag = std::abs(sumDrop / sumStrands);
    // The angle of a parabola grows linearly, so friction is one exponential over the member.
    r.CFric = input.Mu * (8 * r.Sag / (r.Lu * r.Lu) + input.KW / 1000);
    r.ThetaMid = 4 * r.Sag / r.Lu;
    const double lmax = StressingEnds(input) == TStressingEnds::BothEnds ? r.Lu / 2 : r.Lu;
    const double work = input.Slip * input.Ep * r.Ap;
    if (r.CFric > 1e-12) {
        r.LsApprox = std::sqrt(work / (r.PMax * r.CFric));
    }
    DrawIn(lmax, work, r);
    const double n = r.NTendons;
    if (n > 1) {
        r.JEl = (n - 1) / (2 * n);
    }
    for (int i = 0; i < StationCount; ++i) {
        double s = 1000 * input.A + r.X[i];
        if (StressingEnds(input) == TStressingEnds::BothEnds && s > r.Lu / 2) {
            s = r.Lu - s;
        }
        r.PMu[i] = FrictionForce(r, s);
        if (s < r.Ls) { // mirrored about the force at Ls
            r.P[i] = 2 * FrictionForce(r, r.Ls) - r.PMu[i] - r.DPLs;
        } else {
            r.P[i] = r.PMu[i] - r.DPLs;
        }
        const double sigC = ConcreteStressAtTendon(r, i, r.P[i]);
        r.DPEl[i] = r.Ap * r.AlphaPT0 * r.JEl * std::max(sigC, 0.0);
        r.Pm0[i] = r.P[i] - r.DPEl[i];
        r.KTr0[i] = 1;
        r.KTrInf[i] = 1;
    }
}

// Bed losses before transfer, elastic shortening at release (5.10.4) and the transmission length
// (8.10.2.2).
void PretensionedLosses(const TInput& input, TResults& r) {
    r.DSigSl = input.BedSlip * input.Ep / (input.LBed * 1000);
    r.DSigR = r.SigP0 * RelaxRatio(RelaxationClass(input), input.Rho, r.SigP0 / input.Fpk,
                                   std::max(input.TBed, 1.0));
    r.DSigTheta = 0.5 * input.Ep * 1e-5 * input.DTherm; // αc = 1e-5 /K
    r.Pi = r.Ap * (r.SigP0 - r.DSigSl - r.DSigR - r.DSigTheta);
    for (int i = 0; i < StationCount; ++i) {
        const double en = NetEccentricity(r, i);
        r.PMu[i] = r.PMax;
        r.P[i] = r.Pi;
        // Compatibility of the steel and the concrete strains at the tendon level.
        r.Pm0[i] = (r.Pi + r.Ap * r.AlphaPT0 * r.Mg1[i] * en / r.In[i]) /
                   (1 + r.Ap * r.AlphaPT0 * (1 / r.An[i] + en * en / r.In[i]));
        r.DPEl[i] = r.Pi - r.Pm0[i];
    }
    const double fctdT0 = input.AlfaCT * 0.7 * r.FctmT0 / input.GamC;
    r.Fbpt = 3.2 * 1.0 * fctdT0; // ηp1 = 3.2, η1 = 1.0
    r.Fbpd = 1.2 * 1.0 * r.Fctd; // ηp2 = 1.2
    r.SigPm0 = r.Pm0[MidStation] / r.Ap;
    r.Lpt = input.Alfa1 * r.Alpha2P * input.DiaS * r.SigPm0 / r.Fbpt;
    r.Lpt1 = 0.8 * r.Lpt;
    r.Lpt2 = 1.2 * r.Lpt;
    for (int i = 0; i < StationCount; ++i) {
        const double s = EndDistance(input, r, i);
        r.KTr0[i] = std::min(1.0, s / r.Lpt1);
        r.KTrInf[i] = std::min(1.0, s / r.Lpt2);
    }
}

// 5.10.6 (5.46): creep, shrinkage and relaxation; the self weight acts on the net section, the
// rest of the quasi-permanent load on the ideal section.
void TimeDependentLosses(const TInput& input, TResults& r) {
    for (int i = 0; i < StationCount; ++i) {
        const double en = NetEccentricity(r, i);
        const double zi = r.Dp[i] - r.Yi[i];
        const double mAdded = r.Mqp[i] - r.Mg1[i];
        r.SigCQP[i] = ConcreteStressAtTendon(r, i, r.Pm0[i]) - mAdded * zi / r.Ii[i];
        r.SigPQP[i] = r.Pm0[i] / r.Ap + r.AlphaP * mAdded * zi / r.Ii[i];
        double relax = r.SigPQP[i] * RelaxRatio(RelaxationClass(input), input.Rho,
                                                r.SigPQP[i] / input.Fpk, 500000);
        if (Method(input) == TMethod::Pretensioned) { // the bed has already taken its share
            relax = std::max(relax - r.DSigR, 0.0);
        }
        r.DSigPr[i] = relax;
        r.LossNum[i] =
            r.AlphaP * r.Phi * std::max(r.SigCQP[i], 0.0) + r.DEpsCs * input.Ep + 0.8 * r.DSigPr[i];
        r.LossDen[i] = 1 + r.AlphaP * (r.Ap / r.An[i]) * (1 + (r.An[i] / r.In[i]) * en * en) *
                               (1 + 0.8 * r.Phi);
        r.DPcsr[i] = std::max(r.Ap * r.LossNum[i] / r.LossDen[i], 0.0);
        r.PmInf[i] = r.Pm0[i] - r.DPcsr[i];
        r.Pm0Eff[i] = r.Pm0[i] * r.KTr0[i];
        r.PmInfEff[i] = r.PmInf[i] * r.KTrInf[i];
    }
}

// 8.10.2.3 (8.21): anchorage length for the ultimate limit state.
void AnchorageLength(const TInput& input, TResults& r) {
    const double sigPmInf = r.PmInf[MidStation] / r.Ap;
    r.Lbpd = r.Lpt2 + r.Alpha2P * input.DiaS * std::max(r.Fpd - sigPmInf, 0.0) / r.Fbpd;
}

} // namespace

void CalcPrestress(const TInput& input, TResults& results) {
    StressingForce(input, results);
    if (Method(input) == TMethod::Pretensioned) {
        PretensionedLosses(input, results);
    } else {
        PostTensionedLosses(input, results);
    }
    TimeDependentLosses(input, results);
    if (Method(input) == TMethod::Pretensioned) {
        AnchorageLength(input, results);
    }
}

} // namespace velmora
