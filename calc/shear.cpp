// Shear design of the web (EN 1992-1-1 6.2.2, 6.2.3), the longitudinal shear between web and
// flange (6.2.4) and the minimum longitudinal reinforcement (9.2.1.1).
#include "end_distance.h"
#include "layer_table.h"
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// Only a cable that rises towards the nearer support relieves the shear force.
double PrestressShare(const TInput& input, const TResults& results, int i) {
    if (Method(input) == TMethod::Pretensioned) {
        return 0.0;
    }
    const double x = results.X[i];
    const double slope = results.Slope[i];
    if ((x < results.Lmm / 2 && slope < 0) || (x > results.Lmm / 2 && slope > 0)) {
        return std::fabs(slope) * results.PmInfEff[i];
    }
    return 0.0;
}

// Longitudinal tension steel of (6.2a): As1 and the rows in the lower half of the section; a
// pretensioned strand counts only where it is anchored beyond d (6.2.2(1)).
double TensionSteel(const TInput& input, const TResults& results, int i, double d) {
    double asl = input.As1;
    const bool anchored = Method(input) == TMethod::PostTensioned ||
                          results.Lbpd + d <= EndDistance(input, results, i);
    for (const auto& [k, row] : UsedTendons(input)) {
        if (anchored && TendonY(input, k + 1, results.X[i]) < input.H / 2) {
            asl += row.Strands * input.ApS;
        }
    }
    return asl;
}

constexpr int LevelCount = 21; // levels of the web searched by (6.4)

// The levels of the web, their widths and the first moments of the part above them: the same at
// every station, so CalcShear works them out once.
struct TWebLevel {
    double Y = 0;
    double B = 0;
    double Sy = 0;
    double IbS = 0; // Ic · b / Sy, the factor of (6.4) before the root
};
using TWebLevels = std::array<TWebLevel, LevelCount>;

double NominalWebWidth(const TInput& input) {
    if (Method(input) == TMethod::PostTensioned && input.DuctD > input.Bw / 8) {
        return input.Bw - 0.5 * input.DuctD;
    }
    return input.Bw;
}

TWebLevels WebLevels(const TInput& input, const TResults& results) {
    const double h = input.H;
    const double hf = input.Hf;
    const double bwNom = NominalWebWidth(input);
    const TLayerTable layers = MakeLayerTable(results);
    TWebLevels levels;
    for (int j = 0; j < LevelCount; ++j) {
        TWebLevel& level = levels[j];
        level.Y = hf + (h - hf) * j / 20;
        // Inside the flange the width of the web with its haunches is used.
        double b = WidthAt(input, results, level.Y);
        if (b > bwNom) {
            b = std::min(input.Bw + 2 * input.Bv, b);
        }
        if (std::fabs(b - input.Bw) < 1e-6) {
            b = bwNom;
        }
        level.B = b;
        const TSectionSums above = SumsFromTop(layers, level.Y, TSumsWanted::AreaMoment);
        level.Sy = above.A * results.Yc - above.S;
        level.IbS = results.Ic * level.B / level.Sy;
    }
    return levels;
}

// (6.4) over the web height with tau_cp neglected; the smallest resistance governs.
double UncrackedResistance(const TInput& input, const TResults& results, int i,
                           const TWebLevels& levels, TShearState& s) {
    const double fctd = results.Fctd;
    double best = 1e30;
    s.Y = results.Yc;
    s.SigCpY = 0;
    s.By = input.Bw;
    s.Sy = 0;
    // StressAt(results, i, y, P, MEd, 0) with the parts that do not depend on y worked out once,
    // in the same order of operations.
    const double P = results.PmInfEff[i];
    const double M = results.MEd[i];
    const double yn = results.Yn[i];
    const double in = results.In[i];
    const double axial = -P / results.An[i];
    const double pe = P * (results.Dp[i] - yn);
    for (const TWebLevel& level : levels) {
        if (!(level.Sy > 1)) {
            continue;
        }
        const double y = level.Y;
        const double stress = axial - pe * (y - yn) / in + M * (y - yn) / in +
                              0.0 * (y - results.Yi[i]) / results.Ii[i];
        const double sigCp = -stress;
        const double v =
            level.IbS * std::sqrt(std::max(fctd * fctd + s.AlphaL * sigCp * fctd, 0.0));
        if (v < best) {
            best = v;
            s.Y = level.Y;
            s.SigCpY = sigCp;
            s.By = level.B;
            s.Sy = level.Sy;
        }
    }
    return best;
}

double StrutFactor(double meanStress, double fcd) {
    const double r = meanStress / fcd;
    if (r <= 0) {
        return 1.0;
    }
    if (r <= 0.25) {
        return 1 + r;
    }
    if (r <= 0.5) {
        return 1.25;
    }
    return std::max(2.5 * (1 - r), 0.0);
}

