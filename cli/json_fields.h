// --fields and --no-input: what of the records a study writes per line.
#pragma once

#include "uCalc.h"

#include <string>

namespace velmora {

// The results fields named in `list` ("AllOk,WkMax", by their JSON names; empty: every field)
// and the input or not. Throws TCliError (1) for a name that is not a top-level field of the
// results record, with the list of the names there are.
TJsonChoice ChosenFields(const std::string& list, bool withInput);

} // namespace velmora
