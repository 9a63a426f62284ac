// velmora: the window. `velmora [PROJECT.vlm]` starts with the example beam, or with that project
// read into the controls as "Otvori..." reads it.
//
// Two modes for looking at the program without using it:
//   --measure-startup   prints the milliseconds from program start until the window, showing
//                       the example beam, has been painted, and quits;
//   --screenshots DIR   calculates, saves each tab and each sketch as PNG files
//                       in DIR, and quits.
#include "uDraw.h"
#include "uMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <filesystem>

namespace {

using velmora::TfrmMain;

// Quits after the window's first paint and prints how long the start took.
class TStartupProbe : public QObject {
public:
    explicit TStartupProbe(const QElapsedTimer& clock) : Clock(clock) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Done) {
            Done = true;
            const double ms = static_cast<double>(Clock.nsecsElapsed()) / 1e6;
            // Measured after this paint has finished.
            QTimer::singleShot(0, [ms] {
                std::printf("start-up to the shown example beam: %.1f ms\n", ms);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& Clock;
    bool Done = false;
};

bool SaveGrab(QWidget& widget, const QDir& folder, const QString& name) {
    const QString file = folder.filePath(name);
    if (!widget.grab().save(file, "PNG")) {
        std::fprintf(stderr, "Slika se ne može spremiti: %s\n", qPrintable(file));
        return false;
    }
    return true;
}

int SaveScreenshots(TfrmMain& window, const QString& folderName) {
    QDir folder(folderName);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Mapa se ne može stvoriti: %s\n", qPrintable(folderName));
        return 4;
    }
    bool ok = SaveGrab(window, folder, QStringLiteral("tab0_ulazni_podaci.png"));
    if (!window.RunCalculation()) {
        return 2;
    }
    window.pcMain->setCurrentWidget(window.tsResults);
    ok = SaveGrab(window, folder, QStringLiteral("tab1_rezultati.png")) && ok;
    window.pcMain->setCurrentWidget(window.tsSketches);
    for (int n = 0; n < velmora::FigureCount; ++n) {
        window.cbFigure->setCurrentIndex(n);
        ok = SaveGrab(window, folder, QStringLiteral("tab2_skica%1.png").arg(n)) && ok;
    }
    return ok ? 0 : 4;
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // No display name: the desktop would append it to every title, and the title already ends
    // with "Velmora".
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    velmora::InstallCroatianTranslation(app);
    // The window's font is Tahoma; where it is not installed, its closest metric relative
    // (Arial, or Liberation Sans with Arial's widths) keeps the labels within their places.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    }

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("projekt"),
                                 QStringLiteral("Projekt (*.vlm) koji se otvara pri pokretanju."),
                                 QStringLiteral("[PROJEKT.vlm]"));
    const QCommandLineOption measure(
        QStringLiteral("measure-startup"),
        QStringLiteral("Ispisuje vrijeme od pokretanja do prikaza prozora i završava."));
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Proračunava primjer, sprema slike kartica i skica u MAPU i završava."),
        QStringLiteral("MAPA"));
    parser.addOption(measure);
    parser.addOption(screenshots);
    parser.process(app);

    TfrmMain window;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "Zadajte najviše jedan projekt.\n");
        return 1;
    }
    if (files.size() == 1) {
        // A name that is missing or not a project is refused with a message; the example stays.
        window.OpenProjectFile(
            std::filesystem::path(QFile::encodeName(files.front()).toStdString()));
    }

    if (parser.isSet(screenshots)) {
        window.show();
        QApplication::processEvents();
        return SaveScreenshots(window, parser.value(screenshots));
    }
    TStartupProbe probe(clock);
    if (parser.isSet(measure)) {
        window.installEventFilter(&probe);
    }
    window.show();
    return QApplication::exec();
}
