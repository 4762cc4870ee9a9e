// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop program is asked to do by its command line: open a project
// file at start-up, or only print its version or its usage. Qt's own options
// (-platform, -style, ...) are taken out by QApplication before the words are
// read for a project; --version and --help are read before, so that they need
// no display.

#include <string>
#include <vector>

namespace kelvara::app {

struct TStartArguments {
    enum class Action { Run, Version, Help, Error };
    Action action = Action::Run;
    std::string project;  // the file to open, empty for none
    std::string error;    // with Action::Error: one line, without the program's name
};

// args: the words after the program's name. --version or --help (-h) anywhere
// before "--" wins; otherwise one file name at most, an unknown option is an error.
TStartArguments ReadStartArguments(const std::vector<std::string>& args);

// What "kelvara --help" prints.
std::string StartUsage();

}  // namespace kelvara::app
