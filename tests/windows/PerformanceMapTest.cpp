// SPDX-License-Identifier: GPL-3.0-or-later
// The performance map window's model: its defaults, a run against the map
// computed directly, cancel and restart, and what a cell says and gives back.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/NumberText.h"
#include "mainwindow/FlowFixture.h"
#include "windows/LanguageUnits.h"
#include "windows/PerformanceMap.h"

namespace kelvara {
namespace {

// A map run whose news are gathered as the window's event loop would queue them.
class PerformanceMapTest : public ::testing::Test {
protected:
    // Progressed and Finished are called from the map's run rather than from the test's thread.
    // They therefore take the mutex before recording and wake WaitUntil. Cancel is called before
    // the lock is taken. Messages from Reset are discarded so that later checks count only the
    // messages a test causes.
    PerformanceMapTest() {
        map.Progressed = [this](int run, int) {
            if (cancelAtFirstCell) map.Cancel();
            std::lock_guard lock(mutex_);
            progressed.insert(run);
            changed_.notify_all();
        };
        map.Finished = [this](TMapOutcome outcome) {
            std::lock_guard lock(mutex_);
            outcomes.push_back(std::move(outcome));
            changed_.notify_all();
        };
        map.Reset(s.flow, TPreferences());
        s.messages.Discard();
    }

    // The predicate is checked under the mutex. A run that never reports ends after 120 s with
    // false, so the ASSERT fails instead of the test hanging.
    bool WaitUntil(const std::function<bool()>& done) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(120), done);
    }
    // Starts a map on the two default inputs, each over its default range, with count points per
    // axis and the default quantity.
    bool StartDefault(int count) {
        std::string f1, t1, f2, t2;
        const int a = map.DefaultInput(0), b = map.DefaultInput(1);
        map.DefaultBounds(a, f1, t1);
        map.DefaultBounds(b, f2, t2);
        return map.Start(a, f1, t1, b, f2, t2, count, map.DefaultQuantity());
    }

    test::StartedFlow s;  // the LiBr single effect as the program opens
    std::mutex mutex_;
    std::condition_variable changed_;
    // Atomic because Progressed reads it on the run's side while a test sets it.
    std::atomic<bool> cancelAtFirstCell{false};
    std::set<int> progressed;
    std::vector<TMapOutcome> outcomes;
    TPerformanceMap map;  // last: its threads are waited for before what they report to goes
};

