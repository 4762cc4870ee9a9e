// SPDX-License-Identifier: GPL-3.0-or-later
// Ammonia-water cycles and their column: the work behind each user action
// (check and compute, an option, the GAX adjustment) and the reflux search alone.
//
// A column keeps the outcome of its latest reflux searches: the same calculation
// again (the check, then the calculation, of one action) finds it. Repeating one
// action with the same inputs would time that memory, so each iteration moves the
// desorber temperature by a thousandth of a degree (for a thousand iterations),
// as a user who changes an input and presses Enter does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "NH3Support.h"
#include "column/Colonne.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace {

using kelvara::kZeroCelsius;
using kelvara::TColonne;
using kelvara::TNH3Cycle;
using kelvara::bench::NewCycle;
using kelvara::bench::Options;
using kelvara::bench::Recompute;

// Keeps a result alive without letting the optimiser drop the work. The value
// is passed as a const copy: the read-write form of DoNotOptimize may clobber
// the field it is given with GCC.
void Keep(double value) {
    const double v = value;
    benchmark::DoNotOptimize(v);
}

void BM_NH3Cycle(benchmark::State& state, std::uint8_t type, Options o) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    auto c = NewCycle(type, o);
    kelvara::bench::Drift tDes(c->TDes, 0.001);
    for (auto _ : state) {
        c->SetTDes(tDes());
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
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    auto c = NewCycle(kGAX, o);
    Recompute(*c);
    kelvara::bench::Drift tDes(c->TDes, 0.001);
    for (auto _ : state) {
        c->SetEff(0.7);
        c->SetTDes(tDes());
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

// The column's reflux search for 4 and 2 plates on the single-effect defaults, in
// a new column each time (nothing kept from an earlier search), as it is
// specified (trial after trial) and as the program runs it.
void BM_Colonne_AjusterReflux(benchmark::State& state, bool directe) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    auto c = NewCycle(kSE, Options{});
    Recompute(*c);
    const auto& p = c->Points;
    double K = 0, Np = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto col = std::make_unique<TColonne>();
        col->SearchTrialByTrial = directe;
        state.ResumeTiming();
        col->Initialiser(c->PCond, p[2].x, p[2].h, p[4].x, p[4].h, p[8].x, p[8].h);
        col->AjusterReflux(static_cast<int>(state.range(0)));
        Keep(col->K);
        K = col->K;
        Np = col->Np;
    }
    state.counters["K"] = K;
    state.counters["Np"] = Np;
}
BENCHMARK_CAPTURE(BM_Colonne_AjusterReflux, ParBonds, false)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Colonne_AjusterReflux, Directe, true)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

// One plate count at a given reflux (what the column window's reflux field runs).
void BM_Colonne_CalculReflux(benchmark::State& state) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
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
    kelvara::ScopedMessageSink quiet{kelvara::ScopedMessageSink::Policy::Capture};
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

// The desorber field, typed a thousandth of a degree further each time.
struct TDesTexts {
    kelvara::bench::Drift tDes;
    explicit TDesTexts(const TMainFlow& flow) : tDes(kelvara::StrToFloat(flow.Text(C::LeditTDes1)), 0.001) {}
    void Type(TMainFlow& flow) { flow.SetFieldText(C::LeditTDes1, kelvara::FloatToStrF(tDes(), 3)); }
};

// Enter in the desorber field after a change: read, check, compute, refresh.
void BM_Flow_Enter(benchmark::State& state, int index, bool colonne, bool recup, const char* effSol) {
    Window w(index, colonne, recup, effSol);
    TDesTexts tDes(w.flow);
    for (auto _ : state) {
        state.PauseTiming();
        tDes.Type(w.flow);
        state.ResumeTiming();
        w.flow.LeditKeyPress(C::LeditTDes1, '\r');
    }
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet, 4, false, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX, 5, false, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07, 5, false, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet_Colonne, 4, true, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07_Colonne, 5, true, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, SimpleEffet_Colonne_Recup, 4, true, true, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Eff07_Colonne_Recup, 5, true, true, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_Enter, GAX_Colonne_Recup, 5, true, true, nullptr)->Unit(benchmark::kMillisecond);

