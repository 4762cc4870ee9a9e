// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli column: the column window after the scenario and the actions in
// the order given, against the same actions on the flow and the window model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliRunner.h"
#include "mainwindow/FlowFixture.h"
#include "windows/FicheColonneModel.h"

namespace kelvara {
namespace {

using nlohmann::json;
using test::RunCli;

// Compares one chart's JSON series array with the model's. Each point must be the array [x, y,
// label, colour].
void ExpectChart(const json& j, const TColonneChart& chart) {
    SCOPED_TRACE(std::string(chart.name));
    ASSERT_EQ(j.size(), chart.series.size());
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const TColonneSerie& serie = chart.series[s];
        SCOPED_TRACE(std::string(serie.name));
        EXPECT_EQ(j[s]["name"], serie.name);
        const json& points = j[s]["points"];
        ASSERT_EQ(points.size(), serie.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TColonnePoint& p = serie.points[i];
            EXPECT_EQ(points[i], json({p.x, p.y, p.label, p.colour})) << "point " << i;
        }
    }
}

TEST(ColumnCli, WindowShowsWhatTheModelShowsAfterTheActionsInOrder) {
    // track true moves the alphafactor bar to the integer in text. track false types text as the
    // plate count and then ends the editing.
    struct Action {
        bool track;
        std::string text;
    };
    struct Case {
        int cycle;
        std::vector<Action> actions;
        bool close;
        std::vector<std::string> messages;
        const char* why;
    };
    // Each case's messages are the exact list both the CLI and the in-process run must show.
    const Case cases[] = {
        {4, {}, false, {}, "opened on the single effect's column"},
        {4, {{true, "1"}, {false, "6"}, {true, "300"}}, false, {}, "lowest reflux, 6 plates, then K = 1.3"},
        {4, {{false, "6"}, {true, "1"}}, true, {}, "6 plates, then the lowest reflux; closed"},
        {5,
         {{false, "abc"}},
         false,
         {"Nbre Plateau : « abc » n'est pas un nombre entier de plateaux ; le nombre reste 4."},
         "GAX; a plate count that is not one"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        // "--option column" is needed before the column window can open. It matches
        // CheckGroup1ItemClick(0, true) in the replay below.
        std::vector<std::string> args = {"column", "--cycle", std::to_string(t.cycle), "--option", "column"};
        // Actions are appended in the case's order, since the CLI applies them in the order given.
        for (const Action& a : t.actions) {
            args.push_back(a.track ? "--track" : "--plates");
            args.push_back(a.text);
        }
        if (t.close) args.push_back("--close");
        const auto r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const json j = r.Json();

        // The same actions in this process.
        test::StartedFlow s;
        TMainFlow& flow = s.flow;
        flow.SelectCycle(t.cycle);
        flow.CheckGroup1ItemClick(0, true);
        // A null column would mean the button gave no column window, so the case stops there.
        TColonne* colonne = flow.BtnColClick();
        ASSERT_NE(colonne, nullptr);
        TFicheColonneModel w;
        w.Afficher(*colonne, flow.DebitRef(), flow.T0());
        for (const Action& a : t.actions) {
            if (a.track) {
                // std::stoi is enough here because every track text in these cases is an integer.
                w.MoveAlphafactor(std::stoi(a.text));
            } else {
                // Setting the text alone changes nothing. The plate count is only taken, or
                // refused with a message, when editing is done.
                w.SetNpText(a.text);
                w.LabeledEditNpEditingDone();
            }
        }
        // Closing the window and then telling the flow is what writes the column's figures back
        // into the cycle.
        if (t.close) {
            w.FormClose();
            flow.BtnColClosed();
        }

        const json& win = j["window"];
        // Every window field is looked up in the JSON by its field name.
        for (std::size_t i = 0; i < kColonneFieldCount; ++i) {
            const auto f = static_cast<ColonneField>(i);
            EXPECT_EQ(win[std::string(ColonneFieldName(f))], w.Text(f)) << ColonneFieldName(f);
        }
        EXPECT_EQ(win["alphafactor"], w.Alphafactor());
        EXPECT_EQ(win["grid"], json(w.Grid()));
        EXPECT_EQ(win["LabelExD"], w.ExergyTotal());
        ExpectChart(win["charts"]["Chart_Merckel"], w.ChartMerckel());
        ExpectChart(win["charts"]["Chart_TX"], w.ChartTX());
        // The CLI prints the "cycle" object only when the window was closed.
        EXPECT_EQ(j.contains("cycle"), t.close);
        if (t.close) {
            // After the close, the results carry the window's plate count and the column's K, and
            // the reflux field shows the flow's text.
            EXPECT_EQ(j["cycle"]["results"]["Colonne.Np"], w.Np());
            EXPECT_EQ(j["cycle"]["results"]["Colonne.K"], colonne->K);
            EXPECT_EQ(j["cycle"]["panel"]["LEditReflux"]["text"], flow.Text(C::LEditReflux));
        }
        EXPECT_EQ(j["messages"], json(t.messages));
        EXPECT_EQ(s.messages.texts, t.messages);
    }
}

TEST(ColumnCli, WindowOnlyWhereAUserCouldOpenIt) {
    // Cycle 1 has no column and the second case lacks "--option column". Track 0 and 1001 are
    // refused while 1 and 300 above are accepted, and 2.5 and 12x are not integers.
    const std::vector<std::string> usage[] = {
        {"column", "--cycle", "1", "--option", "column"},
        {"column", "--cycle", "4"},
        {"column", "--cycle", "4", "--option", "column", "--track", "0"},
        {"column", "--cycle", "4", "--option", "column", "--track", "1001"},
        {"column", "--cycle", "4", "--option", "column", "--track", "2.5"},
        {"column", "--cycle", "4", "--option", "column", "--track", "12x"},
    };
    for (const auto& args : usage) {
        SCOPED_TRACE(args.back());
        test::ExpectUsageError(RunCli(args));
    }

    // The button can be pressed, but the cycle never computed its column.
    const auto r =
        RunCli({"column", "--cycle", "4", "--set", "TDes=35", "--option", "column", "--track", "5"});
    // The run still succeeds: no window, the "column not computed" message, and one note.
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = r.Json();
    EXPECT_TRUE(j["window"].is_null());
    EXPECT_EQ(j["messages"], json({kMessageColonneNonCalculee}));
    EXPECT_EQ(j["notes"].size(), 1u);
}

}  // namespace
}  // namespace kelvara
