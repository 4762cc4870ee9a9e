// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the ammonia-water cycles: selection, the purity field,
// the two options, the GAX adjustment, the panels and the points table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/FlowFixture.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

using test::StartedFlow;

const TNH3Cycle& NH3(const StartedFlow& s) { return dynamic_cast<const TNH3Cycle&>(*s.flow.CurrentCycle()); }

std::vector<std::string> RowNames(const TPointsTable& t) {
    std::vector<std::string> names;
    for (int r = 1; r < t.RowCount(); ++r) names.push_back(t.Cell(0, r));
    return names;
}

TEST(NH3Flow, SelectionsShowTheirDefaultsAndTheirCycle) {
    struct Case {
        int index;
        const char* caption;
        const char *tEvap, *glide, *tDes;
        int picture;
        bool valide;
    };
    const Case cases[] = {
        {4, "NH3-H2O, Simple Effet", "-10.0", "10.0", "140.0", 4, true},
        {5, "NH3-H2O, GAX", "2.0", "5.0", "160.0", 6, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.caption);
        StartedFlow s;
        s.flow.SelectCycle(t.index);
        EXPECT_TRUE(s.messages.texts.empty());
        EXPECT_EQ(s.flow.Caption(), t.caption);
        EXPECT_EQ(s.flow.Fluide(), TWorkingPair::NH3H2O);
        EXPECT_EQ(s.flow.Picture(), t.picture);
        EXPECT_EQ(s.Text(C::LeditTEvap1), t.tEvap);
        EXPECT_EQ(s.Text(C::LeditDTEvap), t.glide);
        EXPECT_EQ(s.Text(C::LeditTDes1), t.tDes);
        EXPECT_EQ(s.Text(C::LeditTCond1), "30.0");
        EXPECT_EQ(s.Text(C::LeditEff_LV), "0.80");
        EXPECT_EQ(s.Text(C::LeditEff_Sol), "0.800");
        EXPECT_EQ(s.Text(C::LeditRdtPompe1), "0.60");
        EXPECT_EQ(s.Text(C::LeditWRef1), "99.500");
        EXPECT_TRUE(s.flow.Control(C::PanelCycleNH3).visible);
        EXPECT_FALSE(s.flow.Control(C::PanelCycleH2O).visible);
        EXPECT_TRUE(s.flow.Control(C::BtnCol).visible);
        EXPECT_FALSE(s.flow.Control(C::BtnCol).enabled);
        EXPECT_EQ(s.flow.Control(C::ButtonEq).visible, t.index == 5);
        EXPECT_EQ(s.flow.Control(C::ButtonEq).text, "Ajuster GAX");
        EXPECT_EQ(s.flow.Control(C::LEditDT1).caption, "Pincement Rectif./Abs. (°C)");

        const TNH3Cycle& c = NH3(s);
        EXPECT_EQ(c.TypeCycle, t.index == 4 ? 1 : 2);
        EXPECT_EQ(c.Colonne->Np, 4);
        EXPECT_DOUBLE_EQ(c.TEvap, StrToFloat(t.tEvap) + kZeroCelsius);
        EXPECT_EQ(c.WRef, 0.995);
        EXPECT_EQ(s.Valide(), t.valide);
        EXPECT_EQ(s.Text(C::LEditDT1), FloatToStrF(c.PincementRect, 1));
        EXPECT_EQ(s.flow.PointsTable().RowCount(), 15);  // no row 11r: no rectifier heat returned
    }
}

