// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's actions on the main window, in the order a user takes them:
// preferences, selection or project, fields, options, Enter, evaporator duty,
// balancing button. The command line plays them before it reports, and a
// parametric study plays them once per point (each point on its own flow).

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exergy/Exergy.h"
#include "mainwindow/CycleTable.h"
#include "storage/Preferences.h"

namespace kelvara {

class TMainFlow;

// A user's actions on the main window, as the command line gives them: the
// texts of its options (checked by TScenario).
struct ScenarioArgs {
    std::string cycle;    // --cycle N (text as given; empty: not given)
    std::string project;  // --project FILE
    std::vector<std::string> sets;     // --set KEY=TEXT
    std::vector<std::string> options;  // --option column|recup
    std::string qevap;    // --qevap TEXT
    bool qevapGiven = false;
    bool equilibrer = false;
    std::vector<std::string> prefs;    // --pref NAME=TEXT
    std::vector<std::string> boundaries;  // --boundary NAME=°C or loops (second-law figures)
};

// Actions that cannot be played as given (an unknown key or name, a cycle
// number out of range); the message says which.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TScenario {
public:
    // Checks everything that can be checked before the window starts; throws
    // ScenarioError, so that nothing has run when the actions are wrong.
    explicit TScenario(const ScenarioArgs& args);

    // Starts flow as the program starts the window, then plays the actions.
    // Notes say what a user could not do (a hidden or disabled control).
    // Returns 1 when the project file could not be read, otherwise 0. A field
    // key that the selected pair does not have raises ScenarioError.
    int Play(TMainFlow& flow, std::vector<std::string>& notes) const;

private:
    struct FieldSet {
        std::string key, text;
    };
    ScenarioArgs args_;
    TCycleKind cycle_ = TCycleKind::LiBrSingleEffect;
    std::vector<std::pair<PrefField, std::string>> prefs_;
    std::vector<FieldSet> sets_;
    std::vector<int> options_;  // items of the option group, in order
    TExergyBoundaries boundaries_;
    bool boundariesFromLoops_ = false;  // --boundary loops
};

}  // namespace kelvara
