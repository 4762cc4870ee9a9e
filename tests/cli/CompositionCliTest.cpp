// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli --composition libr: the water-lithium bromide compositions of the
// points table and of the diagram's labels in % LiBr; the numbers of the JSON
// and the ammonia-water outputs unchanged.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliRunner.h"

namespace kelvara {
namespace {

using nlohmann::json;
using test::RunCli;

// Writes v with a fixed number of decimals, as the points table shows it.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Parses the output of a run expected to succeed. A failed run is reported, and parsing its output
// then throws.
json JsonOf(const std::vector<std::string>& args) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.Json();
}

TEST(CompositionCli, PointsTableInLiBrPercentJsonNumbersUnchanged) {
    // Cycles 0 and 2 are both checked. Cycle 4, an ammonia-water cycle, is checked separately
    // below.
    for (const std::string cycle : {"0", "2"}) {
        SCOPED_TRACE("cycle " + cycle);
        const json water = JsonOf({"cycle", "--cycle", cycle, "--format", "json"});
        const json libr = JsonOf({"--composition", "libr", "cycle", "--cycle", cycle, "--format", "json"});
        // Said first, as "units" is; absent by default.
        EXPECT_FALSE(water.contains("composition"));
        // The composition key must open the JSON text, checked on the raw output rather than on
        // the parsed object.
        EXPECT_EQ(RunCli({"--composition", "libr", "cycle", "--cycle", cycle, "--format", "json"})
                      .out.rfind("{\"composition\":\"libr\",", 0),
                  0u);
        EXPECT_EQ(libr["composition"], "libr");
        // Only the table's text changes. The point numbers and the results stay identical.
        EXPECT_EQ(libr["points"], water["points"]);
        EXPECT_EQ(libr["results"], water["results"]);
        ASSERT_EQ(libr["table"].size(), water["table"].size());
        for (std::size_t r = 0; r < libr["table"].size(); ++r) {
            const std::string name = water["table"][r][0];
            // Row "n" shows point n, row "n'" point n + 10.
            const std::size_t index = std::stoul(name) + (name.back() == '\'' ? 10 : 0);
            // Column 2 of a point is its composition x.
            const double x = water["points"][index][2];
            // By default the table shows (100 - x) / 100 to four decimals, and with libr it shows
            // x to two decimals. Example: x = 55 gives "0.4500" and "55.00".
            EXPECT_EQ(water["table"][r][3], Fixed((100 - x) / 100, 4)) << name;
            EXPECT_EQ(libr["table"][r][3], Fixed(x, 2)) << name;
            // Every column other than the composition must stay byte for byte the same.
            for (std::size_t c : {0u, 1u, 2u, 4u, 5u, 6u})
                EXPECT_EQ(libr["table"][r][c], water["table"][r][c]);
        }
    }
}

TEST(CompositionCli, TextCsvAndDiagramFollowTheOption) {
    // After the command too, as every global option.
    const auto csv = RunCli({"cycle", "--format", "csv", "--composition", "libr"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The CSV header names the composition column in % LiBr.
    EXPECT_EQ(test::Lines(csv.out).at(0), "Point,T (°C),p (kPa),w (% LiBr),qv (-),h (kJ/kg),s (kJ/kg/K)");
    const auto text = RunCli({"--composition", "libr", "cycle"});
    EXPECT_NE(text.out.find("w (% LiBr)"), std::string::npos);
    EXPECT_EQ(RunCli({"cycle"}).out.find("w (% LiBr)"), std::string::npos);

    const json water = JsonOf({"diagram", "--cycle", "1"});
    const json libr = JsonOf({"--composition", "libr", "diagram", "--cycle", "1"});
    EXPECT_EQ(libr["composition"], "libr");
    // Collects the labels of the diagram's labelSerie series, in order.
    const auto labels = [](const json& j) {
        std::vector<std::string> out;
        for (const json& s : j["series"])
            if (s["name"] == "labelSerie")
                for (const json& p : s["points"]) out.push_back(p[2]);
        return out;
    };
    // The default labels run 60 % down to 30 %. With libr each becomes 100 minus it, so 60 becomes
    // 40 and 30 becomes 70.
    EXPECT_EQ(labels(water),
              (std::vector<std::string>{"  60%", "  50%", "  45%", "  40%", "  35%", "  30%"}));
    EXPECT_EQ(labels(libr), (std::vector<std::string>{"  40%", "  50%", "  55%", "  60%", "  65%", "  70%"}));

    // Ammonia-water compositions are ammonia fractions whatever the option.
    const json nh3 = JsonOf({"cycle", "--cycle", "4", "--format", "json"});
    const json nh3Libr = JsonOf({"--composition", "libr", "cycle", "--cycle", "4", "--format", "json"});
    // Cycle 4's table and diagram labels are identical with or without the option.
    EXPECT_EQ(nh3Libr["table"], nh3["table"]);
    EXPECT_EQ(labels(JsonOf({"--composition", "libr", "diagram", "--cycle", "4"})),
              labels(JsonOf({"diagram", "--cycle", "4"})));
}

TEST(CompositionCli, AnUnknownCompositionIsAUsageError) {
    // "LiBr" is refused because the value is matched case-sensitively. An empty value and a
    // missing value are refused too.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--composition", "LiBr", "cycle"},
                                               {"--composition", "", "cycle"},
                                               {"cycle", "--composition"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        test::ExpectUsageError(RunCli(args));
    }
}

}  // namespace
}  // namespace kelvara
