// The window as a desktop program: every dialog the user meets speaks Croatian (Qt's own texts
// through Qt's translation, whatever LANG says), the window fits a small screen, "O programu",
// and the messages that put a Croatian sentence before a system's English text.
#include "messages.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace velmora {
namespace {

using namespace velmora::test;

// English texts of Qt's dialogs that must not reach the user.
const QStringList EnglishTexts = {
    "OK",
    "Cancel",
    "&Cancel",
    "Save",
    "&Save",
    "Open",
    "&Open",
    "Discard",
    "Yes",
    "&Yes",
    "No",
    "&No",
    "Look in:",
    "File &name:",
    "File name:",
    "Files of type:",
    "Detail View",
    "List View",
    "Back",
    "Forward",
    "Parent Directory",
    "Create New Folder",
    "&Copy",
    "Copy",
    "Select All",
    "Copy &Link Location",
    "&Undo",
    "&Redo",
};

// Searches the whole widget tree below `widget`. Buttons that show only an icon have an empty text
// and are left out. Mnemonic ampersands stay in the text, which is why the list of English texts
// holds both "Cancel" and "&Cancel".
QStringList ButtonTexts(const QWidget& widget) {
    QStringList texts;
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            texts << button->text();
        }
    }
    return texts;
}

// In a message box this returns the message itself as well, since it is shown in a label; in Qt's
// file dialog it returns the captions beside the fields.
QStringList LabelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

// Compares whole texts, case and ampersand included: "&Open" is reported, a sentence that merely
// contains "Open" is not. The matches are returned rather than a bool so that a failing check can
// print them.
QStringList EnglishAmong(const QStringList& texts) {
    QStringList english;
    for (const QString& text : texts) {
        if (EnglishTexts.contains(text)) {
            english << text;
        }
    }
    return english;
}

// Runs `inspect` on the next modal dialog that opens, from within its own event loop.
template <typename TDialog, typename TInspect>
void WhenModalOpens(QObject* context, TInspect inspect) {
    // Call this before the statement that opens the dialog, because that statement blocks in the
    // dialog's own event loop and the timer fires there. `inspect` has to close the dialog, or the
    // blocking call does not return. It is copied into the timer's lambda, so locals it captures
    // by reference must live until the dialog has closed.
    QTimer::singleShot(0, context, [context, inspect] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // A modal widget of another type also ends up here, as the cast gives null. Posting a
            // new timer instead of looping lets the event loop go on and open the dialog.
            WhenModalOpens<TDialog>(context, inspect); // not open yet
            return;
        }
        inspect(*dialog);
    });
}

} // namespace

// Checks texts and sizes of real Qt dialogs and of the window. The translation installed once in
// initTestCase() serves the tests that follow. Tests of modal dialogs arm WhenModalOpens first,
// then make the blocking call, and compare the values copied out after it returns.
class TDesktopTest : public QObject {
    Q_OBJECT

private:
    TPrivateSession Session;
    QTemporaryDir Files;

private slots:
    void initTestCase() {
        QVERIFY(Session.Start() && Files.isValid());
        // If this fails, Qt Test skips the test functions, so a missing catalogue is reported once
        // instead of as a series of English texts.
        QVERIFY2(InstallCroatianTranslation(*qApp),
                 "qtbase_hr.qm is not installed (Debian: qt6-translations-l10n)");
    }

    void init() { ClearSettings(); }

    void qtsOwnTextsAreCroatian() {
        // Pairs of translation context and source text. Both must match Qt's own spelling exactly,
        // ampersands included, because together they form the lookup key.
        const std::pair<const char*, const char*> texts[] = {
            {"QPlatformTheme", "OK"},
            {"QPlatformTheme", "Cancel"},
            {"QPlatformTheme", "Save"},
            {"QPlatformTheme", "Discard"},
            {"QPlatformTheme", "&Yes"},
            {"QPlatformTheme", "&No"},
            {"QFileDialog", "Look in:"},
            {"QFileDialog", "File &name:"},
            {"QFileDialog", "Files of type:"},
            {"QFileDialog", "&Save"},
            {"QFileDialog", "&Open"},
            {"QWidgetTextControl", "&Copy"},
            {"QWidgetTextControl", "Select All"},
        };
        for (const auto& [context, source] : texts) {
            const QString shown = QCoreApplication::translate(context, source);
            // translate() returns the source text when it finds no translation, so an unchanged
            // text means a missing entry.
            QVERIFY2(shown != QString::fromLatin1(source), source);
        }
        // A default-constructed QLocale is the program's default locale. It governs the formats of
        // numbers and dates and is separate from the translated texts.
        QCOMPARE(QLocale().language(), QLocale::Croatian);
        // What the file dialog's list shows and the distribution's catalogue lacks.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 QStringLiteral("Mapa"));
    }

