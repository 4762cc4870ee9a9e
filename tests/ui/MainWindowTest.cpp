// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its windows driven through their widgets, offscreen: what
// the user types and clicks reaches the flow, and the flow's state reaches the
// widgets. The flow's own behaviour is tested without a screen elsewhere.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "column/Colonne.h"
#include "common/NumberText.h"
#include "ui/AboutWindow.h"
#include "ui/AppSettings.h"
#include "ui/CsvExport.h"
#include "ui/CalculetteWindow.h"
#include "ui/FicheColonneWindow.h"
#include "ui/FieldWidth.h"
#include "ui/GuiMessages.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/OffDesignWindow.h"
#include "ui/PerformanceMapWindow.h"
#include "ui/PointsTableWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/SchematicView.h"
#include "ui/SecondLawWindow.h"
#include "ui/StudyWindow.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/GaxProfileWindow.h"

using kelvara::C;
using kelvara::PrefField;
using kelvara::TCalculette;
using namespace kelvara::ui;

// Registers TLanguage with Qt's meta-type system, which QTest::addColumn<TLanguage> and QFETCH
// need before the data-driven layout test can carry a language in its rows.
Q_DECLARE_METATYPE(kelvara::ui::TLanguage)

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList boxes_;  // one entry per message box the window opened
    QStringList asked_;  // one entry per question about unsaved inputs
    // What AskUnsaved answers when the window asks about unsaved inputs; init puts it back to
    // Discard, so a test that sets Cancel does not carry it over to the next test.
    TFMain::TUnsaved unsavedAnswer_ = TFMain::TUnsaved::Discard;
    // Owned here and rebuilt by init for each test; destroying it through reset() ends the
    // window's run, which is when preferences get written (see preferencesAreWrittenAtTheEnd).
    std::unique_ptr<TFMain> w_;

    // Both settings files live in the temporary folder, so no test reads or writes the user's real
    // settings; init deletes them before each window is built.
    TAppPaths Paths() const {
        return {dir_.filePath(QStringLiteral("kelvara.ini")), dir_.filePath(QStringLiteral("window.ini"))};
    }
    // The text the field shows, not the flow's value; tests compare the two through Flow().Text to
    // check that the widgets follow the flow.
    QString Text(C c) const { return w_->Edit(c)->text(); }
    // Replaces the text of a field as the user does: select all, type, then the key.
    static void Type(QLineEdit* e, const QString& text, Qt::Key key = Qt::Key_Return) {
        // Focus first, so the key events land in the field as typed; selectAll then makes the
        // typed text replace the old text instead of joining it.
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        // Qt::Key_unknown means type without any final key, so the field holds the new text but
        // nothing is committed; several tests rely on this to show that typing alone computes
        // nothing.
        if (key != Qt::Key_unknown) QTest::keyClick(e, key);
    }
    // The same typing, aimed at the main window's field for that control.
    void Type(C c, const QString& text, Qt::Key key = Qt::Key_Return) { Type(w_->Edit(c), text, key); }

    // The next modal window runs its own event loop, as for the user, and act
    // plays the user's part in it; a window act leaves open is closed after it
    // (stillOpen_ says so).
    bool stillOpen_ = false;
    void ExecThen(std::function<void(QDialog*)> act) {
        // Cleared on each use, so a true left by an earlier modal cannot make a later check pass.
        stillOpen_ = false;
        // Replaces the hook the window runs its modal windows through; it stays installed until
        // the next assignment, so every modal opened after this runs act.
        w_->ExecModal = [this, act](QDialog* d) {
            // A zero-delay timer runs act once d->exec() has started its event loop, so act sees
            // the window modal, as the user does; with d as context the call is dropped if d is
            // destroyed first.
            QTimer::singleShot(0, d, [this, d, act] {
                act(d);
                // A window act left open would block exec() forever; rejecting it ends the loop,
                // and stillOpen_ lets the test check that act itself closed it.
                if (d->isVisible()) {
                    stillOpen_ = true;
                    d->done(QDialog::Rejected);
                }
            });
            // Blocks until the window is done, as the real modal does, so trigger() returns only
            // after act has run.
            d->exec();
        };
    }

