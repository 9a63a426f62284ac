// Helpers the stages share, private to calc/: other folders use the formulas of uFormulas.h.
#pragma once

#include "uInput.h"
#include "uResults.h"

#include <string>

namespace velmora {

// exp(exponent·ln base) for base > 0, exactly 0 otherwise. Every power of the calculation.
double PowOrZero(double base, double exponent);

// A (mm²), S (mm³) and I (mm⁴) of the section between two depths, S and I about the top fibre.
struct TSectionSums {
    double A = 0;
    double S = 0;
    double I = 0;
};
TSectionSums IntegrateLayers(const TResults& results, double yFrom, double yTo);
// Width (mm) of the section at depth y.
double WidthAt(const TInput& input, const TResults& results, double y);

// M (N·mm) and V (N) at x (mm) from the permanent (variable = false) or variable point loads.
struct TPointLoadEffect {
    double M = 0;
    double V = 0;
};
TPointLoadEffect PointLoadEffects(const TInput& input, bool variable, double L, double x);

// Post-tensioning force (N) after friction at s mm from the stressing end, and twice the area
// (N·mm) between the friction line and its value at l over the first l mm: the loss a wedge
// draw-in that reaches l takes.
double FrictionForce(const TResults& results, double s);
double DrawInArea(const TResults& results, double l);

// Bending resistance (6.1, 8.10.2.3): the bilinear steel stress of a strain, the tendon stress a
// station's anchorage allows, the force residual at neutral-axis depth x (filling state when
// given) and the failure state of one station.
double SteelStress(double eps, double E, double f);
double BondLimit(const TInput& input, const TResults& results, int i);
double ResidualForce(const TInput& input, const TResults& results, int i, double x, double limit,
                     TUlsState* state);
TUlsState UlsAtStation(const TInput& input, const TResults& results, int i);

// Shear design of one station (6.2).
TShearState ShearAtStation(const TInput& input, const TResults& results, int i);

// Cracked prestressed section of station i under a moment M (N·mm) with the prestress P (N) and
// the concrete modulus Ec (MPa) (7.3.4).
struct TCrackedSection {
    bool Found = false;
    double Nd = 0;    // N, decompression force
    double X = 0;     // mm, neutral-axis depth
    double SigC = 0;  // MPa, concrete stress at the top fibre (compression, as a magnitude)
    double SigS = 0;  // MPa, stress in As1
    double DSigP = 0; // MPa, stress increase of the tendon beyond decompression
};
TCrackedSection CrackedSection(const TInput& input, const TResults& results, int i, double Ec,
                               double P, double M);

// The checks table: appends a row (nothing once the table is full), and the largest compression
// and tension (MPa, as magnitudes) over both fibres, both factors and every station of stage c of
// SigTop and SigBot.
void AddCheck(TResults& results, const std::string& title, const std::string& clause,
              const std::string& unit, double effect, double limit);
double MaxCompression(const TResults& results, int c);
double MaxTension(const TResults& results, int c);

} // namespace velmora