// Each cycle is checked in its own flow and map, leaving the fixture untouched. Only the bounds'
// texts are compared, not the values they parse to.
TEST_F(PerformanceMapTest, DefaultsAreTheDesorberAndEvaporatorAroundTheirValuesWithinTheirDomain) {
    const struct {
        int cycle;
        const char *key1, *from1, *to1, *key2, *from2, *to2;
    } cases[] = {
        {0, "TDes", "79.1", "99.1", "TEvap", "0.85", "12"},
        {4, "TDes", "130", "150", "TEvap", "-20", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        test::StartedFlow flow;
        flow.flow.SelectCycle(c.cycle);
        TPerformanceMap m;
        m.Reset(flow.flow, TPreferences());
        const int a = m.DefaultInput(0), b = m.DefaultInput(1);
        ASSERT_NE(a, b);
        EXPECT_EQ(m.Inputs()[static_cast<std::size_t>(a)].key, c.key1);
        EXPECT_EQ(m.Inputs()[static_cast<std::size_t>(b)].key, c.key2);
        EXPECT_EQ(m.Quantities()[static_cast<std::size_t>(m.DefaultQuantity())].control, C::LEditCOP);
        std::string from, to;
        ASSERT_TRUE(m.DefaultBounds(a, from, to));
        EXPECT_EQ(from + ":" + to, std::string(c.from1) + ":" + c.to1);
        ASSERT_TRUE(m.DefaultBounds(b, from, to));
        EXPECT_EQ(from + ":" + to, std::string(c.from2) + ":" + c.to2);
        // Every input's default range lies in the range the main window
        // accepts: the ammonia purity at 99.5 % stops short of 100 %.
        for (std::size_t i = 0; i < m.Inputs().size(); ++i) {
            const TStudyInput& in = m.Inputs()[i];
            ASSERT_TRUE(m.DefaultBounds(static_cast<int>(i), from, to));
            EXPECT_GE(std::stod(from), in.lo) << in.key;
            EXPECT_LE(std::stod(to), in.hi) << in.key;
            if (in.control == C::LeditWRef1) {
                EXPECT_EQ(from + ":" + to, "98.5:99.999");
            }
        }
    }
    // 41 points per axis gives 41 × 41 = 1681 cells, the total that the cancel test reads from the
    // status.
    EXPECT_EQ(TPerformanceMap::kDefaultCount, 41);
}

// 5 points from 80 to 100 are 5 apart, and from 1 to 5 they are 1 apart. A cell's index is the
// first-axis index × 5 + the second-axis index, so cell 20 is TDes 100, TEvap 1, and cell 7 is 85,
// 3.
TEST_F(PerformanceMapTest, ARunGivesTheMapComputedDirectlyAndItsCellsSayWhatTheyAre) {
    const int tdes = map.DefaultInput(0), tevap = map.DefaultInput(1);
    ASSERT_TRUE(map.Start(tdes, "80", "100", tevap, "1", "5", 5, map.DefaultQuantity()));
    EXPECT_EQ(map.StatusText(), "Calcul en cours…");
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    // Finish takes the outcome that Finished queued and returns true only when it belongs to the
    // run under way.
    ASSERT_TRUE(map.Finish(std::move(outcomes[0])));
    ASSERT_TRUE(map.Map());
    const TMap& shown = *map.Map();

    const TMap direct =
        RunMap(StudyBase(s.flow, TPreferences()),
               {TMapAxis{"TDes", {80, 85, 90, 95, 100}}, TMapAxis{"TEvap", {1, 2, 3, 4, 5}}}, {"LEditCOP"});
    ASSERT_EQ(shown.cells.size(), 25u);
    for (std::size_t c = 0; c < 25; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(shown.cells[c].valide, direct.cells[c].valide);
        EXPECT_EQ(shown.cells[c].reason, direct.cells[c].reason);
        const double a = shown.Quantity(c, 0), b = direct.Quantity(c, 0);
        // Invalid cells hold NaN, which never equals itself, so two NaNs count as a match.
        EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b)));
    }
    std::ostringstream csv;
    WriteMapCsv(csv, direct);
    EXPECT_EQ(map.Csv(), csv.str());

    int valid = 0;
    for (const TMapCell& c : shown.cells) valid += c.valide;
    EXPECT_EQ(map.StatusText(), "25 cellules calculées sur 25, " + std::to_string(valid) + " valides");
    // The report names what the map shows.
    EXPECT_EQ(map.Caption(), "COP (-) selon Température sortie désorbeur (°C) et Température d'évaporation (°C) ; "
                             "5 × 5 cellules : " + map.StatusText() + ".");
    // 100 °C crystallises: grey, and the cursor says why.
    const std::size_t hot = 4 * 5 + 0;
    ASSERT_FALSE(shown.cells[hot].valide);
    EXPECT_TRUE(std::isnan(map.Value(hot)));
    EXPECT_EQ(map.CellText(hot),
              "Température sortie désorbeur (°C) = 100\nTempérature d'évaporation (°C) = 1\n"
              "non valide : marge de cristallisation insuffisante");
    const std::size_t good = 1 * 5 + 2;  // 85, 3
    ASSERT_TRUE(shown.cells[good].valide);
    EXPECT_NE(map.CellText(good).find("COP (-) = "), std::string::npos) << map.CellText(good);

    // The click: the cell nearest the cursor, within half a cell of the grid.
    EXPECT_EQ(map.CellAt(86.2, 2.6), good);
    EXPECT_EQ(map.CellAt(102.4, 0.6), hot);
    EXPECT_FALSE(map.CellAt(102.6, 3));
    EXPECT_FALSE(map.CellAt(90, 5.6));
    C f1 = C::Count, f2 = C::Count;
    std::string t1, t2;
    ASSERT_TRUE(map.CellValues(good, f1, t1, f2, t2));
    EXPECT_EQ(f1, C::LeditTDes);
    EXPECT_EQ(t1, "85");
    EXPECT_EQ(f2, C::LeditTEvap);
    EXPECT_EQ(t2, "3");
    // Cell indices run from 0 to 24, so 25 gives nothing back.
    EXPECT_FALSE(map.CellValues(25, f1, t1, f2, t2));

    // The crystallisation limit crosses the map and is labelled with its value.
    bool crist = false;
    for (const TMapLine& l : map.LimitLines())
        crist |= l.label.rfind("DT crist. = ", 0) == 0 && !l.lines.empty();
    EXPECT_TRUE(crist);
    EXPECT_FALSE(map.IsoLines().empty());
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST_F(PerformanceMapTest, ASecondLawFigureIsShownLikeTheCOP) {
    // The exergy destroyed in the absorber over TDes x TEvap: the cells' values
    // are the figures of the cycle computed there alone.
    std::size_t absorber = map.Quantities().size();
    // An index equal to the size marks "not found", which the ASSERT below catches.
    for (std::size_t q = 0; q < map.Quantities().size(); ++q)
        if (map.Quantities()[q].name == "ExD:Absorbeur") absorber = q;
    ASSERT_LT(absorber, map.Quantities().size());
    EXPECT_EQ(StudyLabel(map.Quantities()[absorber]), "ExD Absorbeur (kW)");
    const int tdes = map.DefaultInput(0), tevap = map.DefaultInput(1);
    ASSERT_TRUE(map.Start(tdes, "80", "100", tevap, "1", "5", 5, static_cast<int>(absorber)));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(map.Finish(std::move(outcomes[0])));
    ASSERT_TRUE(map.Map());
    const TMap& shown = *map.Map();
    EXPECT_EQ(shown.quantities, std::vector<std::string>{"ExD:Absorbeur"});

    int valid = 0;
    for (std::size_t c = 0; c < shown.cells.size(); ++c) {
        SCOPED_TRACE(c);
        if (!shown.cells[c].valide) {
            EXPECT_TRUE(std::isnan(map.Value(c)));
            continue;
        }
        ++valid;
        test::StartedFlow alone;
        // c / 5 picks the TDes value and c % 5 the TEvap value. Each valid cell must equal,
        // exactly, the absorber's destroyed exergy from a flow computed at that point alone.
        alone.Enter(C::LeditTDes, FloatToStrShortest(shown.axes[0].values[c / 5]));
        alone.Enter(C::LeditTEvap, FloatToStrShortest(shown.axes[1].values[c % 5]));
        const std::optional<TExergy> ex = alone.flow.Exergy();
        ASSERT_TRUE(ex);
        ASSERT_EQ(ex->components[0].name, "Absorbeur");
        EXPECT_EQ(map.Value(c), ex->components[0].ExD);
        EXPECT_GT(map.Value(c), 0);
    }
    EXPECT_GT(valid, 0);
    EXPECT_LT(valid, 25);
    EXPECT_FALSE(map.IsoLines().empty());
    EXPECT_EQ(map.Csv().substr(0, map.Csv().find('\n')), "TDes,TEvap,valide,reason,ExD:Absorbeur");
    EXPECT_EQ(map.Caption().rfind("ExD Absorbeur (kW) selon ", 0), 0u) << map.Caption();
    EXPECT_NE(map.CellText(1 * 5 + 2).find("ExD Absorbeur (kW) = "), std::string::npos);

    // The desorber at its own stream's temperature destroys nothing: zero but
    // for rounding in every valid cell, and no iso-line drawn from the rounding.
    std::size_t desorber = map.Quantities().size();
    for (std::size_t q = 0; q < map.Quantities().size(); ++q)
        if (map.Quantities()[q].name == "ExD:Désorbeur") desorber = q;
    ASSERT_LT(desorber, map.Quantities().size());
    ASSERT_TRUE(map.Start(tdes, "80", "100", tevap, "1", "5", 5, static_cast<int>(desorber)));
    // Outcomes accumulate across runs in the fixture, so the second run's outcome is outcomes[1].
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 2; }));
    ASSERT_TRUE(map.Finish(std::move(outcomes[1])));
    for (std::size_t c = 0; c < 25; ++c)
        if (map.Map()->cells[c].valide) {
            EXPECT_NEAR(map.Value(c), 0, 1e-9) << c;
        }
    EXPECT_TRUE(map.IsoLines().empty());
    EXPECT_TRUE(s.messages.texts.empty());
}

