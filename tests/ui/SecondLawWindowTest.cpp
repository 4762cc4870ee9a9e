// SPDX-License-Identifier: GPL-3.0-or-later
// The second-law window driven through its widgets, offscreen: opened from the
// menu, refilled after a calculation, the outside temperatures typed (kept in
// the settings file, refused when they are no temperature), Ctrl+C and F1.

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <memory>
#include <utility>

#include "common/NumberText.h"
#include "exergy/ExergyTable.h"
#include "ui/AppSettings.h"
#include "ui/GuiMessages.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/SecondLawWindow.h"
#include "ui/charts/ChartView.h"

using kelvara::C;
using kelvara::TBoundaryField;
using namespace kelvara::ui;

// Qt Test fixture: init runs before each private slot and cleanup after it, so every test starts
// from a fresh main window whose two settings files have just been removed.
class SecondLawWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Records the text of every message that would have been shown in a box; tests end by checking
    // it is empty, meaning nothing was reported.
    QStringList boxes_;
    // The main window under test; it is reset in cleanup, and also mid-test to stand for quitting
    // before a restart.
    std::unique_ptr<TFMain> w_;

    // Both settings files sit in the temporary directory, and init, Start and the ini check all
    // use these same paths, so a restarted window reads what the previous one left.
    TAppPaths Paths() const {
        return {dir_.filePath(QStringLiteral("kelvara.ini")), dir_.filePath(QStringLiteral("window.ini"))};
    }
    // The modal hook only shows the dialog and unsaved-changes prompts always answer Discard, so
    // nothing waits for a user in the offscreen run.
    void Start() {
        w_ = std::make_unique<TFMain>(Paths());
        w_->ExecModal = [](QDialog* d) { d->show(); };
        w_->AskUnsaved = [](QWidget*, const QString&) { return TFMain::TUnsaved::Discard; };
        w_->show();
    }
    // Opens the window through its menu action, as a user would; a failed exposure wait only
    // warns, so the later checks are the ones that fail.
    TSecondLawWindow* Open() {
        w_->ActionSecondLaw()->trigger();
        TSecondLawWindow* s = w_->SecondLawWindow();
        if (!QTest::qWaitForWindowExposed(s)) qWarning("second-law window not exposed");
        return s;
    }
    // Types as a user does: focus, select all so the new text replaces the old, then the keys.
    // Empty text becomes a Delete on the selection, emptying the field. Qt::Key_unknown sends no
    // final key, leaving the value to be taken when focus leaves.
    static void Type(QLineEdit* e, const QString& text, Qt::Key key = Qt::Key_Return) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
        if (key != Qt::Key_unknown) QTest::keyClick(e, key);
    }
    // The row of a component in the table, -1 when it is not there.
    static int Row(const TSecondLawWindow* s, const QString& name) {
        // Only column 0, the component name, is compared; the first matching row wins.
        for (int r = 0; r < s->Grid()->rowCount(); ++r)
            if (s->Grid()->item(r, 0)->text() == name) return r;
        return -1;
    }
    // Column 1 of the totals table holds the figure; the tests read row 3 and expect it to move
    // when temperatures change.
    static QString Total(const TSecondLawWindow* s, int row) { return s->Totals()->item(row, 1)->text(); }

