// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "properties/Mixture.h"

namespace {

using kelvara::TPureFluid;

// Each fluid is built by name once, outside the timed loop, so only the PSat or TSat call is
// timed. Its argument comes from an Alternate seeded with the value shown.
void BM_PSat_Water(benchmark::State& state) {
    TPureFluid f("H2O");
    kelvara::bench::Alternate T(323.15);
    for (auto _ : state) benchmark::DoNotOptimize(f.PSat(T()));
}
BENCHMARK(BM_PSat_Water);

// TSat gets its own benchmark and its own seed, 7.38, rather than inverting the PSat result.
void BM_TSat_Water(benchmark::State& state) {
    TPureFluid f("H2O");
    kelvara::bench::Alternate p(7.38);
    for (auto _ : state) benchmark::DoNotOptimize(f.TSat(p()));
}
BENCHMARK(BM_TSat_Water);

void BM_PSat_Ammonia(benchmark::State& state) {
    TPureFluid f("NH3");
    kelvara::bench::Alternate T(273.15);
    for (auto _ : state) benchmark::DoNotOptimize(f.PSat(T()));
}
BENCHMARK(BM_PSat_Ammonia);

void BM_TSat_Ammonia(benchmark::State& state) {
    TPureFluid f("NH3");
    kelvara::bench::Alternate p(1555);
    for (auto _ : state) benchmark::DoNotOptimize(f.TSat(p()));
}
BENCHMARK(BM_TSat_Ammonia);

}  // namespace
