// The window's commands: calculate, the summary, the two list handlers, the sketch, open and save.
// Every error reaches the user in a message box; none leaves a handler.
#include "grids.h"
#include "qt_surface.h"
#include "sketch_box.h"
#include "uDraw.h"
#include "uMain.h"
#include "uProject.h"
#include "uSummary.h"
#include "uText.h"

#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <array>

namespace velmora {

namespace {

// Characteristic prestress factor rsup by the position of the method list (0 post-tensioned,
// 1 pretensioned); rinf is 2 − rsup.
constexpr std::array<double, 2> RSupByMode = {1.10, 1.05};
// ρ1000 in % by the position of the relaxation list (classes 1, 2, 3).
constexpr std::array<double, 3> RhoByRel = {8.0, 2.5, 4.0};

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

} // namespace

bool TfrmMain::RunCalculation() {
    FHaveResults = false;
    try {
        UIToInput(FormState(), FInput);
        Calculate(FInput, FResults);
    } catch (const std::exception& e) {
        // A faulty cell (TCellError) or an arithmetic fault in a stage (TCalcError).
        pbSketch->update();
        FPrompts->ShowError(this, e.what());
        return false;
    }
    if (!FResults.Error.empty()) {
        pbSketch->update();
        FPrompts->ShowError(this, FResults.Error);
        return false;
    }
    FHaveResults = true;
    ShowSummary();
    pbSketch->update();
    return true;
}

void TfrmMain::CalcClick() {
    if (RunCalculation()) {
        pcMain->setCurrentWidget(tsResults);
    }
}

void TfrmMain::ShowSummary() {
    // One update of the whole text, not line by line.
    memResults->setPlainText(QString::fromStdString(JoinLines(SummaryLines(FResults))));
}

void TfrmMain::ModeChange() {
    const double rsup = RSupByMode[cbMode->currentIndex() == 0 ? 0 : 1];
    SetParamCell("RSup", FmtNum(rsup, 2));
    SetParamCell("RInf", FmtNum(2 - rsup, 2));
}

void TfrmMain::RelChange() {
    const int position = cbRel->currentIndex();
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
        painter.save();
        painter.setClipRect(0, 0, size.Width, size.Height);
        TQtSurface surface(painter);
        DrawFigure(surface, size.Width, size.Height, FInput, FResults, figure);
        painter.restore();
    } catch (const std::exception& e) {
        // A paint request cannot open a message box; the sketch says what went wrong instead.
        painter.restore();
        painter.fillRect(0, 0, size.Width, size.Height, Qt::white);
        writeAtCorner(e.what());
    }
}

void TfrmMain::OpenClick() {
    const auto file = FPrompts->AskFileName(this, TFileAsk::OpenProject);
    if (file) {
        OpenProjectFile(*file);
    }
}

bool TfrmMain::OpenProjectFile(const std::filesystem::path& file) {
    // Reading fills the controls only: the record, the results, the summary and the sketch stay.
    TFormState form = FormState();
    std::vector<std::string> notes;
    try {
        notes = OpenProject(file, form);
    } catch (const std::exception& e) {
        FPrompts->ShowError(this, e.what());
        return false;
    }
    SetFormState(form);
    if (!notes.empty()) {
        FPrompts->ShowWarning(this, JoinLines(notes));
    }
    return true;
}

void TfrmMain::SaveClick() {
    const auto file = FPrompts->AskFileName(this, TFileAsk::SaveProject);
    if (!file) {
        return;
    }
    try {
        SaveProject(WithDefaultExtension(*file, ProjectExtension), FormState());
    } catch (const std::exception& e) {
        FPrompts->ShowError(this, e.what());
    }
}

} // namespace velmora