TEST_F(PerformanceMapTest, ACancelledRunKeepsTheCellsDone) {
    // Progressed cancels the run at its first report, so only the cells done by then are kept.
    cancelAtFirstCell = true;
    ASSERT_TRUE(StartDefault(41));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(map.Finish(std::move(outcomes[0])));
    ASSERT_TRUE(map.Map());
    int done = 0;
    std::size_t notDone = 0;
    // notDone ends at the last cell not computed. If every cell were done it would stay 0, but the
    // check that done is below 1681 fails first in that case.
    for (std::size_t c = 0; c < map.Map()->cells.size(); ++c)
        if (TPerformanceMap::Computed(map.Map()->cells[c]))
            ++done;
        else
            notDone = c;
    EXPECT_GE(done, 1);
    EXPECT_LT(done, 41 * 41);
    EXPECT_NE(map.StatusText().find(std::to_string(done) + " cellules calculées sur 1681"),
              std::string::npos);
    EXPECT_NE(map.StatusText().find("(carte annulée)"), std::string::npos);
    EXPECT_NE(map.CellText(notDone).find("non calculé (annulé)"), std::string::npos);
}

TEST_F(PerformanceMapTest, ARestartDropsWhatTheRunUnderWaySendsBack) {
    ASSERT_TRUE(StartDefault(41));
    // A second Start is refused while a run is under way.
    EXPECT_FALSE(StartDefault(3));  // one run at a time
    ASSERT_TRUE(WaitUntil([&] { return !progressed.empty(); }));
    const int first = *progressed.begin();
    // Reset ends the run as far as the model is concerned: the id from the first progress report
    // is no longer current.
    map.Reset(s.flow, TPreferences());
    EXPECT_FALSE(map.Running());
    EXPECT_FALSE(map.Current(first));
    ASSERT_TRUE(StartDefault(3));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 2; }));
    // This assumes that the dropped run's outcome was queued first. Finish refuses it, leaves no
    // map, and the new run is still under way until its own outcome is finished; that run has 3 ×
    // 3 = 9 cells.
    EXPECT_FALSE(map.Finish(std::move(outcomes[0])));
    EXPECT_FALSE(map.Map());
    EXPECT_TRUE(map.Running());
    EXPECT_TRUE(map.Finish(std::move(outcomes[1])));
    ASSERT_TRUE(map.Map());
    EXPECT_EQ(map.Map()->cells.size(), 9u);
}

