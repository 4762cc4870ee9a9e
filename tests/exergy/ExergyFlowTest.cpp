// SPDX-License-Identifier: GPL-3.0-or-later
// The second-law figures of every cycle as the user reaches them (selection,
// fields, options, Enter, balancing): the account closes and no component
// destroys a negative exergy, at the defaults, with every option and over the
// valid points of sweeps; the outside temperatures; published trends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"
#include "exergy/Exergy.h"
#include "mainwindow/MainFlow.h"
#include "runs/Scenario.h"

namespace kelvara {
namespace {

struct Played {
    test::CapturedMessages messages;
    TMainFlow flow;
};

void Play(Played& p, const ScenarioArgs& args) {
    std::vector<std::string> notes;
    TScenario(args).Play(p.flow, notes);
}

ScenarioArgs Args(int cycle, std::vector<std::string> sets = {}, std::vector<std::string> options = {},
                  bool equilibrer = false) {
    ScenarioArgs a;
    a.cycle = std::to_string(cycle);
    a.sets = std::move(sets);
    a.options = std::move(options);
    a.equilibrer = equilibrer;
    return a;
}

const TExergyComponent* Find(const TExergy& e, const std::string& name) {
    for (const TExergyComponent& c : e.components)
        if (c.name == name) return &c;
    return nullptr;
}

// The identities every valid cycle's figures hold; `where` names the case.
void ExpectSoundAccount(const TExergy& e, double cop, const std::string& where) {
    SCOPED_TRACE(where);
    const double scale = e.supplied;
    ASSERT_GT(scale, 0);
    double sum = 0, shares = 0;
    for (const TExergyComponent& c : e.components) {
        sum += c.ExD;
        shares += c.share;
        EXPECT_NEAR(c.ExD, e.T0 * c.Sgen, 1e-12 * scale) << c.name;
        // A negative destruction would be a stream counted wrongly or a
        // boundary temperature on the wrong side of its stream.
        EXPECT_GE(c.ExD, -1e-9 * scale) << c.name;
        if (c.Tb) {
            EXPECT_GT(*c.Tb, 150.0) << c.name;
        }
    }
    EXPECT_NEAR(sum, e.destroyed, 1e-12 * scale);
    EXPECT_NEAR(e.destroyed, e.supplied - e.produced - e.rejected, 1e-9 * scale);
    EXPECT_NEAR(shares, 1.0, 1e-9);
    EXPECT_GT(e.etaII, 0);
    EXPECT_LT(e.etaII, 1);
    EXPECT_NEAR(e.etaII * e.COPrev, cop, 1e-12);
    EXPECT_TRUE(e.warnings.empty());
}

struct OptionCase {
    int cycle;
    std::vector<std::string> options;
    bool equilibrer;
    std::vector<std::string> components;  // some it must hold
};

TEST(ExergyOfTheFlow, EveryCycleAndOptionCloses) {
    const std::vector<OptionCase> cases = {
        {0, {}, false, {"Absorbeur", "Désorbeur", "Echangeur", "Vanne solution"}},
        {1, {}, false, {"Partage solution riche", "Condenseur HP / Désorbeur BP", "Pompe HP"}},
        {2, {}, true, {"Transfert HP", "Echangeur HP"}},
        {3, {}, true, {"Désorbeur HP", "Pompe HP"}},
        {4, {}, false, {"Rectifieur", "Echangeur L/V", "Echangeur"}},
        {4, {"column"}, false, {"Rectifieur"}},
        {4, {"recup"}, false, {"Rectifieur"}},
        {4, {"column", "recup"}, false, {"Rectifieur"}},
        {5, {}, true, {"Echangeur GAX", "Vanne solution"}},
        {5, {"column"}, true, {"Echangeur GAX"}},
        {5, {"recup"}, true, {"Echangeur GAX"}},
        {5, {"column", "recup"}, true, {"Echangeur GAX"}},
    };
    for (const OptionCase& c : cases) {
        std::string where = "cycle " + std::to_string(c.cycle);
        for (const std::string& o : c.options) where += " " + o;
        Played p;
        Play(p, Args(c.cycle, {}, c.options, c.equilibrer));
        const std::optional<TExergy> e = p.flow.Exergy();
        ASSERT_TRUE(e.has_value()) << where;
        ExpectSoundAccount(*e, p.flow.CurrentCycle()->COP, where);
        for (const std::string& name : c.components) EXPECT_NE(Find(*e, name), nullptr) << where << ": " << name;
        // The heats are the cycle's duties in kW.
        const TSingleEffect& cycle = *p.flow.CurrentCycle();
        EXPECT_NEAR(Find(*e, "Evaporateur")->Q, cycle.QEvap * p.flow.DebitRef(), 1e-9 * e->supplied) << where;
        EXPECT_NEAR(Find(*e, "Absorbeur")->Q, cycle.QAbs * p.flow.DebitRef(), 1e-9 * e->supplied) << where;
        // With the recovery option the rectifier's heat stays inside.
        if (const TExergyComponent* rect = Find(*e, "Rectifieur")) {
            const bool recup = std::find(c.options.begin(), c.options.end(), "recup") != c.options.end();
            if (recup) {
                EXPECT_LT(std::abs(rect->Q), 1e-6 * e->supplied) << where;
            } else {
                const double qRect = dynamic_cast<const TNH3Cycle&>(cycle).QRect;
                EXPECT_NEAR(rect->Q, qRect * p.flow.DebitRef(), 1e-9 * e->supplied) << where;
            }
        }
    }
}

TEST(ExergyOfTheFlow, NoNegativeDestructionOverSweeps) {
    struct Sweep {
        int cycle;
        std::string key;
        double from, to;
        std::vector<std::string> options;
        bool equilibrer;
    };
    const Sweep sweeps[] = {
        {0, "TDes", 66, 110, {}, false},  {0, "Eff", 0, 1, {}, false},     {0, "TEvap", 1, 15, {}, false},
        {1, "TDes_HP", 120, 190, {}, false}, {3, "TCond", 26, 40, {}, true}, {4, "TDes", 95, 160, {}, false},
        {4, "Eff_LV", 0, 1, {"recup"}, false}, {4, "TEvap", -30, 5, {"column"}, false},
        {5, "Eff_Sol", 0.3, 0.9, {}, true}, {5, "TAbs", 30, 45, {"recup"}, true},
    };
    for (const Sweep& s : sweeps) {
        int valid = 0;
        constexpr int kPoints = 9;
        for (int i = 0; i < kPoints; ++i) {
            const double v = s.from + (s.to - s.from) * i / (kPoints - 1);
            const std::string where = "cycle " + std::to_string(s.cycle) + " " + s.key + "=" + FloatToStrShortest(v);
            Played p;
            Play(p, Args(s.cycle, {s.key + "=" + FloatToStrShortest(v)}, s.options, s.equilibrer));
            const std::optional<TExergy> e = p.flow.Exergy();
            const TSingleEffect* cycle = p.flow.CurrentCycle();
            if (!e) continue;
            ASSERT_TRUE(cycle && cycle->Valide) << where;
            ++valid;
            ExpectSoundAccount(*e, cycle->COP, where);
        }
        EXPECT_GE(valid, 3) << "cycle " << s.cycle << " " << s.key;  // the sweep reaches valid points
    }
}

// Random valid scenarios of every cycle and option: with internal
// boundaries no component creates exergy. The cases users met first are
// pinned: an absorber below 15 °C, a wet evaporator outlet asking the L/V
// exchanger for a crossing, a rectifier returning its heat to a boiling rich
// solution, a parallel double effect whose HP desorber wants all the rich
// solution (no longer valid).
TEST(ExergyOfTheFlow, NoComponentCreatesExergyInRandomScenarios) {
    struct Range {
        const char* key;
        double lo, hi;
    };
    const std::vector<Range> libr = {{"TEvap", 1, 15},  {"TCond", 25, 45}, {"TAbs", 20, 45},
                                     {"TDes", 60, 110}, {"Eff", 0, 1},     {"RdtPompe", 0.3, 1}};
    const std::vector<Range> hp = {{"TDes_HP", 120, 190}, {"TCond_HP", 70, 110}, {"Eff_HP", 0, 1}};
    const std::vector<Range> nh3 = {{"TEvap", -30, 10},  {"TCond", 20, 50},   {"TAbs", 10, 50},
                                    {"TDes", 90, 180},   {"Eff_LV", 0, 1},    {"Eff_Sol", 0.2, 0.95},
                                    {"WRef", 95, 99.9},  {"Glissement", 0, 8}};
    std::vector<ScenarioArgs> scenarios = {
        Args(4, {"TAbs=10"}),
        Args(0, {"TAbs=3.78"}),
        Args(5, {"WRef=96.438"}, {"column"}, true),
        Args(5, {"TEvap=7.452", "TCond=21.232", "TAbs=25.512", "TDes=173.889", "Eff_LV=0.091", "Eff_Sol=0.606",
                 "WRef=99.233", "Glissement=5.55"},
             {"column", "recup"}, true),
    };
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 90; ++i) {
        const int cycle = i % 6;
        std::vector<Range> ranges = cycle >= 4 ? nh3 : libr;
        if (cycle >= 1 && cycle <= 3) ranges.insert(ranges.end(), hp.begin(), hp.end());
        std::vector<std::string> sets, options;
        for (const Range& r : ranges)
            if (unit(random) < 0.5) sets.push_back(std::string(r.key) + "=" + FloatToStrF(r.lo + (r.hi - r.lo) * unit(random), 3));
        if (cycle >= 4)
            for (const char* o : {"column", "recup"})
                if (unit(random) < 0.5) options.push_back(o);
        scenarios.push_back(Args(cycle, sets, options, (cycle == 2 || cycle == 3 || cycle == 5) && unit(random) < 0.7));
    }
    int valid = 0;
    for (const ScenarioArgs& a : scenarios) {
        std::string where = "cycle " + a.cycle;
        for (const std::string& s : a.sets) where += " " + s;
        for (const std::string& o : a.options) where += " " + o;
        Played p;
        Play(p, a);
        const std::optional<TExergy> e = p.flow.Exergy();
        if (!e) continue;
        ++valid;
        SCOPED_TRACE(where);
        const double scale = std::abs(e->destroyed);
        for (const TExergyComponent& c : e->components) EXPECT_GE(c.Sgen * e->T0, -1e-9 * scale) << c.name;
        EXPECT_NEAR(e->destroyed, e->supplied - e->produced - e->rejected, 1e-9 * e->supplied);
    }
    EXPECT_GE(valid, 40);
    // The parallel double effect that asked its HP desorber for more rich
    // solution than the absorber gives is not computed, and says why.
    Played p;
    Play(p, Args(1, {"RdtPompe=0.910", "TDes_HP=136.810", "TCond_HP=90.487"}));
    EXPECT_FALSE(p.flow.Exergy().has_value());
    EXPECT_NE(p.flow.NotComputedWhy().find("Partage de la solution riche impossible"), std::string::npos)
        << p.flow.NotComputedWhy();
}

TEST(ExergyOfTheFlow, OutsideTemperaturesGiveTheThreeTemperatureReversibleCOP) {
    // Heat from a source at Ts, both coolings at T0, cold at Te.
    const double Ts = 95 + kZeroCelsius, T0 = 25 + kZeroCelsius, Te = 10 + kZeroCelsius;
    for (int cycle : {0, 1, 4}) {
        Played p;
        ScenarioArgs a = Args(cycle);
        a.boundaries = {"source=95", "absorbeur=25", "condenseur=25", "evaporateur=10"};
        if (cycle == 1) a.boundaries[0] = "source=170";
        if (cycle == 4) a.boundaries = {"source=140", "absorbeur=25", "condenseur=25", "evaporateur=-10"};
        Play(p, a);
        const std::optional<TExergy> e = p.flow.Exergy();
        ASSERT_TRUE(e.has_value()) << cycle;
        EXPECT_TRUE(e->external);
        const double ts = cycle == 1 ? 170 + kZeroCelsius : cycle == 4 ? 140 + kZeroCelsius : Ts;
        const double te = cycle == 4 ? -10 + kZeroCelsius : Te;
        // The double effect's recovery residue is supplied or rejected at its
        // own temperature: a few parts in a thousand of the heats.
        EXPECT_NEAR(e->COPrev, (1 - T0 / ts) * te / (T0 - te), cycle == 1 ? 2e-3 * e->COPrev : 1e-9) << cycle;
        EXPECT_NEAR(e->rejected, 0, cycle == 1 ? 2e-3 * e->supplied : 1e-9) << cycle;  // given off at T0
        ExpectSoundAccount(*e, p.flow.CurrentCycle()->COP, "cycle " + std::to_string(cycle) + " outside");
        // The outside's temperature differences are now destruction: more than inside.
        Played q;
        Play(q, Args(cycle));
        EXPECT_GT(e->destroyed, q.flow.Exergy()->destroyed) << cycle;
        EXPECT_FALSE(q.flow.Exergy()->external);
    }
}

TEST(ExergyOfTheFlow, TheLoopsGiveTheOutsideTemperatures) {
    Played p;
    Play(p, Args(0));
    EXPECT_FALSE(p.flow.LoopBoundaries().has_value());  // no loops typed
    TLoops loops;
    loops.hot = {100, 1.0};
    loops.cooling = {25, 5.0};
    loops.chilled = {12, 4.0};
    for (TCoolingArrangement arrangement : {TCoolingArrangement::Series, TCoolingArrangement::Parallel}) {
        loops.arrangement = arrangement;
        p.flow.SetLoops(loops);
        const std::optional<TExergyBoundaries> b = p.flow.LoopBoundaries();
        ASSERT_TRUE(b.has_value());
        const TSingleEffect& c = *p.flow.CurrentCycle();
        const double d = p.flow.DebitRef();
        const auto mean = [](double tIn, double tOut) { return (tOut - tIn) / std::log(tOut / tIn); };
        const double hotIn = 100 + kZeroCelsius, coolIn = 25 + kZeroCelsius, chilledIn = 12 + kZeroCelsius;
        EXPECT_NEAR(*b->source, mean(hotIn, hotIn - c.QDes * d / 4.18), 1e-9);
        EXPECT_NEAR(*b->chilled, mean(chilledIn, chilledIn - c.QEvap * d / (4 * 4.18)), 1e-9);
        const double mid = coolIn - c.QAbs * d / (5 * 4.18), out = mid - c.QCond * d / (5 * 4.18);
        if (arrangement == TCoolingArrangement::Series) {
            EXPECT_NEAR(*b->absorber, mean(coolIn, mid), 1e-9);
            EXPECT_NEAR(*b->condenser, mean(mid, out), 1e-9);
        } else {
            EXPECT_NEAR(*b->absorber, mean(coolIn, out), 1e-9);
            EXPECT_EQ(*b->condenser, *b->absorber);
        }
        // The outside's account destroys more, and keeps the cycle's own as its lower bound.
        p.flow.SetExergyBoundaries(*b);
        const std::optional<TExergy> outside = p.flow.Exergy();
        p.flow.SetExergyBoundaries({});
        const std::optional<TExergy> inside = p.flow.Exergy();
        ASSERT_TRUE(outside && inside);
        EXPECT_TRUE(outside->warnings.empty());
        ASSERT_TRUE(outside->destroyedInternal.has_value());
        EXPECT_NEAR(*outside->destroyedInternal, inside->destroyed, 1e-12);
        EXPECT_GT(outside->destroyed, inside->destroyed);
        EXPECT_GT(Find(*outside, "Désorbeur")->ExD, 0);
        EXPECT_FALSE(inside->destroyedInternal.has_value());
    }
    // A loop without flow gives nothing.
    loops.chilled.flow = 0;
    p.flow.SetLoops(loops);
    EXPECT_FALSE(p.flow.LoopBoundaries().has_value());
}

TEST(ExergyOfTheFlow, AnOutsideTemperatureOnTheWrongSideIsSaid) {
    Played p;
    ScenarioArgs a = Args(0);
    a.boundaries = {"source=60"};  // below the desorber's solution
    Play(p, a);
    const std::optional<TExergy> e = p.flow.Exergy();
    ASSERT_TRUE(e.has_value());
    ASSERT_EQ(e->warnings.size(), 1u);
    EXPECT_NE(e->warnings[0].find("Désorbeur"), std::string::npos);
    EXPECT_LT(Find(*e, "Désorbeur")->ExD, 0);
    for (const char* bad : {"source", "source=abc", "cuve=20", "source=-300"}) {
        ScenarioArgs b = Args(0);
        b.boundaries = {bad};
        EXPECT_THROW(TScenario{b}, ScenarioError) << bad;
    }
}

// Published second-law analyses give their results for their own property
// data and design points; what carries over to this program's models is the
// direction of their findings.
TEST(ExergyOfTheFlow, PublishedTrends) {
    // Azhar and Siddiqui, "Energy and exergy analyses for optimization of the
    // operating temperatures in double effect absorption cycle", Energy Procedia
    // 109 (2017) 211-218: at fixed condenser, absorber and generator
    // temperatures the COP rises and the exergetic efficiency falls as the
    // evaporator temperature rises.
    double copBefore = 0, etaBefore = 2;
    for (const char* te : {"TEvap=2", "TEvap=5", "TEvap=8"}) {
        Played p;
        Play(p, Args(1, {te}));
        const std::optional<TExergy> e = p.flow.Exergy();
        ASSERT_TRUE(e.has_value()) << te;
        EXPECT_GT(p.flow.CurrentCycle()->COP, copBefore) << te;
        EXPECT_LT(e->etaII, etaBefore) << te;
        copBefore = p.flow.CurrentCycle()->COP;
        etaBefore = e->etaII;
    }
    // Modi, Mudgal and Patel, "Energy and exergy investigation of small capacity
    // single effect lithium bromide absorption refrigeration system", Energy
    // Procedia 109 (2017) 203-210: with the heat taken from the source and given
    // to the cooling water, generator and absorber destroy the most.
    Played p;
    ScenarioArgs a = Args(0);
    a.boundaries = {"source=95", "absorbeur=30", "condenseur=30", "evaporateur=10"};
    Play(p, a);
    const std::optional<TExergy> e = p.flow.Exergy();
    ASSERT_TRUE(e.has_value());
    std::vector<TExergyComponent> sorted = e->components;
    std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.ExD > y.ExD; });
    std::vector<std::string> top = {sorted[0].name, sorted[1].name};
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"Absorbeur", "Désorbeur"}));
}

}  // namespace
}  // namespace kelvara
