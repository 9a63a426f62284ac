// The three grids of the input tab: the parameter grid, whose section rows are light-blue bands
// and whose only editable cells are the values of parameter rows, and the tendon and point-load
// grids with their fixed column of row numbers.
#pragma once

#include <QTableWidget>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// Row height of every grid, in pixels.
inline constexpr int GridRowHeight = 22;
// Fill of a section row of the parameter grid.
inline constexpr int SectionBandRgb[3] = {216, 228, 240};

// The parameter grid with one row per entry of the parameter table, below its header. Labels,
// units and section rows cannot become the current cell, by mouse or by keyboard.
QTableWidget* MakeParamGrid(QWidget* parent);

// A grid of `rows` editable rows under `header` (its first text heads the fixed column of row
// numbers "1" … rows); Tab moves through the editable cells.
QTableWidget* MakeRowGrid(QWidget* parent, std::span<const std::string_view> header, int rows);

// Text of a cell; empty for a cell without an item.
std::string CellText(const QTableWidget& grid, int row, int column);
void SetCellText(QTableWidget& grid, int row, int column, const std::string& text);

} // namespace velmora
