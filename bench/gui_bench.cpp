// The window's speed as a user feels it.
//
//   EditToRepaintedSketch   automatic recalculation on, the example beam: from the Enter that
//                           commits a new span in the parameter grid until the sketch has been
//                           painted again from the new results (the goal: one frame, 16 ms)
//   StartupToShownWindow    `velmora --measure-startup`: from program start until the window
//                           showing the example beam has been painted (the goal: 300 ms)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "grids.h"
#include "sketch_box.h"
#include "uMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace velmora {
namespace {

// Counts the paints of a widget.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Says nothing and asks nothing: the benchmark must not block on a dialog.
class TSilentPrompts : public TPrompts {
public:
    std::optional<std::filesystem::path> AskFileName(QWidget*, TFileAsk,
                                                     const std::filesystem::path&) override {
        return std::nullopt;
    }
    TSaveAnswer AskSaveChanges(QWidget*, const std::string&) override {
        return TSaveAnswer::Discard;
    }
    void ShowError(QWidget*, const std::string&) override {}
    void ShowWarning(QWidget*, const std::string&) override {}
    bool OpenDocument(const std::filesystem::path&) override { return true; }
};

void EditToRepaintedSketch(benchmark::State& state) {
    TfrmMain window(std::make_unique<TSilentPrompts>());
    window.SetAutoCalculate(true);
    window.show();
    // The sketch in a window of its own beside the grid, as large as on a laptop's screen.
    QWidget sketchWindow;
    window.pbSketch->setParent(&sketchWindow);
    window.pbSketch->setGeometry(0, 0, 1000, 560);
    sketchWindow.resize(1000, 560);
    sketchWindow.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&sketchWindow)) {
        state.SkipWithError("the windows were not shown");
        return;
    }
    TPaintCounter counter;
    window.pbSketch->installEventFilter(&counter);
    QTableWidget& grid = *window.grdParams;
    const int row = TFormState().FindKey("L");
    const QString spans[] = {QStringLiteral("29"), QStringLiteral("28")};
    int turn = 0;
    QTest::qWait(50);
    for (auto _ : state) {
        // Not timed: the editor open on L with the new value typed.
        grid.setFocus();
        grid.setCurrentCell(row, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, spans[turn++ % 2]);
        QCoreApplication::processEvents();
        const int paints = counter.Paints;

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(editor, Qt::Key_Return);
        while (counter.Paints == paints || !window.HaveResults()) {
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    window.SetAutoCalculate(false);
}
BENCHMARK(EditToRepaintedSketch)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartupToShownWindow(benchmark::State& state) {
    const QString program = QStringLiteral(VELMORA_PROGRAM);
    for (auto _ : state) {
        QProcess velmora;
        velmora.start(program, {QStringLiteral("--measure-startup")});
        if (!velmora.waitForFinished(30000) || velmora.exitCode() != 0) {
            state.SkipWithError("velmora --measure-startup failed");
            return;
        }
        // "start-up to the shown example beam: 51.8 ms"
        const QString line = QString::fromUtf8(velmora.readAllStandardOutput()).trimmed();
        bool ok = false;
        const double ms = line.section(QLatin1Char(' '), -2, -2).toDouble(&ok);
        if (!ok) {
            state.SkipWithError("no time in the output of velmora --measure-startup");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(StartupToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The settings of a benchmark run stay out of the user's, and out of the next run's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
