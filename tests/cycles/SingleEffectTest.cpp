// SPDX-License-Identifier: GPL-3.0-or-later
// Single-effect water-lithium bromide cycle: point layout, balances, limits of
// the inputs and the feasibility checks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "CycleFixtures.h"
#include "TestSupport.h"
#include "cycles/SingleEffect.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

using test::ExpectPointRows;
using test::SingleInputs;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Component balances of the single-effect cycle, from the points and flows
// only (not from the duties' formulas): every component's energy and the
// LiBr balance of the absorber and desorber close.
void ExpectBalancesClose(const TSingleEffect& c) {
    const auto& p = c.Points;
    const double mr = c.FlowRiche, mp = c.FlowPauvre;
    const double scale = mr * std::abs(p[3].h) + std::abs(p[7].h);
    const double tol = 1e-10;
    // Mass: one unit of refrigerant leaves the desorber, LiBr stays in solution.
    EXPECT_NEAR(mr - mp, 1.0, 1e-12);
    EXPECT_NEAR(mr * p[1].x, mp * p[4].x, 1e-12 * mr * p[1].x);
    EXPECT_NEAR(mr * p[3].x, mp * p[6].x, 1e-12 * mr * p[1].x);
    // Desorber: rich solution in, poor solution and vapour out.
    EXPECT_NEAR(mr * p[3].h + c.QDes, mp * p[4].h + p[7].h, tol * scale);
    // Absorber: poor solution and vapour in, rich solution out.
    EXPECT_NEAR(mp * p[6].h + p[10].h + c.QAbs, mr * p[1].h, tol * scale);
    // Condenser, evaporator, valves.
    EXPECT_NEAR(p[7].h + c.QCond, p[8].h, tol * scale);
    EXPECT_NEAR(p[9].h + c.QEvap, p[10].h, tol * scale);
    EXPECT_EQ(p[9].h, p[8].h);
    EXPECT_EQ(p[6].h, p[5].h);
    // Exchanger: what the poor solution gives up, the rich solution takes.
    EXPECT_NEAR(mr * (p[3].h - p[2].h), mp * (p[4].h - p[5].h), tol * scale);
    EXPECT_NEAR(c.QHX, -mr * (p[3].h - p[2].h), tol * scale);
    // Pump.
    EXPECT_NEAR(mr * p[1].h + c.Wp, mr * p[2].h, tol * scale);
    // Whole machine.
    EXPECT_NEAR(c.QDes + c.QAbs + c.QEvap + c.QCond + c.Wp, 0.0, tol * scale);
    EXPECT_NEAR(c.COP, c.QEvap / c.QDes, 1e-15);
}

TEST(SingleEffect, NewObjectIsEmpty) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    ASSERT_EQ(c.Points.size(), 11u);
    for (const TEtat& e : c.Points) EXPECT_EQ(e, TEtat{});
    EXPECT_FALSE(c.Valide);
    EXPECT_EQ(c.COP, 0.0);
    EXPECT_EQ(c.WRef, 0.0);
    EXPECT_NE(dynamic_cast<TH2OLiBr*>(c.Mixture.get()), nullptr);
    EXPECT_THROW(TSingleEffect bad(static_cast<TWorkingPair>(7)), std::invalid_argument);
}