// A limit is a temperature difference: 2 K is 3.6 °F, and a map in IP draws
// its line where the same map in SI does.
TEST_F(PerformanceMapTest, InIPTheLimitLinesAreWhereTheyAreInSI) {
    // Each run starts from Reset and finishes the last outcome queued, so the SI and IP maps are
    // built the same way.
    const auto run = [&](const char* f1, const char* t1, const char* f2, const char* t2) {
        map.Reset(s.flow, TPreferences());
        const std::size_t before = outcomes.size();
        EXPECT_TRUE(
            map.Start(map.DefaultInput(0), f1, t1, map.DefaultInput(1), f2, t2, 5, map.DefaultQuantity()));
        EXPECT_TRUE(WaitUntil([&] { return outcomes.size() == before + 1; }));
        EXPECT_TRUE(map.Finish(std::move(outcomes.back())));
        return map.LimitLines();
    };
    const std::vector<TMapLine> si = run("80", "100", "1", "5");
    // The guard puts back SI at the end; the flow and the unit system in use are switched to IP
    // only after the SI map is done.
    test::LanguageUnits use(TTextLanguage::Source, TUnitSystem::SI);
    s.flow.ChangeUnits(TUnitSystem::IP);
    SetUnitSystemInUse(TUnitSystem::IP);
    // (176 - 32) / 1.8 = 80 and (33.8 - 32) / 1.8 = 1, so the IP axes match the SI axes. Points
    // are compared in °C within 1e-6.
    const std::vector<TMapLine> ip = run("176", "212", "33.8", "41");  // the same temperatures in °F
    ASSERT_TRUE(map.Map());
    ASSERT_FALSE(map.Map()->limits.empty());
    EXPECT_EQ(map.Map()->limits[0].name, "DTcristMin");
    // The limit's value stays 2 K in the map; only its label is shown as 3.6 °F.
    EXPECT_DOUBLE_EQ(map.Map()->limits[0].value, 2);  // K, as the panel's field compares
    ASSERT_EQ(ip.size(), si.size());
    ASSERT_FALSE(ip.empty());
    EXPECT_EQ(si[0].label, "DT crist. = 2 °C");
    EXPECT_EQ(ip[0].label, "DT crist. = 3.6 °F");
    for (std::size_t l = 0; l < ip.size(); ++l) {
        ASSERT_EQ(ip[l].lines.size(), si[l].lines.size());
        for (std::size_t k = 0; k < ip[l].lines.size(); ++k) {
            ASSERT_EQ(ip[l].lines[k].size(), si[l].lines[k].size());
            for (std::size_t p = 0; p < ip[l].lines[k].size(); ++p)
                for (int axis = 0; axis < 2; ++axis)
                    EXPECT_NEAR((ip[l].lines[k][p][axis] - 32) / 1.8, si[l].lines[k][p][axis], 1e-6)
                        << ip[l].label << " point " << p;
        }
    }
}

