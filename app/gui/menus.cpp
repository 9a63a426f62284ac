// The menu bar and its shortcuts (the four buttons stay), the list of recent projects and the
// remembered choice of automatic recalculation, both kept with QSettings, and "O programu".
#include "uMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "?"
#endif

namespace velmora {

namespace {

const QString SettingsOrganisation = QStringLiteral("Velmora");
const QString SettingsApplication = QStringLiteral("velmora");
const QString RecentKey = QStringLiteral("nedavniProjekti");
const QString AutoCalcKey = QStringLiteral("automatskiProracun");

QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathText(const std::filesystem::path& file) {
    return QFile::decodeName(file.c_str());
}

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// Absolute, so that the list means the same files from any working folder.
std::filesystem::path Absolute(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? file : absolute.lexically_normal();
}

QStringList ReadRecent() {
    QSettings settings(SettingsOrganisation, SettingsApplication);
    return settings.value(RecentKey).toStringList();
}

void WriteRecent(const QStringList& files) {
    QSettings settings(SettingsOrganisation, SettingsApplication);
    settings.setValue(RecentKey, files);
}

} // namespace

void TfrmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu(ToQ("&Datoteka"));
    actNew = file->addAction(ToQ("&Novi"), this, [this] { NewClick(); });
    actNew->setShortcut(QKeySequence::New);
    actOpen = file->addAction(ToQ("&Otvori…"), this, [this] { OpenClick(); });
    actOpen->setShortcut(QKeySequence::Open);
    mnuRecent = file->addMenu(ToQ("Nedavni &projekti"));
    file->addSeparator();
    actSave = file->addAction(ToQ("&Spremi"), this, [this] { SaveCurrentClick(); });
    actSave->setShortcut(QKeySequence::Save);
    actSaveAs = file->addAction(ToQ("Spremi &kao…"), this, [this] { SaveClick(); });
    actSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    actReport = file->addAction(ToQ("&Izvještaj…"), this, [this] { ReportClick(); });
    actReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    file->addSeparator();
    actQuit = file->addAction(ToQ("I&zlaz"), this, [this] { close(); });
    actQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* calc = menuBar()->addMenu(ToQ("&Proračun"));
    actCalc = calc->addAction(ToQ("&Proračunaj"), this, [this] { CalcClick(); });
    actCalc->setShortcut(QKeySequence(Qt::Key_F9));
    actDesign =
        calc->addAction(ToQ("Automatsko &dimenzioniranje…"), this, [this] { DesignClick(); });
    calc->addSeparator();
    actAutoCalc = calc->addAction(ToQ("&Automatski proračun"));
    actAutoCalc->setCheckable(true);
    {
        QSettings settings(SettingsOrganisation, SettingsApplication);
        actAutoCalc->setChecked(settings.value(AutoCalcKey, false).toBool());
    }
    connect(actAutoCalc, &QAction::toggled, this, [this](bool on) {
        QSettings settings(SettingsOrganisation, SettingsApplication);
        settings.setValue(AutoCalcKey, on);
        if (on) {
            FLastAttempt.reset();
            ScheduleAutoCalculation();
        } else {
            ShowStatus({});
        }
    });

    QMenu* help = menuBar()->addMenu(ToQ("Po&moć"));
    actAbout = help->addAction(ToQ("&O programu"), this, [this] { AboutClick(); });

    FillRecentMenu();
}

bool TfrmMain::AutoCalculate() const {
    return actAutoCalc->isChecked();
}

void TfrmMain::SetAutoCalculate(bool on) {
    actAutoCalc->setChecked(on);
}

std::vector<std::filesystem::path> TfrmMain::RecentProjects() const {
    std::vector<std::filesystem::path> files;
    for (const QString& name : ReadRecent()) {
        files.push_back(ToPath(name));
    }
    return files;
}

void TfrmMain::RememberRecent(const std::filesystem::path& file) {
    const QString name = PathText(Absolute(file));
    QStringList files = ReadRecent();
    files.removeAll(name);
    files.prepend(name);
    while (files.size() > RecentProjectCount) {
        files.removeLast();
    }
    WriteRecent(files);
    FillRecentMenu();
}

void TfrmMain::ForgetRecent(const std::filesystem::path& file) {
    QStringList files = ReadRecent();
    files.removeAll(PathText(Absolute(file)));
    WriteRecent(files);
    FillRecentMenu();
}

void TfrmMain::FillRecentMenu() {
    mnuRecent->clear();
    const QStringList files = ReadRecent();
    int number = 0;
    for (const QString& name : files) {
        ++number;
        // "&" in a name is a letter, not a key mark.
        const QString caption = (number < 10 ? QStringLiteral("&%1 ").arg(number) : QString()) +
                                QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
        const std::filesystem::path file = ToPath(name);
        // Queued: opening refills this menu, which deletes the action being triggered.
        mnuRecent->addAction(caption, this, [this, file] {
            QMetaObject::invokeMethod(
                this,
                [this, file] {
                    if (MaySaveChanges() && !OpenProjectFile(file) &&
                        !std::filesystem::exists(file)) {
                        ForgetRecent(file);
                    }
                },
                Qt::QueuedConnection);
        });
    }
    mnuRecent->setEnabled(!files.isEmpty());
}

void TfrmMain::AboutClick() {
    const QString text =
        ToQ("<p><b>Velmora</b> " VELMORA_VERSION "</p>"
            "<p>Proračun prednapetog betonskog nosača T presjeka prema HRN EN 1992-1-1 "
            "(Eurokod 2) i HRN EN 1990: naknadno i adhezijsko napinjanje, granična stanja "
            "uporabljivosti i nosivosti, izvještaj za Word.</p>"
            "<p>Korištene biblioteke i njihove licencije:</p><ul>"
            "<li>Qt 6 — GNU LGPL v3</li>"
            "<li>libzip — BSD (3 odredbe)</li>"
            "<li>zlib — licencija zlib</li>"
            "<li>pugixml — MIT</li>"
            "<li>nlohmann/json — MIT</li>"
            "<li>FreeType — licencija FreeType (FTL)</li>"
            "<li>Fontconfig — MIT</li>"
            "<li>Fontovi Liberation — SIL Open Font License 1.1</li>"
            "</ul>");
    QMessageBox box(QMessageBox::Information, ToQ("O programu"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.button(QMessageBox::Ok)->setText(ToQ("U redu"));
    box.exec();
}

} // namespace velmora