TEST(SingleEffect, DefaultsPassTheCheckAndComputeTheDocumentedPoints) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    const SingleInputs in;
    ASSERT_TRUE(test::Run(c, in));

    // Pressures are those of pure water; the end concentrations are in
    // equilibrium with them (round trips through a separate model).
    TH2OLiBr libr;
    double p = 0, y = 0, T = 0;
    EXPECT_NEAR(c.PEvap, libr.Water->PSat(in.TEvap + kZeroCelsius), 1e-6 * c.PEvap);
    EXPECT_NEAR(c.PCond, libr.Water->PSat(in.TCond + kZeroCelsius), 1e-6 * c.PCond);
    EXPECT_NEAR(c.PEvap, 0.7057, 0.01);  // water at 2 degC
    EXPECT_NEAR(c.PCond, 5.32, 0.06);    // water at 34 degC
    libr.SatTX(c.TAbs, c.XRiche, p, y);
    EXPECT_NEAR(p, c.PEvap, 1e-6 * c.PEvap);
    libr.SatPX(c.PCond, c.XPauvre, T, y);
    EXPECT_NEAR(T, c.TDes, 1e-6);
    EXPECT_GT(c.XPauvre, c.XRiche);
    EXPECT_NEAR(c.RC, c.XPauvre / (c.XPauvre - c.XRiche), 1e-12);
    EXPECT_GT(c.DTCrist, 0.0);

    const auto& P = c.Points;
    EXPECT_EQ(P[0], P[1]);
    ExpectPointRows(c.Points, {
        {1, c.TAbs, c.PEvap, c.XRiche, 0},  {4, c.TDes, c.PCond, c.XPauvre, 0},
        {8, c.TCond, c.PCond, 0, 0},        {9, c.TEvap, c.PEvap, 0, kNaN},
        {10, c.TEvap, c.PEvap, 0, 1},       {7, P[3].T, c.PCond, 0, 1},
        {2, kNaN, c.PCond, c.XRiche, kNaN}, {3, kNaN, c.PCond, c.XRiche, kNaN},
        {5, kNaN, c.PCond, c.XPauvre, 0},   {6, kNaN, c.PEvap, c.XPauvre, kNaN},
    });
    // Liquid points carry the model's liquid properties, vapour points the vapour's.
    for (int i : {1, 4, 5, 8}) {
        SCOPED_TRACE("liquid point " + std::to_string(i));
        EXPECT_NEAR(P[i].h, libr.HLiq(P[i].T, P[i].P, P[i].x), 1e-9);
        EXPECT_NEAR(P[i].s, libr.SLiq(P[i].T, P[i].P, P[i].x), 1e-12);
    }
    for (int i : {7, 10}) {
        SCOPED_TRACE("vapour point " + std::to_string(i));
        EXPECT_NEAR(P[i].h, libr.HVap(P[i].T, P[i].P, 0), 1e-9);
        EXPECT_NEAR(P[i].s, libr.SVap(P[i].T, P[i].P, 0), 1e-12);
    }
    // The refrigerant flashes into the evaporator; solution points stay liquid
    // (or nearly) after the pump and the exchanger.
    EXPECT_GT(P[9].q, 0.0);
    EXPECT_LT(P[9].q, 0.2);
    EXPECT_EQ(P[2].q, 0.0);
    EXPECT_NEAR(P[5].T, P[4].T + c.Eff * (P[2].T - P[4].T), 1e-12);
    EXPECT_GT(P[3].T, P[2].T);
    EXPECT_LT(P[3].T, P[4].T);

    // Heats have the documented signs; a single-effect water-lithium bromide
    // machine reaches a COP of about 0.7-0.8.
    EXPECT_GT(c.QDes, 0.0);
    EXPECT_LT(c.QAbs, 0.0);
    EXPECT_GT(c.QEvap, 0.0);
    EXPECT_LT(c.QCond, 0.0);
    EXPECT_LT(c.QHX, 0.0);
    EXPECT_GT(c.Wp, 0.0);
    EXPECT_GT(c.COP, 0.65);
    EXPECT_LT(c.COP, 0.85);
    ExpectBalancesClose(c);
}

