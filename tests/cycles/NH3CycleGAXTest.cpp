// SPDX-License-Identifier: GPL-3.0-or-later
// GAX cycle: the absorber's hot section, the exchanger profile with its pinch,
// the two extra checks and the balancing on the pinch.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "cycles/NH3CycleSupport.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

using test::NH3Defaults;
using test::NH3Inputs;
using test::NewNH3Cycle;

// The GAX cycle at a solution efficiency of 0.7, where its profiles do not cross,
// with the options asked for, computed.
std::unique_ptr<TNH3Cycle> ComputedGAXAt07(bool colonne = false, bool recup = false) {
    NH3Inputs in = NH3Defaults(kNH3GAX);
    in.Eff = 0.7;
    in.Colonne = colonne;
    in.RecupRect = recup;
    auto c = NewNH3Cycle(kNH3GAX, in);
    test::Run(*c);
    return c;
}

// The profile's ends and its pinch, whatever the inputs.
void ExpectProfileConsistent(const TNH3Cycle& c) {
    const auto& p = c.Points;
    const TProfilGAX& g = c.ProfilGAX;
    EXPECT_EQ(g.ProfilTPauvre[0], p[5].T);
    EXPECT_NEAR(g.ProfilTPauvre[100], p[6].T, 1e-9);
    // The whole GAX heat at the cold end: the rich solution is back at point 14.
    EXPECT_NEAR(g.ProfilQ[100], c.FlowRiche * (p[2].h - p[14].h), 1e-6 * std::fabs(c.QHX) + 1e-6);
    EXPECT_NEAR(g.ProfilTRiche[100], p[14].T, 1e-3);
    EXPECT_NEAR(g.ProfilTRiche[0], p[2].T, 1e-3);
    double smallest = p[5].T - p[2].T;
    for (int i = 0; i < kProfilGAXPoints; ++i) {
        smallest = std::fmin(smallest, g.ProfilTPauvre[i] - g.ProfilTRiche[i]);
        if (i > 0) {
            EXPECT_LE(g.ProfilTPauvre[i], g.ProfilTPauvre[i - 1] + 1e-12) << i;
        }
    }
    EXPECT_EQ(c.PincementGAX, smallest);
    EXPECT_LE(c.PincementGAX, p[5].T - p[2].T);
}

TEST(NH3CycleGAXTest, DefaultsCrossTheProfilesWithoutAMessage) {
    test::CapturedMessages messages;
    auto c = NewNH3Cycle(kNH3GAX, NH3Defaults(kNH3GAX));
    test::Run(*c);
    // At a solution efficiency of 0.8 the exchanger would need a negative pinch.
    EXPECT_FALSE(c->Valide);
    EXPECT_NEAR(c->PincementGAX, -5.8, 0.05);
    EXPECT_TRUE(messages.texts.empty());
    ExpectProfileConsistent(*c);
}

TEST(NH3CycleGAXTest, LowerEfficiencyComputesAndBalances) {
    test::CapturedMessages messages;
    auto c = ComputedGAXAt07();
    ASSERT_TRUE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_NEAR(c->COP, 0.884, 0.001);
    EXPECT_GT(c->PincementGAX, 0.0);
    test::ExpectBalancesClose(*c);
    ExpectProfileConsistent(*c);

    const auto& p = c->Points;
    // Point 5: the poor solution throttled to the absorber pressure, flashing.
    EXPECT_EQ(p[5].h, p[4].h);
    EXPECT_EQ(p[5].P, c->PEvap);
    EXPECT_GT(p[5].q, 0.0);
    EXPECT_DOUBLE_EQ(p[6].T, p[5].T + c->Eff * (p[14].T - p[5].T));
    // Point 6 has absorbed refrigerant in the GAX section.
    EXPECT_GT(p[6].x, c->XPauvre);
    EXPECT_GT(c->FractionGAX, 0.0);
    EXPECT_NEAR(c->FractionGAX, c->FlowPauvre * (p[6].x - c->XPauvre) / (c->WRef - p[6].x), 1e-12);
    // The rich solution takes what the poor solution and the absorbed vapour give up.
    EXPECT_NEAR(c->FlowRiche * (p[2].h - p[14].h),
                c->FlowPauvre * p[5].h + c->FractionGAX * p[13].h - (c->FlowPauvre + c->FractionGAX) * p[6].h,
                1e-9);
    EXPECT_EQ(c->QHX, (p[2].h - p[14].h) * c->FlowRiche);
}

TEST(NH3CycleGAXTest, NoExchangeAtZeroEfficiency) {
    test::CapturedMessages messages;
    NH3Inputs in = NH3Defaults(kNH3GAX);
    in.Eff = 0.0;
    auto c = NewNH3Cycle(kNH3GAX, in);
    test::Run(*c);
    ASSERT_TRUE(c->Valide);
    const auto& p = c->Points;
    EXPECT_EQ(p[6].T, p[5].T);
    for (int i = 0; i < kProfilGAXPoints; ++i) EXPECT_EQ(c->ProfilGAX.ProfilTPauvre[i], p[5].T);
    // The poor solution is still above its bubble point: nothing absorbed, nothing passed.
    double Tb = 0, y = 0;
    TNH3H2O().SatPX(c->PEvap, c->XPauvre, Tb, y);
    ASSERT_GT(p[5].T, Tb);
    EXPECT_EQ(c->FractionGAX, 0.0);
    EXPECT_NEAR(p[2].h, p[14].h, 1e-6);  // to the flash solvers' tolerance
    EXPECT_NEAR(c->QAbs, c->FlowRiche * p[0].h - c->FlowPauvre * p[6].h - p[13].h, 1e-9);
    test::ExpectBalancesClose(*c);
    ExpectProfileConsistent(*c);
}

