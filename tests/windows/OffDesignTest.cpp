// SPDX-License-Identifier: GPL-3.0-or-later
// The off-design window's model: the loop fields checked, "Dimensionner"
// offered per cycle, the machine's table, "Simuler" at the design loops and
// at loops the machine cannot serve, the performance curves' points.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

#include "common/NumberText.h"
#include "mainwindow/FlowFixture.h"
#include "storage/Preferences.h"
#include "windows/LanguageUnits.h"
#include "windows/OffDesign.h"
#include "windows/OffDesignCurve.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// True when part occurs anywhere in text; an empty part always matches, since std::string::find
// returns 0 for it.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A model sized at the flow's design point with loops that suit it.
struct Sized {
    StartedFlow s;
    TPreferences prefs;
    // Declared after s and prefs, so the model is built after the flow it follows and destroyed
    // before it.
    TOffDesign m;
    // The cycle is selected before SuggestLoops so the loops are suggested from that cycle's
    // design point; only the arrangement is overridden, and the loops are loaded before the model
    // starts following the flow.
    explicit Sized(int cycle, TCoolingArrangement arrangement = TCoolingArrangement::Series) {
        s.flow.SelectCycle(cycle);
        TLoops l = TOffDesign::SuggestLoops(s.flow);
        l.arrangement = arrangement;
        m.LoadLoops(l);
        m.Follow(s.flow);
    }
};

