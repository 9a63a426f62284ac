// The controls of the input tab as the shell's form state, both ways.
#include "grids.h"
#include "uDesign.h"
#include "uMain.h"
#include "uText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace velmora {

namespace {

// Reading and writing the form both go through this array, so position k of ListPos means the same
// list in either direction.
std::array<QComboBox*, ListCount> Lists(const TfrmMain& w) {
    // In the order of TList.
    return {w.cbMode, w.cbFck, w.cbCem, w.cbExpo, w.cbRel, w.cbEnds};
}

constexpr int ValueColumn = 1;

// The number of rows comes from the form's array, not from the grid. Form column c is grid column
// c + 1, because column 0 shows the row number. A cell without an item reads as empty text.
template <std::size_t Rows>
void ReadRows(const QTableWidget& grid, std::array<TGridRow, Rows>& rows) {
    for (std::size_t r = 0; r < Rows; ++r) {
        for (std::size_t c = 0; c < GridColumns; ++c) {
            rows[r][c] = CellText(grid, static_cast<int>(r), static_cast<int>(c) + 1);
        }
    }
}

template <std::size_t Rows>
void WriteRows(QTableWidget& grid, const std::array<TGridRow, Rows>& rows) {
    for (std::size_t r = 0; r < Rows; ++r) {
        for (std::size_t c = 0; c < GridColumns; ++c) {
            SetCellText(grid, static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c]);
        }
    }
}

} // namespace

// The texts are taken as typed, without being parsed, so a faulty entry survives in the form.
// Numbers are made only in UIToInput.
TFormState TfrmMain::FormState() const {
    TFormState form;
    form.Projekt = edProjekt->text().toStdString();
    form.Nosac = edNosac->text().toStdString();
    form.Izradio = edIzradio->text().toStdString();
    const auto lists = Lists(*this);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        form.ListPos[k] = lists[k]->currentIndex();
    }
    for (std::size_t i = 0; i < form.FKeys.size(); ++i) {
        // Section rows have no value and keep their empty text.
        if (form.FKeys[i] != SectionKey) {
            form.Values[i] = CellText(*grdParams, static_cast<int>(i), ValueColumn);
        }
    }
    ReadRows(*grdTendons, form.Tendons);
    ReadRows(*grdLoads, form.Loads);
    return form;
}

void TfrmMain::SetFormState(const TFormState& form) {
    // Every control reports its change; the window looks at the whole once, at the end.
    FSettingForm = true;
    edProjekt->setText(QString::fromStdString(form.Projekt));
    edNosac->setText(QString::fromStdString(form.Nosac));
    edIzradio->setText(QString::fromStdString(form.Izradio));
    // Setting a position does not emit `activated`, so the lists' handlers stay quiet.
    const auto lists = Lists(*this);
    for (std::size_t k = 0; k < lists.size(); ++k) {
        lists[k]->setCurrentIndex(form.ListPos[k]);
    }
    for (std::size_t i = 0; i < form.FKeys.size(); ++i) {
        if (form.FKeys[i] != SectionKey) {
            SetCellText(*grdParams, static_cast<int>(i), ValueColumn, form.Values[i]);
        }
    }
    WriteRows(*grdTendons, form.Tendons);
    WriteRows(*grdLoads, form.Loads);
    // The flag must be down before InputChanged is called, or that would return at once and the
    // new form would go unnoticed.
    FSettingForm = false;
    InputChanged();
}

void TfrmMain::ApplyDesign(const TInput& before, const TInput& design) {
    const TFormState form = FormState();
    // Only the rows active in the starting input are written; the others keep what they hold. A
    // row of the input can lie elsewhere in the grid, so it is looked up in the form read before
    // the first write, and the writes cannot shift the lookup.
    for (const int row : ActiveRows(before)) {
        const int gridRow = TendonGridRow(form, row);
        if (gridRow >= 0) {
            SetCellText(*grdTendons, gridRow, 1,
                        IntText(design.Tendons[static_cast<std::size_t>(row)].Strands));
        }
    }
}

void TfrmMain::SetParamCell(std::string_view key, const std::string& text) {
    // A fresh form has the same key order as the grid has rows, so its index is the grid row. An
    // unknown key changes nothing.
    const int entry = TFormState().FindKey(key);
    if (entry >= 0) {
        SetCellText(*grdParams, entry, ValueColumn, text);
    }
}

} // namespace velmora