TEST(NH3Flow, SingleEffectPanelsShowTheCycleScaledToTheDuty) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    const TNH3Cycle& c = NH3(s);
    ASSERT_TRUE(c.Valide);
    const double d = s.flow.DebitRef();
    EXPECT_DOUBLE_EQ(d, 100 / c.QEvap);
    EXPECT_EQ(s.Text(C::LEditCOP), FloatToStrF(c.COP, 3));
    EXPECT_EQ(s.Text(C::LEditRC), FloatToStrF(c.RC, 1));
    EXPECT_EQ(s.LevelOf(C::LEditDT1), Level::Ok);
    EXPECT_EQ(s.Text(C::LEditQDes_HP), FloatToStrF(c.QRect * d, 1));
    EXPECT_EQ(s.Text(C::LEditReflux), FloatToStrF(c.Reflux * d, 3));
    EXPECT_EQ(s.Text(C::LEditQHX_HP), FloatToStrF(c.QHX_LV * d, 1));
    EXPECT_EQ(s.Text(C::LEditQdes), FloatToStrF(c.QDes * d, 1));
    EXPECT_EQ(s.flow.Control(C::LEditQDes_HP).caption, "Rectifieur");
    EXPECT_EQ(s.flow.Control(C::LEditQHX_HP).caption, "L/V");
    EXPECT_FALSE(s.flow.Control(C::LEditDT2).visible);

    // The points table: the rows named as on the schematic, point 11r left
    // out while no rectifier heat is returned.
    const TPointsTable& t = s.flow.PointsTable();
    EXPECT_EQ(RowNames(t), (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "2'", "2", "3",
                                                     "4", "5", "6", "1"}));
    EXPECT_EQ(t.Cell(1, 1), FloatToStrF(c.Points[0].T - kZeroCelsius, 1));
    EXPECT_EQ(t.Cell(2, 1), FloatToStrF(c.Points[0].P, 1));
    EXPECT_EQ(t.Cell(3, 9), FloatToStrF(c.Points[8].x, 4));

    // Half the duty, half of everything.
    ASSERT_TRUE(s.flow.TypeQEvap("50"));
    EXPECT_EQ(s.Text(C::LEditQEvap), "50.0");
    EXPECT_DOUBLE_EQ(s.flow.DebitRef(), 50 / c.QEvap);
    EXPECT_EQ(s.Text(C::LEditQDes_HP), FloatToStrF(c.QRect * 50 / c.QEvap, 1));
}

TEST(NH3Flow, GAXAdjustmentFromAComputedCycle) {
    StartedFlow s;
    s.flow.SelectCycle(5);
    // At its defaults the GAX profiles cross: not computed, and the
    // adjustment is the way out (AdjustingTheGAXRepairsCrossingProfiles).
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    EXPECT_EQ(s.Text(C::LEditDT2), "-5.8");
    EXPECT_EQ(s.LevelOf(C::LEditDT2), Level::Error);
    EXPECT_TRUE(s.flow.Control(C::ButtonEq).enabled);
    // The red pinch says what to change, and the button named there is enabled.
    EXPECT_NE(s.flow.Control(C::LEditDT2).hint.find("« Ajuster GAX »"), std::string::npos);
    EXPECT_EQ(s.flow.Control(C::LEditDT1).hint, "");
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    EXPECT_TRUE(s.messages.texts.empty());

    s.Enter(C::LeditEff_Sol, "0.7");
    ASSERT_TRUE(s.Valide());
    const TNH3Cycle& c = NH3(s);
    EXPECT_EQ(s.Text(C::LEditCOP), "0.884");
    EXPECT_EQ(s.flow.Control(C::LEditDT2).hint, "");
    EXPECT_TRUE(s.flow.Control(C::ButtonEq).enabled);
    EXPECT_EQ(s.LevelOf(C::LEditDT2), Level::Ok);
    const double d = s.flow.DebitRef();
    EXPECT_EQ(s.Text(C::LEditFlowRef_BP), FloatToStrF((1 - c.FractionGAX) * d, 3));
    EXPECT_EQ(s.Text(C::LEditFlowRef_HP), FloatToStrF(c.FractionGAX * d, 3));

    const int tracer = s.tracer;
    s.flow.ButtonEqClick();
    // The efficiency written is the cycle's own, rounded down (a lower one
    // only widens the pinch): Enter on it, or an option click, finds the same
    // cycle and the same white pinch.
    EXPECT_EQ(s.Text(C::LeditEff_Sol), "0.708");
    EXPECT_EQ(s.Text(C::LeditEff_Sol), FloatToStrF(c.Eff, 3));
    EXPECT_EQ(s.Text(C::LEditDT2), "5.1");
    EXPECT_EQ(s.LevelOf(C::LEditDT2), Level::Ok);
    EXPECT_EQ(s.tracer, tracer + 1);
    EXPECT_EQ(s.busyOn, s.busyOff);
    EXPECT_TRUE(s.messages.texts.empty());
    const double pinch = c.PincementGAX, cop = c.COP;
    s.Enter(C::LeditEff_Sol, s.Text(C::LeditEff_Sol));
    EXPECT_EQ(c.PincementGAX, pinch);
    EXPECT_EQ(c.COP, cop);
    EXPECT_EQ(s.LevelOf(C::LEditDT2), Level::Ok);
    s.flow.CheckGroup1ItemClick(1, false);
    EXPECT_EQ(c.PincementGAX, pinch);
    EXPECT_EQ(s.LevelOf(C::LEditDT2), Level::Ok);
    // With a 3 K minimum pinch the efficiency goes higher.
    TPreferences prefs;
    prefs.PinchMin = 3;
    s.flow.MenuOptionClick(prefs);
    s.flow.ButtonEqClick();
    EXPECT_GT(StrToFloat(s.Text(C::LeditEff_Sol)), 0.708);
    EXPECT_EQ(s.Text(C::LEditDT2), "3.2");  // the efficiency rounded down: a pinch at or above 3
}