TEST(SingleEffect, BalancesCloseOverARangeOfInputs) {
    struct Case {
        SingleInputs in;
        const char* why;
    };
    const Case cases[] = {
        {{}, "defaults"},
        {{5, 30, 30, 65, 0.8, 0.6}, "window design values"},
        {{7, 40, 38, 95, 0.5, 0.9}, "hot condenser"},
        {{2, 34, 34, 89.1, 0.0, 0.6}, "no solution exchanger"},
        {{2, 34, 34, 89.1, 1.0, 1.0}, "perfect exchanger and pump"},
        {{10, 25, 25, 70, 0.95, 0.3}, "mild lift"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        TSingleEffect c(TWorkingPair::H2OLiBr);
        ASSERT_TRUE(test::Run(c, k.in));
        ExpectBalancesClose(c);
        EXPECT_EQ(c.Points[0], c.Points[1]);
    }
}

TEST(SingleEffect, ExchangerAndPumpEfficienciesAtTheirLimits) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    SingleInputs in;
    in.Eff = 0;
    ASSERT_TRUE(test::Run(c, in));
    EXPECT_DOUBLE_EQ(c.Points[5].T, c.Points[4].T);
    EXPECT_DOUBLE_EQ(c.Points[3].h, c.Points[2].h);
    EXPECT_NEAR(c.QHX, 0.0, 1e-9);

    in.Eff = 1;
    ASSERT_TRUE(test::Run(c, in));
    EXPECT_DOUBLE_EQ(c.Points[5].T, c.Points[2].T);

    // A perfect pump reaches the isentropic enthalpy.
    in.RdtPompe = 1;
    ASSERT_TRUE(test::Run(c, in));
    TH2OLiBr libr;
    double Ts = 0, xl = 0, yv = 0, q = 0;
    libr.EtatPSW(c.PCond, c.Points[1].s, c.XRiche, Ts, xl, yv, q);
    EXPECT_NEAR(c.Points[2].h, libr.HLiq(Ts, c.PCond, c.XRiche), 1e-9);
    EXPECT_NEAR(c.Points[2].s, c.Points[1].s, 1e-7);

    // A poorer pump needs more work and leaves the liquid with more entropy.
    const double wIdeal = c.Wp;
    in.RdtPompe = 0.5;
    ASSERT_TRUE(test::Run(c, in));
    EXPECT_NEAR(c.Wp, 2 * wIdeal, 1e-9 * wIdeal);
    EXPECT_GT(c.Points[2].s, c.Points[1].s);
}

TEST(SingleEffect, InfeasibleInputsFailTheCheck) {
    struct Case {
        SingleInputs in;
        bool concentration;
        bool crystallises;
        const char* why;
    };
    const Case cases[] = {
        {{2, 34, 60, 89.1, 0.8, 0.6}, true, false, "absorber too hot: no concentration lift"},
        {{2, 34, 34, 50, 0.8, 0.6}, true, false, "desorber too cold"},
        {{2, 34, 34, 120, 0.8, 0.6}, false, true, "desorber too hot: poor solution crystallises"},
        {{2, 34, 34, 95, 0.8, 0.6}, false, true, "desorber a little too hot"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        TSingleEffect c(TWorkingPair::H2OLiBr);
        EXPECT_FALSE(test::Run(c, k.in));
        if (k.concentration) {
            EXPECT_LE(c.XPauvre, c.XRiche);
            EXPECT_EQ(c.RC, -1.0);
        } else {
            EXPECT_GT(c.RC, 0.0);
        }
        if (k.crystallises) {
            EXPECT_LE(c.DTCrist, 0.0);
        }
        // Nothing was computed.
        EXPECT_EQ(c.Points[1], TEtat{});
        EXPECT_EQ(c.COP, 0.0);
    }
}

TEST(SingleEffect, ColderEvaporatorBringsThePoorSolutionNearerToCrystallisation) {
    // The absorber pressure falls with the evaporator temperature, and with it
    // the margin of the poor solution (the water model holds the pressure of
    // pure water at 274 K below that temperature).
    double previous = std::numeric_limits<double>::infinity();
    for (double tevap : {10.0, 6.0, 4.0, 2.0, 1.0}) {
        SCOPED_TRACE("TEvap " + std::to_string(tevap));
        TSingleEffect c(TWorkingPair::H2OLiBr);
        SingleInputs in;
        in.TEvap = tevap;
        test::Run(c, in);
        EXPECT_LT(c.DTCrist, previous);
        previous = c.DTCrist;
    }
}

TEST(SingleEffect, ChecksKeepPreviousResultsWhenNotValid) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    ASSERT_TRUE(test::Run(c, SingleInputs{}));
    const double cop = c.COP;
    const TEtat p4 = c.Points[4];
    SingleInputs hot;
    hot.TAbs = 60;
    EXPECT_FALSE(test::Run(c, hot));
    EXPECT_EQ(c.COP, cop);
    EXPECT_EQ(c.Points[4], p4);
}