// Each case starts from a fresh model in which 10 has been accepted, then types one text. A
// refused text is still kept as the field's text and as FirstProblem, but the loops keep 10.
// "95,5" shows that a decimal comma is read, giving 95.5.
TEST(OffDesign, LoopFieldsAreCheckedAndARefusedTextIsNotUsed) {
    const struct {
        TLoopField field;
        const char* text;
        bool accepted;
        double inForce;  // after 10 was in force
    } cases[] = {
        {TLoopField::HotTin, "95,5", true, 95.5},     {TLoopField::HotTin, "abc", false, 10},
        {TLoopField::HotTin, "", false, 10},          {TLoopField::ChilledTin, "-10", true, -10},
        {TLoopField::ChilledTin, "300", false, 10},   {TLoopField::CoolingFlow, "0", false, 10},
        {TLoopField::CoolingFlow, "-2", false, 10},   {TLoopField::CoolingFlow, "2.5", true, 2.5},
        {TLoopField::HotCp, "nan", false, 10},        {TLoopField::ChilledCp, "0", false, 10},
        {TLoopField::ChilledCp, "3.6", true, 3.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        TOffDesign m;
        ASSERT_TRUE(m.TypeText(c.field, "10").empty());
        const std::string problem = m.TypeText(c.field, c.text);
        EXPECT_EQ(problem.empty(), c.accepted) << problem;
        EXPECT_EQ(m.Text(c.field), c.text);
        EXPECT_EQ(m.FirstProblem(), problem);
        const TLoops& l = m.Loops();
        // The order here must match the TLoopField enumerators, because the field is used as an
        // index: hot Tin, flow and cp, then the cooling loop's three, then the chilled loop's
        // three.
        const double values[] = {l.hot.Tin,     l.hot.flow,     l.hot.cp,     l.cooling.Tin, l.cooling.flow,
                                 l.cooling.cp,  l.chilled.Tin, l.chilled.flow, l.chilled.cp};
        EXPECT_DOUBLE_EQ(values[static_cast<int>(c.field)], c.inForce);
        if (!c.accepted) {
            // This relies on the enumerator order: fields up to HotCp belong to the hot loop and
            // fields up to CoolingCp to the cooling loop, and the problem text names the loop the
            // field belongs to.
            EXPECT_TRUE(Has(problem, c.field <= TLoopField::HotCp ? "Eau chaude" : c.field <= TLoopField::CoolingCp
                                                                          ? "Eau de refroidissement"
                                                                          : "Eau glacée"));
            // One refused field is enough to stop rating, even though the loops in force still
            // hold valid values.
            EXPECT_FALSE(m.CanRate());
        }
    }
}

// Cycles 0 to 3 can be sized. Cycles 4 and 5 are refused, and SizeWhy names ammonia ("ammoniac").
TEST(OffDesign, DimensionnerIsOfferedOnlyForAComputedWaterLithiumBromideCycle) {
    for (int cycle = 0; cycle < 6; ++cycle) {
        SCOPED_TRACE(cycle);
        StartedFlow s;
        s.flow.SelectCycle(cycle);
        TOffDesign m;
        m.Follow(s.flow);
        EXPECT_EQ(m.CanSize(), cycle < 4) << m.SizeWhy();
        if (cycle >= 4) {
            EXPECT_TRUE(Has(m.SizeWhy(), "ammoniac"));
        }
    }
    StartedFlow s;
    // An unreadable evaporator temperature leaves the cycle uncomputed, so sizing is refused and
    // no machine is made.
    s.Enter(C::LeditTEvap, "abc");
    TOffDesign m;
    m.Follow(s.flow);
    EXPECT_FALSE(m.CanSize());
    EXPECT_TRUE(Has(m.SizeWhy(), "Cycle non calculé")) << m.SizeWhy();
    TPreferences prefs;
    EXPECT_FALSE(m.Dimensionner(s.flow, prefs));
    EXPECT_FALSE(m.Machine());
    // A loop field refused stops it too.
    StartedFlow ok;
    // The same model is pointed at a fresh, computed flow, so Follow replaces the flow it reads
    // from.
    m.Follow(ok.flow);
    ASSERT_TRUE(m.CanSize());
    m.TypeText(TLoopField::HotFlow, "x");
    EXPECT_FALSE(m.CanSize());
    EXPECT_TRUE(Has(m.SizeWhy(), "Eau chaude"));
}

TEST(OffDesign, SizingFillsTheMachineTableOrSaysWhyItWasRefused) {
    Sized se(0);
    ASSERT_TRUE(se.m.Dimensionner(se.s.flow, se.prefs)) << se.m.SizingMessage();
    ASSERT_TRUE(se.m.Machine());
    // Finds a machine-table row by its caption and parses its text with std::stod. A missing row
    // is recorded as a failure and returns 0, which then also fails the greater-than checks.
    auto value = [](const TOffDesign& m, const std::string& caption) {
        for (const TOffDesignRow& r : m.MachineRows())
            if (r.caption == caption) return std::stod(r.value);
        ADD_FAILURE() << "no row " << caption;
        return 0.0;
    };
    for (const char* ua : {"UA absorbeur", "UA condenseur", "UA désorbeur", "UA évaporateur"})
        EXPECT_GT(value(se.m, ua), 0) << ua;
    EXPECT_NEAR(value(se.m, "Puissance frigorifique de conception"), 100, 0.01);
    EXPECT_TRUE(Has(se.m.MachineCaption(), "(série)"));

    // A double-effect cycle sized with parallel cooling adds rows for the shared HP condenser / LP
    // desorber UA, the cooling-water split (a percentage strictly between 0 and 100) and the rich
    // solution sent to the HP desorber.
    Sized dbl(1, TCoolingArrangement::Parallel);
    ASSERT_TRUE(dbl.m.Dimensionner(dbl.s.flow, dbl.prefs)) << dbl.m.SizingMessage();
    EXPECT_GT(value(dbl.m, "UA condenseur HP / désorbeur BP"), 0);
    const double split = value(dbl.m, "Eau de refroidissement vers l'absorbeur");
    EXPECT_GT(split, 0);
    EXPECT_LT(split, 100);
    EXPECT_GT(value(dbl.m, "Solution riche vers le désorbeur HP"), 0);

    // Hot water colder than the desorber cannot drive it: refused, the machine kept.
    se.m.TypeText(TLoopField::HotTin, "60");
    // A refused sizing keeps the previous machine: its design hot inlet is still the suggested
    // one, not the 60 just typed.
    EXPECT_FALSE(se.m.Dimensionner(se.s.flow, se.prefs));
    EXPECT_TRUE(Has(se.m.SizingMessage(), "désorbeur")) << se.m.SizingMessage();
    EXPECT_TRUE(se.m.Machine());
    EXPECT_EQ(se.m.Machine()->design.hot.Tin, TOffDesign::SuggestLoops(se.s.flow).hot.Tin);
}

TEST(OffDesign, SimulerAtTheDesignLoopsGivesTheDesignPointBack) {
    // Cycles 0 and 2 are rated at exactly the loops they were sized for.
    for (int cycle : {0, 2}) {
        SCOPED_TRACE(cycle);
        Sized x(cycle);
        ASSERT_TRUE(x.m.Dimensionner(x.s.flow, x.prefs)) << x.m.SizingMessage();
        EXPECT_TRUE(x.m.CanRate());
        ASSERT_TRUE(x.m.Simuler()) << x.m.AttemptStatus();
        EXPECT_EQ(x.m.AttemptStatus(), "Point valide.");
        ASSERT_TRUE(x.m.HasResult());
        EXPECT_FALSE(x.m.ResultIsPrevious());
        const std::vector<TOffDesignRow> rows = x.m.ResultRows();
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0].caption, "Puissance frigorifique");
        EXPECT_NEAR(std::stod(rows[0].value), 100, 0.01);
        // rows[1] is compared with the COP field's text in the main window, within 1e-3.
        EXPECT_NEAR(std::stod(rows[1].value), std::stod(x.s.Text(C::LEditCOP)), 1e-3);
        EXPECT_NEAR(x.m.Attempt()->duties.QEvap, 100, 1e-4);
        // The control panel is the flow's own: the COP field among its flags, nothing flagged at the design.
        bool cop = false;
        // Every flag at the design point must be Ok, and one of the flags must be bound to the COP
        // field.
        for (const TOffDesignFlag& f : x.m.Flags()) {
            cop = cop || f.control == C::LEditCOP;
            EXPECT_EQ(f.state.level, Level::Ok) << f.state.caption;
        }
        EXPECT_TRUE(cop);
        // The main window's flow still shows its design point.
        EXPECT_EQ(x.s.flow.CycleKind(), x.m.Machine()->cycle);
    }
}

