#pragma once
// The subcommands of kelvara-cli. Each returns the process exit status.

#include <string>
#include <vector>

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

// kelvara-cli cycle [options]: the main window's flow, headless.
struct CycleArgs {
    std::string cycle;    // --cycle N (text as given; empty: not given)
    std::string project;  // --project FILE
    std::vector<std::string> sets;     // --set KEY=TEXT
    std::vector<std::string> options;  // --option column|recup
    std::string qevap;    // --qevap TEXT
    bool qevapGiven = false;
    bool equilibrer = false;
    std::string save;     // --save FILE
    std::vector<std::string> prefs;    // --pref NAME=TEXT
    std::string format = "text";
};
void AddCycleCommand(CLI::App& app, CycleArgs& args);
int RunCycle(const CycleArgs& args);

}  // namespace kelvara::cli
