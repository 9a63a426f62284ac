// Formulas of the calculation that the figures and the report evaluate again for their own points:
// the relaxation loss, the area and first moment of a part of the section, the tendon profile and
// the fibre stress. They give exactly the numbers the stages used.
#pragma once

#include "uInput.h"
#include "uOptions.h"
#include "uResults.h"

#include <cstdint>

namespace velmora {

// Relaxation loss ratio Δσpr/σpi of class cls after t hours (EN 1992-1-1 3.3.2): mu = σpi/fpk,
// rho1000 in %.
double RelaxRatio(TRelaxationClass cls, double rho1000, double mu, double t);

// Area (mm²) and first moment about the top fibre (mm³) of the section between two depths (mm
// below the top fibre).
double AreaBetween(const TResults& results, double yFrom, double yTo);
double MomentBetween(const TResults& results, double yFrom, double yTo);

// Height (mm above the bottom edge) of tendon row k, counted from 1, at x mm from the left
// bearing axis.
double TendonY(const TInput& input, std::int32_t k, double x);

// Fibre stress (MPa, tension positive) at depth y (mm) of station i from a prestress P (N) on the
// net section, a moment M (N·mm) on the net section and a moment dM (N·mm) on the ideal section.
double StressAt(const TResults& results, int i, double y, double P, double M, double dM);

} // namespace velmora
