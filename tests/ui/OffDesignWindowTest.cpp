// SPDX-License-Identifier: GPL-3.0-or-later
// The off-design window driven through its widgets, offscreen: opened from the
// menu, loops typed (a bad one refused), Dimensionner, Simuler at the design
// and at loops the machine cannot serve, the curves computed and cancelled,
// the cycle on show deciding Dimensionner, F1.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "mainwindow/MainFlow.h"
#include "ui/AppSettings.h"
#include "ui/GuiMessages.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/OffDesignWindow.h"
#include "ui/charts/ChartView.h"

using kelvara::TLoopField;
using namespace kelvara::ui;

class OffDesignWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Texts that would have been shown as message boxes, collected by the presenter installed in
    // init; a test that ends with this list empty showed no box.
    QStringList boxes_;
    // The main window under test, rebuilt for each test by init and destroyed by cleanup, so no
    // state passes from one test to the next.
    std::unique_ptr<TFMain> w_;

    // Both ini files live in the temporary directory, so the test never reads or writes real
    // settings; init removes them so each window starts from defaults.
    TAppPaths Paths() const {
        return {dir_.filePath(QStringLiteral("kelvara.ini")), dir_.filePath(QStringLiteral("window.ini"))};
    }
    // Opens the window the way a user would, through the menu action, then waits until it is
    // exposed so that focus, key clicks and mouse clicks reach it; a window that never shows only
    // warns here, and the callers' checks then fail.
    TOffDesignWindow* Open() {
        w_->ActionOffDesign()->trigger();
        TOffDesignWindow* o = w_->OffDesignWindow();
        if (!QTest::qWaitForWindowExposed(o)) qWarning("off-design window not exposed");
        return o;
    }
    // Selecting everything first makes the typed text replace the old contents; Return commits the
    // edit, so the field's style, tooltip and the button states can be checked right after.
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Returns the second-column text of the first row whose first column equals the caption, or an
    // empty string when no row matches, so a missing row makes the comparison fail instead of
    // stopping the run.
    static QString Value(QTableWidget* t, const QString& caption) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == caption) return t->item(r, 1)->text();
        return {};
    }
    // Polls for up to 60 seconds while events keep being processed, so the running curve
    // computation can report back and finish.
    static void WaitCurves(TOffDesignWindow* o) {
        QTRY_VERIFY_WITH_TIMEOUT(!o->CurvesRunning(), 60000);
    }