// Ticking one option, the other ticked or not (the click runs two readings and
// checks, then the calculation).
void BM_Flow_OptionClick(benchmark::State& state, int index, int item, bool other, const char* effSol) {
    Window w(index, other && item == 1, other && item == 0, effSol);
    TDesTexts tDes(w.flow);
    for (auto _ : state) {
        state.PauseTiming();
        w.flow.CheckGroup1ItemClick(item, false);
        tDes.Type(w.flow);
        state.ResumeTiming();
        w.flow.CheckGroup1ItemClick(item, true);
    }
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Colonne, 4, 0, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Recup, 4, 1, false, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Colonne_AvecRecup, 4, 0, true, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, SimpleEffet_Recup_AvecColonne, 4, 1, true, nullptr)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Colonne, 5, 0, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Recup, 5, 1, false, "0.7")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Colonne_AvecRecup, 5, 0, true, "0.7")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_OptionClick, GAX_Eff07_Recup_AvecColonne, 5, 1, true, "0.7")
    ->Unit(benchmark::kMillisecond);

// "Ajuster GAX" from the computed cycle at 0.7 (the button then refreshes the window).
void BM_Flow_AjusterGAX(benchmark::State& state, bool colonne, bool recup) {
    Window w(5, colonne, recup, "0.7");
    TDesTexts tDes(w.flow);
    for (auto _ : state) {
        state.PauseTiming();
        tDes.Type(w.flow);
        w.flow.SetFieldText(C::LeditEff_Sol, "0.7");
        w.flow.LeditKeyPress(C::LeditEff_Sol, '\r');
        state.ResumeTiming();
        w.flow.ButtonEqClick();
    }
    state.counters["valide"] = w.flow.CurrentCycle()->Valide ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_Flow_AjusterGAX, SansOption, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_AjusterGAX, Colonne, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_AjusterGAX, Recup, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Flow_AjusterGAX, Colonne_Recup, true, true)->Unit(benchmark::kMillisecond);

// Every action of a user who walks both cycles, both options ticked, over extreme
// but readable inputs (-30 to 200 degC, efficiencies 0.1 and 1, purity 90 to
// 99.99 %): the slowest single action, and its inputs.
void BM_Flow_PireActionExtreme(benchmark::State& state) {
    kelvara::ScopedMessageSink quiet(kelvara::ScopedMessageSink::Policy::Capture);
    double pire = 0, total = 0;
    int actions = 0;
    for (auto _ : state) {
        pire = 0;
        total = 0;
        actions = 0;
        for (int index : {4, 5})
            for (const char* tEvap : {"-30", "0", "15"})
                for (const char* tCond : {"20", "45"})
                    for (const char* tDes : {"80", "140", "200"})
                        for (const char* eff : {"0.1", "1"})
                            for (const char* wRef : {"90", "99.99"}) {
                                TMainFlow flow;
                                flow.FormCreate(kelvara::TPreferences());
                                flow.SelectCycle(index);
                                auto timed = [&](auto&& action) {
                                    const auto t0 = std::chrono::steady_clock::now();
                                    action();
                                    const double ms = std::chrono::duration<double, std::milli>(
                                                          std::chrono::steady_clock::now() - t0)
                                                          .count();
                                    pire = std::max(pire, ms);
                                    total += ms;
                                    ++actions;
                                };
                                auto enter = [&](C field, const char* text) {
                                    timed([&] {
                                        flow.SetFieldText(field, text);
                                        flow.LeditKeyPress(field, '\r');
                                    });
                                };
                                timed([&] { flow.CheckGroup1ItemClick(0, true); });
                                timed([&] { flow.CheckGroup1ItemClick(1, true); });
                                enter(C::LeditTEvap1, tEvap);
                                enter(C::LeditTCond1, tCond);
                                enter(C::LeditTAbs1, tCond);
                                enter(C::LeditTDes1, tDes);
                                enter(C::LeditEff_Sol, eff);
                                enter(C::LeditEff_LV, eff);
                                enter(C::LeditWRef1, wRef);
                                if (flow.Control(C::ButtonEq).visible && flow.Control(C::ButtonEq).enabled)
                                    timed([&] { flow.ButtonEqClick(); });
                            }
    }
    state.counters["pire_ms"] = pire;
    state.counters["moyenne_ms"] = total / actions;
    state.counters["actions"] = actions;
}
BENCHMARK(BM_Flow_PireActionExtreme)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