    // The save dialog: Qt's own, in Croatian, adding ".vlm" and asking before it replaces a file.
    void fileDialogsAreCroatianAndConfirmReplacing() {
        const auto prompts = MakeQtPrompts();
        const fs::path existing = fs::path(Files.path().toStdString()) / "postoji.vlm";
        // The file must exist before the dialog opens, so that choosing it raises the question
        // about replacing. Its content is 8 bytes long, six characters plus CR and LF, which is
        // the size expected in the list below.
        WriteFile(existing, "[Opce]\r\n");
        QString title;
        QStringList english;
        QString question;
        QStringList questionButtons;
        // Runs inside the AskFileName call further down; the captured locals carry the texts out
        // to the checks after it.
        WhenModalOpens<QFileDialog>(this, [&, this](QFileDialog& dialog) {
            title = dialog.windowTitle();
            english = EnglishAmong(ButtonTexts(dialog) + LabelTexts(dialog));
            QCOMPARE(dialog.defaultSuffix(), QStringLiteral("vlm"));
            // Sizes and dates in the list speak Croatian too, whatever the system's locale.
            QAbstractProxyModel* list = dialog.proxyModel();
            QVERIFY(list != nullptr);
            auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
            QVERIFY(files != nullptr);
            // The file is looked up in the source model and mapped to the proxy, whose rows may be
            // ordered differently. In QFileSystemModel column 1 is the size and column 3 the date
            // of modification.
            const QModelIndex file =
                list->mapFromSource(files->index(QString::fromStdString(existing.string())));
            const QString size = list->index(file.row(), 1, file.parent()).data().toString();
            QCOMPARE(size, QLocale(QLocale::Croatian, QLocale::Croatia).formattedDataSize(8));
            QVERIFY2(!size.contains(QStringLiteral("byte")), qPrintable(size));
            const QString date = list->index(file.row(), 3, file.parent()).data().toString();
            QCOMPARE(date, QLocale(QLocale::Croatian, QLocale::Croatia)
                               .toString(files->lastModified(files->index(
                                             QString::fromStdString(existing.string()))),
                                         QLocale::ShortFormat));
            // A native dialog would have no Qt child widgets, and the button and label texts
            // collected above would be missing.
            QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
            // Armed before accept(), which opens the question in a further nested event loop and
            // waits there for the answer.
            WhenModalOpens<QMessageBox>(this, [&](QMessageBox& box) {
                question = box.text();
                questionButtons = ButtonTexts(box);
                box.button(QMessageBox::No)->click();
            });
            // accept() is protected in QFileDialog, hence the call by name. The direct connection
            // runs it at once, so the question has been answered when the next check runs.
            dialog.selectFile(QString::fromStdString(existing.string()));
            // Asks first; "No" keeps the dialog open.
            QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
            QVERIFY(dialog.isVisible());
            // Ends the dialog's event loop as a cancel, which AskFileName reports as an empty
            // optional.
            dialog.reject();
        });
        const auto chosen = prompts->AskFileName(nullptr, TFileAsk::SaveProject, {});
        QVERIFY(!chosen.has_value());
        QCOMPARE(title, Q("Spremi projekt"));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
        QVERIFY2(question.contains(QStringLiteral("postoji.vlm")), qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("already exists")), qPrintable(question));
        // An empty list would also contain no English texts, so this check proves that the box
        // opened and had its buttons read.
        QVERIFY(!questionButtons.isEmpty());
        QVERIFY2(EnglishAmong(questionButtons).isEmpty(), qPrintable(questionButtons.join(", ")));