TEST_F(PerformanceMapTest, AWrongRequestStartsNothingAndSaysWhy) {
    const int a = map.DefaultInput(0), b = map.DefaultInput(1), q = map.DefaultQuantity();
    // The first request uses one input on both axes. The second has an unreadable bound. The third
    // asks for a single point per axis. Each refusal posts exactly one message and starts no run.
    EXPECT_FALSE(map.Start(a, "80", "100", a, "1", "5", 5, q));
    EXPECT_FALSE(map.Start(a, "80", "abc", b, "1", "5", 5, q));
    EXPECT_FALSE(map.Start(a, "80", "100", b, "1", "5", 1, q));
    EXPECT_EQ(s.messages.texts.size(), 3u);
    EXPECT_FALSE(map.Running());
}

TEST(PerformanceMapLabels, LimitLinesAndReasonsAreNamed) {
    const struct {
        const char* name;
        double value;
        const char* label;
    } cases[] = {
        {"DTcristMin", 2, "DT crist. = 2 °C"},
        {"RCMax", 30, "RC max = 30"},
        {"PinchMin", 1.5, "Pincement = 1.5 °C"},
        {"ToleranceBilan", 0.5, "Bilan = 0.5 %"},
    };
    // The same control is passed in every case, so the labels differ only through the name and the
    // value.
    for (const auto& c : cases) EXPECT_EQ(LimitLabel(TMapLimit{c.name, C::LEditRC, c.value, {}}), c.label);
    // Every reason has a text, and ReasonCode names the reason when one is empty.
    for (TMapReason r :
         {TMapReason::Cristallisation, TMapReason::Recirculation, TMapReason::Pincement, TMapReason::Bilan,
          TMapReason::Titre, TMapReason::Solveur, TMapReason::Domaine, TMapReason::Autre})
        EXPECT_FALSE(ReasonText(r).empty()) << ReasonCode(r);
}

