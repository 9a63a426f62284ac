// Bending resistance by strain compatibility with a rectangular stress block (EN 1992-1-1 6.1,
// 3.1.7(3)); pretensioned strands are limited by their bond near the ends (8.10.2.3).
#include "end_distance.h"
#include "layer_table.h"
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"
#include "uls_memo.h"
#include "uls_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// What stays fixed while the neutral axis of one station is sought: the depths of the tendon
// rows, the stress limits and the initial strain of the prestressing steel.
struct TUlsStation {
    const TInput* Input = nullptr;
    const TResults* Results = nullptr;
    TLayerTable Layers;
    std::array<double, MaxTendons> Depth{};
    double EpsP0 = 0;         // strain from the final prestress, gammaP = 1.0
    double Fp = 0;            // stress limit of the prestressing steel
    TUlsMemo* Memo = nullptr; // residuals shared with the neighbouring stations, if any
};

TUlsStation UlsStation(const TInput& input, const TResults& results, int i, double limit) {
    TUlsStation st;
    st.Input = &input;
    st.Results = &results;
    st.Layers = MakeLayerTable(results);
    for (const auto& [k, tendon] : UsedTendons(input)) {
        st.Depth[k] = input.H - TendonY(input, k + 1, results.X[i]);
    }
    st.EpsP0 = results.PmInfEff[i] / (results.Ap * input.Ep);
    st.Fp = std::min(results.Fpd, limit);
    return st;
}

// The strain of tendon row k for a neutral axis at depth x.
double TendonStrain(const TUlsStation& st, int k, double x) {
    return st.EpsP0 + st.Results->EpsCu3 * (st.Depth[k] - x) / x;
}

// Fc - sum Fp - Fs1 + Fs2 for a neutral axis at depth x; fills state when one is given.
double ComputeResidual(const TUlsStation& st, double x, TUlsState* state) {
    const TInput& input = *st.Input;
    const TResults& results = *st.Results;
    const double h = input.H;
    const double hc = std::min(results.Lambda * x, h);
    // The centroid of the block matters only for the state, not for the search.
    const TSectionSums block =
        SumsFromTop(st.Layers, hc, state ? TSumsWanted::AreaMoment : TSumsWanted::Area);
    const double fc = results.Eta * results.Fcd * block.A;

    double sumFp = 0;
    for (const auto& [k, row] : UsedTendons(input)) {
        const double eps = TendonStrain(st, k, x);
        const double sig = SteelStress(eps, input.Ep, st.Fp);
        const double force = row.Strands * sig * input.ApS;
        sumFp += force;
        if (state) {
            state->EpsP[k] = eps;
            state->SigP[k] = sig;
            state->D[k] = st.Depth[k];
            state->Fp[k] = force;
        }
    }

    const double epsS1 = (h - input.YAs1 - x) * results.EpsCu3 / x;
    const double sigS1 = SteelStress(epsS1, input.Es, results.Fyd);
    const double fs1 = sigS1 * input.As1;
    const double epsS2 = (x - input.YAs2) * results.EpsCu3 / x;
    const double fs2 = SteelStress(epsS2, input.Es, results.Fyd) * input.As2;

    if (state) {
        state->X = x;
        state->Fc = fc;
        state->Zc = block.A > 0 ? block.S / block.A : 0.0;
        state->Fs1 = fs1;
        state->Fs2 = fs2;
        state->EpsS1 = epsS1;
        state->SigS1 = sigS1;
    }
    return fc - sumFp - fs1 + fs2;
}

// Whether every tendon of the station is stressed to its limit Fp for every neutral axis depth
// in (0, x]. The computed strain E·eps never falls as the depth falls: the tendon lies below the
// axis (D - x >= 0), and each rounded operation on it (D - x, times eps_cu3 >= 0, over x > 0,
// plus eps_p0, times Ep >= 0) is monotone; so E·eps above Fp at x holds at every smaller depth.
bool AllAtLimit(const TUlsStation& st, double x) {
    const TInput& input = *st.Input;
    if (!(x > 0) || !(st.Results->EpsCu3 >= 0) || !(input.Ep >= 0)) {
        return false;
    }
    for (const auto& [k, row] : UsedTendons(input)) {
        if (!(st.Depth[k] >= x) || !(input.Ep * TendonStrain(st, k, x) > st.Fp)) {
            return false;
        }
    }
    return true;
}