TEST(OffDesign, AFailedPointIsSaidAndTheLastValidResultsStayMarkedAsPrevious) {
    Sized x(0);
    ASSERT_TRUE(x.m.Dimensionner(x.s.flow, x.prefs));
    ASSERT_TRUE(x.m.Simuler());
    const std::vector<TOffDesignRow> before = x.m.ResultRows();
    // Far too hot: the solution crystallises, or there is no operating point at all.
    const double hot = x.m.Loops().hot.Tin;
    // 40 K above the design hot inlet, with the fraction cut off by the int cast.
    x.m.TypeText(TLoopField::HotTin, std::to_string(static_cast<int>(hot) + 40));
    EXPECT_FALSE(x.m.Simuler());
    ASSERT_TRUE(x.m.Attempt());
    EXPECT_FALSE(x.m.AttemptValid());
    EXPECT_NE(x.m.Attempt()->reason, TMapReason::None);
    EXPECT_TRUE(Has(x.m.AttemptStatus(), "Point non valide (")) << x.m.AttemptStatus();
    EXPECT_TRUE(x.m.ResultIsPrevious());
    EXPECT_TRUE(Has(x.m.ResultCaption(), "résultats précédents"));
    ASSERT_EQ(x.m.ResultRows().size(), before.size());
    // The shown rows are the last valid results, value for value, even though the last attempt
    // failed.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(x.m.ResultRows()[i].value, before[i].value);
    // Sizing again forgets the results of the old machine.
    x.m.TypeText(TLoopField::HotTin, FloatToStrShortest(hot));
    ASSERT_TRUE(x.m.Dimensionner(x.s.flow, x.prefs));
    EXPECT_FALSE(x.m.HasResult());
    EXPECT_FALSE(x.m.Attempt());
}

