// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli map: a performance map, two input fields over a grid of values,
// each cell computed alone through the scenario (runs/Map.h). The cells are
// written out one at a time: a large map's text is far bigger than its cells.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "cli/Loops.h"
#include "cli/ScenarioOptions.h"
#include "cli/Vary.h"
#include "common/NumberText.h"
#include "runs/Map.h"
#include "runs/ResultQuantity.h"
#include "rating/RatedRuns.h"

namespace kelvara::cli {

namespace {

using json = nlohmann::ordered_json;

std::string Compact(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

void WriteJson(std::ostream& out, const TMap& map) {
    const std::size_t n2 = map.axes[1].values.size();
    json values = json::array();
    for (const TMapAxis& a : map.axes) {
        json v = json::array();
        for (double x : a.values) v.push_back(Number(x));
        values.push_back(std::move(v));
    }
    out << "{";
    if (UnitSystemInUse() != TUnitSystem::SI)
        out << "\"units\":" << Compact(std::string(UnitSystemName(UnitSystemInUse()))) << ",";
    out << "\"vary\":" << Compact(json::array({map.axes[0].key, map.axes[1].key}))
        << ",\"values\":" << Compact(values) << ",\"quantities\":" << Compact(map.quantities)
        << ",\"cells\":[";

    std::vector<std::string> levelKeys, quantityKeys;
    for (C c : kPanelControls) levelKeys.push_back(Compact(std::string(ControlName(c))) + ":");
    for (const std::string& q : map.quantities) quantityKeys.push_back(Compact(q) + ":");
    std::string line;
    for (std::size_t cell = 0; cell < map.cells.size(); ++cell) {
        const TMapCell& c = map.cells[cell];
        line.clear();
        if (cell) line += ',';
        line += "{\"i\":" + std::to_string(cell / n2) + ",\"j\":" + std::to_string(cell % n2);
        line += c.valide ? ",\"valide\":true" : ",\"valide\":false";
        line += ",\"reason\":";
        line += c.reason == TMapReason::None ? std::string("null")
                                             : "\"" + std::string(ReasonCode(c.reason)) + "\"";
        line += ",\"levels\":{";
        for (std::size_t k = 0; k < c.levels.size(); ++k) {
            if (k) line += ',';
            line += levelKeys[k];
            line += std::to_string(static_cast<int>(c.levels[k]));
        }
        line += "},\"q\":{";
        for (std::size_t k = 0; k < quantityKeys.size(); ++k) {
            if (k) line += ',';
            line += quantityKeys[k];
            line += Compact(Number(map.Quantity(cell, k)));
        }
        line += "}}";
        out << line;
    }

    json limits = json::array();
    for (const TMapLimit& l : map.limits) {
        json lines = json::array();
        for (const TPolyline& p : l.lines) {
            json points = json::array();
            for (const TContourPoint& xy : p) points.push_back({Number(xy[0]), Number(xy[1])});
            lines.push_back(std::move(points));
        }
        limits.push_back({{"name", l.name},
                          {"control", std::string(ControlName(l.control))},
                          {"value", Number(l.value)},
                          {"lines", std::move(lines)}});
    }
    out << "],\"limits\":" << Compact(limits) << ",\"messages\":" << Compact(map.messages) << "}\n";
}

// The map's numbers in the units in use: the quantities that are cycle fields
// or figures (the panel's are numbers as shown already) and the limits'
// temperature differences. In SI nothing changes.
void ShowInUse(TMap& map) {
    const TUnitSystem system = UnitSystemInUse();
    if (system == TUnitSystem::SI) return;
    const std::size_t nq = map.quantities.size();
    for (std::size_t k = 0; k < nq; ++k) {
        const std::string& name = map.quantities[k];
        C c{};
        if (ControlByName(name, c) && PanelIndex(c) < kPanelControls.size()) continue;
        const std::optional<TQuantity> q = ResultQuantity(name);
        if (!q) continue;
        for (std::size_t cell = 0; cell < map.cells.size(); ++cell) {
            double& v = map.q[cell * nq + k];
            v = ToShown(*q, system, v);
        }
    }
    for (TMapLimit& l : map.limits)
        if (l.name == "DTcristMin" || l.name == "PinchMin")
            l.value = ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, system, l.value);
}

// A rated map's axes are loop values given in the units in use; the rating
// takes °C and kg/s.
std::array<TMapAxis, 2> AxesInSI(const std::array<TMapAxis, 2>& axes) {
    std::array<TMapAxis, 2> si = axes;
    for (TMapAxis& a : si) {
        const TQuantity q = LoopQuantity(*LoopKeyByName(a.key));
        for (double& v : a.values) v = TypedInUse(q, v);
    }
    return si;
}

// The axes and limit lines of a rated map back in the units in use.
void RatedAxesInUse(TMap& map, const std::array<TMapAxis, 2>& shown) {
    if (UnitSystemInUse() == TUnitSystem::SI) return;
    std::array<TQuantity, 2> q{};
    for (std::size_t a = 0; a < 2; ++a)
        q[a] = LoopQuantity(*LoopKeyByName(shown[a].key));
    map.axes = shown;
    for (TMapLimit& l : map.limits)
        for (TPolyline& p : l.lines)
            for (TContourPoint& xy : p) {
                xy[0] = SIInUse(q[0], xy[0]);
                xy[1] = SIInUse(q[1], xy[1]);
            }
}

}  // namespace

void AddMapCommand(CLI::App& app, MapArgs& args) {
    CLI::App* cmd =
        app.add_subcommand("map", "A performance map: two input fields over a grid (JSON or CSV out)");
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--vary", args.vary, "KEY=FROM:TO:N, given twice: the two input fields and their values")
        ->allow_extra_args(false);
    cmd->add_option("--quantity", args.quantities,
                    "a key of the cycle's results or a panel control (default COP)")
        ->allow_extra_args(false);
    cmd->add_option("--jobs", args.jobs, "threads (default: one per core)");
    cmd->add_option("--format", args.format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
    AddLoopOptions(*cmd, args);
}

int RunMap(const MapArgs& a) {
    const bool rating = LoopsGiven(a);
    if (a.vary.size() != 2)
        throw UsageError("--vary: expected twice (KEY1=FROM:TO:N1 --vary KEY2=FROM:TO:N2), got " +
                         std::to_string(a.vary.size()));
    const TVary v1 = ParseVary(a.vary[0], rating), v2 = ParseVary(a.vary[1], rating);
    if (v1.key == v2.key) throw UsageError("--vary: '" + v1.key + "' is given twice");
    if (static_cast<long long>(v1.n) * v2.n > static_cast<long long>(kMaxMapCells))
        throw UsageError("--vary: " + std::to_string(v1.n) + " x " + std::to_string(v2.n) +
                         " cells, more than " + std::to_string(kMaxMapCells));
    TSweepControl control;
    control.jobs = a.jobs.empty() ? 0 : ParseJobs(a.jobs);
    const std::vector<std::string> quantities =
        a.quantities.empty() ? std::vector<std::string>{"COP"} : a.quantities;
    const std::array<TMapAxis, 2> axes = {TMapAxis{v1.key, SweepValues(v1.from, v1.to, v1.n)},
                                          TMapAxis{v2.key, SweepValues(v2.from, v2.to, v2.n)}};
    TMap map;
    if (rating) {
        // The machine sized once from the scenario's design point; each cell
        // a rating of it at the loops with the two values changed.
        CheckRatedCycle(a, "map");
        const TLoops loops = ParseLoops(a);
        const TScenario check(a);
        const TRatedBase base = SizeFromScenario(a, loops);
        if (base.machine) {
            map = RunRatedMap(a, *base.machine, loops, AxesInSI(axes), quantities, control);
            RatedAxesInUse(map, axes);
        } else {
            // No cell runs: the quantities asked are checked all the same, a
            // name no cell could report being a mistake whatever the design.
            CheckMapQuantities(a, quantities);
            map.axes = axes;
            map.quantities = quantities;
            map.messages = base.played.messages;
            map.messages.push_back(base.message);
            map.status = 1;
        }
    } else {
        map = kelvara::RunMap(a, axes, quantities, control);
    }
    ShowInUse(map);
    map.messages = ShownMessages(map.messages);
    if (a.format == "csv") {
        WriteMapCsv(std::cout, map);
        // CSV has no place for them: a rated map's messages (why its design
        // cannot be sized, ...) go to standard error, as sweep's and rate's.
        if (rating)
            for (const std::string& m : map.messages) std::cerr << "kelvara-cli: " << m << "\n";
    } else {
        WriteJson(std::cout, map);
    }
    return map.status;
}

}  // namespace kelvara::cli