// The residual of the searches: read from the memo where a neighbouring station computed the
// same, else computed; either way recorded for the next station.
double Residual(const TUlsStation& st, double x) {
    if (st.Memo == nullptr) {
        return ComputeResidual(st, x, nullptr);
    }
    double r = 0;
    if (!st.Memo->Find(x, r)) {
        r = ComputeResidual(st, x, nullptr);
    }
    st.Memo->Record(x, r);
    return r;
}

// At the start of a station: the residuals kept by the previous one may be read when this
// station stresses every tendon to the same limit over their whole range.
void BeginStation(TUlsStation& st, TUlsMemo& memo) {
    memo.Begin(memo.Kept.Count > 0 && memo.Fp == st.Fp && memo.Lo > 0 && AllAtLimit(st, memo.Hi));
    st.Memo = &memo;
}

// At the end of a station: keeps what it evaluated where every tendon was at its limit. That
// holds for every depth up to the largest one where it holds, so the largest depths are tried
// in turn until one passes (usually the second: the search's upper end lies above the tendons).
void EndStation(const TUlsStation& st, TUlsMemo& memo) {
    const TUlsMemo::TEntries& seen = memo.Seen;
    double above = std::numeric_limits<double>::infinity(); // depths from here on failed
    double hi = -above;
    for (int tries = 0; tries < 4; ++tries) {
        double largest = -std::numeric_limits<double>::infinity();
        for (int n = 0; n < seen.Count; ++n) {
            if (seen.X[n] < above && seen.X[n] > largest) {
                largest = seen.X[n];
            }
        }
        if (AllAtLimit(st, largest)) {
            hi = largest;
            break;
        }
        above = largest;
    }
    TUlsMemo::TEntries& kept = memo.Kept; // what the previous station left is used up
    kept.Count = 0;
    double lo = std::numeric_limits<double>::infinity();
    for (int n = 0; n < seen.Count; ++n) {
        const double x = seen.X[n];
        if (x <= hi && x > 0) {
            kept.X[kept.Count] = x;
            kept.R[kept.Count] = seen.R[n];
            ++kept.Count;
            lo = std::min(lo, x);
        }
    }
    memo.Fp = st.Fp;
    memo.Lo = lo;
    memo.Hi = hi;
}

// The bisection below asks only whether the residual at a midpoint is positive. Its answers, and
// so the neutral axis to the last bit, are those of evaluating every midpoint; most are known
// without evaluating:
//
// With the conditions of ErrorScale, the residual R(x) as a function of real numbers (with the
// station's stored constants) never decreases with x: the block grows, the tendon and As1
// strains fall, the As2 strain rises, and every steel stress is a clipped line with a positive
// modulus. Its computed value differs from R(x) by less than Margin/2: each steel stress is
// off by a few roundings of its limit or of its prestrain stress (a stress beyond its limit is
// clipped), the block area by a few roundings of its layer terms, the sum by a few roundings of
// its terms; ErrorScale adds these magnitudes up and Margin is 10^-12 of them, some 4000 times
// more than the roundings can reach. So once a computed R(a) < -Margin, every x <= a has a
// computed R(x) < 0, and once a computed R(b) > Margin, every x >= b has a computed R(x) > 0.
// A root search (regula falsi, Illinois) pushes a and b towards the neutral axis first; the
// bisection evaluates only the midpoints that fall between them.
struct TCertainSigns {
    double Below = -std::numeric_limits<double>::infinity(); // x <= Below: computed R(x) < 0
    double Above = std::numeric_limits<double>::infinity();  // x >= Above: computed R(x) > 0
    double BelowResidual = 0;                                // R(Below), R(Above)
    double AboveResidual = 0;
    double Margin = std::numeric_limits<double>::infinity(); // infinite: nothing is known

    // Takes a computed R(x) = r; true when its sign is certain beyond x.
    bool Learn(double x, double r) {
        if (r < -Margin) {
            if (x > Below) {
                Below = x;
                BelowResidual = r;
            }
            return true;
        }
        if (r > Margin) {
            if (x < Above) {
                Above = x;
                AboveResidual = r;
            }
            return true;
        }
        return false;
    }

    // Residual(st, x) > 0, evaluated only where it is not known.
    bool Positive(const TUlsStation& st, double x) {
        if (x <= Below) {
            return false;
        }
        if (x >= Above) {
            return true;
        }
        const double r = Residual(st, x);
        Learn(x, r);
        return r > 0;
    }
};

