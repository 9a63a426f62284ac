// The window's calculation: the command, the automatic run, the summary and its out-of-date
// state, the faulty cell, the two list handlers and the sketch. Every error reaches the user in a
// message box (or, while the automatic run is on, in the status line); none leaves a handler.
#include "grids.h"
#include "messages.h"
#include "qt_surface.h"
#include "sketch_box.h"
#include "uDraw.h"
#include "uFaultPlace.h"
#include "uMain.h"
#include "uParams.h"
#include "uSummary.h"
#include "uText.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <array>

namespace velmora {

namespace {

// Column 0 of the parameter grid holds the label and column 2 the unit.
constexpr int ValueColumn = 1;

// The break goes in only once there is text, so {"a", "", "b"} keeps its blank line, while empty
// lines at the very start leave no trace.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    }
    return text;
}

// The part of the form the results depend on: everything but the three titles.
TFormState CalculationPart(TFormState form) {
    // The form was taken by value, so the caller keeps its titles. With them emptied, two parts
    // are equal when only a title differs, and typing a title neither makes the results stale nor
    // starts a run.
    form.Projekt.clear();
    form.Nosac.clear();
    form.Izradio.clear();
    return form;
}

} // namespace

bool TfrmMain::RunCalculation() {
    return Recalculate(false);
}

// The quiet form serves the automatic run: a fault goes to the status line and the cursor stays
// where the user is typing. Otherwise the fault opens a message box and the cursor moves to the
// faulty cell. The return value tells whether FResults may be used.
bool TfrmMain::Recalculate(bool quiet) {
    // This comes before FInput and FResults are overwritten, because SketchPaint draws from them
    // whenever the flag is set.
    FHaveResults = false;
    ClearFaultMarks();
    const TFormState form = FormState();
    // Recorded before the outcome is known, so input that fails counts as tried and InputChanged
    // does not run it again until something else changes.
    FLastAttempt = CalculationPart(form);
    std::string message;
    std::optional<TCellPlace> place;
    try {
        // A cell that cannot be read throws TCellError here, before anything is calculated. A rule
        // broken by readable values comes back as text in FResults.Error instead.
        UIToInput(form, FInput);
        velmora::Calculate(FInput, FResults);
        if (!FResults.Error.empty()) {
            message = FResults.Error;
            place = ValidationPlace(form, FInput, message);
        }
    } catch (const TCellError& e) {
        message = e.what();
        place = e.Place();
    } catch (const std::exception& e) {
        // An arithmetic fault in a stage (TCalcError), or worse.
        message = CalculationFaultText(e);
    }
    if (!message.empty()) {
        ClearResults();
        if (place) {
            ShowFault(*place, !quiet);
        }
        if (quiet) {
            ShowStatus(message);
        } else {
            ShowStatus({});
            FPrompts->ShowError(this, message);
        }
        return false;
    }
    FHaveResults = true;
    // The form that the results belong to. InputChanged compares against it to find out when they
    // no longer fit.
    FCalculated = CalculationPart(form);
    ShowStatus({});
    ShowSummary();
    pbSketch->update();
    return true;
}

void TfrmMain::CalcClick() {
    // After a failure the input tab stays in front, since ShowFault may just have put the cursor
    // on the faulty cell.
    if (RunCalculation()) {
        pcMain->setCurrentWidget(tsResults);
    }
}

void TfrmMain::ShowSummary() {
    // One update of the whole text, not line by line.
    FSummary = JoinLines(SummaryLines(FResults));
    memResults->setPlainText(QString::fromStdString(FSummary));
}

void TfrmMain::MarkResultsStale() {
    FHaveResults = false;
    // With FCalculated empty, further edits do not rebuild the stale text each time. FSummary is
    // kept, unlike in ClearResults, because it is shown again below in grey.
    FCalculated.reset();
    memResults->clear();
    QTextCursor cursor(memResults->document());
    cursor.insertText(
        QString::fromUtf8(StaleResultsLine.data(), static_cast<qsizetype>(StaleResultsLine.size())),
        QTextCharFormat());
    if (!FSummary.empty()) {
        // The old text stays below for comparison, greyed.
        QTextCharFormat grey;
        grey.setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        cursor.insertText(QStringLiteral("\n\n"), QTextCharFormat());
        cursor.insertText(QString::fromStdString(FSummary), grey);
    }
    // The insertions leave the text cursor at the end; moving it to the start brings the
    // out-of-date line into view.
    memResults->moveCursor(QTextCursor::Start);
    pbSketch->update();
}

void TfrmMain::ClearResults() {
    FHaveResults = false;
    FCalculated.reset();
    FSummary.clear();
    memResults->clear();
    pbSketch->update();
}

void TfrmMain::InputChanged() {
    // While SetFormState fills the controls, the form is half old and half new. SetFormState calls
    // this function itself when it is done.
    if (FSettingForm) {
        return;
    }
    const TFormState form = FormState();
    setWindowModified(form != FSaved);
    const TFormState part = CalculationPart(form);
    // Once stale, the results stay so even if the old value is typed back, since FCalculated is
    // then empty. Only a new run restores them.
    if (FCalculated && part != *FCalculated) {
        MarkResultsStale();
    }
    if (AutoCalculate() && (!FLastAttempt || part != *FLastAttempt)) {
        ScheduleAutoCalculation();
    }
}

