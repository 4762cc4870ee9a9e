// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli map: each cell is what cycle gives for its two values alone (its
// validity, flags and quantities), with the reason expected of it; the thread
// count changes nothing; the limits that apply are traced; bad requests are
// usage errors.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace kelvara {
namespace {

using json = nlohmann::json;
using test::RunCli;

struct ExpectedReason {
    std::size_t i, j;
    const char* reason;  // nullptr: valid
};

TEST(MapCli, CellsAreTheSingleRunsOfTheirValues) {
    const struct {
        std::vector<std::string> scenario;
        std::string vary1, vary2;
        std::vector<std::string> quantities;
        std::vector<ExpectedReason> reasons;
    } cases[] = {
        {{"--cycle", "0"},
         "TDes=70:100:4",
         "TCond=30:40:3",
         {"COP", "RC", "LEditDT1"},
         {{0, 0, nullptr}, {0, 1, "recirculation"}, {2, 0, "cristallisation"}, {1, 1, nullptr}}},
        // A solve that does not converge, and a desorber above the HP condenser.
        {{"--cycle", "1"},
         "TDes=70:95:2",
         "TCond=35.2:25:2",
         {"COP", "LEditBilan"},
         {{0, 0, "solveur"}, {1, 1, "domaine"}}},
        {{"--cycle", "2"},
         "TDes=80:90:2",
         "TCond=25:45:2",
         {"Bilan", "LEditQCond_HP"},
         {{0, 0, "bilan"}, {1, 0, "cristallisation"}, {0, 1, "recirculation"}}},
        // Purities the single stage cannot give (corrected), past 100 % (refused).
        {{"--cycle", "4"},
         "WRef=95.25:100.5:3",
         "TDes=80:100:2",
         {"COP", "WRef", "LEditDT1"},
         {{0, 0, "titre"}, {1, 0, "recirculation"}, {1, 1, nullptr}, {2, 1, "titre"}}},
        {{"--cycle", "5"},
         "TDes=160:200:2",
         "TAbs=20:30:2",
         {"COP", "PincementGAX"},
         {{0, 0, "titre"}, {0, 1, "pincement"}, {1, 0, "domaine"}}},
        // Second-law figures: the cycle's own, null where it is not valid.
        {{"--cycle", "0"},
         "TDes=70:100:4",
         "TCond=30:40:3",
         {"etaII", "ExD:Absorbeur", "COP", "ExD", "COPrev"},
         {{0, 0, nullptr}, {2, 0, "cristallisation"}}},
        {{"--cycle", "3", "--boundary", "source=150"},
         "TDes_HP=140:160:2",
         "TCond=30:36:2",
         {"ExD:Condenseur HP / Désorbeur BP", "etaII"},
         {}},
        {{"--cycle", "5", "--option", "recup"},
         "TDes=170:190:2",
         "TAbs=30:40:2",
         {"ExD:Echangeur GAX", "etaII", "ExD:Rectifieur"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario[1] + " " + c.vary1 + " " + c.vary2);
        std::vector<std::string> args = {"map"};
        args.insert(args.end(), c.scenario.begin(), c.scenario.end());
        args.insert(args.end(), {"--vary", c.vary1, "--vary", c.vary2, "--format", "json"});
        for (const auto& q : c.quantities) args.insert(args.end(), {"--quantity", q});
        const auto r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const json map = r.Json();
        const std::string key1 = c.vary1.substr(0, c.vary1.find('=')),
                          key2 = c.vary2.substr(0, c.vary2.find('='));
        EXPECT_EQ(map["vary"], json::array({key1, key2}));
        EXPECT_EQ(map["quantities"], json(c.quantities));
        const json& values = map["values"];
        ASSERT_EQ(map["cells"].size(), values[0].size() * values[1].size());
        int exergyChecked[2] = {0, 0};  // second-law quantities of valid cells, of the others

        for (const json& cell : map["cells"]) {
            const std::size_t i = cell["i"], j = cell["j"];
            SCOPED_TRACE(values[0][i].dump() + ", " + values[1][j].dump());
            ASSERT_EQ(&cell, &map["cells"][i * values[1].size() + j]);  // row by row
            std::vector<std::string> one = {"cycle"};
            one.insert(one.end(), c.scenario.begin(), c.scenario.end());
            one.insert(one.end(), {"--set", key1 + "=" + values[0][i].dump(), "--set",
                                   key2 + "=" + values[1][j].dump(), "--format", "json"});
            const auto single = RunCli(one);
            ASSERT_EQ(single.status, 0) << single.err;
            const json cycle = single.Json();
            EXPECT_EQ(cell["valide"], cycle["valide"]);
            EXPECT_EQ(cell["reason"].is_null(), cycle["valide"].get<bool>());
            for (const auto& [name, state] : cycle["panel"].items())
                EXPECT_EQ(cell["levels"][name], state["level"]) << name;
            EXPECT_EQ(cell["levels"].size(), cycle["panel"].size());
            for (const auto& q : c.quantities) {
                const json& exergy = cycle["exergy"];
                if (q == "etaII" || q == "COPrev" || q == "ExD" || q.rfind("ExD:", 0) == 0) {
                    ++exergyChecked[exergy.is_null()];
                    if (exergy.is_null()) {
                        EXPECT_TRUE(cell["q"][q].is_null()) << q;
                    } else if (q == "ExD") {
                        EXPECT_EQ(cell["q"][q], exergy["destroyed"]);
                    } else if (q.rfind("ExD:", 0) == 0) {
                        json expected;
                        for (const json& component : exergy["components"])
                            if (component["name"] == q.substr(4)) expected = component["ExD"];
                        ASSERT_FALSE(expected.is_null()) << q;
                        EXPECT_EQ(cell["q"][q], expected) << q;
                    } else {
                        EXPECT_EQ(cell["q"][q], exergy[q]) << q;
                    }
                } else if (cycle["results"].contains(q)) {
                    EXPECT_EQ(cell["q"][q], cycle["results"][q]) << q;
                } else {
                    const std::string text = cycle["panel"][q]["text"];
                    char* end = nullptr;
                    const double v = std::strtod(text.c_str(), &end);
                    if (text.empty() || *end != '\0')
                        EXPECT_TRUE(cell["q"][q].is_null()) << q << " " << text;
                    else
                        EXPECT_DOUBLE_EQ(cell["q"][q].get<double>(), v) << q << " " << text;
                }
            }
        }
        // A map that asks for second-law figures has cells with and, on the
        // first grid, cells without them.
        for (const auto& q : c.quantities)
            if (q.rfind("ExD", 0) == 0 || q == "etaII") {
                EXPECT_GT(exergyChecked[0], 0);
                if (c.scenario[1] == "0") {
                    EXPECT_GT(exergyChecked[1], 0);
                }
                break;
            }
        for (const auto& e : c.reasons) {
            const json& cell = map["cells"][e.i * values[1].size() + e.j];
            SCOPED_TRACE(values[0][e.i].dump() + ", " + values[1][e.j].dump());
            EXPECT_EQ(cell["reason"], e.reason ? json(e.reason) : json());
        }
    }
}

TEST(MapCli, ThreadCountsAgree) {
    for (const char* format : {"json", "csv"}) {
        const std::vector<std::string> base = {
            "map",        "--cycle", "1",          "--vary",   "TDes=75:95:9", "--vary", "TEvap=1:9:7",
            "--quantity", "COP",     "--quantity", "LEditDT1", "--format",     format};
        auto one = base, two = base;
        one.insert(one.end(), {"--jobs", "1"});
        two.insert(two.end(), {"--jobs", "2"});
        const auto a = RunCli(one), b = RunCli(two);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out) << format;
    }
}

TEST(MapCli, CsvHasOneLinePerCellInOrder) {
    const auto r = RunCli({"map", "--vary", "TDes=70:100:4", "--vary", "TCond=30:40:3", "--quantity", "COP",
                           "--quantity", "LEditRC", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = test::Lines(r.out);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "TDes,TCond,valide,reason,COP,LEditRC");
    EXPECT_EQ(lines[1].rfind("70,30,true,,", 0), 0u) << lines[1];
    // A refused ratio: the panel shows a text, not a number.
    EXPECT_EQ(lines[2].rfind("70,35,false,recirculation,", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].back(), ',') << lines[2];
    EXPECT_EQ(lines[12].rfind("100,40,", 0), 0u) << lines[12];
}

TEST(MapCli, LimitsThatApplyAreTracedOnTheGrid) {
    const struct {
        std::string cycle;
        std::vector<std::pair<std::string, std::string>> limits;  // name, control
    } cases[] = {
        {"0", {{"DTcristMin", "LEditDT1"}, {"RCMax", "LEditRC"}}},
        {"1",
         {{"DTcristMin", "LEditDT1"},
          {"DTcristMin", "LEditDT2"},
          {"RCMax", "LEditRC"},
          {"RCMax", "LEditRC_HP"},
          {"PinchMin", "LEditPinchAbs_Cond"},
          {"ToleranceBilan", "LEditBilan"}}},
        {"4", {{"RCMax", "LEditRC"}, {"PinchMin", "LEditDT1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cycle " + c.cycle);
        const auto r =
            RunCli({"map", "--cycle", c.cycle, "--vary", "TDes=70:100:2", "--vary", "TAbs=20:40:2"});
        ASSERT_EQ(r.status, 0) << r.err;
        const json limits = r.Json()["limits"];
        ASSERT_EQ(limits.size(), c.limits.size());
        for (std::size_t k = 0; k < c.limits.size(); ++k) {
            EXPECT_EQ(limits[k]["name"], c.limits[k].first);
            EXPECT_EQ(limits[k]["control"], c.limits[k].second);
        }
    }

    // The crystallisation margin of the single effect crosses 2 K between
    // cells flagged and cells not: every point of its line sits on a cell
    // edge, between two values that straddle the limit.
    const auto r = RunCli({"map", "--pref", "DTcristMin=5", "--vary", "TDes=80:95:16", "--vary",
                           "TCond=30:40:11", "--quantity", "DTCrist"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json map = r.Json();
    const json& xs = map["values"][0];
    const json& ys = map["values"][1];
    const json& limit = map["limits"][0];
    EXPECT_EQ(limit["value"], 5);
    ASSERT_FALSE(limit["lines"].empty());
    auto margin = [&](std::size_t i, std::size_t j) {
        return map["cells"][i * ys.size() + j]["q"]["DTCrist"].get<double>();
    };
    // The index of the grid value equal to v, or of the step holding it.
    auto find = [](const json& grid, double v) {
        std::size_t k = 0;
        while (k + 1 < grid.size() && grid[k].get<double>() != v && grid[k + 1].get<double>() <= v) ++k;
        return k;
    };
    for (const json& line : limit["lines"])
        for (const json& p : line) {
            const double x = p[0], y = p[1];
            const std::size_t i = find(xs, x), j = find(ys, y);
            const bool onX = x == xs[i].get<double>(), onY = y == ys[j].get<double>();
            ASSERT_TRUE(onX || onY) << p.dump();
            // The edge the point is on, and where it lies along it.
            const std::size_t i2 = onX ? i : i + 1, j2 = onX ? j + 1 : j;
            ASSERT_TRUE(i2 < xs.size() && j2 < ys.size()) << p.dump();
            const double a = margin(i, j), b = margin(i2, j2);
            const double t = onX ? (y - ys[j].get<double>()) / (ys[j2].get<double>() - ys[j].get<double>())
                                 : (x - xs[i].get<double>()) / (xs[i2].get<double>() - xs[i].get<double>());
            EXPECT_LE(std::min(a, b), 5.0) << p.dump();
            EXPECT_GE(std::max(a, b), 5.0) << p.dump();
            EXPECT_NEAR(a + t * (b - a), 5.0, 1e-9) << p.dump();
        }
}

TEST(MapCli, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"map", "--vary", "Nope=1:2:3", "--vary", "TCond=30:40:3"},    // unknown key
        {"map", "--vary", "TDes=80:100:3", "--vary", "TDes=70:90:3"},  // the same key twice
        {"map", "--cycle", "0", "--vary", "TDes=80:100:3", "--vary",
         "WRef=90:99:3"},                                                   // a key of the other pair
        {"map", "--vary", "TDes=80:100:1", "--vary", "TCond=30:40:3"},      // N < 2
        {"map", "--vary", "TDes=80:100:501", "--vary", "TCond=30:40:500"},  // more than 250 000 cells
        {"map", "--vary", "TDes=8O:100:3", "--vary", "TCond=30:40:3"},      // unreadable bound
        {"map", "--vary", "TDes=80:100:3"},                                 // one --vary
        {"map", "--cycle", "0"},                                            // no --vary
        // Quantities: unknown, twice, an input field rather than a panel control.
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity", "Nope"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity", "RC", "--quantity", "RC"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity", "LeditTDes"},
        // A component the cycle does not have, a figure's name in the wrong case, "ExD:" alone.
        {"map", "--cycle", "0", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity",
         "ExD:Echangeur GAX"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity", "etaii"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--quantity", "ExD:"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--jobs", "0"},
        // A range whose values a double cannot hold.
        {"map", "--vary", "TEvap=-1e308:1e308:3", "--vary", "TCond=30:40:3"},
        {"map", "--vary", "TDes=80:100:3", "--vary", "TCond=0:1e308:4"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        test::ExpectUsageError(RunCli(args));
    }
    // A thread count that is none: said in a few words.
    for (const char* jobs : {"0", "-1", "x", "1.5", "99999999999"}) {
        SCOPED_TRACE(jobs);
        const auto r = RunCli({"map", "--vary", "TDes=80:100:3", "--vary", "TCond=30:40:3", "--jobs", jobs});
        test::ExpectUsageError(r);
        EXPECT_EQ(r.err, std::string("kelvara-cli: --jobs: expected a whole number of threads, 1 or more, got '") +
                             jobs + "'\n");
    }
    // The message names what may be asked, the cycle's second-law figures included.
    const auto r = RunCli({"map", "--cycle", "5", "--vary", "TDes=160:200:2", "--vary", "TAbs=20:30:2",
                           "--quantity", "ExD:Echangeur"});
    test::ExpectUsageError(r);
    for (const char* name : {"'ExD:Echangeur'", "etaII", "COPrev", "ExD,", "ExD:Absorbeur", "ExD:Echangeur GAX",
                             "ExD:Rectifieur", "ExD:Echangeur L/V"})
        EXPECT_NE(r.err.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace kelvara
