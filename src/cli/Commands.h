// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of kelvara-cli. Each returns the process exit status.

#include <string>
#include <vector>

#include "runs/Scenario.h"

namespace CLI {
class App;
}

namespace kelvara::cli {

struct PropArgs {
    std::string model;
    std::string operation;
    std::vector<std::string> args;
};
void AddPropCommand(CLI::App& app, PropArgs& args);
int RunProp(const PropArgs& args);

// The scenario options (ScenarioArgs) are in runs/Scenario.h.

// kelvara-cli cycle [options]: the main window's flow, headless.
struct CycleArgs : ScenarioArgs {
    std::string save;  // --save FILE
    std::string format = "text";
};
void AddCycleCommand(CLI::App& app, CycleArgs& args);
int RunCycle(const CycleArgs& args);

// kelvara-cli diagram / gax-profile [scenario options] [--format json|csv]: the
// main window's cycle diagram, or the GAX profile window, after the scenario.
struct ChartArgs : ScenarioArgs {
    std::string format = "json";
};
void AddDiagramCommand(CLI::App& app, ChartArgs& args);
int RunDiagram(const ChartArgs& args);
void AddGaxProfileCommand(CLI::App& app, ChartArgs& args);
int RunGaxProfile(const ChartArgs& args);

// kelvara-cli column [scenario options] [--track POS]... [--plates TEXT]... [--close]:
// the column window opened on the cycle's column after the scenario.
struct ColumnArgs : ScenarioArgs {
    struct Action {
        bool track = false;  // --track POS, else --plates TEXT
        std::string text;
    };
    std::vector<Action> actions;  // in the order given
    bool close = false;           // --close
};
void AddColumnCommand(CLI::App& app, ColumnArgs& args);
int RunColumn(const ColumnArgs& args);

// The external loops of the rating (rate, and sweep and map in rating mode):
// --loop NAME=TIN:FLOW (hot, cooling, chilled), --cooling, --cp.
struct LoopArgs {
    std::vector<std::string> loops;  // NAME=TIN:FLOW
    std::string cooling = "series";
    std::string cp;                  // empty: water, 4.18 kJ/(kg.K)
};

// kelvara-cli sweep [scenario options] --vary KEY=FROM:TO:N [--jobs J] [--format csv|json]:
// a parametric study, each point computed alone as cycle would compute it.
struct SweepArgs : ScenarioArgs, LoopArgs {
    std::string vary;  // KEY=FROM:TO:N
    std::string jobs;  // --jobs J (empty: one thread per core)
    std::string format = "csv";
};
void AddSweepCommand(CLI::App& app, SweepArgs& args);
int RunSweep(const SweepArgs& args);

// kelvara-cli map [scenario options] --vary KEY1=FROM:TO:N1 --vary KEY2=FROM:TO:N2
// [--quantity NAME]... [--jobs J] [--format json|csv]: a performance map, each
// cell computed alone as cycle would compute it.
struct MapArgs : ScenarioArgs, LoopArgs {
    std::vector<std::string> vary;        // the two KEY=FROM:TO:N
    std::vector<std::string> quantities;  // --quantity NAME (default: COP)
    std::string jobs;                     // --jobs J (empty: one thread per core)
    std::string format = "json";
};
void AddMapCommand(CLI::App& app, MapArgs& args);
int RunMap(const MapArgs& args);

// kelvara-cli rate [scenario options] --loop NAME=TIN:FLOW... [--cooling series|parallel]
// [--cp KJKGK] [--at COND]... [--format json|csv]: the machine sized at the
// design point with its external loops, then rated at each condition.
struct RateArgs : ScenarioArgs, LoopArgs {
    std::vector<std::string> at;     // comma-separated NAME=VALUE ("": the design)
    std::string format = "json";
};
void AddRateCommand(CLI::App& app, RateArgs& args);
int RunRate(const RateArgs& args);

}  // namespace kelvara::cli
