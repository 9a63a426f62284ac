// Concrete and steel properties (EN 1992-1-1 Table 3.1, 3.1.2, 3.1.6, 3.1.7, 3.2.7, 3.3.6) and the
// relaxation loss of the prestressing steel (3.3.2).
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"

#include <cmath>

namespace velmora {

// Fills the material values in the results: design strengths, the stress block, then the values at
// transfer. StrengthAtTransfer scales Fcm, Fctm and Ecm, so DesignStrengths has to run before it,
// while StressBlock reads only the input. RelaxRatio works on its arguments alone and is called by
// the prestress losses. PowOrZero takes powers through the logarithm and gives 0 for a base that
// is not positive.
double PowOrZero(double base, double exponent) {
    if (base > 0) {
        return std::exp(exponent * std::log(base));
    }
    return 0;
}

// (3.28) to (3.30); rho1000 in %, mu = σpi / fpk, t in hours.
double RelaxRatio(TRelaxationClass cls, double rho1000, double mu, double t) {
    if (t <= 0) {
        return 0;
    }
    double k1 = 0.66; // class 2 (3.29)
    double k2 = 9.1;
    if (cls == TRelaxationClass::Class1) { // (3.28)
        k1 = 5.39;
        k2 = 6.7;
    } else if (cls == TRelaxationClass::Class3) { // (3.30)
        k1 = 1.98;
        k2 = 8.0;
    }
    // The result is a share of the steel stress, which callers multiply by it. Class 2 with
    // rho1000 = 2.5, mu = 0.7 and t = 500000 gives about 0.039.
    return k1 * rho1000 * std::exp(k2 * mu) * PowOrZero(t / 1000, 0.75 * (1 - mu)) * 1e-5;
}

namespace {

void DesignStrengths(const TInput& input, TResults& r) {
    const double fck = input.Fck;
    r.Fcm = fck + 8;
    if (fck <= 50) {
        r.Fctm = 0.30 * PowOrZero(fck, 2.0 / 3.0);
    } else {
        r.Fctm = 2.12 * std::log(1 + r.Fcm / 10);
    }
    r.Fctk005 = 0.7 * r.Fctm;
    r.Ecm = 22000 * PowOrZero(r.Fcm / 10, 0.3);
    r.Fcd = input.AlfaCC * fck / input.GamC;
    r.Fctd = input.AlfaCT * r.Fctk005 / input.GamC;
    r.Fyd = input.Fyk / input.GamS;
    r.Fpd = input.Fp01k / input.GamS;
}

// Rectangular stress block, 3.1.7 (3.19) to (3.22).
void StressBlock(const TInput& input, TResults& r) {
    const double fck = input.Fck;
    if (fck <= 50) {
        r.Eta = 1.0;
        r.Lambda = 0.8;
        r.EpsCu3 = 0.0035;
    } else {
        r.Eta = 1 - (fck - 50) / 200;
        r.Lambda = 0.8 - (fck - 50) / 400;
        // From fck = 90 on the base is not positive, so the power is 0 and the strain stays at
        // 0.0026.
        r.EpsCu3 = (2.6 + 35 * PowOrZero((90 - fck) / 100, 4)) * 0.001;
    }
}

// Strength and modulus at the age of transfer, 3.1.2 (3.1), (3.2), (3.4), (3.5).
void StrengthAtTransfer(const TInput& input, TResults& r) {
    const double fck = input.Fck;
    const double t0 = input.T0;
    if (CementClass(input) == TCementClass::S) {
        r.SCem = 0.38;
    } else if (CementClass(input) == TCementClass::N) {
        r.SCem = 0.25;
    } else {
        r.SCem = 0.20;
    }
    double fckT0 = 0;
    // A given transfer strength takes precedence over the age: fck = 40 and FckT0 = 30 give BetaCc
    // = 38 / 48 = 0.79.
    if (input.FckT0 > 0) {
        fckT0 = input.FckT0;
        r.FcmT0 = input.FckT0 + 8;
        r.BetaCc = r.FcmT0 / r.Fcm;
    } else {
        // At 7 days with SCem = 0.25 the factor is exp(-0.25) = 0.78, so fck = 40 gives FcmT0 =
        // 37.4 and fckT0 = 29.4.
        r.BetaCc = t0 >= 28 ? 1.0 : std::exp(r.SCem * (1 - std::sqrt(28 / t0)));
        r.FcmT0 = r.BetaCc * r.Fcm;
        fckT0 = t0 >= 28 ? fck : r.FcmT0 - 8;
    }
    if (fckT0 > fck) {
        fckT0 = fck; // FcmT0 keeps its value
    }
    r.FckT0 = fckT0;
    const double ratio = r.FcmT0 / r.Fcm;
    r.FctmT0 = ratio * r.Fctm;
    r.EcmT0 = r.Ecm * PowOrZero(ratio, 0.3);
}

} // namespace

void CalcMaterials(const TInput& input, TResults& results) {
    DesignStrengths(input, results);
    StressBlock(input, results);
    StrengthAtTransfer(input, results);
}

} // namespace velmora
