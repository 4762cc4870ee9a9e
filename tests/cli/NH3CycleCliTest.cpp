// SPDX-License-Identifier: GPL-3.0-or-later
// kelvara-cli cycle with the ammonia-water cycles: the options, the GAX
// adjustment and the purity field, against the same actions on the flow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "cli/CliRunner.h"
#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {
namespace {

using nlohmann::json;
using test::RunCli;

TEST(NH3CycleCli, OptionsAndAdjustmentShowWhatTheWindowShows) {
    struct Case {
        std::vector<std::string> args;
        int cycle;
        std::vector<int> options;  // items ticked, in order
        std::vector<std::pair<C, std::string>> sets;
        bool equilibrer;
        const char* why;
    };
    const Case cases[] = {
        {{"--cycle", "4"}, 4, {}, {}, false, "single effect at its defaults"},
        {{"--cycle", "4", "--option", "column", "--option", "recup"}, 4, {0, 1}, {}, false, "both options"},
        {{"--cycle", "5", "--option", "recup"}, 5, {1}, {}, false, "GAX with the rectifier heat returned"},
        {{"--cycle", "5", "--set", "Eff_Sol=0.7", "--equilibrer"}, 5, {}, {{C::LeditEff_Sol, "0.7"}}, true,
         "GAX adjusted to the minimum pinch"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        std::vector<std::string> args = {"cycle", "--format", "json"};
        args.insert(args.end(), t.args.begin(), t.args.end());
        const auto r = RunCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const json j = r.Json();

        // The same actions in this process.
        test::CapturedMessages messages;
        TMainFlow flow;
        flow.FormCreate(TPreferences());
        flow.SelectCycle(t.cycle);
        for (int item : t.options) flow.CheckGroup1ItemClick(item, true);
        for (const auto& [field, text] : t.sets) flow.SetFieldText(field, text);
        if (!t.sets.empty()) flow.LeditKeyPress(t.sets.front().first, '\r');
        if (t.equilibrer) flow.ButtonEqClick();

        EXPECT_EQ(j["valide"], flow.CurrentCycle()->Valide);
        EXPECT_EQ(j["caption"], flow.Caption());
        for (const TNamedValue& v : flow.CycleFields()) {
            SCOPED_TRACE(std::string(v.name));
            ASSERT_TRUE(j["results"].contains(std::string(v.name)));
            const json& n = j["results"][std::string(v.name)];
            if (n.is_null())
                EXPECT_FALSE(std::isfinite(v.value));
            else
                EXPECT_EQ(n.get<double>(), v.value);
        }
        for (C c : {C::LEditDT1, C::LEditDT2, C::LEditCOP, C::LEditQDes_HP, C::LEditReflux, C::LEditFlowRef_HP})
            EXPECT_EQ(j["panel"][std::string(ControlName(c))]["text"], flow.Text(c)) << ControlName(c);
        EXPECT_EQ(j["inputs"]["Eff_Sol"], flow.Text(C::LeditEff_Sol));
        // Point 11r has a row when it differs from point 1 (rectifier heat returned).
        const bool returned = std::find(t.options.begin(), t.options.end(), 1) != t.options.end();
        EXPECT_EQ(j["table"].size(), returned ? 15u : 14u);
        EXPECT_EQ(j["messages"], json::array());
        EXPECT_EQ(messages.texts.size(), 0u);
    }
}

TEST(NH3CycleCli, RefusedPurityIsAMessageNotAFailure) {
    const auto r = RunCli({"cycle", "--format", "json", "--cycle", "4", "--set", "WRef=100"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = r.Json();
    EXPECT_FALSE(j["valide"].get<bool>());
    ASSERT_EQ(j["messages"].size(), 1u);
    EXPECT_EQ(j["messages"][0], "Titre réfrigérant : 100 % hors du domaine (0 exclu à 100 % exclu)");
    EXPECT_EQ(j["panel"]["LEditCOP"]["text"], "N/A");
    EXPECT_EQ(j["inputs"]["WRef"], "100");
    // Nothing of the defaults computed before is given as this purity's results.
    EXPECT_TRUE(j["results"]["COP"].is_null());
    EXPECT_EQ(j["panel"]["LEditRC"]["text"], "");

    // The balancing button of a GAX cycle whose calculation failed is not
    // pressed (crossing profiles alone it repairs: the defaults are adjusted).
    const auto g =
        RunCli({"cycle", "--format", "json", "--cycle", "5", "--set", "TDes=200", "--equilibrer"});
    ASSERT_EQ(g.status, 0) << g.err;
    const json k = g.Json();
    EXPECT_FALSE(k["valide"].get<bool>());
    EXPECT_EQ(k["inputs"]["Eff_Sol"], "0.800");
    EXPECT_EQ(k["notes"].size(), 1u);
    const auto d = RunCli({"cycle", "--format", "json", "--cycle", "5", "--equilibrer"});
    ASSERT_EQ(d.status, 0) << d.err;
    EXPECT_TRUE(d.Json()["valide"].get<bool>());
    EXPECT_EQ(d.Json()["inputs"]["Eff_Sol"], "0.708");
}

// A calculation that failed is reported as such, the reason among the messages
// and on the COP; the duties of the failed calculation are not printed.
TEST(NH3CycleCli, AFailedCalculationIsNotValid) {
    const auto r =
        RunCli({"cycle", "--format", "json", "--cycle", "4", "--option", "column", "--set", "WRef=50"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = r.Json();
    EXPECT_FALSE(j["valide"]);
    const json& cop = j["panel"]["LEditCOP"];
    EXPECT_EQ(cop["text"], "N/A");
    EXPECT_EQ(cop["level"], 2);
    ASSERT_TRUE(cop.contains("hint"));
    bool listed = false;
    for (const json& m : j["messages"]) listed = listed || m == cop["hint"];
    EXPECT_TRUE(listed) << j["messages"];
    for (const char* field : {"LEditQdes", "LEditQDes_HP", "LEditQAbs", "LEditDT1"})
        EXPECT_EQ(j["panel"][field]["text"], "") << field;
}

}  // namespace
}  // namespace kelvara
