// SPDX-License-Identifier: GPL-3.0-or-later
// The parametric study's model: a point replays the main window as it stands,
// what it offers and plots follows the cycle, and a run restarted over or
// cancelled leaves the study as the window must show it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "exergy/Exergy.h"
#include "mainwindow/FlowFixture.h"
#include "runs/Scenario.h"
#include "storage/Preferences.h"
#include "windows/LanguageUnits.h"
#include "windows/Study.h"
#include "windows/StudyRun.h"

namespace kelvara {
namespace {

using test::StartedFlow;

TEST(Study, APointAtTheCurrentValueIsTheMainWindow) {
    const struct {
        int cycle;
        C field;
        std::string text;
        bool column;
    } cases[] = {
        {0, C::LeditTAbs, "36", false},
        {3, C::LeditEff, "0.85", false},  // a surplus of the recovery: still computed
        {4, C::LeditTDes1, "135", true},  // with the column option ticked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        if (c.column) s.flow.CheckGroup1ItemClick(0, true);
        s.Enter(c.field, c.text);
        ASSERT_TRUE(s.Valide());
        const ScenarioArgs base = StudyBase(s.flow, TPreferences());
        std::string key;
        for (const TStudyInput& in : StudyInputs(s.flow))
            if (in.control == c.field) key = in.key;
        ASSERT_FALSE(key.empty());
        const TSweepPoint p = RunSweepPoint(base, key, std::stod(c.text));
        EXPECT_TRUE(p.valide);
        EXPECT_EQ(p.cop, s.flow.CurrentCycle()->COP);
        for (std::size_t i = 0; i < kPanelControls.size(); ++i)
            EXPECT_EQ(p.panel[i].text, s.Text(kPanelControls[i])) << ControlName(kPanelControls[i]);
    }
}

TEST(Study, InputsAndQuantitiesInEnglishAndIP) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    const std::vector<TStudyInput> si = StudyInputs(s.flow);
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::SI);
    s.flow.ChangeUnits(TUnitSystem::IP);  // the typed inputs as the window converts them
    const std::vector<TStudyInput> ip = StudyInputs(s.flow);
    ASSERT_EQ(ip.size(), si.size());
    for (std::size_t i = 0; i < ip.size(); ++i) {
        SCOPED_TRACE(ip[i].key);
        const bool t = ip[i].key.front() == 'T';  // the temperatures; the efficiencies keep their numbers
        EXPECT_EQ(ip[i].kind, t ? TQuantity::Temperature : TQuantity::Ratio);
        EXPECT_NEAR(ip[i].lo, t ? si[i].lo * 1.8 + 32 : si[i].lo, 1e-9);
        EXPECT_NEAR(ip[i].hi, t ? si[i].hi * 1.8 + 32 : si[i].hi, 1e-9);
    }
    const std::vector<TStudyQuantity> q = StudyQuantities(s.flow);
    const auto find = [&q](const std::string& name) {
        const auto it = std::find_if(q.begin(), q.end(), [&](const TStudyQuantity& x) { return x.name == name; });
        return it == q.end() ? TStudyQuantity{} : *it;
    };
    const struct {
        const char* name;
        const char* unit;
        const char* label;  // "" when it is the panel's caption
    } expected[] = {
        {"LEditCOP", "-", "COP (-)"},
        {"LEditQAbs", "Btu/h", ""},
        {"LEditFlowRef", "lb/min", ""},
        {"LEditDT1", "°F", ""},
        {"COPrev", "-", "Reversible COP (-)"},
        {"ExD", "Btu/h", "Exergy destroyed (Btu/h)"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const TStudyQuantity x = find(e.name);
        EXPECT_EQ(x.unit, e.unit);
        if (*e.label) {
            EXPECT_EQ(StudyLabel(x), e.label);
        }
    }
    // A point's figure in Btu/h.
    TSweepPoint p;
    p.computed = p.valide = true;
    p.exergy = s.flow.Exergy();
    ASSERT_TRUE(p.exergy);
    const TStudyQuantity exd = find("ExD");
    EXPECT_NEAR(StudyValue(p, exd), p.exergy->destroyed * 3412.14163312794, 1e-6);
    EXPECT_EQ(StudyText(p, exd), FloatToStrF(p.exergy->destroyed * 3412.14163312794, 0));
}

// What the study and the map list, in each language: the inputs of either
// pair, and the quantities in the words of these windows (the refrigerant
// flow spelled "Réfrigérant", not as the panel's caption has always been).
TEST(Study, InputsAndQuantitiesAreNamedInTheLanguageInUse) {
    const struct {
        TTextLanguage language;
        int cycle;
        C field;
        const char* caption;
    } inputs[] = {
        {TTextLanguage::English, 4, C::LeditTEvap1, "Evaporator outlet (°C)"},
        {TTextLanguage::English, 4, C::LeditDTEvap, "Glide (K)"},
        {TTextLanguage::English, 4, C::LeditEff_LV, "Heat exchanger effectiveness Liquid/vapour [0..1]"},
        {TTextLanguage::English, 4, C::LeditRdtPompe1, "Pump efficiency [0..1]"},
        {TTextLanguage::English, 4, C::LeditWRef1, "Refrigerant purity (% NH3)"},
        {TTextLanguage::Source, 4, C::LeditEff_Sol, "Efficacité échangeur Solution [0..1]"},
        {TTextLanguage::Source, 4, C::LeditTDes1, "Sortie désorbeur (°C)"},
    };
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.caption);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        test::LanguageUnits use(c.language, TUnitSystem::SI);
        s.flow.RefreshTexts();
        std::string caption = "none";
        for (const TStudyInput& in : StudyInputs(s.flow))
            if (in.control == c.field) caption = in.caption;
        EXPECT_EQ(caption, c.caption);
    }
    const struct {
        TTextLanguage language;
        int cycle;
        C field;
        const char* label;
    } quantities[] = {
        {TTextLanguage::Source, 0, C::LEditFlowRef, "Réfrigérant (kg/s)"},
        {TTextLanguage::Source, 1, C::LEditFlowRef_HP, "Réfrigérant HP (kg/s)"},
        {TTextLanguage::Source, 4, C::LEditFlowRef, "Réfrigérant (kg/s)"},
        {TTextLanguage::English, 1, C::LEditFlowRef_HP, "Refrigerant HP (kg/s)"},
    };
    for (const auto& c : quantities) {
        SCOPED_TRACE(c.label);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        test::LanguageUnits use(c.language, TUnitSystem::SI);
        s.flow.RefreshTexts();
        std::string label = "none";
        for (const TStudyQuantity& q : StudyQuantities(s.flow))
            if (q.control == c.field) label = StudyLabel(q);
        EXPECT_EQ(label, c.label);
    }
}

