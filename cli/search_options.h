// The options of the strand search that design and table share.
#pragma once

#include "uDesign.h"

namespace CLI {
class App;
}

namespace velmora {

// --mode same|each and --max-strands N (1 to 1000) on `command`, read into `mode` and `maxStrands`.
void AddSearchOptions(CLI::App& command, TDesignMode& mode, int& maxStrands);

} // namespace velmora
