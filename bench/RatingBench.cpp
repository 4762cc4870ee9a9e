// SPDX-License-Identifier: GPL-3.0-or-later
// One off-design rating point of each water-lithium bromide machine, sized at
// the defaults of its selection (100 kW), rated with hot water 10 K colder and
// cooling water 2 K warmer than at the design; and the sizing itself.

#include <benchmark/benchmark.h>

#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "rating/Rating.h"
#include "storage/Preferences.h"

namespace {

using namespace kelvara;

TMachine Machine(TCycleKind kind) {
    TMainFlow flow;
    flow.FormCreate(TPreferences());
    flow.SelectCycle(kind);
    TLoops loops;
    loops.hot = {kind == TCycleKind::LiBrSingleEffect ? 100.0 : 180.0, 5.0};
    loops.cooling = {25.0, 10.0};
    loops.chilled = {12.0, 4.78};
    return *SizeMachine(*flow.CurrentCycle(), kind, flow.DebitRef(), loops).machine;
}

void BM_RateMachine(benchmark::State& state) {
    const auto kind = static_cast<TCycleKind>(state.range(0));
    const TMachine m = Machine(kind);
    TLoops at = m.design;
    at.hot.Tin -= 10;
    at.cooling.Tin += 2;
    for (auto _ : state) {
        const TRatingPoint p = RateMachine(m, at);
        if (!p.valide) state.SkipWithError("the point is not valid");
        benchmark::DoNotOptimize(p.COP);
    }
    state.SetLabel(std::string(CycleInfo(kind).caption));
}
BENCHMARK(BM_RateMachine)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SizeMachine(benchmark::State& state) {
    TMainFlow flow;
    flow.FormCreate(TPreferences());
    flow.SelectCycle(TCycleKind::LiBrDoubleParallel);
    TLoops loops;
    loops.hot = {180.0, 5.0};
    loops.cooling = {25.0, 10.0};
    loops.chilled = {12.0, 4.78};
    for (auto _ : state) {
        const TSizing s = SizeMachine(*flow.CurrentCycle(), TCycleKind::LiBrDoubleParallel, flow.DebitRef(), loops);
        benchmark::DoNotOptimize(s.machine);
    }
}
BENCHMARK(BM_SizeMachine)->Unit(benchmark::kMicrosecond);

}  // namespace
