// "Automatsko dimenzioniranje…" in the window: the search of velmora-cli design on the input on
// screen, in a thread of its own, stopped on request, and its counts applied to the tendon grid.
#include "design_dialog.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace velmora {

using namespace velmora::test;

class TDesignDialogTest : public QObject {
    Q_OBJECT

private:
    TPrivateSession Session;

private slots:
    void initTestCase() { QVERIFY(Session.Start()); }

    void init() { ClearSettings(); }

    void proposalIsAppliedToTheTendonGrid() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        // More strands than needed, and the second tendon in grid row 4 behind two empty rows:
        // the proposal goes back to the rows the tendons came from.
        QTableWidget& grid = *w->grdTendons;
        grid.item(0, 1)->setText(QStringLiteral("9"));
        for (int c = 1; c <= 3; ++c) {
            grid.item(3, c)->setText(grid.item(1, c)->text());
            grid.item(1, c)->setText({});
        }
        grid.item(3, 1)->setText(QStringLiteral("9"));
        QVERIFY(w->RunCalculation());
        const TInput before = w->Input();
        TFormState expected = w->FormState();

        QPointer<TDesignDialog> dialog = w->DesignClick();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialog->cbMode->setCurrentIndex(0); // the same count in every row
        dialog->btnStart->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), 60000);
        QVERIFY(dialog->Result().has_value());
        const TDesignResult& result = *dialog->Result();
        QVERIFY(result.Found);
        QVERIFY(result.Proved);

        // The same search the command line runs.
        TDesignOptions options;
        options.Mode = TDesignMode::Same;
        const TDesignResult direct = DesignStrands(before, options);
        QVERIFY(direct.Found);
        const std::int32_t strands = direct.Design.Tendons[0].Strands;
        QCOMPARE(result.Design.Tendons[0].Strands, strands);
        QCOMPARE(result.Design.Tendons[1].Strands, strands);
        QVERIFY(strands < 9);

        const QString text = dialog->memProposal->toPlainText();
        const QString after = QString::number(strands);
        QVERIFY2(text.contains(Q("Natega 1: 9 → ") + after), qPrintable(text));
        QVERIFY2(text.contains(Q("Natega 2: 9 → ") + after), qPrintable(text));
        QVERIFY2(text.contains(Q("Mjerodavne provjere")), qPrintable(text));
        QVERIFY2(text.contains(Q("dokazano najbolji")), qPrintable(text));
        QVERIFY(dialog->btnApply->isEnabled());

        dialog->btnApply->click();
        QTRY_VERIFY(dialog.isNull()); // closed and gone
        expected.Tendons[0][0] = after.toStdString();
        expected.Tendons[3][0] = after.toStdString();
        QCOMPARE(w->FormState(), expected);
        // A change like any other: modified, results out of date, undone by not saving.
        QVERIFY(w->isWindowModified());
        QVERIFY(!w->HaveResults());
    }

    // A search that takes long keeps the window responsive, shows its progress and stops on
    // request with the best design so far, not proved.
    void longSearchRunsAsideAndStops() {
        TWindow w;
        SetParamCell(*w.Form, "QK", "900"); // no count passes: the search has to go far
        QPointer<TDesignDialog> dialog = w->DesignClick();
        QVERIFY(dialog);
        dialog->cbMode->setCurrentIndex(1); // each row its own count
        dialog->spMaxStrands->setValue(400);
        dialog->btnStart->click();
        QVERIFY(dialog->IsRunning());
        QVERIFY(!dialog->btnStart->isEnabled());
        QVERIFY(dialog->btnStop->isEnabled());
        // The window's own events keep coming while the search runs.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10 && dialog->pbProgress->value() > 0, 20000);
        QVERIFY(dialog->IsRunning());
        dialog->btnStop->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->IsRunning(), 20000);
        QVERIFY(dialog->Result().has_value());
        QVERIFY(dialog->Result()->Stopped);
        QVERIFY(!dialog->Result()->Proved);
        QVERIFY(!dialog->btnApply->isEnabled());

        // Closing the dialog during a search stops it too.
        dialog->btnStart->click();
        QVERIFY(dialog->IsRunning());
        dialog->btnClose->click();
        QTRY_VERIFY(dialog.isNull());
    }

    // A faulty cell stops the command before any dialog, and is shown.
    void faultyCellOpensNoDialog() {
        TWindow w;
        QVERIFY(ShowAndActivate(*w.Form));
        SetParamCell(*w.Form, "Bf", "x");
        QCOMPARE(w->DesignClick(), nullptr);
        QCOMPARE(w.Script->Errors, std::vector<std::string>{"Neispravan broj: Širina pojasa bf"});
        QVERIFY(w->grdParams->IsMarked(RowOf("Bf"), 1));
        QCOMPARE(w->grdParams->currentRow(), RowOf("Bf"));
    }
};

} // namespace velmora

QTEST_MAIN(velmora::TDesignDialogTest)
#include "design_dialog_test.moc"
