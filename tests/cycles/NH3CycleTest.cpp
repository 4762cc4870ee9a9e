// SPDX-License-Identifier: GPL-3.0-or-later
// Ammonia-water single-effect cycle: preparation, purity checks, the points and
// balances of a calculation, and the two options (column, rectifier heat).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "TestSupport.h"
#include "common/NumberText.h"
#include "cycles/NH3CycleSupport.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

using test::NH3Defaults;
using test::NH3Inputs;
using test::NewNH3Cycle;

// Kind 1 is the plain single effect and kind 2 the GAX variant; each gets 15 points, a column
// object and an ammonia-water mixture, with both options off.
TEST(NH3CycleTest, ConstructionSetsKindPointsAndColumn) {
    TNH3Cycle se(kNH3SimpleEffet);
    EXPECT_EQ(se.TypeCycle, 1);
    EXPECT_FALSE(se.GAX);
    EXPECT_EQ(se.Points.size(), 15u);
    ASSERT_NE(se.Colonne, nullptr);
    EXPECT_NE(dynamic_cast<TNH3H2O*>(se.Mixture.get()), nullptr);
    EXPECT_FALSE(se.OptColonne);
    EXPECT_FALSE(se.OptRecupRect);

    TNH3Cycle gax(kNH3GAX);
    EXPECT_EQ(gax.TypeCycle, 2);
    EXPECT_TRUE(gax.GAX);

    // Kinds 0 and 3, on either side of the accepted values 1 and 2, must throw rather than build a
    // cycle of unknown layout.
    EXPECT_THROW(TNH3Cycle(0), std::invalid_argument);
    EXPECT_THROW(TNH3Cycle(3), std::invalid_argument);
}

