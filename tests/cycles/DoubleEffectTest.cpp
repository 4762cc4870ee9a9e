// SPDX-License-Identifier: GPL-3.0-or-later
// Double-effect water-lithium bromide cycles in their three arrangements:
// point layout, mass and energy balances of every component, the checks and
// the balancing of the series arrangements.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "CycleFixtures.h"
#include "TestSupport.h"
#include "cycles/DoubleEffect.h"
#include "properties/H2OLiBr.h"

namespace kelvara {
namespace {

using test::DoubleDefaults;
using test::DoubleInputs;
using test::ExpectPointRows;

// Marks a point-table temperature or quality that the table does not fix, and serves as a bad
// input value below.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Used only in the traces, to tell which of the three arrangements failed.
std::string TypeName(std::uint8_t type) {
    return "arrangement " + std::to_string(type);
}

// Mass (total and LiBr) and energy of every component, written from the
// plant's piping and the points, independently of the duty formulas.
void ExpectBalancesClose(const Tdoubleeffect& c) {
    // The names follow the cycle's fields: rich and poor solution flows, per kilogram of
    // refrigerant leaving the evaporator. They are given for the LP side and the HP side, and the
    // refrigerant share goes to each desorber.
    const auto& p = c.Points;
    const std::uint8_t type = c.TypeCycle;
    const double mr = c.FlowRiche, mp = c.FlowPauvre;
    const double mrHP = c.FlowRiche_HP, mpHP = c.FlowPauvre_HP;
    const double vBP = c.FlowRef_BP, vHP = c.FlowRef_HP;
    // Tolerances scale with the rich flow times the HP vapour enthalpy, a typical energy term.
    // xtol scales with the LiBr carried by the rich solution, so each check is relative to the
    // size of its terms.
    const double scale = mr * std::abs(p[17].h);
    const double tol = 1e-10 * scale;
    const double xtol = 1e-10 * mr * p[1].x;

    // Refrigerant: one unit leaves the evaporator, shared by the two desorbers.
    EXPECT_NEAR(mr - mp, 1.0, 1e-12);
    // The refrigerant is shared by the two desorbers. Both shares must be positive, or one
    // desorber would produce nothing.
    EXPECT_NEAR(vBP + vHP, 1.0, 1e-9);
    EXPECT_GT(vBP, 0.0);
    EXPECT_GT(vHP, 0.0);

    // Absorber and evaporator.
    EXPECT_NEAR(mp * p[6].x, mr * p[1].x, xtol);
    // Heats and works are signed as received by the machine, so each component's inflows plus its
    // heat equal its outflows. QAbs is negative here.
    EXPECT_NEAR(mp * p[6].h + p[10].h + c.QAbs, mr * p[1].h, tol);
    // Expansion valves keep the enthalpy. Here it is the refrigerant valve between condenser and
    // evaporator; next come the solution valve before the absorber (5→6) and the HP condensate
    // valve (18→19).
    EXPECT_EQ(p[9].h, p[8].h);
    EXPECT_NEAR(p[9].h + c.QEvap, p[10].h, tol);
    EXPECT_EQ(p[6].h, p[5].h);

    // HP desorber, HP condenser and its condensate valve.
    EXPECT_NEAR(mrHP, vHP + mpHP, 1e-12 * mr);
    // The HP desorber drives off only water, so the LiBr in (13) equals the LiBr out (14).
    EXPECT_NEAR(mrHP * p[13].x, mpHP * p[14].x, xtol);
    EXPECT_NEAR(mrHP * p[13].h + c.QDes_HP, vHP * p[17].h + mpHP * p[14].h, tol);
    EXPECT_NEAR(vHP * p[17].h + c.QCond_HP, vHP * p[18].h, tol);
    EXPECT_EQ(p[19].h, p[18].h);

    // LP condenser takes the LP vapour and the throttled HP condensate.
    EXPECT_NEAR(vBP * p[7].h + vHP * p[19].h + c.QCond, p[8].h, tol);

    // HP exchanger.
    EXPECT_NEAR(mrHP * (p[13].h - p[12].h), mpHP * (p[14].h - p[15].h), tol);
    // The exchanger duty the cycle reports must be the heat the hot poor solution gives up between
    // 14 and 15.
    EXPECT_NEAR(c.QHX_HP, mpHP * (p[14].h - p[15].h), tol);

    // LP pump and LP exchanger (the hot side comes from the LP desorber, or in
    // the series MP-HP arrangement from the HP exchanger).
    EXPECT_NEAR(mr * p[1].h + c.Wp, mr * p[2].h, tol);
    // In arrangement 3 the LP exchanger's hot side is the HP poor solution after its valve (16);
    // elsewhere it is the LP desorber outlet (4).
    const double hHot = type == 3 ? p[16].h : p[4].h;
    EXPECT_NEAR(mr * (p[3].h - p[2].h), mp * (hHot - p[5].h), tol);
    EXPECT_NEAR(c.QHX, mp * (hHot - p[5].h), tol);
    EXPECT_EQ(p[16].h, p[15].h);

    // LP desorber and the HP pump, by arrangement.
    switch (type) {
        // Point 11 is point 3 itself: the split leaves the state unchanged. The LP desorber gets
        // the rest of the rich flow plus the HP poor solution.
        case 1:  // rich solution split after the LP exchanger; HP poor solution joins the LP desorber
            EXPECT_EQ(p[11], p[3]);
            EXPECT_NEAR((mr - mrHP) + mpHP, mp + vBP, 1e-12 * mr);
            EXPECT_NEAR((mr - mrHP) * p[3].x + mpHP * p[16].x, mp * p[4].x, xtol);
            EXPECT_NEAR((mr - mrHP) * p[3].h + mpHP * p[16].h + c.QDes, mp * p[4].h + vBP * p[7].h, tol);
            EXPECT_NEAR(mrHP * p[11].h + c.Wp_HP, mrHP * p[12].h, tol);
            break;
        // Here the LP pump already delivers at the HP pressure (see PLow in ExpectLayout). So
        // there is no HP pump work, and point 12 repeats point 11.
        case 2:  // all the rich solution through the HP desorber first
            EXPECT_EQ(p[11], p[3]);
            EXPECT_EQ(mrHP, mr);
            EXPECT_NEAR(mpHP, mp + vBP, 1e-12 * mr);
            EXPECT_NEAR(mpHP * p[16].x, mp * p[4].x, xtol);
            EXPECT_NEAR(mpHP * p[16].h + c.QDes, mp * p[4].h + vBP * p[7].h, tol);
            EXPECT_EQ(c.Wp_HP, 0.0);
            EXPECT_EQ(p[12], p[11]);
            break;
        // Arrangement 3 feeds the LP desorber outlet (intermediate solution, point 4) to the HP
        // pump. The HP poor solution is the one that returns to the absorber, so its flow equals
        // mp.
        default:  // all the rich solution through the LP desorber first
            EXPECT_EQ(p[11], p[4]);
            EXPECT_EQ(mpHP, mp);
            EXPECT_NEAR(mr, mrHP + vBP, 1e-12 * mr);
            EXPECT_NEAR(mr * p[3].x, mrHP * p[4].x, xtol);
            EXPECT_NEAR(mr * p[3].h + c.QDes, mrHP * p[4].h + vBP * p[7].h, tol);
            EXPECT_NEAR(mrHP * p[11].h + c.Wp_HP, mrHP * p[12].h, tol);
            break;
    }

    // The whole machine: outside heats and works add up to nothing.
    EXPECT_NEAR(c.QDes_HP + c.QDes + c.QCond_HP + c.QCond + c.QAbs + c.QEvap + c.Wp + c.Wp_HP, 0.0, tol);
    // Bilan is the recovery balance: the HP condenser heat (negative) plus the LP desorber heat,
    // over the LP desorber heat. For example, QDes = 0.5 and QCond_HP = -0.48 give +0.04, a
    // deficit of the LP desorber. Zero means exact recovery.
    EXPECT_NEAR(c.Bilan, (c.QCond_HP + c.QDes) / std::abs(c.QDes), 1e-15);
    // Only the HP desorber is bought heat; the LP desorber is fed by the HP condenser.
    EXPECT_NEAR(c.COP, c.QEvap / c.QDes_HP, 1e-15);
}

// Where each point sits: pressures, concentrations and fixed temperatures.
void ExpectLayout(const Tdoubleeffect& c) {
    const auto& p = c.Points;
    const std::uint8_t t = c.TypeCycle;
    // Point 0 duplicates point 1, and point 20 of the 21 stays at its default state.
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[20], TEtat{});
    // The rich solution after the LP pump is at the HP pressure only in arrangement 2.
    const double PLow = t == 2 ? c.PCond : c.PCond_BP;
    // Quality 0 is saturated liquid and 1 is vapour. Point 4 carries the intermediate
    // concentration in arrangement 3, since the LP desorber comes first there. Point 15 follows
    // the exchanger effectiveness: with T14 = 168, T12 = 100 and Eff_HP = 0.8 it is 168 − 0.8·68 =
    // 113.6.
    ExpectPointRows(c.Points, {
        {1, c.TAbs, c.PEvap, c.XRiche, 0},
        {2, kNaN, PLow, c.XRiche, kNaN},
        {3, kNaN, PLow, c.XRiche, kNaN},
        {4, c.TDes, c.PCond_BP, t == 3 ? c.XInter : c.XPauvre, 0},
        {5, kNaN, t == 3 ? c.PCond : c.PCond_BP, c.XPauvre, 0},
        {6, kNaN, c.PEvap, c.XPauvre, kNaN},
        {7, t == 2 ? p[16].T : p[3].T, c.PCond_BP, 0, 1},
        {8, c.TCond, c.PCond_BP, 0, 0},
        {9, c.TEvap, c.PEvap, 0, kNaN},
        {10, c.TEvap, c.PEvap, 0, 1},
        {12, kNaN, c.PCond, c.XInter, kNaN},
        {13, kNaN, c.PCond, c.XInter, kNaN},
        {14, c.TDes_HP, c.PCond, c.XPauvre_HP, 0},
        {15, p[14].T - c.Eff_HP * (p[14].T - p[12].T), c.PCond, c.XPauvre_HP, 0},
        {16, kNaN, t == 3 ? c.PCond : c.PCond_BP, c.XPauvre_HP, kNaN},
        {17, p[13].T, c.PCond, 0, 1},
        {18, c.TCond_HP, c.PCond, 0, 0},
        {19, c.TCond, c.PCond_BP, 0, kNaN},
    });
    // The LP exchanger cools its hot inlet the same way. The hot inlet is point 16 in arrangement
    // 3 and point 4 otherwise.
    const double Th = t == 3 ? p[16].T : p[4].T;
    EXPECT_DOUBLE_EQ(p[5].T, Th - c.Eff * (Th - p[2].T));
    if (t == 3) {
        // In arrangement 3 the HP poor-solution valve leaves the whole state equal, not only the
        // enthalpy.
        EXPECT_EQ(p[16], p[15]);
    }
}

// The arrangement type must be 1, 2 or 3; a new object has 21 blank points and is not yet valid.
TEST(DoubleEffect, ConstructionSizesThePointsAndChecksTheArrangement) {
    for (std::uint8_t t : {1, 2, 3}) {
        SCOPED_TRACE(TypeName(t));
        Tdoubleeffect c(t);
        EXPECT_EQ(c.TypeCycle, t);
        ASSERT_EQ(c.Points.size(), 21u);
        for (const TEtat& e : c.Points) EXPECT_EQ(e, TEtat{});
        EXPECT_FALSE(c.Valide);
        // The mixture model is owned by the cycle and must be the water-lithium bromide one.
        EXPECT_NE(dynamic_cast<TH2OLiBr*>(c.Mixture.get()), nullptr);
    }
    EXPECT_THROW(Tdoubleeffect(0), std::invalid_argument);
    EXPECT_THROW(Tdoubleeffect(4), std::invalid_argument);

    // The HP setters store kelvins unchanged, as the getters return them.
    Tdoubleeffect c(2);
    c.SetTDes_HP(420.0);
    c.SetTCond_HP(360.0);
    EXPECT_EQ(c.GetTDes_HP(), 420.0);
    EXPECT_EQ(c.GetTCond_HP(), 360.0);
}

// Each arrangement's defaults, written by the cycle selection, must give a working cycle.
TEST(DoubleEffect, DefaultsPassTheCheckWithConsistentPointsAndBalances) {
    for (std::uint8_t t : {1, 2, 3}) {
        SCOPED_TRACE(TypeName(t));
        Tdoubleeffect c(t);
        ASSERT_TRUE(test::Run(c, DoubleDefaults(t)));
        EXPECT_GT(c.Pincement, 0.0);
        EXPECT_GT(c.DTCrist, 0.01);
        EXPECT_GT(c.DTCrist_HP, 0.0);
        EXPECT_GT(c.RC, 0.0);
        EXPECT_GT(c.RC_HP, 0.0);
        // A double effect has one absorber and one evaporator, so the HP duties of those stay
        // zero.
        EXPECT_EQ(c.QAbs_HP, 0.0);
        EXPECT_EQ(c.QEvap_HP, 0.0);
        ExpectLayout(c);
        ExpectBalancesClose(c);
        // A double-effect machine roughly doubles the single-effect COP.
        EXPECT_GT(c.COP, 1.0);
        EXPECT_LT(c.COP, 1.6);
        EXPECT_GT(c.QDes_HP, 0.0);
        EXPECT_LT(c.QCond_HP, 0.0);
        EXPECT_GT(c.QDes, 0.0);
        EXPECT_GT(c.QHX, 0.0);
        EXPECT_GT(c.QHX_HP, 0.0);
    }
}

// InitCycle fixes pressures from pure-water saturation (x = 0) at the condenser and evaporator
// temperatures. It fixes concentrations from solution saturation at the absorber and desorber
// temperatures. The same property calls are repeated here, so exact equality is expected.
TEST(DoubleEffect, InitCycleSetsPressuresAndConcentrations) {
    TH2OLiBr libr;
    for (std::uint8_t t : {1, 2, 3}) {
        SCOPED_TRACE(TypeName(t));
        Tdoubleeffect c(t);
        const DoubleInputs in = DoubleDefaults(t);
        test::Apply(c, in);
        c.InitCycle();
        double p = 0, x = 0, y = 0;
        libr.SatTX(c.TEvap, 0, p, y);
        EXPECT_EQ(c.PEvap, p);
        libr.SatTX(c.TCond, 0, p, y);
        EXPECT_EQ(c.PCond_BP, p);
        libr.SatTX(c.TCond_HP, 0, p, y);
        EXPECT_EQ(c.PCond, p);
        libr.SatTP(c.TAbs, c.PEvap, x, y);
        EXPECT_EQ(c.XRiche, x);
        libr.SatTP(c.TDes_HP, c.PCond, x, y);
        EXPECT_EQ(c.XPauvre_HP, x);
        libr.SatTP(c.TDes, c.PCond_BP, x, y);
        if (t == 3) {
            // The LP desorber's outlet is the intermediate solution; the HP
            // desorber's poor solution returns to the absorber.
            EXPECT_EQ(c.XInter, x);
            EXPECT_EQ(c.XPauvre, c.XPauvre_HP);
        } else {
            EXPECT_EQ(c.XInter, c.XRiche);
            EXPECT_EQ(c.XPauvre, x);
        }
        // Three pressure levels: evaporator < LP condenser < HP condenser.
        EXPECT_LT(c.PEvap, c.PCond_BP);
        EXPECT_LT(c.PCond_BP, c.PCond);
    }
}

// The cases include exchanger efficiencies of 0 and 1 and a pump efficiency of 1, the ends of
// their ranges.
TEST(DoubleEffect, BalancesCloseOverARangeOfInputs) {
    struct Case {
        std::uint8_t type;
        DoubleInputs in;
        const char* why;
    };
    const Case cases[] = {
        {1, {4, 32, 32, 85, 0.7, 0.5, 95, 160, 0.6, 0.7}, "parallel, milder"},
        {1, {2, 34, 34, 89.1, 0.0, 1.0, 94.1, 168, 0.0, 1.0}, "parallel, no exchangers"},
        {1, {2, 34, 34, 89.1, 1.0, 0.6, 94.1, 168, 1.0, 0.6}, "parallel, perfect exchangers"},
        {2, {4, 32, 32, 85, 0.7, 0.5, 95, 150, 0.6, 0.7}, "series HP-MP, milder"},
        {2, {2, 34, 34, 89.1, 1.0, 1.0, 94.1, 149.2, 0.0, 0.6}, "series HP-MP, exchanger limits"},
        {3, {4, 32, 32, 75, 0.7, 0.5, 82.9, 145, 0.6, 0.7}, "series MP-HP, milder"},
        {3, {2, 34, 34, 77.9, 0.0, 0.6, 82.9, 146.8, 1.0, 1.0}, "series MP-HP, exchanger limits"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Tdoubleeffect c(k.type);
        ASSERT_TRUE(test::Run(c, k.in));
        ExpectLayout(c);
        ExpectBalancesClose(c);
    }
}

// The balance must close for each of the eight temperature pairs, not only the defaults.
TEST(DoubleEffect, ParallelSplitAlwaysBalancesTheRecoveredHeat) {
    // The parallel split is chosen so that the HP condenser exactly heats the
    // LP desorber, whatever the temperatures.
    for (double tdesHP : {150.0, 160.0, 168.0, 172.0}) {
        for (double tcondHP : {92.0, 100.0}) {
            SCOPED_TRACE("TDes_HP " + std::to_string(tdesHP) + " TCond_HP " + std::to_string(tcondHP));
            Tdoubleeffect c(1);
            DoubleInputs in = DoubleDefaults(1);
            in.TDes_HP = tdesHP;
            in.TCond_HP = tcondHP;
            ASSERT_TRUE(test::Run(c, in));
            EXPECT_NEAR(c.Bilan, 0.0, 1e-10);
            EXPECT_NEAR(c.FlowRef_BP + c.FlowRef_HP, 1.0, 1e-10);
        }
    }
}

// Each case names the one check expected to fail. The LP crystallisation margin must exceed 0.01 K
// and the HP one 0 K. RC = -1 flags a concentration ratio that is out of order.
TEST(DoubleEffect, InfeasibleInputsFailTheCheck) {
    enum Fails { Crist, CristHP, LowA, LowB, Pinch };
    struct Case {
        std::uint8_t type;
        DoubleInputs in;
        Fails fails;
        const char* why;
    };
    const auto with = [](std::uint8_t t, auto change) { return test::DoubleDefaultsWith(t, change); };
    const Case cases[] = {
        {1,
         with(1,
              [](DoubleInputs& i) {
                  i.TDes = 92;
                  i.TCond_HP = 100;
              }),
         Crist, "parallel, LP poor solution crystallises"},
        {1, with(1, [](DoubleInputs& i) { i.TDes_HP = 180; }), CristHP,
         "parallel, HP poor solution crystallises"},
        {1, with(1, [](DoubleInputs& i) { i.TAbs = 55; }), LowA, "parallel, absorber too hot"},
        {1, with(1, [](DoubleInputs& i) { i.TDes_HP = 120; }), LowB, "parallel, HP desorber too cold"},
        {1, with(1, [](DoubleInputs& i) { i.TCond_HP = 89.1; }), Pinch,
         "parallel, HP condenser no hotter than LP desorber"},
        {2, with(2, [](DoubleInputs& i) { i.TDes = 92; }), Crist,
         "series HP-MP, LP poor solution crystallises"},
        {2, with(2, [](DoubleInputs& i) { i.TDes = 70; }), LowA,
         "series HP-MP, LP desorber gives less than the HP one"},
        {2, with(2, [](DoubleInputs& i) { i.TDes_HP = 110; }), LowB, "series HP-MP, HP desorber too cold"},
        {2, with(2, [](DoubleInputs& i) { i.TCond_HP = 89.1; }), Pinch,
         "series HP-MP, no temperature difference for the recovery"},
        {3, with(3, [](DoubleInputs& i) { i.TDes_HP = 150; }), Crist,
         "series MP-HP, poor solution crystallises in the absorber"},
        {3, with(3, [](DoubleInputs& i) { i.TDes_HP = 170; }), CristHP,
         "series MP-HP, poor solution crystallises at the LP pressure"},
        {3, with(3, [](DoubleInputs& i) { i.TAbs = 50; }), LowA, "series MP-HP, absorber too hot"},
        {3, with(3, [](DoubleInputs& i) { i.TDes_HP = 120; }), LowB, "series MP-HP, HP desorber too cold"},
        {3, with(3, [](DoubleInputs& i) { i.TCond_HP = 70; }), Pinch,
         "series MP-HP, HP condenser colder than LP desorber"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        Tdoubleeffect c(k.type);
        EXPECT_FALSE(test::Run(c, k.in));
        switch (k.fails) {
            case Crist:
                EXPECT_LE(c.DTCrist, 0.01);
                break;
            case CristHP:
                EXPECT_LE(c.DTCrist_HP, 0.0);
                break;
            case LowA:
                EXPECT_EQ(c.RC, -1.0);
                break;
            case LowB:
                EXPECT_EQ(c.RC_HP, -1.0);
                break;
            case Pinch:
                EXPECT_LE(c.Pincement, 0.0);
                break;
        }
        // A failed check stops Run before Calculer, so no point is computed.
        EXPECT_EQ(c.Points[1], TEtat{});  // not computed
    }
}

// Bilan of a series cycle at one value of its balancing temperature, on a
// fresh object.
double BilanAt(std::uint8_t type, DoubleInputs in, double unknownK) {
    // A fresh object and Calcul, without Verifier or Calculer, give the raw Bilan at that
    // temperature. This is the function Equilibrer zeroes, with TDes_HP as the unknown in
    // arrangement 2 and TDes in arrangement 3.
    Tdoubleeffect c(type);
    test::Apply(c, in);
    if (type == 2)
        c.SetTDes_HP(unknownK);
    else
        c.SetTDes(unknownK);
    c.InitCycle();
    c.Calcul();
    return c.Bilan;
}

// Equilibrer must close the balance without a message, move only the balancing temperature, and
// leave the last calculation in the object.
TEST(DoubleEffect, EquilibrerBalancesTheSeriesArrangements) {
    for (std::uint8_t t : {2, 3}) {
        SCOPED_TRACE(TypeName(t));
        test::CapturedMessages messages;
        Tdoubleeffect c(t);
        DoubleInputs in = DoubleDefaults(t);
        // Start away from the balance.
        if (t == 2)
            in.TDes_HP += 4;
        else
            in.TDes -= 2;
        ASSERT_TRUE(test::Run(c, in));
        EXPECT_GT(std::abs(c.Bilan), 1e-3);
        c.Equilibrer();
        EXPECT_NEAR(c.Bilan, 0.0, 1e-9);
        EXPECT_TRUE(messages.texts.empty());
        ExpectBalancesClose(c);
        ExpectLayout(c);
        // Only the balancing temperature moved; the object holds the last
        // calculation at that temperature.
        const double moved = t == 2 ? c.TDes_HP : c.TDes;
        EXPECT_EQ(t == 2 ? c.TDes : c.TDes_HP, (t == 2 ? in.TDes : in.TDes_HP) + kZeroCelsius);
        // Exact equality proves that the stored state comes from a calculation at the final
        // temperature, not from an earlier iterate.
        EXPECT_EQ(c.Bilan, BilanAt(t, in, moved));
    }
}

// Starting 1.5 K below and above the defaults, both runs must reach one root within 1e-6 K.
TEST(DoubleEffect, EquilibrerFindsTheSameBalanceFromBothSides) {
    for (std::uint8_t t : {2, 3}) {
        SCOPED_TRACE(TypeName(t));
        double found[2] = {0, 0};
        int k = 0;
        for (double shift : {-1.5, 1.5}) {
            Tdoubleeffect c(t);
            DoubleInputs in = DoubleDefaults(t);
            (t == 2 ? in.TDes_HP : in.TDes) += shift;
            ASSERT_TRUE(test::Run(c, in));
            c.Equilibrer();
            found[k++] = t == 2 ? c.TDes_HP : c.TDes;
        }
        EXPECT_NEAR(found[0], found[1], 1e-6);
    }
}

// From a balanced state, the second Equilibrer must apply exactly one step u − F/J. J is a forward
// difference over 0.01 K. Exact equality holds only if Equilibrer uses the same difference and
// takes no second step.
TEST(DoubleEffect, EquilibrerFromABalancedStateTakesOneNewtonStep) {
    for (std::uint8_t t : {2, 3}) {
        SCOPED_TRACE(TypeName(t));
        Tdoubleeffect c(t);
        const DoubleInputs in = DoubleDefaults(t);
        ASSERT_TRUE(test::Run(c, in));
        c.Equilibrer();
        const double u = t == 2 ? c.TDes_HP : c.TDes;
        const double F = BilanAt(t, in, u);
        ASSERT_LT(std::abs(F), 1e-8);
        const double J = (BilanAt(t, in, u + 0.01) - F) / 0.01;
        c.Equilibrer();
        EXPECT_EQ(t == 2 ? c.TDes_HP : c.TDes, u - F / J);
    }
}

// Without this guard, u − F/J with F = NaN would replace the temperature with NaN.
TEST(DoubleEffect, EquilibrerKeepsTheTemperatureWhenTheBalanceIsNotANumber) {
    // An HP pump efficiency of 0 gives an infinite pump enthalpy, hence a
    // Bilan that is not a number: the balancing must not write NaN back.
    test::CapturedMessages messages;
    Tdoubleeffect c(3);
    DoubleInputs in = DoubleDefaults(3);
    in.RdtPompe_HP = 0;
    ASSERT_TRUE(test::Run(c, in));
    ASSERT_TRUE(std::isnan(c.Bilan));
    c.Equilibrer();
    EXPECT_EQ(c.TDes, in.TDes + kZeroCelsius);
    EXPECT_EQ(c.TDes_HP, in.TDes_HP + kZeroCelsius);
}

// The recovery balance decides Valide after the calculation: a deficit of the
// LP desorber at or beyond the tolerance (or a balance that is no number) is
// not a working cycle; a surplus is heat the HP condenser rejects.
TEST(DoubleEffect, CalculerRefusesAnLPDesorberShortOfHeat) {
    // The default arrangement 2 has a positive Bilan above 0.02, used below as a known deficit.
    Tdoubleeffect probe(2);
    ASSERT_TRUE(test::Run(probe, DoubleDefaults(2)));  // the default HP desorber is a little cold
    const double deficit = probe.Bilan;
    ASSERT_GT(deficit, 0.02);
    struct Case {
        const char* what;
        double shiftHP;  // K added to the default HP desorber temperature
        double tolerance;
        double rdtPompeHP;
        bool valide;
    };
    // The deficit is accepted only when the tolerance is strictly above it; equal is refused. A
    // surplus (negative Bilan) is accepted whatever the tolerance.
    const Case cases[] = {
        {"deficit beyond the default tolerance", 0, 0.01, 0.6, false},
        {"tolerance just above the deficit", 0, deficit * 1.001, 0.6, true},
        {"tolerance exactly the deficit", 0, deficit, 0.6, false},
        {"tolerance just below the deficit", 0, deficit * 0.999, 0.6, false},
        {"surplus far beyond the tolerance", 8, 0.01, 0.6, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Tdoubleeffect c(2);
        DoubleInputs in = DoubleDefaults(2);
        in.TDes_HP += k.shiftHP;
        in.RdtPompe_HP = k.rdtPompeHP;
        c.SetToleranceBilan(k.tolerance);
        ASSERT_TRUE(test::Run(c, in));
        EXPECT_EQ(c.Valide, k.valide);
        EXPECT_EQ(c.Unbalanced, !k.valide);
        if (k.shiftHP > 0) {
            EXPECT_LT(c.Bilan, -k.tolerance);
        }
        // The next check starts afresh.
        c.Verifier();
        EXPECT_TRUE(c.Valide);
        EXPECT_FALSE(c.Unbalanced);
    }
    // A balance that is no number (no HP pump efficiency in MP-HP) is refused too.
    test::CapturedMessages messages;
    Tdoubleeffect c(3);
    DoubleInputs in = DoubleDefaults(3);
    in.RdtPompe_HP = 0;
    ASSERT_TRUE(test::Run(c, in));
    EXPECT_FALSE(c.Valide);
    EXPECT_TRUE(c.Unbalanced);
}

// Equilibrer checks the balanced cycle again: margins, ratios and pinch are
// those of the final temperature, not of the one it started from.
TEST(DoubleEffect, EquilibrerLeavesTheChecksOfTheBalancedCycle) {
    // Both starting points are refused by Calculer for a deficit. After Equilibrer, every margin,
    // ratio and pinch must match a fresh run at the final temperature.
    for (std::uint8_t t : {2, 3}) {
        SCOPED_TRACE(TypeName(t));
        Tdoubleeffect c(t);
        DoubleInputs in = DoubleDefaults(t);
        if (t == 2)
            in.TDes_HP = 140;
        else
            in.TDes += 2;  // the LP desorber asks more than the HP condenser gives
        ASSERT_TRUE(test::Run(c, in));
        ASSERT_TRUE(c.Unbalanced);
        c.Equilibrer();
        EXPECT_TRUE(c.Valide);
        EXPECT_FALSE(c.Unbalanced);
        Tdoubleeffect fresh(t);
        (t == 2 ? in.TDes_HP : in.TDes) = (t == 2 ? c.TDes_HP : c.TDes) - kZeroCelsius;
        ASSERT_TRUE(test::Run(fresh, in));
        for (auto [mine, theirs] : {std::pair{c.RC_HP, fresh.RC_HP},
                                    {c.RC, fresh.RC},
                                    {c.DTCrist, fresh.DTCrist},
                                    {c.DTCrist_HP, fresh.DTCrist_HP},
                                    {c.Pincement, fresh.Pincement}})
            EXPECT_NEAR(mine, theirs, 1e-9 * std::max(1.0, std::abs(theirs)));
    }
}

// For arrangement 1 Equilibrer changes nothing: the split already balances the recovery.
TEST(DoubleEffect, EquilibrerLeavesTheParallelArrangementAlone) {
    Tdoubleeffect c(1);
    const DoubleInputs in = DoubleDefaults(1);
    ASSERT_TRUE(test::Run(c, in));
    const double cop = c.COP;
    c.Equilibrer();
    EXPECT_EQ(c.TDes, in.TDes + kZeroCelsius);
    EXPECT_EQ(c.TDes_HP, in.TDes_HP + kZeroCelsius);
    EXPECT_EQ(c.COP, cop);
}

// The steps run one by one, so Calculer and Equilibrer also run on a cycle that failed its check.
// mayPass marks inputs whose check may go either way. The 10 s bound catches an iteration that
// never ends.
TEST(DoubleEffect, BadInputsNeitherCrashNorHang) {
    struct Case {
        std::uint8_t type;
        DoubleInputs in;
        bool mayPass;
        const char* why;
    };
    const auto with = [](std::uint8_t t, auto change) { return test::DoubleDefaultsWith(t, change); };
    const Case cases[] = {
        {1, with(1, [](DoubleInputs& i) { i.TEvap = kNaN; }), false, "NaN evaporator"},
        {2, with(2, [](DoubleInputs& i) { i.TDes_HP = kNaN; }), false, "NaN HP desorber"},
        {3, with(3, [](DoubleInputs& i) { i.TCond_HP = kInf; }), false, "infinite HP condenser"},
        {2, with(2, [](DoubleInputs& i) { i.TDes = -kInf; }), false, "minus infinite LP desorber"},
        {1, with(1, [](DoubleInputs& i) { std::swap(i.TDes, i.TDes_HP); }), false, "desorbers swapped"},
        {3, with(3, [](DoubleInputs& i) { std::swap(i.TEvap, i.TCond_HP); }), false,
         "evaporator and HP condenser swapped"},
        {1,
         with(1,
              [](DoubleInputs& i) {
                  i.Eff_HP = -1;
                  i.Eff = 2;
              }),
         true, "exchanger efficiencies out of range"},
        {2,
         with(2,
              [](DoubleInputs& i) {
                  i.Eff = kNaN;
                  i.Eff_HP = kNaN;
              }),
         true, "NaN exchanger efficiencies"},
        {1, with(1, [](DoubleInputs& i) { i.RdtPompe_HP = 0; }), true, "HP pump efficiency 0"},
        {3,
         with(3,
              [](DoubleInputs& i) {
                  i.RdtPompe = -0.5;
                  i.RdtPompe_HP = 1.5;
              }),
         true, "pump efficiencies out of range"},
        {2, with(2, [](DoubleInputs& i) { i.TDes_HP = 1e5; }), false, "absurd HP desorber"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        test::CapturedMessages messages;
        Tdoubleeffect c(k.type);
        const double seconds = test::Seconds([&] {
            test::Apply(c, k.in);
            EXPECT_NO_THROW(c.InitCycle());
            EXPECT_NO_THROW(c.Verifier());
            if (!k.mayPass) {
                EXPECT_FALSE(c.Valide);
            }
            EXPECT_NO_THROW(c.Calculer());
            EXPECT_NO_THROW(c.Equilibrer());
        });
        EXPECT_LT(seconds, 10.0);
    }
}

}  // namespace
}  // namespace kelvara