private slots:
    void init() {
        boxes_.clear();
        // Messages are captured instead of shown, so an unexpected one shows up in boxes_ rather
        // than blocking.
        SetMessagePresenter([this](QWidget*, const QString& text) { boxes_ << text; });
        // Removing both files makes each test start from defaults, whatever an earlier test typed.
        QFile::remove(Paths().preferencesIni);
        QFile::remove(Paths().userSettings);
        Start();
    }
    void cleanup() { w_.reset(); }

    void opensFromTheMenuWithOneRowPerComponent() {
        QCOMPARE(w_->ActionSecondLaw()->text(), QStringLiteral("Second principe…"));
        TSecondLawWindow* s = Open();
        QVERIFY(s->isVisible());
        QVERIFY(!s->isModal());
        const auto figures = w_->Flow().Exergy();
        QVERIFY(figures);
        // One grid row per component in the flow's exergy figures.
        QCOMPARE(s->Grid()->rowCount(), static_cast<int>(figures->components.size()));
        QCOMPARE(s->Grid()->horizontalHeaderItem(5)->text(), QStringLiteral("ExD (kW)"));
        QCOMPARE(s->Grid()->item(0, 0)->text(), QStringLiteral("Absorbeur"));
        QCOMPARE(s->Totals()->rowCount(), 6);
        QVERIFY(s->Caption()->text().contains(QStringLiteral("T0 = 25.0 °C")));
        QVERIFY(s->Caption()->text().contains(QStringLiteral("internes")));
        // With a computed cycle and no outside temperatures, both the status line and the warnings
        // stay hidden.
        QVERIFY(!s->Status()->isVisible());
        QVERIFY(!s->Warnings()->isVisible());
        // The bars: one per component that destroys exergy, with their names on the axis.
        const kelvara::TDrawn drawn = s->Chart()->Drawn();
        QVERIFY(!drawn.curves.empty());
        QCOMPARE(drawn.curves.front().name, QStringLiteral("ExD"));
        // The curve has one point per bar of the window's model, not per grid row.
        QCOMPARE(drawn.curves.front().points, static_cast<int>(s->Model().Bars().size()));
        QCOMPARE(drawn.labels.front().text, QString::fromStdString(s->Model().Bars().front().label));
        QVERIFY(drawn.labels.front().visible);
        // Every column's title fits in its column: nothing cut.
        for (int c = 0; c < s->Grid()->columnCount(); ++c) {
            const QString title = s->Grid()->horizontalHeaderItem(c)->text();
            // Each column must be at least as wide as its title drawn in the grid's font; the
            // failing title is printed.
            QVERIFY2(s->Grid()->columnWidth(c) >= s->Grid()->fontMetrics().horizontalAdvance(title),
                     qPrintable(title));
        }
        QVERIFY(boxes_.isEmpty());
    }

    void refreshesAfterEachCalculation() {
        TSecondLawWindow* s = Open();
        const int absorber = Row(s, QStringLiteral("Absorbeur"));
        QVERIFY(absorber >= 0);
        // The absorber's column-5 figure and the row-3 total are kept so the change after the new
        // absorber temperature can be seen.
        const QString before = s->Grid()->item(absorber, 5)->text();
        const QString destroyed = Total(s, 3);
        // The window is not refilled by hand here: it must follow the calculation by itself.
        w_->TypeAndEnter(C::LeditTAbs, QStringLiteral("35"));
        QVERIFY(w_->Flow().CurrentCycle()->Valide);
        QVERIFY(s->Grid()->item(absorber, 5)->text() != before);
        QVERIFY(Total(s, 3) != destroyed);
        // The copied text is the TSV built from the same exergy figures the flow holds.
        QCOMPARE(s->CopyText(), QString::fromStdString(
                                    kelvara::ExergyTableTsv(kelvara::MakeExergyTable(*w_->Flow().Exergy()))));

        // Not computed: empty table and chart, and the main window's words.
        w_->TypeAndEnter(C::LeditTAbs, QStringLiteral("60"));
        // At 60 the cycle is not valid, so the grid empties and the status line takes over.
        QVERIFY(!w_->Flow().CurrentCycle()->Valide);
        QCOMPARE(s->Grid()->rowCount(), 0);
        QVERIFY(!s->Totals()->isVisible());
        QVERIFY(s->Status()->isVisible());
        QVERIFY(s->Status()->text().startsWith(QStringLiteral("Cycle non calculé")));
        QVERIFY(s->Chart()->Drawn().curves.empty());

        // Another cycle: its own components.
        w_->CycleAction(1)->trigger();
        QVERIFY(Row(s, QStringLiteral("Condenseur HP / Désorbeur BP")) >= 0);
        QVERIFY(!s->Status()->isVisible());
    }

    void outsideTemperaturesTypedChangeTheFiguresAndAreKept() {
        TSecondLawWindow* s = Open();
        const QString destroyed = Total(s, 3);
        QLineEdit* absorber = s->Boundary(TBoundaryField::Absorber);
        // Typing 25 with Return sets the absorber boundary: 25 °C is held as 298.15 K (25 +
        // 273.15).
        Type(absorber, QStringLiteral("25"));
        QVERIFY(s->Caption()->text().contains(QStringLiteral("extérieures")));
        QVERIFY(w_->Flow().ExergyBoundaries().absorber);
        QCOMPARE(*w_->Flow().ExergyBoundaries().absorber, 298.15);
        QVERIFY(Total(s, 3) != destroyed);
        QCOMPARE(s->Grid()->item(Row(s, QStringLiteral("Absorbeur")), 3)->text(), QStringLiteral("25.0"));
        // An empty style sheet marks the field as accepted; a refused field gets one, read as red.
        QVERIFY(absorber->styleSheet().isEmpty());

        // Leaving the field takes its value too.
        QLineEdit* source = s->Boundary(TBoundaryField::Source);
        // No Return: moving focus to another field must commit 95, held as 368.15 K.
        Type(source, QStringLiteral("95"), Qt::Key_unknown);
        s->Boundary(TBoundaryField::Chilled)->setFocus();
        QVERIFY(w_->Flow().ExergyBoundaries().source);
        QCOMPARE(*w_->Flow().ExergyBoundaries().source, 368.15);

        // A text that is no temperature turns red, says why, and leaves 25 °C in force.
        const QString figures = s->CopyText();
        Type(absorber, QStringLiteral("abc"));
        QVERIFY(!absorber->styleSheet().isEmpty());
        QVERIFY(absorber->toolTip().contains(QStringLiteral("« abc » n'est pas un nombre.")));
        QVERIFY(
            absorber->toolTip().contains(QStringLiteral("La valeur précédente (25 °C) reste en vigueur.")));
        QCOMPARE(*w_->Flow().ExergyBoundaries().absorber, 298.15);
        QCOMPARE(s->CopyText(), figures);
        // -280 °C is below absolute zero (-273.15 °C) and is refused the same way.
        Type(absorber, QStringLiteral("-280"));
        QVERIFY(!absorber->styleSheet().isEmpty());
        QCOMPARE(*w_->Flow().ExergyBoundaries().absorber, 298.15);

        // A source colder than the desorber: the warning in red.
        Type(source, QStringLiteral("40"));
        QVERIFY(s->Warnings()->isVisible());
        QVERIFY(s->Warnings()->text().contains(QStringLiteral("Désorbeur")));
        Type(source, QStringLiteral("95"));
        QVERIFY(!s->Warnings()->isVisible());
        QVERIFY(boxes_.isEmpty());

        // Kept in the settings file as typed, and in force at the next start,
        // before the window is opened.
        w_.reset();
        {
            QSettings ini(Paths().userSettings, QSettings::IniFormat);
            // The ini keeps the text as typed, even the refused "-280", and an untouched field
            // reads as empty.
            QCOMPARE(ini.value(QStringLiteral("SecondLaw/absorbeur")).toString(), QStringLiteral("-280"));
            QCOMPARE(ini.value(QStringLiteral("SecondLaw/source")).toString(), QStringLiteral("95"));
            QCOMPARE(ini.value(QStringLiteral("SecondLaw/evaporateur")).toString(), QString());
        }
        Start();
        const kelvara::TExergyBoundaries b = w_->Flow().ExergyBoundaries();
        // After the restart only the source is in force; the stored "-280" is shown, still red,
        // but not applied.
        QVERIFY(b.source && !b.absorber && !b.condenser && !b.chilled);
        QCOMPARE(*b.source, 368.15);
        TSecondLawWindow* again = w_->SecondLawWindow();
        QCOMPARE(again->Boundary(TBoundaryField::Source)->text(), QStringLiteral("95"));
        QCOMPARE(again->Boundary(TBoundaryField::Absorber)->text(), QStringLiteral("-280"));
        QVERIFY(!again->Boundary(TBoundaryField::Absorber)->styleSheet().isEmpty());
        // Emptied: the internal temperature again.
        Open();
        // Emptying the last field leaves no outside temperature, so the internal ones return.
        Type(again->Boundary(TBoundaryField::Source), QString());
        QVERIFY(!w_->Flow().ExergyBoundaries().External());
        QVERIFY(again->Caption()->text().contains(QStringLiteral("internes")));
    }

    // "Températures des boucles": greyed without the project's loops; with
    // them, the four fields take the loops' mean temperatures, the figures
    // follow and the totals add the cycle's own destruction, the lower bound.
    void theLoopsGiveTheOutsideTemperatures() {
        TSecondLawWindow* s = Open();
        // The button stays greyed until the flow has loops.
        QVERIFY(!s->LoopsButton()->isEnabled());
        kelvara::TLoops loops;
        loops.hot = {100, 1.0};
        loops.cooling = {25, 5.0};
        loops.chilled = {12, 4.0};
        w_->Flow().SetLoops(loops);
        // Remplir is called by hand after SetLoops so the window picks up the loops.
        s->Remplir();
        QVERIFY(s->LoopsButton()->isEnabled());
        QTest::mouseClick(s->LoopsButton(), Qt::LeftButton);
        const std::optional<kelvara::TExergyBoundaries> b = w_->Flow().LoopBoundaries();
        QVERIFY(b.has_value());
        // The field shows the loop temperature in °C to two decimals; a source of 373.15 K would
        // read "100.00".
        QCOMPARE(s->Boundary(TBoundaryField::Source)->text(),
                 QString::fromStdString(kelvara::FloatToStrF(*b->source - 273.15, 2)));
        // In force as written, to the hundredth of a kelvin.
        const kelvara::TExergyBoundaries inForce = w_->Flow().ExergyBoundaries();
        for (const auto& [typed, loop] : {std::pair{inForce.source, b->source}, {inForce.absorber, b->absorber},
                                          {inForce.condenser, b->condenser}, {inForce.chilled, b->chilled}}) {
            QVERIFY(typed && loop);
            // The field text is rounded to 0.01 °C, so the value read back may differ from the
            // loop's by up to 0.005 K, plus a margin for float error.
            QVERIFY(std::abs(*typed - *loop) <= 0.005 + 1e-9);
        }
        QVERIFY(s->Caption()->text().contains(QStringLiteral("extérieures")));
        // With loops, totals row 4 names the cycle's own destruction as the lower bound.
        QVERIFY(s->Totals()->item(4, 0)->text().contains(QStringLiteral("borne basse")));
        QVERIFY(!s->Warnings()->isVisible());
        QVERIFY(boxes_.isEmpty());
    }

    void ctrlCCopiesTheWholeTable() {
        TSecondLawWindow* s = Open();
        QApplication::clipboard()->clear();
        s->Grid()->setFocus();
        // A single cell is made current to show that Ctrl+C copies the whole table, not the
        // selection.
        s->Grid()->setCurrentCell(2, 1);
        QTest::keyClick(s->Grid(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, s->CopyText());
        QVERIFY(copied.startsWith(QStringLiteral("T0 = 25.0 °C")));
        QVERIFY(copied.contains(QStringLiteral("Composant\tQ (kW)\tW (kW)")));
        QVERIFY(copied.contains(QStringLiteral("Rendement exergétique ηII\t")));
        // The same from the context menu.
        QApplication::clipboard()->clear();
        // The totals table carries exactly one action, Copy, giving the same text as Ctrl+C.
        const QList<QAction*> actions = s->Totals()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.front()->text(), QStringLiteral("Copier"));
        actions.front()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void f1AndTheButtonOpenTheHelpPage() {
        TSecondLawWindow* s = Open();
        s->Boundary(TBoundaryField::Condenser)->setFocus();
        // F1 from a field of the window opens the help on its page, secondlaw.html.
        QTest::keyClick(s->Boundary(TBoundaryField::Condenser), Qt::Key_F1);
        QVERIFY(w_->Help()->isVisible());
        QCOMPARE(w_->Help()->Browser()->source().fileName(), QStringLiteral("secondlaw.html"));
        QVERIFY(w_->Help()->Browser()->toPlainText().contains(QStringLiteral("COP réversible")));
        w_->Help()->close();
        // After closing, the window's help button opens it again.
        s->HelpButton()->click();
        QVERIFY(w_->Help()->isVisible());
    }
};

// QTEST_MAIN builds the application and runs the private slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(SecondLawWindowTest)
#include "SecondLawWindowTest.moc"