// CurveCoolings gives 5 cooling inlets with the design one in the middle. CurveHots(at, 16) gives
// 16 hot inlets from 20 K below the design to 10 K above it: 30 K over 15 steps is 2 K apart. So
// points[10] is at the design hot water, because -20 + 10 × 2 = 0.
TEST(OffDesign, CurvesLeaveInvalidPointsOutAndCapacityRisesWithTheHotWater) {
    Sized x(0);
    ASSERT_TRUE(x.m.Dimensionner(x.s.flow, x.prefs));
    const TLoops at = x.m.Loops();
    const std::vector<double> coolings = CurveCoolings(at), hots = CurveHots(at, 16);
    ASSERT_EQ(coolings.size(), 5u);
    EXPECT_DOUBLE_EQ(coolings[2], at.cooling.Tin);
    EXPECT_DOUBLE_EQ(hots.front(), at.hot.Tin - 20);
    EXPECT_DOUBLE_EQ(hots.back(), at.hot.Tin + 10);
    int done = 0;
    const std::vector<TCurve> curves =
        ComputeCurves(*x.m.Machine(), x.m.Base(), at, coolings, hots, nullptr, [&](int d) { done = d; });
    EXPECT_EQ(done, 5 * 16);
    int invalid = 0, crist = 0;
    for (const TCurve& c : curves) {
        SCOPED_TRACE(c.cooling);
        std::size_t valid = 0;
        for (const TCurvePoint& p : c.points) valid += p.valide, invalid += !p.valide;
        std::size_t drawn = 0;
        // ValidRuns splits a curve into runs of consecutive valid points, so a line is never drawn
        // across an invalid point. Within a run, y must rise strictly from one point to the next.
        for (const auto& run : ValidRuns(c, false)) {
            drawn += run.size();
            for (std::size_t i = 1; i < run.size(); ++i) EXPECT_GT(run[i].y, run[i - 1].y) << "at " << run[i].x;
        }
        EXPECT_EQ(drawn, valid);  // the invalid points are left out
        for (const TPlotPoint& p : CrystallisationPoints(c, false)) {
            EXPECT_GT(p.y, 0);
            ++crist;
        }
    }
    // Cooler cooling water gives more cold at the design hot water.
    EXPECT_GT(curves.front().points[10].capacity, curves.back().points[10].capacity);
    EXPECT_GT(invalid, 0);  // 10 K hotter than designed meets the machine's limits
    EXPECT_GT(crist, 0);

    // Cancelled after a few points: the rest is not computed.
    std::atomic<bool> cancel{false};
    // The callback raises the cancel flag once 3 points are done, and the count shows that the run
    // stops before any further point is computed.
    const std::vector<TCurve> cut = ComputeCurves(*x.m.Machine(), x.m.Base(), at, coolings, hots, &cancel,
                                                  [&](int d) { cancel = d >= 3; });
    int computed = 0;
    for (const TCurve& c : cut)
        for (const TCurvePoint& p : c.points) computed += p.computed;
    EXPECT_EQ(computed, 3);
}

