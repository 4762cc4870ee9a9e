// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The external loops on the command line, as rate, sweep and map read them,
// and the machine as they print it.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/Commands.h"
#include "rating/RatedRuns.h"
#include "storage/LoopDomains.h"
#include "storage/Machine.h"

namespace CLI {
class App;
}

namespace kelvara::cli {

// Adds --loop, --cooling and --cp to a subcommand.
void AddLoopOptions(CLI::App& cmd, LoopArgs& args);
// Whether any of them was given: the command then rates a machine.
bool LoopsGiven(const LoopArgs& args);
// The loops given (all three required); UsageError otherwise.
TLoops ParseLoops(const LoopArgs& args);
// A condition of --at: the design loops with the values it names
// ("hot=85,coolingflow=3"; "" is the design itself).
TLoops ParseAt(const std::string& text, const TLoops& design);
// A number given for a loop value, in the units in use: its SI value when it
// lies in the loops' domain (storage/LoopDomains.h, as the off-design window
// and the rating take them); UsageError otherwise. what names the option in
// the message.
double LoopNumber(const std::string& text, TLoopValue value, const std::string& what);
// What a key of --at or --vary gives: an inlet temperature or a flow.
TLoopValue LoopValueOf(TLoopKey key);

nlohmann::ordered_json MachineJson(const TMachine& machine);

// A rating on the command line needs a water-lithium bromide cycle:
// UsageError for --cycle 4 or 5 (what names the command).
void CheckRatedCycle(const ScenarioArgs& args, const std::string& what);

}  // namespace kelvara::cli