// "Ajuster GAX" is judged by the cycle it ends on: crossing profiles are
// repaired, what a search step showed on the way does not count against the
// adjusted cycle, and an efficiency written back outside [0, 1] is refused as
// a typed one would be.
TEST(NH3Flow, AdjustingTheGAXRepairsCrossingProfilesAndChecksWhatItWrites) {
    struct Case {
        const char* name;
        std::string eff;  // typed before the adjustment ("" keeps the default 0.8)
        double pinchMin;
        bool valide;
        const char* effShown;
    };
    const Case cases[] = {
        {"crossing profiles at the defaults", "", 5, true, "0.708"},
        {"a search step below the ammonia range on the way", "0.3", 0, true, "0.750"},
        {"a pinch only a negative efficiency gives", "0.5", 150, false, "-1.948"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        TPreferences prefs;
        prefs.PinchMin = t.pinchMin;
        StartedFlow s(prefs);
        s.flow.SelectCycle(5);
        if (!t.eff.empty()) s.Enter(C::LeditEff_Sol, t.eff);
        ASSERT_TRUE(s.flow.EffectiveEnabled(C::ButtonEq));
        s.flow.ButtonEqClick();
        EXPECT_EQ(s.Valide(), t.valide);
        EXPECT_EQ(s.Text(C::LeditEff_Sol), t.effShown);
        if (t.valide) {
            EXPECT_EQ(s.flow.NotComputedWhy(), "");
            // The target plus the balance's margin, and no more than what the
            // written efficiency's last decimal moves.
            EXPECT_GE(NH3(s).PincementGAX, t.pinchMin + 0.01);
            EXPECT_LT(NH3(s).PincementGAX, t.pinchMin + 0.3);
            EXPECT_NE(s.Text(C::LEditCOP), "N/A");
            EXPECT_NE(s.Text(C::LEditQdes), "");
            EXPECT_EQ(s.LevelOf(C::LeditEff_Sol), Level::Ok);
        } else {
            const std::string why = "Efficacité échangeur solution : " + std::string(t.effShown) +
                                    " hors du domaine (0 à 1)";
            EXPECT_EQ(s.flow.NotComputedWhy(), why);
            EXPECT_EQ(s.LevelOf(C::LeditEff_Sol), Level::Error);
            EXPECT_EQ(s.flow.Control(C::LeditEff_Sol).hint, why);
            EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
            EXPECT_EQ(s.Text(C::LEditQdes), "");
            EXPECT_FALSE(s.flow.EffectiveEnabled(C::ButtonEq));
        }
    }
}

// Two windows, one whose column searches its reflux trial after trial with
// nothing kept from one call to the next: the same actions show the same numbers
// to the last bit, the same texts and the same messages.
TEST(NH3Flow, ColumnSearchByLeapsShowsWhatTrialAfterTrialShows) {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    const bool checkedBuild = true;  // the trial-after-trial balancing with both options takes minutes there
#else
    const bool checkedBuild = false;
#endif
    struct Window {
        StartedFlow s;
        std::vector<std::string> texts;  // what this window showed
        Window(int index, bool direct) {
            Act([&] { s.flow.SelectCycle(index); });
            dynamic_cast<TNH3Cycle&>(*s.flow.CurrentCycle()).Colonne->SearchTrialByTrial = direct;
        }
        void Act(const std::function<void()>& action) {
            test::CapturedMessages m;
            action();
            texts.insert(texts.end(), m.texts.begin(), m.texts.end());
        }
    };
    auto expectSame = [](const Window& a, const Window& b, const char* after) {
        SCOPED_TRACE(after);
        const auto fa = a.s.flow.CycleFields(), fb = b.s.flow.CycleFields();
        ASSERT_EQ(fa.size(), fb.size());
        for (std::size_t i = 0; i < fa.size(); ++i) {
            EXPECT_TRUE(fa[i].value == fb[i].value || (fa[i].value != fa[i].value && fb[i].value != fb[i].value))
                << fa[i].name << ": " << fa[i].value << " vs " << fb[i].value;
        }
        for (std::size_t c = 0; c < kControlCount; ++c)
            EXPECT_EQ(a.s.flow.Control(C(c)).text, b.s.flow.Control(C(c)).text) << ControlName(C(c));
        const TNH3Cycle &ca = NH3(a.s), &cb = NH3(b.s);
        ASSERT_EQ(ca.Colonne->Plateaux.size(), cb.Colonne->Plateaux.size());
        for (std::size_t n = 0; n < ca.Colonne->Plateaux.size(); ++n) {
            EXPECT_EQ(ca.Colonne->Plateaux[n].y, cb.Colonne->Plateaux[n].y) << n;
            EXPECT_EQ(ca.Colonne->Plateaux[n].hl, cb.Colonne->Plateaux[n].hl) << n;
        }
        EXPECT_EQ(a.texts, b.texts);
    };
    struct Case {
        int index;
        const char* effSol;
        std::vector<std::pair<C, const char*>> inputs;
        bool adjust;
        const char* why;
    };
    const Case cases[] = {
        {4, nullptr, {}, false, "single effect at its defaults"},
        {5, "0.7", {}, !checkedBuild, "GAX computed, then adjusted"},
        {4, nullptr, {{C::LeditTEvap1, "-30"}, {C::LeditTCond1, "45"}, {C::LeditWRef1, "99.99"}}, false,
         "single effect, cold evaporator, hot condenser"},
        {5, "0.7", {{C::LeditTDes1, "200"}, {C::LeditTEvap1, "15"}}, false, "GAX, hot desorber"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Window fast(k.index, false), direct(k.index, true);
        for (Window* w : {&fast, &direct}) {
            w->Act([&] {
                if (k.effSol != nullptr) w->s.Enter(C::LeditEff_Sol, k.effSol);
                for (const auto& [field, text] : k.inputs) w->s.Enter(field, text);
                w->s.flow.CheckGroup1ItemClick(0, true);
            });
        }
        expectSame(fast, direct, "the column ticked");
        for (Window* w : {&fast, &direct}) w->Act([&] { w->s.flow.CheckGroup1ItemClick(1, true); });
        expectSame(fast, direct, "both options ticked");
        for (Window* w : {&fast, &direct}) w->Act([&] { w->s.Enter(C::LeditTDes1, w->s.Text(C::LeditTDes1)); });
        expectSame(fast, direct, "Enter");
        if (k.adjust && fast.s.flow.Control(C::ButtonEq).enabled) {
            for (Window* w : {&fast, &direct}) w->Act([&] { w->s.flow.ButtonEqClick(); });
            expectSame(fast, direct, "Ajuster GAX");
        }
    }
}

TEST(NH3Flow, PurityFieldCorrectionsAndRefusals) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    const int oldham = s.oldham;

    // Too pure for a rectifier without column: lowered, shown back, not computed.
    s.flow.SetFieldText(C::LeditWRef1, "99.99999");
    s.flow.LeditWRef1KeyPress('\r');
    EXPECT_EQ(s.oldham, oldham + 1);  // the refrigerant line follows the typed purity
    EXPECT_DOUBLE_EQ(s.flow.Diagram().XRefDiag, 0.9999999);
    ASSERT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(s.messages.texts[0].rfind("titre réfrigérant trop élevé sans colonne de rectification\r", 0), 0u);
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LeditWRef1), FloatToStrF(NH3(s).WRef * 100, 3));
    EXPECT_LT(NH3(s).WRef, 0.9999999);
    // The box shows the corrected purity rounded to three decimals, which may
    // lie just above it; a purity below it is computed.
    s.flow.SetFieldText(C::LeditWRef1, "99.991");
    s.flow.LeditWRef1KeyPress('\r');
    EXPECT_TRUE(s.Valide());
    EXPECT_EQ(s.messages.texts.size(), 1u);

    // The ends of the range cannot be computed: refused like unreadable text.
    const struct {
        const char *text, *shown;
    } refused[] = {{"100", "100"}, {"100.0", "100"}, {"0", "0"}, {"-5", "-5"}, {"150", "150"}, {"abc", nullptr}};
    for (const auto& [text, shown] : refused) {
        SCOPED_TRACE(text);
        s.messages.Discard();
        const double before = NH3(s).WRef;
        s.flow.SetFieldText(C::LeditWRef1, text);
        s.flow.LeditWRef1KeyPress('\r');
        ASSERT_EQ(s.messages.texts.size(), shown ? 1u : 2u);  // "abc": the diagram too
        const std::string expected = shown ? "Titre réfrigérant : " + std::string(shown) +
                                                 " % hors du domaine (0 exclu à 100 % exclu)"
                                           : "'abc' is an invalid float";
        EXPECT_EQ(s.messages.texts.back(), expected);
        EXPECT_EQ(s.Text(C::LeditWRef1), text);  // not written back from the cycle
        EXPECT_EQ(NH3(s).WRef, before);
        EXPECT_FALSE(s.Valide());
        EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    }
    s.messages.Discard();
    s.flow.SetFieldText(C::LeditWRef1, "99.5");
    s.flow.LeditWRef1KeyPress('\r');
    EXPECT_TRUE(s.Valide());
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST(NH3Flow, OptionsReachTheCycleAndTheSchematic) {
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        StartedFlow s;
        s.flow.SelectCycle(index);
        if (index == 5) s.Enter(C::LeditEff_Sol, "0.7");
        const int base = index == 4 ? 4 : 6;

        s.flow.CheckGroup1ItemClick(0, true);
        EXPECT_TRUE(NH3(s).OptColonne);
        EXPECT_TRUE(s.flow.Control(C::BtnCol).enabled);
        EXPECT_EQ(s.flow.Picture(), base);
        ASSERT_TRUE(s.Valide());
        EXPECT_EQ(NH3(s).Points[3].x, NH3(s).Colonne->Plateaux[1].y);

        s.flow.CheckGroup1ItemClick(1, true);
        EXPECT_TRUE(NH3(s).OptRecupRect);
        EXPECT_EQ(s.flow.Picture(), base + 1);
        ASSERT_TRUE(s.Valide());
        // Point 11r now differs from point 1 and has its row.
        EXPECT_EQ(s.flow.PointsTable().Cell(0, 15), "11r");

        s.flow.CheckGroup1ItemClick(0, false);
        EXPECT_FALSE(NH3(s).OptColonne);
        EXPECT_FALSE(s.flow.Control(C::BtnCol).enabled);
        s.flow.CheckGroup1ItemClick(1, false);
        EXPECT_EQ(s.flow.Picture(), base);
        EXPECT_TRUE(s.messages.texts.empty());
    }
}

