// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli column: the scenario (cli/ScenarioOptions.h), then "Colonne de
// Rectification" pressed, the track bar moved and plate counts typed in the
// order given, and the window closed when asked.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Commands.h"
#include "cli/CycleOutput.h"
#include "cli/Format.h"
#include "common/Translate.h"
#include "cli/ScenarioOptions.h"
#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "windows/FicheColonneModel.h"

namespace kelvara::cli {

using json = nlohmann::ordered_json;

namespace {

// A track bar position as the command line gives it: an integer of the bar's range.
int TrackPosition(const std::string& text) {
    int position = 0;
    try {
        position = StrToInt(text);
    } catch (const ConversionError&) {
        position = 0;
    }
    if (position < TFicheColonneModel::kAlphaMin || position > TFicheColonneModel::kAlphaMax)
        throw UsageError("--track: '" + text + "' is not a track bar position (an integer from 1 to 1000)");
    return position;
}

json ChartJson(const TColonneChart& chart) {
    json series = json::array();
    for (const TColonneSerie& s : chart.series) {
        json points = json::array();
        for (const TColonnePoint& p : s.points) points.push_back({Number(p.x), Number(p.y), p.label, p.colour});
        series.push_back({{"name", s.name}, {"points", std::move(points)}});
    }
    return series;
}

json WindowJson(const TFicheColonneModel& w) {
    json j = json::object();
    for (std::size_t i = 0; i < kColonneFieldCount; ++i) {
        const auto f = static_cast<ColonneField>(i);
        j[std::string(ColonneFieldName(f))] = w.Text(f);
    }
    j["alphafactor"] = w.Alphafactor();
    j["status"] = w.Status();
    j["grid"] = w.Grid();
    j["LabelExD"] = w.ExergyTotal();
    j["charts"] = {{std::string(w.ChartMerckel().name), ChartJson(w.ChartMerckel())},
                   {std::string(w.ChartTX().name), ChartJson(w.ChartTX())}};
    return j;
}

}  // namespace

void AddColumnCommand(CLI::App& app, ColumnArgs& args) {
    CLI::App* cmd = app.add_subcommand("column", "Open the column window on the cycle's column (JSON out)");
    AddScenarioOptions(*cmd, args);
    // Each occurrence is recorded as it is read, so that the two kinds of
    // action keep the order in which they were given.
    const auto action = [&](const char* name, bool track, const char* help) {
        cmd->add_option_function<std::string>(
               name,
               [&args, track](const std::string& t) {
                   args.actions.push_back({track, t});
               },
               help)
            ->trigger_on_parse();
    };
    action("--track", true, "move the reflux track bar to POS (1..1000) (repeatable)");
    action("--plates", false, "type TEXT into \"Nbre Plateau\" and end the editing (repeatable)");
    cmd->add_flag("--close", args.close, "close the window at the end (the cycle is recomputed)");
}

int RunColumn(const ColumnArgs& a) {
    const TScenario scenario(a);
    for (const auto& action : a.actions)
        if (action.track) TrackPosition(action.text);

    MessageCollector messages;
    std::vector<std::string> notes;
    TMainFlow flow;
    const int status = scenario.Play(flow, notes);

    json out = json::object();
    out["window"] = nullptr;
    TFicheColonneModel window;
    if (status != 0) {
        // The project file could not be read: the window of the cycle it held cannot open.
        notes.push_back(translate("KelvaraCli", "column: the project was not opened; the window did not open"));
    } else if (!flow.Control(C::BtnCol).visible) {
        throw UsageError(
            "column: \"Colonne de Rectification\" belongs to the ammonia-water cycles (4 and 5); cycle " +
            std::to_string(CycleIndex(flow.CycleKind())) + " has none");
    } else if (!flow.EffectiveEnabled(C::BtnCol)) {
        throw UsageError(
            "column: \"Colonne de Rectification\" is disabled until the column option is ticked "
            "(--option column)");
    } else if (TColonne* colonne = flow.BtnColClick()) {
        window.Afficher(*colonne, flow.DebitRef(), flow.T0());
        for (const auto& action : a.actions) {
            if (action.track) {
                window.MoveAlphafactor(TrackPosition(action.text));
            } else {
                window.SetNpText(action.text);
                window.LabeledEditNpEditingDone();
            }
        }
        if (a.close) {
            window.FormClose();
            flow.BtnColClosed();
        }
        out["window"] = WindowJson(window);
        if (a.close) out["cycle"] = CycleJson(flow, messages.Messages(), notes);
    } else {
        // The button answered with a message instead of the window.
        notes.push_back(translate("KelvaraCli", "column: the window did not open; the actions after it were not done"));
    }
    out["notes"] = notes;
    out["messages"] = messages.Messages();
    MarkUnits(out);
    std::cout << Dump(out);
    return status;
}

}  // namespace kelvara::cli
