// The built-in example beam and the validation of an input record.
#include "uInput.h"
#include "uOptions.h"
#include "uRows.h"

namespace velmora {

// Assigns the fields one by one instead of replacing the record, so table rows beyond the counts
// set here keep their old contents. The enum choices go through their setters.
void SetDefaults(TInput& input) {
    input.Projekt = "Hala – primjer";
    input.Nosac = "Glavni krovni nosač T presjeka";
    input.Izradio.clear();
    input.Bf = 1600;
    input.Hf = 160;
    input.Bw = 240;
    input.H = 1600;
    input.Hv = 120;
    input.Bv = 120;
    input.L = 28;
    input.A = 0.25;
    input.GammaCon = 25;
    input.DG = 8;
    input.QK = 6;
    // A count of zero is enough to drop the point loads; the old rows stay in the table but are no
    // longer in use.
    input.LoadCount = 0;
    input.Psi0 = 0.5;
    input.Psi1 = 0.2;
    input.Psi2 = 0.0;
    input.GamG = 1.35;
    input.GamQ = 1.5;
    input.Fck = 45;
    SetCementClass(input, TCementClass::R);
    input.T0 = 14;
    input.FckT0 = 0;
    input.RH = 70;
    input.TS = 3;
    input.TInf = 36500;
    input.GamC = 1.5;
    input.GamS = 1.15;
    input.AlfaCC = 1.0;
    input.AlfaCT = 1.0;
    input.K6 = 0.6;
    SetExposure(input, TExposure::X0_XC1);
    input.WMax = 0.2;
    input.Fpk = 1860;
    input.Fp01k = 1640;
    input.Ep = 195000;
    input.ApS = 150;
    input.DiaS = 15.7;
    SetRelaxationClass(input, TRelaxationClass::Class2);
    input.Rho = 2.5;
    SetMethod(input, TMethod::PostTensioned);
    input.Sig0 = 1430;
    // Must match the rows filled below: two rows are set, and later rows of the table are not in
    // use.
    input.TendonCount = 2;
    input.Tendons[0] = TTendon{7, 110, 450};
    input.Tendons[1] = TTendon{7, 210, 1050};
    input.Mu = 0.19;
    input.KW = 0.005;
    input.Slip = 6;
    input.DuctD = 75;
    SetStressingEnds(input, TStressingEnds::OneEnd);
    input.LBed = 100;
    input.BedSlip = 4;
    input.TBed = 24;
    input.DTherm = 0;
    input.Alfa1 = 1.0;
    input.RSup = 1.1;
    input.RInf = 0.9;
    input.Fyk = 500;
    input.Es = 200000;
    input.As1 = 628;
    input.YAs1 = 50;
    input.DiaAs1 = 20;
    input.As2 = 402;
    input.YAs2 = 50;
    input.Cover = 35;
    input.DiaSw = 10;
    input.NLeg = 2;
    input.Sw = 200;
    input.CotT = 2.0;
    input.Asf = 393;
    input.CotTf = 1.2;
}

// Every test runs; a failing test replaces the message, so the last failure in this order is the
// one the user sees.
std::string Validate(const TInput& input) {
    // Stays empty when every test passes, so an empty result means a valid record.
    std::string message;
    int used = 0;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        ++used;
        // Both bounds are excluded: with H = 1600, a position of 0 or 1600 fails and 110 passes.
        if (tendon.YMid <= 0 || tendon.YMid >= input.H) {
            message = "Položaj natege (sredina) mora biti unutar visine presjeka.";
        }
        // The position at the member end is tested for post-tensioning only; with another method
        // YEnd may hold any value.
        if (Method(input) == TMethod::PostTensioned &&
            (tendon.YEnd <= 0 || tendon.YEnd >= input.H)) {
            message = "Položaj natege (kraj nosača) mora biti unutar visine presjeka.";
        }
    }
    if (used == 0) {
        message = "Nije zadana nijedna natega.";
    }
    // The example beam gives 240 + 2 · 120 = 480 against a flange of 1600 and passes.
    if (input.Bw + 2 * input.Bv > input.Bf) {
        message = "Širina pojasa mora biti veća od bw + 2·bv.";
    }
    // Some height must remain below the flange and its haunch: in the example 160 + 120 = 280,
    // less than 1600.
    if (input.Bw <= 0 || input.Hf <= 0 || input.Hf + input.Hv >= input.H) {
        message = "Neispravna geometrija presjeka (h > hf + hv, bw > 0, hf > 0).";
    }
    if (input.L <= 0) {
        message = "Raspon mora biti veći od nule.";
    }
    // The limits themselves are accepted, as they are for RH and CotT below.
    if (input.Fck < 12 || input.Fck > 90) {
        message = "fck mora biti između 12 i 90 MPa.";
    }
    if (input.T0 <= 0) {
        message = "Starost betona pri unosu sile mora biti veća od nule.";
    }
    if (input.RH < 20 || input.RH > 100) {
        message = "Relativna vlažnost mora biti između 20 i 100 %.";
    }
    if (input.CotT < 1 || input.CotT > 2.5) {
        message = "cot(theta) mora biti između 1,0 i 2,5.";
    }
    if (input.Sw <= 0) {
        message = "Razmak spona mora biti veći od nule.";
    }
    // Loads exactly at 0 or at L are allowed. As the last test, its message replaces any earlier
    // one.
    for (int j = 0; j < PointLoadRowCount(input); ++j) {
        if (input.Loads[j].A < 0 || input.Loads[j].A > input.L) {
            message = "Koncentrirana sila izvan raspona.";
        }
    }
    return message;
}

} // namespace velmora