TEST(NH3Flow, NegativeRectifierPinchUnticksTheRecovery) {
    // Single effect: the recovery is ticked while the rectifier is warm enough.
    StartedFlow s;
    s.flow.SelectCycle(4);
    s.flow.SetFieldText(C::LeditTEvap1, "2");
    s.Enter(C::LeditDTEvap, "5");
    s.flow.CheckGroup1ItemClick(1, true);
    ASSERT_TRUE(s.Valide());
    ASSERT_TRUE(NH3(s).OptRecupRect);
    EXPECT_EQ(s.flow.Picture(), 5);

    // A hot absorber puts the pump outlet above the reflux: the cycle is still
    // computed with the recovery, the box is unticked on screen only.
    s.Enter(C::LeditTAbs1, "62");
    ASSERT_TRUE(s.Valide());
    EXPECT_LT(NH3(s).PincementRect, 0.0);
    EXPECT_EQ(s.LevelOf(C::LEditDT1), Level::Error);
    EXPECT_TRUE(NH3(s).OptRecupRect);
    EXPECT_FALSE(s.flow.CheckGroup1()[1].checked);
    EXPECT_EQ(s.flow.PointsTable().Cell(0, 15), "11r");
    // The next recompute reads the box.
    s.Enter(C::LeditTAbs1, "62");
    EXPECT_FALSE(NH3(s).OptRecupRect);
    EXPECT_TRUE(s.Valide());
    EXPECT_EQ(s.flow.PointsTable().RowCount(), 15);  // point 11r is point 1 again: no row

    // GAX: the pinch fails the check; the click's second reading already takes
    // the unticked box, so the cycle shows computed without recovery.
    StartedFlow g;
    g.flow.SelectCycle(5);
    g.flow.SetFieldText(C::LeditEff_Sol, "0.5");
    g.Enter(C::LeditTAbs1, "62");
    ASSERT_TRUE(g.Valide());
    g.flow.CheckGroup1ItemClick(1, true);
    EXPECT_FALSE(g.flow.CheckGroup1()[1].checked);
    EXPECT_FALSE(NH3(g).OptRecupRect);
    EXPECT_TRUE(g.Valide());
    EXPECT_EQ(g.flow.Picture(), 7);  // set between the two readings
    EXPECT_TRUE(s.messages.texts.empty());
    EXPECT_TRUE(g.messages.texts.empty());
}

