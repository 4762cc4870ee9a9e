// Ammonia-water cycles and their column: the work behind each user action
// (check and compute, an option, the GAX adjustment) and the reflux search alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "column/ucolonne.h"
#include "cycles/UNH3Cycle.h"
#include "mainflow/MainFlow.h"
#include "messages/Messages.h"

namespace {

using kelvara::TColonne;
using kelvara::TNH3Cycle;

struct Options {
    bool colonne = false;
    bool recup = false;
    double eff = -1;  // < 0: the selection's default
};

// A cycle with the inputs a selection writes (column of 4 plates).
std::unique_ptr<TNH3Cycle> NewCycle(std::uint8_t type, const Options& o) {
    const bool gax = type == kelvara::kNH3GAX;
    auto c = std::make_unique<TNH3Cycle>(type);
    c->Colonne->SetNp(4);
    c->SetTEvap((gax ? 2.0 : -10.0) + 273.15);
    c->SetTCond(30.0 + 273.15);
    c->SetTAbs(30.0 + 273.15);
    c->SetTDes((gax ? 160.0 : 140.0) + 273.15);
    c->SetEff(o.eff >= 0 ? o.eff : 0.8);
    c->SetEff_LV(0.8);
    c->SetRdtPompe(0.6);
    c->SetWRef(0.995);
    c->SetGlissement(gax ? 5.0 : 10.0);
    c->SetColonne(o.colonne);
    c->SetRecupRect(o.recup);
    return c;
}

// Keeps a result alive without letting the optimiser drop the work. The value
// is passed as a const copy: the read-write form of DoNotOptimize may clobber
// the field it is given with GCC.
void Keep(double value) {
    const double v = value;
    benchmark::DoNotOptimize(v);
}

// What a recompute does with the cycle: check, then compute when valid.
void Recompute(TNH3Cycle& c) {
    c.InitCycle();
    c.Verifier();
    if (c.Valide) c.Calculer();
}

void BM_NH3Cycle(benchmark::State& state, std::uint8_t type, Options o) {
    kelvara::ScopedMessageCapture quiet;
    auto c = NewCycle(type, o);
    for (auto _ : state) {
        Recompute(*c);
        Keep(c->COP);
    }
    state.counters["valide"] = c->Valide ? 1 : 0;
    state.counters["COP"] = c->COP;
}

constexpr std::uint8_t kSE = kelvara::kNH3SimpleEffet;
constexpr std::uint8_t kGAX = kelvara::kNH3GAX;

// Defaults: the GAX cycle is not computed at its default efficiency of 0.8
// (its profiles cross), so it is also timed at 0.7 where it computes.
BENCHMARK_CAPTURE(BM_NH3Cycle, SimpleEffet, kSE, Options{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX, kGAX, Options{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Eff07, kGAX, Options{false, false, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, SimpleEffet_Colonne, kSE, Options{true, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Colonne, kGAX, Options{true, false})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Eff07_Colonne, kGAX, Options{true, false, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, SimpleEffet_Recup, kSE, Options{false, true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Recup, kGAX, Options{false, true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Eff07_Recup, kGAX, Options{false, true, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, SimpleEffet_Colonne_Recup, kSE, Options{true, true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Colonne_Recup, kGAX, Options{true, true})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3Cycle, GAX_Eff07_Colonne_Recup, kGAX, Options{true, true, 0.7})
    ->Unit(benchmark::kMillisecond);

// "Ajuster GAX": from the computed cycle at 0.7 to the 5 K pinch. Each of its
// up to 21 cycle calculations runs the options ticked.
void BM_NH3GAX_Equilibrer(benchmark::State& state, Options o) {
    kelvara::ScopedMessageCapture quiet;
    auto c = NewCycle(kGAX, o);
    Recompute(*c);
    for (auto _ : state) {
        c->SetEff(0.7);
        c->Equilibrer(5.0);
        Keep(c->PincementGAX);
    }
    state.counters["Eff"] = c->Eff;
}
BENCHMARK_CAPTURE(BM_NH3GAX_Equilibrer, Eff07, Options{false, false, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3GAX_Equilibrer, Eff07_Colonne, Options{true, false, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3GAX_Equilibrer, Eff07_Recup, Options{false, true, 0.7})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NH3GAX_Equilibrer, Eff07_Colonne_Recup, Options{true, true, 0.7})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The column's reflux search for 4 plates, on the single-effect defaults.
void BM_Colonne_AjusterReflux(benchmark::State& state) {
    kelvara::ScopedMessageCapture quiet;
    auto c = NewCycle(kSE, Options{});
    Recompute(*c);
    const auto& p = c->Points;
    TColonne col;
    for (auto _ : state) {
        col.Initialiser(c->PCond, p[2].x, p[2].h, p[4].x, p[4].h, p[8].x, p[8].h);
        col.AjusterReflux(static_cast<int>(state.range(0)));
        Keep(col.K);
    }
    state.counters["K"] = col.K;
    state.counters["Np"] = col.Np;
}
BENCHMARK(BM_Colonne_AjusterReflux)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

// One plate count at a given reflux (what the column window's reflux field runs).
void BM_Colonne_CalculReflux(benchmark::State& state) {
    kelvara::ScopedMessageCapture quiet;
    auto c = NewCycle(kSE, Options{});
    Recompute(*c);
    const auto& p = c->Points;
    TColonne col;
    col.Initialiser(c->PCond, p[2].x, p[2].h, p[4].x, p[4].h, p[8].x, p[8].h);
    for (auto _ : state) {
        col.CalculReflux(1.05);
        Keep(col.Np);
    }
}
BENCHMARK(BM_Colonne_CalculReflux)->Unit(benchmark::kMicrosecond);

}  // namespace

// --- user actions on the main window's flow -----------------------------------------

namespace {

using kelvara::C;
using kelvara::TMainFlow;

// A started window with the ammonia-water cycle selected, its options as given
// and, for the GAX cycle, the efficiency at which it computes when asked.
struct Window {
    kelvara::ScopedMessageCapture quiet;
    TMainFlow flow;
    Window(int index, bool colonne, bool recup, const char* effSol = nullptr) {
        flow.FormCreate(kelvara::TPreferences());
        flow.SelectCycle(index);
        if (effSol != nullptr) {
            flow.SetFieldText(C::LeditEff_Sol, effSol);
            flow.LeditKeyPress(C::LeditEff_Sol, '\r');
        }
        if (colonne) flow.CheckGroup1ItemClick(0, true);
        if (recup) flow.CheckGroup1ItemClick(1, true);
    }
};

void BM_Flow_Selection(benchmark::State& state) {
    Window w(0, false, false);
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) w.flow.SelectCycle(index);
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK(BM_Flow_Selection)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// Enter in the desorber field: read, check, compute, refresh.
void BM_Flow_Enter(benchmark::State& state, int index, bool colonne, bool recup, const char* effSol) {
    Window w(index, colonne, recup, effSol);
    for (auto _ : state) w.flow.LeditKeyPress(C::LeditTDes1, '\r');
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet, 4, false, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX, 5, false, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07, 5, false, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet_Colonne, 4, true, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07_Colonne, 5, true, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet_Colonne_Recup, 4, true, true, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07_Colonne_Recup, 5, true, true, "0.7")->Unit(benchmark::kMillisecond);

// Ticking one option (the click runs two readings and checks, then the calculation).
void BM_Flow_OptionClick(benchmark::State& state, int index, int item, const char* effSol) {
    Window w(index, false, false, effSol);
    for (auto _ : state) {
        state.PauseTiming();
        w.flow.CheckGroup1ItemClick(item, false);
        state.ResumeTiming();
        w.flow.CheckGroup1ItemClick(item, true);
    }
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Colonne, 4, 0, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Recup, 4, 1, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Colonne, 5, 0, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Recup, 5, 1, "0.7")->Unit(benchmark::kMillisecond);

// "Ajuster GAX" from the computed cycle at 0.7 (the button then refreshes the window).
void BM_Flow_AjusterGAX(benchmark::State& state) {
    Window w(5, false, false, "0.7");
    for (auto _ : state) {
        state.PauseTiming();
        w.flow.SetFieldText(C::LeditEff_Sol, "0.7");
        w.flow.LeditKeyPress(C::LeditEff_Sol, '\r');
        state.ResumeTiming();
        w.flow.ButtonEqClick();
    }
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK(BM_Flow_AjusterGAX)->Unit(benchmark::kMillisecond);

}  // namespace
