// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario options of the commands that run the main window's flow; the
// actions themselves are played by TScenario (runs/Scenario.h).

#include "cli/Commands.h"
#include "runs/Scenario.h"

namespace CLI {
class App;
}

namespace kelvara::cli {

// Adds the scenario options to a subcommand.
void AddScenarioOptions(CLI::App& cmd, ScenarioArgs& args);

}  // namespace kelvara::cli
