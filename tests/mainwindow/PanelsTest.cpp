// SPDX-License-Identifier: GPL-3.0-or-later
// The control and result panels: flag levels, texts, the evaporator duty.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/NumberText.h"
#include "cycles/DoubleEffect.h"
#include "mainwindow/FlowFixture.h"
#include "storage/Preferences.h"

namespace kelvara {
namespace {

using test::StartedFlow;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PanelLevels, MinimumAndMaximumTests) {
    struct Case {
        double value, limit;
        Level min, max;
    };
    const Case cases[] = {
        {16, 15, Level::Ok, Level::Warning},   // a ratio of 16 against 15: warning
        {15, 15, Level::Ok, Level::Ok},        // exactly the limit: fine either way
        {3, 5, Level::Warning, Level::Ok},     // below the minimum, still possible
        {0, 5, Level::Error, Level::Ok},       // nothing left: error
        {-1, 0, Level::Error, Level::Error},   // below -limit
        {-15, 15, Level::Error, Level::Error},
        {-14.9, 15, Level::Error, Level::Ok},
        {kNaN, 2, Level::Error, Level::Ok},    // a NaN fails a minimum, passes a maximum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.limit));
        EXPECT_EQ(TMainFlow::PbTypeMin(c.value, c.limit), c.min);
        EXPECT_EQ(TMainFlow::PbTypeMax(c.value, c.limit), c.max);
    }
}

TEST(ControlPanel, CirculationRatioAgainstItsLimit) {
    StartedFlow s;
    TSingleEffect& c = *s.flow.CurrentCycle();
    for (auto [rc, level] : {std::pair{16.0, Level::Warning}, {15.0, Level::Ok}, {8.1, Level::Ok}}) {
        c.RC = rc;
        s.flow.UpdatePannelcontrol();
        EXPECT_EQ(s.LevelOf(C::LEditRC), level) << rc;
        EXPECT_EQ(s.Text(C::LEditRC), FloatToStrF(rc, 1));
    }
}

TEST(ControlPanel, CrystallisationMargin) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    auto& c = static_cast<Tdoubleeffect&>(*s.flow.CurrentCycle());
    struct Case {
        double margin;
        const char* text;
        Level level;
    };
    const Case cases[] = {{3, "3.0", Level::Ok}, {1, "1.0", Level::Warning}, {0, "Cristallisation !", Level::Error},
                          {-0.5, "Cristallisation !", Level::Error}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.margin);
        c.DTCrist = k.margin;
        c.DTCrist_HP = k.margin;
        s.flow.UpdatePannelcontrol();
        for (C field : {C::LEditDT1, C::LEditDT2}) {
            EXPECT_EQ(s.Text(field), k.text);
            EXPECT_EQ(s.LevelOf(field), k.level);
            // A flagged margin says what to change; the HP stage's names its desorber.
            EXPECT_EQ(s.flow.Control(field).hint.empty(), k.level == Level::Ok);
        }
        if (k.level != Level::Ok) {
            EXPECT_NE(s.flow.Control(C::LEditDT2).hint.find("désorbeur HP"), std::string::npos);
        }
    }
}

TEST(ControlPanel, NegativeCirculationRatioNamesTheConcentrationsOfTheArrangement) {
    const char* texts[] = {"xr < xp !", "xr < xp !", "xi < xp !", "xi > xr !"};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        StartedFlow s;
        s.flow.SelectCycle(index);
        TSingleEffect& c = *s.flow.CurrentCycle();
        c.RC = -1;
        s.flow.UpdatePannelcontrol();
        EXPECT_EQ(s.Text(C::LEditRC), texts[index]);
        EXPECT_EQ(s.LevelOf(C::LEditRC), Level::Error);
        if (index > 0) {
            auto& d = static_cast<Tdoubleeffect&>(c);
            d.RC_HP = -1;
            s.flow.UpdatePannelcontrol();
            EXPECT_EQ(s.Text(C::LEditRC_HP), "xr < xp !");
            EXPECT_EQ(s.LevelOf(C::LEditRC_HP), Level::Error);
        }
    }
}

