// The grids of the input tab.
#include "grids.h"

#include "uParams.h"
#include "uText.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace velmora {

namespace {

constexpr int ParamColumnWidths[] = {400, 90, 70};
constexpr int RowGridColumnWidths[] = {40, 110, 110, 110};
constexpr int ValueColumn = 1;

// Role that marks a section row of the parameter grid.
constexpr int SectionRole = Qt::UserRole + 1;

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Cells that only show text (labels, units, row numbers) are disabled so that they can never
// become the current cell; they are drawn as enabled text all the same. Section rows are drawn
// as light-blue bands with the caption in bold in the first column.
class TGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.data(SectionRole).toBool()) {
            PaintSection(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        opt.state |= QStyle::State_Enabled;
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    static void PaintSection(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
        painter->save();
        painter->fillRect(option.rect,
                          QColor(SectionBandRgb[0], SectionBandRgb[1], SectionBandRgb[2]));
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
};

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
    grid.setItemDelegate(new TGridDelegate(&grid));
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid.setWordWrap(false);
}

} // namespace

QTableWidget* MakeParamGrid(QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    SetUpGrid(*grid, ParamGridHeader(), ParamColumnWidths);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    const auto table = ParamTable();
    grid->setRowCount(static_cast<int>(table.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const TParamRow& row = table[static_cast<std::size_t>(r)];
        auto* label = ShownItem(ToQ(row.Label));
        if (row.IsSection()) {
            label->setData(SectionRole, true);
            auto* value = ShownItem({});
            value->setData(SectionRole, true);
            auto* unit = ShownItem({});
            unit->setData(SectionRole, true);
            grid->setItem(r, 0, label);
            grid->setItem(r, 1, value);
            grid->setItem(r, 2, unit);
        } else {
            grid->setItem(r, 0, label);
            grid->setItem(r, 1, ValueItem());
            grid->setItem(r, 2, ShownItem(ToQ(row.Unit)));
        }
    }
    // Start on the first value cell, not on a band.
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (!table[static_cast<std::size_t>(r)].IsSection()) {
            grid->selectionModel()->setCurrentIndex(grid->model()->index(r, ValueColumn),
                                                    QItemSelectionModel::NoUpdate);
            break;
        }
    }
    return grid;
}

QTableWidget* MakeRowGrid(QWidget* parent, std::span<const std::string_view> header, int rows) {
    auto* grid = new QTableWidget(parent);
    SetUpGrid(*grid, header, RowGridColumnWidths);
    grid->setTabKeyNavigation(true);
    grid->setRowCount(rows);
    const QBrush fixedFill = grid->palette().brush(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        auto* number = ShownItem(ToQ(IntText(r + 1)));
        number->setBackground(fixedFill);
        grid->setItem(r, 0, number);
        for (int c = 1; c < grid->columnCount(); ++c) {
            grid->setItem(r, c, ValueItem());
        }
    }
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
    if (item) {
        item->setText(QString::fromStdString(text));
    }
}

} // namespace velmora