// The machine is sized in SI before English and IP are set, and the guard's destructor puts back
// the source language and SI when the test ends. 212 °F is held as 100 °C, and 53.6 °F as 12 °C.
// The range in °F, -58 to 482, corresponds to -50 to 250 °C.
TEST(OffDesign, LoopsTypedInIPAreHeldInSIAndTheTablesSayIP) {
    Sized z(0);
    ASSERT_TRUE(z.m.Dimensionner(z.s.flow, z.prefs));
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
    EXPECT_EQ(LoopFieldCaption(TLoopField::HotTin), "Inlet temperature (°F)");
    EXPECT_EQ(LoopFieldCaption(TLoopField::HotFlow), "Flow (lb/min)");
    EXPECT_EQ(z.m.TypeText(TLoopField::HotTin, "212"), "");
    EXPECT_NEAR(z.m.Loops().hot.Tin, 100, 1e-12);
    EXPECT_EQ(z.m.TypeText(TLoopField::ChilledTin, "500"),
              "Chilled water: inlet temperature 500 °F out of range (-58 to 482 °F excluded).");
    EXPECT_EQ(z.m.TypeText(TLoopField::ChilledTin, "53.6"), "");
    EXPECT_NEAR(z.m.Loops().chilled.Tin, 12, 1e-12);
    // The loops in force written back in SI, the machine's table in IP.
    z.m.ConvertTypedTexts(TUnitSystem::IP, TUnitSystem::SI);
    EXPECT_EQ(z.m.Text(TLoopField::HotTin), "100");
    bool ua = false, flow = false;
    for (const TOffDesignRow& r : z.m.MachineRows()) {
        ua = ua || (r.caption == "UA absorber" && r.unit == "Btu/(h·°F)");
        flow = flow || (r.caption == "Solution pump flow" && r.unit == "lb/min");
    }
    EXPECT_TRUE(ua && flow);
}

// The window switched to English and IP after a point was rated: the
// machine, the point's reason and messages, its control panel and the limits
// its points are checked against follow at once, not at the next "Simuler".
TEST(OffDesign, ARatedPointIsShownAgainInTheLanguageAndUnitsInUse) {
    Sized x(0);
    ASSERT_TRUE(x.m.Dimensionner(x.s.flow, x.prefs));
    ASSERT_TRUE(x.m.Simuler());
    // This caption is taken while the text is still in French and SI; it is checked further down.
    const std::string validFlags = x.m.Flags().front().state.caption;
    // Far too hot: no operating point the cycle accepts, said with its temperatures.
    x.m.TypeText(TLoopField::HotTin, FloatToStrShortest(x.m.Loops().hot.Tin + 40));
    ASSERT_FALSE(x.m.Simuler());
    EXPECT_TRUE(Has(x.m.AttemptStatus(), "Point non valide (hors du domaine des propriétés) : Pas de point"))
        << x.m.AttemptStatus();
    EXPECT_TRUE(Has(x.m.AttemptStatus(), " °C")) << x.m.AttemptStatus();
    EXPECT_EQ(validFlags, "Ecart à la cristallisation(°C)");

    // The guard is built with SI and IP is set by hand afterwards, so on destruction the guard
    // still puts back SI. The typed texts are converted and RefreshTexts is called before any text
    // is read in the new language.
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::SI);
    SetUnitSystemInUse(TUnitSystem::IP);
    x.m.ConvertTypedTexts(TUnitSystem::SI, TUnitSystem::IP);
    x.m.RefreshTexts();
    const std::string status = x.m.AttemptStatus();
    EXPECT_TRUE(Has(status, "Point not valid (outside the range of the properties): No operating point"))
        << status;
    EXPECT_TRUE(Has(status, " °F")) << status;
    for (const char* french : {"Pas de point", "Température", "domaine", " °C"})
        EXPECT_FALSE(Has(status, french)) << french;
    EXPECT_TRUE(Has(x.m.MachineCaption(), "Machine sized: H2O-LiBr, single effect.")) << x.m.MachineCaption();
    ASSERT_FALSE(x.m.Flags().empty());
    EXPECT_EQ(x.m.Flags().front().state.caption, "Crystallisation margin (°F)");
    bool limit = false;
    // The crystallisation limit is a temperature difference: 2 K × 1.8 = 3.6 °F, with no 32 °F
    // offset.
    for (const std::string& p : x.m.Base().prefs) limit = limit || p == "DTcristMin=3.6";
    EXPECT_TRUE(limit);
}

}  // namespace
}  // namespace kelvara
