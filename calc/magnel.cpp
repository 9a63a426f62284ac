// The Magnel diagram at the critical section: the four classic stress limits as lines in the
// plane of the inverse prestress and the eccentricity, and where the present design stands.
#include "uFormulas.h"
#include "uMagnel.h"
#include "uOptions.h"
#include "uRows.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

// A fibre stress limit: sign · σ ≤ Limit at depth Y, with the force Factor · Share · P0 on the
// net section and the moment DM on the ideal section.
struct TStressLimit {
    const char* Name;
    double Y;      // mm below the top fibre
    double Sign;   // +1: tension limit, −1: compression limit
    double Limit;  // MPa
    double Factor; // rsup or rinf
    double Share;  // the force as a share of P0: 1 at transfer, Pm∞ / P0 in service
    double DM;     // N·mm
};

// The limit's line: with σ = −r·P·(1/An + e·kn) + Mg1·kn + ΔM·ki and P = share·P0, dividing
// sign·σ ≤ limit by P0 gives A·u ≤ B0 + B1·e.
TMagnelLimit Line(const TResults& results, int i, const TStressLimit& limit, double p0) {
    const double kn = (limit.Y - results.Yn[i]) / results.In[i];
    const double ki = (limit.Y - results.Yi[i]) / results.Ii[i];
    const double r = limit.Factor * limit.Share;
    TMagnelLimit line;
    line.Name = limit.Name;
    line.A = limit.Sign * (results.Mg1[i] * kn + limit.DM * ki) - limit.Limit;
    line.B0 = limit.Sign * r / results.An[i];
    line.B1 = limit.Sign * r * kn;
    // The present design by its stress, compared as the checks table compares.
    const double sigma =
        StressAt(results, i, limit.Y, limit.Factor * limit.Share * p0, results.Mg1[i], limit.DM);
    line.Ok = limit.Limit * 1.000000001 + 1e-9 >= limit.Sign * sigma;
    return line;
}

} // namespace

TMagnel MagnelDiagram(const TInput& input, const TResults& results) {
    TMagnel m;
    const int i = StationIndex(results.ICrit);
    const double p0 = results.Pm0Eff[i];
    const double share = p0 > 0 ? results.PmInfEff[i] / p0 : 0.0;
    m.I = i;
    m.XM = results.X[i] / 1000;
    m.E = results.Dp[i] - results.Yn[i];
    m.U = p0 > 0 ? 1 / p0 : std::numeric_limits<double>::infinity();
    const double half = Method(input) == TMethod::Pretensioned ? input.DiaS / 2 : input.DuctD / 2;
    m.EMax = input.H - results.Yn[i] - half - 50;

    const double h = input.H;
    const TStressLimit limits[4] = {
        {"T1", 0, 1, results.FctmT0, input.RSup, 1, 0},
        {"T2", h, -1, input.K6 * results.FckT0, input.RSup, 1, 0},
        {"S1", 0, -1, 0.6 * input.Fck, input.RInf, share, results.Mk[i] - results.Mg1[i]},
        {"S2", h, 1, results.Fctm, input.RInf, share, results.Mf[i] - results.Mg1[i]},
    };
    m.Inside = m.E <= m.EMax + 1e-9;
    for (int k = 0; k < 4; ++k) {
        m.Limits[k] = Line(results, i, limits[k], p0);
        m.Inside = m.Inside && m.Limits[k].Ok;
    }
    return m;
}

std::string MagnelToJson(const TMagnel& magnel) {
    // The library's own writer: the shortest form that reads back to the same double.
    nlohmann::ordered_json json;
    json["i"] = magnel.I;
    json["x_m"] = magnel.XM;
    json["e"] = magnel.E;
    json["u"] = magnel.U;
    json["emax"] = magnel.EMax;
    json["inside"] = magnel.Inside;
    json["limits"] = nlohmann::ordered_json::array();
    for (const TMagnelLimit& limit : magnel.Limits) {
        nlohmann::ordered_json line;
        line["name"] = limit.Name;
        line["A"] = limit.A;
        line["B0"] = limit.B0;
        line["B1"] = limit.B1;
        json["limits"].push_back(line);
    }
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace velmora
