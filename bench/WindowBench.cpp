// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for in the window itself: from a menu selection, or from
// Enter in a field, to the repainted window (flow, widgets refreshed, points
// table refilled, every pixel painted), beside the flow alone for the same
// action, so that the cost of the window shows as the difference.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "FlowSupport.h"
#include "ui/GuiMessages.h"
#include "ui/MainWindow.h"

namespace {

using kelvara::C;
using kelvara::bench::EvapStep;
using kelvara::bench::StartedFlow;
using kelvara::ui::TFMain;

// The evaporator field of the cycle's input panel.
C EvapField(int index) { return index >= 4 ? C::LeditTEvap1 : C::LeditTEvap; }

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TFMain> w;
    Window() {
        // A message box would wait for a click that never comes.
        kelvara::ui::SetMessagePresenter([](QWidget*, const QString&) {});
        w = std::make_unique<TFMain>(kelvara::ui::TAppPaths{dir.filePath("kelvara.ini"), dir.filePath("window.ini")});
        w->AskUnsaved = [](QWidget*, const QString&) { return TFMain::TUnsaved::Discard; };
        w->resize(1372, 730);
        w->show();
        QApplication::processEvents();
    }
};

void BM_WindowSelectCycle(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    Window win;
    for (auto _ : state) {
        win.w->CycleAction(index)->trigger();
        win.w->repaint();
    }
}
BENCHMARK(BM_WindowSelectCycle)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_FlowSelectCycle(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    StartedFlow w;
    for (auto _ : state) w.flow.SelectCycle(index);
}
BENCHMARK(BM_FlowSelectCycle)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_WindowEnter(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    Window win;
    win.w->CycleAction(index)->trigger();
    QLineEdit* edit = win.w->Edit(EvapField(index));
    // Two neighbouring feasible values: every Enter computes a new cycle.
    const double base = std::stod(edit->text().toStdString());
    const QString texts[2] = {QString::number(base, 'f', 1), QString::number(base + EvapStep(index), 'f', 1)};
    int k = 0;
    for (auto _ : state) {
        edit->setText(texts[k ^= 1]);
        emit edit->returnPressed();
        win.w->repaint();
    }
}
BENCHMARK(BM_WindowEnter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The Up arrow held on the evaporator field, then Down: each step computes
// and redraws the window (panels, schematic, diagram). Scrubbing follows the
// mouse only if a step fits in a frame (16.7 ms at 60 Hz).
void BM_WindowStep(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    Window win;
    win.w->CycleAction(index)->trigger();
    QLineEdit* edit = win.w->Edit(EvapField(index));
    edit->setFocus();
    int k = 0;
    for (auto _ : state) {
        // Up then down, so that the field stays near its default.
        QKeyEvent key(QEvent::KeyPress, (k++ & 1) ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(edit, &key);
        win.w->repaint();
    }
}
BENCHMARK(BM_WindowStep)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_FlowEnter(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    StartedFlow w(index);
    const C field = EvapField(index);
    const double base = std::stod(w.flow.Text(field));
    const std::string texts[2] = {w.flow.Text(field), std::to_string(base + EvapStep(index))};
    int k = 0;
    for (auto _ : state) {
        w.flow.SetFieldText(field, texts[k ^= 1]);
        w.flow.LeditKeyPress(field, '\r');
    }
}
BENCHMARK(BM_FlowEnter)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