TEST(ControlPanel, RecoveryBalanceLevelsAndRedDuties) {
    StartedFlow s;  // tolerance 0.01
    s.flow.SelectCycle(1);
    auto& c = static_cast<Tdoubleeffect&>(*s.flow.CurrentCycle());
    ASSERT_TRUE(c.Valide);
    struct Case {
        double bilan;
        Level level;
        bool red;
    };
    const Case cases[] = {
        {0.01, Level::Error, false}, {0.02, Level::Error, true},   {-0.01, Level::Ok, false},
        {-0.02, Level::Warning, true}, {0.0, Level::Ok, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.bilan);
        c.Bilan = k.bilan;
        s.flow.UpdatePannelcontrol();
        EXPECT_EQ(s.Text(C::LEditBilan), FloatToStrF(k.bilan * 100, 1));
        EXPECT_EQ(s.LevelOf(C::LEditBilan), k.level);
        EXPECT_EQ(s.flow.Control(C::LEditQCond_HP).redText, k.red);
        EXPECT_EQ(s.flow.Control(C::LEditQdes).redText, k.red);
        EXPECT_TRUE(s.flow.Control(C::LEditBilan).enabled);
    }
    c.Valide = false;
    s.flow.UpdatePannelcontrol();
    EXPECT_EQ(s.Text(C::LEditBilan), "N/A");
    EXPECT_EQ(s.LevelOf(C::LEditBilan), Level::Ok);
    EXPECT_FALSE(s.flow.Control(C::LEditBilan).enabled);
    EXPECT_FALSE(s.flow.Control(C::ButtonEq).enabled);
}

// A series double effect typed out of balance (HP desorber at 140 degC, the
// balance at about 149.8): the LP desorber lacks 98 % of its heat, so no COP
// may be shown; the balance stays on show as the reason and "Equilibrer" is
// the way out. The limit sits at the tolerance of the preferences.
TEST(ControlPanel, UnbalancedSeriesCycleIsNotValidUntilBalanced) {
    struct Case {
        const char* tolerance;  // per cent, as typed in the preferences
        bool valide;
    };
    const Case cases[] = {
        {"1", false},     // the default tolerance
        {"98.0", false},  // just inside the deficit of 98.1 %
        {"98.2", true},   // just beyond it: tolerated
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tolerance);
        TPreferences prefs;
        prefs.SetText(PrefField::ToleranceBilan, k.tolerance);
        StartedFlow s(prefs);
        s.flow.SelectCycle(2);
        s.messages.Discard();
        s.Enter(C::LeditTDes_HP, "140");
        const auto& c = static_cast<const Tdoubleeffect&>(*s.flow.CurrentCycle());
        ASSERT_NEAR(c.Bilan, 0.981, 0.0005);
        EXPECT_EQ(s.Valide(), k.valide);
        EXPECT_EQ(s.Text(C::LEditBilan), "98.1");
        EXPECT_EQ(s.LevelOf(C::LEditBilan), k.valide ? Level::Ok : Level::Error);
        EXPECT_TRUE(s.flow.EffectiveEnabled(C::ButtonEq));
        if (k.valide) {
            EXPECT_NE(s.Text(C::LEditCOP), "N/A");
            EXPECT_TRUE(s.messages.texts.empty());
            continue;
        }
        EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
        EXPECT_FALSE(s.flow.Control(C::PanelCycleRes).enabled);
        EXPECT_EQ(s.Text(C::LEditQDes_HP), "");
        ASSERT_EQ(s.messages.texts.size(), 1u);  // once, though the panel is refreshed twice
        EXPECT_NE(s.messages.texts[0].find("Bilan Récupération 98.1 %"), std::string::npos);
        EXPECT_NE(s.messages.texts[0].find("Equilibrer"), std::string::npos);

        // The way out: every field of the panel then belongs to the balanced cycle.
        s.flow.ButtonEqClick();
        EXPECT_TRUE(s.Valide());
        EXPECT_NEAR(c.Bilan, 0, 1e-6);
        EXPECT_EQ(s.messages.texts.size(), 1u);
        Tdoubleeffect fresh(2);
        fresh.SetTEvap(c.TEvap), fresh.SetTCond(c.TCond), fresh.SetTAbs(c.TAbs), fresh.SetTDes(c.TDes);
        fresh.SetEff(c.Eff), fresh.SetRdtPompe(c.RdtPompe), fresh.SetTCond_HP(c.TCond_HP);
        fresh.SetTDes_HP(c.TDes_HP), fresh.SetEff_HP(c.Eff_HP), fresh.SetRdtPompe_HP(c.RdtPompe_HP);
        fresh.InitCycle();
        fresh.Verifier();
        ASSERT_TRUE(fresh.Valide);
        fresh.Calculer();
        EXPECT_EQ(s.Text(C::LEditRC_HP), FloatToStrF(fresh.RC_HP, 1));  // 368.3 before
        EXPECT_EQ(s.Text(C::LEditRC), FloatToStrF(fresh.RC, 1));
        EXPECT_EQ(s.Text(C::LEditDT1), FloatToStrF(fresh.DTCrist, 1));
        EXPECT_EQ(s.Text(C::LEditDT2), FloatToStrF(fresh.DTCrist_HP, 1));
        EXPECT_EQ(s.Text(C::LEditPinchAbs_Cond), FloatToStrF(fresh.Pincement, 1));
        EXPECT_EQ(s.Text(C::LEditCOP), FloatToStrF(fresh.COP, 3));
        EXPECT_TRUE(s.flow.Control(C::PanelCycleRes).enabled);
    }
}

