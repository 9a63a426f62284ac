// Qt's own texts (file dialogs, standard buttons, context menus) in Croatian.
#include "uMain.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace velmora {

namespace {

// Texts of the file dialog that Qt 6 asks for under names the distribution's Croatian catalogue
// does not have yet (it knows them from Qt 5 under other names).
class TMissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const std::string_view where(context != nullptr ? context : "");
        const std::string_view text(sourceText != nullptr ? sourceText : "");
        if (where != "QAbstractFileIconProvider") {
            return {};
        }
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Words = {{
            {"Folder", "Mapa"},
            {"File", "Datoteka"},
            {"Drive", "Pogon"},
            {"Shortcut", "Prečac"},
            {"Unknown", "Nepoznato"},
        }};
        for (const auto& [english, croatian] : Words) {
            if (text == english) {
                return QString::fromUtf8(croatian.data(), static_cast<qsizetype>(croatian.size()));
            }
        }
        return {};
    }
};

} // namespace

bool InstallCroatianTranslation(QCoreApplication& app) {
    // The program's own texts are Croatian; Qt's follow them whatever LANG says.
    const QLocale croatian(QLocale::Croatian, QLocale::Croatia);
    QLocale::setDefault(croatian);
    auto* translator = new QTranslator(&app);
    // qtbase_hr.qm of the distribution (Debian: qt6-translations-l10n).
    const bool loaded = translator->load(croatian, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                        QCoreApplication::installTranslator(translator);
    if (!loaded) {
        delete translator;
    }
    // Installed last, so asked first; it answers only what the catalogue lacks.
    QCoreApplication::installTranslator(new TMissingQtTexts(&app));
    return loaded;
}

} // namespace velmora
