// SPDX-License-Identifier: GPL-3.0-or-later
// Performance maps as a script runs them: the whole kelvara-cli process, from
// its start to the last line of JSON written (wall time, every core). A map
// of the GAX cycle is also timed inside the process, on one thread and on two,
// to show what the threads give back.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runs/Map.h"

namespace {

void RunProcess(benchmark::State& state, const std::string& args) {
    const std::string command = std::string("'") + KELVARA_CLI + "' map " + args + " --format json >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("kelvara-cli map failed");
}

// 50 × 50 desorber and condenser temperatures of the single effect.
void BM_MapSingleEffectProcess(benchmark::State& state) {
    RunProcess(state, "--cycle 0 --vary TDes=75:95:50 --vary TCond=28:40:50");
}
BENCHMARK(BM_MapSingleEffectProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same grid on the parallel double effect.
void BM_MapParallelProcess(benchmark::State& state) {
    RunProcess(state, "--cycle 1 --vary TDes=75:95:50 --vary TCond=28:40:50");
}
BENCHMARK(BM_MapParallelProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// 50 × 50 desorber and absorber temperatures of the GAX cycle with its column.
void BM_MapGAXColumnProcess(benchmark::State& state) {
    RunProcess(state, "--cycle 5 --option column --vary TDes=150:170:50 --vary TAbs=28:40:50");
}
BENCHMARK(BM_MapGAXColumnProcess)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A 5 × 40 map of the single effect in rating mode: the machine sized at the
// defaults with its loops, then rated over hot and cooling water inlet
// temperatures, each cell shown on its own flow.
void BM_MapSingleEffectRatedProcess(benchmark::State& state) {
    RunProcess(state,
               "--cycle 0 --loop hot=100:5 --loop cooling=25:10 --loop chilled=12:4.78 --vary hot=80:100:5 "
               "--vary cooling=20:30:40");
}
BENCHMARK(BM_MapSingleEffectRatedProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// The GAX map in the process, on one thread and on two.
void BM_MapGAXColumn(benchmark::State& state) {
    kelvara::ScenarioArgs base;
    base.cycle = "5";
    base.options = {"column"};
    const std::array<kelvara::TMapAxis, 2> axes = {
        kelvara::TMapAxis{"TDes", kelvara::SweepValues(150, 170, 50)},
        kelvara::TMapAxis{"TAbs", kelvara::SweepValues(28, 40, 50)}};
    kelvara::TSweepControl control;
    control.jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const kelvara::TMap map = kelvara::RunMap(base, axes, {"COP"}, control);
        benchmark::DoNotOptimize(map.cells.data());
    }
}
BENCHMARK(BM_MapGAXColumn)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The same single-effect grid asking for second-law figures as well: what
// working them out in every cell adds to the process.
void BM_MapSingleEffectSecondLawProcess(benchmark::State& state) {
    RunProcess(state,
               "--cycle 0 --vary TDes=75:95:50 --vary TCond=28:40:50 --quantity COP --quantity etaII "
               "--quantity ExD --quantity ExD:Absorbeur");
}
BENCHMARK(BM_MapSingleEffectSecondLawProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// One thread in the process, the COP alone (0) or with ηII and two
// destructions (1): the difference over the cells is the figures' cost per
// cell. Cycle 0 (single effect, 50 × 50) and cycle 5 (GAX without its column,
// 20 × 20).
void BM_MapSecondLawCost(benchmark::State& state) {
    const bool gax = state.range(0) == 5;
    kelvara::ScenarioArgs base;
    base.cycle.assign(1, gax ? '5' : '0');
    const int n = gax ? 20 : 50;
    const std::array<kelvara::TMapAxis, 2> axes =
        gax ? std::array<kelvara::TMapAxis, 2>{kelvara::TMapAxis{"TDes", kelvara::SweepValues(150, 170, n)},
                                               kelvara::TMapAxis{"TAbs", kelvara::SweepValues(28, 40, n)}}
            : std::array<kelvara::TMapAxis, 2>{kelvara::TMapAxis{"TDes", kelvara::SweepValues(75, 95, n)},
                                               kelvara::TMapAxis{"TCond", kelvara::SweepValues(28, 40, n)}};
    std::vector<std::string> quantities{"COP"};
    if (state.range(1))
        quantities.insert(quantities.end(), {"etaII", "ExD", gax ? "ExD:Echangeur GAX" : "ExD:Absorbeur"});
    kelvara::TSweepControl control;
    control.jobs = 1;
    for (auto _ : state) {
        const kelvara::TMap map = kelvara::RunMap(base, axes, quantities, control);
        benchmark::DoNotOptimize(map.q.data());
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_MapSecondLawCost)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({5, 0})
    ->Args({5, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
