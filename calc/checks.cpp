// The checks table: every verified requirement of EN 1992-1-1 with its effect, limit and unit.
#include "stage_helpers.h"
#include "station_choice.h"
#include "tendon_level.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Largest tendon stress under the characteristic combination, with the unreduced final force.
double CharacteristicTendonStress(const TResults& results) {
    // Each station takes the final steel stress PmInf / Ap and adds AlphaP times the concrete
    // stress that the moment beyond Mg1 causes at the tendon depth. Starting from zero means the
    // result is never negative.
    double best = 0;
    for (int i = 0; i < StationCount; ++i) {
        const double sig =
            results.PmInf[i] / results.Ap + results.AlphaP * (results.Mk[i] - results.Mg1[i]) *
                                                (results.Dp[i] - results.Yi[i]) / results.Ii[i];
        best = std::max(best, sig);
    }
    return best;
}

// Decompression 25 mm below the lowest duct or strand (7.3.1(5), Table 7.1N): the largest
// stress at that level, the station and the level above the bottom edge.
void Decompression(const TInput& input, TResults& results) {
    // These values stand when no decompression is required, so the fields are defined and finite
    // for every exposure.
    results.SigDec = -1e9;
    results.IDec = MidStation;
    results.YDec = 0;
    const TExposure exposure = Exposure(input);
    if (exposure == TExposure::X0_XC1) {
        return;
    }
    const TStationArray& moment = exposure == TExposure::XC2_XC4 ? results.Mqp : results.Mf;
    const double half = Method(input) == TMethod::Pretensioned ? input.DiaS / 2 : input.DuctD / 2;
    for (int i = 0; i < StationCount; ++i) {
        double ymin = 1e9;
        for (const auto& [k, tendon] : UsedTendons(input)) {
            ymin = std::min(ymin, TendonY(input, k + 1, results.X[i]));
        }
        // With the lowest row at 60 mm and a 60 mm duct, the level is 60 - 30 - 25 = 5 mm; at 50
        // mm it would be -5, so the bottom edge is taken.
        const double yd = std::max(ymin - half - 25, 0.0);
        const double sigma = StressAt(results, i, input.H - yd, input.RInf * results.PmInfEff[i],
                                      results.Mg1[i], moment[i] - results.Mg1[i]);
        if (ExceedsBest(sigma, results.SigDec)) {
            // The three fields change together, so stress, station and level belong to the same
            // section.
            results.SigDec = sigma;
            results.IDec = i;
            results.YDec = yd;
        }
    }
}

// Largest compression at the tendon level after transfer, for the linear-creep limit (3.1.4(4)).
double TransferCompressionAtTendon(const TResults& results) {
    // Compression counts as positive here, unlike in SigTop and SigBot; a tendon level in tension
    // at every station gives 0.
    double best = 0;
    for (int i = 0; i < StationCount; ++i) {
        best = std::max(best, ConcreteStressAtTendon(results, i, results.Pm0Eff[i]));
    }
    return best;
}

double LargestForceAfterTransfer(const TResults& results) {
    double best = results.Pm0[0];
    for (int i = 1; i < StationCount; ++i) {
        best = std::max(best, results.Pm0[i]);
    }
    return best;
}

} // namespace

// Appends one row at index CheckCount, which grows only once the row is filled. AllOk can only
// turn false here, so it must be set to true before the first row.
void AddCheck(TResults& results, const std::string& title, const std::string& clause,
              const std::string& unit, double effect, double limit) {
    if (results.CheckCount >= MaxChecks) {
        return;
    }
    TCheck& row = results.Checks[results.CheckCount];
    row.Title = title;
    row.Clause = clause;
    row.Unit = unit;
    row.Effect = effect;
    row.Limit = limit;
    row.Ok = CheckPasses(effect, limit);
    if (!row.Ok) {
        results.AllOk = false;
    }
    ++results.CheckCount;
}

// Compression is negative in the stored fibres, so the smallest value is sought and its sign
// turned: -12.4 gives 12.4. Without any compression the result is 0.0 and not a negative zero.
double MaxCompression(const TResults& results, int c) {
    double m = 0;
    for (int r = 0; r < 2; ++r) {
        for (const TStationArray* fibre : {&results.SigTop[c][r], &results.SigBot[c][r]}) {
            m = std::min(m, *std::min_element(fibre->begin(), fibre->end()));
        }
    }
    return m == 0 ? 0.0 : -m;
}

double MaxTension(const TResults& results, int c) {
    double m = 0;
    for (int r = 0; r < 2; ++r) {
        for (const TStationArray* fibre : {&results.SigTop[c][r], &results.SigBot[c][r]}) {
            m = std::max(m, *std::max_element(fibre->begin(), fibre->end()));
        }
    }
    return m;
}