TEST(Study, TheDefaultRangeStaysInsideTheInputsDomain) {
    // Around the value by the half-width given, but never where the main
    // window would refuse the input: the purity stops short of 100 %, the
    // evaporator below the condenser.
    const struct {
        double value, half, lo, hi, from, to;
    } ranges[] = {
        {99.5, 1, 0.001, 99.999, 98.5, 99.999},
        {30, 10, 0.85, 33.9, 20, 33.9},
        {0, 0.1, 0, 1, 0, 0.1},               // an efficiency at 0
        {1e308, 10, 0.85, 33.9, 0.85, 33.9},  // a value outside: the whole range
        {33.9, 10, 0.85, 33.9, 23.9, 33.9},
    };
    for (const auto& r : ranges) {
        double from = 0, to = 0;
        DefaultRange(r.value, r.half, r.lo, r.hi, from, to);
        EXPECT_NEAR(from, r.from, 1e-12) << r.value;
        EXPECT_NEAR(to, r.to, 1e-12) << r.value;
    }
}

// A range that makes sense for each quantity, whatever the number on screen:
// a temperature ±10 K, the glide ±5 K, an efficiency ±0.1, the purity ±1
// point; within what the main window accepts. In IP the bounds are the same
// temperatures, written in °F.
TEST(Study, DefaultBoundsSpanTheSameQuantityInSIAndIP) {
    const struct {
        int cycle;
        C field;
        const char *from, *to;  // SI
    } cases[] = {
        {0, C::LeditTEvap, "0.85", "12"},   // 2 °C: not 1.6 to 2.4
        {0, C::LeditTDes, "79.1", "99.1"},  // 89.1 °C
        {0, C::LeditTCond, "24", "44"},     // 34 °C
        {0, C::LeditEff, "0.7", "0.9"},         {0, C::LeditRdtPompe, "0.5", "0.7"},
        {1, C::LeditTCond_HP, "89.2", "104.1"},  // above the LP desorber at 89.1
        {4, C::LeditTEvap1, "-20", "0"},        {4, C::LeditDTEvap, "5", "15"},  // a glide of 10 K
        {4, C::LeditWRef1, "98.5", "99.999"},   {4, C::LeditEff_LV, "0.7", "0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ControlName(c.field));
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        const auto bounds = [&s, &c](double& from, double& to) {
            TStudyRun study;
            study.Reset(s.flow, TPreferences());
            int input = -1;
            for (std::size_t i = 0; i < study.Inputs().size(); ++i)
                if (study.Inputs()[i].control == c.field) input = static_cast<int>(i);
            std::string f, t;
            if (input < 0 || !study.DefaultBounds(input, f, t)) return std::string("no input");
            from = std::stod(f), to = std::stod(t);
            return f + ":" + t;  // written as a person would, not 106.91999999999999
        };
        double siFrom = 0, siTo = 0, ipFrom = 0, ipTo = 0;
        EXPECT_EQ(bounds(siFrom, siTo), std::string(c.from) + ":" + c.to);
        test::LanguageUnits use(TTextLanguage::Source, TUnitSystem::SI);
        s.flow.ChangeUnits(TUnitSystem::IP);
        SetUnitSystemInUse(TUnitSystem::IP);
        bounds(ipFrom, ipTo);
        const TQuantity kind = PanelQuantity(c.field);
        EXPECT_NEAR(ConvertShown(kind, TUnitSystem::IP, TUnitSystem::SI, ipFrom), siFrom, 1e-9);
        EXPECT_NEAR(ConvertShown(kind, TUnitSystem::IP, TUnitSystem::SI, ipTo), siTo, 1e-9);
    }
}

// The limits and the outside temperatures a study or a map replays are
// typed like its fields, in the units in use, and follow a change of units:
// a margin of 2 K is 3.6 °F (a difference), an outside 35 °C is 95 °F.
TEST(Study, LimitsAndOutsideTemperaturesAreTypedInTheUnitsInUse) {
    StartedFlow s;
    TExergyBoundaries b;
    b.source = 35 + kZeroCelsius;
    s.flow.SetExergyBoundaries(b);
    TPreferences prefs;
    prefs.SetText(PrefField::PinchMin, "2.5");
    const std::vector<std::string> si = {"DTcristMin=2", "PinchMin=2.5", "RCMax=15", "ToleranceBilan=1",
                                         "T0=25"};
    const std::vector<std::string> ip = {"DTcristMin=3.6", "PinchMin=4.5", "RCMax=15", "ToleranceBilan=1",
                                         "T0=77"};
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    TStudySource source = StudySource(s.flow, prefs);
    EXPECT_EQ(sorted(source.base.prefs), sorted(si));
    EXPECT_EQ(source.base.boundaries, std::vector<std::string>{"source=35"});
    test::LanguageUnits use(TTextLanguage::Source, TUnitSystem::SI);
    s.flow.ChangeUnits(TUnitSystem::IP);
    SetUnitSystemInUse(TUnitSystem::IP);
    // Made in IP, or made in SI and converted: the same texts.
    EXPECT_EQ(sorted(StudyBase(s.flow, prefs).prefs), sorted(ip));
    EXPECT_EQ(StudyBase(s.flow, prefs).boundaries, std::vector<std::string>{"source=95"});
    ConvertStudySource(source, s.flow.Fluide(), TUnitSystem::SI, TUnitSystem::IP);
    EXPECT_EQ(sorted(source.base.prefs), sorted(ip));
    EXPECT_EQ(source.base.boundaries, std::vector<std::string>{"source=95"});
    // Replayed in IP, they are the limits of the main window.
    TMainFlow played;
    std::vector<std::string> notes;
    TScenario(source.base).Play(played, notes);
    EXPECT_DOUBLE_EQ(played.DTcristMin(), 2);
    EXPECT_DOUBLE_EQ(played.PinchMin(), 2.5);
    ASSERT_TRUE(played.ExergyBoundaries().source);
    EXPECT_NEAR(*played.ExergyBoundaries().source, 35 + kZeroCelsius, 1e-9);
    ConvertStudySource(source, s.flow.Fluide(), TUnitSystem::IP, TUnitSystem::SI);
    EXPECT_EQ(sorted(source.base.prefs), sorted(si));
}

TEST(Study, ValuesLoseTheNoiseOfBinaryArithmeticOnly) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {89.1 * 1.2, "106.92"},
        {81.58999999999999, "81.59"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333"},       // twelve digits kept
        {123456.789012, "123456.789012"},  // a value typed keeps its digits
        {-0.1 * 3, "-0.3"},
        {1e-8, "1e-08"},
        {0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStrShortest(WithoutNoise(c.value)), c.text) << c.value;
    EXPECT_TRUE(std::isnan(WithoutNoise(std::nan(""))));
}

TEST(Study, APointWhoseInputIsRefusedIsNotComputed) {
    StartedFlow s;
    s.flow.SelectCycle(4);
    const ScenarioArgs base = StudyBase(s.flow, TPreferences());
    const TSweepPoint p = RunSweepPoint(base, "WRef", 100.5);
    EXPECT_TRUE(p.computed);
    EXPECT_TRUE(p.refused);
    EXPECT_FALSE(p.valide);
    EXPECT_EQ(p.messages, std::vector<std::string>{"Titre réfrigérant : 100.5 % hors du domaine (0 exclu à 100 % exclu)"});
    EXPECT_TRUE(std::isnan(StudyValue(p, C::LEditCOP)));
    EXPECT_TRUE(std::isnan(p.cop));
    for (const TNamedValue& v : p.results) EXPECT_TRUE(std::isnan(v.value)) << v.name;
    // Nothing of the starting design, which the point computed before its purity was typed.
    EXPECT_EQ(p.panel[PanelIndex(C::LEditDT1)].text, "");
    EXPECT_EQ(p.panel[PanelIndex(C::LEditRC)].text, "");
    EXPECT_EQ(p.panel[PanelIndex(C::LEditCOP)].text, "N/A");
    EXPECT_EQ(TStudyRun::RowState(p), "✖ non calculé (entrée refusée)");

    const TSweepPoint ok = RunSweepPoint(base, "WRef", 99.5);
    EXPECT_FALSE(ok.refused);
    EXPECT_TRUE(ok.valide);
    EXPECT_EQ(TStudyRun::RowState(ok), "calculé");
}

TEST(Study, QuantitiesAndValues) {
    StartedFlow s;
    s.flow.SelectCycle(1);
    const auto q = StudyQuantities(s.flow);
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0].control, C::LEditCOP);
    bool hpCondenser = false;
    for (const TStudyQuantity& x : q) {
        EXPECT_NE(x.control, C::ButtonEq);
        if (x.control == C::LEditQCond_HP) hpCondenser = x.caption == "Condenseur HP" && x.unit == "kW";
    }
    EXPECT_TRUE(hpCondenser);
    EXPECT_EQ(StudyLabel({C::LEditQAbs, "Absorbeur", "kW", "LEditQAbs"}), "Absorbeur (kW)");
    EXPECT_EQ(StudyLabel({C::LEditRC, "Taux de recirculation (-)", "-", "LEditRC"}), "Taux de recirculation (-)");

    // A point that failed its check plots nothing, not zero.
    TSweepPoint failed;
    failed.computed = true;
    failed.valide = false;
    EXPECT_TRUE(std::isnan(StudyValue(failed, C::LEditCOP)));
    const auto values = SweepValues(0.1, 0.3, 3);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2], 0.3);  // the end exactly as typed
}