TEST(NH3Flow, HotAbsorberShowsTheConcentrationFault) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    s.Enter(C::LeditTAbs1, "80");
    EXPECT_LE(NH3(s).XRiche, NH3(s).XPauvre);
    EXPECT_TRUE(s.messages.texts.empty());
    EXPECT_FALSE(s.Valide());
    EXPECT_EQ(s.Text(C::LEditRC), " xr < xp !");
    EXPECT_EQ(s.LevelOf(C::LEditRC), Level::Ok);  // only the text marks it for this pair
    EXPECT_EQ(s.Text(C::LEditCOP), "N/A");
    // The pinches are reset by the check and not computed.
    EXPECT_EQ(s.Text(C::LEditDT1), "0.0");
    EXPECT_EQ(s.LevelOf(C::LEditDT1), Level::Error);
    EXPECT_EQ(s.Text(C::LEditQEvap), "100.0");
    EXPECT_EQ(s.Text(C::LEditReflux), "");
    EXPECT_FALSE(s.flow.EffectiveEnabled(C::LEditQDes_HP));
}

TEST(NH3Flow, SwitchingPairsReplacesModelAndLabels) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    EXPECT_NE(dynamic_cast<TNH3H2O*>(s.flow.FluidModel()), nullptr);
    EXPECT_EQ(s.flow.Diagram().PUnitName, "bar");
    EXPECT_EQ(s.flow.Control(C::LEditFlowRef_BP).caption, "Réfrigérant (Evaporateur)");
    s.flow.SelectCycle(0);
    EXPECT_EQ(s.flow.Fluide(), TWorkingPair::H2OLiBr);
    EXPECT_EQ(s.flow.Control(C::ButtonEq).text, "Equilibrer");
    EXPECT_TRUE(s.Valide());
    s.flow.SelectCycle(5);
    EXPECT_EQ(s.flow.Control(C::LEditDT2).caption, "Pincement GAX (°C)");
    EXPECT_TRUE(s.messages.texts.empty());
}

}  // namespace
}  // namespace kelvara
