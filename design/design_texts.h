// Texts that the proposal and the load–span table share.
#pragma once

#include "uTable.h"

#include <string>
#include <vector>

namespace velmora {

// "isti broj užadi u svim nategama" or "zaseban broj užadi za svaku nategu".
std::string ModeText(TDesignMode mode);

// The symbol of the load that varies: "qk" or "Δg".
std::string LoadSymbol(TTableLoad load);

// What a cell shows in the matrix and the chart: the total ("12", "12*" when not proved), "—"
// for no design, "!" for an input that is not valid, "?" for a cell not calculated.
std::string CellMark(const TTableCell& cell);

// The fewest decimals (up to 3) that show every value of an axis as it is.
int AxisDecimals(const std::vector<double>& values);

} // namespace velmora
