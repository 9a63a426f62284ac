// Editing the grids as a user does, with mouse and keys: typing lands in the cell that was
// clicked, Enter moves on, the row commands of the small grids, the faulty cell shown after a
// failed calculation, and the automatic recalculation.
#include "messages.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace velmora {
namespace {

using namespace velmora::test;

// The cell of a grid the user clicks, by the form's own addressing.
struct TCellCase {
    const char* Name;
    TInputGrid* TfrmMain::*Grid;
    int Row;
    int Column;
    const char* Typed;
    // The form expected afterwards: the start-up form with this change.
    void (*Expect)(TFormState&);
};

bool CellIsVisible(const QTableWidget& grid, int row, int column) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    return grid.viewport()->rect().contains(cell);
}

} // namespace

class TEditingTest : public QObject {
    Q_OBJECT

private:
    TPrivateSession Session;

private slots:
    void initTestCase() { QVERIFY(Session.Start()); }

    void init() { ClearSettings(); }

    // Click a cell, wait, click it again, type, Enter: the text lands in that cell and nowhere
    // else, in each grid; the view's keyboard search never moves the typing to another row.
    void typingAfterClickWaitClickEditsThatCell() {
        const TCellCase cases[] = {
            {"L", &TfrmMain::grdParams, RowOf("L"), 1, "30",
             [](TFormState& f) { f.Value("L") = "30"; }},
            {"L, an overflowing number", &TfrmMain::grdParams, RowOf("L"), 1, "1e400",
             [](TFormState& f) { f.Value("L") = "1e400"; }},
            {"RH", &TfrmMain::grdParams, RowOf("RH"), 1, "3",
             [](TFormState& f) { f.Value("RH") = "3"; }},
            {"tendon 2, y sredina", &TfrmMain::grdTendons, 1, 2, "30",
             [](TFormState& f) { f.Tendons[1][1] = "30"; }},
            {"load 1, a", &TfrmMain::grdLoads, 0, 1, "3",
             [](TFormState& f) { f.Loads[0][0] = "3"; }},
        };
        for (const TCellCase& c : cases) {
            TWindow w;
            QVERIFY(ShowAndActivate(*w.Form));
            TInputGrid& grid = *(w.Form.get()->*c.Grid);
            ClickCell(grid, c.Row, c.Column);
            QTest::qWait(QApplication::doubleClickInterval() + 300);
            ClickCell(grid, c.Row, c.Column);
            // At once, as a quick typist does, before any delayed start of the editor.
            Type(QString::fromLatin1(c.Typed));
            PressKey(Qt::Key_Return);
            TFormState expected = StartupForm();
            c.Expect(expected);
            QVERIFY2(w->FormState() == expected, c.Name);
            QVERIFY2(w.Script->Errors.empty(), c.Name);
        }
    }

