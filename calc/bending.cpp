// Bending resistance by strain compatibility with a rectangular stress block (EN 1992-1-1 6.1,
// 3.1.7(3)); pretensioned strands are limited by their bond near the ends (8.10.2.3).
#include "end_distance.h"
#include "layer_table.h"
#include "uCalc.h"
#include "used_rows.h"

#include <algorithm>

namespace velmora {

namespace {

// What stays fixed while the neutral axis of one station is sought: the depths of the tendon
// rows, the stress limits and the initial strain of the prestressing steel.
struct TUlsStation {
    const TInput* Input = nullptr;
    const TResults* Results = nullptr;
    TLayerTable Layers;
    std::array<double, MaxTendons> Depth{};
    double EpsP0 = 0; // strain from the final prestress, gammaP = 1.0
    double Fp = 0;    // stress limit of the prestressing steel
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

// Fc - sum Fp - Fs1 + Fs2 for a neutral axis at depth x; fills state when one is given.
double Residual(const TUlsStation& st, double x, TUlsState* state) {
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
        const double eps = st.EpsP0 + results.EpsCu3 * (st.Depth[k] - x) / x;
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
    if (!input.Mode) {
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
    return Residual(UlsStation(input, results, i, limit), x, state);
}

TUlsState UlsAtStation(const TInput& input, const TResults& results, int i) {
    const double limit = BondLimit(input, results, i);
    const TUlsStation st = UlsStation(input, results, i, limit);
    TUlsState state{};
    double lo = 0.5;
    double hi = 3 * input.H;
    state.Ok = Residual(st, hi, nullptr) > 0;
    for (int step = 0; step < 100; ++step) {
        const double mid = (lo + hi) / 2;
        const bool last = mid == lo || mid == hi;
        if (Residual(st, mid, nullptr) > 0) {
            hi = mid;
        } else {
            lo = mid;
        }
        if (last) {
            break; // no double lies between lo and hi: the remaining steps repeat this one
        }
    }
    Residual(st, (lo + hi) / 2, &state);

    // Moments of all forces about the top fibre.
    double m = state.Fs1 * (input.H - input.YAs1) - state.Fs2 * input.YAs2 - state.Fc * state.Zc;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        m += state.Fp[k] * state.D[k];
    }
    state.MRd = m;
    return state;
}

void CalcBending(const TInput& input, TResults& results) {
    results.IUls = results.ICrit;
    double best = -1;
    for (int i = 0; i < StationCount; ++i) {
        const TUlsState s = UlsAtStation(input, results, i);
        results.MRd[i] = s.MRd;
        results.Xu[i] = s.X;
        // The two stations at each support take no part in the choice.
        if (i >= 2 && i <= StationCount - 3) {
            const double u = results.MEd[i] / std::max(1.0, results.MRd[i]);
            if (u > best) {
                best = u;
                results.IUls = i;
            }
        }
    }
    results.Uls = UlsAtStation(input, results, results.IUls);
}

} // namespace velmora
