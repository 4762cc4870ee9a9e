#pragma once
// The user's actions that cycle and column play on the main window before
// they report, in this order: preferences, selection or project, fields,
// options, Enter, evaporator duty, balancing button.

#include <string>
#include <utility>
#include <vector>

#include "cli/Commands.h"
#include "mainflow/Preferences.h"

namespace CLI {
class App;
}

namespace kelvara {
class TMainFlow;
}

namespace kelvara::cli {

// Adds the scenario options to a subcommand.
void AddScenarioOptions(CLI::App& cmd, ScenarioArgs& args);

class Scenario {
public:
    // Checks everything that can be checked before the window starts; throws
    // UsageError, so that a usage error prints nothing on standard output.
    explicit Scenario(const ScenarioArgs& args);

    // Starts flow as the program starts the window, then plays the actions.
    // Notes say what a user could not do (a hidden or disabled control).
    // Returns the exit status so far: 1 when the project file could not be
    // read, otherwise 0. A --set key that the selected pair does not have is a
    // UsageError, raised before anything is printed.
    int Play(TMainFlow& flow, std::vector<std::string>& notes) const;

private:
    struct FieldSet {
        std::string key, text;
    };
    const ScenarioArgs& args_;
    int index_ = 0;
    std::vector<std::pair<PrefField, std::string>> prefs_;
    std::vector<FieldSet> sets_;
    std::vector<int> options_;  // items of the option group, in order
};

}  // namespace kelvara::cli
