// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-screenshots DIR [--english-ip]: renders the windows offscreen into
// DIR/*.png (the pictures of the README and of the help), in French and SI, and
// a few in English and IP (main-en-ip, secondlaw-en). With --english-ip every
// picture is taken in English and IP, to look the translation over.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdio>
#include <string>

#include "common/UnitSystem.h"
#include "ui/AboutWindow.h"
#include "ui/AppSettings.h"
#include "ui/GuiMessages.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/OffDesignWindow.h"
#include "ui/PerformanceMapWindow.h"
#include "ui/PointsTableWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/SecondLawWindow.h"
#include "ui/StudyWindow.h"
#include "ui/charts/Offscreen.h"

using kelvara::SaveShot;

int main(int argc, char** argv) {
    const auto app = kelvara::StartOffscreen(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvara"));
    const bool englishIP = argc == 3 && std::string(argv[2]) == "--english-ip";
    if (argc < 2 || (argc == 3 && !englishIP) || argc > 3) {
        std::fprintf(stderr, "usage: kelvara-screenshots DIR [--english-ip]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.absolutePath());
    // Fresh settings: default limits and the designed size.
    QTemporaryDir settings;
    kelvara::ui::TAppPaths paths{settings.filePath(QStringLiteral("kelvara.ini")),
                                 settings.filePath(QStringLiteral("window.ini"))};
    // A message box would wait for a click that never comes: print instead.
    kelvara::ui::SetMessagePresenter(
        [](QWidget*, const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });

    bool ok = true;
    {
        kelvara::ui::TFMain window(paths);
        window.ExecModal = [](QDialog* d) { d->show(); };
        // Nothing to save between the pictures.
        window.AskUnsaved = [](QWidget*, const QString&) { return kelvara::ui::TFMain::TUnsaved::Discard; };
        window.resize(1372, 730);
        if (englishIP) {
            window.ActionEnglish()->trigger();
            window.ActionIP()->trigger();
        }
        for (int i = 0; i < kelvara::kCycleCount; ++i) {
            window.CycleAction(i)->trigger();
            ok &= SaveShot(&window, dir, QStringLiteral("main-cycle%1").arg(i));
        }
        // The GAX cycle with both options of the ammonia-water panel.
        window.Option(0)->click();
        window.Option(1)->click();
        ok &= SaveShot(&window, dir, QStringLiteral("main-cycle5-options"));
        // The modal windows, pictured as they open.
        QString name;
        window.ExecModal = [&](QDialog* d) {
            ok &= SaveShot(d, dir, name);
            d->close();
        };
        name = QStringLiteral("column-cycle5");
        window.Button(kelvara::C::BtnCol)->click();
        name = QStringLiteral("gax-window");
        window.Button(kelvara::C::BtnGAX)->click();
        name = QStringLiteral("calculator-nh3");
        window.ActionCalculette()->trigger();
        window.CycleAction(4)->trigger();
        if (!window.Option(0)->isChecked()) window.Option(0)->click();
        if (window.Option(1)->isChecked()) window.Option(1)->click();
        name = QStringLiteral("column-cycle4");
        window.Button(kelvara::C::BtnCol)->click();
        window.CycleAction(0)->trigger();
        name = QStringLiteral("calculator-libr");
        window.ActionCalculette()->trigger();
        window.ExecModal = [](QDialog* d) { d->show(); };
        // The smallest common laptop screen.
        window.resize(1366, 768 - 30);
        ok &= SaveShot(&window, dir, QStringLiteral("main-1366x768"));
        window.resize(1372, 730);

        window.CycleAction(1)->trigger();
        // The design report of the same cycle.
        window.ExportDialog = [&dir](QWidget*, const QString&, const QString& suggested, const QString&) {
            return dir.filePath(QStringLiteral("report.") + QFileInfo(suggested).suffix());
        };
        window.ActionReport()->trigger();
        // A parametric study of the desorber temperature: the COP and the
        // desorber duty (a second unit, on the right axis).
        window.CycleAction(0)->trigger();
        window.ActionStudy()->trigger();
        kelvara::ui::TStudyWindow* study = window.Study();
        study->From()->setText(QStringLiteral("75"));
        study->To()->setText(QStringLiteral("100"));
        for (int i = 0; i < study->Quantities()->count(); ++i)
            if (study->Quantities()->item(i)->text().startsWith(QStringLiteral("Désorbeur")))
                study->Quantities()->item(i)->setCheckState(Qt::Checked);
        study->Calculer()->click();
        while (study->Running()) QApplication::processEvents(QEventLoop::AllEvents, 50);
        ok &= SaveShot(study, dir, QStringLiteral("study"));
        study->close();
        // Performance maps of the desorber and evaporator temperatures, the
        // COP in colour, over ranges wide enough to meet the limits.
        const struct {
            int cycle;
            const char *shot, *from1, *to1, *from2, *to2;
        } maps[] = {{0, "map-libr", "70", "100", "0", "10"}, {4, "map-nh3", "100", "170", "-25", "0"}};
        for (const auto& m : maps) {
            window.CycleAction(m.cycle)->trigger();
            window.ActionMap()->trigger();
            kelvara::ui::TPerformanceMapWindow* map = window.PerformanceMapWindow();
            map->From(0)->setText(QString::fromUtf8(m.from1));
            map->To(0)->setText(QString::fromUtf8(m.to1));
            map->From(1)->setText(QString::fromUtf8(m.from2));
            map->To(1)->setText(QString::fromUtf8(m.to2));
            map->Calculer()->click();
            while (map->Running()) QApplication::processEvents(QEventLoop::AllEvents, 50);
            ok &= SaveShot(map, dir, QString::fromUtf8(m.shot));
            map->close();
        }
        // The report of the ammonia-water cycle, which carries the map just computed.
        window.ExportDialog = [&dir](QWidget*, const QString&, const QString& suggested, const QString&) {
            return dir.filePath(QStringLiteral("report-map.") + QFileInfo(suggested).suffix());
        };
        window.ActionReport()->trigger();
        // The second-law window: the water-lithium bromide single effect, then
        // the GAX cycle with its exchange adjusted ("Ajuster GAX").
        window.CycleAction(0)->trigger();
        window.ActionSecondLaw()->trigger();
        ok &= SaveShot(window.SecondLawWindow(), dir, QStringLiteral("secondlaw-libr"));
        window.CycleAction(5)->trigger();
        window.Button(kelvara::C::ButtonEq)->click();
        ok &= SaveShot(window.SecondLawWindow(), dir, QStringLiteral("secondlaw-gax"));
        window.SecondLawWindow()->close();
        // The off-design window: the machine sized at the cycle's defaults with
        // the loops it suggests, rated with hotter cooling water and colder hot
        // water, and its curves; the single effect in series, the parallel
        // double effect with its cooling water split.
        const struct {
            int cycle;
            bool parallel;
            const char* shot;
        } offDesigns[] = {{0, false, "offdesign-cycle0"}, {1, true, "offdesign-cycle1"}};
        for (const auto& o : offDesigns) {
            window.CycleAction(o.cycle)->trigger();
            window.ActionOffDesign()->trigger();
            kelvara::ui::TOffDesignWindow* od = window.OffDesignWindow();
            const kelvara::TLoops l = kelvara::TOffDesign::SuggestLoops(window.Flow());
            // The loops as the model suggests them (SI), typed in the units in use.
            auto type = [od](kelvara::TLoopField f, double si) {
                const bool flow = f == kelvara::TLoopField::HotFlow || f == kelvara::TLoopField::CoolingFlow ||
                                  f == kelvara::TLoopField::ChilledFlow;
                const kelvara::TQuantity q = flow ? kelvara::TQuantity::MassFlow : kelvara::TQuantity::Temperature;
                od->Field(f)->setText(QString::number(
                    kelvara::ConvertShown(q, kelvara::TUnitSystem::SI, kelvara::UnitSystemInUse(), si)));
                emit od->Field(f)->editingFinished();
            };
            type(kelvara::TLoopField::HotTin, l.hot.Tin);
            type(kelvara::TLoopField::HotFlow, l.hot.flow);
            type(kelvara::TLoopField::CoolingTin, l.cooling.Tin);
            type(kelvara::TLoopField::CoolingFlow, l.cooling.flow);
            type(kelvara::TLoopField::ChilledTin, l.chilled.Tin);
            type(kelvara::TLoopField::ChilledFlow, l.chilled.flow);
            (o.parallel ? od->Parallel() : od->Series())->click();
            od->Dimensionner()->click();
            type(kelvara::TLoopField::HotTin, l.hot.Tin - 5);
            type(kelvara::TLoopField::CoolingTin, l.cooling.Tin + 1);
            od->Simuler()->click();
            od->Tracer()->click();
            while (od->CurvesRunning()) QApplication::processEvents(QEventLoop::AllEvents, 50);
            ok &= SaveShot(od, dir, QString::fromUtf8(o.shot));
            od->close();
        }
        window.CycleAction(1)->trigger();
        window.Button(kelvara::C::ButtonTab)->click();
        ok &= SaveShot(window.PointsWindow(), dir, QStringLiteral("points-table"));
        ok &= SaveShot(window.Preferences(), dir, QStringLiteral("preferences"));
        ok &= SaveShot(window.AboutWindow(), dir, QStringLiteral("about"));
        window.ShowHelpFor(window.Widget(kelvara::C::PanelControl));
        ok &= SaveShot(window.Help(), dir, QStringLiteral("help"));
        window.Help()->close();
        window.PointsWindow()->close();

        // In English and IP units, switched from the menus as a user does: the
        // water-lithium bromide single effect; then its second-law window in
        // English with the SI units back.
        window.CycleAction(0)->trigger();
        window.ActionEnglish()->trigger();
        window.ActionIP()->trigger();
        QApplication::processEvents();
        ok &= SaveShot(&window, dir, QStringLiteral("main-en-ip"));
        window.ActionSI()->trigger();
        window.ActionSecondLaw()->trigger();
        QApplication::processEvents();
        ok &= SaveShot(window.SecondLawWindow(), dir, QStringLiteral("secondlaw-en"));
        window.SecondLawWindow()->close();
        if (!englishIP) window.ActionFrench()->trigger();
    }
    return ok ? 0 : 1;
}
