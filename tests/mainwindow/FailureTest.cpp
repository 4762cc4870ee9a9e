// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation that shows a failure is not a result: the cycle is not
// computed, the panels say why and keep no number of it, the diagram draws
// nothing, and the parametric study does not count it. Over random inputs,
// every cycle shown as computed has finite results that close its energy balance.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/NumberText.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/MainFlow.h"
#include "mainwindow/MessageKinds.h"
#include "runs/Scenario.h"
#include "runs/Sweep.h"
#include "windows/StudyRun.h"

namespace kelvara {
namespace {

using test::CapturedMessages;

// The result fields that a computed cycle fills (the duty typed by the user aside).
constexpr C kComputedResults[] = {
    C::LEditQAbs,       C::LEditQCond,     C::LEditQdes,       C::LEditQHX_BP,        C::LEditWp,
    C::LEditQCond_HP,   C::LEditQDes_HP,   C::LEditQHX_HP,     C::LEditWp_HP,         C::LEditFlowRef,
    C::LEditFlowPauvre, C::LEditFlowRiche, C::LEditFlowRef_BP, C::LEditFlowPauvre_HP, C::LEditFlowRiche_HP,
    C::LEditFlowRef_HP, C::LEditReflux};

constexpr TSerieId kCycleSeries[] = {TSerieId::Serie1, TSerieId::Serie2,   TSerieId::Serie3,
                                     TSerieId::Serie4, TSerieId::SerieRef, TSerieId::PointSerie};

struct Played {
    CapturedMessages messages;
    TMainFlow flow;
};

// The actions of the command line: the cycle selected (computed from its
// defaults), the fields typed, the options ticked, Enter.
void Play(Played& p, int cycle, const std::vector<std::string>& sets,
          const std::vector<std::string>& options = {}) {
    ScenarioArgs args;
    args.cycle = std::to_string(cycle);
    args.sets = sets;
    args.options = options;
    std::vector<std::string> notes;
    TScenario(args).Play(p.flow, notes);
}

TEST(CalculationFailure, MessagesAreSortedIntoFailuresAndWarnings) {
    struct Case {
        std::string text;
        MessageKind kind;
    };
    const Case cases[] = {
        {"Jacobian invverse calc failed", MessageKind::Failure},
        {"Singular matrix prevents finding solution", MessageKind::Failure},
        {"Residual tolerance not met in 6 iterations", MessageKind::Failure},
        {"T > TH2O", MessageKind::Failure},
        {"T < TNH3", MessageKind::Failure},
        {kMessageRefluxIntrouvable, MessageKind::Failure},
        {"Ajustement du reflux interrompu : 12 plateaux n'atteignent pas le titre de pied (K = 1.0020).",
         MessageKind::Failure},
        {"Fonction non disponible", MessageKind::Failure},
        {kMessageTitreHorsBornes, MessageKind::Failure},
        {"'abc' is an invalid float", MessageKind::Failure},  // nobody classified it: not trusted
        {"titre réfrigérant trop élevé sans colonne de rectification\rLe titre en réfrigérant doit être",
         MessageKind::Warning},
        {" Rectifieur inutile\rtitre vapeur 12\" : 0.9990> titre Refrigérant : 0.9950", MessageKind::Warning},
        {kMessageColonneNonCalculee, MessageKind::Warning},
        {"Reflux trop faible, augmenter k", MessageKind::Warning},
        {"Cycle non disponible dans cette version : X", MessageKind::Warning},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOfMessage(c.text), c.kind) << c.text;
}

// What the user of the issue met, for each pair, and a double effect: each
// case starts from the cycle computed with its defaults, so a number that
// stayed on screen would be the previous calculation's.
TEST(CalculationFailure, AFailedCalculationIsShownNotComputed) {
    struct Case {
        const char* name;
        int cycle;
        std::vector<std::string> sets, options;
        const char* why;  // the start of the reason shown
    };
    const Case cases[] = {
        // Refused before any calculation: outside its domain.
        {"single effect, evaporator 1e308", 0, {"TEvap=1e308"}, {}, "Température d'évaporation : 1e+308"},
        {"parallel double effect, evaporator 1e308", 1, {"TEvap=1e308"}, {}, "Température d'évaporation"},
        {"ammonia-water with column, purity 50 %",
         4,
         {"WRef=50"},
         {"column"},
         "Jacobian invverse calc failed"},
        // Inside its domain, but above water's boiling point at the condenser pressure.
        {"GAX, desorber outlet 200", 5, {"TDes=200"}, {}, "T > TH2O"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Played p;
        Play(p, t.cycle, t.sets, t.options);
        const TMainFlow& f = p.flow;
        EXPECT_FALSE(f.CurrentCycle()->Valide);
        ASSERT_FALSE(f.NotComputedWhy().empty());
        EXPECT_TRUE(f.NotComputedWhy().starts_with(t.why)) << f.NotComputedWhy();
        // The reason is one of the texts the user saw.
        EXPECT_NE(std::find(p.messages.texts.begin(), p.messages.texts.end(), f.NotComputedWhy()),
                  p.messages.texts.end());

        EXPECT_EQ(f.Text(C::LEditCOP), "N/A");
        EXPECT_EQ(f.Control(C::LEditCOP).level, Level::Error);
        EXPECT_EQ(f.Control(C::LEditCOP).hint, f.NotComputedWhy());
        EXPECT_FALSE(f.Control(C::PanelCycleRes).enabled);
        EXPECT_FALSE(f.EffectiveEnabled(C::ButtonEq));
        for (C c : kComputedResults) EXPECT_EQ(f.Text(c), "") << ControlName(c);
        // The ammonia-water pinches come out of the calculation.
        if (t.cycle >= 4) {
            for (C c : {C::LEditDT1, C::LEditDT2}) EXPECT_EQ(f.Text(c), "") << ControlName(c);
        }
        for (TSerieId id : kCycleSeries) EXPECT_TRUE(f.Oldham().Serie(id).points.empty());
        EXPECT_EQ(f.BtnGAXClick(), nullptr);
        const TPointsTable& table = f.PointsTable();
        for (int r = 1; r < table.RowCount(); ++r) {
            EXPECT_NE(table.Cell(0, r), "");
            for (std::size_t col = 1; col < table.RowAt(r).size(); ++col) EXPECT_EQ(table.RowAt(r)[col], "");
        }
    }
}

// "Profil Gax" opens on a profile computed from the inputs in force, scaled
// by this cycle's refrigerant flow: the crossing profiles of a cycle that
// failed only its GAX check are shown (that is where the user sees them); a
// failed calculation, refused inputs, or a check that stopped before
// computing the cycle leave no profile to show.
TEST(CalculationFailure, TheGaxProfileIsThatOfTheInputsInForce) {
    Played p;
    Play(p, 5, {});  // the defaults cross (pinch about -5.8 K)
    TMainFlow& f = p.flow;
    ASSERT_FALSE(f.CurrentCycle()->Valide);
    ASSERT_EQ(f.NotComputedWhy(), "");
    ASSERT_NE(f.BtnGAXClick(), nullptr);
    // Not the flow of the water cycle selected at start-up.
    EXPECT_NEAR(f.DebitRef(), 100 / f.CurrentCycle()->QEvap, 1e-9);
    EXPECT_LT(f.DebitRef(), 0.1);
    EXPECT_GT(f.DebitRef(), 0.07);

    struct Case {
        const char* name;
        std::vector<std::string> sets;
    };
    const Case refused[] = {
        {"calculation failed", {"TDes=200"}},
        {"input refused", {"TEvap=abc"}},
        {"check stopped on the concentrations", {"TDes=35"}},
    };
    for (const Case& t : refused) {
        SCOPED_TRACE(t.name);
        Played q;
        Play(q, 5, t.sets);
        EXPECT_EQ(q.flow.BtnGAXClick(), nullptr);
        EXPECT_FALSE(q.flow.Control(C::BtnGAX).enabled);
        EXPECT_TRUE(q.flow.Control(C::BtnGAX).hint.starts_with("Cycle non calculé"));
        EXPECT_TRUE(q.flow.Control(C::BtnGAX).visible);
    }

    // Back to inputs that compute: the button opens again.
    Played r;
    Play(r, 5, {"TDes=200"});
    r.flow.SetFieldText(C::LeditTDes1, "160");
    r.flow.LeditKeyPress(C::LeditTDes1, '\r');
    EXPECT_NE(r.flow.BtnGAXClick(), nullptr);
    EXPECT_EQ(r.flow.Control(C::BtnGAX).hint, "");
}

TEST(CalculationFailure, TheNextCalculationThatSucceedsIsShownAgain) {
    Played p;
    Play(p, 4, {"WRef=50"}, {"column"});
    ASSERT_FALSE(p.flow.NotComputedWhy().empty());
    p.flow.SetFieldText(C::LeditWRef1, "99.5");
    p.flow.LeditWRef1KeyPress('\r');
    EXPECT_TRUE(p.flow.CurrentCycle()->Valide);
    EXPECT_EQ(p.flow.NotComputedWhy(), "");
    EXPECT_EQ(p.flow.Control(C::LEditCOP).level, Level::Ok);
    EXPECT_EQ(p.flow.Control(C::LEditCOP).hint, "");
    EXPECT_NE(p.flow.Text(C::LEditQdes), "");
    EXPECT_FALSE(p.flow.Oldham().Serie(TSerieId::Serie1).points.empty());
}

TEST(CalculationFailure, ARefusedInputLeavesNoNumberOfThePreviousCalculation) {
    Played p;
    Play(p, 0, {"TEvap=abc"});
    const TMainFlow& f = p.flow;
    EXPECT_FALSE(f.CurrentCycle()->Valide);
    EXPECT_EQ(f.NotComputedWhy(), "'abc' is an invalid float");
    for (C c : kPanelControls) {
        if (c == C::LEditQEvap || c == C::ButtonEq || c == C::LEditCOP) continue;
        EXPECT_EQ(f.Text(c), "") << ControlName(c);
    }
    EXPECT_EQ(f.Control(C::LEditCOP).level, Level::Error);
}

// The purity correction of the check is a warning: the cycle stays as its check left it.
TEST(CalculationFailure, APurityCorrectionIsNoFailure) {
    Played p;
    Play(p, 4, {"WRef=90"});
    ASSERT_FALSE(p.messages.texts.empty());
    EXPECT_EQ(p.flow.NotComputedWhy(), "");
    EXPECT_EQ(p.flow.Control(C::LEditCOP).level, Level::Ok);
}

TEST(CalculationFailure, AStudyPointThatFailedIsNotCalculated) {
    ScenarioArgs base;
    base.cycle = "5";
    const TSweepPoint failed = RunSweepPoint(base, "TDes", 200);
    EXPECT_TRUE(failed.computed);
    EXPECT_FALSE(failed.valide);
    EXPECT_EQ(failed.why, "T > TH2O");
    EXPECT_EQ(TStudyRun::RowState(failed), "✖ échec : T > TH2O");
    EXPECT_EQ(SweepCsv("TDes", {failed}).find("200,true"), std::string::npos);

    base.cycle = "0";
    const TSweepPoint good = RunSweepPoint(base, "TDes", 85);
    EXPECT_TRUE(good.valide);
    EXPECT_EQ(good.why, "");
    EXPECT_EQ(TStudyRun::RowState(good), "calculé");
}

// --- random inputs ------------------------------------------------------------------

struct Range {
    const char* key;
    double low, high;
};

// Inputs a user could type for each cycle, around its defaults and wide
// enough to reach the checks' limits now and then.
std::vector<Range> RangesOf(int cycle) {
    switch (cycle) {
        case 0:
            return {{"TEvap", 0, 10},  {"TCond", 28, 40},  {"TAbs", 28, 40},
                    {"TDes", 75, 100}, {"Eff", 0.5, 0.95}, {"RdtPompe", 0.4, 1}};
        case 1:
        case 2:
        case 3:
            return {{"TEvap", 0, 10},       {"TCond", 28, 40},     {"TAbs", 28, 40},
                    {"TDes", 72, 92},       {"Eff", 0.5, 0.95},    {"RdtPompe", 0.4, 1},
                    {"TCond_HP", 85, 100},  {"TDes_HP", 140, 175}, {"Eff_HP", 0.5, 0.95},
                    {"RdtPompe_HP", 0.4, 1}};
        default:
            return {{"TEvap", cycle == 4 ? -20.0 : -5.0, 5},
                    {"Glissement", 2, 10},
                    {"TCond", 25, 40},
                    {"TAbs", 25, 40},
                    {"TDes", cycle == 4 ? 110.0 : 150.0, 190},
                    {"Eff_LV", 0.5, 0.95},
                    {"Eff_Sol", 0.5, 0.9},
                    {"RdtPompe", 0.4, 1},
                    {"WRef", 99, 99.9}};
    }
}

double Result(const std::vector<TNamedValue>& fields, std::string_view name) {
    for (const TNamedValue& v : fields)
        if (v.name == name) return v.value;
    return 0;
}

TEST(CalculationFailure, EveryComputedCycleIsFiniteAndBalanced) {
    std::mt19937 random(20261215);
    constexpr int kDraws = 60;  // per cycle
    int computed = 0;
    for (int cycle = 0; cycle <= 5; ++cycle) {
        for (int draw = 0; draw < kDraws; ++draw) {
            std::vector<std::string> sets;
            for (const Range& r : RangesOf(cycle)) {
                const double v = std::uniform_real_distribution<double>(r.low, r.high)(random);
                sets.push_back(std::string(r.key) + "=" + FloatToStrF(v, 3));
            }
            std::vector<std::string> options;
            if (cycle >= 4) {
                if (random() % 2) options.push_back("column");
                if (random() % 2) options.push_back("recup");
            }
            Played p;
            Play(p, cycle, sets, options);
            const TSingleEffect& c = *p.flow.CurrentCycle();
            if (!c.Valide) continue;
            ++computed;
            std::string inputs = "cycle " + std::to_string(cycle);
            for (const std::string& s : sets) inputs += " " + s;
            for (const std::string& o : options) inputs += " --option " + o;
            SCOPED_TRACE(inputs);

            const std::vector<TNamedValue> fields = p.flow.CycleFields();
            for (const TNamedValue& v : fields) EXPECT_TRUE(std::isfinite(v.value)) << v.name;
            for (const TEtat& e : c.Points)
                for (double v : {e.T, e.P, e.x, e.h, e.s, e.q}) EXPECT_TRUE(std::isfinite(v));

            // Heat in and out of the machine: the recovered rectifier heat and
            // the HP condenser heat passed to the LP desorber stay inside, but
            // both ends of that passing are listed, so all of them sum to zero.
            double sum = 0;
            for (const char* q : {"QDes", "QDes_HP", "QEvap", "QAbs", "QCond", "QCond_HP", "Wp", "Wp_HP"})
                sum += Result(fields, q);
            const auto* nh3 = dynamic_cast<const TNH3Cycle*>(&c);
            if (nh3 && !nh3->OptRecupRect) sum += nh3->QRect;
            const double desorber = cycle >= 1 && cycle <= 3 ? Result(fields, "QDes_HP") : c.QDes;
            EXPECT_LE(std::abs(sum), 1e-3 * std::abs(desorber)) << "sum " << sum << ", desorber " << desorber;
        }
    }
    // The ranges must let a fair share of the draws through, or the test tests nothing.
    EXPECT_GE(computed, kDraws);
}

}  // namespace
}  // namespace kelvara
