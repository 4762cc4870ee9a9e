// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include <gtest/gtest.h>

#include "cli/CliRunner.h"

namespace kelvara {
namespace {

using test::RunCli;

// Each case runs one prop command and checks that the JSON field named by key lies within tol of
// expected. It also checks that the model reported no message and that nothing was written to
// standard error.
TEST(PropCli, ValuesOfEachModel) {
    // args is the whole command line, key is the JSON field that holds the one result, and
    // expected with tol bounds it for EXPECT_NEAR.
    struct Case {
        std::vector<std::string> args;
        const char* key;
        double expected, tol;
    };
    const Case cases[] = {
        {{"prop", "water", "PSat", "373.15"}, "p", 101.2, 0.1},
        {{"prop", "water", "TSat", "101.325"}, "T", 373.19, 0.01},
        {{"prop", "ammonia", "PSat", "273.15"}, "p", 429.2, 0.1},
        {{"prop", "ammonia", "TSat", "5000"}, "T", 362.1, 0.05},
        {{"prop", "libr", "SatTX", "298.15", "50"}, "p", 0.817, 0.001},
        {{"prop", "libr", "SatPX", "1.0", "55"}, "T", 309.3, 0.1},
        {{"prop", "libr", "TCristallisation", "60"}, "T", 290.35, 0.01},
        {{"prop", "libr", "XCristallisation", "1.0"}, "x", 66.3, 0.1},
        {{"prop", "libr", "HLiq", "303.15", "1", "55"}, "h", 76.8, 0.1},
        {{"prop", "libr", "RhoLiq", "298.15", "1", "50"}, "rho", 1533, 1},
        {{"prop", "libr", "EtatPHW", "0.87", "100", "55"}, "q", 0.0054, 0.0001},
    };
    for (const auto& c : cases) {
        // args[1] and args[2] are the model and the operation, so a failing iteration of the loop
        // says which case it was.
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        const auto r = RunCli(c.args);
        // ASSERT ends this case when the command fails, before r.Json() is asked to read output
        // that may hold no JSON; the error text is printed.
        ASSERT_EQ(r.status, 0) << r.err;
        const auto j = r.Json();
        // The key is checked first so that a missing result fails here with the whole output
        // shown, before get<double> is reached.
        ASSERT_TRUE(j.contains(c.key)) << r.out;
        EXPECT_NEAR(j[c.key].get<double>(), c.expected, c.tol);
        // An empty messages array marks a clean computation; the unavailable-operation test below
        // shows the array filled instead.
        EXPECT_TRUE(j["messages"].empty()) << r.out;
        EXPECT_TRUE(r.err.empty());
    }
}

// The curve operations answer with a points array rather than a single key: 101 rows of 4 values
// for IsobareHW and 11 rows of 2 for LigneIsoTitre.
TEST(PropCli, CurvesAndNegativeArguments) {
    const auto iso = RunCli({"prop", "libr", "IsobareHW", "1"});
    ASSERT_EQ(iso.status, 0);
    // The size is asserted before points[0] is read, so an empty array stops the test instead of
    // indexing past its end.
    ASSERT_EQ(iso.Json()["points"].size(), 101u);
    EXPECT_EQ(iso.Json()["points"][0].size(), 4u);
    const auto line = RunCli({"prop", "libr", "LigneIsoTitre", "L", "55"});
    ASSERT_EQ(line.status, 0);
    ASSERT_EQ(line.Json()["points"].size(), 11u);
    EXPECT_EQ(line.Json()["points"][0].size(), 2u);
    // A negative number is an argument, not an option.
    const auto neg = RunCli({"prop", "libr", "TCristallisation", "-5"});
    // Had "-5" been taken for an option, the command would have been refused with a usage error;
    // status 0 shows that it reached the model.
    ASSERT_EQ(neg.status, 0) << neg.err;
    // The 1e-9 tolerance asks for the value exactly, not an approximation.
    EXPECT_NEAR(neg.Json()["T"].get<double>(), 873.15, 1e-9);
}

// SatTY is accepted as an operation of libr, yet the model answers it only with a message; the
// command still exits 0, and neither result key is written.
TEST(PropCli, UnavailableOperationHasNoResultKeys) {
    const auto r = RunCli({"prop", "libr", "SatTY", "300", "0.5"});
    ASSERT_EQ(r.status, 0);
    const auto j = r.Json();
    EXPECT_FALSE(j.contains("p"));
    EXPECT_FALSE(j.contains("x"));
    EXPECT_EQ(j["messages"], nlohmann::json::array({"Fonction non disponible"}));
}

// Unreadable, non-finite and comma-joined numbers, too few or too many arguments, an unknown
// operation, model or command, a LigneIsoTitre kind other than the L accepted above, and an empty
// command line must each pass test::ExpectUsageError.
TEST(PropCli, UsageErrorsAreOneLineWithStatusTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"prop", "libr", "SatTX", "abc", "50"},
        {"prop", "libr", "SatTX", "298.15", "nan"},
        {"prop", "libr", "SatTX", "298,1.5", "50"},
        {"prop", "libr", "SatTX", "298.15"},
        {"prop", "libr", "SatTX", "298.15", "50", "1"},
        {"prop", "libr", "NoSuchOp", "1"},
        {"prop", "water", "SatTX", "1", "2"},
        {"prop", "co2", "PSat", "300"},
        {"prop", "libr", "LigneIsoTitre", "Q", "50"},
        {"prop", "libr"},
        {"nosuchcommand"},
        {},
    };
    for (const auto& args : bad) {
        std::string joined;
        // Each argument gets a trailing space; the text serves only as the trace, so the empty
        // case traces as an empty string.
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        test::ExpectUsageError(RunCli(args));
    }
}

// --version is answered before any command is asked for, and says the licence.
TEST(Cli, VersionSaysTheProgramAndItsLicence) {
    // --version must give the same answer whether it comes alone or after --lang en.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"--lang", "en", "--version"}}) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        // rfind with position 0 can only match at the very start, so this checks that the first
        // line is the program name and the version text.
        EXPECT_EQ(r.out.rfind("kelvara-cli " KELVARA_VERSION_TEXT "\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("GPL-3.0-or-later"), std::string::npos);
        EXPECT_NE(r.out.find("NO WARRANTY"), std::string::npos);
        // The output must end with a newline and, as the next check asks, hold no blank line.
        EXPECT_EQ(r.out.back(), '\n');
        EXPECT_EQ(r.out.find("\n\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvara
