// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle diagram without its chart: the background of each pair
// (ConstruireOldham, run when the pair changes or the purity is typed) and the
// cycle drawn over it (TracerCycle, run after every calculation), each on the
// main window's own property model.

#include <benchmark/benchmark.h>

#include "FlowSupport.h"

namespace {

using kelvara::TDiagram;
using kelvara::bench::StartedFlow;

// Cycle 0 for water-lithium bromide, 4 for ammonia-water.
void BM_ConstruireOldham(benchmark::State& state) {
    StartedFlow w(static_cast<int>(state.range(0)));
    TDiagram d;
    for (auto _ : state) {
        d.ConstruireOldham(*w.flow.FluidModel(), w.flow.Fluide(), w.flow.Diagram());
        benchmark::DoNotOptimize(d.Series()[0].points.data());
    }
    if (!w.quiet.Empty()) state.SkipWithError("the background showed messages");
}
BENCHMARK(BM_ConstruireOldham)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_TracerCycle(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    StartedFlow w(index);
    TDiagram d;
    for (auto _ : state) {
        d.TracerCycle(*w.flow.CurrentCycle(), w.flow.CycleKind(), *w.flow.FluidModel());
        benchmark::DoNotOptimize(d.Series()[2].points.data());
    }
    if (!w.quiet.Empty()) state.SkipWithError("the cycle showed messages");
}
BENCHMARK(BM_TracerCycle)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
