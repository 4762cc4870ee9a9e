// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-chartshots [FOLDER]: draws the cycle diagram of each cycle at its
// defaults, as the main window's chart shows it (602 x 691 pixels), and the
// GAX profile window of the GAX cycle at a solution exchanger efficiency of
// 0.7, into FOLDER/diagram-cycle<N>.png and FOLDER/gax-profile.png, without a
// screen. Prints what it wrote, and the messages the cycles showed (status 1
// when there were any).

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/GaxProfileWindow.h"
#include "ui/charts/ModelCharts.h"
#include "ui/charts/Offscreen.h"

using namespace kelvara;

int main(int argc, char** argv) {
    const auto app = StartOffscreen(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    QDir().mkpath(dir.path());

    ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
    bool ok = true;
    for (int cycle = 0; cycle < kCycleCount; ++cycle) {
        TMainFlow flow;
        flow.FormCreate(TPreferences());
        flow.SelectCycle(cycle);
        TChartView view;
        view.resize(602, 691);
        view.Draw(DiagramChart(flow.Oldham()));
        ok = SaveShot(&view, dir, QStringLiteral("diagram-cycle%1").arg(cycle)) && ok;
    }

    TMainFlow flow;
    flow.FormCreate(TPreferences());
    flow.MenuItemNH3GAXClick();
    flow.SetFieldText(C::LeditEff_Sol, "0.7");
    flow.LeditKeyPress(C::LeditEff_Sol, '\r');
    TFProfilGAX window;
    window.Tracer(*flow.ProfilGAX(), flow.DebitRef());
    ok = SaveShot(&window, dir, QStringLiteral("gax-profile")) && ok;

    for (const std::string& m : messages.Messages()) std::printf("! %s\n", m.c_str());
    return ok && messages.Empty() ? 0 : 1;
}
