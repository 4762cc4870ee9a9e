// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli diagram and gax-profile against the flow run in-process with the
// same actions: the command line prints exactly what the charts hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "cli/CliRunner.h"
#include "mainwindow/FlowFixture.h"
#include "mainwindow/MainFlow.h"
#include "windows/GaxProfile.h"

namespace kelvara {
namespace {

using nlohmann::json;
using test::Lines;
using test::RunCli;

// Scenarios name only the actions they take; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct Case {
    // Only the CLI reads args. The remaining fields replay the same scenario on the flow, so a
    // case is valid only when both describe the same actions.
    std::vector<std::string> args;  // scenario options
    int cycle = 0;
    // Each text is typed into its field in order. Only the first field then gets Enter, which is
    // what makes FlowRun recompute.
    std::vector<std::pair<C, std::string>> sets;  // typed, then Enter in the first
    // When true, Enter goes to LeditWRef1 rather than to the first field of sets, whichever field
    // that is.
    bool purity = false;                          // Enter in the purity field instead
    std::string qevap;
    bool equilibrer = false;
    // Shown only in SCOPED_TRACE to tell the cases apart.
    const char* why = "";
};

// The JSON that command prints after the case's scenario.
json RunCommand(const std::string& command, const Case& t) {
    // The command comes first, then the scenario options exactly as the case lists them.
    std::vector<std::string> args = {command};
    args.insert(args.end(), t.args.begin(), t.args.end());
    const auto r = RunCli(args);
    // On a failed run the error text goes into the failure message, and an empty object is
    // returned. This avoids parsing an empty output, so the later comparisons fail instead of the
    // parse throwing.
    EXPECT_EQ(r.status, 0) << r.err;
    return r.status == 0 ? r.Json() : json::object();
}

// The same actions on the flow.
struct FlowRun : test::StartedFlow {
    // The steps follow the CLI's order: cycle, typed fields, Enter, duty, then Equilibrer.
    // Reordering them would compare two different states.
    explicit FlowRun(const Case& t) {
        flow.SelectCycle(t.cycle);
        for (const auto& [field, text] : t.sets) flow.SetFieldText(field, text);
        if (t.purity)
            flow.LeditWRef1KeyPress('\r');
        else if (!t.sets.empty())
            flow.LeditKeyPress(t.sets.front().first, '\r');
        // An empty qevap means no duty is typed at all.
        if (!t.qevap.empty()) flow.TypeQEvap(t.qevap);
        if (t.equilibrer) flow.ButtonEqClick();
    }
};

// Each JSON point is an array [x, y, label]. x and y are compared exactly, with no tolerance,
// because the CLI must print the very doubles the chart holds.
void ExpectPoints(const json& points, const std::vector<TPlotPoint>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(points[i][0].get<double>(), expected[i].x) << i;
        EXPECT_EQ(points[i][1].get<double>(), expected[i].y) << i;
        EXPECT_EQ(points[i][2], expected[i].label) << i;
    }
}

