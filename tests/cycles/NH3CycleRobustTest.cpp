// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the user types, a check-and-compute of the ammonia-water cycles (and
// the GAX balancing) ends, in bounded time, without crashing; whenever the
// check passes and the results are numbers, the mass balances close.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "cycles/NH3CycleSupport.h"

namespace kelvara {
namespace {

using test::NH3Defaults;
using test::NH3Inputs;
using test::NewNH3Cycle;

struct Grid {
    std::vector<double> TEvap, TCond, TDes, WRef, Eff;
};

// Time limits are those of an optimised build; checked builds run slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr double kSlowBuild = 10;
#else
constexpr double kSlowBuild = 1;
#endif

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs every combination of the grid as the main window would (check, then
// compute when valid; then, on a computed GAX cycle, the balancing) and returns the
// number of valid cycles.
int RunGrid(std::uint8_t type, bool column, bool recup, const Grid& g, double maxSeconds, bool equilibrer) {
    test::CapturedMessages messages;
    int valid = 0;
    for (double tEvap : g.TEvap)
        for (double tCond : g.TCond)
            for (double tDes : g.TDes)
                for (double w : g.WRef)
                    for (double eff : g.Eff) {
                        NH3Inputs in = NH3Defaults(type);
                        in.TEvap = tEvap;
                        in.TCond = tCond;
                        in.TAbs = tCond;
                        in.TDes = tDes;
                        in.WRef = w;
                        in.Eff = eff;
                        in.Eff_LV = eff;
                        in.Colonne = column;
                        in.RecupRect = recup;
                        const std::string where = "TEvap " + std::to_string(tEvap) + " TCond " +
                                                  std::to_string(tCond) + " TDes " + std::to_string(tDes) +
                                                  " WRef " + std::to_string(w) + " Eff " + std::to_string(eff);
                        SCOPED_TRACE(where);
                        auto c = NewNH3Cycle(type, in);
                        auto start = std::chrono::steady_clock::now();
                        test::Run(*c);
                        EXPECT_LT(Seconds(start), maxSeconds * kSlowBuild);
                        // The plates stay within their array and their limit.
                        EXPECT_GE(c->Colonne->Np, 0);
                        EXPECT_LE(c->Colonne->Np, TColonne::kNpMax);
                        if (column && c->Valide) {
                            EXPECT_EQ(c->Colonne->Plateaux.size(),
                                      static_cast<std::size_t>(c->Colonne->Np) + 2);
                        }
                        if (c->Valide) {
                            ++valid;
                            if (std::isfinite(c->FlowVap) && std::isfinite(c->Points[3].x)) {
                                EXPECT_NEAR(c->FlowRiche - c->FlowPauvre, 1.0, 1e-9);
                                EXPECT_NEAR(c->FlowVap - c->Reflux, 1.0, 1e-9);
                                EXPECT_NEAR(c->FlowVap * c->Points[3].x - c->Reflux * c->Points[7].x, c->WRef,
                                            1e-9 * std::fabs(c->FlowVap) + 1e-9);
                            }
                        }
                        // "Ajuster GAX" is enabled only on a computed cycle.
                        if (equilibrer && type == kNH3GAX && c->Valide) {
                            start = std::chrono::steady_clock::now();
                            c->Equilibrer(5.0);
                            EXPECT_LT(Seconds(start), maxSeconds * kSlowBuild);
                        }
                    }
    return valid;
}

// Temperatures in and out of the usual ranges (a desorber colder than the
// absorber, a condenser warmer than the desorber), purities from the absurd to
// the edge, efficiencies at and beyond their ends.
const Grid kWide{{-30.0, 2.0, 15.0}, {20.0, 45.0}, {25.0, 100.0, 200.0}, {0.5, 0.995, 0.99999},
                 {-0.5, 0.0, 0.7, 1.0, 1.5}};

TEST(NH3CycleRobustTest, SingleEffectWithoutColumn) {
    EXPECT_GT(RunGrid(kNH3SimpleEffet, false, false, kWide, 2.0, false), 0);
    EXPECT_GT(RunGrid(kNH3SimpleEffet, false, true, kWide, 2.0, false), 0);
}

TEST(NH3CycleRobustTest, GAXWithoutColumnAndItsBalancing) {
    EXPECT_GT(RunGrid(kNH3GAX, false, false, kWide, 2.0, true), 0);
    EXPECT_GT(RunGrid(kNH3GAX, false, true, kWide, 5.0, true), 0);
}

// The column's reflux search runs a construction of the plates per trial
// value of its reflux factor: fewer, still wide, points.
const Grid kColumn{{-30.0, 2.0}, {20.0, 45.0}, {25.0, 100.0, 200.0}, {0.5, 0.99999}, {-0.5, 0.0, 1.0, 1.5}};

TEST(NH3CycleRobustTest, SingleEffectWithColumn) {
    EXPECT_GT(RunGrid(kNH3SimpleEffet, true, false, kColumn, 10.0, false), 0);
}

TEST(NH3CycleRobustTest, GAXWithColumn) { EXPECT_GT(RunGrid(kNH3GAX, true, false, kColumn, 10.0, false), 0); }

// Both options: the rectifier-heat solve recomputes the cycle, column included,
// up to 102 times.
const Grid kBoth{{-10.0}, {30.0, 45.0}, {100.0, 200.0}, {0.5, 0.995}, {0.0, 1.0}};

TEST(NH3CycleRobustTest, SingleEffectWithBothOptions) {
    EXPECT_GT(RunGrid(kNH3SimpleEffet, true, true, kBoth, 60.0, false), 0);
}

TEST(NH3CycleRobustTest, GAXWithBothOptions) { EXPECT_GT(RunGrid(kNH3GAX, true, true, kBoth, 60.0, false), 0); }

// Hot desorber, warm evaporator, poor purity: the column's gap to the bottom
// composition does not fall as the reflux rises, and the reflux search would
// otherwise run on for thousands of trials until a plate happens to fail, in each
// of the rectifier-heat solve's up to 102 passes (38 s for one click). The search
// gives up and says so once; the rectifier-heat solve and the GAX balancing,
// which cannot converge on it, stop there (at the heat and efficiency last tried).
TEST(NH3CycleRobustTest, NoRefluxStopsTheSolvesBuiltOnTheColumn) {
    NH3Inputs in = NH3Defaults(kNH3GAX);
    in.TEvap = 15;
    in.TCond = in.TAbs = 20;
    in.TDes = 200;
    in.Eff = in.Eff_LV = 0.1;
    in.WRef = 0.9;
    in.Colonne = in.RecupRect = true;
    test::CapturedMessages messages;
    auto c = NewNH3Cycle(kNH3GAX, in);
    c->InitCycle();
    const auto start = std::chrono::steady_clock::now();
    c->Verifier();  // the GAX checks run the calculation
    // About 0.2 s alone; the limit leaves room for a loaded machine and still
    // tells the runaway (tens of seconds) apart.
    EXPECT_LT(Seconds(start), 2.0 * kSlowBuild);
    EXPECT_TRUE(c->Colonne->RefluxIntrouvable);
    EXPECT_EQ(std::count(messages.texts.begin(), messages.texts.end(), std::string(kMessageRefluxIntrouvable)), 1);

    messages.Discard();
    const auto balance = std::chrono::steady_clock::now();
    c->Equilibrer(5.0);
    EXPECT_LT(Seconds(balance), 2.0 * kSlowBuild);
    EXPECT_EQ(std::count(messages.texts.begin(), messages.texts.end(), std::string(kMessageRefluxIntrouvable)), 1);
}

// An input that cannot be a purity never reaches the cycle.
TEST(NH3CycleRobustTest, PurityAtTheEdgeIsRefusedBeforeAnyCalculation) {
    test::CapturedMessages messages;
    auto c = NewNH3Cycle(kNH3SimpleEffet, NH3Defaults(kNH3SimpleEffet));
    for (double w : {1.0, 0.0}) EXPECT_THROW(c->SetWRef(w), std::invalid_argument);
    test::Run(*c);
    EXPECT_TRUE(c->Valide);
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace kelvara
