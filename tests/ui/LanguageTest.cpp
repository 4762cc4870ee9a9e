// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: chosen from the settings or the system locale,
// and switched at once from "Fichier > Langue", offscreen.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "common/NumberText.h"
#include "common/UnitSystem.h"
#include "ui/AppSettings.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/SecondLawWindow.h"
#include "ui/charts/ChartView.h"

using namespace kelvara::ui;

Q_DECLARE_METATYPE(kelvara::ui::TLanguage)

class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Ini() const { return dir_.filePath(QStringLiteral("window.ini")); }

    static QStringList Titles(const QMenuBar* bar) {
        QStringList titles;
        for (const QAction* a : bar->actions()) titles << a->text();
        return titles;
    }
    // Every text of a menu and of its submenus, depth first.
    static QStringList Texts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            texts << a->text();
            if (a->menu()) texts << Texts(a->menu());
        }
        return texts;
    }

    static QString LabelText(const TFMain& w, const char* name) {
        const QLabel* label = w.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    // The texts a change of language or units must reach, in the window's order.
    struct TTexts {
        QString label, caption, field, chartTitle;
        bool operator==(const TTexts&) const = default;
    };
    static TTexts Texts(const TFMain& w) {
        return {LabelText(w, "Label2"), w.CaptionLabel(kelvara::C::LeditTEvap)->text(),
                w.Edit(kelvara::C::LeditTEvap)->text(), w.Chart()->Drawn().xTitle};
    }

private slots:
    void cleanup() {
        ApplyLanguage(TLanguage::French);
        kelvara::SetUnitSystemInUse(kelvara::TUnitSystem::SI);
        QFile::remove(Ini());
    }

    void systemLocaleGivesTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<TLanguage>("expected");
        QTest::newRow("fr_FR") << "fr_FR" << TLanguage::French;
        QTest::newRow("fr_CA") << "fr_CA" << TLanguage::French;
        QTest::newRow("fr_BE") << "fr_BE" << TLanguage::French;
        QTest::newRow("en_US") << "en_US" << TLanguage::English;
        QTest::newRow("de_DE") << "de_DE" << TLanguage::English;
        QTest::newRow("C") << "C" << TLanguage::English;
    }
    void systemLocaleGivesTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(TLanguage, expected);
        QCOMPARE(SystemLanguage(QLocale(locale)), expected);
        // Without a stored choice the system decides.
        QCOMPARE(ChosenLanguage(Ini(), QLocale(locale)), expected);
    }

    void aStoredChoiceWinsOverTheSystem() {
        StoreLanguage(Ini(), TLanguage::English);
        QCOMPARE(ChosenLanguage(Ini(), QLocale(QStringLiteral("fr_FR"))), TLanguage::English);
        StoreLanguage(Ini(), TLanguage::French);
        QCOMPARE(ChosenLanguage(Ini(), QLocale(QStringLiteral("en_US"))), TLanguage::French);
        // A value the program did not write counts as no choice.
        QSettings(Ini(), QSettings::IniFormat).setValue(QStringLiteral("Interface/language"), QStringLiteral("xx"));
        QVERIFY(!StoredLanguage(Ini()).has_value());
        QCOMPARE(ChosenLanguage(Ini(), QLocale(QStringLiteral("fr_FR"))), TLanguage::French);
    }

    void theLanguageMenuSwitchesAtOnceAndIsStored() {
        TFMain w({dir_.filePath(QStringLiteral("kelvara.ini")), Ini()});
        const QStringList frenchTitles{"Fichier", "Edition", "Cycle", "Outils", "?"};
        QCOMPARE(Titles(w.menuBar()), frenchTitles);
        QVERIFY(w.ActionFrench()->isChecked());
        QVERIFY(!w.ActionEnglish()->isChecked());
        QMenu* file = qobject_cast<QMenu*>(w.menuBar()->actions().at(0)->menu());
        QVERIFY(file);
        QStringList frenchAll;
        for (const QAction* a : w.menuBar()->actions()) frenchAll << Texts(a->menu());
        QVERIFY(frenchAll.contains(QStringLiteral("Étude paramétrique…")));
        QCOMPARE(w.LanguageMenu()->title(), QStringLiteral("Langue"));

        w.ActionEnglish()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Titles(w.menuBar()), (QStringList{"File", "Edit", "Cycle", "Tools", "Help"}));
        QCOMPARE(CurrentLanguage(), TLanguage::English);
        QVERIFY(w.ActionEnglish()->isChecked());
        QVERIFY(!w.ActionFrench()->isChecked());
        QCOMPARE(w.LanguageMenu()->title(), QStringLiteral("Language"));
        QCOMPARE(w.ActionOpen()->text(), QStringLiteral("Open"));
        QCOMPARE(w.CycleAction(0)->text(), QStringLiteral("Single Effect"));
        QCOMPARE(w.CycleAction(4)->text(), QStringLiteral("Single Effect"));
        QCOMPARE(w.ActionUndo()->text(), QStringLiteral("Undo"));
        QCOMPARE(StoredLanguage(Ini()), std::optional<TLanguage>(TLanguage::English));
        // The language names stay in their own words.
        QCOMPARE(w.ActionFrench()->text(), QStringLiteral("Français"));

        w.ActionFrench()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Titles(w.menuBar()), frenchTitles);
        QStringList back;
        for (const QAction* a : w.menuBar()->actions()) back << Texts(a->menu());
        QCOMPARE(back, frenchAll);
        QCOMPARE(StoredLanguage(Ini()), std::optional<TLanguage>(TLanguage::French));
        QVERIFY(w.ActionFrench()->isChecked());
    }

    // The window's own captions, the panels' texts and the diagram follow the language at once.
    void theWindowsTextsFollowTheLanguage() {
        TFMain w({dir_.filePath(QStringLiteral("kelvara.ini")), Ini()});
        // An auxiliary window open at the change follows it too.
        w.ActionSecondLaw()->trigger();
        QCOMPARE(w.SecondLawWindow()->HelpButton()->text(), QStringLiteral("Aide"));
        const TTexts french = Texts(w);
        QCOMPARE(french.label, QStringLiteral("Débit (kg/s)"));
        QCOMPARE(french.caption, QStringLiteral("Température d'évaporation (°C)"));
        QCOMPARE(french.chartTitle, QStringLiteral("Température de la solution (°C)"));

        w.ActionEnglish()->trigger();
        QCoreApplication::processEvents();
        const TTexts english = Texts(w);
        QCOMPARE(english.label, QStringLiteral("Flow (kg/s)"));
        QCOMPARE(english.chartTitle, QStringLiteral("Solution temperature (°C)"));
        QCOMPARE(w.SecondLawWindow()->HelpButton()->text(), QStringLiteral("Help"));
        // The numbers stay as they were.
        QCOMPARE(english.field, french.field);

        w.ActionFrench()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Texts(w), french);
        QCOMPARE(w.SecondLawWindow()->HelpButton()->text(), QStringLiteral("Aide"));

        // The panels' captions come from the flow, in the language in use.
        QVERIFY2(english.caption != french.caption && english.caption.contains(QStringLiteral("(°C)")),
                 qPrintable(english.caption));
    }

    // "Unités > IP" rewrites the fields in °F at once; SI brings back the same texts; the
    // choice is stored and a window opened later starts with it.
    void theUnitsMenuSwitchesAtOnceAndIsStored() {
        const QString prefsIni = dir_.filePath(QStringLiteral("kelvara.ini"));
        TFMain w({prefsIni, Ini()});
        QVERIFY(w.ActionSI()->isChecked());
        QVERIFY(!w.ActionIP()->isChecked());
        QCOMPARE(w.UnitsMenu()->title(), QStringLiteral("Unités"));
        QVERIFY(!StoredUnits(Ini()).has_value());
        const TTexts si = Texts(w);
        // The evaporator temperature in °F, with one decimal as in °C.
        const QString fahrenheit = QString::fromStdString(kelvara::FloatToStrF(
            kelvara::ConvertShown(kelvara::TQuantity::Temperature, kelvara::TUnitSystem::SI, kelvara::TUnitSystem::IP,
                                  kelvara::StrToFloat(si.field.toStdString())),
            1));
        QVERIFY(si.field != fahrenheit);

        w.ActionIP()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(kelvara::UnitSystemInUse(), kelvara::TUnitSystem::IP);
        QVERIFY(w.ActionIP()->isChecked());
        QVERIFY(!w.ActionSI()->isChecked());
        QCOMPARE(StoredUnits(Ini()), std::optional<kelvara::TUnitSystem>(kelvara::TUnitSystem::IP));
        const TTexts ip = Texts(w);
        QCOMPARE(ip.label, QStringLiteral("Débit (lb/min)"));
        QCOMPARE(ip.chartTitle, QStringLiteral("Température de la solution (°F)"));
        {
            // The preferences in IP: the pinch of 5 K reads 9 °F; 18 °F typed is kept as 10 K.
            TFPref* pref = w.Preferences();
            pref->show();
            QCoreApplication::processEvents();
            QCOMPARE(pref->Edit(kelvara::PrefField::PinchMin)->text(), QStringLiteral("9"));
            pref->Edit(kelvara::PrefField::PinchMin)->selectAll();
            QTest::keyClicks(pref->Edit(kelvara::PrefField::PinchMin), QStringLiteral("18"));
            QCOMPARE(pref->Prefs().PinchMin, 10.0);
            QCOMPARE(pref->Prefs().Text(kelvara::PrefField::PinchMin), std::string("10"));
            pref->reject();
        }
        QString later;
        {
            // A window opened later starts in IP.
            kelvara::SetUnitSystemInUse(kelvara::TUnitSystem::SI);
            TFMain again({prefsIni, Ini()});
            QCOMPARE(kelvara::UnitSystemInUse(), kelvara::TUnitSystem::IP);
            QVERIFY(again.ActionIP()->isChecked());
            later = Texts(again).field;
        }

        w.ActionSI()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Texts(w), si);
        QCOMPARE(StoredUnits(Ini()), std::optional<kelvara::TUnitSystem>(kelvara::TUnitSystem::SI));
        // A value the program did not write counts as SI.
        QSettings(Ini(), QSettings::IniFormat).setValue(QStringLiteral("Interface/units"), QStringLiteral("xx"));
        QCOMPARE(ChosenUnits(Ini()), kelvara::TUnitSystem::SI);

        // The fields and their captions come from the flow, in the units in use.
        QCOMPARE(ip.field, fahrenheit);
        QVERIFY2(ip.caption.contains(QStringLiteral("°F")), qPrintable(ip.caption));
        QCOMPARE(later, fahrenheit);
    }

    // The question about unsaved inputs and the project files' filter in each
    // language: the button that gives up the action is "Cancel", not the
    // menu's "Undo"; the files are the program's own.
    void theProjectDialogsSpeakTheLanguageInUse_data() {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("filter");
        QTest::newRow("français") << TLanguage::French
                                  << QStringList{"Enregistrer", "Ne pas enregistrer", "Annuler"}
                                  << QStringLiteral("fichier Kelvara (*.kvx)");
        QTest::newRow("English") << TLanguage::English << QStringList{"Save", "Don't save", "Cancel"}
                                 << QStringLiteral("Kelvara file (*.kvx)");
    }
    void theProjectDialogsSpeakTheLanguageInUse() {
        QFETCH(TLanguage, language);
        QFETCH(QStringList, buttons);
        QFETCH(QString, filter);
        QVERIFY(ApplyLanguage(language));
        TFMain w({dir_.filePath(QStringLiteral("kelvara.ini")), Ini()});
        QCOMPARE(TFMain::ProjectFilter(), filter);
        w.show();
        w.TypeAndEnter(kelvara::C::LeditTEvap, QStringLiteral("3"));
        QStringList shown;
        QTimer::singleShot(0, &w, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) shown << b->text();
            box->reject();  // Escape: the action is given up
        });
        w.CycleAction(1)->trigger();
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(w.Flow().CycleKind(), kelvara::TCycleKind::LiBrSingleEffect);
        QVERIFY(ApplyLanguage(TLanguage::French));
    }

    void aWindowOpenedInEnglishStartsInEnglish() {
        QVERIFY(ApplyLanguage(TLanguage::English));
        TFMain w({dir_.filePath(QStringLiteral("kelvara.ini")), Ini()});
        QCOMPARE(Titles(w.menuBar()), (QStringList{"File", "Edit", "Cycle", "Tools", "Help"}));
        QVERIFY(w.ActionEnglish()->isChecked());
        // Qt's own texts go back to French with the program's.
        QVERIFY(ApplyLanguage(TLanguage::French));
        QCoreApplication::processEvents();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCOMPARE(Titles(w.menuBar()).first(), QStringLiteral("Fichier"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
