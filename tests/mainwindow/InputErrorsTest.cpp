// SPDX-License-Identifier: GPL-3.0-or-later
// Fields the cycle cannot be computed from: texts that are not numbers and
// pump efficiencies that would divide by zero. (Every domain, bound by bound:
// InputDomainsTest.)

#include <gtest/gtest.h>

#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "mainwindow/FlowFixture.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// The window after a recompute that could not read its inputs: not computed.
void ExpectNotComputed(const StartedFlow& s, const char* duty = "100.0") {
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    EXPECT_FALSE(s.flow.Control(C::PanelCycleRes).enabled);
    EXPECT_FALSE(s.flow.Control(C::ButtonTab).enabled);
    EXPECT_EQ(s.Text(C::LEditQEvap), duty);  // the duty typed stays
    EXPECT_EQ(s.Text(C::LEditQdes), "");
    EXPECT_EQ(s.Text(C::LEditFlowRef), "");
}

TEST(InputErrors, TextThatIsNotANumberGivesOneMessageAndANotComputedCycle) {
    const char* texts[] = {"abc", "nan", "NaN", "inf", "-Inf", "", "1,5.2", "1,,5", "5 5", "2.0.1"};
    for (const char* t : texts) {
        SCOPED_TRACE(std::string("'") + t + "'");
        StartedFlow s;
        s.flow.TypeQEvap("80");
        s.Enter(C::LeditTDes, t);
        ASSERT_EQ(s.messages.texts.size(), 1u);
        EXPECT_EQ(s.messages.texts[0], std::string("'") + t + "' is an invalid float");
        ExpectNotComputed(s, "80.0");
        EXPECT_EQ(s.Text(C::LeditTDes), t);  // what was typed stays for correcting
        // The field is flagged, with the reason over it.
        EXPECT_EQ(s.LevelOf(C::LeditTDes), Level::Error);
        EXPECT_EQ(s.flow.Control(C::LeditTDes).hint, s.messages.texts[0]);

        s.Enter(C::LeditTDes, "88");
        EXPECT_EQ(s.messages.texts.size(), 1u);
        EXPECT_TRUE(s.Valide());
        EXPECT_NE(s.Text(C::LEditCOP), "N/A");
        EXPECT_TRUE(s.flow.Control(C::PanelCycleRes).enabled);
        EXPECT_EQ(s.LevelOf(C::LeditTDes), Level::Ok);
        EXPECT_EQ(s.flow.Control(C::LeditTDes).hint, "");
    }
}

TEST(InputErrors, ARefusedFieldKeepsEveryInputFromTheCycle) {
    // The inputs are checked before the cycle sees any: a readable field
    // beside the bad one does not reach the cycle either.
    StartedFlow s;
    const double tevap = s.flow.CurrentCycle()->TEvap, tdes = s.flow.CurrentCycle()->TDes;
    s.flow.SetFieldText(C::LeditTEvap, "3");
    s.Enter(C::LeditTDes, "x");
    EXPECT_EQ(s.flow.CurrentCycle()->TEvap, tevap);
    EXPECT_EQ(s.flow.CurrentCycle()->TDes, tdes);
    EXPECT_TRUE(s.flow.InputsRefused());
    s.Enter(C::LeditTDes, "89.1");
    EXPECT_DOUBLE_EQ(s.flow.CurrentCycle()->TEvap, 3 + kZeroCelsius);
    EXPECT_FALSE(s.flow.InputsRefused());
}

TEST(InputErrors, BadHPFieldOfADoubleEffectCycle) {
    StartedFlow s;
    s.flow.SelectCycle(2);
    s.Enter(C::LeditTDes_HP, "hot");
    ASSERT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.messages.texts[0], "'hot' is an invalid float");
    ExpectNotComputed(s);
    EXPECT_EQ(s.Text(C::LEditBilan), "N/A");
    EXPECT_FALSE(s.flow.EffectiveEnabled(C::ButtonEq));
}

TEST(InputErrors, PumpEfficiencyMustBePositive) {
    struct Case {
        int cycle;
        C field;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {0, C::LeditRdtPompe, "0", true},
        {0, C::LeditRdtPompe, "-0.5", true},
        {1, C::LeditRdtPompe, "0.0", true},
        {1, C::LeditRdtPompe_HP, "0", true},
        {3, C::LeditRdtPompe_HP, "-1", true},
        {0, C::LeditRdtPompe, "0.01", false},
        // The series HP-MP cycle has no HP pump: its efficiency divides nothing.
        {2, C::LeditRdtPompe_HP, "0", false},
        // The single effect does not read the HP column.
        {0, C::LeditRdtPompe_HP, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycle) + " " + std::string(ControlName(c.field)) + "=" + c.text);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        s.Enter(c.field, c.text);
        if (c.refused) {
            ASSERT_EQ(s.messages.texts.size(), 1u);
            const std::string name = c.field == C::LeditRdtPompe_HP ? "Rendement pompe HP" : "Rendement pompe";
            EXPECT_EQ(s.messages.texts[0], name + " : " + (c.text == std::string("0.0") ? "0" : c.text) +
                                               " hors du domaine (0 exclu à 1)");
            ExpectNotComputed(s);
        } else {
            EXPECT_TRUE(s.messages.texts.empty());
            EXPECT_TRUE(s.Valide());
            EXPECT_NE(s.Text(C::LEditCOP).find('.'), std::string::npos);
            EXPECT_NE(s.Text(C::LEditCOP), "NaN");
        }
    }
}

}  // namespace
}  // namespace kelvara
