// The grids of the input tab.
#include "grids.h"

#include "uParams.h"
#include "uText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace velmora {

namespace {

// One width per column. The first only sets the starting width, since MakeParamGrid lets the label
// column stretch.
constexpr int ParamColumnWidths[] = {400, 90, 70};
constexpr int RowGridColumnWidths[] = {40, 110, 110, 110};
constexpr int ValueColumn = 1;

// Role that marks a section row of the parameter grid.
constexpr int SectionRole = Qt::UserRole + 1;

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt reports the main key as Return and the keypad's as Enter.
bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Cells that only show text (labels, units, row numbers) are disabled so that they can never
// become the current cell; they are drawn as enabled text all the same. Section rows are drawn
// as light-blue bands with the caption in bold in the first column; a cell marked as faulty gets
// a red fill and frame, visible also while it is selected. Enter in an editor commits at once and
// tells the grid, which may move on.
class TGridDelegate : public QStyledItemDelegate {
public:
    // The grid is also the parent, so it deletes the delegate.
    explicit TGridDelegate(TInputGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A cell without the role yields an invalid value, which reads as false, so ordinary cells
        // need no mark.
        if (index.data(SectionRole).toBool()) {
            PaintSection(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        opt.state |= QStyle::State_Enabled;
        const bool marked = Grid->IsMarked(index.row(), index.column());
        // The fill goes under the text, so it is painted before the base class draws the cell. A
        // selected cell has its own background, so there the frame drawn afterwards has to show
        // the fault.
        if (marked && !(opt.state & QStyle::State_Selected)) {
            painter->fillRect(opt.rect, QColor(FaultCellRgb[0], FaultCellRgb[1], FaultCellRgb[2]));
        }
        QStyledItemDelegate::paint(painter, opt, index);
        if (marked) {
            painter->save();
            painter->setPen(QPen(QColor(200, 0, 0), 2));
            painter->setBrush(Qt::NoBrush);
            // The two-pixel frame is drawn one pixel inside the cell, so that it does not spill
            // into the neighbours.
            painter->drawRect(opt.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress &&
            IsEnter(*static_cast<QKeyEvent*>(event))) {
            // Committed now, not when the event loop next runs, so that what follows the Enter
            // (the next row, a recalculation, a save) sees the new text.
            emit commitData(editor);
            // The editor is closed before the grid is told, so EditorEntered may move the current
            // cell. NoHint keeps the view from moving on by itself, and returning true keeps the
            // base class from handling the same Enter again.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            Grid->EditorEntered();
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static void PaintSection(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
        painter->save();
        painter->fillRect(option.rect,
                          QColor(SectionBandRgb[0], SectionBandRgb[1], SectionBandRgb[2]));
        // Each cell of the band is painted separately. All are filled, but the caption is drawn
        // only once.
        if (index.column() == 0) {
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
            const QRect text = option.rect.adjusted(2, 3, 0, 0);
            painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                              index.data(Qt::DisplayRole).toString());
        }
        painter->restore();
    }

    TInputGrid* Grid;
};

// Without flags the cell can be neither selected nor edited, and IsEditable turns it away. That is
// how typing, clearing and the Enter key pass it by.
QTableWidgetItem* ShownItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    return item;
}

QTableWidgetItem* ValueItem(const QString& text = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return item;
}

bool IsEditable(const QModelIndex& index) {
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
}

// Widths are looked up by header position, so there must be at least as many of them as header
// texts.
void SetUpGrid(QTableWidget& grid, std::span<const std::string_view> header,
               std::span<const int> widths) {
    grid.setColumnCount(static_cast<int>(header.size()));
    QStringList labels;
    for (std::string_view text : header) {
        labels << ToQ(text);
    }
    grid.setHorizontalHeaderLabels(labels);
    for (int c = 0; c < grid.columnCount(); ++c) {
        grid.setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setHighlightSections(false);
    grid.horizontalHeader()->setFixedHeight(GridRowHeight + 1);
    grid.verticalHeader()->setVisible(false);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(GridRowHeight);
    // A click on the current cell starts editing too (the grid does that itself, at once: the
    // view's own delayed start would swallow what is typed in the meantime).
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    grid.setWordWrap(false);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace

TInputGrid::TInputGrid(QWidget* parent, TKind kind) : QTableWidget(parent), Kind_(kind) {
    setItemDelegate(new TGridDelegate(this));
    // A change to any item leads here, but only marks whose own text has changed are dropped.
    connect(this, &QTableWidget::itemChanged, this, [this] { DropChangedMarks(); });
}

void TInputGrid::MarkFault(int row, int column) {
    const QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        return;
    }
    if (!IsMarked(row, column)) {
        // The text at the time of marking is stored, so that an edit of the cell can be told from
        // other changes. A cell already marked keeps its first entry.
        Marks_.push_back({row, column, cell->text()});
    }
    viewport()->update();
}

bool TInputGrid::IsMarked(int row, int column) const {
    return std::any_of(Marks_.begin(), Marks_.end(), [row, column](const TMark& mark) {
        return mark.Row == row && mark.Column == column;
    });
}

void TInputGrid::ClearFaultMarks() {
    if (!Marks_.empty()) {
        Marks_.clear();
        viewport()->update();
    }
}

void TInputGrid::DropChangedMarks() {
    const auto changed = std::remove_if(Marks_.begin(), Marks_.end(), [this](const TMark& mark) {
        const QTableWidgetItem* cell = item(mark.Row, mark.Column);
        // A cell marked at "12" loses its mark when it becomes "15", and typing "12" again does
        // not bring it back. A change of anything but the text leaves the mark alone.
        return cell == nullptr || cell->text() != mark.Text;
    });
    if (changed != Marks_.end()) {
        // remove_if only moves the marks to keep to the front; erase then cuts off the rest.
        Marks_.erase(changed, Marks_.end());
        viewport()->update();
    }
}

void TInputGrid::GoToCell(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        return;
    }
    // Making the cell current does not give the grid the keyboard, so the focus is set as well.
    // Without it, the next typed character would go to the previous control.
    setCurrentCell(row, column);
    scrollToItem(cell, QAbstractItemView::EnsureVisible);
    setFocus(Qt::OtherFocusReason);
}

bool TInputGrid::RowIsBlank(int row) const {
    // Column 0 is left out because its row number is never empty. A cell holding just a space
    // counts as filled.
    for (int c = 1; c < columnCount(); ++c) {
        if (!CellText(*this, row, c).empty()) {
            return false;
        }
    }
    return true;
}

bool TInputGrid::InsertRow(int row) {
    if (Kind_ != TKind::Rows || row < 0 || row >= rowCount()) {
        return false;
    }
    // The grid never grows, so an insertion pushes the last row out. It is refused, with nothing
    // changed, unless that row is blank.
    if (!RowIsBlank(rowCount() - 1)) {
        return false;
    }
    // Copying runs from the bottom up, so each row is read before it is overwritten. Rows a, b, c,
    // blank with an insertion at 1: row 3 takes c, row 2 takes b, then row 1 is cleared, giving a,
    // blank, b, c.
    for (int r = rowCount() - 1; r > row; --r) {
        for (int c = 1; c < columnCount(); ++c) {
            SetCellText(*this, r, c, CellText(*this, r - 1, c));
        }
    }
    for (int c = 1; c < columnCount(); ++c) {
        SetCellText(*this, row, c, {});
    }
    return true;
}

void TInputGrid::DeleteRow(int row) {
    if (Kind_ != TKind::Rows || row < 0 || row >= rowCount()) {
        return;
    }
    // Here copying runs from the top down, for the same reason. Deleting row 0 of a, b, c gives b,
    // c, c, and clearing the last row leaves b, c, blank. For the last row itself the loop does
    // nothing and only the clearing acts.
    for (int r = row; r + 1 < rowCount(); ++r) {
        for (int c = 1; c < columnCount(); ++c) {
            SetCellText(*this, r, c, CellText(*this, r + 1, c));
        }
    }
    for (int c = 1; c < columnCount(); ++c) {
        SetCellText(*this, rowCount() - 1, c, {});
    }
}

void TInputGrid::ClearSelectedCells() {
    QModelIndexList cells = selectedIndexes();
    // The current cell need not be selected, for example right after the grid is made, so it
    // stands in for an empty selection.
    if (cells.isEmpty() && currentIndex().isValid()) {
        cells << currentIndex();
    }
    for (const QModelIndex& index : cells) {
        // A selection may reach cells that only show text; those keep it.
        if (IsEditable(index)) {
            SetCellText(*this, index.row(), index.column(), {});
        }
    }
}

int TInputGrid::NextValueRow(int row) const {
    for (int r = row + 1; r < rowCount(); ++r) {
        // Section rows have no editable cell, so the search steps over them.
        if (IsEditable(model()->index(r, ValueColumn))) {
            return r;
        }
    }
    return -1;
}

void TInputGrid::EditorEntered() {
    // In the tendon and load grids Enter only commits, and the cursor stays.
    if (Kind_ != TKind::Params) {
        return;
    }
    const int next = NextValueRow(currentRow());
    if (next >= 0) {
        GoToCell(next, ValueColumn);
    }
}

void TInputGrid::Refuse(const std::string& reason) {
    QApplication::beep();
    // The callback is optional; without one there is just the beep.
    if (OnRefused) {
        OnRefused(reason);
    }
}

void TInputGrid::keyPressEvent(QKeyEvent* event) {
    // Keys on the numeric keypad carry an extra modifier. It is removed so that they match the
    // comparisons below like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // During editing the row commands and the typing rules are off, so Delete cannot clear whole
    // cells while a text is being changed.
    if (state() != EditingState) {
        if (Kind_ == TKind::Rows && modifiers == Qt::ControlModifier &&
            (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)) {
            if (event->key() == Qt::Key_Delete) {
                DeleteRow(currentRow());
            } else if (!InsertRow(currentRow())) {
                Refuse("Redak se ne može umetnuti: posljednji redak tablice nije prazan.");
            }
            event->accept();
            return;
        }
        if (Kind_ == TKind::Rows && modifiers == Qt::NoModifier && event->key() == Qt::Key_Delete) {
            ClearSelectedCells();
            event->accept();
            return;
        }
        if (Kind_ == TKind::Params && modifiers == Qt::NoModifier && IsEnter(*event)) {
            // Enter moves to the next value even when no editor is open, so the parameters can be
            // walked through with that key alone.
            EditorEntered();
            event->accept();
            return;
        }
        // What is typed goes into the current cell, and nowhere else.
        const QString text = event->text();
        // Keys such as Backspace and Tab also carry text, but not a printable one, so they go to
        // the base class. The emptiness test must come first, because front needs at least one
        // character.
        const bool typed =
            !text.isEmpty() && text.front().isPrint() &&
            !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed) {
            const QModelIndex index = currentIndex();
            // The event is passed on to the new editor, so the character that opened it is not
            // lost. On a cell that cannot be edited the key is ignored, and the return keeps it
            // from the base class.
            if (IsEditable(index) && edit(index, AnyKeyPressed, event)) {
                event->accept();
            } else {
                event->ignore();
            }
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void TInputGrid::keyboardSearch(const QString&) {
    // Off: a typed character must never move the cursor to another row.
}

void TInputGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    // This has to be worked out before the base class handles the press, because that makes the
    // pressed cell current and each click would look like a second one.
    PressedOnCurrent_ = event->button() == Qt::LeftButton && state() != EditingState &&
                        index.isValid() && index == currentIndex() &&
                        selectionModel()->isSelected(index);
    QTableWidget::mousePressEvent(event);
}

void TInputGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Editing starts only if the button is released over the same cell. A drag to another cell
    // remains a selection, and an editor already opened by a double click is left alone.
    if (PressedOnCurrent_ && index == currentIndex() && IsEditable(index) &&
        state() != EditingState) {
        edit(index);
    }
    PressedOnCurrent_ = false;
}

void TInputGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (Kind_ != TKind::Rows) {
        QTableWidget::contextMenuEvent(event);
        return;
    }
    // indexAt expects viewport coordinates, so the screen position is converted.
    const QModelIndex at = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // A right click outside the selection moves to the clicked cell. Inside it the selection
    // stays, so several cells can be cleared together. A click on a row number changes nothing,
    // and the commands act on the current row.
    if (at.isValid() && IsEditable(at) && !selectionModel()->isSelected(at)) {
        setCurrentIndex(at);
    }
    const int row = currentRow();
    QMenu menu(this);
    QAction* insert = menu.addAction(QStringLiteral("Umetni redak"));
    insert->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    // The same condition as in InsertRow, so a choice offered here is not refused.
    insert->setEnabled(row >= 0 && RowIsBlank(rowCount() - 1));
    QAction* remove = menu.addAction(QStringLiteral("Obriši redak"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    remove->setEnabled(row >= 0);
    QAction* clear = menu.addAction(QStringLiteral("Očisti ćelije"));
    clear->setShortcut(QKeySequence(Qt::Key_Delete));
    // Closing the menu without a choice gives null, which matches none of the branches below.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == insert) {
        InsertRow(row);
    } else if (chosen == remove) {
        DeleteRow(row);
    } else if (chosen == clear) {
        ClearSelectedCells();
    }
}

// Grid row r is row r of the parameter table, section rows included. FormState, SetFormState and
// the fault places all depend on this, so rows must not be sorted or left out.
TInputGrid* MakeParamGrid(QWidget* parent) {
    auto* grid = new TInputGrid(parent, TInputGrid::TKind::Params);
    SetUpGrid(*grid, ParamGridHeader(), ParamColumnWidths);
    // The labels take what the window gives; values and units keep their widths.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setMinimumSectionSize(60);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves this grid for the next control, whereas in the row grids it goes from cell to
    // cell.
    grid->setTabKeyNavigation(false);
    const auto table = ParamTable();
    grid->setRowCount(static_cast<int>(table.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const TParamRow& row = table[static_cast<std::size_t>(r)];
        auto* label = ShownItem(ToQ(row.Label));
        if (row.IsSection()) {
            label->setData(SectionRole, true);
            auto* value = ShownItem({});
            // The role goes on all three cells, because the delegate decides cell by cell and the
            // band would otherwise end after the label.
            value->setData(SectionRole, true);
            auto* unit = ShownItem({});
            unit->setData(SectionRole, true);
            grid->setItem(r, 0, label);
            grid->setItem(r, 1, value);
            grid->setItem(r, 2, unit);
        } else {
            auto* value = ValueItem();
            auto* unit = ShownItem(ToQ(row.Unit));
            for (QTableWidgetItem* cell : {label, value, unit}) {
                cell->setToolTip(ToQ(row.Hint));
            }
            grid->setItem(r, 0, label);
            grid->setItem(r, 1, value);
            grid->setItem(r, 2, unit);
        }
    }
    // Start on the first value cell, not on a band.
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (!table[static_cast<std::size_t>(r)].IsSection()) {
            // NoUpdate makes the cell current without selecting it, so nothing is highlighted at
            // the start.
            grid->selectionModel()->setCurrentIndex(grid->model()->index(r, ValueColumn),
                                                    QItemSelectionModel::NoUpdate);
            break;
        }
    }
    return grid;
}

TInputGrid* MakeRowGrid(QWidget* parent, std::span<const std::string_view> header, int rows) {
    auto* grid = new TInputGrid(parent, TInputGrid::TKind::Rows);
    SetUpGrid(*grid, header, RowGridColumnWidths);
    grid->setTabKeyNavigation(true);
    grid->setRowCount(rows);
    const QBrush fixedFill = grid->palette().brush(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        // Numbering starts at 1 for the reader, so grid row 0 shows 1. The numbers belong to the
        // position: inserting and deleting rows moves only the columns after them.
        auto* number = ShownItem(ToQ(IntText(r + 1)));
        number->setBackground(fixedFill);
        grid->setItem(r, 0, number);
        for (int c = 1; c < grid->columnCount(); ++c) {
            grid->setItem(r, c, ValueItem());
        }
    }
    // Column 0 cannot be edited, so the cursor starts in column 1.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 1),
                                            QItemSelectionModel::NoUpdate);
    return grid;
}

std::string CellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().toStdString() : std::string();
}

void SetCellText(QTableWidget& grid, int row, int column, const std::string& text) {
    QTableWidgetItem* item = grid.item(row, column);
    // A position without an item is ignored and no item is created. A changed text emits
    // itemChanged, so setting a cell from code drops its fault mark just as typing does.
    if (item) {
        item->setText(QString::fromStdString(text));
    }
}

} // namespace velmora
