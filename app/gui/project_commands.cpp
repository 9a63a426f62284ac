// The window's project: new, open, save, save as, the title with the file name and the modified
// mark, and the question before unsaved changes are lost (close, open, new).
#include "grids.h"
#include "uFiles.h"
#include "uMain.h"
#include "uProject.h"

#include <QCloseEvent>
#include <QFile>
#include <QTabWidget>
#include <system_error>

namespace velmora {

namespace {

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TfrmMain::UpdateTitle() {
    // "[*]" is where Qt shows the modified mark; the application's name is not appended again.
    if (FFile.empty()) {
        setWindowTitle(ToQ(WindowCaption) + QStringLiteral("[*]"));
    } else {
        setWindowTitle(QFile::decodeName(FFile.filename().c_str()) +
                       QStringLiteral("[*] — Velmora"));
    }
}

void TfrmMain::SetProject(const std::filesystem::path& file) {
    FFile = file;
    FSaved = FormState();
    setWindowModified(false);
    UpdateTitle();
    if (!file.empty()) {
        RememberRecent(file);
    }
}

bool TfrmMain::MaySaveChanges() {
    if (!isWindowModified()) {
        return true;
    }
    const std::string name = FFile.empty() ? std::string("bez imena") : FFile.filename().string();
    switch (FPrompts->AskSaveChanges(this, name)) {
    case TSaveAnswer::Save:
        return SaveCurrentClick();
    case TSaveAnswer::Discard:
        return true;
    case TSaveAnswer::Cancel:
        break;
    }
    return false;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (FReportRunning) {
        // The report's thread works on; the window closes when it is done, not before.
        ShowStatus("Izvještaj se još piše; prozor se može zatvoriti kad bude gotov.");
        event->ignore();
        return;
    }
    if (MaySaveChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TfrmMain::NewClick() {
    if (!MaySaveChanges()) {
        return;
    }
    SetFormState(StartupForm());
    ClearFaultMarks();
    ClearResults();
    ShowStatus({});
    pcMain->setCurrentWidget(tsInput);
    SetProject({});
    FLastAttempt.reset();
    if (AutoCalculate()) {
        ScheduleAutoCalculation();
    }
}

void TfrmMain::OpenClick() {
    if (!MaySaveChanges()) {
        return;
    }
    const auto file = FPrompts->AskFileName(this, TFileAsk::OpenProject, FFile);
    if (file) {
        OpenProjectFile(*file);
    }
}

bool TfrmMain::OpenProjectFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(file);
    } catch (const std::system_error& e) {
        // A Croatian sentence naming the file, then the system's reason.
        FPrompts->ShowError(this, e.what());
        return false;
    }
    if (!bytes) {
        FPrompts->ShowError(this, "Projekt ne postoji: " + file.string());
        return false;
    }
    if (!IsProjectText(*bytes)) {
        FPrompts->ShowError(this, "Datoteka nije Velmora projekt: " + file.string());
        return false;
    }
    TFormState form = FormState();
    const std::vector<std::string> notes = ReadProject(*bytes, form);
    SetFormState(form);
    ClearFaultMarks();
    SetProject(file);
    if (!notes.empty()) {
        std::string text;
        for (const std::string& note : notes) {
            text += (text.empty() ? "" : "\n") + note;
        }
        FPrompts->ShowWarning(this, text);
    }
    return true;
}

bool TfrmMain::SaveTo(const std::filesystem::path& file) {
    try {
        SaveProject(file, FormState());
    } catch (const std::exception& e) {
        FPrompts->ShowError(this, e.what());
        return false;
    }
    SetProject(file);
    return true;
}

bool TfrmMain::SaveClick() {
    const auto file = FPrompts->AskFileName(this, TFileAsk::SaveProject, FFile);
    if (!file) {
        return false;
    }
    return SaveTo(WithDefaultExtension(*file, ProjectExtension));
}

bool TfrmMain::SaveCurrentClick() {
    if (FFile.empty()) {
        return SaveClick();
    }
    return SaveTo(FFile);
}

} // namespace velmora