void TfrmMain::ScheduleAutoCalculation() {
    // Several cells may change at once (a list handler sets two); one run follows them all,
    // before the next paint.
    if (FAutoPending) {
        return;
    }
    FAutoPending = true;
    // A zero timer fires when control is back in the event loop, and with the window as its
    // context it is dropped if the window is destroyed first. The flag is cleared before the run,
    // so a change made during it can schedule another. The setting is read again because it may
    // have been switched off meanwhile.
    QTimer::singleShot(0, this, [this] {
        FAutoPending = false;
        if (AutoCalculate()) {
            Recalculate(true);
        }
    });
}

void TfrmMain::ClearFaultMarks() {
    for (TInputGrid* grid : {grdParams, grdTendons, grdLoads}) {
        grid->ClearFaultMarks();
    }
    if (FMarkedList != nullptr) {
        FMarkedList->setStyleSheet({});
        FMarkedList = nullptr;
    }
}

void TfrmMain::ShowFault(const TCellPlace& place, bool moveFocus) {
    if (place.Where == TCellPlace::TWhere::List) {
        // The order must be that of TList, because place.Row is used as the index.
        const std::array<QComboBox*, ListCount> lists = {cbMode, cbFck, cbCem,
                                                         cbExpo, cbRel, cbEnds};
        if (place.Row < 0 || place.Row >= ListCount) {
            return;
        }
        QComboBox* list = lists[static_cast<std::size_t>(place.Row)];
        list->setStyleSheet(QStringLiteral("QComboBox { border: 2px solid #c80000; }"));
        FMarkedList = list;
        if (moveFocus) {
            pcMain->setCurrentWidget(tsInput);
            FListScroll->ensureWidgetVisible(list);
            list->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    TInputGrid* grid = grdParams;
    int column = ValueColumn;
    if (place.Where == TCellPlace::TWhere::Tendon) {
        grid = grdTendons;
        // Grid column 0 holds the row number, so column 1 of a place is column 2 of the grid.
        column = place.Column + 1;
    } else if (place.Where == TCellPlace::TWhere::Load) {
        grid = grdLoads;
        column = place.Column + 1;
    }
    grid->MarkFault(place.Row, column);
    if (moveFocus) {
        pcMain->setCurrentWidget(tsInput);
        if (grid != grdParams) {
            FListScroll->ensureWidgetVisible(grid);
        }
        grid->GoToCell(place.Row, column);
    }
}

void TfrmMain::ShowStatus(const std::string& text) {
    lblStatus->setText(QString::fromStdString(text));
    lblStatus->setVisible(!text.empty());
}

void TfrmMain::ModeChange() {
    // Any position other than 0 takes the second entry. The two factors add up to 2, so an rsup of
    // 1.05, for example, gives an RInf of 0.95.
    const double rsup = RSupByMode[cbMode->currentIndex() == 0 ? 0 : 1];
    SetParamCell("RSup", FmtNum(rsup, 2));
    SetParamCell("RInf", FmtNum(2 - rsup, 2));
}

void TfrmMain::RelChange() {
    const int position = cbRel->currentIndex();
    // A list without a selection reports -1; the cell then keeps its value.
    if (position >= 0 && position < static_cast<int>(RhoByRel.size())) {
        SetParamCell("Rho", FmtNum(RhoByRel[static_cast<std::size_t>(position)], 1));
    }
}

void TfrmMain::FigureChange() {
    pbSketch->update();
}

void TfrmMain::SketchPaint(QPainter& painter) {
    const auto writeAtCorner = [&](const std::string& text) {
        painter.setFont(pbSketch->font());
        painter.setPen(pbSketch->palette().color(QPalette::WindowText));
        painter.drawText(QRect(16, 16, std::max(pbSketch->width() - 16, 0),
                               std::max(pbSketch->height() - 16, 0)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QString::fromStdString(text));
    };
    if (!FHaveResults) {
        writeAtCorner(std::string(SketchPrompt));
        return;
    }
    const int figure = cbFigure->currentIndex();
    const TSketchSize size = SketchSize(pbSketch->width(), pbSketch->height(), figure);
    if (size.Width <= 0 || size.Height <= 0) {
        return;
    }
    try {
        // An exception skips the restore at the end of this block, so the handler calls it
        // instead. That also removes the clip before the error text is written.
        painter.save();
        painter.setClipRect(0, 0, size.Width, size.Height);
        TQtSurface surface(painter);
        DrawFigure(surface, size.Width, size.Height, FInput, FResults, figure);
        painter.restore();
    } catch (const std::exception& e) {
        // A paint request cannot open a message box; the sketch says what went wrong instead.
        painter.restore();
        painter.fillRect(0, 0, size.Width, size.Height, Qt::white);
        writeAtCorner("Skica se ne može nacrtati.\n" + std::string(e.what()));
    }
}

} // namespace velmora