TEST(Study, SecondLawFiguresAreOfferedAndValuedPerPoint) {
    // After the panel's quantities: ηII, the reversible COP, the exergy
    // destroyed, then each component of the cycle's figures, by the names
    // the figures give.
    const struct {
        int cycle;
        const char* component;  // one the cycle has
    } cases[] = {{0, "Absorbeur"}, {1, "Condenseur HP / Désorbeur BP"}, {4, "Rectifieur"}, {5, "Echangeur GAX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        // The names, whether the cycle is computed (the GAX cycle is not
        // before its adjustment) or not, are those its figures list.
        const std::vector<std::string> names = s.flow.ExergyComponents();
        if (const std::optional<TExergy> ex = s.flow.Exergy()) {
            ASSERT_EQ(ex->components.size(), names.size());
            for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(ex->components[k].name, names[k]);
        }
        const std::vector<TStudyQuantity> q = StudyQuantities(s.flow);
        ASSERT_GT(q.size(), 3 + names.size());
        const std::size_t first = q.size() - 3 - names.size();
        EXPECT_FALSE(q[first - 1].Exergy());
        EXPECT_EQ(StudyLabel(q[first]), "ηII (-)");
        EXPECT_EQ(StudyLabel(q[first + 1]), "COP réversible (-)");
        EXPECT_EQ(StudyLabel(q[first + 2]), "Exergie détruite (kW)");
        EXPECT_EQ(q[first].name, "etaII");
        EXPECT_EQ(q[first + 1].name, "COPrev");
        EXPECT_EQ(q[first + 2].name, "ExD");
        bool has = false;
        for (std::size_t k = 0; k < names.size(); ++k) {
            const TStudyQuantity& x = q[first + 3 + k];
            EXPECT_TRUE(x.Exergy());
            EXPECT_EQ(x.name, "ExD:" + names[k]);
            EXPECT_EQ(StudyLabel(x), "ExD " + names[k] + " (kW)");
            EXPECT_EQ(x.unit, "kW");
            has |= names[k] == c.component;
        }
        EXPECT_TRUE(has);
    }

    // A point's values are its own cycle's figures; a point that is not valid has none.
    StartedFlow s;
    const ScenarioArgs base = StudyBase(s.flow, TPreferences());
    const TSweepPoint p = RunSweepPoint(base, "TDes", 85);
    ASSERT_TRUE(p.valide);
    s.Enter(C::LeditTDes, "85");
    const std::optional<TExergy> ex = s.flow.Exergy();
    ASSERT_TRUE(ex && p.exergy);
    const std::vector<TStudyQuantity> q = StudyQuantities(s.flow);
    const auto value = [&](const TSweepPoint& point, const std::string& name) {
        for (const TStudyQuantity& x : q)
            if (x.name == name) return StudyValue(point, x);
        ADD_FAILURE() << name;
        return 0.0;
    };
    EXPECT_EQ(value(p, "etaII"), ex->etaII);
    EXPECT_EQ(value(p, "COPrev"), ex->COPrev);
    EXPECT_EQ(value(p, "ExD"), ex->destroyed);
    EXPECT_EQ(value(p, "ExD:Echangeur"), ex->components[2].ExD);
    EXPECT_EQ(value(p, "LEditCOP"), p.cop);
    EXPECT_GT(value(p, "etaII"), 0);
    EXPECT_LT(value(p, "etaII"), 1);
    for (const TStudyQuantity& x : q)
        if (x.name == "etaII") {
            EXPECT_EQ(StudyText(p, x), FloatToStrF(ex->etaII, 3));
        }

    const TSweepPoint crystallised = RunSweepPoint(base, "TDes", 100);
    ASSERT_TRUE(crystallised.computed && !crystallised.valide);
    EXPECT_FALSE(crystallised.exergy);
    EXPECT_TRUE(std::isnan(value(crystallised, "etaII")));
    EXPECT_TRUE(std::isnan(value(crystallised, "ExD:Absorbeur")));
    for (const TStudyQuantity& x : q)
        if (x.Exergy()) {
            EXPECT_EQ(StudyText(crystallised, x), "") << x.name;
        }
}

TEST(Study, TheOutsideTemperaturesOfTheFiguresAreReplayed) {
    StartedFlow s;
    s.flow.SetExergyBoundaries({333.15 + 30, std::nullopt, 303.15, std::nullopt});
    s.Enter(C::LeditTDes, "85");
    const ScenarioArgs base = StudyBase(s.flow, TPreferences());
    EXPECT_EQ(base.boundaries, (std::vector<std::string>{"source=90", "condenseur=30"}));
    const TSweepPoint p = RunSweepPoint(base, "TDes", 85);
    const std::optional<TExergy> ex = s.flow.Exergy();
    ASSERT_TRUE(ex && p.exergy);
    EXPECT_TRUE(p.exergy->external);
    EXPECT_NEAR(p.exergy->etaII, ex->etaII, 1e-12);
    EXPECT_NEAR(p.exergy->destroyed, ex->destroyed, 1e-12);
}

// A study run whose news are gathered as the window's event loop would queue
// them, for the test's thread to hand over in the order they came.
class StudyRunTest : public ::testing::Test {
protected:
    StudyRunTest() {
        study.Progressed = [this](int run, int) {
            if (cancelAtFirstPoint) study.Cancel();
            std::lock_guard lock(mutex_);
            progressed.insert(run);
            changed_.notify_all();
        };
        study.Finished = [this](TStudyOutcome outcome) {
            std::lock_guard lock(mutex_);
            outcomes.push_back(std::move(outcome));
            changed_.notify_all();
        };
        study.Reset(s.flow, TPreferences());
        s.messages.Discard();
    }

    // Waits (a generous minute at most) until the runs have sent what done
    // looks for; false on timeout.
    bool WaitUntil(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), done);
    }

    test::StartedFlow s;  // the LiBr single effect as the program opens
    std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<bool> cancelAtFirstPoint{false};
    std::set<int> progressed;
    std::vector<TStudyOutcome> outcomes;
    TStudyRun study;  // last: its threads are waited for before what they report to goes
};

