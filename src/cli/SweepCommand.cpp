// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli sweep: a parametric study, one input field set to evenly spaced
// values, each point computed alone through the scenario (runs/Sweep.h).

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "cli/Loops.h"
#include "cli/ScenarioOptions.h"
#include "cli/Vary.h"
#include "common/NumberText.h"
#include "exergy/Exergy.h"
#include "mainwindow/CycleTable.h"
#include "rating/RatedRuns.h"
#include "runs/Sweep.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

// The enabled state comes from the control state itself, where the rate command instead uses the
// flow's effective enabled flag.
json ControlJson(const TControlState& s) { return ControlStateJson(s, s.enabled); }

// The rated argument adds a "reason" key to each row; the plain sweep leaves it out altogether.
json Rows(const std::vector<TSweepPoint>& points, bool rated) {
    json rows = json::array();
    for (const TSweepPoint& p : points) {
        json results = json::object();
        for (const TNamedValue& v : p.results) results[std::string(v.name)] = ShownResult(v.name, v.value);
        json panel = json::object();
        // p.panel is indexed in step with kPanelControls, so each point needs one state per panel
        // control, in the same order.
        for (std::size_t i = 0; i < kPanelControls.size(); ++i)
            panel[std::string(ControlName(kPanelControls[i]))] = ControlJson(p.panel[i]);
        json row = {{"value", Number(p.value)}, {"valide", p.valide}};
        // The reason is null for a valid row and holds the point's reason text otherwise.
        if (rated) row["reason"] = p.valide ? json() : json(p.reason);
        row["results"] = std::move(results);
        row["panel"] = std::move(panel);
        row["exergy"] = ExergyJson(p.exergy);
        row["notes"] = p.notes;
        row["messages"] = ShownMessages(p.messages);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The plain sweep's JSON has only the key and the rows. It has no machine or top-level messages,
// unlike the rated one.
std::string Json(const TVary& vary, const std::vector<TSweepPoint>& points) {
    json j = {{"vary", vary.key}, {"rows", Rows(points, false)}};
    MarkUnits(j);
    return Dump(j);
}

// Rating mode: the machine sized once from the scenario's design point, each
// point a rating of it with one loop value changed.
int RunRatedSweep(const SweepArgs& a, const TVary& vary) {
    CheckRatedCycle(a, "sweep");
    const TLoops loops = ParseLoops(a);
    TSweepControl control;
    // An empty --jobs gives 0, which is passed on unchanged; the option's help calls the default
    // one thread per core.
    control.jobs = a.jobs.empty() ? 0 : ParseJobs(a.jobs);
    const TRatedBase base = SizeFromScenario(a, loops);
    std::vector<std::string> messages = base.played.messages;
    // When sizing yields no machine, its message is added to the played messages so that the
    // output says why no rows follow.
    if (!base.machine) messages.push_back(base.message);
    std::vector<TSweepPoint> points;
    if (base.machine) {
        // The loop values are given in the units in use; the rating takes °C and kg/s.
        const TLoopKey key = *LoopKeyByName(vary.key);
        const TQuantity q = LoopQuantity(key);
        const std::vector<double> shown = SweepValues(vary.from, vary.to, vary.n);
        std::vector<double> values;
        // Each value typed in the units in use is converted to °C or kg/s, as the rating needs.
        for (double v : shown) values.push_back(TypedInUse(q, v));
        points = kelvara::RunRatedSweep(a, *base.machine, loops, key, values, control);
        // The rows are given back the numbers as typed, so the output shows the user's units. The
        // bound on both sizes covers a result shorter than the list of values.
        for (std::size_t i = 0; i < points.size() && i < shown.size(); ++i) points[i].value = shown[i];
    }
    if (a.format == "json") {
        json j = {{"vary", vary.key},
                  {"machine", base.machine ? MachineJson(*base.machine) : json()},
                  {"rows", Rows(points, true)},
                  {"messages", ShownMessages(messages)}};
        MarkUnits(j);
        std::cout << Dump(j);
    } else {
        std::cout << SweepCsv(vary.key, points);
        // The CSV keeps messages off standard output and prints them on standard error with the
        // program prefix.
        for (const std::string& m : ShownMessages(messages)) std::cerr << "kelvara-cli: " << m << "\n";
    }
    // The per-point statuses are not looked at here, whereas the plain sweep returns 1 when any
    // point has a nonzero status.
    return base.machine ? base.played.status : 1;
}

}  // namespace

void AddSweepCommand(CLI::App& app, SweepArgs& args) {
    CLI::App* cmd = app.add_subcommand("sweep", "A parametric study: one input field over N values (CSV or JSON out)");
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--vary", args.vary,
                    "KEY=FROM:TO:N: N values of input field KEY from FROM to TO (with --loop: a loop value, "
                    "hot, cooling, chilled, hotflow, coolingflow or chilledflow)")
        ->required();
    AddLoopOptions(*cmd, args);
    cmd->add_option("--jobs", args.jobs, "threads (default: one per core)");
    cmd->add_option("--format", args.format, "csv or json")->check(CLI::IsMember({"csv", "json"}));
}

int RunSweep(const SweepArgs& a) {
    // Giving loops selects rating mode, and that choice decides which keys ParseVary accepts.
    const bool rating = LoopsGiven(a);
    // Mistakes in --vary are reported before those of the scenario, since the scenario is built on
    // the next line.
    const TVary vary = ParseVary(a.vary, rating);
    const TScenario check(a);  // the scenario's own mistakes first, before any point runs
    if (rating) return RunRatedSweep(a, vary);
    TSweepControl control;
    control.jobs = a.jobs.empty() ? 0 : ParseJobs(a.jobs);
    const std::vector<TSweepPoint> points =
        kelvara::RunSweep(a, vary.key, SweepValues(vary.from, vary.to, vary.n), control);
    std::cout << (a.format == "json" ? Json(vary, points) : SweepCsv(vary.key, points));
    // Every point is printed first, and only then does a single failed point turn the exit status
    // into 1.
    for (const TSweepPoint& p : points)
        if (p.status) return 1;
    return 0;
}

}  // namespace kelvara::cli
