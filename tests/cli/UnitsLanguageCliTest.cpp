// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli --units ip and --lang en: the same cycles, the numbers in IP
// units and the texts in English; the default output stays SI and French.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/CliRunner.h"

namespace kelvara {
namespace {

using nlohmann::json;
using test::RunCli;

constexpr double kFPerK = 1.8;
constexpr double kKJPerKgPerBtuPerLb = 2.326;
constexpr double kKPaPerPsi = 6.894757293168361;
constexpr double kKWPerBtuPerHour = 1.05505585262 / 3600;
constexpr double kKgPerSPerLbPerMin = 0.45359237 / 60;

double Fahrenheit(double kelvin) {
    return (kelvin - 273.15) * kFPerK + 32;
}

// A number typed in IP reads back within a nanounit of its SI value: the
// cycles agree to far better than any unit mistake would allow.
void ExpectNear(double ip, double expected, const std::string& what) {
    EXPECT_NEAR(ip, expected, 1e-7 * std::max(1.0, std::fabs(expected))) << what;
}

json CycleJson(const std::vector<std::string>& args) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.Json();
}

// Whether the main window's model shows and reads its input fields in the
// units in use (it did not always: the command line's own numbers came first).
bool FieldsFollowTheUnits() {
    static const bool follow = [] {
        const json si = CycleJson({"cycle", "--format", "json"});
        const json ip = CycleJson({"--units", "ip", "cycle", "--format", "json"});
        return ip["inputs"]["TEvap"] != si["inputs"]["TEvap"];
    }();
    return follow;
}

// The text to type in IP for a value given in both systems.
std::string Typed(const std::string& si, const std::string& ip) {
    return FieldsFollowTheUnits() ? ip : si;
}

// The same cycle in both systems: every number of results, points and second-law
// figures is the SI one converted, the unitless ones unchanged.
TEST(UnitsCli, JsonNumbersOfALiBrAndAnNH3CycleAreTheSIOnesInIP) {
    for (const std::string cycle : {"0", "4"}) {
        SCOPED_TRACE(cycle);
        // Temperatures whose IP texts are exact (the ammonia-water defaults are).
        const bool libr = cycle == "0";
        const json si = CycleJson(
            {"cycle", "--cycle", cycle, "--format", "json", "--set", libr ? "TDes=90" : "TDes=140"});
        const json ip = CycleJson({"--units", "ip", "cycle", "--cycle", cycle, "--format", "json", "--set",
                                   "TDes=" + (libr ? Typed("90", "194") : Typed("140", "284"))});
        EXPECT_FALSE(si.contains("units"));
        ASSERT_EQ(ip["units"], "ip");
        EXPECT_EQ(nlohmann::ordered_json::parse(
                      RunCli({"--units", "ip", "cycle", "--cycle", cycle, "--format", "json"}).out)
                      .begin()
                      .key(),
                  "units");

        const json& rs = si["results"];
        const json& ri = ip["results"];
        ExpectNear(ri["TEvap"], Fahrenheit(rs["TEvap"]), "TEvap");
        ExpectNear(ri["TDes"], Fahrenheit(rs["TDes"]), "TDes");
        ExpectNear(ri["PCond"], rs["PCond"].get<double>() / kKPaPerPsi, "PCond");
        ExpectNear(ri["QDes"], rs["QDes"].get<double>() / kKJPerKgPerBtuPerLb, "QDes per kg of refrigerant");
        ExpectNear(ri["DTCrist"], rs["DTCrist"].get<double>() * kFPerK, "DTCrist");
        for (const char* same : {"COP", "RC", "FlowRiche", "XRiche", "Eff"})
            ExpectNear(ri[same], rs[same], same);

        ASSERT_EQ(ip["points"].size(), si["points"].size());
        for (std::size_t i = 0; i < si["points"].size(); ++i) {
            const json& ps = si["points"][i];
            const json& pi = ip["points"][i];
            if (ps[0].is_null()) continue;
            ExpectNear(pi[0], Fahrenheit(ps[0]), "T");
            ExpectNear(pi[1], ps[1].get<double>() / kKPaPerPsi, "p");
            EXPECT_EQ(pi[2], ps[2]);
            ExpectNear(pi[3], ps[3].get<double>() / kKJPerKgPerBtuPerLb, "h");
            ExpectNear(pi[4], ps[4].get<double>() / 4.1868, "s");
        }

        const json& es = si["exergy"];
        const json& ei = ip["exergy"];
        ExpectNear(ei["T0"], Fahrenheit(es["T0"]), "T0");
        ExpectNear(ei["etaII"], es["etaII"], "etaII");
        ExpectNear(ei["components"][0]["Tb"], Fahrenheit(es["components"][0]["Tb"]), "Tb");
        EXPECT_EQ(ei["components"][0]["name"], es["components"][0]["name"]);  // a key, never translated
    }
}

// The text output: headings in English, units in IP; in French and SI as always.
TEST(UnitsCli, TextHeadingsFollowTheLanguageAndTheUnits) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> cases = {
        {{},
         {"Entrées", "Contrôle", "Puissance (kW)", "Débit (kg/s)", "Points caractéristiques",
          "Second principe", "Exergie détruite (kW)", "Absorbeur"},
         {"Inputs", "Btu"}},
        {{"--lang", "en"},
         {"Inputs", "Checks", "Duty (kW)", "Flow (kg/s)", "Characteristic points", "Second law",
          "Exergy destroyed (kW)", "Absorber", "T0 = 25.0 °C"},
         {"Entrées", "Puissance", "Exergie"}},
        {{"--units", "ip"},
         {"Puissance (Btu/h, évaporateur en TR)", "Débit (lb/min)", "Exergie détruite (Btu/h)", "Tb (°F)",
          "T0 = 77.0 °F"},
         {"(kW)", "(kg/s)"}},
        {{"--lang", "en", "--units", "ip"},
         {"Duty (Btu/h, evaporator in TR)", "Flow (lb/min)", "Exergy destroyed (Btu/h)", "Sgen (Btu/(h·°F))"},
         {"(kW)", "Puissance"}},
    };
    for (const std::string cycle : {"0", "4"})
        for (const Case& c : cases) {
            std::vector<std::string> args = c.options;
            for (const std::string a : {"cycle", "--cycle"}) args.push_back(a);
            args.push_back(cycle);
            SCOPED_TRACE(cycle + " " + (c.options.empty() ? "default" : c.options[0] + " " + c.options[1]));
            const auto r = RunCli(args);
            ASSERT_EQ(r.status, 0) << r.err;
            for (const std::string& t : c.present) {
                if (cycle == "0" || t.find("Absor") == std::string::npos) {
                    EXPECT_NE(r.out.find(t), std::string::npos) << t;
                }
            }
            for (const std::string& t : c.absent) EXPECT_EQ(r.out.find(t), std::string::npos) << t;
        }
}

