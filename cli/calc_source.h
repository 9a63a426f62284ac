// The calculated beam a command works on: a project file read as the window reads it, or the
// example beam, calculated with the same messages and exit codes as `calc`.
#pragma once

#include "uCalc.h"

#include <string>

namespace velmora {

struct TCalculatedBeam {
    TInput Input;
    TResults Results;
};

// The project file (notes on replaced list positions go to stderr) or, with an empty name, the
// example beam; then Calculate. Throws TCliError: 4 for an unreadable file, 2 for a faulty cell
// or a validation message, 3 for an arithmetic fault.
TCalculatedBeam CalculateBeam(const std::string& project);

} // namespace velmora