private slots:
    // The message presenter is swapped before the window is built, so every message from then on
    // lands in boxes_.
    void init() {
        boxes_.clear();
        SetMessagePresenter([this](QWidget*, const QString& text) { boxes_ << text; });
        QFile::remove(Paths().preferencesIni);
        QFile::remove(Paths().userSettings);
        w_ = std::make_unique<TFMain>(Paths());
        // Modal dialogs are only shown, never run in their own loop, so no dialog can block the
        // test; unsaved changes are always discarded.
        w_->ExecModal = [](QDialog* d) { d->show(); };
        w_->AskUnsaved = [](QWidget*, const QString&) { return TFMain::TUnsaved::Discard; };
        w_->show();
    }
    void cleanup() { w_.reset(); }

    void sizesRatesAndDrawsItsCurves() {
        TOffDesignWindow* o = Open();
        QVERIFY(o->isVisible());
        // Loops suited to the design point are offered.
        for (const kelvara::TLoopFieldInfo& info : kelvara::LoopFields())
            QVERIFY2(!o->Field(info.field)->text().isEmpty(), info.key);
        QVERIFY(o->Series()->isChecked());
        QVERIFY(o->Dimensionner()->isEnabled());
        QVERIFY(!o->Simuler()->isEnabled());  // nothing sized yet
        QVERIFY(!o->Simuler()->toolTip().isEmpty());

        // A flow that is no number: red, said in the tooltip, not used.
        QLineEdit* flow = o->Field(TLoopField::CoolingFlow);
        // Kept to restore the field later and to check that sizing took exactly this flow.
        const QString good = flow->text();
        Type(flow, QStringLiteral("abc"));
        QVERIFY(flow->styleSheet().contains(QStringLiteral("background-color")));
        QVERIFY(flow->toolTip().contains(QStringLiteral("n'est pas un nombre")));
        QVERIFY(!o->Dimensionner()->isEnabled());
        Type(flow, good);
        QVERIFY(flow->styleSheet().isEmpty());
        QVERIFY(o->Dimensionner()->isEnabled());

        QTest::mouseClick(o->Dimensionner(), Qt::LeftButton);
        QVERIFY(w_->Flow().Machine().has_value());
        // Sizing copies the typed loops into the flow, so the stored cooling flow must equal the
        // restored text.
        QCOMPARE(w_->Flow().Loops().cooling.flow, good.toDouble());
        QVERIFY(Value(o->MachineTable(), QStringLiteral("UA absorbeur")).toDouble() > 0);
        QVERIFY(o->Simuler()->isEnabled());

        // At the design loops the design point comes back; the main window keeps its own.
        const QString cop = w_->Edit(kelvara::C::LEditCOP)->text();
        QTest::mouseClick(o->Simuler(), Qt::LeftButton);
        QCOMPARE(o->RateStatus()->text(), QStringLiteral("Point valide."));
        QCOMPARE(Value(o->ResultTable(), QStringLiteral("Puissance frigorifique")), QStringLiteral("100.00"));
        // Only the first four characters are compared, so small rounding differences between the
        // two displays do not matter.
        QCOMPARE(Value(o->ResultTable(), QStringLiteral("COP")).left(4), cop.left(4));
        QVERIFY(o->FlagTable()->rowCount() > 0);
        QCOMPARE(w_->Edit(kelvara::C::LEditCOP)->text(), cop);

        // Far too hot: said in words, the earlier results kept and marked.
        QLineEdit* hot = o->Field(TLoopField::HotTin);
        const QString designHot = hot->text();
        // Forty degrees above the design inlet, for example 90 becomes 130, which the machine
        // cannot serve.
        Type(hot, QString::number(designHot.toDouble() + 40));
        QTest::mouseClick(o->Simuler(), Qt::LeftButton);
        QVERIFY(o->RateStatus()->text().startsWith(QStringLiteral("Point non valide")));
        QVERIFY(o->ResultCaption()->text().contains(QStringLiteral("résultats précédents")));
        QCOMPARE(Value(o->ResultTable(), QStringLiteral("Puissance frigorifique")), QStringLiteral("100.00"));
        // Restored so that the curves below start from the design loops.
        Type(hot, designHot);

        // The curves: cancelled at once, then computed in full while the window answers.
        QTest::mouseClick(o->Tracer(), Qt::LeftButton);
        QVERIFY(o->CurvesRunning());
        QVERIFY(o->Annuler()->isEnabled());
        QVERIFY(!o->Tracer()->isEnabled());
        QTest::mouseClick(o->Annuler(), Qt::LeftButton);
        WaitCurves(o);
        QVERIFY(o->CurveStatus()->text().contains(QStringLiteral("annulé")));
        QVERIFY(o->Tracer()->isEnabled());
        QTest::mouseClick(o->Tracer(), Qt::LeftButton);
        WaitCurves(o);
        QCOMPARE(o->Progress()->value(), o->Progress()->maximum());
        QVERIFY(!o->CurveStatus()->text().contains(QStringLiteral("annulé")));
        // Each chart must draw five curves whose legend ends in °C, with more than a hundred
        // points over all its curves.
        for (kelvara::TChartView* chart : {o->CapacityChart(), o->CopChart()}) {
            int legends = 0, points = 0;
            for (const kelvara::TDrawnCurve& c : chart->Drawn().curves) {
                legends += !c.legend.isEmpty() && c.legend.endsWith(QStringLiteral("°C"));
                points += c.points;
            }
            QCOMPARE(legends, 5);
            QVERIFY(points > 100);
        }
        // Nothing in this run, the refused loop and the invalid point included, may have gone
        // through a message box.
        QVERIFY(boxes_.isEmpty());

        // F1 and "Aide" open the page of this window.
        QTest::keyClick(o->Field(TLoopField::ChilledTin), Qt::Key_F1);
        QVERIFY(w_->Help()->isVisible());
        QCOMPARE(w_->Help()->Browser()->source().fileName(), QStringLiteral("offdesign.html"));
        QVERIFY(w_->Help()->Browser()->toPlainText().contains(QStringLiteral("UA = Q")));
        w_->Help()->close();
        QTest::mouseClick(o->HelpButton(), Qt::LeftButton);
        QVERIFY(w_->Help()->isVisible());
    }

    void dimensionnerFollowsTheCycleOnShow() {
        TOffDesignWindow* o = Open();
        QVERIFY(o->Dimensionner()->isEnabled());
        // Loops never typed follow the design point: hot water for the double effect's HP desorber.
        QLineEdit* hot = o->Field(TLoopField::HotTin);
        QVERIFY(hot->text().toDouble() < 100);
        // Switching the cycle refills an untyped hot loop from the new design point, here above
        // 140 °C.
        w_->CycleAction(1)->trigger();
        QVERIFY(hot->text().toDouble() > 140);
        QTest::mouseClick(o->Dimensionner(), Qt::LeftButton);
        QVERIFY(o->SizingStatus()->text().startsWith(QStringLiteral("Machine dimensionnée")));
        // Typed ones stay.
        Type(hot, QStringLiteral("185"));
        w_->CycleAction(2)->trigger();
        QCOMPARE(hot->text(), QStringLiteral("185"));
        w_->CycleAction(4)->trigger();
        // With this cycle Dimensionner is refused, and the tooltip says why.
        QVERIFY(!o->Dimensionner()->isEnabled());
        QVERIFY(o->Dimensionner()->toolTip().contains(QStringLiteral("ammoniac")));
        w_->CycleAction(0)->trigger();
        QVERIFY(o->Dimensionner()->isEnabled());
        // A non-numeric evaporator temperature in the main window leaves the cycle uncomputed; the
        // clear drops whatever message that may have raised.
        w_->TypeAndEnter(kelvara::C::LeditTEvap, QStringLiteral("abc"));
        boxes_.clear();
        QVERIFY(!o->Dimensionner()->isEnabled());
        QVERIFY(o->Dimensionner()->toolTip().startsWith(QStringLiteral("Cycle non calculé")));
    }
};

QTEST_MAIN(OffDesignWindowTest)
#include "OffDesignWindowTest.moc"