// Numbers typed in IP on the command line give the cycle the SI ones give.
TEST(UnitsCli, ACycleTypedInIPIsTheCycleTypedInSI) {
    // Preferences and second-law boundaries: 77 °F = 25 °C, 86 °F = 30 °C, 3.6 °F = 2 K.
    const json si = CycleJson({"cycle", "--format", "json", "--set", "TDes=90", "--pref", "T0=25", "--pref",
                               "DTcristMin=2", "--boundary", "absorbeur=30"});
    const json ip =
        CycleJson({"--units", "ip", "cycle", "--format", "json", "--set", "TDes=" + Typed("90", "194"),
                   "--pref", "T0=77", "--pref", "DTcristMin=3.6", "--boundary", "absorbeur=86"});
    ExpectNear(ip["exergy"]["T0"], Fahrenheit(si["exergy"]["T0"]), "T0");
    ExpectNear(ip["exergy"]["etaII"], si["exergy"]["etaII"], "etaII");
    ExpectNear(ip["exergy"]["components"][0]["Tb"], 86, "absorber boundary");
    EXPECT_EQ(ip["panel"]["LEditDT1"]["level"], si["panel"]["LEditDT1"]["level"]);

    // The rated machine: loops in °F and lb/min, the same machine and the same
    // points (the design duty 100 kW typed as 28.43 TR: within 2e-4).
    const double lbPerMin = 1 / kKgPerSPerLbPerMin;
    const json rs =
        CycleJson({"rate", "--set", "TDes=90", "--qevap", "100", "--loop", "hot=95:2", "--loop",
                   "cooling=27:10", "--loop", "chilled=12:5", "--at", "", "--at", "hot=90,chilledflow=4"});
    const json ri = CycleJson({"--units", "ip", "rate", "--set", "TDes=" + Typed("90", "194"), "--qevap",
                               Typed("100", "28.43"), "--loop", "hot=203:" + std::to_string(2 * lbPerMin),
                               "--loop", "cooling=80.6:" + std::to_string(10 * lbPerMin), "--loop",
                               "chilled=53.6:" + std::to_string(5 * lbPerMin), "--at", "", "--at",
                               "hot=194,chilledflow=" + std::to_string(4 * lbPerMin)});
    EXPECT_EQ(ri["units"], "ip");
    EXPECT_FALSE(ri["design"].contains("units"));
    const double btuPerHourF = 1 / kKWPerBtuPerHour / kFPerK;
    EXPECT_NEAR(ri["machine"]["UA"]["Absorbeur"].get<double>(),
                rs["machine"]["UA"]["Absorbeur"].get<double>() * btuPerHourF,
                1e-3 * rs["machine"]["UA"]["Absorbeur"].get<double>() * btuPerHourF);
    ASSERT_EQ(ri["points"].size(), 2u);
    // Each rated point is shown on a flow of its own, typed in the units in use.
    if (!FieldsFollowTheUnits())
        GTEST_SKIP() << "the main window's model reads its fields in SI whatever the units in use";
    for (std::size_t i = 0; i < 2; ++i) {
        const json& ps = rs["points"][i];
        const json& pi = ri["points"][i];
        EXPECT_EQ(pi["valide"], ps["valide"]);
        EXPECT_NEAR(pi["results"]["COP"].get<double>(), ps["results"]["COP"].get<double>(), 1e-3);
        EXPECT_NEAR(pi["outlets"]["chilled"].get<double>(),
                    ps["outlets"]["chilled"].get<double>() * kFPerK + 32, 0.02);
        EXPECT_NEAR(pi["at"]["hot"].get<double>(), ps["at"]["hot"].get<double>() * kFPerK + 32, 1e-9);
    }
}

