// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in the main window: a menu selection (the series
// double-effect cycles include their balancing) and Enter after a changed
// temperature, each through the whole flow: fields read, check, calculation,
// panels and points table.

#include <benchmark/benchmark.h>

#include <string>

#include "FlowSupport.h"

namespace {

using kelvara::C;
using kelvara::bench::StartedFlow;

void BM_SelectCycle(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    StartedFlow w;
    for (auto _ : state) {
        w.flow.SelectCycle(index);
        benchmark::DoNotOptimize(w.flow.CurrentCycle()->COP);
    }
    if (!w.flow.CurrentCycle()->Valide || !w.quiet.Empty()) state.SkipWithError("the selection was not computed");
}
BENCHMARK(BM_SelectCycle)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_EnterChangedTemperature(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    StartedFlow w(index);
    // The evaporator temperature moves between two feasible values (EvapStep), so every
    // Enter computes a cycle that differs from the one before.
    const std::string texts[2] = {"2.0", index == 3 ? "1.0" : "3.0"};
    int k = 0;
    for (auto _ : state) {
        w.flow.SetFieldText(C::LeditTEvap, texts[k ^= 1]);
        w.flow.LeditKeyPress(C::LeditTEvap, '\r');
        benchmark::DoNotOptimize(w.flow.CurrentCycle()->COP);
    }
    if (!w.flow.CurrentCycle()->Valide || !w.quiet.Empty()) state.SkipWithError("the recompute failed");
}
BENCHMARK(BM_EnterChangedTemperature)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
