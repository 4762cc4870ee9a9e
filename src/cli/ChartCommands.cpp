// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli diagram and gax-profile: what the main window's cycle diagram
// and the GAX profile window show after the scenario (cli/ScenarioOptions.h).

#include <CLI/CLI.hpp>
#include <iostream>
#include <span>
#include <sstream>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "common/Translate.h"
#include "cli/ScenarioOptions.h"
#include "mainwindow/MainFlow.h"
#include "windows/GaxProfile.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// Both chart subcommands share this shape: the scenario options, then --format, which CLI11
// refuses unless it is json or csv. The value lands in the ChartArgs that both commands are given.
void AddChartCommand(CLI::App& app, const char* name, const char* what, ChartArgs& args) {
    CLI::App* cmd = app.add_subcommand(name, what);
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--format", args.format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
}

// Each point becomes a three-element array [x, y, label], not an object, with x and y passed
// through Number.
json PointsJson(const TPlotSerie& s) {
    json points = json::array();
    for (const TPlotPoint& p : s.points) points.push_back({Number(p.x), Number(p.y), p.label});
    return points;
}

// One line per point, "series,x,y,label", under a header line.
template <typename Serie>
std::string SeriesCsv(std::span<const Serie> series) {
    std::ostringstream out;
    out << "series,x,y,label\n";
    // Each element is bound as a const TPlotSerie&, so a Serie other than TPlotSerie, such as
    // TDiagramSerie, is written through that view. A serie with no points writes no line.
    for (const TPlotSerie& s : series)
        for (const TPlotPoint& p : s.points)
            out << s.name << ',' << CsvNumber(p.x) << ',' << CsvNumber(p.y) << ',' << CsvCell(p.label)
                << "\n";
    return out.str();
}

// Plays the scenario, then prints what report() gives of the flow.
template <typename Report>
int RunChart(const ChartArgs& a, Report report) {
    // The scenario is built before the flow and played on it. report runs only after Play, so it
    // sees the flow and the notes as the scenario left them.
    const TScenario scenario(a);
    MessageCollector messages;
    std::vector<std::string> notes;
    TMainFlow flow;
    const int status = scenario.Play(flow, notes);
    // Whatever report gives is printed even when Play failed, and Play's status becomes the exit
    // status. If report throws, nothing is printed.
    std::cout << report(flow, messages.Messages(), notes);
    return status;
}

}  // namespace

void AddDiagramCommand(CLI::App& app, ChartArgs& args) {
    AddChartCommand(app, "diagram", "The main window's cycle diagram after the scenario (JSON or CSV out)",
                    args);
}

int RunDiagram(const ChartArgs& a) {
    return RunChart(a, [&a](const TMainFlow& flow, const std::vector<std::string>& messages,
                            const std::vector<std::string>& notes) {
        const TDiagram& d = flow.Oldham();
        // The CSV holds only the points, followed by the notes and messages. The extent, titles,
        // legends and roles appear only in the JSON.
        if (a.format == "csv")
            return SeriesCsv(std::span<const TDiagramSerie>(d.Series())) + NotesAndMessages(messages, notes);
        json j = json::object();
        const TDiagramExtent& e = d.Extent();
        j["extent"] = {{"xmin", Number(e.xmin)},
                       {"xmax", Number(e.xmax)},
                       {"ymin", Number(e.ymin)},
                       {"ymax", Number(e.ymax)}};
        json series = json::array();
        for (const TDiagramSerie& s : d.Series())
            series.push_back({{"name", s.name},
                              {"title", s.title},
                              {"legend", s.legend},
                              {"role", RoleName(s.role)},
                              {"points", PointsJson(s)}});
        j["series"] = std::move(series);
        j["cycle"] = CycleIndex(flow.CycleKind());
        j["notes"] = notes;
        j["messages"] = messages;
        MarkComposition(j);  // its labels name the compositions as shown
        MarkUnits(j);        // the diagram is drawn in the units in use
        return Dump(j);
    });
}

void AddGaxProfileCommand(CLI::App& app, ChartArgs& args) {
    AddChartCommand(app, "gax-profile",
                    "The GAX profile window (\"Profil Gax\", cycle 5) after the scenario (JSON or CSV out)",
                    args);
}

int RunGaxProfile(const ChartArgs& a) {
    return RunChart(a, [&a](const TMainFlow& flow, const std::vector<std::string>& messages,
                            const std::vector<std::string>& notes) {
        // "Profil Gax" belongs to the GAX cycle: elsewhere there is no window to show.
        const TProfilGAX* profile = flow.ProfilGAX();
        // Any cycle without a GAX profile ends the command with a usage error before anything is
        // printed.
        if (!profile)
            throw UsageError("gax-profile: \"Profil Gax\" belongs to the GAX cycle (5); cycle " +
                             std::to_string(CycleIndex(flow.CycleKind())) + " is selected");
        TGaxProfile window;
        // This is a copy, so the note about a disabled button can be added without touching the
        // notes the scenario gave.
        std::vector<std::string> said = notes;
        // The button is disabled on a cycle that was not computed: no window,
        // no profile.
        const bool opened = flow.BtnGAXClick() != nullptr;
        // The recovery rectangle is given to the window in both cases, and before Afficher when
        // the window opens.
        window.SetRecupRect(flow.RecupRect());
        if (opened)
            window.Afficher(*profile, flow.DebitRef());
        else
            said.push_back(translate(
                "KelvaraCli", "gax-profile: \"Profil Gax\" is disabled (cycle not computed); the window did not open"));
        if (a.format == "csv")
            return SeriesCsv(std::span<const TPlotSerie>(window.Series())) +
                   NotesAndMessages(messages, said);
        json j = json::object();
        json series = json::array();
        for (const TPlotSerie& s : window.Series())
            series.push_back({{"name", s.name}, {"points", PointsJson(s)}});
        j["series"] = std::move(series);
        // Pinch() is read in both cases but written only when the window opened.
        const TGaxPinch& p = window.Pinch();
        if (opened) {
            j["pinch"] = {{"index", p.index},
                          {"Q", Number(p.Q)},
                          {"TChaud", Number(p.TChaud)},
                          {"TFroid", Number(p.TFroid)},
                          {"DT", Number(p.DT)}};
            j["DebitRef"] = Number(flow.DebitRef());
        } else {
            // Nulls keep the pinch and DebitRef keys present, so the JSON has the same keys
            // whether or not the window opened.
            j["pinch"] = nullptr;
            j["DebitRef"] = nullptr;
        }
        j["notes"] = said;
        j["messages"] = messages;
        return Dump(j);
    });
}

}  // namespace kelvara::cli
