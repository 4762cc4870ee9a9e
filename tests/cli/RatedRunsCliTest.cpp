// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli sweep and map in rating mode (--loop given): each point or cell
// is what rate --at gives for the same loops, invalid ones keep the rating's
// reason, and what cannot be asked of a fixed machine is a usage error.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace kelvara {
namespace {

using json = nlohmann::json;
using test::RunCli;

// The loops shared by every rated run in this file, on cycle 0; With puts them right after the
// command name.
const std::vector<std::string> kLoops = {"--cycle", "0",      "--loop", "hot=100:5", "--loop", "cooling=25:10",
                                         "--loop",  "chilled=12:4.78"};

// Builds command, then the shared loops, then extra. For example, With("rate", {"--at", "hot=35"})
// gives rate --cycle 0 --loop hot=100:5 --loop cooling=25:10 --loop chilled=12:4.78 --at hot=35.
std::vector<std::string> With(std::string command, std::vector<std::string> extra) {
    std::vector<std::string> a = {std::move(command)};
    a.insert(a.end(), kLoops.begin(), kLoops.end());
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

// Rates every text of ats as one --at of a single JSON rate command and returns its points in the
// same order. A bad status is recorded without stopping, so callers assert the size before
// indexing.
json RatedPoints(const std::vector<std::string>& ats) {
    std::vector<std::string> extra = {"--format", "json"};
    for (const std::string& at : ats) extra.insert(extra.end(), {"--at", at});
    const auto r = RunCli(With("rate", extra));
    EXPECT_EQ(r.status, 0) << r.err;
    return r.Json()["points"];
}

// hot=35:80:4 gives four evenly spaced values from 35 to 80: 35, 50, 65 and 80. The same four are
// rated one by one below, so row i must match point i.
TEST(RatedRunsCli, SweepRowsAreTheRatingsOfTheirLoops) {
    // 35 °C cannot drive the machine (no operating point); 50 and 80 °C do.
    const auto r = RunCli(With("sweep", {"--vary", "hot=35:80:4", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json sweep = r.Json();
    EXPECT_EQ(sweep["vary"], "hot");
    EXPECT_GT(sweep["machine"]["UA"]["Absorbeur"].get<double>(), 0);
    const json points = RatedPoints({"hot=35", "hot=50", "hot=65", "hot=80"});
    ASSERT_EQ(sweep["rows"].size(), 4u);
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const json& row = sweep["rows"][i];
        const json& p = points[i];
        EXPECT_EQ(row["valide"], p["valide"]);
        EXPECT_EQ(row["reason"], p["reason"]);
        EXPECT_EQ(row["messages"], p["messages"]);
        // A point that has no panel has no results in the sweep either; otherwise the panel must
        // be identical and the COP must agree within 1e-6.
        if (p["panel"].is_null()) {
            EXPECT_TRUE(row["results"].empty());
        } else {
            EXPECT_EQ(row["panel"], p["panel"]);
            EXPECT_NEAR(row["results"]["COP"].get<double>(), p["results"]["COP"].get<double>(), 1e-6);
        }
    }
    EXPECT_FALSE(sweep["rows"][0]["valide"].get<bool>());
    EXPECT_EQ(sweep["rows"][0]["reason"], "domaine");
    EXPECT_TRUE(sweep["rows"][1]["valide"].get<bool>());

    // CSV: the rating's COP, empty for a point without one; the threads change nothing.
    const auto one = RunCli(With("sweep", {"--vary", "hot=35:80:4", "--jobs", "1"}));
    const auto two = RunCli(With("sweep", {"--vary", "hot=35:80:4", "--jobs", "2"}));
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    std::istringstream lines(one.out);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(header.starts_with("hot,valide,COP,LEditDT1"));
    // The refused first row leaves COP empty, hence "35,false,,". The row for 50 is valid, with a
    // COP that starts with 0.8.
    EXPECT_TRUE(first.starts_with("35,false,,")) << first;
    EXPECT_TRUE(second.starts_with("50,true,0.8")) << second;
}

// hot=35:105:3 gives 35, 70 and 105, and chilled=10:15:2 gives 10 and 15. The cells come in the
// order of ats, with chilled varying fastest.
TEST(RatedRunsCli, MapCellsAreTheRatingsOfTheirLoops) {
    const auto r = RunCli(With("map", {"--vary", "hot=35:105:3", "--vary", "chilled=10:15:2", "--quantity", "COP",
                                       "--quantity", "LEditDT1"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json map = r.Json();
    EXPECT_EQ(map["vary"], json::array({"hot", "chilled"}));
    const std::vector<std::string> ats = {"hot=35,chilled=10", "hot=35,chilled=15", "hot=70,chilled=10",
                                          "hot=70,chilled=15", "hot=105,chilled=10", "hot=105,chilled=15"};
    const json points = RatedPoints(ats);
    ASSERT_EQ(map["cells"].size(), ats.size());
    int valid = 0, invalid = 0;
    for (std::size_t k = 0; k < ats.size(); ++k) {
        SCOPED_TRACE(ats[k]);
        const json& cell = map["cells"][k];
        const json& p = points[k];
        EXPECT_EQ(cell["valide"], p["valide"]);
        EXPECT_EQ(cell["reason"], p["reason"]);
        (p["valide"].get<bool>() ? valid : invalid)++;
        if (p["panel"].is_null()) {
            EXPECT_TRUE(cell["q"]["COP"].is_null());
            continue;
        }
        // Every panel control's level must be the cell's level under the same name. The LEditDT1
        // quantity must be the number written in that control's text, read with std::stod.
        for (const auto& [name, control] : p["panel"].items()) EXPECT_EQ(cell["levels"][name], control["level"]) << name;
        EXPECT_NEAR(cell["q"]["LEditDT1"].get<double>(), std::stod(p["panel"]["LEditDT1"]["text"].get<std::string>()),
                    1e-9);
        EXPECT_NEAR(cell["q"]["COP"].get<double>(), p["results"]["COP"].get<double>(), 1e-6);
    }
    EXPECT_GT(valid, 0);
    EXPECT_GT(invalid, 0);
    // The limits' lines are traced over the loop values.
    ASSERT_FALSE(map["limits"].empty());
    // The first limit line traced is the one named DTcristMin.
    EXPECT_EQ(map["limits"][0]["name"], "DTcristMin");
}

// Each case must exit 2 with empty standard output, a message that starts with kelvara-cli:, and
// its text fragment. A design field may not vary while loops are given, and a loop may not vary
// without them. Any bound of a --vary range that falls outside a loop's domain is refused as
// typed, as the lower bound '1e6' is here.
TEST(RatedRunsCli, WhatAFixedMachineCannotBeAskedIsAUsageError) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {With("sweep", {"--vary", "TDes=70:90:3"}), "only the loops vary"},
        {{"sweep", "--cycle", "0", "--vary", "hot=70:90:3"}, "varies when a machine is rated"},
        {{"map", "--vary", "hot=70:90:3", "--vary", "TEvap=2:6:3"}, "varies when a machine is rated"},
        {With("map", {"--vary", "hot=70:90:3", "--vary", "TEvap=2:6:3"}), "only the loops vary"},
        {With("sweep", {"--vary", "hotflow=-1:2:3"}), "the flow '-1' is out of range (0 to 1e+05 kg/s, 0 excluded)"},
        {With("sweep", {"--vary", "cooling=-300:20:3"}),
         "the inlet temperature '-300' is out of range (-50 to 250 °C, both excluded)"},
        {With("sweep", {"--vary", "chilledflow=1:1e308:3"}), "the flow '1e308' is out of range"},
        {With("map", {"--vary", "hot=70:90:3", "--vary", "coolingflow=1e6:2e6:2"}), "the flow '1e6' is out of range"},
        {With("sweep", {"--vary", "hot=70:90:3", "--cp", "1e308"}), "--cp: the specific heat '1e308' is out of range"},
        {{"sweep", "--cycle", "0", "--loop", "hot=100:5", "--vary", "hot=70:90:3"}, "--loop cooling=TIN:FLOW is required"},
        {{"sweep", "--cycle", "4", "--loop", "hot=100:5", "--loop", "cooling=25:10", "--loop", "chilled=12:4.78",
          "--vary", "hot=70:90:3"},
         "not a water-lithium bromide cycle"},
        {With("map", {"--vary", "hot=70:90:3", "--vary", "hot=70:90:3"}), "given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const auto r = RunCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_TRUE(r.err.starts_with("kelvara-cli:")) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// A design that cannot be sized with the loops given: nothing to rate, said.
TEST(RatedRunsCli, AMachineThatCannotBeSizedRatesNothing) {
    // The cooling loop at 33 °C with 1 kg/s cannot size the design. map exits 1 and writes JSON
    // with no cells; its last message starts with "Dimensionnement impossible".
    const auto r = RunCli({"map", "--cycle", "0", "--loop", "hot=100:5", "--loop", "cooling=33:1", "--loop",
                           "chilled=12:4.78", "--vary", "hot=70:90:3", "--vary", "cooling=20:25:2"});
    EXPECT_EQ(r.status, 1);
    const json map = r.Json();
    EXPECT_TRUE(map["cells"].empty());
    ASSERT_FALSE(map["messages"].empty());
    EXPECT_TRUE(map["messages"].back().get<std::string>().starts_with("Dimensionnement impossible")) << map["messages"];

    // In CSV, the header alone and the reason on standard error, as sweep and rate say it.
    std::vector<std::string> csv = {"map",    "--cycle",         "0",      "--loop",      "hot=100:5",
                                    "--loop", "cooling=33:1",    "--loop", "chilled=12:4.78", "--vary",
                                    "hot=70:90:3", "--vary",     "cooling=20:25:2", "--format", "csv"};
    const auto c = RunCli(csv);
    EXPECT_EQ(c.status, 1);
    // The CSV header is hot,cooling,valide,reason, followed by the one default quantity, COP.
    EXPECT_EQ(c.out, "hot,cooling,valide,reason,COP\n");
    EXPECT_NE(c.err.find("kelvara-cli: Dimensionnement impossible"), std::string::npos) << c.err;
    const auto sweep = RunCli({"sweep", "--cycle", "0", "--loop", "hot=100:5", "--loop", "cooling=33:1", "--loop",
                               "chilled=12:4.78", "--vary", "hot=70:90:3"});
    EXPECT_EQ(sweep.status, 1);
    // sweep with the same loops writes the same standard-error text as map.
    EXPECT_EQ(c.err, sweep.err);
    // A quantity no cell could report is a usage error whether or not the design can be sized.
    for (const char* format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        csv.back() = format;
        csv.insert(csv.end(), {"--quantity", "Bogus"});
        test::ExpectUsageError(RunCli(csv));
        csv.resize(csv.size() - 2);
    }
}

}  // namespace
}  // namespace kelvara