// Differences are scaled by 1.8 with no offset, so 2 K gives 3.6 °F and 1.5 K gives 2.7 °F. A
// ratio and a percentage are unchanged.
TEST(PerformanceMapLabels, LimitLinesInEnglishAndIP) {
    test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
    const struct {
        const char* name;
        double value;  // in the panels' SI unit
        const char* label;
    } cases[] = {
        {"DTcristMin", 2, "DT cryst. = 3.6 °F"},
        {"RCMax", 30, "CR max = 30"},
        {"PinchMin", 1.5, "Pinch = 2.7 °F"},
        {"ToleranceBilan", 0.5, "Balance = 0.5 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(LimitLabel(TMapLimit{c.name, C::LEditRC, c.value, {}}), c.label);
    EXPECT_EQ(ReasonText(TMapReason::Cristallisation), "crystallisation margin too small");
}

}  // namespace
}  // namespace kelvara

namespace kelvara {
namespace {

TEST_F(PerformanceMapTest, WithAMachineTheLoopsAreMappedByRatingIt) {
    TLoops loops;
    loops.hot = {100, 5};
    loops.cooling = {25, 10};
    loops.chilled = {12, 4.78};
    // The machine is sized from the flow's current cycle and reference flow at these loops; the
    // message says why when sizing is refused.
    TSizing sizing = SizeMachine(*s.flow.CurrentCycle(), s.flow.CycleKind(), s.flow.DebitRef(), loops);
    ASSERT_TRUE(sizing.machine) << sizing.message;
    s.flow.SetMachine(sizing.machine);
    s.flow.SetLoops(loops);
    // Reset after SetMachine and SetLoops, so the map's inputs include the "hot" and "chilled"
    // loop inputs.
    map.Reset(s.flow, TPreferences());
    int hot = -1, chilled = -1;
    for (std::size_t i = 0; i < map.Inputs().size(); ++i) {
        if (map.Inputs()[i].key == "hot") hot = static_cast<int>(i);
        if (map.Inputs()[i].key == "chilled") chilled = static_cast<int>(i);
    }
    ASSERT_GE(hot, 0);
    ASSERT_GE(chilled, 0);
    // A fixed machine has no cycle input to vary beside a loop.
    EXPECT_FALSE(map.Start(hot, "70", "100", map.DefaultInput(0), "80", "90", 3, map.DefaultQuantity()));
    ASSERT_EQ(s.messages.texts.size(), 1u);
    s.messages.Discard();

    ASSERT_TRUE(map.Start(hot, "35", "105", chilled, "10", "15", 3, map.DefaultQuantity()));
    ASSERT_TRUE(WaitUntil([&] { return outcomes.size() == 1; }));
    ASSERT_TRUE(map.Finish(std::move(outcomes[0])));
    const TMap& m = *map.Map();
    int valid = 0;
    for (std::size_t cell = 0; cell < m.cells.size(); ++cell) {
        // 3 points per axis: hot 35, 70, 105 and chilled 10, 12.5, 15. Cell / 3 picks the hot
        // value and cell % 3 the chilled value, and each cell must agree with rating the machine
        // at those two inlets.
        const double h = m.axes[0].values[cell / 3], c = m.axes[1].values[cell % 3];
        SCOPED_TRACE(std::to_string(h) + " / " + std::to_string(c));
        TLoops at = loops;
        at.hot.Tin = h;
        at.chilled.Tin = c;
        const TRatingPoint rated = RateMachine(*sizing.machine, at);
        EXPECT_EQ(m.cells[cell].valide, rated.valide);
        EXPECT_TRUE(TPerformanceMap::Computed(m.cells[cell]));
        if (rated.valide) {
            ++valid;
            EXPECT_NEAR(map.Value(cell), rated.COP, 1e-3);
        } else {
            EXPECT_TRUE(std::isnan(map.Value(cell)));
        }
    }
    EXPECT_GT(valid, 0);
    EXPECT_LT(valid, 9);
    C f1{}, f2{};
    std::string t1, t2;
    // For a loop map CellValues gives nothing back, even for the middle cell 4 at 70 and 12.5.
    EXPECT_FALSE(map.CellValues(4, f1, t1, f2, t2));
}

}  // namespace
}  // namespace kelvara
