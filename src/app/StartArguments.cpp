// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartArguments.h"

namespace kelvara::app {

// The words are read once, left to right, and --version or --help returns at once, so nothing
// after it is checked: {"-x", "a", "b", "--help"} gives Help, not an error.
TStartArguments ReadStartArguments(const std::vector<std::string>& args) {
    TStartArguments read;
    std::vector<std::string> files;
    std::string unknown;
    bool optionsEnd = false;
    for (const std::string& word : args) {
        // Only the first "--" ends the options. After it every word is taken as a file name, even
        // "--help", "-x" or a second "--".
        if (!optionsEnd && word == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && word == "--version") {
            read.action = TStartArguments::Action::Version;
            return read;
        } else if (!optionsEnd && (word == "--help" || word == "-h")) {
            read.action = TStartArguments::Action::Help;
            return read;
        } else if (!optionsEnd && word.size() > 1 && word[0] == '-') {
            if (unknown.empty()) unknown = word;
        } else {
            files.push_back(word);
        }
    }
    // An unknown option is reported before a count of files: {"-x", "a", "b"} reports '-x', not
    // two files.
    if (!unknown.empty()) {
        read.action = TStartArguments::Action::Error;
        read.error = "unknown option '" + unknown + "' (try --help)";
    } else if (files.size() > 1) {
        read.action = TStartArguments::Action::Error;
        read.error = "one project file at most, " + std::to_string(files.size()) + " given";
    } else if (files.size() == 1) {
        if (files[0].empty()) {
            read.action = TStartArguments::Action::Error;
            read.error = "the project file's name is empty";
        } else {
            read.project = files[0];
        }
    }
    return read;
}

std::string StartUsage() {
    return "Usage: kelvara [OPTION] [FILE.kvx]\n"
           "Kelvara computes absorption refrigeration cycles (water-lithium bromide and\n"
           "ammonia-water). With FILE.kvx, that project is opened at start-up.\n"
           "\n"
           "  -h, --help     print this help, then exit\n"
           "      --version  print the version and the licence, then exit\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are accepted as well.\n"
           "Without a screen, kelvara-cli runs the same calculations; see kelvara(1)\n"
           "and kelvara-cli(1).\n";
}

}  // namespace kelvara::app
