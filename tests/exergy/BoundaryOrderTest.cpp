// SPDX-License-Identifier: GPL-3.0-or-later
// The order the outside temperatures of the second-law figures must keep:
// refused as given when they are out of it, and figures without a second-law
// efficiency say why when the cycle's own temperatures break it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "exergy/BoundaryOrder.h"
#include "mainwindow/MainFlow.h"
#include "runs/Scenario.h"

namespace kelvara {
namespace {

TEST(BoundaryOrder, OutsideTemperaturesOutOfOrderAreRefusedAsGiven) {
    const struct {
        std::vector<std::string> boundaries;
        const char* says;  // nullptr: accepted
    } cases[] = {
        {{"source=20", "absorbeur=20", "condenseur=20"}, "source=20 °C must be warmer than absorbeur=20 °C"},
        {{"source=90", "condenseur=95"}, "source=90 °C must be warmer than condenseur=95 °C"},
        {{"absorbeur=30", "evaporateur=30"}, "absorbeur=30 °C must be warmer than evaporateur=30 °C"},
        {{"condenseur=25", "evaporateur=30"}, "condenseur=25 °C must be warmer than evaporateur=30 °C"},
        {{"source=10", "evaporateur=12"}, "source=10 °C must be warmer than evaporateur=12 °C"},
        {{"source=90", "absorbeur=30", "condenseur=35", "evaporateur=12"}, nullptr},
        {{"source=20"}, nullptr},  // alone, nothing to order it against
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.boundaries));
        ScenarioArgs a;
        a.boundaries = c.boundaries;
        if (!c.says) {
            EXPECT_NO_THROW(TScenario{a});
            continue;
        }
        try {
            TScenario{a};
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("no reversible COP"), std::string::npos) << e.what();
        }
    }
}

// Outside temperatures in order among themselves can still stand on the
// wrong side of the cycle's own: chilled water warmer than the condenser.
TEST(BoundaryOrder, FiguresWithoutAReversibleCOPHaveNoEfficiencyAndSayWhy) {
    test::CapturedMessages messages;
    TMainFlow flow;
    flow.FormCreate(TPreferences());
    flow.SelectCycle(0);
    const std::optional<TExergy> internal = flow.Exergy();
    ASSERT_TRUE(internal);
    EXPECT_FALSE(NoSecondLawEfficiency(*internal));
    EXPECT_DOUBLE_EQ(SecondLawEfficiency(*internal), internal->etaII);

    TExergyBoundaries b;
    b.chilled = 40 + 273.15;
    flow.SetExergyBoundaries(b);
    const std::optional<TExergy> e = flow.Exergy();
    ASSERT_TRUE(e);
    EXPECT_LT(e->COPrev, 0);
    EXPECT_TRUE(std::isnan(SecondLawEfficiency(*e)));
    const std::optional<std::string> why = NoSecondLawEfficiency(*e);
    ASSERT_TRUE(why);
    EXPECT_TRUE(why->starts_with("Pas de rendement exergétique : le COP réversible")) << *why;
}

}  // namespace
}  // namespace kelvara
