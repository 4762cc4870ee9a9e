// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario options shared by the commands that run the main window's flow.

#include "cli/ScenarioOptions.h"

#include <CLI/CLI.hpp>

namespace kelvara::cli {

// Each repeatable option has allow_extra_args(false), so every occurrence takes exactly one value
// and repeating the option adds to the vector.
void AddScenarioOptions(CLI::App& cmd, ScenarioArgs& args) {
    cmd.add_option("--cycle", args.cycle,
                   "cycle 0..5: 0 single effect, 1 parallel, 2 series HP-MP, 3 series MP-HP, "
                   "4 NH3 single effect, 5 GAX");
    cmd.add_option("--project", args.project, "open this project file instead of selecting a cycle");
    cmd.add_option("--set", args.sets, "KEY=TEXT typed into an input field (repeatable)")
        ->allow_extra_args(false);
    cmd.add_option("--option", args.options, "column or recup: tick that option (repeatable)")
        ->allow_extra_args(false);
    // A callback is used so that qevapGiven records that --qevap was present at all. An empty text
    // is then still told apart from a missing option.
    cmd.add_option_function<std::string>(
        "--qevap",
        [&args](const std::string& t) {
            args.qevap = t;
            args.qevapGiven = true;
        },
        "evaporator duty typed into \"Evaporateur\", kW");
    // This is a flag: it takes no value and only sets equilibrer.
    cmd.add_flag("--equilibrer", args.equilibrer, "press the balancing button");
    cmd.add_option("--pref", args.prefs, "NAME=TEXT: DTcristMin, RCMax, PinchMin, ToleranceBilan (%) or T0 (°C)")
        ->allow_extra_args(false);
    cmd.add_option("--boundary", args.boundaries,
                   "NAME=°C: outside temperature of the second-law figures at source, absorbeur, condenseur "
                   "or evaporateur (repeatable); loops: all four from the project's water loops")
        ->allow_extra_args(false);
}

}  // namespace kelvara::cli
