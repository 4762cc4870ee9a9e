// The language of the windows: chosen from the settings or the system locale,
// and switched at once from "Fichier > Langue", offscreen.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/AppSettings.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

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

private slots:
    void cleanup() {
        ApplyLanguage(TLanguage::French);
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
