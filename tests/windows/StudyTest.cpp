// The parametric study's model: a point replays the main window as it stands,
// and what it offers and plots follows the cycle.

#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/FlowFixture.h"
#include "windows/Study.h"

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
        {3, C::LeditTEvap, "4", false},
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
    EXPECT_EQ(StudyLabel({C::LEditQAbs, "Absorbeur", "kW"}), "Absorbeur (kW)");
    EXPECT_EQ(StudyLabel({C::LEditRC, "Taux de recirculation (-)", "-"}), "Taux de recirculation (-)");

    double from = 0, to = 0;
    DefaultRange(89.1, from, to);
    EXPECT_NEAR(from, 71.28, 1e-12);
    EXPECT_NEAR(to, 106.92, 1e-12);
    DefaultRange(-10, from, to);
    EXPECT_NEAR(from, -12, 1e-12);
    EXPECT_NEAR(to, -8, 1e-12);

    // A point that failed its check plots nothing, not zero.
    TSweepPoint failed;
    failed.computed = true;
    failed.valide = false;
    EXPECT_TRUE(std::isnan(StudyValue(failed, C::LEditCOP)));
    const auto values = SweepValues(0.1, 0.3, 3);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2], 0.3);  // the end exactly as typed
}

}  // namespace
}  // namespace kelvara