// Reads what the earlier stages left in results, so it has to run last; the order of the calls is
// the order of the rows.
void BuildChecks(const TInput& input, TResults& results) {
    TResults& r = results;
    r.CheckCount = 0;
    r.AllOk = true;
    const double h = input.H;

    AddCheck(r, "Napon napinjanja", "5.10.2.1 (5.41)", "MPa", r.SigP0, r.SigPMax);
    // The smaller limit governs: Fpk = 1860 and Fp01k = 1600 give min(1395, 1360) = 1360 MPa.
    AddCheck(r, "Napon u nategi nakon unosa sile", "5.10.3 (5.43)", "MPa",
             LargestForceAfterTransfer(r) / r.Ap, std::min(0.75 * input.Fpk, 0.85 * input.Fp01k));
    AddCheck(r, "Tlak u betonu pri unosu sile", "5.10.2.2(5)", "MPa", MaxCompression(r, 0),
             input.K6 * r.FckT0);
    AddCheck(r, "Vlak u betonu pri unosu sile", "7.1(2)", "MPa", MaxTension(r, 0), r.FctmT0);
    AddCheck(r, "Linearno puzanje: tlak u razini natege", "3.1.4(4)", "MPa",
             TransferCompressionAtTendon(r), 0.45 * r.FckT0);
    AddCheck(r, "Tlak u betonu, karakteristična kombinacija", "7.2(2)", "MPa", MaxCompression(r, 1),
             0.6 * input.Fck);
    AddCheck(r, "Tlak u betonu, nazovistalna kombinacija", "7.2(3)", "MPa", MaxCompression(r, 3),
             0.45 * input.Fck);

    r.SigPkMax = CharacteristicTendonStress(r);
    r.SigPk = r.SigPkMax;
    AddCheck(r, "Napon u nategi, karakteristična kombinacija", "7.2(5)", "MPa", r.SigPk,
             0.75 * input.Fpk);

    // Runs for every exposure so that its fields are set even when no row follows. X0_XC1 gets
    // only the crack width row, XD_XS only decompression, and XC2_XC4 both.
    Decompression(input, r);
    const TExposure exposure = Exposure(input);
    if (exposure != TExposure::X0_XC1) {
        AddCheck(r, "Dekompresija (25 mm ispod natege u tlaku)", "7.3.1(5), T.7.1N", "MPa",
                 r.SigDec, 0);
    }
    if (exposure != TExposure::XD_XS) {
        AddCheck(r, "Širina pukotina, česta kombinacija", "7.3.4, T.7.1N", "mm", r.Crack.Wk,
                 input.WMax);
    }

    // The absolute value treats upward camber like sag; a span of 20000 mm allows 80 mm.
    AddCheck(r, "Progib, nazovistalna kombinacija", "7.4.1(4)", "mm", std::fabs(r.WInf[r.IDefl]),
             r.Lmm / 250);
    // IUls is the station CalcBending chose for the largest ratio of MEd to MRd, not necessarily
    // that of the largest moment.
    AddCheck(r, "Moment savijanja", "6.1", "kNm", r.MEd[r.IUls] / 1e6, r.MRd[r.IUls] / 1e6);
    AddCheck(r, "Sprječavanje krtog loma: Mcr <= MRd", "5.10.1(6)E", "kNm", r.Mcr / 1e6,
             r.MRd[r.ICrit] / 1e6);

    const TShearState& s = r.Shear;
    // The resistances are not added: up to VRdC the concrete alone is the limit, beyond it the
    // stirrups alone. With VRdC = 200 and VRdS = 350, an effect of 150 is held against 200 and one
    // of 300 against 350.
    AddCheck(r, "Poprečna sila, armatura hrpta", "6.2.2, 6.2.3", "kN", s.VEd / 1000,
             (s.VEd > s.VRdC ? s.VRdS : s.VRdC) / 1000);
    AddCheck(r, "Poprečna sila, tlačne dijagonale (ležaj)", "6.2.3 (6.9)", "kN", r.VEd0 / 1000,
             r.VRdMax0 / 1000);
    // For a minimum, the required amount is passed as the effect and the provided one as the
    // limit; the Asf and AsMin rows below do the same.
    AddCheck(r, "Minimalni koeficijent poprečne armature", "9.2.2 (9.5N)", "%", 100 * s.RhoWMin,
             100 * s.RhoW);
    AddCheck(r, "Razmak spona", "9.2.2 (9.6N)", "mm", input.Sw, s.SMax);
    AddCheck(r, "Posmik hrbat-pojas, tlačne dijagonale", "6.2.4 (6.22)", "MPa", r.VEdF, r.VRdMaxF);
    AddCheck(r, "Posmik hrbat-pojas, poprečna armatura", "6.2.4 (6.21)", "mm2/m", r.AsfReq,
             input.Asf);
    AddCheck(r, "Minimalna uzdužna armatura", "9.2.1.1", "mm2", r.AsMin, r.AsProv);

    // Lateral stability with the span as l0t; a section higher than 2.5 bf fails outright.
    const double slenderness = h / input.Bf;
    // For h / bf = 2 the limit is 50 / 1.26 = 39.7. Above 2.5 it becomes 0, which a positive span
    // ratio cannot meet.
    AddCheck(r, "Bočna vitkost nosača l0t/b", "5.9(3) (5.40a)", "-", r.Lmm / input.Bf,
             slenderness > 2.5 ? 0.0 : 50 / PowOrZero(slenderness, 1.0 / 3));
}

} // namespace velmora
