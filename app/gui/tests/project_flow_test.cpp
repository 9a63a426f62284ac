// The project as a desktop program keeps it: the title with the file name and the modified mark,
// the question before an edit is lost (close, open, new), Ctrl+S to the project's own file,
// results marked out of date by any change of the input, files that are not projects refused,
// and the list of recent projects.
#include "sketch_box.h"
#include "uProject.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace velmora {
namespace {

using namespace velmora::test;

enum class TCommand { Close, Open, New };

const char* CommandName(TCommand command) {
    switch (command) {
    case TCommand::Close:
        return "close";
    case TCommand::Open:
        return "open";
    case TCommand::New:
        return "new";
    }
    return "";
}

} // namespace

class TProjectFlowTest : public QObject {
    Q_OBJECT

private:
    TPrivateSession Session;
    QTemporaryDir Files;

    fs::path FilePath(const std::string& name) const {
        return fs::path(Files.path().toStdString()) / name;
    }

    // A project file of the example beam with L = 30.
    fs::path ProjectWithSpan30(const std::string& name) const {
        TFormState form = StartupForm();
        form.Value("L") = "30";
        const fs::path file = FilePath(name);
        SaveProject(file, form);
        return file;
    }

    // Edits L by keyboard, as a user does.
    static void EditSpan(TfrmMain& w, const char* text) {
        w.pcMain->setCurrentWidget(w.tsInput);
        ClickCell(*w.grdParams, RowOf("L"), 1);
        PressKey(Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromLatin1(text));
        PressKey(Qt::Key_Return);
    }

private slots:
    void initTestCase() { QVERIFY(Session.Start() && Files.isValid()); }

    void init() { ClearSettings(); }

    void titleShowsTheFileAndTheModifiedMark() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        QCOMPARE(ShownTitle(*w.Form), Q("Velmora – EN 1992-1-1"));
        QVERIFY(!w->isWindowModified());
        EditSpan(*w.Form, "29");
        QCOMPARE(ShownTitle(*w.Form), Q("Velmora – EN 1992-1-1*"));
        // Back to what was started with: nothing to save.
        EditSpan(*w.Form, "28");
        QCOMPARE(ShownTitle(*w.Form), Q("Velmora – EN 1992-1-1"));

