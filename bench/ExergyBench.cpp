// Cost of the second-law figures beside the cycle they are computed from: the
// water-lithium bromide single effect at its defaults, computed alone, then
// computed with its exergy account.

#include <benchmark/benchmark.h>

#include "common/Units.h"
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

}  // namespace
