// The window as a user meets it: the grids and lists at start, calculate, the list handlers, the
// sketch, open and save through the dialogs, and the report with its fallback. Dialogs and
// message boxes are answered by a scripted TPrompts.
#include "sketch_box.h"
#include "uDraw.h"
#include "uForm.h"
#include "uMain.h"
#include "uProject.h"
#include "uReport.h"
#include "uSummary.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

using namespace velmora::test;

QStringList HeaderTexts(const QTableWidget& grid) {
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c) {
        texts << grid.horizontalHeaderItem(c)->text();
    }
    return texts;
}

// The summary velmora-cli prints for the example beam: the start-up controls transferred and
// calculated without a window.
QString ExpectedExampleSummary() {
    TInput input;
    UIToInput(StartupForm(), input);
    TResults results;
    Calculate(input, results);
    QStringList lines;
    for (const std::string& line : SummaryLines(results)) {
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TMainWindowTest : public QObject {
    Q_OBJECT

private:
    TPrivateSession Session; // the report's private temporary folder lives here, not in the user's
    QTemporaryDir Files;

    fs::path FilePath(const char* name) const {
        return fs::path(Files.path().toStdString()) / name;
    }

    // Whether the private temporary folder holds nothing (or was never made).
    bool PrivateFolderIsEmpty() const {
        const fs::path folder = Session.RuntimeFolder() / "velmora";
        return !fs::exists(folder) || fs::is_empty(folder);
    }

private slots:
    void initTestCase() {
        QVERIFY(Session.Start());
        QVERIFY(Files.isValid());
    }

    void init() { ClearSettings(); }

    void paramGridHasAllRowsAndOnlyValueCellsTakeTheCursor() {
        TWindow w;
        QTableWidget& grid = *w->grdParams;
        // 66 rows below the header row: 7 section bands and 59 parameters.
        QCOMPARE(grid.rowCount(), ParamRowCount);
        QCOMPARE(grid.rowCount() + 1, 67);
        QCOMPARE(HeaderTexts(grid), (QStringList{Q("Veličina"), Q("Vrijednost"), Q("Jedinica")}));
        QCOMPARE(grid.item(0, 0)->text(), Q("GEOMETRIJA"));
        QCOMPARE(grid.item(RowOf("Bf"), 0)->text(), Q("Širina pojasa bf"));
        QCOMPARE(grid.item(RowOf("ApS"), 2)->text(), Q("mm2"));
        // Each parameter row explains itself, label and value alike.
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(grid.item(RowOf("K6"), column)->toolTip(),
                     Q("Granica tlačnog naprezanja betona pri unosu sile: σc ≤ k6 · fck(t0) "
                       "(5.10.2.2(5))."));
        }
        QVERIFY(grid.item(0, 0)->toolTip().isEmpty());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));

        const int hf = RowOf("Hf");
        ClickCell(grid, hf, 1);
        QCOMPARE(grid.currentIndex(), grid.model()->index(hf, 1));
        // A label, a unit, and every cell of a section band leave the cursor where it was.
        const int band = RowOf("GammaCon") - 1;
        QCOMPARE(grid.item(band, 0)->text(), Q("OPTEREĆENJE"));
        const std::pair<int, int> refused[] = {
            {RowOf("H"), 0}, {RowOf("H"), 2}, {band, 0}, {band, 1}, {band, 2}};
        for (const auto& [row, column] : refused) {
            ClickCell(grid, row, column);
            QCOMPARE(grid.currentIndex(), grid.model()->index(hf, 1));
        }
        // Moving down from the last value above a band skips the band.
        grid.setFocus();
        ClickCell(grid, RowOf("A"), 1);
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(grid.currentIndex(), grid.model()->index(RowOf("GammaCon"), 1));
        // Typing replaces a value cell's text.
        QTest::keyClick(&grid, '2');
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != &grid);
        QTest::keyClicks(editor, "6");
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits once the event loop runs.
        QTRY_COMPARE(ParamCell(*w.Form, "GammaCon"), Q("26"));

        // The band is drawn light blue across the three columns.
        const QImage picture = grid.viewport()->grab().toImage();
        for (int column = 0; column < 3; ++column) {
            const QRect cell = grid.visualRect(grid.model()->index(band, column));
            QCOMPARE(picture.pixelColor(cell.right() - 3, cell.center().y()),
                     QColor(216, 228, 240));
        }
    }

    void startupShowsTheExampleBeam() {
        TWindow w;
        QCOMPARE(ShownTitle(*w.Form), Q("Velmora – EN 1992-1-1"));
        QCOMPARE(w->cbMode->currentText(), Q("Naknadno napinjanje"));
        QCOMPARE(w->cbFck->currentText(), Q("C45/55"));
        QCOMPARE(w->pcMain->currentWidget(), w->tsInput);
        QCOMPARE(w->FormState(), StartupForm());
        QVERIFY(w->memResults->toPlainText().isEmpty());
        QVERIFY(!w->HaveResults());
        QCOMPARE(w->cbFigure->count(), FigureCount);
        QCOMPARE(w->cbFigure->itemText(5), Q("Granično stanje nosivosti – savijanje"));
    }

    void smallGridsHaveNumberedRowsAndTabThroughTheirCells() {
        TWindow w;
        struct TCase {
            QTableWidget* Grid;
            QStringList Header;
            int Rows;
        };
        const TCase cases[] = {
            {w->grdTendons, {"R.br.", Q("Broj užadi"), "y sredina", "y kraj"}, 8},
            {w->grdLoads, {"R.br.", "a", "Gk", "Qk"}, 6},
        };
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        for (const TCase& c : cases) {
            QCOMPARE(HeaderTexts(*c.Grid), c.Header);
            QCOMPARE(c.Grid->rowCount(), c.Rows);
            for (int r = 0; r < c.Rows; ++r) {
                QCOMPARE(c.Grid->item(r, 0)->text(), QString::number(r + 1));
            }
            // Tab runs along the row and on into the next, past the fixed column.
            c.Grid->setFocus();
            ClickCell(*c.Grid, 0, 1);
            const std::pair<int, int> steps[] = {{0, 2}, {0, 3}, {1, 1}, {1, 2}};
            for (const auto& [row, column] : steps) {
                QTest::keyClick(c.Grid, Qt::Key_Tab);
                QCOMPARE(c.Grid->currentIndex(), c.Grid->model()->index(row, column));
            }
            // The row numbers cannot be clicked into.
            ClickCell(*c.Grid, 2, 0);
            QCOMPARE(c.Grid->currentIndex(), c.Grid->model()->index(1, 2));
        }
    }

    void calculateShowsTheSummaryOnTheResultsTab() {
        TWindow w;
        w->btnCalc->click();
        QVERIFY(w.Script->Errors.empty());
        QVERIFY(w->HaveResults());
        QCOMPARE(w->pcMain->currentWidget(), w->tsResults);
        const QString text = w->memResults->toPlainText();
        QVERIFY(text.startsWith(Q("KRITIČNI PRESJEK x = ")));
        QVERIFY(text.endsWith(Q("SVE PROVJERE ZADOVOLJAVAJU.")) ||
                text.endsWith(Q("NE ZADOVOLJAVAJU SVE PROVJERE.")));
        QCOMPARE(text, ExpectedExampleSummary());
    }

    void rejectedInputShowsItsMessageAndNothingChanges() {
        struct TCase {
            const char* Key;
            const char* Text;
            QString Message; // the whole message, or its start
        };
        const TCase cases[] = {
            {"Bf", "abc", Q("Neispravan broj: Širina pojasa bf")},
            {"RH", "150", Q("Relativna vlažnost")},
            {"GamC", "0", Q("Fcd")},
        };
        for (const TCase& c : cases) {
            TWindow w;
            w->btnCalc->click();
            const QString summary = w->memResults->toPlainText();
            w->pcMain->setCurrentWidget(w->tsInput);
            SetParamCell(*w.Form, c.Key, c.Text);
            w->btnCalc->click();
            QCOMPARE(w.Script->Errors.size(), std::size_t{1});
            const QString shown = QString::fromStdString(w.Script->Errors.front());
            QVERIFY2(!shown.isEmpty(), c.Key);
            QVERIFY2(shown.contains(c.Message), qPrintable(shown));
            QVERIFY(!w->HaveResults());
            QCOMPARE(w->pcMain->currentWidget(), w->tsInput);
            // A failed run leaves no old results that could be taken for its own.
            QVERIFY(!summary.isEmpty());
            QVERIFY(w->memResults->toPlainText().isEmpty());
        }
    }

    void listHandlersSetTheirCellsOnlyWhenTheUserPicks() {
        TWindow w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        QCOMPARE(ParamCell(*w.Form, "RSup"), Q("1,1"));
        struct TCase {
            QComboBox* List;
            Qt::Key Key;
            const char* Cell;
            QString Expected;
        };
        const TCase cases[] = {
            {w->cbMode, Qt::Key_Down, "RSup", "1,05"}, {w->cbMode, Qt::Key_Down, "RInf", "0,95"},
            {w->cbMode, Qt::Key_Up, "RSup", "1,10"},   {w->cbMode, Qt::Key_Up, "RInf", "0,90"},
            {w->cbRel, Qt::Key_Up, "Rho", "8,0"},      {w->cbRel, Qt::Key_Down, "Rho", "2,5"},
            {w->cbRel, Qt::Key_Down, "Rho", "4,0"},
        };
        for (const TCase& c : cases) {
            SetParamCell(*w.Form, c.Cell, "9,99");
            if (c.Cell == std::string_view("RInf")) {
                // The same pick sets both factors; pick back and forth to see it again.
                QTest::keyClick(c.List, c.Key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
            }
            c.List->setFocus();
            QTest::keyClick(c.List, c.Key);
            QCOMPARE(ParamCell(*w.Form, c.Cell), c.Expected);
        }

        // Lists set by the program, from a project file, leave the cells alone: a file without
        // those keys keeps the cells' texts.
        QCOMPARE(w->cbMode->currentIndex(), 0);
        QCOMPARE(w->cbRel->currentIndex(), 2);
        SetParamCell(*w.Form, "RSup", "1,23");
        SetParamCell(*w.Form, "RInf", "0,77");
        SetParamCell(*w.Form, "Rho", "3,3");
        const fs::path file = FilePath("lists.vlm");
        std::ofstream(file, std::ios::binary) << "[Opce]\r\nMode=1\r\nRel=0\r\n";
        w.Script->SaveAnswers.push_back(TSaveAnswer::Discard); // the edits above
        w.Script->Answers.push_back(file);
        w->btnOpen->click();
        QCOMPARE(w.Script->SaveQuestions.size(), std::size_t{1});
        QCOMPARE(w->cbMode->currentIndex(), 1);
        QCOMPARE(w->cbRel->currentIndex(), 0);
        QCOMPARE(ParamCell(*w.Form, "RSup"), Q("1,23"));
        QCOMPARE(ParamCell(*w.Form, "RInf"), Q("0,77"));
        QCOMPARE(ParamCell(*w.Form, "Rho"), Q("3,3"));
        QVERIFY(w.Script->Errors.empty());
    }

    void sketchSizeKeepsTheFiguresProportions() {
        struct TCase {
            int Width, Height, Figure, ExpectedWidth, ExpectedHeight;
        };
        const TCase cases[] = {
            {800, 300, 1, 686, 300}, // H = 350 would exceed 300
            {1600, 2000, 0, 1600, 1000}, {800, 1000, 2, 800, 600},
            {8, 100, 1, 8, 4},       // 3.5: halves to the even neighbour
            {24, 100, 1, 24, 10},    // 10.5
            {800, 300, 9, 400, 300}, // outside 0…8 the height is 1200
        };
        for (const TCase& c : cases) {
            const TSketchSize size = SketchSize(c.Width, c.Height, c.Figure);
            QCOMPARE(size.Width, c.ExpectedWidth);
            QCOMPARE(size.Height, c.ExpectedHeight);
        }
    }

    void sketchShowsThePromptUntilACalculationSucceeds() {
        TWindow w;
        QWidget box; // the paint box at a size of its own, outside the window's layout
        w->pbSketch->setParent(&box);
        w->cbFigure->setCurrentIndex(1); // FigureHeight 700
        w->pbSketch->resize(800, 300);
        const QColor background = w->pbSketch->palette().color(QPalette::Window);
        QVERIFY(background != QColor(Qt::white));
        const auto figurePainted = [&w] {
            const QImage image = w->pbSketch->grab().toImage();
            return image.pixelColor(2, 2) == QColor(Qt::white);
        };
        const auto promptPainted = [&w, background] {
            // Dark text in the line that starts at (16, 16), nothing white anywhere.
            const QImage image = w->pbSketch->grab().toImage();
            bool text = false;
            for (int y = 16; y < 32; ++y) {
                for (int x = 16; x < 200; ++x) {
                    text |= image.pixelColor(x, y).lightness() < 100;
                }
            }
            return text && image.pixelColor(2, 2) == background &&
                   image.pixelColor(400, 200) == background;
        };
        QVERIFY(promptPainted());

        w->btnCalc->click();
        QVERIFY(figurePainted());
        // The 700-high figure stands at the top-left corner, 686 × 300; the rest is not painted.
        const QImage image = w->pbSketch->grab().toImage();
        QCOMPARE(image.size(), QSize(800, 300));
        QCOMPARE(image.pixelColor(685, 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(685, 298), QColor(Qt::white));
        QCOMPARE(image.pixelColor(686, 1), background);
        QCOMPARE(image.pixelColor(790, 150), background);

        SetParamCell(*w.Form, "H", "x");
        w->btnCalc->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        QVERIFY(promptPainted());
    }

    void everyFigurePaintsThroughTheQtSurface() {
        TWindow w;
        QVERIFY(w->RunCalculation());
        QWidget box;
        w->pbSketch->setParent(&box);
        w->pbSketch->resize(900, 700);
        for (int n = 0; n < FigureCount; ++n) {
            w->cbFigure->setCurrentIndex(n);
            const QImage image = w->pbSketch->grab().toImage();
            const TSketchSize size = SketchSize(900, 700, n);
            // Something of the figure's own colours besides the white background.
            int inked = 0;
            for (int y = 0; y < size.Height; y += 3) {
                for (int x = 0; x < size.Width; x += 3) {
                    inked += image.pixelColor(x, y) != QColor(Qt::white);
                }
            }
            QVERIFY2(inked > 100, qPrintable(QString::number(n)));
            QCOMPARE(image.pixelColor(size.Width - 1, size.Height - 1), QColor(Qt::white));
        }
    }

    void saveAndOpenRoundTripThroughTheDialogs() {
        TWindow first;
        first->edProjekt->setText(Q("Most – Čakovec"));
        first->cbCem->setCurrentIndex(0);
        SetParamCell(*first.Form, "Bf", "1500.5");
        first->grdTendons->item(2, 1)->setText("5");
        first->grdTendons->item(2, 2)->setText("300");
        first->grdLoads->item(0, 1)->setText("7,5");
        const TFormState saved = first->FormState();
        const fs::path typed = FilePath("projekt"); // no extension: ".vlm" is added
        first.Script->Answers.push_back(typed);
        first->btnSave->click();
        QVERIFY(first.Script->Errors.empty());
        QCOMPARE(first.Script->Asked.back(), TFileAsk::SaveProject);
        const fs::path file = FilePath("projekt.vlm");
        QVERIFY(fs::exists(file));
        QVERIFY(!fs::exists(typed));
        QVERIFY(ReadFile(file).find("Bf=1500.5\r\n") != std::string::npos);

        TWindow second;
        QVERIFY(second->RunCalculation());
        const QString summary = second->memResults->toPlainText();
        second.Script->Answers.push_back(file);
        second->btnOpen->click();
        QCOMPARE(second.Script->Asked.back(), TFileAsk::OpenProject);
        QCOMPARE(second->FormState(), saved);
        // Opening fills the controls; the results of the other project are out of date now.
        QVERIFY(!second->HaveResults());
        QVERIFY(second->memResults->toPlainText().startsWith(Q(StaleResultsLine)));
        QVERIFY(second->memResults->toPlainText().endsWith(summary));
        QCOMPARE(ShownTitle(*second.Form), Q("projekt.vlm — Velmora"));

        // Cancelling either dialog changes nothing.
        second->btnOpen->click();
        second->btnSave->click();
        QCOMPARE(second->FormState(), saved);
        QVERIFY(second.Script->Errors.empty());
    }

    void openingReportsWhatItCouldNotUse() {
        TWindow w;
        // A list position outside its list takes the key's default, and the user is told.
        const fs::path odd = FilePath("odd.vlm");
        std::ofstream(odd, std::ios::binary) << "[Opce]\r\nFck=20\r\n[Par]\r\nBf=1700\r\n";
        w.Script->Answers.push_back(odd);
        w->btnOpen->click();
        QCOMPARE(w->cbFck->currentText(), Q("C45/55"));
        QCOMPARE(ParamCell(*w.Form, "Bf"), Q("1700"));
        QCOMPARE(w.Script->Warnings.size(), std::size_t{1});

        // A name that does not exist is refused; the controls stay as they are (reading it as
        // an empty file would empty the titles and the grids).
        w->cbMode->setCurrentIndex(1);
        const TFormState before = w->FormState();
        w.Script->SaveAnswers.push_back(TSaveAnswer::Discard);
        w.Script->SaveAnswers.push_back(TSaveAnswer::Discard);
        w.Script->Answers.push_back(FilePath("missing.vlm"));
        w->btnOpen->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        QCOMPARE(w.Script->Errors.back(),
                 "Projekt ne postoji: " + FilePath("missing.vlm").string());
        QCOMPARE(w->FormState(), before);

        // A folder cannot be read as a project.
        w.Script->Answers.push_back(fs::path(Files.path().toStdString()));
        w->btnOpen->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{2});
        QVERIFY2(w.Script->Errors.back().starts_with("Nije moguće otvoriti datoteku"),
                 w.Script->Errors.back().c_str());
        QCOMPARE(w->FormState(), before);
    }

    void reportThatCannotBeWrittenSaysWhereAndWhy() {
        TWindow w;
        // A folder where the document should go: the report cannot be placed there.
        const fs::path folder = FilePath("rep1");
        fs::create_directories(folder / "nosac.docx");
        w.Script->Answers.push_back(folder / "nosac.docx");
        w->btnReport->click();
        QVERIFY(w.Script->Warnings.empty());
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        QCOMPARE(w.Script->Errors.front(), "Nije moguće zapisati izvještaj u " +
                                               (folder / "nosac.docx").string() +
                                               ": pod tim imenom postoji mapa.");
        QVERIFY(fs::is_directory(folder / "nosac.docx"));
        QVERIFY(!fs::exists(folder / "nosac.xml"));
        QVERIFY(w.Script->Opened.empty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(PrivateFolderIsEmpty());
        // The calculation ran, but the tab stays.
        QCOMPARE(w->pcMain->currentWidget(), w->tsInput);
        QVERIFY(!w->memResults->toPlainText().isEmpty());
    }

    void pdfWithoutLibreOfficeIsRefusedNamingWhatToInstall() {
        TWindow w;
        const fs::path folder = FilePath("rep4");
        fs::create_directories(folder);
        w.Script->Answers.push_back(folder / "nosac.pdf");
        w->btnReport->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        const std::string& error = w.Script->Errors.front();
        QVERIFY2(error.starts_with("Nije moguće zapisati izvještaj u " +
                                   (folder / "nosac.pdf").string() +
                                   ": za PDF je potreban LibreOffice"),
                 error.c_str());
        QVERIFY2(error.find("libreoffice-writer") != std::string::npos, error.c_str());
        QVERIFY(fs::is_empty(folder));
        QVERIFY(w.Script->Opened.empty());
        QVERIFY(PrivateFolderIsEmpty());
    }

    void reportNamesTakeTheirKindFromTheDialog() {
        struct TCase {
            const char* Chosen;
            const char* Written;
        };
        const TCase cases[] = {
            {"nosac", "nosac.docx"},
            {"nosac.docx", "nosac.docx"},
            {"nosac.PDF", "nosac.PDF"},
            {"nosac.xml", "nosac.xml"},
            {"mapa.v2/nosac", "mapa.v2/nosac.docx"},
            {"nosac.txt", "nosac.txt.docx"},
        };
        for (const TCase& c : cases) {
            QCOMPARE(ReportFileName(c.Chosen).string(), std::string(c.Written));
        }
        // The dialog offers the project's own name without an extension, so the kind of file
        // chosen there gives it one.
        TWindow w;
        const fs::path project = FilePath("ponuda.vlm");
        w.Script->Answers.push_back(project);
        QVERIFY(w->SaveClick());
        w->btnReport->click(); // cancelled
        QCOMPARE(w.Script->Suggested.back(), FilePath("ponuda"));
    }

    void windowKeepsWorkingAndStaysOpenWhileTheReportIsWritten() {
        TWindow w;
        const fs::path folder = FilePath("rep5");
        fs::create_directories(folder);
        // A LibreOffice that takes its time and then fails: the .docx is written without page
        // numbers, and a note says why.
        const fs::path slow = folder / "soffice";
        {
            std::ofstream script(slow);
            script << "#!/bin/sh\nsleep 1\nexit 1\n";
        }
        fs::permissions(slow, fs::perms::owner_all);
        w->ReportOptions.Soffice = slow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        bool ticked = false;
        bool closed = true;
        QTimer::singleShot(300, w.Form.get(), [&] {
            ticked = true; // the window's events run while the report is written
            closed = w->close();
        });
        w.Script->Answers.push_back(folder / "nosac.docx");
        w->btnReport->click();
        QVERIFY(ticked);
        QVERIFY(!closed);
        QVERIFY(w->isVisible());
        QVERIFY(w.Script->Errors.empty());
        QVERIFY(w.Script->Warnings.empty());
        QVERIFY(ReadFile(folder / "nosac.docx").starts_with("PK"));
        QCOMPARE(w.Script->Opened, std::vector<fs::path>{folder / "nosac.docx"});
        QVERIFY2(w->lblStatus->text().contains(Q("Brojevi stranica u sadržaju nisu upisani")),
                 qPrintable(w->lblStatus->text()));
        QVERIFY(PrivateFolderIsEmpty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void reportIsConvertedAndOpened() {
        TWindow w;
        const fs::path folder = FilePath("rep2");
        fs::create_directories(folder);
        w.Script->Answers.push_back(folder / "nosac"); // ".docx" is added
        w->btnReport->click();
        QVERIFY(w.Script->Errors.empty());
        QVERIFY(w.Script->Warnings.empty());
        QCOMPARE(w.Script->Asked, std::vector<TFileAsk>{TFileAsk::SaveReport});
        const fs::path document = folder / "nosac.docx";
        QVERIFY(ReadFile(document).starts_with("PK"));
        QCOMPARE(w.Script->Opened, std::vector<fs::path>{document});
        QVERIFY(!fs::exists(folder / "nosac.xml"));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The package and the figures were written in a folder of the report's own, now gone.
        QVERIFY(PrivateFolderIsEmpty());
        // Without LibreOffice the contents have no page numbers yet: a note, not a message box.
        QVERIFY2(w->lblStatus->text().contains(Q("LibreOffice")), qPrintable(w->lblStatus->text()));
    }

    void cancellingTheReportDialogWritesNothing() {
        TWindow w;
        const fs::path folder = FilePath("rep3");
        fs::create_directories(folder);
        w->btnReport->click(); // no answer: the dialog is cancelled
        QCOMPARE(w.Script->Asked, std::vector<TFileAsk>{TFileAsk::SaveReport});
        QVERIFY(!w.Script->BusyCursorWhileAsking);
        QVERIFY(fs::is_empty(folder));
        QVERIFY(PrivateFolderIsEmpty());
        QVERIFY(w.Script->Errors.empty() && w.Script->Warnings.empty());
        // The new summary stands on the results tab.
        QCOMPARE(w->memResults->toPlainText(), ExpectedExampleSummary());

        // Faulty input stops before the dialog.
        SetParamCell(*w.Form, "Bw", "?");
        w->btnReport->click();
        QCOMPARE(w.Script->Asked.size(), std::size_t{1});
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
    }

    void defaultExtensionIsAddedOnlyToBareNames() {
        struct TCase {
            const char* Name;
            const char* Ext;
            const char* Expected;
        };
        const TCase cases[] = {
            {"nosac", "vlm", "nosac.vlm"},
            {"nosac.vlm", "vlm", "nosac.vlm"},
            {"mapa.v2/nosac", "docx", "mapa.v2/nosac.docx"},
            {"nosac.docx", "vlm", "nosac.docx"},
        };
        for (const TCase& c : cases) {
            QCOMPARE(WithDefaultExtension(c.Name, c.Ext).string(), std::string(c.Expected));
        }
    }
};

} // namespace velmora

QTEST_MAIN(velmora::TMainWindowTest)
#include "main_window_test.moc"