TEST(ResultPanel, InfeasibleCycleShowsNotApplicableAndAnEmptyGreyedPanel) {
    StartedFlow s;
    s.flow.TypeQEvap("250");
    s.Enter(C::LeditTAbs, "60");  // the absorber's solution is poorer than the desorber's
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LEditRC), "xr < xp !");
    EXPECT_EQ(s.LevelOf(C::LEditRC), Level::Error);
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    EXPECT_FALSE(s.flow.Control(C::LEditCOP).enabled);
    EXPECT_FALSE(s.flow.Control(C::PanelCycleRes).enabled);
    EXPECT_FALSE(s.flow.EffectiveEnabled(C::LEditQAbs));
    EXPECT_FALSE(s.flow.Control(C::ButtonTab).enabled);
    EXPECT_EQ(s.Text(C::LEditQEvap), "250.0");  // the duty typed is the machine's, kept for the next cycle
    for (C c : {C::LEditQAbs, C::LEditQCond, C::LEditQdes, C::LEditQHX_BP, C::LEditWp, C::LEditFlowRef,
                C::LEditFlowRiche, C::LEditFlowPauvre})
        EXPECT_EQ(s.Text(c), "") << ControlName(c);
    EXPECT_FALSE(s.flow.TypeQEvap("50"));  // a greyed field takes no typing
    EXPECT_TRUE(s.messages.texts.empty());

    s.Enter(C::LeditTAbs, "34");
    EXPECT_TRUE(s.Valide());
    EXPECT_TRUE(s.flow.Control(C::PanelCycleRes).enabled);
    EXPECT_NE(s.Text(C::LEditQAbs), "");
}

TEST(ResultPanel, TypedDutyScalesEveryDutyAndFlow) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    const C fields[] = {C::LEditQAbs,     C::LEditQCond,        C::LEditQdes,         C::LEditQHX_BP,
                        C::LEditWp,       C::LEditQCond_HP,     C::LEditQDes_HP,      C::LEditQHX_HP,
                        C::LEditWp_HP,    C::LEditFlowRef,      C::LEditFlowRiche,    C::LEditFlowPauvre,
                        C::LEditFlowRef_BP, C::LEditFlowRef_HP, C::LEditFlowRiche_HP, C::LEditFlowPauvre_HP};
    std::vector<double> at100;
    for (C c : fields) at100.push_back(StrToFloat(s.Text(c)));
    const double d100 = s.flow.DebitRef();

    ASSERT_TRUE(s.flow.TypeQEvap("50"));
    EXPECT_EQ(s.Text(C::LEditQEvap), "50.0");
    EXPECT_NEAR(s.flow.DebitRef(), d100 / 2, 1e-15);
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(std::string(ControlName(fields[i])));
        // Both texts are rounded: to 0.1 kW or to 1 g/s.
        const double tol = s.Text(fields[i]).find('.') + 2 == s.Text(fields[i]).size() ? 0.1 : 0.001;
        EXPECT_NEAR(StrToFloat(s.Text(fields[i])), at100[i] / 2, tol);
    }
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST(ResultPanel, TypedDutyIsRoundedToOneDecimalAndTheFlowsFollowTheRoundedValue) {
    StartedFlow s;
    const double qevap = s.flow.CurrentCycle()->QEvap;
    s.flow.TypeQEvap("123.46");
    EXPECT_EQ(s.Text(C::LEditQEvap), "123.5");
    EXPECT_NEAR(s.flow.DebitRef() * qevap, 123.5, 1e-9);
    EXPECT_EQ(s.Text(C::LEditFlowRef), FloatToStrF(123.5 / qevap, 3));
    EXPECT_EQ(s.Text(C::LEditQCond), FloatToStrF(s.flow.CurrentCycle()->QCond * s.flow.DebitRef(), 1));
    // The duty stays through a recompute.
    s.Enter(C::LeditTEvap, "4");
    EXPECT_EQ(s.Text(C::LEditQEvap), "123.5");
    EXPECT_NEAR(s.flow.DebitRef() * s.flow.CurrentCycle()->QEvap, 123.5, 1e-9);
}

