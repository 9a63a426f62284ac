// The shell's grid sizes and the calculation's row helpers live side by side in one file without
// a clash of names: this file compiles only while that holds.
#include "uParams.h"
#include "uRows.h"

namespace velmora {

// The grids have one row for every entry of the record's tables.
static_assert(TendonRows == MaxTendons);
static_assert(LoadRows == MaxPointLoads);

} // namespace velmora
