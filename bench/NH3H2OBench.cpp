// SPDX-License-Identifier: GPL-3.0-or-later
// Ammonia-water model: every operation, and each state function once in one
// phase and once in two phases.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "properties/NH3H2O.h"

namespace {

using kelvara::TNH3H2O;

// Saturation: (operation, two arguments).
using TSatOp = void (TNH3H2O::*)(double, double, double&, double&);
// Each iteration calls Op through the member pointer on one TNH3H2O, built once outside the timed
// loop. The first argument comes from a kelvara::bench::Alternate seeded with a, and b is passed
// unchanged. Both outputs go to DoNotOptimize so the call is not dropped as dead code.
void Saturation(benchmark::State& state, TSatOp Op, double a, double b) {
    TNH3H2O m;
    double r1 = 0, r2 = 0;
    kelvara::bench::Alternate first(a);
    for (auto _ : state) {
        (m.*Op)(first(), b, r1, r2);
        benchmark::DoNotOptimize(r1);
        benchmark::DoNotOptimize(r2);
    }
}
// This registers Saturation/SatTP: 350.0 seeds the Alternate and 1000.0 is b; the captures below
// follow the same order.
BENCHMARK_CAPTURE(Saturation, SatTP, &TNH3H2O::SatTP, 350.0, 1000.0);
BENCHMARK_CAPTURE(Saturation, SatTX, &TNH3H2O::SatTX, 350.0, 0.5);
BENCHMARK_CAPTURE(Saturation, SatPX, &TNH3H2O::SatPX, 1000.0, 0.5);
// Dilute liquid: the first start fails and the bubble point is solved again.
BENCHMARK_CAPTURE(Saturation, SatPX_Dilute, &TNH3H2O::SatPX, 381.1615, 0.0879209);
// The same at the low pressure of a GAX absorber: the ideal start from above ammonia's triple point.
BENCHMARK_CAPTURE(Saturation, SatPX_DiluteLowPressure, &TNH3H2O::SatPX, 206.88338212990342, 0.08465530358700746);
BENCHMARK_CAPTURE(Saturation, SatTY, &TNH3H2O::SatTY, 350.0, 0.5);
BENCHMARK_CAPTURE(Saturation, SatPY, &TNH3H2O::SatPY, 1000.0, 0.9);

// State from two properties and the composition.
using TStateOp = void (TNH3H2O::*)(double, double, double, double&, double&, double&, double&);
// Same pattern as Saturation, for operations taking two properties plus w and writing four
// outputs. Only v and q are passed to DoNotOptimize, although x and y are written too.
void State(benchmark::State& state, TStateOp Op, double a, double b, double w) {
    TNH3H2O m;
    double v = 0, x = 0, y = 0, q = 0;
    kelvara::bench::Alternate first(a);
    for (auto _ : state) {
        (m.*Op)(first(), b, w, v, x, y, q);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(q);
    }
}
// The three EtatPHW cases change only the second argument and w (-50, 200 and 1800, with w 0.5,
// 0.5 and 0.9) to land in liquid, two phases and vapour at the same 1000.
BENCHMARK_CAPTURE(State, EtatPHW_Liquid, &TNH3H2O::EtatPHW, 1000.0, -50.0, 0.5);
BENCHMARK_CAPTURE(State, EtatPHW_TwoPhase, &TNH3H2O::EtatPHW, 1000.0, 200.0, 0.5);
BENCHMARK_CAPTURE(State, EtatPHW_Vapour, &TNH3H2O::EtatPHW, 1000.0, 1800.0, 0.9);
BENCHMARK_CAPTURE(State, EtatTHW_Vapour, &TNH3H2O::EtatTHW, 350.0, 1500.0, 0.999);
BENCHMARK_CAPTURE(State, EtatTHW_TwoPhase, &TNH3H2O::EtatTHW, 350.0, 200.0, 0.5);
BENCHMARK_CAPTURE(State, EtatPSW_Liquid, &TNH3H2O::EtatPSW, 1000.0, 0.3, 0.5);
BENCHMARK_CAPTURE(State, EtatPSW_TwoPhase, &TNH3H2O::EtatPSW, 1000.0, 1.0, 0.5);

// EtatTPW writes three outputs and no v, so it does not fit TStateOp and gets its own loop; T is
// fed through Alternate like the first argument above.
void EtatTPW(benchmark::State& state, double T, double p, double w) {
    TNH3H2O m;
    double x = 0, y = 0, q = 0;
    kelvara::bench::Alternate Ta(T);
    for (auto _ : state) {
        m.EtatTPW(Ta(), p, w, x, y, q);
        benchmark::DoNotOptimize(q);
    }
}
// Liquid and TwoPhase share T = 350 and w = 0.5; only p changes, 2000 against 1000.
BENCHMARK_CAPTURE(EtatTPW, Liquid, 350.0, 2000.0, 0.5);
BENCHMARK_CAPTURE(EtatTPW, TwoPhase, 350.0, 1000.0, 0.5);

using TPropertyOp = double (TNH3H2O::*)(double, double, double);
// No Alternate here: the same T, p and x reach Op on every iteration, and the returned value goes
// straight to DoNotOptimize.
void Property(benchmark::State& state, TPropertyOp Op, double T, double p, double x) {
    TNH3H2O m;
    for (auto _ : state) benchmark::DoNotOptimize((m.*Op)(T, p, x));
}
BENCHMARK_CAPTURE(Property, HLiq, &TNH3H2O::HLiq, 320.0, 1000.0, 0.5);
BENCHMARK_CAPTURE(Property, HVap, &TNH3H2O::HVap, 380.0, 1000.0, 0.95);
BENCHMARK_CAPTURE(Property, SLiq, &TNH3H2O::SLiq, 320.0, 1000.0, 0.5);
BENCHMARK_CAPTURE(Property, SVap, &TNH3H2O::SVap, 380.0, 1000.0, 0.95);
BENCHMARK_CAPTURE(Property, RhoLiq, &TNH3H2O::RhoLiq, 300.0, 1000.0, 0.3);

// pts is zero-filled once and refilled at 1000 on each iteration; reading pts[50][1] keeps that
// fill observable.
void IsobareHW(benchmark::State& state) {
    TNH3H2O m;
    kelvara::TIsobareHW pts{};
    for (auto _ : state) {
        m.IsobareHW(1000, pts);
        benchmark::DoNotOptimize(pts[50][1]);
    }
}
BENCHMARK(IsobareHW);

void IsothermeHW(benchmark::State& state) {
    TNH3H2O m;
    kelvara::TIsothermeHW pts{};
    for (auto _ : state) {
        m.IsothermeHW(350, pts);
        benchmark::DoNotOptimize(pts[50][1]);
    }
}
BENCHMARK(IsothermeHW);

// The curve is asked for with 'L' and 0.4, and pts[5][0] is the value kept.
void LigneIsoTitre(benchmark::State& state) {
    TNH3H2O m;
    kelvara::TLigneIsoTitre pts{};
    for (auto _ : state) {
        m.LigneIsoTitre('L', 0.4, pts);
        benchmark::DoNotOptimize(pts[5][0]);
    }
}
BENCHMARK(LigneIsoTitre);

}  // namespace
