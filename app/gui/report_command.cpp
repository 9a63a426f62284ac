// "Izvještaj u Word": calculate, ask for the document's name, write the report package in a
// scratch folder of its own inside the private temporary folder, convert it to .docx and open it;
// when the conversion fails, the package itself is kept beside the chosen name as .xml and a
// warning says so, in Croatian before the converter's own words.
#include "messages.h"
#include "uFiles.h"
#include "uMain.h"
#include "uReport.h"
#include "uWord.h"

#include <QGuiApplication>
#include <optional>

namespace velmora {

namespace {

// The busy cursor for as long as the report is being written, restored on every path.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { Restore(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

    void Restore() {
        if (Active) {
            QGuiApplication::restoreOverrideCursor();
            Active = false;
        }
    }

private:
    bool Active = true;
};

} // namespace

void TfrmMain::ReportClick() {
    if (!RunCalculation()) {
        return;
    }
    // The project's own name is offered for its report.
    std::filesystem::path suggested = FFile;
    if (!suggested.empty()) {
        suggested.replace_extension(std::string(".") + std::string(ReportExtension));
    }
    const auto chosen = FPrompts->AskFileName(this, TFileAsk::SaveReport, suggested);
    if (!chosen) {
        return;
    }
    const std::filesystem::path document = WithDefaultExtension(*chosen, ReportExtension);
    TBusyCursor busy;
    // The package and the figures in a folder of this report's own, removed when it is done.
    std::optional<TScratchFolder> scratch;
    std::filesystem::path package;
    try {
        scratch.emplace();
        package = *scratch / ReportPackageName;
        WriteReport(FInput, FResults, package, TReportOptions{{}, scratch->Path()});
    } catch (const std::exception& e) {
        busy.Restore();
        FPrompts->ShowError(this, "Izvještaj nije moguće napisati.\n" + std::string(e.what()));
        return;
    }
    std::string converterText;
    if (ConvertWithWord(package, document, converterText)) {
        busy.Restore();
        if (!FPrompts->OpenDocument(document)) {
            FPrompts->ShowWarning(this, "Izvještaj je spremljen kao " + document.string() +
                                            ", ali na ovom računalu nema programa koji ga "
                                            "otvara.");
        }
        return;
    }
    const std::string errorText = ConversionFailureText(document, converterText);
    std::filesystem::path fallback = document;
    fallback.replace_extension(".xml");
    try {
        // Written whole beside the name and renamed, so a failed copy leaves no partial file.
        WriteFileAtomically(fallback, ReadWholeFile(package, TLinks::NoFollow));
    } catch (const std::exception& e) {
        busy.Restore();
        FPrompts->ShowError(this, errorText + "\nIzvještaj nije moguće spremiti kao " +
                                      fallback.string() + ": " + e.what());
        return;
    }
    busy.Restore();
    FPrompts->ShowWarning(this, errorText + "\nIzvještaj je spremljen kao " + fallback.string() +
                                    " i može se otvoriti u Wordu 2007 ili novijem.");
}

} // namespace velmora