        QStringList openEnglish;
        WhenModalOpens<QFileDialog>(this, [&](QFileDialog& dialog) {
            openEnglish = EnglishAmong(ButtonTexts(dialog) + LabelTexts(dialog));
            dialog.reject();
        });
        QVERIFY(!prompts->AskFileName(nullptr, TFileAsk::OpenProject, existing).has_value());
        QVERIFY2(openEnglish.isEmpty(), qPrintable(openEnglish.join(", ")));
    }

    void messageBoxesAreCroatian() {
        const auto prompts = MakeQtPrompts();
        QString question;
        QStringList buttons;
        WhenModalOpens<QMessageBox>(this, [&](QMessageBox& box) {
            question = box.text();
            buttons = ButtonTexts(box);
            box.button(QMessageBox::Discard)->click();
        });
        QCOMPARE(prompts->AskSaveChanges(nullptr, "nosac.vlm"), TSaveAnswer::Discard);
        QCOMPARE(question, Q("Spremiti promjene u projekt nosac.vlm?"));
        // The order of buttons in a box depends on the platform's layout, so the texts are sorted
        // first; "&" sorts before "O".
        buttons.sort();
        QCOMPARE(buttons, (QStringList{Q("&Odbaci"), Q("&Spremi"), Q("O&dustani")}));

        WhenModalOpens<QMessageBox>(this, [&](QMessageBox& box) {
            buttons = ButtonTexts(box);
            box.accept();
        });
        prompts->ShowError(nullptr, "Neispravan broj: Raspon L");
        QCOMPARE(buttons, QStringList{Q("U redu")});
    }

    void resultsContextMenuIsCroatian() {
        TWindow w;
        w->btnCalc->click();
        // The caller owns the menu createStandardContextMenu() returns, so the unique_ptr deletes
        // it.
        std::unique_ptr<QMenu> menu(w->memResults->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // An action's text may carry its shortcut after a tab. "&Copy\tCtrl+C" is cut to
                // "&Copy", as EnglishAmong matches whole texts only.
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
            }
        }
        QVERIFY(!texts.isEmpty());
        QVERIFY2(EnglishAmong(texts).isEmpty(), qPrintable(texts.join(", ")));
    }

    void aboutNamesTheVersionAndTheLicences() {
        TWindow w;
        QString text;
        QStringList buttons;
        WhenModalOpens<QMessageBox>(this, [&](QMessageBox& box) {
            text = box.text();
            buttons = ButtonTexts(box);
            box.accept();
        });
        w->actAbout->trigger();
        // The box's text is rich text, so the expected piece includes the markup after the name.
        // The version macro is joined to it at compile time and must be a string literal.
        QVERIFY2(text.contains(QStringLiteral("Velmora</b> " VELMORA_VERSION)), qPrintable(text));
        for (const char* part : {"EN 1992-1-1", "Qt 6", "LGPL", "libzip", "pugixml", "FreeType"}) {
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        }
        QCOMPARE(buttons, QStringList{Q("U redu")});
    }

    // On a screen lower than the window's 1100 × 760 (the tests' screen is a laptop's
    // 1366 × 768) the window takes the free area only, with room for the window manager's
    // frame; the buttons stay inside, the lists scroll, the labels take the width that is left.
    void windowFitsASmallScreen() {
        TWindow w;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Guards the test's own premise: 760 + 40 is 800, and a screen of 768 passes. On a taller
        // screen the window would not have to shrink and the checks below would prove little.
        QVERIFY2(area.height() < 760 + 40, "the screen of this test must be lower than 800");
        QVERIFY(w->width() <= area.width());
        QVERIFY(w->height() <= area.height());
        QVERIFY(ShowAndActivate(*w.Form));
        // The button's rectangle is converted to the window's coordinates, because its own
        // position is relative to its parent widget.
        const QRect button(w->btnSave->mapTo(w.Form.get(), QPoint(0, 0)), w->btnSave->size());
        QVERIFY(w->rect().contains(button));
        auto* scroll = w->findChild<QScrollArea*>();
        QVERIFY(scroll != nullptr);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0); // the grids scroll, not clipped
        const int narrow = w->grdParams->columnWidth(0);
        w->resize(w->width() + 150, w->height());
        // The layout may follow the resize only once events run, hence the retrying compare. All
        // 150 added pixels go to the label column, while the value column keeps its 90.
        QTRY_COMPARE(w->grdParams->columnWidth(0), narrow + 150);
        QCOMPARE(w->grdParams->columnWidth(1), 90);
    }
};

} // namespace velmora

// Generates main() with a QApplication and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(velmora::TDesktopTest)
#include "desktop_test.moc"