// The sum of the magnitudes that the roundings of Residual scale with, or -1 when the residual
// is not known to grow with x (unchecked data: a tendon or As1 above the top, negative areas,
// moduli or strengths, a layer of negative width).
double ErrorScale(const TUlsStation& st) {
    const TInput& input = *st.Input;
    const TResults& results = *st.Results;
    const double h = input.H;
    const double block = results.Eta * results.Fcd;
    bool monotone = results.Lambda >= 0 && block >= 0 && results.EpsCu3 >= 0 && st.Fp >= 0 &&
                    input.Ep >= 0 && input.ApS >= 0 && results.Fyd >= 0 && input.Es >= 0 &&
                    input.As1 >= 0 && input.As2 >= 0 && h - input.YAs1 >= 0 && input.YAs2 >= 0;
    double scale = 0;
    for (int k = 0; k < st.Layers.Count; ++k) {
        const TLayerLine& line = st.Layers.Lines[k];
        const double size = std::fabs(line.E) * h + std::fabs(line.G) * h * h;
        // The width line must stay clear of zero over the layer, roundings included.
        const double tolerance = 1e-9 * (std::fabs(line.E) + std::fabs(line.G) * h);
        monotone = monotone && line.E + line.G * line.Y1 > tolerance &&
                   line.E + line.G * line.Y2 > tolerance;
        scale += block * size;
    }
    for (const auto& [k, row] : UsedTendons(input)) {
        monotone = monotone && st.Depth[k] >= 0;
        scale += row.Strands * input.ApS * (st.Fp + input.Ep * std::fabs(st.EpsP0));
    }
    scale += (input.As1 + input.As2) * results.Fyd;
    return monotone && std::isfinite(scale) ? scale : -1;
}

// Pushes Below and Above towards the neutral axis: from a bracket around the neighbouring
// station's axis when it holds, else from the whole range; then regula falsi (Illinois) until a
// point falls within the margin, and a probe on either side of that point.
TCertainSigns CertainSigns(const TUlsStation& st, double lo, double hi, double residualHi,
                           double hint) {
    TCertainSigns signs;
    const double scale = ErrorScale(st);
    if (scale < 0) {
        return signs; // every midpoint is evaluated
    }
    signs.Margin = 1e-12 * scale;
    signs.Learn(hi, residualHi);
    if (hint > lo && hint < hi) {
        signs.Learn(hint * (1 - 1e-4), Residual(st, hint * (1 - 1e-4)));
        signs.Learn(hint * (1 + 1e-4), Residual(st, hint * (1 + 1e-4)));
    }
    if (!(signs.Below > -std::numeric_limits<double>::infinity()) ||
        !(signs.Above < std::numeric_limits<double>::infinity())) {
        signs.Learn(lo, Residual(st, lo));
    }
    if (!(signs.Below > -std::numeric_limits<double>::infinity()) ||
        !(signs.Above < std::numeric_limits<double>::infinity())) {
        return signs; // no sign change within the range: the bisection runs to an end
    }
    double a = signs.Below;
    double ra = signs.BelowResidual;
    double b = signs.Above;
    double rb = signs.AboveResidual;
    int side = 0; // which end moved last time, for the Illinois halving
    for (int step = 0; step < 60 && b - a > 0; ++step) {
        double x = b - rb * (b - a) / (rb - ra);
        if (!(x > a && x < b)) {
            x = a + (b - a) / 2;
            if (!(x > a && x < b)) {
                break;
            }
        }
        const double r = Residual(st, x);
        if (!signs.Learn(x, r)) {
            // Within the margin of the neutral axis: a sure sign a little to either side.
            for (double offset = 1e-10; offset < 1e-3; offset *= 16) {
                if (signs.Learn(x * (1 - offset), Residual(st, x * (1 - offset)))) {
                    break;
                }
            }
            for (double offset = 1e-10; offset < 1e-3; offset *= 16) {
                if (signs.Learn(x * (1 + offset), Residual(st, x * (1 + offset)))) {
                    break;
                }
            }
            break;
        }
        if (r < 0) {
            a = x;
            ra = r;
            if (side == -1) {
                rb /= 2;
            }
            side = -1;
        } else {
            b = x;
            rb = r;
            if (side == 1) {
                ra /= 2;
            }
            side = 1;
        }
    }
    return signs;
}

} // namespace

double SteelStress(double eps, double E, double f) {
    double sig = E * eps;
    if (sig > f) {
        sig = f;
    }
    if (sig < -f) {
        sig = -f;
    }
    return sig;
}

