// SPDX-License-Identifier: GPL-3.0-or-later
// Parametric studies as the user runs them: every point on its own flow, on
// one thread and on two (wall time: the threads are the point).

#include <benchmark/benchmark.h>

#include "messages/Messages.h"
#include "runs/Sweep.h"

namespace {

using kelvara::ScenarioArgs;

void Run(benchmark::State& state, const ScenarioArgs& base, const char* key, double from, double to, int n) {
    kelvara::TSweepControl control;
    control.jobs = static_cast<int>(state.range(0));
    const auto values = kelvara::SweepValues(from, to, n);
    for (auto _ : state) {
        auto points = kelvara::RunSweep(base, key, values, control);
        benchmark::DoNotOptimize(points.data());
    }
}

// 1000 desorber temperatures of the single-effect cycle.
void BM_SweepSingleEffect1000(benchmark::State& state) {
    ScenarioArgs base;
    base.cycle = "0";
    Run(state, base, "TDes", 75, 95, 1000);
}
BENCHMARK(BM_SweepSingleEffect1000)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// 100 desorber temperatures of the GAX cycle at a solution exchanger efficiency of 0.7.
void BM_SweepGAX100(benchmark::State& state) {
    ScenarioArgs base;
    base.cycle = "5";
    base.sets = {"Eff_Sol=0.7"};
    Run(state, base, "TDes", 150, 170, 100);
}
BENCHMARK(BM_SweepGAX100)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
