// Qt's own texts (file dialogs, standard buttons, context menus) in Croatian.
#include "uMain.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

bool InstallCroatianTranslation(QCoreApplication& app) {
    // The program's own texts are Croatian; Qt's follow them whatever LANG says, and so do the
    // dates and sizes a file dialog shows.
    const QLocale croatian(QLocale::Croatian, QLocale::Croatia);
    QLocale::setDefault(croatian);
    auto* translator = new QTranslator(&app);
    // qtbase_hr.qm of the distribution (Debian: qt6-translations-l10n).
    if (!translator->load(croatian, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace velmora
