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

}  // namespace kelvara::cli