TEST_F(StudyRunTest, ARestartDropsWhatTheRunUnderWaySendsBack) {
    const int tdes = study.DefaultInput();
    ASSERT_EQ(study.Inputs()[static_cast<std::size_t>(tdes)].key, "TDes");
    std::string from, to;
    ASSERT_TRUE(study.DefaultBounds(tdes, from, to));
    EXPECT_EQ(from, "79.1");  // 89.1 less 10 K
    EXPECT_EQ(to, "99.1");
    EXPECT_EQ(study.StatusText(), "");

    ASSERT_TRUE(study.Start("80", "100", 400, tdes));
    const int old = study.Run();
    EXPECT_EQ(study.StatusText(), "Calcul en cours…");
    EXPECT_FALSE(study.Start("80", "100", 5, tdes));  // one run at a time
    ASSERT_TRUE(WaitUntil([&] { return progressed.count(old) > 0; }));

    // The window is opened again while the run is under way: the run is
    // stopped, and what it sent back is still to come to the window.
    study.Reset(s.flow, TPreferences());
    EXPECT_FALSE(study.Running());
    EXPECT_FALSE(study.Current(old));
    EXPECT_EQ(study.StatusText(), "");
    ASSERT_TRUE(study.Start("80", "100", 5, tdes));
    const int fresh = study.Run();
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 2; }));

    ASSERT_EQ(outcomes[0].run, old);
    EXPECT_EQ(outcomes[0].points.size(), 400u);
    EXPECT_FALSE(study.Finish(std::move(outcomes[0])));
    EXPECT_TRUE(study.Points().empty());
    EXPECT_TRUE(study.Running());
    EXPECT_EQ(study.StatusText(), "Calcul en cours…");

    ASSERT_EQ(outcomes[1].run, fresh);
    EXPECT_TRUE(study.Finish(std::move(outcomes[1])));
    EXPECT_FALSE(study.Running());
    const auto& points = study.Points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[2].text, "90");
    EXPECT_EQ(study.StatusText(), "5 points calculés sur 5, 3 valides");
    EXPECT_EQ(TStudyRun::RowState(points[0]), "calculé");
    EXPECT_EQ(TStudyRun::RowState(points[4]), "✖ contrôle non passé");  // 100 degC crystallises
    const auto headers = study.TableHeaders();
    ASSERT_GE(headers.size(), 3u);
    EXPECT_EQ(headers[0], "Température sortie désorbeur (°C)");
    EXPECT_EQ(headers[1], "État");
    EXPECT_EQ(headers[2], "COP (-)");
    C field = C::Count;
    std::string text;
    ASSERT_TRUE(study.RowValue(2, field, text));
    EXPECT_EQ(field, C::LeditTDes);
    EXPECT_EQ(text, "90");
    EXPECT_FALSE(study.RowValue(5, field, text));

    // The CSV is the table: captions with their units, the state, the texts shown.
    const std::string csv = study.Csv();
    const std::string head = csv.substr(0, csv.find('\n'));
    EXPECT_EQ(head.rfind("Température sortie désorbeur (°C),État,COP (-),", 0), 0u) << head;
    EXPECT_NE(head.find("Désorbeur (kW)"), std::string::npos) << head;
    EXPECT_EQ(head.find("LEdit"), std::string::npos) << head;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
    EXPECT_NE(csv.find("\n90,calculé," + points[2].panel[PanelIndex(C::LEditCOP)].text + ","),
              std::string::npos);

    // A new run clears the points shown until it ends.
    ASSERT_TRUE(study.Start(from, to, 21, tdes));
    EXPECT_TRUE(study.Points().empty());
    EXPECT_EQ(study.Done(), 0);
    EXPECT_EQ(study.Csv(), head + "\n");
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 3; }));
    EXPECT_TRUE(study.Finish(std::move(outcomes[2])));
    // Its values read as typed: 85.1, never 85.09999999999999.
    ASSERT_EQ(study.Points().size(), 21u);
    EXPECT_EQ(study.Points()[0].text, "79.1");
    EXPECT_EQ(study.Points()[6].text, "85.1");
    EXPECT_EQ(study.Points()[14].text, "93.1");
    EXPECT_EQ(study.Points()[20].text, "99.1");
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST_F(StudyRunTest, ACancelledRunKeepsThePointsDone) {
    cancelAtFirstPoint = true;
    ASSERT_TRUE(study.Start("80", "100", 400, study.DefaultInput()));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(study.Finish(std::move(outcomes[0])));
    // The points already under way when the first one came back end; no other starts.
    const int done = study.Done();
    EXPECT_GE(done, 1);
    EXPECT_LT(done, 400);
    EXPECT_EQ(study.StatusText(), std::to_string(done) + " points calculés sur 400, " +
                                      std::to_string(study.Valid()) + " valides (étude annulée)");
    EXPECT_EQ(TStudyRun::RowState(study.Points().back()), "non calculé (annulé)");
    // The CSV holds the points computed only.
    const std::string csv = study.Csv();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), done + 1);
    EXPECT_EQ(csv.find("non calculé"), std::string::npos);
}

