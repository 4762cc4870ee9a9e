// SPDX-License-Identifier: GPL-3.0-or-later
// The rating of a sized machine: its own design conditions give its design
// point back, capacity follows the loops' temperatures the way a machine's
// does, a point that cannot exist says why, and sizing refuses loops that
// cannot work.

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "cycles/SingleEffect.h"
#include "mainwindow/MainFlow.h"
#include "rating/Rating.h"
#include "storage/Preferences.h"

namespace kelvara {
namespace {

// The cycle's defaults as the menu selects them, 100 kW of cooling.
struct Design {
    // Built the way the main window starts: FormCreate with default preferences, then SelectCycle
    // loads that cycle's defaults, so CurrentCycle and DebitRef give the design cycle and its
    // refrigerant flow for 100 kW of cooling.
    TMainFlow flow;
    explicit Design(TCycleKind kind) {
        flow.FormCreate(TPreferences());
        flow.SelectCycle(kind);
    }
};

// Design loops for each cycle: hot water at 100 °C for the single effect and 180 °C for every
// double-effect kind, cooling water at 25 °C, chilled water at 12 °C. The second value of each
// pair is the flow in kg/s: at 4.78 kg/s and 4.18 kJ/(kg K), 100 kW cools the chilled water by
// about 5 K, from 12 to 7 °C.
TLoops LoopsFor(TCycleKind kind, TCoolingArrangement arrangement = TCoolingArrangement::Series) {
    TLoops l;
    l.hot = {kind == TCycleKind::LiBrSingleEffect ? 100.0 : 180.0, 5.0};
    l.cooling = {25.0, 10.0};
    l.chilled = {12.0, 4.78};
    l.arrangement = arrangement;
    return l;
}

// On a refused sizing the failure is recorded with its message and a default TMachine is returned,
// so the calling test goes on but has already failed.
TMachine Sized(TCycleKind kind, TCoolingArrangement arrangement = TCoolingArrangement::Series) {
    Design d(kind);
    const TSizing s = SizeMachine(*d.flow.CurrentCycle(), kind, d.flow.DebitRef(), LoopsFor(kind, arrangement));
    EXPECT_TRUE(s.machine) << s.message;
    return s.machine.value_or(TMachine{});
}

// The tolerance scales with |expected|, so an expected value of zero demands exact equality.
void ExpectRel(double actual, double expected, double rtol, const char* what) {
    EXPECT_NEAR(actual, expected, rtol * std::fabs(expected)) << what;
}

TEST(Rating, DesignConditionsGiveTheDesignPointBack) {
    const struct {
        TCycleKind kind;
        TCoolingArrangement cooling;
    } cases[] = {
        {TCycleKind::LiBrSingleEffect, TCoolingArrangement::Series},
        {TCycleKind::LiBrSingleEffect, TCoolingArrangement::Parallel},
        {TCycleKind::LiBrDoubleParallel, TCoolingArrangement::Series},
        {TCycleKind::LiBrDoubleSeriesHPMP, TCoolingArrangement::Series},
        {TCycleKind::LiBrDoubleSeriesMPHP, TCoolingArrangement::Parallel},
    };
    // Each case sizes on its own design loops and then rates at those same loops, so the rating
    // must reproduce the cycle that was sized.
    for (const auto& c : cases) {
        SCOPED_TRACE(CycleIndex(c.kind));
        Design d(c.kind);
        const TSingleEffect& cycle = *d.flow.CurrentCycle();
        const TSizing s = SizeMachine(cycle, c.kind, d.flow.DebitRef(), LoopsFor(c.kind, c.cooling));
        ASSERT_TRUE(s.machine) << s.message;
        const TMachine& m = *s.machine;
        // Every exchanger must have been given a positive UA. The single effect's recuperator is
        // the one exchanger left unchecked.
        for (TExchanger e : kExchangers) {
            if (e != TExchanger::Recuperateur || c.kind != TCycleKind::LiBrSingleEffect) {
                EXPECT_GT(m.UAOf(e), 0) << ExchangerKey(e);
            }
        }

        // Rated at m.design, the loops the machine was sized for.
        TRatingPoint p = RateMachine(m, m.design);
        ASSERT_TRUE(p.valide) << (p.messages.empty() ? "" : p.messages[0]);
        const double kW = d.flow.DebitRef();
        // The cycle's duties are per unit of refrigerant flow, so they are scaled by DebitRef. Its
        // absorber and condenser duties carry the opposite sign to the rating's, hence the minus.
        ExpectRel(p.COP, cycle.COP, 1e-6, "COP");
        ExpectRel(p.duties.QEvap, kW * cycle.QEvap, 1e-6, "QEvap");
        ExpectRel(p.duties.QAbs, -kW * cycle.QAbs, 1e-6, "QAbs");
        ExpectRel(p.duties.QCond, -kW * cycle.QCond, 1e-6, "QCond");
        ExpectRel(p.duties.QDes, kW * cycle.QDes, 1e-6, "QDes");
        EXPECT_NEAR(p.temps.TDes, cycle.TDes, 1e-6);
        // The chilled water leaves colder by the duty over its capacity rate.
        EXPECT_NEAR(p.outlets.chilled, 12.0 - p.duties.QEvap / (4.78 * 4.18), 1e-9);

        // The main window shown those temperatures agrees with the rating.
        ShowInFlow(d.flow, p);
        // Showing the point in the flow must leave it valid.
        EXPECT_TRUE(p.valide);
        // After ShowInFlow the window's cycle and refrigerant flow must come from the rating and
        // not from the earlier design.
        ExpectRel(d.flow.CurrentCycle()->COP, p.COP, 1e-9, "COP in the flow");
        ExpectRel(d.flow.DebitRef(), p.debitRef, 1e-9, "refrigerant flow in the flow");
    }
}

// Capacity at hot-water (or cooling-water) inlet temperatures around the design.
std::vector<double> Capacities(const TMachine& m, double TLoop::*field, TLoop TLoops::*loop,
                               std::initializer_list<double> values) {
    // Only the one field chosen through the member pointers changes, and every other loop value
    // stays at design. Each point must rate as valid, or the capacities compared by the caller
    // mean nothing.
    std::vector<double> q;
    for (double v : values) {
        TLoops at = m.design;
        (at.*loop).*field = v;
        const TRatingPoint p = RateMachine(m, at);
        EXPECT_TRUE(p.valide) << v << ": " << (p.messages.empty() ? "" : p.messages[0]);
        q.push_back(p.duties.QEvap);
    }
    return q;
}

TEST(Rating, CapacityRisesWithHotWaterAndFallsWithCoolingWater) {
    const struct {
        TCycleKind kind;
        std::initializer_list<double> hot, cooling;
    } cases[] = {
        {TCycleKind::LiBrSingleEffect, {80, 90, 100}, {22, 25, 30}},
        {TCycleKind::LiBrDoubleParallel, {150, 165, 180}, {22, 25, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CycleIndex(c.kind));
        const TMachine m = Sized(c.kind);
        const auto hot = Capacities(m, &TLoop::Tin, &TLoops::hot, c.hot);
        const auto cooling = Capacities(m, &TLoop::Tin, &TLoops::cooling, c.cooling);
        // Each step must shift capacity by more than 2 %. For the single effect, 90 °C hot water
        // must give over 1.02 times the capacity at 80 °C, and cooling water at 30 °C under 0.98
        // times that at 25 °C.
        for (std::size_t i = 1; i < hot.size(); ++i) EXPECT_GT(hot[i], hot[i - 1] * 1.02);
        for (std::size_t i = 1; i < cooling.size(); ++i) EXPECT_LT(cooling[i], cooling[i - 1] * 0.98);
    }
}

TEST(Rating, PointsThatCannotExistSayWhy) {
    const TMachine single = Sized(TCycleKind::LiBrSingleEffect);
    const TMachine parallel = Sized(TCycleKind::LiBrDoubleParallel);
    const struct {
        const TMachine* machine;
        double hot, cooling, chilled;
        const char* why;
    } cases[] = {
        {&single, 35, 25, 12, "hot water barely above the cooling water"},
        {&parallel, 45, 25, 12, "hot water far too cold for a double effect"},
        {&single, 108, 25, 12, "hot water hot enough to crystallise the solution"},
        {&single, 100, 25, 1, "chilled water that would freeze the evaporator"},
    };
    // Each case sets all three inlet temperatures at once. Flows and specific heats stay at
    // design.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TLoops at = c.machine->design;
        at.hot.Tin = c.hot;
        at.cooling.Tin = c.cooling;
        at.chilled.Tin = c.chilled;
        // The two-second bound catches a solver that keeps iterating on a point with no solution,
        // rather than giving up and saying why.
        const auto start = std::chrono::steady_clock::now();
        const TRatingPoint p = RateMachine(*c.machine, at);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(p.valide);
        EXPECT_NE(p.reason, TMapReason::None);
        ASSERT_FALSE(p.messages.empty());
        EXPECT_FALSE(p.messages[0].empty());
    }
    // Of these cases, the 108 °C hot water must be put down to crystallisation specifically, not
    // just to some failure.
    TLoops at = single.design;
    at.hot.Tin = 108;
    EXPECT_EQ(RateMachine(single, at).reason, TMapReason::Cristallisation);
}

// Loops outside their domains are no operating condition: a flow or a
// specific heat so large that no outlet would move from its inlet is refused
// before anything is solved, sizing and rating alike, with what is wrong.
TEST(Rating, LoopsOutsideTheirDomainsAreRefused) {
    const TMachine single = Sized(TCycleKind::LiBrSingleEffect);
    const struct {
        double TLoop::*value;
        TLoop TLoops::*loop;
        double v;
        const char* says;
    } cases[] = {
        {&TLoop::cp, &TLoops::hot, 1e308, "Eau chaude : chaleur massique 1e+308"},
        {&TLoop::cp, &TLoops::cooling, 21, "Eau de refroidissement : chaleur massique 21"},
        {&TLoop::flow, &TLoops::chilled, 1e308, "Eau glacée : débit 1e+308 kg/s"},
        {&TLoop::flow, &TLoops::cooling, 0, "Eau de refroidissement : débit 0 kg/s"},
        {&TLoop::Tin, &TLoops::hot, 300, "Eau chaude : température d'entrée 300 °C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // One value is replaced through the member pointers, so each case breaks exactly one field
        // of one loop.
        TLoops at = single.design;
        (at.*c.loop).*c.value = c.v;
        const TRatingPoint p = RateMachine(single, at);
        EXPECT_FALSE(p.valide);
        EXPECT_EQ(p.reason, TMapReason::Domaine);
        ASSERT_EQ(p.messages.size(), 1u);
        // rfind with start 0 matches only at the front, so the message must begin with the loop's
        // name and the bad value.
        EXPECT_EQ(p.messages[0].rfind(c.says, 0), 0u) << p.messages[0];
        EXPECT_NE(p.messages[0].find("hors du domaine"), std::string::npos) << p.messages[0];

        // Sizing must refuse the same loops with the rating's message behind its own prefix, so
        // both paths share one domain check and one wording.
        Design d(TCycleKind::LiBrSingleEffect);
        const TSizing s = SizeMachine(*d.flow.CurrentCycle(), TCycleKind::LiBrSingleEffect, d.flow.DebitRef(), at);
        EXPECT_FALSE(s.machine);
        EXPECT_EQ(s.message, "Dimensionnement impossible : " + p.messages[0]);
    }
}

TEST(Rating, SizingRefusesLoopsThatCannotWorkAndNamesTheExchanger) {
    const struct {
        TCycleKind kind;
        double hot, hotFlow, cooling, chilled;
        const char* exchanger;
    } cases[] = {
        {TCycleKind::LiBrSingleEffect, 100, 5, 25, 1.5, "l'évaporateur"},     // chilled water below TEvap
        {TCycleKind::LiBrSingleEffect, 100, 0.3, 25, 12, "le désorbeur"},    // hot water cooled below the solution
        {TCycleKind::LiBrSingleEffect, 85, 5, 25, 12, "le désorbeur"},       // hot water below TDes
        {TCycleKind::LiBrSingleEffect, 100, 5, 35, 12, "l'absorbeur"},       // cooling water above TAbs
        {TCycleKind::LiBrDoubleParallel, 160, 5, 25, 12, "le désorbeur HP"},  // below TDes_HP
    };
    // Each case breaks the design loops in one way. The refusal must name the exchanger that
    // cannot work, in the French wording of the messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exchanger);
        Design d(c.kind);
        TLoops l = LoopsFor(c.kind);
        l.hot = {c.hot, c.hotFlow};
        l.cooling.Tin = c.cooling;
        l.chilled.Tin = c.chilled;
        const TSizing s = SizeMachine(*d.flow.CurrentCycle(), c.kind, d.flow.DebitRef(), l);
        EXPECT_FALSE(s.machine);
        EXPECT_NE(s.message.find(c.exchanger), std::string::npos) << s.message;
    }
}

TEST(Rating, UnbalancedSeriesDesignIsRefused) {
    Design d(TCycleKind::LiBrDoubleSeriesHPMP);
    // Typing 152 in the HP desorber temperature field and pressing Enter applies it, as a user
    // would. This unbalances the series cycle into a surplus that it still tolerates.
    d.flow.SetFieldText(C::LeditTDes_HP, "152");
    d.flow.LeditKeyPress(C::LeditTDes_HP, '\r');
    const TSingleEffect* cycle = d.flow.CurrentCycle();
    ASSERT_TRUE(cycle->Valide);  // a surplus only: the cycle works
    // Sizing is stricter than the cycle: the unbalanced series design is refused, and the message
    // asks for it to be balanced.
    const TSizing s = SizeMachine(*cycle, TCycleKind::LiBrDoubleSeriesHPMP, d.flow.DebitRef(),
                                  LoopsFor(TCycleKind::LiBrDoubleSeriesHPMP));
    EXPECT_FALSE(s.machine);
    EXPECT_NE(s.message.find("Equilibrer"), std::string::npos) << s.message;
}

}  // namespace
}  // namespace kelvara
