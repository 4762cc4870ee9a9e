// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli: Kelvara's models without a screen.

#include <cstdio>
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"
#include "cli/Format.h"
#include "common/Composition.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Version.h"

namespace {
// Every usage failure prints one prefixed line on standard error and returns exit status 2.
int UsageFailure(const std::string& what) {
    std::cerr << "kelvara-cli: " << what << "\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace kelvara::cli;
    CLI::App app{"Kelvara: absorption refrigeration cycles, headless", "kelvara-cli"};
    // Exactly one subcommand is required: none, or two, is a parse error.
    app.require_subcommand(1, 1);
    // The language of the texts, the units of the numbers and the composition
    // shown, before or after the command.
    app.fallthrough();
    std::string notice = kelvara::VersionNotice("kelvara-cli");
    notice.pop_back();  // CLI11 ends the line itself
    app.set_version_flag("--version", notice, "Print the version and the licence, then exit");
    // These defaults apply when --lang, --units or --composition is not given; IsMember limits
    // each one to the listed names.
    std::string language = "fr", units = "si", composition = "water";
    app.add_option("--lang", language, "fr (default: the texts as they have always been printed) or en")
        ->check(CLI::IsMember({"fr", "en"}));
    app.add_option("--units", units, "si (default) or ip: the units of what is typed and shown")
        ->check(CLI::IsMember({"si", "ip"}));
    app.add_option("--composition", composition,
                   "water (default) or libr: water-lithium bromide compositions shown as the water fraction "
                   "or as % LiBr")
        ->check(CLI::IsMember({"water", "libr"}));
    // Each command's argument object lives in main, because CLI11 writes the parsed values into it
    // and the Run call reads them after parsing.
    PropArgs prop;
    AddPropCommand(app, prop);
    CycleArgs cycle;
    AddCycleCommand(app, cycle);
    ChartArgs diagram, gaxProfile;
    AddDiagramCommand(app, diagram);
    AddGaxProfileCommand(app, gaxProfile);
    ColumnArgs column;
    AddColumnCommand(app, column);
    SweepArgs sweep;
    AddSweepCommand(app, sweep);
    MapArgs map;
    AddMapCommand(app, map);
    RateArgs rate;
    AddRateCommand(app, rate);

    // The arguments of prop are numbers, negative ones included ("-50" is an
    // enthalpy, not an option): they are taken as they stand.
    if (argc >= 2 && std::string(argv[1]) == "prop") {
        std::vector<std::string> words(argv + 2, argv + argc);
        if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
            std::cout << app.get_subcommand("prop")->help();
            return 0;
        }
        // prop needs at least a model and an operation: "prop M" alone is refused with status 2.
        if (words.size() < 2) return UsageFailure("prop: expected MODEL OPERATION ARG...");
        prop.model = words[0];
        prop.operation = words[1];
        prop.args.assign(words.begin() + 2, words.end());
        try {
            return RunProp(prop);
        } catch (const std::exception& e) {
            return UsageFailure(e.what());
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help, --help-all, --version: printed on stdout, status 0
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        // A parse error with no text of its own is reported by its name instead, so the printed
        // line is never empty.
        if (what.empty()) what = e.get_name();
        return UsageFailure(what);
    }
    kelvara::TTextLanguage textLanguage = kelvara::TTextLanguage::Source;
    // The name has already been limited by IsMember, so the lookup's own result is not checked,
    // and Source is kept if it finds nothing.
    kelvara::TextLanguageByName(language, textLanguage);
    kelvara::SetTextLanguage(textLanguage);
    kelvara::TUnitSystem unitSystem = kelvara::TUnitSystem::SI;
    kelvara::UnitSystemByName(units, unitSystem);
    kelvara::SetUnitSystemInUse(unitSystem);
    kelvara::TComposition shownComposition = kelvara::TComposition::WaterFraction;
    kelvara::CompositionByName(composition, shownComposition);
    kelvara::SetCompositionInUse(shownComposition);
    try {
        // prop reaches this point only when it is not the first word, for example after a global
        // option such as --lang.
        if (app.got_subcommand("prop")) return RunProp(prop);
        if (app.got_subcommand("cycle")) return RunCycle(cycle);
        if (app.got_subcommand("diagram")) return RunDiagram(diagram);
        if (app.got_subcommand("gax-profile")) return RunGaxProfile(gaxProfile);
        if (app.got_subcommand("column")) return RunColumn(column);
        if (app.got_subcommand("sweep")) return RunSweep(sweep);
        if (app.got_subcommand("map")) return RunMap(map);
        if (app.got_subcommand("rate")) return RunRate(rate);
    } catch (const UsageError& e) {
        return UsageFailure(e.what());
    } catch (const std::exception& e) {
        return UsageFailure(e.what());
    }
    // This line is reached only if none of the subcommands listed above was parsed.
    return UsageFailure("unknown command");
}