TEST_F(StudyRunTest, ACountOutOfRangeStartsNothingAndSaysWhy) {
    EXPECT_EQ(TStudyRun::CountProblem(TStudyRun::kMaxPoints), "");
    EXPECT_EQ(TStudyRun::CountProblem(2), "");
    const struct {
        int count;
        const char* message;
    } cases[] = {
        {1001, "Nombre de points : 1001 dépasse le maximum de 1000 points par étude."},
        {5000, "Nombre de points : 5000 dépasse le maximum de 1000 points par étude."},
        {1, "Nombre de points : 1 ; une étude en compte au moins 2."},
    };
    for (const auto& c : cases) {
        s.messages.Discard();
        EXPECT_EQ(TStudyRun::CountProblem(c.count), c.message);
        EXPECT_FALSE(study.Start("80", "100", c.count, study.DefaultInput()));
        EXPECT_EQ(s.messages.texts, std::vector<std::string>{c.message});
        EXPECT_FALSE(study.Running());
    }
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(StudyRunTest, PointsRefusedAreCountedApart) {
    int tevap = -1;
    for (std::size_t i = 0; i < study.Inputs().size(); ++i)
        if (study.Inputs()[i].key == "TEvap") tevap = static_cast<int>(i);
    ASSERT_GE(tevap, 0);
    // Past the condenser at 34 degC the evaporator is refused.
    ASSERT_TRUE(study.Start("30", "40", 3, tevap));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(study.Finish(std::move(outcomes[0])));
    EXPECT_EQ(study.Refused(), 2);
    EXPECT_EQ(study.StatusText(), "1 points calculés sur 3, 1 valides, 2 refusés");
    EXPECT_EQ(TStudyRun::RowState(study.Points()[0]), "calculé");
    EXPECT_EQ(TStudyRun::RowState(study.Points()[2]), "✖ non calculé (entrée refusée)");
    EXPECT_EQ(study.Points()[2].messages.at(0).rfind("Température d'évaporation : 40 °C hors du domaine", 0), 0u);
}

TEST_F(StudyRunTest, BoundsThatAreNoNumbersStartNothing) {
    const struct {
        const char *from, *to, *message;
    } cases[] = {
        {"", "100", "'' is an invalid float"},
        {"80", "1OO", "'1OO' is an invalid float"},
        {"80,5.1", "100", "'80,5.1' is an invalid float"},  // a comma and a point together
        {"80", "inf", "'inf' is an invalid float"},
        {"x", "y", "'x' is an invalid float"},  // the first bound only
    };
    const int run = study.Run();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        s.messages.Discard();
        EXPECT_FALSE(study.Start(c.from, c.to, 5, study.DefaultInput()));
        EXPECT_EQ(s.messages.texts, std::vector<std::string>{c.message});
        EXPECT_FALSE(study.Running());
        EXPECT_EQ(study.Run(), run);
    }
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace kelvara

namespace kelvara {
namespace {

TLoops RatingLoops() {
    TLoops l;
    l.hot = {100, 5};
    l.cooling = {25, 10};
    l.chilled = {12, 4.78};
    return l;
}

// The flow's machine, sized at the cycle on show with RatingLoops.
TMachine SizeOn(TMainFlow& flow) {
    TSizing sizing = SizeMachine(*flow.CurrentCycle(), flow.CycleKind(), flow.DebitRef(), RatingLoops());
    EXPECT_TRUE(sizing.machine) << sizing.message;
    flow.SetMachine(sizing.machine);
    flow.SetLoops(RatingLoops());
    return sizing.machine.value_or(TMachine{});
}

std::vector<std::string> LoopInputKeys(const std::vector<TStudyInput>& inputs) {
    std::vector<std::string> keys;
    for (const TStudyInput& in : inputs)
        if (in.loop) keys.push_back(in.key);
    return keys;
}

TEST_F(StudyRunTest, TheLoopsAreOfferedWithAMachineOfTheCycleOnShowAndRateIt) {
    EXPECT_TRUE(LoopInputKeys(StudyInputs(s.flow)).empty());
    const TMachine machine = SizeOn(s.flow);
    const std::vector<TStudyInput> inputs = StudyInputs(s.flow);
    EXPECT_EQ(LoopInputKeys(inputs), (std::vector<std::string>{"hot", "cooling", "chilled"}));
    EXPECT_EQ(inputs.back().caption, "Eau glacée entrée (°C)");
    EXPECT_EQ(inputs[inputs.size() - 3].text, "100.0");
    // A machine sized for another cycle is not this one's.
    TMachine other = machine;
    other.cycle = TCycleKind::LiBrDoubleParallel;
    s.flow.SetMachine(other);
    EXPECT_TRUE(LoopInputKeys(StudyInputs(s.flow)).empty());
    s.flow.SetMachine(machine);

    study.Reset(s.flow, TPreferences());
    const int hot = static_cast<int>(inputs.size() - 3);
    ASSERT_EQ(study.Inputs()[static_cast<std::size_t>(hot)].key, "hot");
    ASSERT_TRUE(study.Start("35", "80", 4, hot));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(study.Finish(std::move(outcomes[0])));
    ASSERT_EQ(study.Points().size(), 4u);
    for (const TSweepPoint& p : study.Points()) {
        SCOPED_TRACE(p.value);
        const TRatingPoint rated = RateMachine(machine, LoopsWith(RatingLoops(), TLoopKey::Hot, p.value));
        EXPECT_EQ(p.valide, rated.valide);
        if (rated.valide) {
            EXPECT_NEAR(StudyValue(p, C::LEditCOP), rated.COP, 1e-3);  // as the panel shows it
            EXPECT_EQ(TStudyRun::RowState(p), "calculé");
        }
    }
    // 35 °C cannot drive the machine: marked, with why.
    EXPECT_FALSE(study.Points()[0].valide);
    EXPECT_TRUE(TStudyRun::RowState(study.Points()[0]).starts_with("✖ échec : Pas de point de fonctionnement"));
    EXPECT_TRUE(std::isnan(StudyValue(study.Points()[0], C::LEditCOP)));
    EXPECT_EQ(study.Valid(), 3);
    // A loop's temperature is no field of the main window to put back.
    C field{};
    std::string text;
    EXPECT_FALSE(study.RowValue(1, field, text));
}

}  // namespace
}  // namespace kelvara
