// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's share of a recompute: the diagram model turned into a chart and
// drawn by the widget (every series and label, the plot laid out and painted),
// offscreen at the size of the main window's chart.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "FlowSupport.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace {

using namespace kelvara;

void BM_DiagramRedraw(benchmark::State& state) {
    bench::StartedFlow w(static_cast<int>(state.range(0)));
    TChartView view;
    view.resize(602, 691);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        view.Draw(DiagramChart(w.flow.Oldham()));
        view.repaint();  // the paint itself, not queued
    }
    if (!w.quiet.Empty()) state.SkipWithError("the cycle showed messages");
}
BENCHMARK(BM_DiagramRedraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