    // A selected cell takes what is typed without any click on it (keyboard only), and a label
    // or a band never does.
    void typingIntoTheCurrentCellAfterMovingWithTheKeyboard() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        QTableWidget& grid = *w->grdParams;
        ClickCell(grid, RowOf("Hv"), 1);
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Down);
        QCOMPARE(grid.currentRow(), RowOf("L"));
        Type(QStringLiteral("29"));
        PressKey(Qt::Key_Return);
        QCOMPARE(ParamCell(*w.Form, "L"), QStringLiteral("29"));
        TFormState expected = StartupForm();
        expected.Value("L") = "29";
        QCOMPARE(w->FormState(), expected);
    }

    // Enter commits and moves to the next parameter row, over a section band.
    void enterMovesToTheNextParameterRow() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        QTableWidget& grid = *w->grdParams;
        ClickCell(grid, RowOf("A"), 1);
        Type(QStringLiteral("0,3"));
        PressKey(Qt::Key_Return);
        QCOMPARE(ParamCell(*w.Form, "A"), QStringLiteral("0,3"));
        QCOMPARE(grid.currentRow(), RowOf("GammaCon")); // the band "OPTEREĆENJE" skipped
        QCOMPARE(grid.currentColumn(), 1);
        // Enter without an editor moves on too.
        PressKey(Qt::Key_Return);
        QCOMPARE(grid.currentRow(), RowOf("DG"));
        Type(QStringLiteral("7"));
        PressKey(Qt::Key_Return);
        QCOMPARE(ParamCell(*w.Form, "DG"), QStringLiteral("7"));
        QCOMPARE(grid.currentRow(), RowOf("QK"));
    }

    // Delete empties the selected cells; Ctrl+Insert and Ctrl+Delete insert and delete a row,
    // the rows below moving; an insert that would push a filled last row off is refused.
    void rowGridKeysClearInsertAndDeleteRows() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        TInputGrid& grid = *w->grdTendons;
        const TFormState start = w->FormState();
        QCOMPARE(start.Tendons[0], (TGridRow{"7", "110,0", "450,0"}));
        QCOMPARE(start.Tendons[1], (TGridRow{"7", "210,0", "1050,0"}));

        ClickCell(grid, 0, 1);
        PressKey(Qt::Key_Insert, Qt::ControlModifier);
        TFormState form = w->FormState();
        QCOMPARE(form.Tendons[0], TGridRow{});
        QCOMPARE(form.Tendons[1], start.Tendons[0]);
        QCOMPARE(form.Tendons[2], start.Tendons[1]);

        PressKey(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w->FormState(), start);

        // Select the second row's three cells and clear them.
        ClickCell(grid, 1, 1);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid.visualRect(grid.model()->index(1, 3)).center());
        PressKey(Qt::Key_Delete);
        form = w->FormState();
        QCOMPARE(form.Tendons[0], start.Tendons[0]);
        QCOMPARE(form.Tendons[1], TGridRow{});

        // A full last row stays: the insert is refused and the status line says why.
        for (int c = 1; c <= 3; ++c) {
            grid.item(TendonRows - 1, c)->setText(QStringLiteral("1"));
        }
        const TFormState full = w->FormState();
        ClickCell(grid, 0, 1);
        PressKey(Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(w->FormState(), full);
        QVERIFY(w->lblStatus->isVisible());
        QVERIFY(w->lblStatus->text().contains(Q("posljednji redak")));
    }

    // The context menu offers the same row commands.
    void rowGridContextMenuDeletesARow() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        TInputGrid& grid = *w->grdLoads;
        grid.item(0, 1)->setText(QStringLiteral("2"));
        grid.item(1, 1)->setText(QStringLiteral("4"));
        grid.item(2, 1)->setText(QStringLiteral("6"));
        QStringList offered;
        QTimer::singleShot(0, this, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == Q("Obriši redak")) {
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint at = grid.visualRect(grid.model()->index(1, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &event);
        QCOMPARE(offered, (QStringList{Q("Umetni redak"), Q("Obriši redak"), Q("Očisti ćelije")}));
        QCOMPARE(grid.item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("6"));
        QVERIFY(grid.item(2, 1)->text().isEmpty());
    }

    // A failed calculation selects the faulty cell, scrolls it into view and gives it the focus
    // before the message is shown; the cell stays marked until its text changes.
    void failedCalculationShowsTheFaultyCell() {
        struct TCase {
            const char* Name;
            void (*Break)(TfrmMain&);
            TInputGrid* TfrmMain::*Grid;
            int Row;
            int Column;
            const char* MessageStart;
        };
        const TCase cases[] = {
            {"a parameter that is not a number", [](TfrmMain& w) { SetParamCell(w, "CotTf", "x"); },
             &TfrmMain::grdParams, RowOf("CotTf"), 1, "Neispravan broj: cot(theta) pojas"},
            {"a parameter validation rejects", [](TfrmMain& w) { SetParamCell(w, "Sw", "0"); },
             &TfrmMain::grdParams, RowOf("Sw"), 1, "Razmak spona mora biti veći od nule."},
            {"a tendon row",
             [](TfrmMain& w) {
                 w.grdTendons->item(5, 1)->setText(QStringLiteral("4"));
                 w.grdTendons->item(5, 2)->setText(QStringLiteral("y"));
             },
             &TfrmMain::grdTendons, 5, 2, "Neispravan redak natege 6."},
            {"a tendon validation rejects",
             [](TfrmMain& w) { w.grdTendons->item(1, 2)->setText(QStringLiteral("5000")); },
             &TfrmMain::grdTendons, 1, 2, "Položaj natege (sredina)"},
            {"a load row",
             [](TfrmMain& w) {
                 w.grdLoads->item(3, 1)->setText(QStringLiteral("5"));
                 w.grdLoads->item(3, 2)->setText(QStringLiteral("10"));
                 w.grdLoads->item(3, 3)->setText(QStringLiteral("?"));
             },
             &TfrmMain::grdLoads, 3, 3, "Neispravan redak sile 4."},
            {"a load outside the span",
             [](TfrmMain& w) {
                 for (int c = 1; c <= 3; ++c) {
                     w.grdLoads->item(5, c)->setText(QStringLiteral("99"));
                 }
             },
             &TfrmMain::grdLoads, 5, 1, "Koncentrirana sila izvan raspona."},
        };
        for (const TCase& c : cases) {
            TWindow w;
            w->resize(640, 420); // small enough that the cells start out of view
            QVERIFY(ShowAndActivate(*w.Form));
            w->grdParams->scrollToTop();
            c.Break(*w.Form);
            w->pcMain->setCurrentWidget(w->tsResults);
            w->btnCalc->click();
            TInputGrid& grid = *(w.Form.get()->*c.Grid);
            QCOMPARE(w.Script->ErrorsShown.size(), std::size_t{1});
            const TShownMessage& shown = w.Script->ErrorsShown.front();
            QVERIFY2(shown.Text.starts_with(c.MessageStart), shown.Text.c_str());
            // Shown before the message: the input tab, the cell current, in view, focused.
            QCOMPARE(w->pcMain->currentWidget(), w->tsInput);
            QVERIFY2(shown.Focus == &grid, c.Name);
            QCOMPARE(grid.currentRow(), c.Row);
            QCOMPARE(grid.currentColumn(), c.Column);
            QVERIFY2(CellIsVisible(grid, c.Row, c.Column), c.Name);
            QVERIFY2(grid.IsMarked(c.Row, c.Column), c.Name);
            // Changing the cell removes the mark.
            grid.item(c.Row, c.Column)->setText(QStringLiteral("1"));
            QVERIFY2(!grid.IsMarked(c.Row, c.Column), c.Name);
        }
    }

    // An arithmetic fault whose message names an internal field gets a sentence a user
    // understands first; the technical text follows.
    void arithmeticFaultIsExplainedFirst() {
        TWindow w;
        SetParamCell(*w.Form, "GamC", "0");
        w->btnCalc->click();
        QCOMPARE(w.Script->Errors.size(), std::size_t{1});
        const std::string& text = w.Script->Errors.front();
        QVERIFY2(text.starts_with(std::string(CalcFaultSentence) + "\n"), text.c_str());
        QVERIFY2(text.find("nije konačan broj") != std::string::npos, text.c_str());
    }

    // With "Automatski proračun" on, every committed edit recalculates at once; faults go to the
    // status line instead of message boxes. The choice is remembered.
    void automaticRecalculationFollowsEveryEdit() {
        {
            TWindow w;
            QVERIFY(!w->AutoCalculate()); // off by default
            QVERIFY(ShowAndActivate(*w.Form));
            w->actAutoCalc->trigger();
            QTRY_VERIFY(w->HaveResults());
            QCOMPARE(w->Input().L, 28.0);
            const QString before = w->memResults->toPlainText();

            ClickCell(*w->grdParams, RowOf("L"), 1);
            Type(QStringLiteral("26"));
            PressKey(Qt::Key_Return);
            QTRY_VERIFY(w->HaveResults());
            QCOMPARE(w->Input().L, 26.0);
            QVERIFY(w->memResults->toPlainText() != before);
            QVERIFY(w->memResults->toPlainText().startsWith(Q("KRITIČNI PRESJEK")));

            // A faulty edit: a status line, no message box, the cell marked, no results.
            ClickCell(*w->grdParams, RowOf("RH"), 1);
            Type(QStringLiteral("150"));
            PressKey(Qt::Key_Return);
            QTRY_VERIFY(w->lblStatus->isVisible());
            QVERIFY(w->lblStatus->text().contains(Q("Relativna vlažnost")));
            QVERIFY(w.Script->Errors.empty());
            QVERIFY(!w->HaveResults());
            QVERIFY(w->memResults->toPlainText().isEmpty());
            QVERIFY(w->grdParams->IsMarked(RowOf("RH"), 1));
            // The focus stayed where Enter put it.
            QCOMPARE(w->grdParams->currentRow(), RowOf("TS"));

            ClickCell(*w->grdParams, RowOf("RH"), 1);
            Type(QStringLiteral("70"));
            PressKey(Qt::Key_Return);
            QTRY_VERIFY(w->HaveResults());
            QVERIFY(!w->lblStatus->isVisible());

            // A list the user picks recalculates too.
            w->cbFck->setFocus();
            QTest::keyClick(w->cbFck, Qt::Key_Down);
            QTRY_COMPARE(w->Input().Fck, 50.0);
            QVERIFY(w->HaveResults());
        }
        TWindow again;
        QVERIFY(again->AutoCalculate());
        QTRY_VERIFY(again->HaveResults());
        again->actAutoCalc->trigger();
        QVERIFY(!TWindow()->AutoCalculate());
    }
};

} // namespace velmora

QTEST_MAIN(velmora::TEditingTest)
#include "editing_test.moc"