// One station with the web levels worked out by the caller.
TShearState ShearAt(const TInput& input, const TResults& results, int i, const TWebLevels& levels) {
    const double bw = input.Bw;
    const double h = input.H;
    const double fck = input.Fck;
    const double pm = results.PmInfEff[i];
    TShearState s{};
    s.I = i;
    s.D = (results.Ap * results.Dp[i] + input.As1 * (h - input.YAs1)) / (results.Ap + input.As1);
    s.Z = 0.9 * s.D;
    s.VEd0 = std::fabs(results.VEd[i]);
    s.Vp = PrestressShare(input, results, i);
    s.VEd = std::max(s.VEd0 - s.Vp, 0.0);
    s.BwNom = NominalWebWidth(input);
    s.SigCp = std::min(pm / results.An[i], 0.2 * results.Fcd);
    s.K = std::min(1 + std::sqrt(200 / s.D), 2.0);
    s.RhoL = std::min(TensionSteel(input, results, i, s.D) / (bw * s.D), 0.02);
    s.VRdC62 = (0.18 / input.GamC * s.K * PowOrZero(100 * s.RhoL * fck, 1.0 / 3) + 0.15 * s.SigCp) *
               bw * s.D;
    s.VMin = 0.035 * PowOrZero(s.K, 1.5) * std::sqrt(fck);
    s.VRdCMin = (s.VMin + 0.15 * s.SigCp) * bw * s.D;
    s.SigBotEd = StressAt(results, i, h, pm, results.MEd[i], 0);
    s.Uncracked = s.SigBotEd <= results.Fctd;
    s.Iy = results.Ic;
    // αl of (6.4) scales the prestress to what has been transferred at lx < lpt2. The stress
    // σcp(y) already comes from PmInfEff, the final force times the transmission factor KTrInf
    // (= lx/lpt2), so the reduction is in it once and αl stays 1 for both methods.
    s.AlphaL = 1.0;

    const double uncracked = UncrackedResistance(input, results, i, levels, s);
    s.VRdC = s.Uncracked ? uncracked : std::max(s.VRdC62, s.VRdCMin);

    s.AswS = (std::numbers::pi * input.NLeg * input.DiaSw * input.DiaSw / 4) / input.Sw;
    s.VRdS = s.AswS * s.Z * results.Fyd * input.CotT;
    s.AlphaCw = StrutFactor(pm / results.An[i], results.Fcd);
    s.Nu1 = 0.6 * (1 - fck / 250);
    s.VRdMax = s.AlphaCw * s.BwNom * s.Z * s.Nu1 * results.Fcd / (input.CotT + 1 / input.CotT);
    s.AswSReq = s.VEd / (s.Z * results.Fyd * input.CotT);
    s.RhoW = s.AswS / bw;
    s.RhoWMin = 0.08 * std::sqrt(fck) / input.Fyk;
    s.SMax = 0.75 * s.D;
    return s;
}

} // namespace

TShearState ShearAtStation(const TInput& input, const TResults& results, int i) {
    return ShearAt(input, results, i, WebLevels(input, results));
}

void CalcShear(const TInput& input, TResults& results) {
    double best = -1;
    const TWebLevels levels = WebLevels(input, results);
    TShearState governing{}; // station 0 unless another one governs
    for (int i = 0; i < StationCount; ++i) {
        const TShearState s = ShearAt(input, results, i, levels);
        if (i == 0) {
            governing = s;
        }
        results.VRdC[i] = s.VRdC;
        results.VRdS[i] = s.VRdS;
        results.VRdMax[i] = s.VRdMax;
        results.VEdRed[i] = s.VEd;
        // Stations closer than d to a support do not govern.
        if (s.D <= results.X[i] && results.X[i] <= results.Lmm - s.D) {
            const double resistance = s.VEd > s.VRdC ? s.VRdS : s.VRdC;
            const double u = s.VEd / std::max(resistance, 1.0);
            if (ExceedsBest(u, best)) {
                best = u;
                governing = s;
            }
        }
    }
    results.Shear = governing;
    results.VEd0 = std::fabs(results.VEd[0]);
    results.VRdMax0 = results.VRdMax[0];

    // Web-flange shear over a quarter of the span (ten stations).
    const double bw = input.Bw;
    const double hf = input.Hf;
    const double fck = input.Fck;
    results.Dx = results.Lmm / 4;
    results.DMEd = 0;
    for (int j = 10; j < StationCount; ++j) {
        results.DMEd = std::max(results.DMEd, std::fabs(results.MEd[j] - results.MEd[j - 10]));
    }
    const double zf = results.Dp[results.ICrit] - results.Lambda * results.Uls.X / 2;
    results.DFd = results.DMEd / zf * (results.Beff - bw) / (2 * results.Beff);
    results.VEdF = results.DFd / (hf * results.Dx);
    results.VRdMaxF =
        0.6 * (1 - fck / 250) * results.Fcd / (input.CotTf + 1 / input.CotTf); // nu fcd sin cos
    results.VLimF = 0.4 * results.Fctd;
    results.AsfReq =
        results.VEdF > results.VLimF ? results.VEdF * hf * 1000 / (results.Fyd * input.CotTf) : 0.0;

    results.AsMin = std::max(0.26 * results.Fctm / input.Fyk, 0.0013) * bw * results.Shear.D;
    results.AsProv = input.As1 + results.Ap;
}

} // namespace velmora
