// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli rate: the shapes of its JSON and CSV, the design conditions
// rated as the design, and its usage errors.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace kelvara {
namespace {

using json = nlohmann::json;
using test::RunCli;

std::vector<std::string> Args(const std::string& cycle, std::vector<std::string> extra) {
    std::vector<std::string> a = {"rate",   "--cycle", cycle,          "--loop", cycle == "0" ? "hot=100:5" : "hot=180:5",
                                  "--loop", "cooling=25:10", "--loop", "chilled=12:4.78"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

// For cycles 0 and 2 the machine is sized once, then rated at three points: the loops as given, a
// colder hot inlet with a larger cooling flow, and hot water at 35.
TEST(RateCli, JsonHoldsTheMachineTheDesignAndEachPoint) {
    for (const std::string cycle : {"0", "2"}) {
        SCOPED_TRACE(cycle);
        // An empty --at text changes nothing, so point 0 is rated at the loops' own values; the
        // checks below compare it with the design.
        const auto r = RunCli(Args(cycle, {"--at", "", "--at", "hot=90,coolingflow=12", "--at", "hot=35"}));
        ASSERT_EQ(r.status, 0) << r.err;
        const json j = r.Json();
        const json& ua = j["machine"]["UA"];
        // Each of these five exchangers must be sized with a positive UA. The Recuperateur is
        // there only when the cycle is not "0".
        for (const char* k : {"Absorbeur", "Condenseur", "Desorbeur", "Evaporateur", "Echangeur"})
            EXPECT_GT(ua[k].get<double>(), 0) << k;
        EXPECT_EQ(ua.contains("Recuperateur"), cycle != "0");
        EXPECT_GT(j["machine"]["pumpFlow"].get<double>(), 0);
        // std::stoi turns the cycle text into the integer the design holds; a JSON number never
        // equals a JSON string.
        EXPECT_EQ(j["design"]["cycle"], std::stoi(cycle));
        ASSERT_EQ(j["points"].size(), 3u);

        // At the design conditions: the design point, with the window's panel.
        const json& p0 = j["points"][0];
        EXPECT_TRUE(p0["valide"].get<bool>());
        EXPECT_TRUE(p0["reason"].is_null());
        // Rated at its own conditions, the machine must give back the design's COP within 1e-9 and
        // the 100 kW evaporator duty within 1e-6.
        EXPECT_NEAR(p0["results"]["COP"].get<double>(), j["design"]["results"]["COP"].get<double>(), 1e-9);
        EXPECT_NEAR(p0["results"]["QEvap"].get<double>(), 100.0, 1e-6);
        EXPECT_NEAR(p0["internal"]["TDes"].get<double>(), j["design"]["results"]["TDes"].get<double>(), 1e-6);
        // at lists all six loop values: the inlets and flows from the --loop texts, with the hot
        // inlet as Args chose it.
        EXPECT_EQ(p0["at"], (json{{"hot", cycle == "0" ? 100 : 180}, {"cooling", 25}, {"chilled", 12},
                                  {"hotflow", 5}, {"coolingflow", 10}, {"chilledflow", 4.78}}));
        EXPECT_EQ(p0["panel"]["LEditCOP"]["text"], j["design"]["panel"]["LEditCOP"]["text"]);

        const json& p1 = j["points"][1];
        // Only coolingflow and hot were given for point 1; the other four values keep the loops'
        // own.
        EXPECT_EQ(p1["at"]["coolingflow"], 12);
        EXPECT_TRUE(p1["valide"].get<bool>());
        // The outlets move in the direction of each loop's duty: the hot water gives heat (below
        // its 90 inlet), the cooling water takes it (above 25), and the chilled water is cooled
        // (below 12).
        EXPECT_LT(p1["outlets"]["hot"].get<double>(), 90.0);
        EXPECT_GT(p1["outlets"]["cooling"].get<double>(), 25.0);
        EXPECT_LT(p1["outlets"]["chilled"].get<double>(), 12.0);

        // Hot water that cannot drive the machine: not valid, with its reason.
        const json& p2 = j["points"][2];
        EXPECT_FALSE(p2["valide"].get<bool>());
        EXPECT_TRUE(p2["reason"].is_string());
        EXPECT_FALSE(p2["messages"].empty());
    }
}

TEST(RateCli, CsvHasOneLinePerCondition) {
    // Cycle 1 with --cooling parallel and two --at texts: one design-condition row and one with
    // chilled=14, each under the fixed header.
    const auto r = RunCli(Args("1", {"--format", "csv", "--at", "", "--at", "chilled=14", "--cooling", "parallel"}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::string header, line;
    std::getline(in, header);
    EXPECT_EQ(header,
              "hot,cooling,chilled,hotflow,coolingflow,chilledflow,valide,COP,QEvap,QAbs,QCond,QDes,QDes_HP,"
              "QCond_HP,QHX,QHX_HP,hot_out,cooling_out,chilled_out");
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // ",true," finds the valide field as a whole field between commas, so a false row cannot
        // match.
        EXPECT_NE(line.find(",true,"), std::string::npos) << line;
    }
    // One line per --at: two conditions give exactly two lines after the header.
    EXPECT_EQ(lines, 2);
}

// A point found but refused by the cycle's check: where it was found and why,
// no duty or outlet shown as a result.
TEST(RateCli, ACrystallisingPointShowsNoResult) {
    // hot=108 on cycle 0 gives an operating point that the cycle's check refuses with the reason
    // "cristallisation". internal stays an object while results and outlets are null.
    const auto j = RunCli(Args("0", {"--at", "hot=108"})).Json();
    const json& p = j["points"][0];
    EXPECT_FALSE(p["valide"].get<bool>());
    EXPECT_EQ(p["reason"], "cristallisation");
    EXPECT_TRUE(p["internal"].is_object());
    EXPECT_TRUE(p["results"].is_null());
    EXPECT_TRUE(p["outlets"].is_null());
    const auto csv = RunCli(Args("0", {"--at", "hot=108", "--format", "csv"}));
    // In CSV the refused row has false in its valide field, with only empty fields after it to the
    // end of the line.
    EXPECT_NE(csv.out.find(",false,,,,,,,,,\n"), std::string::npos) << csv.out;
}

// Each command must exit 2, print nothing on standard output, and name kelvara-cli on standard
// error. The commands include an unreadable, zero, unknown or repeated --at key, an unknown
// --cooling mode, a negative --cp, and a loop without its :FLOW part.
TEST(RateCli, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        Args("4", {"--at", ""}),                                                  // ammonia-water cycle
        {"rate", "--cycle", "0", "--loop", "hot=100:5", "--loop", "cooling=25:10"},  // a loop missing
        Args("0", {"--loop", "hot=90:5"}),                                        // a loop twice
        Args("0", {"--loop", "steam=90:5"}),
        Args("0", {"--at", "hot=abc"}),
        Args("0", {"--at", "hotflow=0"}),
        Args("0", {"--at", "warm=80"}),
        Args("0", {"--at", "hot=80,hot=90"}),
        Args("0", {"--cooling", "mixed"}),
        Args("0", {"--cp", "-1"}),
        {"rate", "--cycle", "0", "--loop", "hot=100", "--loop", "cooling=25:10", "--loop", "chilled=12:4.78"},
        // Outside the loops' domains: no outlet would move from its inlet, or no water is that hot.
        Args("0", {"--cp", "1e308"}),
        Args("0", {"--cp", "21"}),
        Args("0", {"--at", "chilledflow=1e308"}),
        Args("0", {"--at", "hot=300"}),
        {"rate", "--cycle", "0", "--loop", "hot=100:5", "--loop", "cooling=25:10", "--loop", "chilled=12:1e308"},
    };
    for (const auto& args : cases) {
        const auto r = RunCli(args);
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_NE(r.err.find("kelvara-cli:"), std::string::npos) << line;
        EXPECT_TRUE(r.out.empty()) << line;
    }
    // The exact texts give the range with its unit and say which bound is excluded. 1e308 is a
    // readable number, refused only for its range.
    EXPECT_EQ(RunCli(Args("0", {"--cp", "1e308"})).err,
              "kelvara-cli: --cp: the specific heat '1e308' is out of range (0 to 20 kJ/(kg·K), 0 excluded)\n");
    EXPECT_EQ(RunCli(Args("0", {"--at", "chilledflow=1e308"})).err,
              "kelvara-cli: --at chilledflow: the flow '1e308' is out of range (0 to 1e+05 kg/s, 0 excluded)\n");
}

// A hot loop at 80 cannot serve the default design of cycle 0. The command exits 1, not the usage
// status 2, and still writes JSON: the machine is null, and there are no points although one --at
// was given. The last message names the désorbeur.
TEST(RateCli, ADesignTheLoopsCannotServeIsRefused) {
    const auto r = RunCli({"rate", "--cycle", "0", "--loop", "hot=80:5", "--loop", "cooling=25:10", "--loop",
                           "chilled=12:4.78", "--at", ""});
    EXPECT_EQ(r.status, 1);
    const json j = r.Json();
    EXPECT_TRUE(j["machine"].is_null());
    EXPECT_TRUE(j["points"].empty());
    ASSERT_FALSE(j["messages"].empty());
    EXPECT_NE(j["messages"].back().get<std::string>().find("désorbeur"), std::string::npos);
}

}  // namespace
}  // namespace kelvara
