// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli sweep: each row is what cycle gives for that value alone, the
// thread count changes nothing, and bad --vary texts are usage errors.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace kelvara {
namespace {

using json = nlohmann::json;
using test::RunCli;

TEST(SweepCli, RowsAreTheSingleRunsOfTheirValues) {
    const struct {
        std::vector<std::string> scenario;
        std::string vary;
        std::vector<std::string> values;  // as the sweep types them
    } cases[] = {
        {{"--cycle", "0"}, "TDes=80:100:3", {"80", "90", "100"}},  // 100: crystallisation, not valid
        {{"--cycle", "4", "--set", "TCond=32"}, "TEvap=-12:-8:3", {"-12", "-10", "-8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vary);
        std::vector<std::string> args = {"sweep"};
        args.insert(args.end(), c.scenario.begin(), c.scenario.end());
        args.insert(args.end(), {"--vary", c.vary, "--format", "json"});
        const auto r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const json sweep = r.Json();
        const std::string key = c.vary.substr(0, c.vary.find('='));
        EXPECT_EQ(sweep["vary"], key);
        ASSERT_EQ(sweep["rows"].size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            std::vector<std::string> one = {"cycle"};
            one.insert(one.end(), c.scenario.begin(), c.scenario.end());
            one.insert(one.end(), {"--set", key + "=" + c.values[i], "--format", "json"});
            const auto single = RunCli(one);
            ASSERT_EQ(single.status, 0) << single.err;
            const json cycle = single.Json();
            const json& row = sweep["rows"][i];
            EXPECT_EQ(row["value"], json::parse(c.values[i]));
            EXPECT_EQ(row["valide"], cycle["valide"]);
            EXPECT_EQ(row["results"], cycle["results"]);
            EXPECT_EQ(row["panel"], cycle["panel"]);
            // The second-law figures as the cycle gives them; null for a point that is not valid.
            ASSERT_TRUE(row.contains("exergy"));
            EXPECT_EQ(row["exergy"], cycle["exergy"]);
            EXPECT_EQ(row["exergy"].is_null(), !row["valide"].get<bool>());
            EXPECT_EQ(row["messages"], cycle["messages"]);
        }
    }
}

TEST(SweepCli, ThreadCountsAgree) {
    const std::vector<std::string> base = {"sweep", "--cycle", "2", "--vary", "TEvap=1:9:9", "--format", "csv"};
    auto one = base, two = base;
    one.insert(one.end(), {"--jobs", "1"});
    two.insert(two.end(), {"--jobs", "2"});
    const auto a = RunCli(one), b = RunCli(two);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // A header, then one line per value.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 10);
    EXPECT_EQ(a.out.rfind("TEvap,valide,COP,LEditDT1,", 0), 0u);
}

TEST(SweepCli, APointWhoseInputIsRefusedIsNotComputed) {
    // Purities past 100 %: not valid, the reason in the row's messages, and
    // nothing of the starting design in its results or its panel.
    const auto r = RunCli({"sweep", "--cycle", "4", "--vary", "WRef=99:101:5", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json rows = r.Json()["rows"];
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]["valide"].get<bool>());
    for (std::size_t i = 2; i < 5; ++i) {
        const json& row = rows[i];
        SCOPED_TRACE(row["value"].dump());
        EXPECT_FALSE(row["valide"].get<bool>());
        ASSERT_EQ(row["messages"].size(), 1u);
        EXPECT_EQ(row["messages"][0].get<std::string>().rfind("Titre réfrigérant : ", 0), 0u);
        EXPECT_TRUE(row["results"]["COP"].is_null());
        EXPECT_TRUE(row["results"]["RC"].is_null());
        for (const char* c : {"LEditDT1", "LEditRC", "LEditQAbs", "LEditFlowRef"})
            EXPECT_EQ(row["panel"][c]["text"], "") << c;
        EXPECT_EQ(row["panel"]["LEditCOP"]["text"], "N/A");
        EXPECT_TRUE(row["exergy"].is_null());
    }
}

TEST(SweepCli, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"sweep", "--vary", "Nope=1:2:3"},                       // unknown key
        {"sweep", "--vary", "TDes=80:100:1"},                    // fewer than two points
        {"sweep", "--vary", "TDes=80:100:x"},                    // N not a whole number
        {"sweep", "--vary", "TDes=8O:100:3"},                    // unreadable bound
        {"sweep", "--vary", "TDes=80:100"},                      // missing part
        {"sweep", "--cycle", "0", "--vary", "Eff_Sol=0.5:0.7:3"},  // a field of the other pair
        {"sweep", "--cycle", "0"},                               // no --vary
        {"sweep", "--vary", "TDes=80:100:3", "--jobs", "0"},
        {"sweep", "--vary", "TDes=80:100:3", "--jobs", "-1"},
        {"sweep", "--vary", "TDes=80:100:3", "--jobs", "x"},
        {"sweep", "--vary", "TDes=0:1e308:4"},                   // values a double cannot hold
        {"sweep", "--vary", "TDes=-1e308:1e308:2"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto r = RunCli(args);
        test::ExpectUsageError(r);
        EXPECT_LT(r.err.size(), 200u) << r.err;
    }
}

}  // namespace
}  // namespace kelvara