// Each case runs the CLI first, then replays the case in-process, and requires the two to agree
// series by series.
TEST(ChartCli, DiagramPrintsEverySeriesAsDrawn) {
    const Case cases[] = {
        {.args = {"--cycle", "0"}, .why = "start-up cycle"},
        {.args = {"--cycle", "3", "--set", "TEvap=4"},
         .cycle = 3,
         .sets = {{C::LeditTEvap, "4"}},
         .why = "series MP-HP, recomputed"},
        {.args = {"--cycle", "4", "--set", "WRef=99.9"},
         .cycle = 4,
         .sets = {{C::LeditWRef1, "99.9"}},
         .purity = true,
         .why = "ammonia-water, purer refrigerant"},
        {.args = {"--cycle", "5", "--set", "Eff_Sol=0.7", "--equilibrer"},
         .cycle = 5,
         .sets = {{C::LeditEff_Sol, "0.7"}},
         .equilibrer = true,
         .why = "GAX adjusted"},
        {.args = {"--cycle", "4", "--set", "WRef=100"},
         .cycle = 4,
         .sets = {{C::LeditWRef1, "100"}},
         .purity = true,
         .why = "a refused purity: the cycle's message"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        const json j = RunCommand("diagram", t);
        const FlowRun run(t);
        // The diagram the flow holds after the replay. It is the one compared with the CLI's
        // "diagram" output.
        const TDiagram& d = run.flow.Oldham();

        // The axis extent is printed as an object with four named bounds.
        const TDiagramExtent& e = d.Extent();
        EXPECT_EQ(j["extent"],
                  (json{{"xmin", e.xmin}, {"xmax", e.xmax}, {"ymin", e.ymin}, {"ymax", e.ymax}}));
        // An ASSERT rather than an EXPECT, so that a short series array stops the case before the
        // loop indexes past its end.
        ASSERT_EQ(j["series"].size(), kDiagramSerieCount);
        for (std::size_t i = 0; i < kDiagramSerieCount; ++i) {
            const TDiagramSerie& s = d.Series()[i];
            const json& js = j["series"][i];
            SCOPED_TRACE(std::string(s.name));
            EXPECT_EQ(js["name"], std::string(s.name));
            EXPECT_EQ(js["title"], s.title);
            EXPECT_EQ(js["legend"], s.legend);
            ExpectPoints(js["points"], s.points);
        }
        // Messages captured in-process during FlowRun must equal the CLI's list. For the refused
        // purity, this is the only place the cycle's message is checked.
        EXPECT_EQ(j["messages"], json(run.messages.texts));
        // None of these diagram scenarios produces a note.
        EXPECT_EQ(j["notes"], json::array());
    }
}

TEST(ChartCli, GaxProfilePrintsTheWindowsSeriesAndPinch) {
    const Case cases[] = {
        {.args = {"--cycle", "5", "--set", "Eff_Sol=0.7"},
         .cycle = 5,
         .sets = {{C::LeditEff_Sol, "0.7"}},
         .why = "at 0.7"},
        {.args = {"--cycle", "5", "--set", "Eff_Sol=0.7", "--qevap", "250", "--equilibrer"},
         .cycle = 5,
         .sets = {{C::LeditEff_Sol, "0.7"}},
         .qevap = "250",
         .equilibrer = true,
         .why = "another duty, adjusted"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        const json j = RunCommand("gax-profile", t);
        const FlowRun run(t);
        // The profile window is fed the flow's GAX profile and refrigerant flow. ProfilGAX() is
        // dereferenced directly, and every case here selects cycle 5.
        TGaxProfile window;
        window.Afficher(*run.flow.ProfilGAX(), run.flow.DebitRef());
        // The profile always prints three series, checked before indexing them.
        ASSERT_EQ(j["series"].size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(j["series"][i]["name"], std::string(window.Serie(i).name));
            ExpectPoints(j["series"][i]["points"], window.Serie(i).points);
        }
        // Both the pinch temperature difference and the point index where it occurs must match the
        // window's.
        EXPECT_EQ(j["pinch"]["DT"].get<double>(), window.Pinch().DT);
        EXPECT_EQ(j["pinch"]["index"].get<std::size_t>(), window.Pinch().index);
        EXPECT_EQ(j["messages"], json(run.messages.texts));
    }
}

TEST(ChartCli, CsvOneLinePerPoint) {
    // The same cycle is also printed as JSON, so the CSV can be counted against the JSON's points.
    const auto diagram = RunCli({"diagram", "--format", "csv", "--cycle", "1"});
    ASSERT_EQ(diagram.status, 0) << diagram.err;
    const auto json = RunCli({"diagram", "--cycle", "1"}).Json();
    const auto lines = Lines(diagram.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "series,x,y,label");
    std::size_t points = 0;
    for (const auto& s : json["series"]) points += s["points"].size();
    // One header line plus one line per point of every series. For example, series of 10, 5 and 3
    // points give 19 lines.
    EXPECT_EQ(lines.size(), points + 1);
    // The first state point, its numbers as in JSON (shortest round trip).
    const auto& p = json["series"][2]["points"][0];
    // The expected line is built from the JSON's dump() of x and y, so the CSV numbers must be
    // written in the same shortest round-trip form.
    const std::string first = "PointSerie," + p[0].dump() + "," + p[1].dump() + ",1";
    EXPECT_NE(std::find(lines.begin(), lines.end(), first), lines.end()) << first;

    const auto gax = RunCli({"gax-profile", "--format", "csv", "--cycle", "5", "--set", "Eff_Sol=0.7"});
    ASSERT_EQ(gax.status, 0) << gax.err;
    const auto gaxLines = Lines(gax.out);
    // A header, then one line per point of the three series, holding 101, 101 and 4 points.
    ASSERT_EQ(gaxLines.size(), 1u + 101 + 101 + 4);
    // The last line belongs to the legend series and its last field is 12.
    EXPECT_EQ(gaxLines.back().rfind("SerieLegende,", 0), 0u);
    EXPECT_EQ(gaxLines.back().substr(gaxLines.back().size() - 3), ",12");
}

TEST(ChartCli, UsageErrorsPrintOneLineAndNothingOnStandardOutput) {
    // Each of these must end as a usage error: status 2, empty output and one error line.
    const std::vector<std::string> cases[] = {
        {"gax-profile"},  // the start-up cycle has no GAX exchanger
        {"gax-profile", "--cycle", "4"},
        {"diagram", "--cycle", "9"},
        {"diagram", "--set", "TEvap"},
        {"diagram", "--format", "text"},
        {"gax-profile", "--cycle", "5", "--save", "x.kvx"},  // no save here
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        test::ExpectUsageError(RunCli(args));
    }
}

}  // namespace
}  // namespace kelvara