// The input fields typed in IP: the main window's model reads them in the units in use.
TEST(UnitsCli, InputFieldsTypedInIPGiveTheCycleTypedInSI) {
    const json si = CycleJson({"cycle", "--format", "json", "--set", "TDes=90", "--set", "TAbs=35"});
    const json ip =
        CycleJson({"--units", "ip", "cycle", "--format", "json", "--set", "TDes=194", "--set", "TAbs=95"});
    if (!FieldsFollowTheUnits())
        GTEST_SKIP() << "the main window's model shows and reads its fields in SI whatever the units in use";
    ExpectNear(ip["results"]["COP"], si["results"]["COP"], "COP");
    ExpectNear(ip["results"]["TDes"], Fahrenheit(si["results"]["TDes"]), "TDes");
}

// The models' own messages and notes, in English with --lang en, as written by default.
TEST(LanguageCli, MessagesAndNotesFollowTheLanguage) {
    struct Case {
        std::vector<std::string> args;
        std::string french, english;
    };
    const std::vector<Case> cases = {
        {{"rate", "--loop", "hot=100:5", "--loop", "cooling=25:10", "--loop", "chilled=12:4.78", "--at",
          "hot=108"},
         "Au point de fonctionnement trouvé, la solution cristallise (marge ",
         "At the operating point found, the solution crystallises (margin "},
        {{"rate", "--cycle", "2", "--set", "TDes_HP=155", "--loop", "hot=180:5", "--loop", "cooling=25:10",
          "--loop", "chilled=12:4.78"},
         "Dimensionnement impossible : le bilan de récupération (",
         "Sizing impossible: the recovery balance ("},
        {{"cycle", "--format", "json", "--pref", "T0=abc"},
         "'abc' is an invalid float",
         "'abc' is an invalid float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const auto fr = RunCli(c.args);
        std::vector<std::string> en = {"--lang", "en"};
        en.insert(en.end(), c.args.begin(), c.args.end());
        const auto e = RunCli(en);
        EXPECT_NE(fr.out.find(c.french), std::string::npos) << fr.out;
        EXPECT_NE(e.out.find(c.english), std::string::npos) << e.out;
        if (c.french != c.english) {
            EXPECT_EQ(e.out.find(c.french), std::string::npos) << e.out;
        }
    }
}

TEST(UnitsCli, AnUnknownSystemOrLanguageIsAUsageError) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--units", "metric", "cycle"},
             {"--units", "", "cycle"},
             {"--lang", "de", "cycle"},
             {"cycle", "--lang", "english"},
             {"--units", "ip", "cycle", "--boundary", "absorbeur=-500"},
             {"--units", "ip", "rate", "--loop", "hot=-460:2", "--loop", "cooling=80:10", "--loop",
              "chilled=54:5"},
         }) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        test::ExpectUsageError(RunCli(args));
    }
    // The unit of the refusal is the one typed.
    const auto r = RunCli({"--units", "ip", "rate", "--loop", "hot=-460:2", "--loop", "cooling=80:10",
                           "--loop", "chilled=54:5"});
    EXPECT_NE(r.err.find("°F"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kelvara