double BondLimit(const TInput& input, const TResults& results, int i) {
    if (Method(input) == TMethod::PostTensioned) {
        return 1e9;
    }
    const double s = EndDistance(input, results, i);
    const double sigPmInf = results.PmInf[MidStation] / results.Ap;
    if (s < results.Lpt2) {
        return sigPmInf * s / results.Lpt2;
    }
    if (s < results.Lbpd) {
        return sigPmInf +
               (results.Fpd - sigPmInf) * (s - results.Lpt2) / (results.Lbpd - results.Lpt2);
    }
    return 1e9;
}

double ResidualForce(const TInput& input, const TResults& results, int i, double x, double limit,
                     TUlsState* state) {
    return ComputeResidual(UlsStation(input, results, i, limit), x, state);
}

TUlsState UlsAtStation(const TInput& input, const TResults& results, int i) {
    return UlsAtStationSearch(input, results, i, TUlsSearch::Shortcut, 0);
}

namespace {

// The neutral axis at station i (see TCertainSigns), with the residuals of the neighbouring
// stations when memo is given.
TUlsState SearchStation(const TInput& input, const TResults& results, int i, TUlsSearch search,
                        double hint, TUlsMemo* memo) {
    const double limit = BondLimit(input, results, i);
    TUlsStation st = UlsStation(input, results, i, limit);
    if (memo != nullptr) {
        BeginStation(st, *memo);
    }
    TUlsState state{};
    double lo = 0.5;
    double hi = 3 * input.H;
    const double residualHi = Residual(st, hi);
    state.Ok = residualHi > 0;
    TCertainSigns signs;
    if (search == TUlsSearch::Shortcut) {
        signs = CertainSigns(st, lo, hi, residualHi, hint);
    }
    int step = 0;
    TUlsMemo::TKnownSteps* known = memo != nullptr ? &memo->Steps : nullptr;
    if (known != nullptr && known->Valid && known->Below == signs.Below &&
        known->Above == signs.Above) {
        lo = known->Lo;
        hi = known->Hi;
        step = known->Step;
    } else {
        // The steps whose midpoint has a certain sign, in a loop without branches on that sign.
        for (; step < 100; ++step) {
            const double mid = (lo + hi) / 2;
            if (mid == lo || mid == hi || (mid > signs.Below && mid < signs.Above)) {
                break;
            }
            const bool up = mid >= signs.Above;
            hi = up ? mid : hi;
            lo = up ? lo : mid;
        }
        if (known != nullptr) {
            *known = {true, signs.Below, signs.Above, lo, hi, step};
        }
    }
    for (; step < 100; ++step) {
        const double mid = (lo + hi) / 2;
        const bool last = mid == lo || mid == hi;
        if (signs.Positive(st, mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
        if (last) {
            break; // no double lies between lo and hi: the remaining steps repeat this one
        }
    }
    ComputeResidual(st, (lo + hi) / 2, &state);
    if (memo != nullptr) {
        EndStation(st, *memo);
    }

    // Moments of all forces about the top fibre.
    double m = state.Fs1 * (input.H - input.YAs1) - state.Fs2 * input.YAs2 - state.Fc * state.Zc;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        m += state.Fp[k] * state.D[k];
    }
    state.MRd = m;
    return state;
}

} // namespace

TUlsState UlsAtStationSearch(const TInput& input, const TResults& results, int i, TUlsSearch search,
                             double hint) {
    return SearchStation(input, results, i, search, hint, nullptr);
}

void CalcBending(const TInput& input, TResults& results) {
    results.IUls = results.ICrit;
    double best = -1;
    bool chosen = false; // a station's ratio has been taken
    double previousX = 0.0;
    TUlsMemo memo;
    for (int i = 0; i < StationCount; ++i) {
        // The neighbouring station's axis only tells the search where to look first.
        const TUlsState state =
            SearchStation(input, results, i, TUlsSearch::Shortcut, previousX, &memo);
        previousX = state.X;
        results.MRd[i] = state.MRd;
        results.Xu[i] = state.X;
        // The two stations at each support take no part in the choice.
        if (i >= 2 && i <= StationCount - 3) {
            const double u = results.MEd[i] / std::max(1.0, results.MRd[i]);
            if (ExceedsBest(u, best)) {
                best = u;
                results.IUls = i;
                results.Uls = state;
                chosen = true;
                continue;
            }
        }
        // Without a ratio to go by (none is a number), the critical station's state stands.
        if (!chosen && i == results.IUls) {
            results.Uls = state;
        }
    }
}

} // namespace velmora
