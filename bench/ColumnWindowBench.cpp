// SPDX-License-Identifier: GPL-3.0-or-later
// The column window at the defaults of the two ammonia-water cycles with the
// column option: opening it, one track bar move (recount and redraw) and one
// plate count typed (reflux search and redraw).

#include <benchmark/benchmark.h>

#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "windows/FicheColonneModel.h"

namespace {

using kelvara::TColonne;
using kelvara::TFicheColonneModel;

// The main window with cycle 4 or 5 selected and the column option ticked; the
// column the button hands to the window.
struct Opened {
    kelvara::ScopedMessageSink quiet{kelvara::ScopedMessageSink::Policy::Capture};
    kelvara::TMainFlow flow;
    TColonne* colonne = nullptr;
    TFicheColonneModel window;
    explicit Opened(int index) {
        flow.FormCreate(kelvara::TPreferences());
        flow.SelectCycle(index);
        flow.CheckGroup1ItemClick(0, true);
        colonne = flow.BtnColClick();
        window.Afficher(*colonne, flow.DebitRef(), flow.T0());
    }
};

void BM_Colonne_Afficher(benchmark::State& state) {
    Opened o(static_cast<int>(state.range(0)));
    for (auto _ : state) o.window.Afficher(*o.colonne, o.flow.DebitRef(), o.flow.T0());
    state.counters["Np"] = o.window.Np();
}
BENCHMARK(BM_Colonne_Afficher)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// Alternates between two positions near the start (K = 1.05 and 1.06): each
// move recounts the plates and redraws the construction.
void BM_Colonne_alphafactorChange(benchmark::State& state) {
    Opened o(static_cast<int>(state.range(0)));
    int position = 50;
    for (auto _ : state) {
        position = position == 50 ? 60 : 50;
        o.window.MoveAlphafactor(position);
    }
    state.counters["Np"] = o.window.Np();
}
BENCHMARK(BM_Colonne_alphafactorChange)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

// "Nbre Plateau": 6 plates typed, the reflux searched for them and the construction redrawn.
void BM_Colonne_LabeledEditNpEditingDone(benchmark::State& state) {
    Opened o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        o.window.SetNpText("6");
        o.window.LabeledEditNpEditingDone();
    }
    state.counters["Np"] = o.window.Np();
}
BENCHMARK(BM_Colonne_LabeledEditNpEditingDone)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
