// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation of the water-lithium bromide model, at states of a single-effect
// chiller. Each case also reports the heap allocations made per call ("allocs"), which
// must stay at zero: the cycles call these operations thousands of times per calculation.

// operator new is replaced below to count allocations; GCC cannot see that the library's
// delete pairs with it and would warn at every delete, in this file and its headers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchSupport.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of the program. The standard library's operator delete
// releases with free(), which pairs with the malloc below.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

namespace {

using kelvara::ScopedMessageSink;
using kelvara::TH2OLiBr;

// Runs op once per iteration and reports the allocations per call.
template <class Op>
void Measure(benchmark::State& state, Op op) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) op();
    const long after = g_allocations.load(std::memory_order_relaxed);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
}

void BM_SatTP_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double x = 0, y = 0;
    Measure(state, [&] {
        m.SatTP(303.15, 1.0, x, y);
        benchmark::DoNotOptimize(x);
    });
}
BENCHMARK(BM_SatTP_LiBr);

void BM_SatTX_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double p = 0, y = 0;
    kelvara::bench::Alternate alt(298.15);
    Measure(state, [&] {
        m.SatTX(alt(), 50, p, y);
        benchmark::DoNotOptimize(p);
    });
}
BENCHMARK(BM_SatTX_LiBr);

void BM_SatPX_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double T = 0, y = 0;
    Measure(state, [&] {
        m.SatPX(7.38, 60, T, y);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_SatPX_LiBr);

// The four unsupported operations show a message at each call: their cases drop them.
void BM_SatTY_LiBr(benchmark::State& state) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
    TH2OLiBr m;
    double p = 0, x = 0;
    Measure(state, [&] {
        m.SatTY(300, 0.5, p, x);
        benchmark::DoNotOptimize(p);
    });
}
BENCHMARK(BM_SatTY_LiBr);

void BM_SatPY_LiBr(benchmark::State& state) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
    TH2OLiBr m;
    double T = 0, x = 0;
    Measure(state, [&] {
        m.SatPY(5, 0.5, T, x);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_SatPY_LiBr);

// Two phases: the three-unknown solve.
void BM_EtatPHW_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double T = 0, x = 0, y = 0, q = 0;
    kelvara::bench::Alternate alt(0.87);
    Measure(state, [&] {
        m.EtatPHW(alt(), 100, 55, T, x, y, q);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_EtatPHW_LiBr);

void BM_EtatPHW_Subcooled_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double T = 0, x = 0, y = 0, q = 0;
    kelvara::bench::Alternate alt(0.87);
    Measure(state, [&] {
        m.EtatPHW(alt(), 60, 55, T, x, y, q);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_EtatPHW_Subcooled_LiBr);

void BM_EtatPHW_Vapour_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double T = 0, x = 0, y = 0, q = 0;
    kelvara::bench::Alternate alt(0.87);
    Measure(state, [&] {
        m.EtatPHW(alt(), 2700, 55, T, x, y, q);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_EtatPHW_Vapour_LiBr);

void BM_EtatTHW_LiBr(benchmark::State& state) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
    TH2OLiBr m;
    double p = 0, x = 0, y = 0, q = 0;
    Measure(state, [&] {
        m.EtatTHW(300, 100, 55, p, x, y, q);
        benchmark::DoNotOptimize(p);
    });
}
BENCHMARK(BM_EtatTHW_LiBr);

void BM_EtatPSW_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double T = 0, x = 0, y = 0, q = 0;
    kelvara::bench::Alternate alt(0.87);
    Measure(state, [&] {
        m.EtatPSW(alt(), 0.5, 55, T, x, y, q);
        benchmark::DoNotOptimize(T);
    });
}
BENCHMARK(BM_EtatPSW_LiBr);

void BM_EtatTPW_LiBr(benchmark::State& state) {
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
    TH2OLiBr m;
    double x = 0, y = 0, q = 0;
    Measure(state, [&] {
        m.EtatTPW(300, 1, 55, x, y, q);
        benchmark::DoNotOptimize(x);
    });
}
BENCHMARK(BM_EtatTPW_LiBr);

void BM_HLiq_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.HLiq(303.15, 1, 55)); });
}
BENCHMARK(BM_HLiq_LiBr);

void BM_HVap_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.HVap(350, 7.38, 0)); });
}
BENCHMARK(BM_HVap_LiBr);

void BM_SLiq_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.SLiq(303.15, 1, 55)); });
}
BENCHMARK(BM_SLiq_LiBr);

void BM_SVap_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.SVap(350, 7.38, 0)); });
}
BENCHMARK(BM_SVap_LiBr);

void BM_RhoLiq_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.RhoLiq(303.15, 1, 55)); });
}
BENCHMARK(BM_RhoLiq_LiBr);

void BM_IsobareHW_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    kelvara::TIsobareHW pts{};
    Measure(state, [&] {
        m.IsobareHW(7.38, pts);
        benchmark::DoNotOptimize(pts.data());
    });
}
BENCHMARK(BM_IsobareHW_LiBr);

void BM_IsothermeHW_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    kelvara::TIsothermeHW pts{};
    Measure(state, [&] {
        m.IsothermeHW(330, pts);
        benchmark::DoNotOptimize(pts.data());
    });
}
BENCHMARK(BM_IsothermeHW_LiBr);

void BM_LigneIsoTitre_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    kelvara::TLigneIsoTitre pts{};
    Measure(state, [&] {
        m.LigneIsoTitre('L', 55, pts);
        benchmark::DoNotOptimize(pts.data());
    });
}
BENCHMARK(BM_LigneIsoTitre_LiBr);

void BM_TCristallisation_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    double x = 60;
    Measure(state, [&] {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(m.TCristallisation(x));
    });
}
BENCHMARK(BM_TCristallisation_LiBr);

void BM_XCristallisation_LiBr(benchmark::State& state) {
    TH2OLiBr m;
    Measure(state, [&] { benchmark::DoNotOptimize(m.XCristallisation(1.0)); });
}
BENCHMARK(BM_XCristallisation_LiBr);

}  // namespace
