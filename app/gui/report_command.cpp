// "Izvještaj u Word": calculate, ask for the report's name and kind (Word document or PDF), and
// write it through the report unit's one flow (the same the command line uses), then open it.
// The report is written in a thread of its own: with LibreOffice installed, laying out the
// contents' page numbers or a PDF takes seconds, and the window keeps painting meanwhile.
#include "uMain.h"
#include "uReport.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>
#include <exception>
#include <thread>

namespace velmora {

namespace {

// The busy cursor for as long as the report is being written, restored on every path.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

constexpr int ProgressDelayMs = 400;

// What the report thread hands back.
struct TReportOutcome {
    TExportResult Result;
    std::exception_ptr Error;
};

// Writes the report in a thread of its own while the window's events go on; a progress note
// shows when it takes longer than a glance.
TReportOutcome WriteReportAside(QWidget* parent, const TInput& input, const TResults& results,
                                const std::filesystem::path& file, const TExportOptions& options) {
    TBusyCursor busy;
    QProgressDialog progress(QString::fromUtf8("Izvještaj se piše…"), QString(), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Velmora"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(0);
    progress.reset(); // hidden until the timer below shows it
    QTimer::singleShot(ProgressDelayMs, &progress, [&progress] { progress.show(); });

    TReportOutcome outcome;
    QEventLoop loop;
    // The thread works on the records handed to it; the window's own may change meanwhile.
    std::thread worker([&outcome, &loop, input, results, file, options] {
        try {
            outcome.Result = ExportReport(input, results, file, options);
        } catch (...) {
            outcome.Error = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return outcome;
}

} // namespace

std::filesystem::path ReportFileName(const std::filesystem::path& chosen) {
    if (ReportKindOf(chosen)) {
        return chosen;
    }
    std::filesystem::path file = chosen;
    file += "." + std::string(ReportFileTypes.front().Extension);
    return file;
}

void TfrmMain::ReportClick() {
    if (FReportRunning || !RunCalculation()) {
        return;
    }
    // The project's own name is offered, bare, so that the kind chosen gives it its extension.
    std::filesystem::path suggested = FFile;
    if (!suggested.empty()) {
        suggested.replace_extension();
    }
    const auto chosen = FPrompts->AskFileName(this, TFileAsk::SaveReport, suggested);
    if (!chosen) {
        return;
    }
    const std::filesystem::path document = ReportFileName(*chosen);

    FReportRunning = true;
    const TReportOutcome outcome =
        WriteReportAside(this, FInput, FResults, document, ReportOptions);
    FReportRunning = false;

    if (outcome.Error) {
        try {
            std::rethrow_exception(outcome.Error);
        } catch (const TReportOutputError& e) {
            FPrompts->ShowError(this, e.what());
        } catch (const std::exception& e) {
            FPrompts->ShowError(this, "Izvještaj nije moguće napisati.\n" + std::string(e.what()));
        }
        return;
    }
    const TExportResult& result = outcome.Result;
    if (result.Written != document) {
        // The package kept beside the chosen name: the user must hear of it.
        FPrompts->ShowWarning(this, result.Warning);
        return;
    }
    // A note that does not stop the work (no LibreOffice for the contents' page numbers) goes to
    // the status line.
    ShowStatus(result.Warning);
    if (!FPrompts->OpenDocument(document)) {
        FPrompts->ShowWarning(this, "Izvještaj je spremljen kao " + document.string() +
                                        ", ali na ovom računalu nema programa koji ga otvara.");
    }
}

} // namespace velmora