TEST(ResultPanel, DutyThatIsNotANumberIsReportedAndTheFieldKeepsItsDuty) {
    StartedFlow s;
    const std::string qabs = s.Text(C::LEditQAbs);
    s.flow.TypeQEvap("50x");
    ASSERT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.messages.texts[0], "'50x' is an invalid float");
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    EXPECT_EQ(s.Text(C::LEditQAbs), qabs);

    // The refresh goes on from the duty kept.
    s.Enter(C::LeditTEvap, "3");
    EXPECT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");

    s.flow.TypeQEvap("50");
    EXPECT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.Text(C::LEditQEvap), "50.0");
    EXPECT_NEAR(s.flow.DebitRef() * s.flow.CurrentCycle()->QEvap, 50, 1e-9);
}

TEST(ResultPanel, DutyOfACycleWithoutEvaporatorHeatDividesNothingByZero) {
    StartedFlow s;
    s.flow.CurrentCycle()->QEvap = 0;  // as a cycle that was never computed
    s.flow.TypeQEvap("50");
    EXPECT_EQ(s.flow.DebitRef(), 0);
    EXPECT_EQ(s.Text(C::LEditQEvap), "50.0");  // the typed duty is kept, not replaced by 0 x 0
    EXPECT_EQ(s.Text(C::LEditFlowRef), "0.000");
    for (C c : kPanelControls) EXPECT_EQ(s.Text(c).find("Inf"), std::string::npos) << ControlName(c);
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST(ResultPanel, NewLimitsShowAtTheNextRefreshOnly) {
    StartedFlow s;
    ASSERT_EQ(s.LevelOf(C::LEditRC), Level::Ok);  // about 8.1 against 15
    TPreferences prefs;
    prefs.SetText(PrefField::RecirculMax, "8");
    s.flow.MenuOptionClick(prefs);
    EXPECT_EQ(s.flow.RCMax(), 8);
    EXPECT_EQ(s.LevelOf(C::LEditRC), Level::Ok);
    s.flow.LeditKeyPress(C::LeditTEvap, '\r');
    EXPECT_EQ(s.LevelOf(C::LEditRC), Level::Warning);
}

// One rule for the duty typed: it is the machine's design load. Every duty
// shown follows it, on every cycle (the GAX's too); it stays through a
// refused input, a calculation that fails and the choice of another cycle;
// only "Valeurs par défaut" and opening a project set it.
TEST(ResultPanel, TheDutyTypedStaysAndEveryDutyFollowsIt) {
    struct Case {
        int cycle;
        C broken;          // a field given a text that is no number, then put back
        int then;          // the cycle chosen next
    };
    const Case cases[] = {
        {0, C::LeditTDes, 4},
        {1, C::LeditTDes_HP, 0},
        {4, C::LeditDTEvap, 5},
        {5, C::LeditDTEvap, 4},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("cycle " + std::to_string(t.cycle));
        StartedFlow s;
        s.flow.SelectCycle(t.cycle);
        if (t.cycle == 5) s.flow.ButtonEqClick();  // the GAX defaults cross: adjusted
        ASSERT_TRUE(s.flow.TypeQEvap("250"));
        const auto expectScaled = [&s] {
            const TSingleEffect& c = *s.flow.CurrentCycle();
            ASSERT_TRUE(c.Valide);
            EXPECT_EQ(s.Text(C::LEditQEvap), "250.0");
            const double d = 250 / c.QEvap;
            EXPECT_EQ(s.Text(C::LEditQdes), FloatToStrF(c.QDes * d, 1));
            EXPECT_EQ(s.Text(C::LEditQAbs), FloatToStrF(c.QAbs * d, 1));
            EXPECT_EQ(s.Text(C::LEditQCond), FloatToStrF(c.QCond * d, 1));
            EXPECT_DOUBLE_EQ(s.flow.DebitRef(), d);
        };
        expectScaled();
        const std::string kept = s.Text(t.broken);
        s.Enter(t.broken, "abc");
        EXPECT_FALSE(s.Valide());
        EXPECT_EQ(s.Text(C::LEditQEvap), "250.0");
        s.Enter(t.broken, kept);
        if (t.cycle == 5) s.flow.ButtonEqClick();  // the GAX defaults cross: adjusted
        expectScaled();
        s.flow.SelectCycle(t.then);
        if (t.then == 5) s.flow.ButtonEqClick();
        expectScaled();
        s.flow.MenuDefaultsClick();
        EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    }
}

}  // namespace
}  // namespace kelvara
