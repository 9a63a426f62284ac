// The three grids of the input tab: the parameter grid, whose section rows are light-blue bands
// and whose only editable cells are the values of parameter rows, and the tendon and point-load
// grids with their fixed column of row numbers.
//
// Typing into a selected cell always edits that very cell: the view's keyboard search, which
// would jump to a row whose text starts with the typed character, is off. A cell that a failed
// calculation points at is marked until its text changes.
#pragma once

#include <QTableWidget>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Row height of every grid, in pixels.
inline constexpr int GridRowHeight = 22;
// Fill of a section row of the parameter grid.
inline constexpr int SectionBandRgb[3] = {216, 228, 240};
// Fill of a cell marked as faulty.
inline constexpr int FaultCellRgb[3] = {255, 205, 200};

class TInputGrid : public QTableWidget {
public:
    enum class TKind {
        Params, // Enter commits and moves to the next parameter row
        Rows    // Delete clears, Ctrl+Insert / Ctrl+Delete insert and delete rows
    };
    TInputGrid(QWidget* parent, TKind kind);

    TKind Kind() const { return Kind_; }

    // Marks a cell as the faulty one until its text changes.
    void MarkFault(int row, int column);
    bool IsMarked(int row, int column) const;
    void ClearFaultMarks();

    // Makes a cell the current one, scrolls it into view and gives the grid the focus.
    void GoToCell(int row, int column);

    // Row grids: a blank row at `row`, the rows below moving down. Refused (false) when the last
    // row holds something, which would fall off the grid.
    bool InsertRow(int row);
    // Row grids: removes `row`, the rows below moving up; the last row becomes blank.
    void DeleteRow(int row);
    // Empties every selected editable cell.
    void ClearSelectedCells();

    // Parameter grid: the value cell of the next parameter row below `row` (section rows are
    // skipped), or -1 at the last one.
    int NextValueRow(int row) const;

    // Told when a key or menu command cannot be carried out, with the reason in Croatian.
    std::function<void(const std::string&)> OnRefused;

    // Enter in an editor of the grid, after its text has been committed.
    void EditorEntered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct TMark {
        int Row;
        int Column;
        QString Text; // the cell's text when it was marked
    };
    bool RowIsBlank(int row) const;
    void Refuse(const std::string& reason);
    void DropChangedMarks();

    TKind Kind_;
    std::vector<TMark> Marks_;
    bool PressedOnCurrent_ = false;
};

// The parameter grid with one row per entry of the parameter table, below its header. Labels,
// units and section rows cannot become the current cell, by mouse or by keyboard. Each parameter
// row's label carries the parameter's meaning as its tooltip.
TInputGrid* MakeParamGrid(QWidget* parent);

// A grid of `rows` editable rows under `header` (its first text heads the fixed column of row
// numbers "1" … rows); Tab moves through the editable cells.
TInputGrid* MakeRowGrid(QWidget* parent, std::span<const std::string_view> header, int rows);

// Text of a cell; empty for a cell without an item.
std::string CellText(const QTableWidget& grid, int row, int column);
void SetCellText(QTableWidget& grid, int row, int column, const std::string& text);

} // namespace velmora