TEST(NH3CycleTest, PurityOutsideTheOpenRangeIsRefused) {
    TNH3Cycle c(kNH3SimpleEffet);
    // A known good purity is set first, so each refused value below can be checked to leave WRef
    // untouched.
    c.SetWRef(0.995);
    // The range is open: the ends 0 and 1 are refused, and so are NaN and infinity, which fail any
    // ordered comparison.
    for (double w : {1.0, 1.2, 0.0, -0.1, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(w);
        try {
            c.SetWRef(w);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Le titre en réfrigérant doit être strictement compris entre 0 et 100 %");
        }
        // A refused value must not be stored, even partly, before the exception leaves SetWRef.
        EXPECT_EQ(c.WRef, 0.995);
    }
    // A purity just below 1 is still inside the open range and is kept exactly.
    c.SetWRef(0.99999);
    EXPECT_EQ(c.WRef, 0.99999);
}

TEST(NH3CycleTest, InitCycleTakesPressuresFromThePurityAndTheGlide) {
    test::CapturedMessages messages;
    auto c = NewNH3Cycle(kNH3SimpleEffet, NH3Defaults(kNH3SimpleEffet));
    // InitCycle alone is enough to derive the pressures and end concentrations; no Verifier or
    // Calculer call is needed here.
    c->InitCycle();
    TNH3H2O m;
    double p = 0, y = 0, x = 0, T = 0;
    m.SatTX(c->TEvap - 10.0, 0.995, p, y);  // evaporator inlet: outlet minus the glide
    EXPECT_DOUBLE_EQ(c->PEvap, p);
    m.SatTX(c->TCond, 0.995, p, y);
    EXPECT_DOUBLE_EQ(c->PCond, p);
    // The rich concentration is the liquid at absorber temperature in equilibrium at evaporator
    // pressure; the poor one uses desorber temperature and condenser pressure.
    m.SatTP(c->TAbs, c->PEvap, x, y);
    EXPECT_DOUBLE_EQ(c->XRiche, x);
    m.SatTP(c->TDes, c->PCond, x, y);
    EXPECT_DOUBLE_EQ(c->XPauvre, x);
    // These equalities hold only while the default purity is 0.995, since that value is written
    // into every saturation call here.
    m.SatPY(c->PCond, 0.995, T, x);
    EXPECT_DOUBLE_EQ(c->TRosee, T);
    // A rich solution weaker than the poor one would make the circulation ratio negative.
    EXPECT_GT(c->XRiche, c->XPauvre);
    EXPECT_TRUE(messages.texts.empty());
}

TEST(NH3CycleTest, DefaultCycleComputesItsPointsAndBalances) {
    test::CapturedMessages messages;
    auto c = NewNH3Cycle(kNH3SimpleEffet, NH3Defaults(kNH3SimpleEffet));
    test::Run(*c);
    ASSERT_TRUE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
    test::ExpectBalancesClose(*c);

    const auto& p = c->Points;
    // The ammonia balance gives the rich flow per unit of refrigerant: with WRef 0.995, XPauvre
    // 0.3 and XRiche 0.4, RC = 0.695 / 0.1 = 6.95.
    EXPECT_DOUBLE_EQ(c->RC, (c->WRef - c->XPauvre) / (c->XRiche - c->XPauvre));
    EXPECT_EQ(c->FlowRiche, c->RC);
    // Places of the fixed points.
    EXPECT_EQ(p[0].T, c->TAbs);
    EXPECT_EQ(p[0].P, c->PEvap);
    EXPECT_EQ(p[4].T, c->TDes);
    EXPECT_EQ(p[9].T, c->TCond);
    EXPECT_EQ(p[12].T, c->TEvap);
    EXPECT_EQ(p[8].x, c->WRef);
    EXPECT_EQ(p[8].q, 1.0);
    EXPECT_DOUBLE_EQ(p[8].T, c->TRosee);
    EXPECT_EQ(p[7].T, p[8].T);
    EXPECT_EQ(p[7].q, 0.0);
    // Points 1 to 5, 7 to 10 and 14 sit at condenser pressure; the others sit at evaporator
    // pressure.
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9, 10, 14}) EXPECT_EQ(p[i].P, c->PCond) << i;
    for (int i : {0, 6, 11, 12, 13}) EXPECT_EQ(p[i].P, c->PEvap) << i;
    // Liquid/vapour exchanger, valves, solution exchanger.
    EXPECT_DOUBLE_EQ(p[13].T, p[12].T + c->Eff_LV * (p[9].T - p[12].T));
    // Per unit of refrigerant, the liquid gives up exactly what the vapour takes, within rounding
    // of the enthalpy calls.
    EXPECT_NEAR(p[10].h, p[9].h - (p[13].h - p[12].h), 1e-9);
    // Both valves expand at constant enthalpy.
    EXPECT_EQ(p[11].h, p[10].h);
    EXPECT_EQ(p[6].h, p[5].h);
    EXPECT_EQ(p[14], p[1]);  // no heat returned
    // The poor solution is cooled from point 4 towards the temperature of point 14, which is the
    // rich solution before it is heated.
    EXPECT_DOUBLE_EQ(p[5].T, p[4].T + c->Eff * (p[14].T - p[4].T));
    EXPECT_NEAR(c->FlowRiche * (p[2].h - p[14].h), c->FlowPauvre * (p[4].h - p[5].h), 1e-9);
    EXPECT_GT(p[1].h, p[0].h);  // pump work
    EXPECT_EQ(c->QHX_LV, p[9].h - p[10].h);
    // The single effect still reports both pinches, while its GAX fraction stays zero.
    EXPECT_EQ(c->PincementGAX, p[5].T - p[2].T);
    EXPECT_EQ(c->PincementRect, p[7].T - p[1].T);
    EXPECT_EQ(c->FractionGAX, 0.0);
    // Heat given off by the rectifier, absorber and condenser carries a negative sign.
    EXPECT_LT(c->QRect, 0.0);
    EXPECT_LT(c->QAbs, 0.0);
    EXPECT_LT(c->QCond, 0.0);
    // The COP is pinned to its default value within 0.001, so any change in the property model or
    // the point sequence shows up here.
    EXPECT_NEAR(c->COP, 0.523, 0.001);
}

