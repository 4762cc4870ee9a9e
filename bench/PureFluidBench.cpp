#include <benchmark/benchmark.h>

#include "properties/UMelange.h"

namespace {

using kelvara::TPureFluid;

void BM_PSat_Water(benchmark::State& state) {
    TPureFluid f("H2O");
    double T = 323.15;
    for (auto _ : state) benchmark::DoNotOptimize(f.PSat(T));
}
BENCHMARK(BM_PSat_Water);

void BM_TSat_Water(benchmark::State& state) {
    TPureFluid f("H2O");
    for (auto _ : state) benchmark::DoNotOptimize(f.TSat(7.38));
}
BENCHMARK(BM_TSat_Water);

void BM_PSat_Ammonia(benchmark::State& state) {
    TPureFluid f("NH3");
    for (auto _ : state) benchmark::DoNotOptimize(f.PSat(273.15));
}
BENCHMARK(BM_PSat_Ammonia);

void BM_TSat_Ammonia(benchmark::State& state) {
    TPureFluid f("NH3");
    for (auto _ : state) benchmark::DoNotOptimize(f.TSat(1555));
}
BENCHMARK(BM_TSat_Ammonia);

}  // namespace