private slots:
    // Run by QtTest before each test function: each test starts from a new window, no settings
    // files and no recorded boxes.
    void init() {
        boxes_.clear();
        // Message boxes become entries in boxes_ instead of windows, so no test blocks on a box
        // and each can count exactly how many were shown and read their text.
        SetMessagePresenter([this](QWidget*, const QString& text) { boxes_ << text; });
        InstallChartActionMessages();  // as the program does
        // Removed before the window is built, because the window reads both files when
        // constructed; a value saved by an earlier test would otherwise change this test's
        // defaults.
        QFile::remove(Paths().preferencesIni);
        QFile::remove(Paths().userSettings);
        w_ = std::make_unique<TFMain>(Paths());
        // By default a modal window is only shown, so the action returns at once and the test can
        // drive the window afterwards; ExecThen replaces this when a real modal loop is wanted.
        w_->ExecModal = [](QDialog* d) { d->show(); };
        asked_.clear();
        // Records the project named in each question and returns the answer the test chose, so no
        // question window blocks the run.
        w_->AskUnsaved = [this](QWidget*, const QString& project) {
            asked_ << project;
            return unsavedAnswer_;
        };
        unsavedAnswer_ = TFMain::TUnsaved::Discard;
        // Widgets report isVisible() only once their top-level window is shown, and the panel
        // checks depend on it.
        w_->show();
    }
    // Run after each test function: destroying the window here lets it write its settings before
    // the next init deletes them.
    void cleanup() {
        w_.reset();
        // The composition is set through a free function, so it outlives the window; putting back
        // the water fraction keeps the next test's expected texts such as "w (-)".
        kelvara::SetCompositionInUse(kelvara::TComposition::WaterFraction);
    }

    // The single-effect H2O-LiBr cycle is loaded and computed at start-up, with no box shown: a
    // COP of 0.784 at a desorber outlet of 89.1.
    void startsOnTheSingleEffectComputed() {
        QCOMPARE(w_->windowTitle(), QStringLiteral("H20-LiBr, Simple Effet"));
        QCOMPARE(Text(C::LEditCOP), QStringLiteral("0.784"));
        QCOMPARE(Text(C::LeditTDes), QStringLiteral("89.1"));
        QVERIFY(w_->Widget(C::PanelCycleH2O)->isVisible());
        QVERIFY(!w_->Widget(C::PanelCycleNH3)->isVisible());
        QVERIFY(w_->Button(C::ButtonTab)->isEnabled());
        QCOMPARE(w_->Schematic()->Picture(), 0);
        QVERIFY(boxes_.isEmpty());
    }

    // Each row triggers a cycle's menu entry and checks its caption, one control shown, one hidden
    // and the schematic picture; the picture number is not the menu index (the GAX cycle, entry 5,
    // shows picture 6).
    void eachMenuEntrySelectsItsCycle() {
        const struct {
            int index;
            const char* caption;
            C shown, hidden;
            int picture;
        } cases[] = {
            {1, "H20-LiBr, Double Effet parallèle", C::LEditFlowPauvre_HP, C::ButtonEq, 1},
            {2, "H20-LiBr, Double Effet Serie HP-->MP", C::ButtonEq, C::LeditRdtPompe_HP, 2},
            {3, "H20-LiBr, Double Effet Serie MP-->HP", C::LeditRdtPompe_HP, C::BtnGAX, 3},
            {4, "NH3-H2O, Simple Effet", C::BtnCol, C::ButtonEq, 4},
            {5, "NH3-H2O, GAX", C::BtnGAX, C::LEditBilan, 6},
            {0, "H20-LiBr, Simple Effet", C::LEditCOP, C::LEditDT2, 0},
        };
        // The last row comes back to the single effect, so the evaporator check after the loop
        // sees that cycle's default of 2.0 restored.
        for (const auto& c : cases) {
            w_->CycleAction(c.index)->trigger();
            QCOMPARE(w_->windowTitle(), QString::fromUtf8(c.caption));
            QVERIFY2(w_->Widget(c.shown)->isVisible(), c.caption);
            QVERIFY2(!w_->Widget(c.hidden)->isVisible(), c.caption);
            QCOMPARE(w_->Schematic()->Picture(), c.picture);
            // Every field shows what the flow holds.
            for (C f : {C::LEditCOP, C::LEditRC, C::LEditQAbs, C::LEditFlowRef})
                QCOMPARE(Text(f).toStdString(), w_->Flow().Text(f));
        }
        // Switching back reloads the cycle's defaults, not the values typed before.
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("2.0"));
        QVERIFY(boxes_.isEmpty());
    }

    // Typing alone and Tab leave the COP unchanged; only Enter, from either key, recomputes.
    void enterRecomputesOtherKeysOnlyEdit() {
        const QString cop = Text(C::LEditCOP);
        // Typed with no final key: the field holds "95" but the flow has not been asked to
        // compute.
        Type(C::LeditTDes, QStringLiteral("95"), Qt::Key_unknown);
        QCOMPARE(Text(C::LeditTDes), QStringLiteral("95"));
        QCOMPARE(Text(C::LEditCOP), cop);
        // Leaving the field with Tab does not commit the value either.
        QTest::keyClick(w_->Edit(C::LeditTDes), Qt::Key_Tab);
        QCOMPARE(Text(C::LEditCOP), cop);
        // The keypad's Enter counts as Enter.
        QTest::keyClick(w_->Edit(C::LeditTDes), Qt::Key_Enter, Qt::KeypadModifier);
        // The COP changes and matches the flow's text, so the keypad Enter reached the
        // computation.
        QVERIFY(Text(C::LEditCOP) != cop);
        QCOMPARE(Text(C::LEditCOP).toStdString(), w_->Flow().Text(C::LEditCOP));
        QVERIFY(boxes_.isEmpty());
    }

    // A text that is not a number gives exactly one box, with no second box from the same key
    // press.
    void aBadTextGivesExactlyOneBox() {
        Type(C::LeditTEvap, QStringLiteral("abc"));
        QCOMPARE(boxes_.size(), 1);
        // The message repeats the text typed inside quotes, so the user sees what was refused.
        QVERIFY2(boxes_[0].contains(QStringLiteral("'abc' is an invalid float")), qPrintable(boxes_[0]));
        // Corrected, Enter recomputes without a box.
        Type(C::LeditTEvap, QStringLiteral("2"));
        QCOMPARE(boxes_.size(), 1);
        // Back at the default 2 °C the default COP returns, so the bad entry left no trace in the
        // flow.
        QCOMPARE(Text(C::LEditCOP), QStringLiteral("0.784"));
    }

    // The circulation-ratio field carries the flag: an absorber at 60 °C gives the error text on
    // red with the COP at "N/A" and the absorber duty disabled; 45 °C gives yellow; 34 °C clears
    // the colour and enables the duty again.
    void flagLevelsAreDrawnInTheirColours() {
        Type(C::LeditTAbs, QStringLiteral("60"));
        QCOMPARE(Text(C::LEditRC), QStringLiteral("xr < xp !"));
        QVERIFY(w_->Edit(C::LEditRC)->styleSheet().contains(QStringLiteral("background-color: rgb(255,0,0)")));
        QCOMPARE(Text(C::LEditCOP), QStringLiteral("N/A"));
        QVERIFY(!w_->Edit(C::LEditQAbs)->isEnabled());
        Type(C::LeditTAbs, QStringLiteral("45"));
        QVERIFY(w_->Edit(C::LEditRC)->styleSheet().contains(QStringLiteral("background-color: rgb(255,255,0)")));
        Type(C::LeditTAbs, QStringLiteral("34"));
        QVERIFY(w_->Edit(C::LEditRC)->styleSheet().isEmpty());
        QVERIFY(w_->Edit(C::LEditQAbs)->isEnabled());
    }

    // An input outside its range is refused with one box, yet, unlike a bad duty, the text stays
    // in the field, marked red with the box's text as its tooltip, and the results are cleared.
    void aRefusedInputIsMarkedWithItsReason() {
        Type(C::LeditTEvap, QStringLiteral("-500"));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].startsWith(QStringLiteral("Température d'évaporation : -500 °C hors du domaine")),
                 qPrintable(boxes_[0]));
        QLineEdit* e = w_->Edit(C::LeditTEvap);
        QVERIFY(e->styleSheet().contains(QStringLiteral("background-color: rgb(255,0,0)")));
        QCOMPARE(e->toolTip(), boxes_[0]);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("-500"));
        QCOMPARE(Text(C::LEditCOP), QStringLiteral("N/A"));
        // After a refused input the ratio field is empty, not left with the previous run's value.
        QCOMPARE(Text(C::LEditRC), QString());
        Type(C::LeditTEvap, QStringLiteral("2"));
        QCOMPARE(boxes_.size(), 1);
        // A valid value clears both the red mark and the tooltip, with no new box.
        QVERIFY(e->styleSheet().isEmpty());
        QVERIFY(e->toolTip().isEmpty());
        QCOMPARE(Text(C::LEditCOP), QStringLiteral("0.784"));
    }

    // A negative duty and a non-number each give one box and put the field back to the duty in
    // force, 100.0; then the largest duty is accepted and every duty and flow field must still
    // show its whole number.
    void aRefusedDutyPutsTheFieldBackAndLargeNumbersShowWhole() {
        Type(C::LEditQEvap, QStringLiteral("-100"));
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(Text(C::LEditQEvap), QStringLiteral("100.0"));
        Type(C::LEditQEvap, QStringLiteral("abc"));
        QCOMPARE(boxes_.size(), 2);
        QCOMPARE(Text(C::LEditQEvap), QStringLiteral("100.0"));
        // The largest duty: every number within its field, none cut.
        Type(C::LEditQEvap, QStringLiteral("1e9"));
        QCOMPARE(boxes_.size(), 2);
        for (C c : {C::LEditQEvap, C::LEditQAbs, C::LEditQCond, C::LEditQdes, C::LEditQHX_BP, C::LEditWp,
                    C::LEditFlowRef, C::LEditFlowRiche, C::LEditFlowPauvre}) {
            QLineEdit* f = w_->Edit(c);
            // WidthToShow gives the pixels the text needs in that field; the failure message shows
            // the text and the field's width.
            QVERIFY2(WidthToShow(f, f->text()) <= f->width(),
                     qPrintable(f->text() + QStringLiteral(" in ") + QString::number(f->width()) +
                                QStringLiteral(" px")));
        }
    }

    // The results scale with the evaporator duty: halving it from 100 to 50 halves the absorber
    // duty, within 0.1 because both are read back from rounded texts.
    void evaporatorDutyScalesTheResults() {
        const double abs100 = Text(C::LEditQAbs).toDouble();
        Type(C::LEditQEvap, QStringLiteral("50"));
        // The duty is shown with one decimal, so "50" typed reads back as "50.0".
        QCOMPARE(Text(C::LEditQEvap), QStringLiteral("50.0"));
        QVERIFY(qAbs(Text(C::LEditQAbs).toDouble() - abs100 / 2) < 0.1);
    }

    // On the NH3-H2O single effect the column button is enabled only once the first option is
    // ticked; the second option changes the schematic from picture 4 to picture 5 and recomputes.
    void optionsOfTheAmmoniaWaterPanel() {
        w_->CycleAction(4)->trigger();
        QVERIFY(!w_->Button(C::BtnCol)->isEnabled());
        // The click lands 4 px from the left edge, at mid-height, where the check box itself is
        // drawn, whatever the widget's width.
        QTest::mouseClick(w_->Option(0), Qt::LeftButton, {}, QPoint(4, w_->Option(0)->height() / 2));
        // The tick reaches the flow's first option group, not just the widget.
        QVERIFY(w_->Flow().CheckGroup1()[0].checked);
        QVERIFY(w_->Button(C::BtnCol)->isEnabled());
        QCOMPARE(w_->Schematic()->Picture(), 4);
        QTest::mouseClick(w_->Option(1), Qt::LeftButton, {}, QPoint(4, w_->Option(1)->height() / 2));
        QCOMPARE(w_->Schematic()->Picture(), 5);
        QCOMPARE(Text(C::LEditCOP).toStdString(), w_->Flow().Text(C::LEditCOP));
    }

    // On the series HP-->MP cycle, a desorber outlet of 155 °C leaves the balance non-zero;
    // "Equilibrer" brings it back to 0.0 by changing that outlet temperature, which the window
    // then shows as the flow holds it.
    void equilibrerOnTheSeriesCycle() {
        w_->CycleAction(2)->trigger();
        // Move the HP desorber off balance, then balance it again.
        Type(C::LeditTDes_HP, QStringLiteral("155"));
        QVERIFY(Text(C::LEditBilan) != QStringLiteral("0.0"));
        QPushButton* eq = w_->Button(C::ButtonEq);
        QCOMPARE(eq->text(), QStringLiteral("Equilibrer"));
        QVERIFY(eq->isVisible() && eq->isEnabled());
        QTest::mouseClick(eq, Qt::LeftButton);
        QCOMPARE(Text(C::LEditBilan), QStringLiteral("0.0"));
        QCOMPARE(Text(C::LeditTDes_HP).toStdString(), w_->Flow().Text(C::LeditTDes_HP));
        QVERIFY(Text(C::LeditTDes_HP) != QStringLiteral("155.0"));
    }

    // Save, save again, save as, change cycle, open, cancelled open, missing file and the
    // recent-files menu, in that order, since each step depends on the files and title the
    // previous one left.
    void projectSaveAndOpenRoundTrip() {
        const QString base = dir_.filePath(QStringLiteral("projet"));
        w_->CycleAction(5)->trigger();
        Type(C::LeditDTEvap, QStringLiteral("7.5"));
        // The dialog answers with a path without an extension; the window adds ".kvx".
        w_->Dialogs.save = [&](QWidget*, const QString&) { return base; };
        w_->ActionSave()->trigger();
        QFile file(base + QStringLiteral(".kvx"));  // the extension is added
        QVERIFY(file.exists());
        QVERIFY(file.size() > qint64(104));  // the record, then the section
        // The status bar's file label, found by its object name, shows the saved file's name.
        QVERIFY(w_->statusBar()->findChild<QLabel*>(QStringLiteral("StatusFile"))->text().contains("projet.kvx"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet.kvx"));

        // "Enregistrer" now saves to that file without a dialog; "Enregistrer sous…" asks.
        int asked = 0;
        // Counts the times the save dialog is asked for, so a plain save can be seen to skip it.
        w_->Dialogs.save = [&](QWidget*, const QString&) {
            ++asked;
            return base + QStringLiteral("2");
        };
        Type(C::LeditDTEvap, QStringLiteral("6"));
        // Any edit after a save marks the title with " *"; saving removes the mark.
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet.kvx *"));
        w_->ActionSave()->trigger();
        QCOMPARE(asked, 0);
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet.kvx"));
        // "Enregistrer sous…" shows its key, and the key saves as.
        QCOMPARE(w_->ActionSaveAs()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        // A key shortcut reaches its action only while the window is active, so the test waits for
        // activation before sending Ctrl+Shift+S.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        QTest::keyClick(w_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet2.kvx"));
        // projet2.kvx is saved with 7.5 while projet.kvx keeps 6, so the later open can tell which
        // file was read; the save also leaves nothing unsaved for the cycle change.
        Type(C::LeditDTEvap, QStringLiteral("7.5"));
        w_->ActionSave()->trigger();

        // Choosing another cycle with nothing unsaved asks nothing; the
        // window then shows no project file.
        w_->CycleAction(0)->trigger();
        // Nothing was unsaved, so no question was asked before switching.
        QVERIFY(asked_.isEmpty());
        QCOMPARE(w_->statusBar()->findChild<QLabel*>(QStringLiteral("StatusFile"))->text(), QString());
        QCOMPARE(w_->windowTitle(), QStringLiteral("H20-LiBr, Simple Effet"));
        w_->Dialogs.open = [&](QWidget*, const QString&) { return base + QStringLiteral(".kvx"); };
        w_->ActionOpen()->trigger();
        // Opening restores the file's cycle and name in the title, and the evaporator difference
        // saved second, 6.0, not the first save's 7.5.
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet.kvx"));
        QCOMPARE(Text(C::LeditDTEvap), QStringLiteral("6.0"));
        QCOMPARE(Text(C::LeditWRef1), QStringLiteral("99.500"));

        // A cancelled dialog does nothing; a missing file says so once.
        w_->Dialogs.open = [](QWidget*, const QString&) { return QString(); };
        w_->ActionOpen()->trigger();
        QVERIFY(boxes_.isEmpty());
        w_->Dialogs.open = [&](QWidget*, const QString&) { return dir_.filePath(QStringLiteral("absent.kvx")); };
        // Opening a path that does not exist shows one box and leaves the project that was open in
        // place.
        w_->ActionOpen()->trigger();
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(boxes_[0].startsWith(QStringLiteral("File handling error occurred. Details: ")));
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet.kvx"));

        // Both projects are in "Fichiers récents", newest first; the missing one is not.
        emit w_->RecentMenu()->aboutToShow();
        const auto recent = w_->RecentMenu()->actions();
        QCOMPARE(recent.size(), 2);
        // projet.kvx was opened last, so it comes first; absent.kvx failed to open and is not
        // listed.
        QVERIFY(recent[0]->text().endsWith(QStringLiteral("projet.kvx")));
        QVERIFY(recent[1]->text().endsWith(QStringLiteral("projet2.kvx")));
        // Triggering a recent entry opens that file directly, with no dialog.
        recent[1]->trigger();
        QCOMPARE(w_->windowTitle(), QStringLiteral("NH3-H2O, GAX — projet2.kvx"));
    }

    // Inputs changed since the last save are not left behind without asking:
    // Annuler keeps everything, Ne pas enregistrer goes on.
    void unsavedInputsAreAskedAbout() {
        // Typing 3 leaves the project unsaved, so changing cycles must ask first.
        Type(C::LeditTEvap, QStringLiteral("3"));
        unsavedAnswer_ = TFMain::TUnsaved::Cancel;
        w_->CycleAction(1)->trigger();
        // The question names "ce projet" because this project has no file yet; it is asked once.
        QCOMPARE(asked_, QStringList{QStringLiteral("ce projet")});
        QCOMPARE(w_->Flow().CycleKind(), kelvara::TCycleKind::LiBrSingleEffect);
        // With Annuler nothing changes: same cycle and the typed 3 still in the field.
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("3"));
        // close() returns false when the close is refused, so quitting also stops at the question.
        QVERIFY(!w_->close());  // quitting is cancelled too
        unsavedAnswer_ = TFMain::TUnsaved::Discard;
        w_->CycleAction(1)->trigger();
        QCOMPARE(w_->Flow().CycleKind(), kelvara::TCycleKind::LiBrDoubleParallel);
    }

    // Up/Down and the wheel step a field and compute at once; Ctrl+Z in a
    // field undoes the window's last input, Ctrl+Y redoes it; "Valeurs par
    // défaut" restores the cycle's defaults as one more entry.
    void liveStepsUndoAndDefaults() {
        // Up adds 0.1 (2.0 to 2.1), Shift+Down takes 1.0 (2.1 to 1.1), and a wheel of two notches
        // (240, two steps of 120) adds 0.2 (1.1 to 1.3); each step computes at once and is one
        // undo entry.
        QLineEdit* tevap = w_->Edit(C::LeditTEvap);
        const QString cop = Text(C::LEditCOP);
        tevap->setFocus();
        QTest::keyClick(tevap, Qt::Key_Up);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("2.1"));
        QVERIFY(Text(C::LEditCOP) != cop);
        QTest::keyClick(tevap, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("1.1"));
        QWheelEvent wheel(QPointF(5, 5), tevap->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tevap, &wheel);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("1.3"));
        // Undo takes one entry at a time: 1.3 back to 1.1, then 1.1 back to 2.1; both wheel
        // notches were one entry.
        QTest::keyClick(tevap, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("1.1"));
        QTest::keyClick(tevap, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("2.1"));
        // Redo takes the Shift+Down step again, 2.1 to 1.1.
        QTest::keyClick(tevap, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("1.1"));
        // The defaults come back as a new entry: the COP is the start-up COP, undo is possible,
        // and the redo history is gone.
        w_->ActionDefaults()->trigger();
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("2.0"));
        QCOMPARE(Text(C::LEditCOP), cop);
        QVERIFY(w_->ActionUndo()->isEnabled());
        QVERIFY(!w_->ActionRedo()->isEnabled());
        QVERIFY(boxes_.isEmpty());
    }

    // Preferences apply as typed, but the file is written only when the window ends its run; the
    // next window built on the same files reads them back.
    void preferencesAreWrittenAtTheEnd() {
        TFPref* pref = w_->Preferences();
        QCOMPARE(pref->Edit(PrefField::RecirculMax)->text(), QStringLiteral("15"));
        w_->ActionOptions()->trigger();
        // Two backspaces remove "15"; the field then gets "12.5", and Prefs() already holds 12.5
        // before OK.
        QTest::keyClick(pref->Edit(PrefField::RecirculMax), Qt::Key_Backspace);
        QTest::keyClick(pref->Edit(PrefField::RecirculMax), Qt::Key_Backspace);
        QTest::keyClicks(pref->Edit(PrefField::RecirculMax), QStringLiteral("12.5"));
        QCOMPARE(pref->Prefs().RCMax, 12.5);
        // OK writes nothing yet.
        QTest::mouseClick(pref->OkButton(), Qt::LeftButton);
        QVERIFY(!pref->isVisible());
        // OK hid the window, yet the preferences file does not exist yet.
        QVERIFY(!QFile::exists(Paths().preferencesIni));
        // Destroying the window is what writes the file.
        w_.reset();
        QSettings ini(Paths().preferencesIni, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("TApplication.FPref/RCMax")).toString(), QStringLiteral("12.5"));
        // The balance tolerance is written as 1 while the flow holds 0.01, as the Annuler test
        // also shows.
        QCOMPARE(ini.value(QStringLiteral("TApplication.FPref/ToleranceBilan")).toString(), QStringLiteral("1"));
        // The next run reads them.
        w_ = std::make_unique<TFMain>(Paths());
        QCOMPARE(w_->Flow().RCMax(), 12.5);
    }

    // A limit that does not read turns red with a tooltip while typing, and the last valid value,
    // 5, stays in force; OK then refuses with one box and puts the focus on that field.
    void anUnreadableLimitTurnsRedAndKeepsTheValue() {
        TFPref* pref = w_->Preferences();
        w_->ActionOptions()->trigger();
        QLineEdit* pinch = pref->Edit(PrefField::PinchMin);
        // Typed with no final key, so only the checks made while typing run.
        Type(pinch, QStringLiteral("5x"), Qt::Key_unknown);
        QVERIFY(pinch->styleSheet().contains(QStringLiteral("rgb(255,0,0)")));
        QCOMPARE(pinch->toolTip(),
                 QStringLiteral("« 5x » n'est pas un nombre.\nLa valeur précédente reste en vigueur."));
        QCOMPARE(pref->Prefs().PinchMin, 5.0);
        QVERIFY(boxes_.isEmpty());  // no box while typing
        // OK keeps the window open on the field, with one box saying why.
        pref->Edit(PrefField::RecirculMax)->setFocus();
        QTest::mouseClick(pref->OkButton(), Qt::LeftButton);
        QVERIFY(pref->isVisible());
        QCOMPARE(boxes_, QStringList{QStringLiteral("Pincement min. (°C) : « 5x » n'est pas un nombre.")});
        QCOMPARE(pref->focusWidget(), pinch);
        QTest::keyClick(pinch, Qt::Key_End);
        // Removing the "x" leaves "5", which reads, and the red mark goes as soon as it is typed.
        QTest::keyClick(pinch, Qt::Key_Backspace);
        QVERIFY(pinch->styleSheet().isEmpty());
        // Return in a field presses the window's default button, OK, which now closes the window
        // without a second box.
        QTest::keyClick(pinch, Qt::Key_Return);  // the default button: OK
        QVERIFY(!pref->isVisible());
        QCOMPARE(boxes_.size(), 1);
    }

    // Each of three ways out runs inside a real modal loop: the limits typed are put back, a field
    // left unreadable is cleared of its mark, and the main window's flow keeps 15 and 0.01.
    void preferencesCancelPutsBackTheValuesInForce() {
        TFPref* pref = w_->Preferences();
        QLineEdit* rc = pref->Edit(PrefField::RecirculMax);
        QLineEdit* tol = pref->Edit(PrefField::ToleranceBilan);
        // Annuler, Escape and the close control all put back 15 and 1 %, even
        // over a field that does not read; the main window keeps its limits.
        const std::function<void()> leaves[] = {
            [&] { QTest::mouseClick(pref->CancelButton(), Qt::LeftButton); },
            [&] { QTest::keyClick(rc, Qt::Key_Escape); },
            [&] { pref->close(); },
        };
        // ExecThen's act captures leave by reference, and the window runs within the same loop
        // pass, so each act sees its own way out.
        for (const auto& leave : leaves) {
            ExecThen([&](QDialog*) {
                Type(rc, QStringLiteral("10"), Qt::Key_unknown);
                Type(tol, QStringLiteral("abc"), Qt::Key_unknown);
                // While typing, the new ratio is already in force in the preferences window, which
                // is why leaving must put it back.
                QCOMPARE(pref->Prefs().RCMax, 10.0);
                leave();
            });
            w_->ActionOptions()->trigger();
            // Each way out really closed the window itself: ExecThen did not have to.
            QVERIFY(!stillOpen_);
            // The fields show again the values in force, 15 and 1, not what was typed.
            QCOMPARE(rc->text(), QStringLiteral("15"));
            QCOMPARE(tol->text(), QStringLiteral("1"));
            QVERIFY(tol->styleSheet().isEmpty());
            QCOMPARE(w_->Flow().RCMax(), 15.0);
            QCOMPARE(w_->Flow().ToleranceBilan(), 0.01);
        }
        // What OK kept is what the next Annuler comes back to.
        ExecThen([&](QDialog*) { Type(rc, QStringLiteral("12"), Qt::Key_Return); });
        w_->ActionOptions()->trigger();
        QCOMPARE(w_->Flow().RCMax(), 12.0);
        ExecThen([&](QDialog*) { Type(rc, QStringLiteral("9"), Qt::Key_Escape); });
        w_->ActionOptions()->trigger();
        QCOMPARE(rc->text(), QStringLiteral("12"));
        QCOMPARE(w_->Flow().RCMax(), 12.0);
        QVERIFY(!stillOpen_);
        QVERIFY(boxes_.isEmpty());
    }

    // PreferencesIniPath puts the file beside the program unless that folder cannot be written or
    // the program is installed; both cases give the same fallback path, in a folder that can be
    // written.
    void preferencesFileFallsBackWhenTheFolderCannotBeWritten() {
        const QString beside = PreferencesIniPath(dir_.filePath(QStringLiteral("kelvara")));
        // Beside the program the file takes the program's name with ".ini".
        QCOMPARE(beside, dir_.filePath(QStringLiteral("kelvara.ini")));
        // /proc takes no new file, whoever asks.
        const QString fallback = PreferencesIniPath(QStringLiteral("/proc/kelvara"));
        QVERIFY(!fallback.startsWith(QStringLiteral("/proc")));
        QVERIFY(fallback.endsWith(QStringLiteral("/kelvara.ini")));
        QVERIFY(FolderWritable(QFileInfo(fallback).absolutePath()));
        // An installed program (its desktop entry in ../share/applications) keeps
        // the user's preferences in his folder even where it could write.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("usr/share/applications")));
        const QString installed = dir_.filePath(QStringLiteral("usr/bin/kelvara"));
        // Without the desktop entry file the layout alone does not count as installed, so the file
        // stays beside the program.
        QVERIFY(!InstalledExecutable(installed));
        QCOMPARE(PreferencesIniPath(installed), dir_.filePath(QStringLiteral("usr/bin/kelvara.ini")));
        QFile entry(dir_.filePath(QStringLiteral("usr/share/applications/org.kelvara.Kelvara.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.close();
        // An empty entry file is enough: only its presence is tested.
        QVERIFY(InstalledExecutable(installed));
        QCOMPARE(PreferencesIniPath(installed), fallback);
    }

    // The points table shows one row of captions then one row per point: 11 rows for the single
    // effect, 20 after switching to the double effect, the last point labelled "9'".
    void pointsTableShowsAndCopies() {
        w_->Button(C::ButtonTab)->click();
        TFTab* tab = w_->PointsWindow();
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->windowTitle(), QStringLiteral("Points caractéristiques"));
        QTableWidget* grid = tab->Grid();
        QCOMPARE(grid->rowCount(), 11);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("T (°C)"));
        QCOMPARE(grid->item(10, 0)->text(), QStringLiteral("10"));
        // Refilled after a calculation.
        w_->CycleAction(1)->trigger();
        QCOMPARE(grid->rowCount(), 20);
        QCOMPARE(grid->item(19, 0)->text(), QStringLiteral("9'"));
        // A selection of rows 1 and 2, columns 0 to 2, gives two lines, each ended by a newline,
        // of three tab-separated cells.
        grid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
        const QString copied = tab->SelectionText();
        QCOMPARE(copied.count('\n'), 2);
        QCOMPARE(copied.split('\n')[0].split('\t').size(), 3);
        QVERIFY(copied.startsWith(QStringLiteral("1\t") + grid->item(1, 1)->text()));
        // Ctrl+C in the grid puts the same text as SelectionText() on the clipboard.
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // "Composition H2O-LiBr > % LiBr": the points table, the diagram and the
    // calculator show % LiBr at once; the choice is kept, the project is not touched.
    void compositionMenuShowsLiBrPercent() {
        // Saves the current project through the flow and returns the file's bytes, or nothing when
        // saving or reading fails.
        const auto file = [this](const char* name) {
            const QString path = dir_.filePath(QString::fromLatin1(name));
            QFile f(path);
            if (!w_->Flow().MenuEnregistrerClick(path.toStdString()) || !f.open(QIODevice::ReadOnly))
                return QByteArray();
            return f.readAll();
        };
        // True when the chart drew a label with exactly that text, once trimmed.
        const auto labelled = [this](const QString& text) {
            for (const kelvara::TDrawnLabel& l : w_->Chart()->Drawn().labels)
                if (l.text.trimmed() == text) return true;
            return false;
        };
        w_->Button(C::ButtonTab)->click();
        QTableWidget* grid = w_->PointsWindow()->Grid();
        QVERIFY(w_->ActionWaterFraction()->isChecked());
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("w (-)"));
        QVERIFY(labelled(QStringLiteral("45%")) && !labelled(QStringLiteral("55%")));
        // The point's stored x is what both texts derive from: the % LiBr column shows x with two
        // decimals, the water-fraction column shows (100 - x) / 100 with four, so a stored 50
        // reads "50.00" or "0.5000".
        const double x = w_->Flow().CurrentCycle()->Points[1].x;
        QByteArray water;
        // The project is saved under the water fraction, to compare with a save under % LiBr.
        file("eau.kvx").swap(water);

        // Switching updates the open points table, the diagram's labels and caption, and a
        // calculator opened afterwards, with no new calculation.
        w_->ActionLiBrPercent()->trigger();
        QVERIFY(w_->ActionLiBrPercent()->isChecked() && !w_->ActionWaterFraction()->isChecked());
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("w (% LiBr)"));
        QCOMPARE(grid->item(1, 3)->text(), QString::fromStdString(kelvara::FloatToStrF(x, 2)));
        QVERIFY(labelled(QStringLiteral("55%")) && !labelled(QStringLiteral("45%")));
        const QString caption = w_->Chart()->Drawn().caption;
        QVERIFY2(caption.contains(QStringLiteral("LiBr")), qPrintable(caption));
        w_->ActionCalculette()->trigger();
        auto* calc = w_->findChild<TFCalculette*>();
        QVERIFY(calc);
        QCOMPARE(calc->Edit(TCalculette::F::Editx)->text(), QStringLiteral("50.00"));
        calc->close();
        // The closed calculator is removed by a deferred delete; flushing those events gets rid of
        // it before anything else looks for it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QByteArray libr;
        file("libr.kvx").swap(libr);
        QVERIFY(!water.isEmpty());
        // Both saves are byte for byte the same: the composition shown does not touch the project.
        QCOMPARE(libr, water);
        QVERIFY(boxes_.isEmpty());
        // The choice is written to the user settings file at once, not at the end of the run.
        QCOMPARE(ChosenComposition(Paths().userSettings), kelvara::TComposition::LiBrPercent);
        {
            // A window opened later starts with it.
            TFMain again(Paths());
            QVERIFY(again.ActionLiBrPercent()->isChecked());
            QCOMPARE(again.Flow().PointsTable().Cell(3, 0), std::string("w (% LiBr)"));
        }

        w_->ActionWaterFraction()->trigger();
        QCOMPARE(grid->item(1, 3)->text(), QString::fromStdString(kelvara::FloatToStrF((100 - x) / 100, 4)));
        QVERIFY(labelled(QStringLiteral("45%")));
        QCOMPARE(ChosenComposition(Paths().userSettings), kelvara::TComposition::WaterFraction);
    }

    // HelpKeyword gives the help page and the anchor of the panel holding the widget; F1 in a
    // field opens that page in the help window.
    void helpOpensAtThePanelKeyword() {
        QCOMPARE(TFMain::HelpKeyword(w_->Edit(C::LEditCOP)), QStringLiteral("html/singleeffect.html#Pp"));
        QCOMPARE(TFMain::HelpKeyword(w_->Edit(C::LeditTEvap1)), QStringLiteral("html/singleeffect.html#Def"));
        // The results panel's tooltip tells the user about F1.
        QCOMPARE(w_->Widget(C::PanelCycleRes)->toolTip(), QStringLiteral("F1 pour l'aide"));
        w_->Edit(C::LEditQAbs)->setFocus();
        QTest::keyClick(w_->Edit(C::LEditQAbs), Qt::Key_F1);
        QVERIFY(w_->Help()->isVisible());
        QCOMPARE(w_->Help()->Browser()->source().fileName(), QStringLiteral("singleeffect.html"));
        QVERIFY(!w_->Help()->Browser()->toPlainText().isEmpty());
        // Each panel anchor the keywords point to is present in the page shown.
        for (const char* anchor : {"Def", "Pp", "Res"})
            QVERIFY2(w_->Help()->Browser()->document()->toHtml().contains(QString::fromLatin1(anchor)), anchor);
    }

    // The calculator takes the cycle's pair: title, the button at index 3 enabled only for
    // NH3-H2O, and a starting composition of 0.5000.
    void calculatorFollowsThePair() {
        const struct {
            int cycle;
            const char* caption;
            bool vapourButtons;
        } cases[] = {{0, "H2O-LiBr", false}, {5, "NH3-H2O", true}};
        for (const auto& c : cases) {
            w_->CycleAction(c.cycle)->trigger();
            w_->ActionCalculette()->trigger();
            auto* calc = w_->findChild<TFCalculette*>();
            QVERIFY(calc && calc->isVisible());
            QCOMPARE(calc->windowTitle(), QString::fromLatin1(c.caption));
            QCOMPARE(calc->ButtonAt(3)->isEnabled(), c.vapourButtons);
            QCOMPARE(calc->Edit(TCalculette::F::Editx)->text(), QStringLiteral("0.5000"));
            // "Sat(T,x)" at another temperature moves the pressure.
            const QString p = calc->Edit(TCalculette::F::EditPsol)->text();
            calc->Edit(TCalculette::F::EditTsol)->setText(QStringLiteral("50"));
            // The button at index 2 recomputes the pressure at the temperature typed, 50.
            QTest::mouseClick(calc->ButtonAt(2), Qt::LeftButton);
            QVERIFY(calc->Edit(TCalculette::F::EditPsol)->text() != p);
            QVERIFY(boxes_.isEmpty());
            calc->close();
            // Once deferred deletes are flushed, the closed calculator is gone, so the next pass
            // opens a new one.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!w_->findChild<TFCalculette*>());
        }
    }

    // The report is written as a multi-page PDF with vector drawings, the points CSV matches the
    // flow's table byte for byte, and a wrong extension or a missing folder gives one box and no
    // file.
    void reportAndPointsExport() {
        w_->CycleAction(1)->trigger();
        const QString pdf = dir_.filePath(QStringLiteral("rapport"));
        // The dialog answers by the suggested name: a path without extension for the report, the
        // CSV path otherwise.
        w_->ExportDialog = [&](QWidget*, const QString&, const QString& suggested, const QString&) {
            return suggested.endsWith(QStringLiteral(".pdf")) ? pdf : dir_.filePath(QStringLiteral("points.csv"));
        };
        w_->ActionReport()->trigger();
        QFile report(pdf + QStringLiteral(".pdf"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray bytes = report.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Inputs, panels and a 19-row points table do not fit on one page.
        QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ") >= 2);
        // The schematic and the diagram are drawn as vectors: no picture of pixels.
        QVERIFY(!bytes.contains("/Subtype /Image"));

        w_->ActionPointsCsv()->trigger();
        QFile csv(dir_.filePath(QStringLiteral("points.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file is the flow's CSV text as is.
        QCOMPARE(csv.readAll().toStdString(), w_->Flow().PointsTable().Csv());
        QVERIFY(boxes_.isEmpty());

        // The report named with another format's extension: nothing written, said once.
        const QString misnamed = dir_.filePath(QStringLiteral("rapport.csv"));
        w_->ExportDialog = [&](QWidget*, const QString&, const QString&, const QString&) { return misnamed; };
        w_->ActionReport()->trigger();
        // The report asked for under a ".csv" name is refused before anything is written.
        QVERIFY(!QFile::exists(misnamed));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].startsWith(QStringLiteral("Rien n'a été écrit : « rapport.csv »")),
                 qPrintable(boxes_[0]));
        // Cleared so the next case counts its own box.
        boxes_.clear();

        // A folder that does not exist: one box, nothing else.
        w_->ExportDialog = [&](QWidget*, const QString&, const QString&, const QString&) {
            return dir_.filePath(QStringLiteral("absent/points.csv"));
        };
        w_->ActionPointsCsv()->trigger();
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(boxes_[0].startsWith(QStringLiteral("Unable to write file")));
    }

    // The CSV exports offer the French spreadsheet's kind, first in the French
    // interface; chosen, the file has semicolons and decimal commas.
    void csvExportsForAFrenchSpreadsheet() {
        // In the French interface the French spreadsheet's filter comes first, then the standard
        // one, joined by ";;", the separator of Qt file dialogs.
        const QString french = CsvFilter(kelvara::TCsvFormat::French);
        QCOMPARE(CsvFilters(), french + QStringLiteral(";;CSV (*.csv)"));
        QString offered;
        const QString path = dir_.filePath(QStringLiteral("points.csv"));
        w_->ExportDialog = [&](QWidget*, const QString&, const QString&, const QString& filters) {
            offered = filters;
            // TChosenFile carries the path and the filter chosen; the filter, not the extension,
            // decides the format.
            return TChosenFile{path, french};
        };
        w_->ActionPointsCsv()->trigger();
        QCOMPARE(offered, CsvFilters());
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        // The French file is the standard CSV converted by CsvIn, not a separate writer.
        QCOMPARE(bytes.toStdString(),
                 kelvara::CsvIn(w_->Flow().PointsTable().Csv(), kelvara::TCsvFormat::French));
        // The file starts with the UTF-8 byte order mark, then the captions separated by
        // semicolons.
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBFPoint;T (\xC2\xB0" "C);p (kPa);w (-);"),
                 bytes.left(60).constData());
        // Point 1's line: seven cells, every number with its decimal comma.
        const QByteArray first = bytes.split('\n').at(1);
        // Seven cells give six semicolons; six numbers with a decimal comma each, and no dot
        // anywhere.
        QVERIFY2(first.startsWith("1;") && first.count(';') == 6 && !first.contains('.') &&
                     first.count(',') == 6,
                 first.constData());
        QCOMPARE(CsvFormatOfFilter(QStringLiteral("CSV (*.csv)")), kelvara::TCsvFormat::Standard);
        // In English the standard kind comes first.
        QVERIFY(ApplyLanguage(TLanguage::English));
        QCOMPARE(CsvFilters(), QStringLiteral("CSV (*.csv);;French CSV: semicolon and decimal comma (*.csv)"));
        QVERIFY(ApplyLanguage(TLanguage::French));
    }

    // Ticking the first option enables the column button; the column window runs as a real modal
    // and is driven from inside ExecThen.
    void columnWindowFromTheButton() {
        w_->CycleAction(4)->trigger();
        QTest::mouseClick(w_->Option(0), Qt::LeftButton, {}, QPoint(4, w_->Option(0)->height() / 2));
        QPushButton* col = w_->Button(C::BtnCol);
        QVERIFY(col->isVisible() && col->isEnabled());
        bool opened = false;
        ExecThen([&](QDialog* d) {
            auto* window = qobject_cast<TFicheColonne*>(d);
            QVERIFY(window);
            opened = true;
            QCOMPARE(window->windowTitle(), QStringLiteral("Colonne"));
            QCOMPARE(window->Edit(kelvara::ColonneField::LabeledEditNp)->text(), QStringLiteral("4"));
            QVERIFY(window->Grid()->rowCount() > 4);
            QVERIFY(!window->ChartMerckel()->Drawn().curves.empty());
            // The track bar recomputes the column at once.
            const QString tauR = window->Edit(kelvara::ColonneField::EditTauR)->text();
            const QString total = window->ExergyTotal()->text();
            // Moving the track bar 200 steps recomputes at once: the ratio and the column's exergy
            // total change.
            window->TrackBar()->setValue(window->TrackBar()->value() + 200);
            QVERIFY(window->Edit(kelvara::ColonneField::EditTauR)->text() != tauR);
            // Each plate's destruction beside it, the column's under the table, for the new plates.
            QCOMPARE(window->Grid()->columnCount(), 5);
            QCOMPARE(window->Grid()->item(0, 4)->text(), QStringLiteral("ExD (W)"));
            const auto& rows = window->Model().Grid();
            QCOMPARE(window->Grid()->item(1, 4)->text(), QString::fromStdString(rows[1][4]));
            QCOMPARE(window->ExergyTotal()->text(), QString::fromStdString(window->Model().ExergyTotal()));
            QVERIFY(window->ExergyTotal()->isVisible());
            QVERIFY(window->ExergyTotal()->text() != total);
            // Six plates typed: the reflux follows.
            QLineEdit* np = window->Edit(kelvara::ColonneField::LabeledEditNp);
            Type(np, QStringLiteral("6"));
            QCOMPARE(np->text(), QStringLiteral("6"));
            QVERIFY(window->StatusLine()->currentMessage().isEmpty());
            // Not a whole number: the box shows while the window is open, and
            // the field goes back to the count in force.
            Type(np, QStringLiteral("6.5"));
            QCOMPARE(boxes_.size(), 1);
            QVERIFY2(boxes_[0].startsWith(QStringLiteral("Nbre Plateau : « 6.5 »")), qPrintable(boxes_[0]));
            QCOMPARE(np->text(), QStringLiteral("6"));
            // Too many plates: lowered to the most the reflux allows, said in the status line.
            Type(np, QStringLiteral("500"));
            const int most = window->Model().Np();
            QVERIFY(most < 100);
            QCOMPARE(np->text(), QString::number(most));
            QVERIFY2(window->StatusLine()->currentMessage().contains(QStringLiteral("500 impossible")),
                     qPrintable(window->StatusLine()->currentMessage()));
            Type(np, QStringLiteral("6"));
            QVERIFY(window->StatusLine()->currentMessage().isEmpty());
            // Escape closes the window; the six plates stay with the flow.
            QTest::keyClick(np, Qt::Key_Escape);
        });
        QTest::mouseClick(col, Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(!stillOpen_);
        // The one box is the "6.5" box from inside the window.
        QCOMPARE(boxes_.size(), 1);
        boxes_.clear();
        // Closed: the cycle is computed again with the column's six plates.
        QCOMPARE(w_->Flow().Colonne()->Np, 6);
        QCOMPARE(Text(C::LEditCOP).toStdString(), w_->Flow().Text(C::LEditCOP));
        QVERIFY(boxes_.isEmpty());
    }

    // In the GAX profile window, run as a modal, an unknown image extension shows its box while
    // the window is still open, and a JPEG is written at the size chosen in the size dialog rather
    // than the window's.
    void aChartExportInAModalWindowSaysAtOnceWhatWentWrong() {
        w_->CycleAction(5)->trigger();
        Type(C::LeditEff_Sol, QStringLiteral("0.7"));
        const QString unknown = dir_.filePath(QStringLiteral("profil.bmp"));
        const QString jpeg = dir_.filePath(QStringLiteral("profil.jpg"));
        int shownWhileOpen = -1;
        ExecThen([&](QDialog* d) {
            auto* window = qobject_cast<kelvara::TFProfilGAX*>(d);
            QVERIFY(window);
            QString answer = unknown;
            // answer is captured by reference, so the second export uses the JPEG path set after
            // the first.
            window->Chart()->SetFileDialog([&](QWidget*) { return answer; });
            // The picture at the size asked for, not the window's.
            window->Chart()->SetSizeDialog(
                [](QWidget*, const kelvara::TImageSize&) { return kelvara::TImageSize{1200, 750, 150}; });
            // The menu returned is owned here and deleted when the block ends.
            std::unique_ptr<QMenu> menu(window->Chart()->ContextMenu());
            menu->actions()[0]->trigger();
            // Counted before the window closes, to prove the box did not wait for the end of the
            // modal loop.
            shownWhileOpen = static_cast<int>(boxes_.size());
            answer = jpeg;
            menu->actions()[0]->trigger();
            d->reject();
        });
        QTest::mouseClick(w_->Button(C::BtnGAX), Qt::LeftButton);
        QCOMPARE(shownWhileOpen, 1);
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].startsWith(QStringLiteral("Format d'image inconnu : « .bmp »")),
                 qPrintable(boxes_[0]));
        // Nothing is written for the unknown extension, not even under an added ".png".
        QVERIFY(!QFile::exists(unknown) && !QFile::exists(unknown + QStringLiteral(".png")));
        // QImageReader reads only the file's header to give the image size.
        QCOMPARE(QImageReader(jpeg).size(), QSize(1200, 750));
    }

    // The study runs in the background and is polled with QTRY until it ends; then its table,
    // chart, CSV, unit switch, refused count, double click and cancel are checked in turn.
    void parametricStudyRunsAndCancels() {
        w_->ActionStudy()->trigger();
        TStudyWindow* study = w_->Study();
        QVERIFY(study && study->isVisible());
        QCOMPARE(study->Input()->currentText(), QStringLiteral("Température sortie désorbeur (°C)"));
        // The starting bound is the design value less 10 K: 89.1 gives 79.1.
        QCOMPARE(study->From()->text(), QStringLiteral("79.1"));            // 89.1 less 10 K
        QCOMPARE(study->Quantities()->item(0)->checkState(), Qt::Checked);  // the COP
        study->From()->setText(QStringLiteral("80"));
        study->To()->setText(QStringLiteral("100"));
        // Five points from 80 to 100 are 5 K apart: 80, 85, 90, 95 and 100, so row 2 is 90.
        study->Count()->setValue(5);
        QTest::mouseClick(study->Calculer(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!study->Running(), 20000);
        QCOMPARE(study->Table()->rowCount(), 5);
        QCOMPARE(study->Table()->item(2, 0)->text(), QStringLiteral("90"));
        QVERIFY(study->Points()[0].valide);
        QVERIFY(!study->Points()[4].valide);  // 100 degC crystallises: marked, left out of the line
        QCOMPARE(study->Table()->item(4, 1)->text(), QStringLiteral("✖ contrôle non passé"));
        QVERIFY(!study->Chart()->Drawn().curves.empty());

        // ηII is offered with the second-law figures: ticked, it is plotted
        // over the valid points and shown in the table (nothing where the
        // point is not valid).
        int eta = -1;
        // The first two table columns are the input and the state, so quantity i is in table
        // column i + 2.
        for (int i = 0; i < study->Quantities()->count(); ++i)
            if (study->Quantities()->item(i)->text() == QStringLiteral("ηII (-)")) eta = i;
        QVERIFY(eta > 0);
        QVERIFY(study->Quantities()->findItems(QStringLiteral("ExD Absorbeur (kW)"), Qt::MatchExactly).size() == 1);
        study->Quantities()->item(eta)->setCheckState(Qt::Checked);
        int etaPoints = -1;
        for (const auto& curve : study->Chart()->Drawn().curves)
            if (curve.legend == QStringLiteral("ηII (-)")) etaPoints = curve.points;
        QCOMPARE(etaPoints, 3);  // 80, 85 and 90 °C in one run
        QCOMPARE(study->Table()->item(0, eta + 2)->text(),
                 QString::fromStdString(kelvara::FloatToStrF(study->Points()[0].exergy->etaII, 3)));
        // A point that is not valid has an empty cell for the quantity.
        QCOMPARE(study->Table()->item(4, eta + 2)->text(), QString());
        study->Quantities()->item(eta)->setCheckState(Qt::Unchecked);

        // The CSV is the table, under the quantities' names with their units.
        const QString csvPath = dir_.filePath(QStringLiteral("etude.csv"));
        study->CsvDialog = [&](QWidget*) { return csvPath; };
        QVERIFY(study->ExportCsv()->isEnabled());
        QTest::mouseClick(study->ExportCsv(), Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Header plus five points gives six lines; the state column reads "calculé" for a computed
        // point.
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Température sortie désorbeur (°C),État,COP (-),")),
                 qPrintable(lines[0]));
        QVERIFY2(lines[3].startsWith(QStringLiteral("90,calculé,") + study->Table()->item(2, 2)->text()),
                 qPrintable(lines[3]));
        // The same table for a French spreadsheet.
        csv.close();
        // Reopened to read the standard file's bytes from the start, for the conversion to compare
        // with.
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray standardBytes = csv.readAll();
        const QString frenchPath = dir_.filePath(QStringLiteral("etude-fr.csv"));
        study->CsvDialog = [&](QWidget*) {
            return TChosenFile{frenchPath, CsvFilter(kelvara::TCsvFormat::French)};
        };
        QTest::mouseClick(study->ExportCsv(), Qt::LeftButton);
        QFile frenchCsv(frenchPath);
        QVERIFY(frenchCsv.open(QIODevice::ReadOnly));
        QCOMPARE(frenchCsv.readAll().toStdString(),
                 kelvara::CsvIn(standardBytes.toStdString(), kelvara::TCsvFormat::French));

        // IP: the bounds typed and the points shown are converted, not computed
        // again; SI brings back the same texts.
        w_->ActionIP()->trigger();
        QCOMPARE(study->From()->text(), QStringLiteral("176"));  // 80 °C
        QCOMPARE(study->To()->text(), QStringLiteral("212"));
        QCOMPARE(study->Table()->rowCount(), 5);
        QCOMPARE(study->Table()->item(2, 0)->text(), QStringLiteral("194"));
        QVERIFY2(study->Input()->currentText().contains(QStringLiteral("(°F)")), qPrintable(study->Input()->currentText()));
        w_->ActionSI()->trigger();
        QCOMPARE(study->From()->text(), QStringLiteral("80"));
        QCOMPARE(study->Table()->item(2, 0)->text(), QStringLiteral("90"));
        QCOMPARE(study->Input()->currentText(), QStringLiteral("Température sortie désorbeur (°C)"));

        // A new run clears the results and the export until it ends.
        QTest::mouseClick(study->Calculer(), Qt::LeftButton);
        // Right after the click, before the run ends, the table, the curves and the export are
        // cleared.
        QVERIFY(study->Running());
        QCOMPARE(study->Table()->rowCount(), 0);
        QVERIFY(study->Chart()->Drawn().curves.empty());
        QVERIFY(!study->ExportCsv()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!study->Running(), 20000);
        QCOMPARE(study->Table()->rowCount(), 5);
        QVERIFY(study->ExportCsv()->isEnabled());

        // A count above the maximum: said at once, and Calculer refuses it.
        QTest::keyClick(study->Count(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(study->Count(), QStringLiteral("5000"));
        QCOMPARE(study->Count()->value(), 5000);
        QVERIFY2(study->Status()->text().contains(QStringLiteral("maximum de 1000")),
                 qPrintable(study->Status()->text()));
        QTest::mouseClick(study->Calculer(), Qt::LeftButton);
        // Calculer refuses the count with one box naming it and starts nothing.
        QVERIFY(!study->Running());
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(boxes_[0].contains(QStringLiteral("5000")));
        QCOMPARE(study->Table()->rowCount(), 5);  // the results stay
        boxes_.clear();

        // A double click puts the value into the main window, which recomputes.
        const QRect cell = study->Table()->visualItemRect(study->Table()->item(0, 0));
        QTest::mouseClick(study->Table()->viewport(), Qt::LeftButton, {}, cell.center());
        // A double click on a bound cell puts that input value into the main window, which
        // computes the same COP the study found there, to three decimals.
        QTest::mouseDClick(study->Table()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(Text(C::LeditTDes), QStringLiteral("80"));
        QCOMPARE(Text(C::LEditCOP), QString::fromStdString(kelvara::FloatToStrF(study->Points()[0].cop, 3)));

        // A long study on the GAX cycle, cancelled at once: the window answers
        // and keeps the points done.
        w_->CycleAction(5)->trigger();
        w_->ActionStudy()->trigger();
        // 400 points on the GAX cycle take long enough for Annuler to stop the run before the end.
        study->Count()->setValue(400);
        QTest::mouseClick(study->Calculer(), Qt::LeftButton);
        QVERIFY(study->Running());
        QTest::mouseClick(study->Annuler(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!study->Running(), 20000);
        const auto& points = study->Points();
        // The list holds every point asked for; only fewer than 400 of them are marked computed.
        QCOMPARE(points.size(), std::size_t(400));
        QVERIFY(study->Status()->styleSheet().isEmpty());
        const auto done = std::count_if(points.begin(), points.end(), [](const auto& p) { return p.computed; });
        QVERIFY2(done < 400, qPrintable(QString::number(done)));
        QVERIFY(boxes_.isEmpty());
    }

    // A state longer than the usual ones does not push the values to the
    // right: its column keeps the usual width, the whole state in its tooltip.
    void aLongStateLeavesTheValuesInSight() {
        w_->ActionStudy()->trigger();
        TStudyWindow* study = w_->Study();
        const int tevap = study->Input()->findText(QStringLiteral("Température d'évaporation (°C)"));
        QVERIFY(tevap >= 0);
        study->Input()->setCurrentIndex(tevap);
        study->From()->setText(QStringLiteral("30"));
        study->To()->setText(QStringLiteral("40"));  // above the condenser at 34 °C: refused
        study->Count()->setValue(3);
        QTest::mouseClick(study->Calculer(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!study->Running(), 20000);
        QTableWidgetItem* refused = study->Table()->item(2, 1);
        QVERIFY(refused);
        QCOMPARE(refused->text(), QStringLiteral("✖ non calculé (entrée refusée)"));
        // The tooltip holds the state, then on the next line the refusal's reason.
        QVERIFY2(refused->toolTip().startsWith(
                     refused->text() + QLatin1Char('\n') +
                     QStringLiteral("Température d'évaporation : 40 °C hors du domaine")),
                 qPrintable(refused->toolTip()));
        const QFontMetrics metrics(study->Table()->font());
        // The state column is narrower than the long text but at least as wide as the usual state
        // "✖ contrôle non passé".
        QVERIFY(study->Table()->columnWidth(1) < metrics.horizontalAdvance(refused->text()));
        QVERIFY(study->Table()->columnWidth(1) >=
                metrics.horizontalAdvance(QStringLiteral("✖ contrôle non passé")));
    }

    // A mouse event on a map's chart at (x, y) in plot coordinates.
    static QPoint MapPixel(kelvara::TChartView* chart, double x, double y) {
        const kelvara::TDrawn d = chart->Drawn();
        return QPoint(static_cast<int>(d.axes.left() + (x - d.xmin) / (d.xmax - d.xmin) * d.axes.width()),
                      static_cast<int>(d.axes.bottom() - (y - d.ymin) / (d.ymax - d.ymin) * d.axes.height()));
    }

    // The map computes in the background; five values on each axis give 25 cells, stored with the
    // first input as the outer index, so the cell at first index i and second index j is i × 5 +
    // j.
    void performanceMapComputesCancelsAndPutsACellBack() {
        w_->ActionMap()->trigger();
        TPerformanceMapWindow* map = w_->PerformanceMapWindow();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->Input(0)->currentText(), QStringLiteral("Température sortie désorbeur (°C)"));
        QCOMPARE(map->Input(1)->currentText(), QStringLiteral("Température d'évaporation (°C)"));
        // The defaults centre on the design point: 89.1 less 10 K gives 79.1.
        QCOMPARE(map->From(0)->text(), QStringLiteral("79.1"));
        QCOMPARE(map->To(1)->text(), QStringLiteral("12"));
        QCOMPARE(map->Count()->value(), 41);
        QCOMPARE(map->Quantity()->currentText(), QStringLiteral("COP (-)"));

        map->From(0)->setText(QStringLiteral("80"));
        map->To(0)->setText(QStringLiteral("100"));
        map->From(1)->setText(QStringLiteral("1"));
        map->To(1)->setText(QStringLiteral("5"));
        map->Count()->setValue(5);
        QTest::mouseClick(map->Calculer(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!map->Running(), 20000);
        const kelvara::TDrawn drawn = map->Chart()->Drawn();
        QCOMPARE(drawn.gridCells, 25);
        QCOMPARE(drawn.scaleTitle, QStringLiteral("COP (-)"));
        QCOMPARE(drawn.xTitle, QStringLiteral("Température sortie désorbeur (°C)"));
        const auto labelled = [&](const QString& start) {
            return std::any_of(drawn.labels.begin(), drawn.labels.end(),
                               [&](const kelvara::TDrawnLabel& l) { return l.text.startsWith(start); });
        };
        QVERIFY(labelled(QStringLiteral("DT crist. = ")));
        QVERIFY(labelled(QStringLiteral("Point de calcul")));

        // The cursor over a crystallised cell says why it is grey.
        QWidget* plot = map->Chart()->PlotWidget();
        // TDes 100 °C and TEvap 1 °C is a crystallised cell, grey on the map.
        const QPoint hot = MapPixel(map->Chart(), 100, 1);
        // Sent to the plot widget so the chart's tracking answers as for a real pointer.
        QMouseEvent move(QEvent::MouseMove, hot, plot->mapToGlobal(hot), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
        QVERIFY2(map->Chart()->StatusText().contains(QStringLiteral("marge de cristallisation")),
                 qPrintable(map->Chart()->StatusText()));
        QVERIFY(plot->toolTip().contains(QStringLiteral("= 100")));

        // The cells as the command line writes them.
        const QString csvPath = dir_.filePath(QStringLiteral("carte.csv"));
        map->CsvDialog = [&](QWidget*) { return csvPath; };
        QVERIFY(map->ExportCsv()->isEnabled());
        QTest::mouseClick(map->ExportCsv(), Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        // Header plus 25 cells; the last line is the cell at 100 and 5.
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines[0], QStringLiteral("TDes,TEvap,valide,reason,LEditCOP"));
        QVERIFY2(lines[25].startsWith(QStringLiteral("100,5,false,cristallisation")), qPrintable(lines[25]));
        // The same cells for a French spreadsheet.
        csv.close();
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray standardBytes = csv.readAll();
        const QString frenchPath = dir_.filePath(QStringLiteral("carte-fr.csv"));
        map->CsvDialog = [&](QWidget*) {
            return TChosenFile{frenchPath, CsvFilter(kelvara::TCsvFormat::French)};
        };
        QTest::mouseClick(map->ExportCsv(), Qt::LeftButton);
        QFile frenchCsv(frenchPath);
        QVERIFY(frenchCsv.open(QIODevice::ReadOnly));
        const QByteArray frenchBytes = frenchCsv.readAll();
        QCOMPARE(frenchBytes.toStdString(),
                 kelvara::CsvIn(standardBytes.toStdString(), kelvara::TCsvFormat::French));
        // The French header has the same names, separated by semicolons.
        QVERIFY(frenchBytes.contains("TDes;TEvap;valide;reason;LEditCOP\n"));

        // A click on a cell: its two values in the main window, computed there,
        // and the design point's marker moves there.
        const auto marker = [map] {
            const kelvara::TDrawn d = map->Chart()->Drawn();
            for (const kelvara::TDrawnLabel& l : d.labels)
                if (l.text == QStringLiteral("Point de calcul")) return QPointF(l.x, l.y);
            return QPointF(-1, -1);
        };
        // The marker starts on the design point, 89.1 °C and 2 °C.
        QCOMPARE(marker(), QPointF(89.1, 2));
        QTest::mouseClick(plot, Qt::LeftButton, {}, MapPixel(map->Chart(), 85, 3));
        QCOMPARE(Text(C::LeditTDes), QStringLiteral("85"));
        QCOMPARE(Text(C::LeditTEvap), QStringLiteral("3"));
        // 85 is index 1 on the first axis (80, 85, …) and 3 is index 2 on the second (1, 2, 3, …),
        // so the cell is 1 × 5 + 2 = 7; the main window's COP is that cell's value to three
        // decimals.
        const double cop = map->Model().Map()->Quantity(1 * 5 + 2, 0);
        QCOMPARE(Text(C::LEditCOP), QString::fromStdString(kelvara::FloatToStrF(cop, 3)));
        QCOMPARE(marker(), QPointF(85, 3));
        // ... and wherever the main window goes by itself.
        Type(C::LeditTDes, QStringLiteral("90.5"));
        // The marker follows values typed in the main window too, not only map clicks.
        QCOMPARE(marker(), QPointF(90.5, 3));
        QVERIFY(boxes_.isEmpty());

        // A second-law figure is mapped like the COP: colours, scale, cells.
        const int eta = map->Quantity()->findText(QStringLiteral("ηII (-)"));
        QVERIFY(eta > 0);
        // The exergy destructions are listed after ηII in the quantity box.
        QVERIFY(map->Quantity()->findText(QStringLiteral("ExD Absorbeur (kW)")) > eta);
        map->Quantity()->setCurrentIndex(eta);
        QTest::mouseClick(map->Calculer(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!map->Running(), 20000);
        QCOMPARE(map->Chart()->Drawn().scaleTitle, QStringLiteral("ηII (-)"));
        QCOMPARE(map->Chart()->Drawn().gridCells, 25);
        // The CSV's last column takes the quantity mapped.
        QCOMPARE(QString::fromStdString(map->Model().Csv()).section('\n', 0, 0),
                 QStringLiteral("TDes,TEvap,valide,reason,etaII"));
        const double etaII = map->Model().Map()->Quantity(1 * 5 + 2, 0);
        QVERIFY2(etaII > 0 && etaII < 1, qPrintable(QString::number(etaII)));
        // Cell 4 × 5 + 0 is 100 °C and 1 °C: crystallised, so its value is NaN.
        QVERIFY(std::isnan(map->Model().Value(4 * 5 + 0)));  // 100 °C crystallises
        QVERIFY(boxes_.isEmpty());

        // Opened again while a run is under way: the run is dropped.
        QTest::mouseClick(map->Calculer(), Qt::LeftButton);
        QVERIFY(map->Running());
        // Opening the map again drops the run under way, clears the map and takes its bounds from
        // the main window again: 90.5 gives 80.5.
        w_->ActionMap()->trigger();
        QVERIFY(!map->Running());
        QVERIFY(!map->Model().Map());
        QCOMPARE(map->Chart()->Drawn().gridCells, 0);
        QCOMPARE(map->From(0)->text(), QStringLiteral("80.5"));  // 90.5 less 10 K

        // A long map on the GAX cycle, cancelled: the cells done are kept and drawn.
        w_->CycleAction(5)->trigger();
        w_->ActionMap()->trigger();
        map->Count()->setValue(41);
        QTest::mouseClick(map->Calculer(), Qt::LeftButton);
        QVERIFY(map->Running());
        QTest::mouseClick(map->Annuler(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!map->Running(), 20000);
        QVERIFY(map->Model().Map());
        // All 41 × 41 = 1681 cells are drawn after a cancel; only fewer than that were computed.
        QCOMPARE(map->Chart()->Drawn().gridCells, 41 * 41);
        const auto& cells = map->Model().Map()->cells;
        const auto computed = [](const kelvara::TMapCell& c) { return kelvara::TPerformanceMap::Computed(c); };
        QVERIFY(std::count_if(cells.begin(), cells.end(), computed) < 41 * 41);
        QVERIFY2(map->Status()->text().contains(QStringLiteral("(carte annulée)")),
                 qPrintable(map->Status()->text()));
        QVERIFY(boxes_.isEmpty());
    }

    // Every window, French and English, can be laid out on the smallest common
    // laptop screen (1366 × 768, less a title bar): nothing is pushed off it.
    void everyWindowFitsASmallLaptopScreen_data() {
        // One row per interface language, passed as TLanguage through the meta-type declared at
        // the top.
        QTest::addColumn<TLanguage>("language");
        QTest::newRow("français") << TLanguage::French;
        QTest::newRow("English") << TLanguage::English;
    }
    void everyWindowFitsASmallLaptopScreen() {
        QFETCH(TLanguage, language);
        ApplyLanguage(language);
        // 768 less 30 pixels kept for a title bar.
        const QSize screen(1366, 768 - 30);
        QStringList tooLarge;
        // The least size a window can take is its minimum size hint or its set minimum, whichever
        // is larger in each direction; events are processed first so that layouts have settled.
        const auto check = [&](QWidget* window, const QString& name) {
            QApplication::processEvents();
            const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
            // Windows too large are collected, not failed at once, so one run names all of them.
            if (least.width() > screen.width() || least.height() > screen.height())
                tooLarge << QStringLiteral("%1 %2×%3").arg(name).arg(least.width()).arg(least.height());
        };
        check(w_.get(), QStringLiteral("main"));
        // The modal windows, as they open.
        QString name;
        // Each modal window is shown, checked and closed, all inside the action, so name must be
        // set before the click that opens it.
        w_->ExecModal = [&](QDialog* d) {
            d->show();
            check(d, name);
            d->close();
        };
        for (int cycle : {4, 5}) {
            w_->CycleAction(cycle)->trigger();
            // The column button works only with the first option ticked.
            if (!w_->Option(0)->isChecked()) w_->Option(0)->click();
            name = QStringLiteral("column %1").arg(cycle);
            w_->Button(C::BtnCol)->click();
        }
        name = QStringLiteral("GAX");
        w_->Button(C::BtnGAX)->click();
        name = QStringLiteral("calculator");
        w_->ActionCalculette()->trigger();
        w_->CycleAction(1)->trigger();
        w_->ActionStudy()->trigger();
        check(w_->Study(), QStringLiteral("study"));
        w_->ActionMap()->trigger();
        check(w_->PerformanceMapWindow(), QStringLiteral("map"));
        w_->ActionSecondLaw()->trigger();
        check(w_->SecondLawWindow(), QStringLiteral("second law"));
        w_->ActionOffDesign()->trigger();
        check(w_->OffDesignWindow(), QStringLiteral("off-design"));
        w_->Button(C::ButtonTab)->click();
        check(w_->PointsWindow(), QStringLiteral("points"));
        check(w_->Preferences(), QStringLiteral("preferences"));
        check(w_->AboutWindow(), QStringLiteral("about"));
        w_->ShowHelpFor(w_->Widget(C::PanelControl));
        check(w_->Help(), QStringLiteral("help"));
        // French is put back before the verdict, since a failing QVERIFY2 returns at once.
        ApplyLanguage(TLanguage::French);
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QStringLiteral(", "))));
    }

    // Every schematic picture loads as valid SVG at the same default size of 210 × 370.
    void schematicsAreAllReadable() {
        for (int i = 0; i < SchematicView::kPictureCount; ++i) {
            QSvgRenderer r(SchematicView::PicturePath(i));
            QVERIFY2(r.isValid(), qPrintable(SchematicView::PicturePath(i)));
            QCOMPARE(r.defaultSize(), QSize(210, 370));
        }
    }
};

// QTEST_MAIN builds the application and runs the test functions; the generated moc file is
// included below because the test class with Q_OBJECT is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
