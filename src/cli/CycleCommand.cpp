// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli cycle: the main window's flow run headless, in the order of a
// user's actions (cli/ScenarioOptions.h), then the project saved.

#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/CycleOutput.h"
#include "cli/Format.h"
#include "cli/ScenarioOptions.h"
#include "mainwindow/MainFlow.h"

namespace kelvara::cli {

void AddCycleCommand(CLI::App& app, CycleArgs& args) {
    CLI::App* cmd = app.add_subcommand("cycle", "Run the main window's flow on a cycle (text, JSON or CSV out)");
    AddScenarioOptions(*cmd, args);
    cmd->add_option("--save", args.save, "save the project to this file");
    cmd->add_option("--format", args.format, "json, text or csv")->check(CLI::IsMember({"json", "text", "csv"}));
}

int RunCycle(const CycleArgs& a) {
    const TScenario scenario(a);
    MessageCollector messages;
    std::vector<std::string> notes;
    TMainFlow flow;
    int status = scenario.Play(flow, notes);

    // 7. The project file.
    if (!a.save.empty() && !flow.MenuEnregistrerClick(a.save)) status = 1;

    if (a.format == "json")
    {
        nlohmann::ordered_json j = CycleJson(flow, messages.Messages(), notes);
        MarkComposition(j);
        MarkUnits(j);
        std::cout << Dump(j);
    }
    else if (a.format == "csv")
        std::cout << CycleCsv(flow, messages.Messages(), notes);
    else
        std::cout << CycleText(flow, messages.Messages(), notes);
    return status;
}

}  // namespace kelvara::cli
