// kelvara-cli sweep: a parametric study, one input field set to evenly spaced
// values, each point computed alone through the scenario (runs/Sweep.h).

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "cli/ScenarioOptions.h"
#include "cli/Vary.h"
#include "common/NumberText.h"
#include "exergy/Exergy.h"
#include "mainwindow/CycleTable.h"
#include "runs/Sweep.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

json ControlJson(const TControlState& s) { return ControlStateJson(s, s.enabled); }

std::string Json(const TVary& vary, const std::vector<TSweepPoint>& points) {
    json rows = json::array();
    for (const TSweepPoint& p : points) {
        json results = json::object();
        for (const TNamedValue& v : p.results) results[std::string(v.name)] = Number(v.value);
        json panel = json::object();
        for (std::size_t i = 0; i < kPanelControls.size(); ++i)
            panel[std::string(ControlName(kPanelControls[i]))] = ControlJson(p.panel[i]);
        rows.push_back({{"value", Number(p.value)},
                        {"valide", p.valide},
                        {"results", std::move(results)},
                        {"panel", std::move(panel)},
                        {"exergy", ExergyJson(p.exergy)},
                        {"notes", p.notes},
                        {"messages", p.messages}});
    }
    return Dump({{"vary", vary.key}, {"rows", std::move(rows)}});
}

}  // namespace

void AddSweepCommand(CLI::App& app, SweepArgs& args) {
    CLI::App* cmd = app.add_subcommand("sweep", "A parametric study: one input field over N values (CSV or JSON out)");
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--vary", args.vary, "KEY=FROM:TO:N: N values of input field KEY from FROM to TO")->required();
    cmd->add_option("--jobs", args.jobs, "threads (default: one per core)")->check(CLI::PositiveNumber);
    cmd->add_option("--format", args.format, "csv or json")->check(CLI::IsMember({"csv", "json"}));
}

int RunSweep(const SweepArgs& a) {
    const TVary vary = ParseVary(a.vary);
    const TScenario check(a);  // the scenario's own mistakes first, before any point runs
    TSweepControl control;
    control.jobs = a.jobs;
    const std::vector<TSweepPoint> points =
        kelvara::RunSweep(a, vary.key, SweepValues(vary.from, vary.to, vary.n), control);
    std::cout << (a.format == "json" ? Json(vary, points) : SweepCsv(vary.key, points));
    for (const TSweepPoint& p : points)
        if (p.status) return 1;
    return 0;
}

}  // namespace kelvara::cli