TEST(NH3CycleTest, DesorberVapourIsInEquilibriumWithTheFeed) {
    test::CapturedMessages messages;
    TNH3H2O m;
    struct Case {
        double Eff;
        bool twoPhase;
        const char* why;
    };
    const Case cases[] = {
        {0.8, true, "warm feed, already boiling: vapour at the feed temperature"},
        {0.3, false, "cold feed: vapour of the rich solution at its bubble point"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        NH3Inputs in = NH3Defaults(kNH3SimpleEffet);
        in.Eff = t.Eff;
        auto c = NewNH3Cycle(kNH3SimpleEffet, in);
        test::Run(*c);
        ASSERT_TRUE(c->Valide);
        const auto& p = c->Points;
        // The exchanger effectiveness decides whether the rich solution reaches the desorber
        // already boiling; each case checks that the intended branch was taken.
        ASSERT_EQ(p[2].q > 0, t.twoPhase);
        double T = 0, x = 0, y = 0;
        if (t.twoPhase) {
            // The vapour leaving the desorber takes the composition of saturated vapour at the
            // feed temperature.
            m.SatTP(p[2].T, c->PCond, x, y);
            EXPECT_EQ(p[3].T, p[2].T);
        } else {
            // y12 of the purity check.
            m.SatPX(c->PCond, c->XRiche, T, y);
            EXPECT_DOUBLE_EQ(p[3].T, T);
        }
        EXPECT_DOUBLE_EQ(p[3].x, y);
        EXPECT_DOUBLE_EQ(p[3].h, m.HVap(p[3].T, c->PCond, y));
        test::ExpectBalancesClose(*c);
    }
}

TEST(NH3CycleTest, NoLiquidVapourExchangeAtZeroEfficiency) {
    test::CapturedMessages messages;
    NH3Inputs in = NH3Defaults(kNH3SimpleEffet);
    in.Eff_LV = 0.0;
    auto c = NewNH3Cycle(kNH3SimpleEffet, in);
    test::Run(*c);
    ASSERT_TRUE(c->Valide);
    const auto& p = c->Points;
    // At zero effectiveness, the vapour leaves at evaporator temperature and the liquid keeps its
    // condenser enthalpy.
    EXPECT_EQ(p[13].T, p[12].T);
    EXPECT_EQ(p[10].h, p[9].h);
    EXPECT_EQ(c->QHX_LV, 0.0);
    test::ExpectBalancesClose(*c);
}

// The two purity corrections of a rectifier without column, with their exact texts.
TEST(NH3CycleTest, PurityIsCorrectedWithoutColumn) {
    TNH3H2O m;
    // Both cycle kinds apply the same two corrections.
    for (std::uint8_t type : {kNH3SimpleEffet, kNH3GAX}) {
        SCOPED_TRACE(static_cast<int>(type));
        NH3Inputs in = NH3Defaults(type);
        in.Eff = 0.7;

        // Too pure for one stage at total reflux: lowered to ymax.
        in.WRef = 0.99999;
        {
            test::CapturedMessages messages;
            auto c = NewNH3Cycle(type, in);
            c->InitCycle();
            const double pCond = c->PCond;
            double T = 0, xe = 0, y12 = 0, ymax = 0, Tb = 0;
            // y12 is the vapour over the rich solution at its bubble point, and xe is the liquid
            // in equilibrium with the requested vapour; xe above y12 means one stage cannot reach
            // that vapour.
            m.SatPX(pCond, c->XRiche, T, y12);
            m.SatPY(pCond, in.WRef, T, xe);
            ASSERT_GT(xe, y12);
            // ymax is the vapour over a liquid of composition y12, the best one stage at total
            // reflux can give.
            m.SatPX(pCond, y12, Tb, ymax);
            // Verifier overwrites WRef and the dew temperature, marks the cycle invalid and sends
            // one message.
            c->Verifier();
            EXPECT_FALSE(c->Valide);
            EXPECT_DOUBLE_EQ(c->WRef, ymax);
            EXPECT_DOUBLE_EQ(c->TRosee, Tb);
            ASSERT_EQ(messages.texts.size(), 1u);
            EXPECT_EQ(messages.texts[0],
                      "titre réfrigérant trop élevé sans colonne de rectification\r"
                      "Le titre en réfrigérant doit être inférieur à " +
                          FloatToStrF(ymax * 100, 4) +
                          "\r(Reflux total)Le titre en réfrigérant va été corrigé ( = ymax) ");
            // The next calculation starts from the corrected purity and passes.
            c->InitCycle();
            c->Verifier();
            EXPECT_TRUE(c->Valide);
            EXPECT_EQ(messages.texts.size(), 1u);
        }

        // Less pure than the desorber vapour: raised to y12.
        in.WRef = 0.9;
        {
            test::CapturedMessages messages;
            auto c = NewNH3Cycle(type, in);
            c->InitCycle();
            double T = 0, y12 = 0;
            m.SatPX(c->PCond, c->XRiche, T, y12);
            // This correction applies only when the requested purity is below y12.
            ASSERT_LT(0.9, y12);
            c->Verifier();
            EXPECT_FALSE(c->Valide);
            EXPECT_DOUBLE_EQ(c->WRef, y12);
            ASSERT_EQ(messages.texts.size(), 1u);
            // y12 is printed with four decimals, like the requested 0.9 in the same message.
            EXPECT_EQ(messages.texts[0], " Rectifieur inutile\rtitre vapeur 12\" : " + FloatToStrF(y12, 4) +
                                             "> titre Refrigérant : 0.9000\r"
                                             "Le titre en réfrigérant va été corrigé ( = y12\") ");
        }

        // The column reaches either purity: no correction.
        for (double w : {0.99999, 0.9}) {
            SCOPED_TRACE(w);
            test::CapturedMessages messages;
            in.WRef = w;
            in.Colonne = true;
            auto c = NewNH3Cycle(type, in);
            c->InitCycle();
            c->Verifier();
            EXPECT_EQ(c->WRef, w);
            for (const std::string& t : messages.texts) EXPECT_EQ(t.find("corrigé"), std::string::npos) << t;
            // `in` is reused by the following iterations and by the outer loop over types, so the
            // column is switched off again.
            in.Colonne = false;
        }
    }
}

TEST(NH3CycleTest, HotAbsorberFailsTheConcentrationCheck) {
    test::CapturedMessages messages;
    NH3Inputs in = NH3Defaults(kNH3SimpleEffet);
    // At 140 °C the absorber liquid is no richer than the poor solution; Verifier then sets RC to
    // -1 and marks the cycle invalid.
    in.TAbs = 140.0;
    auto c = NewNH3Cycle(kNH3SimpleEffet, in);
    c->InitCycle();
    c->Verifier();
    EXPECT_LE(c->XRiche, c->XPauvre);
    EXPECT_EQ(c->RC, -1.0);
    EXPECT_FALSE(c->Valide);
}

TEST(NH3CycleTest, ColumnGivesTheVapourOfThePlateBelowTheTop) {
    test::CapturedMessages messages;
    NH3Inputs in = NH3Defaults(kNH3SimpleEffet);
    auto plain = NewNH3Cycle(kNH3SimpleEffet, in);
    test::Run(*plain);
    in.Colonne = true;
    auto c = NewNH3Cycle(kNH3SimpleEffet, in);
    test::Run(*c);
    ASSERT_TRUE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
    const auto& p = c->Points;
    // The column is fed by point 2, drains at point 4 and delivers point 8 at its top.
    EXPECT_EQ(c->ColAlim.x, p[2].x);
    EXPECT_EQ(c->ColAlim.h, p[2].h);
    EXPECT_EQ(c->ColPied.x, p[4].x);
    EXPECT_EQ(c->ColPied.h, p[4].h);
    EXPECT_EQ(c->ColTete.x, p[8].x);
    EXPECT_EQ(c->ColTete.h, p[8].h);
    const TColonne& col = *c->Colonne;
    EXPECT_EQ(col.Np, 4);
    EXPECT_EQ(col.P, c->PCond);
    ASSERT_EQ(col.Plateaux.size(), 6u);
    // Point 3 is the vapour of plate 1, the plate below the top, not the vapour of the feed.
    EXPECT_EQ(p[3].T, col.Plateaux[1].T);
    EXPECT_EQ(p[3].x, col.Plateaux[1].y);
    EXPECT_EQ(p[3].h, col.Plateaux[1].hv);
    EXPECT_LT(col.Ecart, 0.0);
    // Plates strip the vapour of water before the rectifier: less reflux, less heat.
    EXPECT_GT(p[3].x, plain->Points[3].x);
    EXPECT_LT(c->Reflux, plain->Reflux);
    EXPECT_GT(c->QRect, plain->QRect);
    test::ExpectBalancesClose(*c);
}

TEST(NH3CycleTest, RectifierHeatReturnedToTheRichSolution) {
    // The returned heat is checked both with and without the column.
    for (bool column : {false, true}) {
        SCOPED_TRACE(column ? "with the column" : "without the column");
        test::CapturedMessages messages;
        NH3Inputs in = NH3Defaults(kNH3SimpleEffet);
        in.Colonne = column;
        in.RecupRect = true;
        auto c = NewNH3Cycle(kNH3SimpleEffet, in);
        test::Run(*c);
        ASSERT_TRUE(c->Valide);
        EXPECT_TRUE(messages.texts.empty());
        const auto& p = c->Points;
        // Point 14 is the rich solution after it takes the rectifier heat, so it ends warmer than
        // the pump outlet.
        EXPECT_GT(p[14].h, p[1].h);
        EXPECT_GT(p[14].T, p[1].T);
        EXPECT_EQ(p[14].x, c->XRiche);
        // The solve converged: what the rich solution took is what the rectifier gave.
        EXPECT_NEAR(c->FlowRiche * (p[14].h - p[1].h), -c->QRect, 0.01);
        EXPECT_DOUBLE_EQ(p[5].T, p[4].T + c->Eff * (p[14].T - p[4].T));
        test::ExpectBalancesClose(*c);

        // Off again: point 14 is the pump outlet and the heat leaves the cycle.
        c->SetRecupRect(false);
        test::Run(*c);
        EXPECT_EQ(p[14], p[1]);
        test::ExpectBalancesClose(*c);
    }
}

}  // namespace
}  // namespace kelvara