// A cold evaporator and a warm absorber leave a poor solution so dilute, at so low
// a pressure, that its bubble point needs the ideal-solution retry: that retry once
// started on pure water vapour (366.95 K, y = 0), which gave the throttled poor
// solution a wrong flash and showed three solver messages (nine with the recovery).
TEST(NH3CycleGAXTest, DilutePoorSolutionAtLowPressureFlashesWithoutAMessage) {
    NH3Inputs in = NH3Defaults(kNH3GAX);
    in.TEvap = -12.9;
    in.TCond = 29.4;
    in.TAbs = 41.0;
    in.Eff_LV = 0.95;
    in.Eff = 0.5;
    in.WRef = 0.99285;
    for (bool recup : {false, true}) {
        SCOPED_TRACE(recup ? "with the recovery" : "without options");
        test::CapturedMessages messages;
        in.RecupRect = recup;
        auto c = NewNH3Cycle(kNH3GAX, in);
        test::Run(*c);
        EXPECT_TRUE(messages.texts.empty()) << (messages.texts.empty() ? "" : messages.texts[0]);
        EXPECT_FALSE(c->Valide);  // the profiles cross
        EXPECT_LT(c->PincementGAX, 0.0);
        // Point 5 is the flash of the poor solution: the same phases from T and p.
        const TEtat& e5 = c->Points[5];
        double Tb = 0, yb = 0, x = 0, y = 0, q = 0;
        TNH3H2O m;
        m.SatPX(c->PEvap, c->XPauvre, Tb, yb);
        EXPECT_NEAR(Tb, 367.52, 0.01);
        EXPECT_GT(e5.T, Tb);
        m.EtatTPW(e5.T, c->PEvap, c->XPauvre, x, y, q);
        EXPECT_NEAR(q, e5.q, 1e-6);
        EXPECT_NEAR((1 - q) * m.HLiq(e5.T, c->PEvap, x) + q * m.HVap(e5.T, c->PEvap, y), e5.h, 1e-3);
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST(NH3CycleGAXTest, RecoveryNeedsAWarmerRectifier) {
    test::CapturedMessages messages;
    // A hot absorber puts the pump outlet above the reflux temperature.
    NH3Inputs in = NH3Defaults(kNH3GAX);
    in.TAbs = 62.0;
    in.Eff = 0.5;
    auto c = NewNH3Cycle(kNH3GAX, in);
    test::Run(*c);
    ASSERT_TRUE(c->Valide);
    ASSERT_LT(c->PincementRect, 0.0);
    ASSERT_GT(c->PincementGAX, 0.0);

    c->SetRecupRect(true);
    c->InitCycle();
    c->Verifier();
    EXPECT_LT(c->PincementRect, 0.0);
    EXPECT_GE(c->PincementGAX, 0.0);
    EXPECT_FALSE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
}

TEST(NH3CycleGAXTest, BothOptionsTogetherBalance) {
    test::CapturedMessages messages;
    auto c = ComputedGAXAt07(true, true);
    ASSERT_TRUE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(c->Points[3].x, c->Colonne->Plateaux[1].y);
    EXPECT_NEAR(c->FlowRiche * (c->Points[14].h - c->Points[1].h), -c->QRect, 0.01);
    test::ExpectBalancesClose(*c);
    ExpectProfileConsistent(*c);
}

TEST(NH3CycleGAXTest, EquilibrerMovesTheEfficiencyToTheTargetPinch) {
    test::CapturedMessages messages;
    auto c = ComputedGAXAt07();
    ASSERT_TRUE(c->Valide);
    const double before = c->PincementGAX;
    c->Equilibrer(5.0);
    EXPECT_EQ(c->PincementCible, 5.0);
    EXPECT_NEAR(c->Eff, 0.709, 0.001);
    EXPECT_LT(c->PincementGAX, before);
    EXPECT_NEAR(c->PincementGAX, 5.02, 0.01);
    EXPECT_TRUE(c->Valide);  // not checked again
    EXPECT_TRUE(messages.texts.empty());
    test::ExpectBalancesClose(*c);
    ExpectProfileConsistent(*c);

    // From the crossed defaults the same target is reached.
    auto d = NewNH3Cycle(kNH3GAX, NH3Defaults(kNH3GAX));
    test::Run(*d);
    d->Equilibrer(5.0);
    EXPECT_NEAR(d->Eff, 0.709, 0.001);
    EXPECT_NEAR(d->PincementGAX, 5.02, 0.01);
}

}  // namespace
}  // namespace kelvara