// The ammonia-water model has no crystallisation line: the check refuses it.
TEST(SingleEffect, AmmoniaWaterModelIsCreatedButCannotBeChecked) {
    test::CapturedMessages messages;
    TSingleEffect c(TWorkingPair::NH3H2O);
    EXPECT_NE(dynamic_cast<TNH3H2O*>(c.Mixture.get()), nullptr);
    EXPECT_EQ(c.Points.size(), 11u);
    test::Apply(c, SingleInputs{});
    c.InitCycle();
    EXPECT_THROW(c.Verifier(), std::runtime_error);
    EXPECT_FALSE(c.Valide);
}

// Whatever is typed, the model returns in bounded time and never crashes; a
// check on non-numbers never passes. The cycle is also computed regardless of
// the check, as a stress of the property solves.
TEST(SingleEffect, BadInputsNeitherCrashNorHang) {
    struct Case {
        SingleInputs in;
        bool mayPass;
        const char* why;
    };
    const Case cases[] = {
        {{kNaN, 34, 34, 89.1, 0.8, 0.6}, false, "NaN evaporator"},
        {{2, 34, 34, kNaN, 0.8, 0.6}, false, "NaN desorber"},
        {{2, 34, kInf, 89.1, 0.8, 0.6}, true, "infinite absorber"},
        {{2, -kInf, 34, 89.1, 0.8, 0.6}, false, "minus infinite condenser"},
        {{89.1, 34, 34, 2, 0.8, 0.6}, false, "evaporator and desorber swapped"},
        {{40, 34, 34, 89.1, 0.8, 0.6}, true, "evaporator above the condenser"},
        {{2, 34, 34, 89.1, kNaN, kNaN}, true, "NaN efficiencies"},
        {{2, 34, 34, 89.1, -0.5, 0.6}, true, "negative exchanger efficiency"},
        {{2, 34, 34, 89.1, 1.5, 0.6}, true, "exchanger efficiency above 1"},
        {{2, 34, 34, 89.1, 0.8, 0.0}, true, "pump efficiency 0"},
        {{2, 34, 34, 89.1, 0.8, -0.6}, true, "negative pump efficiency"},
        {{2, 34, 34, 89.1, 0.8, 1.5}, true, "pump efficiency above 1"},
        {{-300, 34, 34, 89.1, 0.8, 0.6}, true, "below absolute zero"},
        {{2, 34, 34, 1e6, 0.8, 0.6}, false, "absurdly hot desorber"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        test::CapturedMessages messages;
        TSingleEffect c(TWorkingPair::H2OLiBr);
        const double seconds = test::Seconds([&] {
            test::Apply(c, k.in);
            EXPECT_NO_THROW(c.InitCycle());
            EXPECT_NO_THROW(c.Verifier());
            if (!k.mayPass) {
                EXPECT_FALSE(c.Valide);
            }
            EXPECT_NO_THROW(c.Calculer());
        });
        EXPECT_LT(seconds, 5.0);
    }
}

TEST(SingleEffect, PumpEfficiencyZeroGivesNonFiniteWorkWithoutCrashing) {
    test::CapturedMessages messages;
    TSingleEffect c(TWorkingPair::H2OLiBr);
    SingleInputs in;
    in.RdtPompe = 0;
    // The check does not look at the pump; the division by zero shows in the results.
    EXPECT_TRUE(test::Run(c, in));
    EXPECT_FALSE(std::isfinite(c.Points[2].h));
    EXPECT_FALSE(std::isfinite(c.Wp));
}

}  // namespace
}  // namespace kelvara
