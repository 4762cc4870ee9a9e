// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the second-law figures beside the cycle they are computed from: the
// water-lithium bromide single effect at its defaults, and the ammonia-water
// single effect and GAX cycle (efficiency 0.7, where it computes), each
// computed alone, then computed with its exergy account.

#include <benchmark/benchmark.h>

#include "NH3Support.h"
#include "common/Units.h"
#include "messages/Messages.h"
#include "cycles/SingleEffect.h"
#include "exergy/Exergy.h"

namespace {

using kelvara::kZeroCelsius;
using kelvara::TSingleEffect;

void SetDefaults(TSingleEffect& c) {
    c.SetTEvap(2.0 + kZeroCelsius);
    c.SetTCond(34.0 + kZeroCelsius);
    c.SetTAbs(34.0 + kZeroCelsius);
    c.SetTDes(89.1 + kZeroCelsius);
    c.SetEff(0.8);
    c.SetRdtPompe(0.6);
}

void Compute(TSingleEffect& c, benchmark::State& state) {
    c.InitCycle();
    c.Verifier();
    if (!c.Valide) state.SkipWithError("defaults did not pass the check");
    c.Calculer();
}

void BM_SingleEffect_Cycle(benchmark::State& state) {
    TSingleEffect c(kelvara::TWorkingPair::H2OLiBr);
    SetDefaults(c);
    for (auto _ : state) {
        Compute(c, state);
        benchmark::DoNotOptimize(c.COP);
    }
}
BENCHMARK(BM_SingleEffect_Cycle);

void BM_SingleEffect_CycleWithExergy(benchmark::State& state) {
    TSingleEffect c(kelvara::TWorkingPair::H2OLiBr);
    SetDefaults(c);
    for (auto _ : state) {
        Compute(c, state);
        const auto e = kelvara::ComputeExergy(c, kelvara::TExergyLayout::LiBrSingleEffect, 0.0423, 298.15);
        benchmark::DoNotOptimize(e->destroyed);
    }
}
BENCHMARK(BM_SingleEffect_CycleWithExergy);

// An ammonia-water cycle recomputed, with or without its figures. The column's
// memory of its last searches plays no part: the column option is off.
void BM_NH3(benchmark::State& state, std::uint8_t type, bool withExergy) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    auto c = kelvara::bench::NewCycle(type, {false, false, 0.7});
    for (auto _ : state) {
        kelvara::bench::Recompute(*c);
        if (!c->Valide) state.SkipWithError("the cycle did not compute");
        if (withExergy) {
            const auto e = kelvara::ComputeExergy(*c, kelvara::TExergyLayout::NH3, 0.1, 298.15);
            benchmark::DoNotOptimize(e->destroyed);
        }
    }
}
BENCHMARK_CAPTURE(BM_NH3, SimpleEffet_Cycle, kelvara::kNH3SimpleEffet, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NH3, SimpleEffet_CycleWithExergy, kelvara::kNH3SimpleEffet, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NH3, GAX_Cycle, kelvara::kNH3GAX, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NH3, GAX_CycleWithExergy, kelvara::kNH3GAX, true)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The figures alone, on a cycle computed once.
void BM_NH3_FiguresAlone(benchmark::State& state, std::uint8_t type) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    auto c = kelvara::bench::NewCycle(type, {false, false, 0.7});
    kelvara::bench::Recompute(*c);
    if (!c->Valide) state.SkipWithError("the cycle did not compute");
    for (auto _ : state) {
        const auto e = kelvara::ComputeExergy(*c, kelvara::TExergyLayout::NH3, 0.1, 298.15);
        benchmark::DoNotOptimize(e->destroyed);
    }
    state.counters["q13"] = c->Points[13].q;
}
BENCHMARK_CAPTURE(BM_NH3_FiguresAlone, SimpleEffet, kelvara::kNH3SimpleEffet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NH3_FiguresAlone, GAX, kelvara::kNH3GAX)->Unit(benchmark::kMicrosecond);

}  // namespace
