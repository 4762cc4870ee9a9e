// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-cycle timings: one check-and-compute pass of each water-lithium bromide
// cycle at the defaults the program starts them with, and the balancing of the
// two series double-effect arrangements.

#include <benchmark/benchmark.h>

#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/SingleEffect.h"
#include "messages/Messages.h"

namespace {

using kelvara::kZeroCelsius;
using kelvara::Tdoubleeffect;
using kelvara::TSingleEffect;

// Sets the single-effect defaults that every water-lithium bromide cycle here starts from. Each
// temperature is given in degrees Celsius and shifted by kZeroCelsius, and only the desorber
// temperature differs between callers.
void SetCommon(TSingleEffect& c, double tdes) {
    c.SetTEvap(2.0 + kZeroCelsius);
    c.SetTCond(34.0 + kZeroCelsius);
    c.SetTAbs(34.0 + kZeroCelsius);
    c.SetTDes(tdes + kZeroCelsius);
    c.SetEff(0.8);
    c.SetRdtPompe(0.6);
}

// The defaults of the three double-effect selections.
void SetDouble(Tdoubleeffect& c) {
    // Selections 1 and 2 differ only in the HP desorber temperature. Any other type, which is 3 in
    // the benchmarks, takes lower temperatures and an HP pump efficiency of 0.8. In every case the
    // HP condenser sits 5 K above the LP desorber: 94.1 − 89.1 and 82.9 − 77.9.
    switch (c.TypeCycle) {
        case 1:
            SetCommon(c, 89.1);
            c.SetTCond_HP(94.1 + kZeroCelsius);
            c.SetTDes_HP(168.0 + kZeroCelsius);
            c.SetRdtPompe_HP(0.6);
            break;
        case 2:
            SetCommon(c, 89.1);
            c.SetTCond_HP(94.1 + kZeroCelsius);
            c.SetTDes_HP(149.2 + kZeroCelsius);
            c.SetRdtPompe_HP(0.6);
            break;
        default:
            SetCommon(c, 77.9);
            c.SetTCond_HP(82.9 + kZeroCelsius);
            c.SetTDes_HP(146.8 + kZeroCelsius);
            c.SetRdtPompe_HP(0.8);
            break;
    }
    // The HP exchanger efficiency is set after the switch, so all three selections share it.
    c.SetEff_HP(0.8);
}

void BM_SingleEffect_InitVerifierCalculer(benchmark::State& state) {
    TSingleEffect c(kelvara::TWorkingPair::H2OLiBr);
    SetCommon(c, 89.1);
    for (auto _ : state) {
        // Re-initialising inside the loop makes every iteration start from the same state.
        // Verifier sets Valide, which is read before Calculer.
        c.InitCycle();
        c.Verifier();
        if (!c.Valide) state.SkipWithError("defaults did not pass the check");
        c.Calculer();
        benchmark::DoNotOptimize(c.COP);
    }
}
BENCHMARK(BM_SingleEffect_InitVerifierCalculer);

void BM_SingleEffect_Calculer(benchmark::State& state) {
    TSingleEffect c(kelvara::TWorkingPair::H2OLiBr);
    SetCommon(c, 89.1);
    // Initialised once and never checked, so the loop times Calculer alone on the same cycle.
    c.InitCycle();
    for (auto _ : state) {
        c.Calculer();
        benchmark::DoNotOptimize(c.COP);
    }
}
BENCHMARK(BM_SingleEffect_Calculer);

void BM_DoubleEffect_InitVerifierCalculer(benchmark::State& state) {
    Tdoubleeffect c(static_cast<std::uint8_t>(state.range(0)));
    SetDouble(c);
    for (auto _ : state) {
        c.InitCycle();
        c.Verifier();
        if (!c.Valide) state.SkipWithError("defaults did not pass the check");
        c.Calculer();
        benchmark::DoNotOptimize(c.COP);
    }
}
BENCHMARK(BM_DoubleEffect_InitVerifierCalculer)->Arg(1)->Arg(2)->Arg(3);

// What selecting a series cycle costs: check, compute, balance.
void BM_DoubleEffect_SelectAndEquilibrer(benchmark::State& state) {
    // The balancing's messages are captured for the benchmark's whole run.
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    for (auto _ : state) {
        // A new cycle each iteration means every balancing starts from the defaults, not from the
        // previous iteration's balanced state. Its construction is therefore part of the time.
        Tdoubleeffect c(static_cast<std::uint8_t>(state.range(0)));
        SetDouble(c);
        c.InitCycle();
        c.Verifier();
        if (!c.Valide) state.SkipWithError("defaults did not pass the check");
        c.Calculer();
        c.Equilibrer();
        benchmark::DoNotOptimize(c.Bilan);
    }
}
BENCHMARK(BM_DoubleEffect_SelectAndEquilibrer)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