        EditSpan(*w.Form, "29");
        w.Script->Answers.push_back(FilePath("nosac")); // ".vlm" is added
        w->actSaveAs->trigger();
        QCOMPARE(w->ProjectFile(), FilePath("nosac.vlm"));
        QCOMPARE(ShownTitle(*w.Form), Q("nosac.vlm — Velmora"));
        // A title counts as an edit of the project.
        w->edIzradio->setText(Q("Lj. Kovač"));
        QCOMPARE(ShownTitle(*w.Form), Q("nosac.vlm* — Velmora"));
        w->actSave->trigger();
        QCOMPARE(ShownTitle(*w.Form), Q("nosac.vlm — Velmora"));
        // And so does a list.
        w->cbEnds->setCurrentIndex(1);
        QCOMPARE(ShownTitle(*w.Form), Q("nosac.vlm* — Velmora"));
        QCOMPARE(w.Script->Asked, std::vector<TFileAsk>{TFileAsk::SaveProject});
    }

    // Ctrl+S writes the edit into the project's own file without a dialog; nothing else in the
    // file changes.
    void ctrlSSavesToTheProjectFile() {
        const fs::path file = ProjectWithSpan30("ctrl_s.vlm");
        const std::string before = ReadFile(file);
        TWindow w;
        QVERIFY(w->OpenProjectFile(file));
        QVERIFY(ShowAndActivate(*w.Form));
        EditSpan(*w.Form, "32,5");
        QVERIFY(w->isWindowModified());
        QTest::keyClick(w.Form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.Script->Asked.empty());
        QVERIFY(w.Script->Errors.empty());
        QVERIFY(!w->isWindowModified());
        std::string expected = before;
        const std::string::size_type at = expected.find("\r\nL=30\r\n");
        QVERIFY(at != std::string::npos);
        expected.replace(at, 8, "\r\nL=32,5\r\n");
        QCOMPARE(ReadFile(file), expected);

        // A new project has no file yet: Ctrl+S asks for one.
        TWindow fresh;
        QVERIFY(ShowAndActivate(*fresh.Form));
        fresh.Script->Answers.push_back(FilePath("novi.vlm"));
        QTest::keyClick(fresh.Form.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fresh.Script->Asked, std::vector<TFileAsk>{TFileAsk::SaveProject});
        QVERIFY(fs::exists(FilePath("novi.vlm")));
    }

    // Closing, opening and "Novi" ask before an edit is lost; Spremi saves first, Odbaci goes
    // on, Odustani stops the command. Without an edit nothing is asked.
    void commandsAskBeforeAnEditIsLost() {
        const fs::path other = ProjectWithSpan30("drugi.vlm");
        const TCommand commands[] = {TCommand::Close, TCommand::Open, TCommand::New};
        const TSaveAnswer answers[] = {TSaveAnswer::Save, TSaveAnswer::Discard,
                                       TSaveAnswer::Cancel};
        for (const TCommand command : commands) {
            // Nothing changed: no question.
            {
                TWindow w;
                QVERIFY(ShowAndActivate(*w.Form));
                w.Script->Answers.push_back(other);
                const auto run = [&w, command] {
                    switch (command) {
                    case TCommand::Close:
                        return w->close();
                    case TCommand::Open:
                        w->actOpen->trigger();
                        return true;
                    case TCommand::New:
                        w->actNew->trigger();
                        return true;
                    }
                    return false;
                };
                QVERIFY(run());
                QVERIFY2(w.Script->SaveQuestions.empty(), CommandName(command));
            }
            for (const TSaveAnswer answer : answers) {
                const std::string name = std::string(CommandName(command)) + "_" +
                                         std::to_string(static_cast<int>(answer)) + ".vlm";
                const fs::path file = ProjectWithSpan30(name);
                const std::string onDisk = ReadFile(file);
                TWindow w;
                QVERIFY(w->OpenProjectFile(file));
                QVERIFY(ShowAndActivate(*w.Form));
                EditSpan(*w.Form, "31");
                const TFormState edited = w->FormState();
                w.Script->SaveAnswers.push_back(answer);
                w.Script->Answers.push_back(other); // the open dialog's choice
                bool closed = false;
                switch (command) {
                case TCommand::Close:
                    closed = w->close();
                    break;
                case TCommand::Open:
                    w->btnOpen->click();
                    break;
                case TCommand::New:
                    QTest::keyClick(w.Form.get(), Qt::Key_N, Qt::ControlModifier);
                    break;
                }
                const std::string what = name;
                QVERIFY2(w.Script->SaveQuestions == std::vector<std::string>{name}, what.c_str());
                const bool goesOn = answer != TSaveAnswer::Cancel;
                // The edit reached the file only with Spremi.
                const bool saved = ReadFile(file) != onDisk;
                QVERIFY2(saved == (answer == TSaveAnswer::Save), what.c_str());
                if (saved) {
                    QVERIFY(ReadFile(file).find("\r\nL=31\r\n") != std::string::npos);
                }
                switch (command) {
                case TCommand::Close:
                    QVERIFY2(closed == goesOn, what.c_str());
                    break;
                case TCommand::Open:
                    QVERIFY2((w->ProjectFile() == other) == goesOn, what.c_str());
                    QVERIFY2((ParamCell(*w.Form, "L") == QStringLiteral("30")) == goesOn,
                             what.c_str());
                    break;
                case TCommand::New:
                    QVERIFY2(w->ProjectFile().empty() == goesOn, what.c_str());
                    QVERIFY2((w->FormState() == StartupForm()) == goesOn, what.c_str());
                    break;
                }
                if (!goesOn) {
                    QCOMPARE(w->FormState(), edited);
                    QVERIFY(w->isWindowModified());
                }
            }
        }
    }

    // A new project that was never saved asks for a name when Spremi is chosen; cancelling that
    // dialog keeps the window open.
    void closingANewProjectAsksForItsName() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        EditSpan(*w.Form, "27");
        w.Script->SaveAnswers.push_back(TSaveAnswer::Save);
        QVERIFY(!w->close()); // the save dialog was cancelled
        QCOMPARE(w.Script->SaveQuestions, std::vector<std::string>{"bez imena"});
        QCOMPARE(w.Script->Asked, std::vector<TFileAsk>{TFileAsk::SaveProject});
        w.Script->SaveAnswers.push_back(TSaveAnswer::Save);
        w.Script->Answers.push_back(FilePath("zatvoren.vlm"));
        QVERIFY(w->close());
        QVERIFY(ReadFile(FilePath("zatvoren.vlm")).find("\r\nL=27\r\n") != std::string::npos);
    }

    // After an edit, a failed calculation and an open, the results tab does not pass old results
    // off as current.
    void resultsGoOutOfDate() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        w->btnCalc->click();
        const QString summary = w->memResults->toPlainText();
        QVERIFY(summary.startsWith(Q("KRITIČNI PRESJEK")));
        QVERIFY(w->HaveResults());

        // An edit: the first line says so, the old text stays below, greyed.
        EditSpan(*w.Form, "29");
        QVERIFY(!w->HaveResults());
        const QString stale = w->memResults->toPlainText();
        QCOMPARE(stale.section(QLatin1Char('\n'), 0, 0), Q(StaleResultsLine));
        QVERIFY(stale.endsWith(summary));
        const QTextBlock old = w->memResults->document()->findBlockByLineNumber(2);
        QCOMPARE(old.text(), summary.section(QLatin1Char('\n'), 0, 0));
        QTextCursor cursor(old);
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().foreground().color(),
                 w->palette().color(QPalette::Disabled, QPalette::Text));
        // The sketch shows its prompt again.
        QWidget box;
        w->pbSketch->setParent(&box);
        w->pbSketch->resize(400, 300);
        const QImage prompt = w->pbSketch->grab().toImage();
        QVERIFY(prompt.pixelColor(200, 150) != QColor(Qt::white));

        // The edit undone by hand does not bring the results back: they stay marked until the
        // next calculation.
        EditSpan(*w.Form, "28");
        QVERIFY(w->memResults->toPlainText().startsWith(Q(StaleResultsLine)));
        w->btnCalc->click();
        QCOMPARE(w->memResults->toPlainText(), summary);

        // A failed calculation clears the text.
        SetParamCell(*w.Form, "Bw", "-1");
        w->btnCalc->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        QVERIFY(w->memResults->toPlainText().isEmpty());

        // Opening another project marks the results of this one.
        SetParamCell(*w.Form, "Bw", "200");
        w->btnCalc->click();
        QVERIFY(w->HaveResults());
        w.Script->SaveAnswers.push_back(TSaveAnswer::Discard);
        w.Script->Answers.push_back(ProjectWithSpan30("stale.vlm"));
        w->btnOpen->click();
        QVERIFY(!w->HaveResults());
        QVERIFY(w->memResults->toPlainText().startsWith(Q(StaleResultsLine)));

        // A title is not input of the calculation.
        w->btnCalc->click();
        w->edProjekt->setText(QStringLiteral("Drugi naslov"));
        QVERIFY(w->HaveResults());
    }

    // Random bytes, an empty file and someone else's INI file are refused with a message; the
    // form stays as it was. A project with faulty values still opens, with its notes.
    void filesThatAreNotProjectsAreRefused() {
        struct TCase {
            const char* Name;
            std::string Bytes;
        };
        std::string random(4096, '\0');
        for (std::size_t i = 0; i < random.size(); ++i) {
            random[i] = static_cast<char>((i * 7919 + 13) % 251);
        }
        const TCase cases[] = {
            {"random.vlm", random},
            {"empty.vlm", ""},
            {"other.ini", "[Settings]\r\nProjekt=1\r\n[Par]\r\nWidth=3\r\n"},
            {"text.vlm", "Raspon L = 28 m\n"},
        };
        for (const TCase& c : cases) {
            TWindow w;
            w->edProjekt->setText(QStringLiteral("Moj projekt"));
            SetParamCell(*w.Form, "Bf", "1500");
            const TFormState before = w->FormState();
            const QString title = ShownTitle(*w.Form);
            const fs::path file = FilePath(c.Name);
            WriteFile(file, c.Bytes);
            w.Script->SaveAnswers.push_back(TSaveAnswer::Discard);
            w.Script->Answers.push_back(file);
            w->btnOpen->click();
            QCOMPARE(w.Script->Errors,
                     std::vector<std::string>{"Datoteka nije Velmora projekt: " + file.string()});
            QCOMPARE(w->FormState(), before);
            QCOMPARE(ShownTitle(*w.Form), title);
            QVERIFY(w->ProjectFile().empty());
        }
        TWindow w;
        const fs::path faulty = FilePath("faulty.vlm");
        WriteFile(faulty, "[Opce]\r\nCem=-3\r\n[Par]\r\nBf=abc\r\n");
        QVERIFY(w->OpenProjectFile(faulty));
        QCOMPARE(w.Script->Warnings.size(), std::size_t{1});
        QCOMPARE(ParamCell(*w.Form, "Bf"), QStringLiteral("abc"));
        QCOMPARE(w->ProjectFile(), faulty);
    }

    // "Nedavni projekti" keeps the last eight projects opened or saved, most recent first, and
    // opens them.
    void recentProjectsAreKept() {
        std::vector<fs::path> files;
        for (int k = 0; k < RecentProjectCount + 2; ++k) {
            files.push_back(ProjectWithSpan30("nedavni" + std::to_string(k) + ".vlm"));
        }
        {
            TWindow w;
            for (const fs::path& file : files) {
                QVERIFY(w->OpenProjectFile(file));
            }
            QVERIFY(w->OpenProjectFile(files[3])); // again: moves to the top
            const std::vector<fs::path> recent = w->RecentProjects();
            QCOMPARE(recent.size(), std::size_t{RecentProjectCount});
            QCOMPARE(recent[0], files[3]);
            QCOMPARE(recent[1], files[9]);
            QCOMPARE(recent[7], files[2]);
        }
        TWindow w; // another start of the program
        QCOMPARE(w->RecentProjects().front(), files[3]);
        QCOMPARE(w->mnuRecent->actions().size(), RecentProjectCount);
        SetParamCell(*w.Form, "L", "40");
        w.Script->SaveAnswers.push_back(TSaveAnswer::Discard);
        w->mnuRecent->actions().at(1)->trigger();
        QTRY_COMPARE(w->ProjectFile(), files[9]);
        QCOMPARE(ParamCell(*w.Form, "L"), QStringLiteral("30"));
        QCOMPARE(w.Script->SaveQuestions.size(), std::size_t{1});
        QCOMPARE(w->RecentProjects().front(), files[9]);
    }
};

} // namespace velmora

QTEST_MAIN(velmora::TProjectFlowTest)
#include "project_flow_test.moc"
