// SPDX-License-Identifier: GPL-3.0-or-later
// A water-lithium bromide composition as shown: the water fraction the windows
// have always written, or the % LiBr of the model.

#include <gtest/gtest.h>

#include "common/Composition.h"

namespace kelvara {
namespace {

TEST(Composition, TextsOfBothFormsFromTheModelsPercentage) {
    struct Case {
        double x;  // % LiBr, the model's
        const char* water;
        const char* libr;
        const char* why;
    };
    const Case cases[] = {
        {60, "0.4000", "60.00", "a solution of 60 % LiBr shows 0.4000 as a water fraction"},
        {0, "1.0000", "0.00", "pure water"},
        {56.97, "0.4303", "56.97", "the last digit of either form stands for the same 1e-4 kg/kg"},
        {64.123456, "0.3588", "64.12", "rounded, not cut"},
        {75, "0.2500", "75.00", "the correlation's top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LiBrText(TComposition::WaterFraction, c.x), c.water);
        EXPECT_EQ(LiBrText(TComposition::LiBrPercent, c.x), c.libr);
        // Typed back, each form gives the model its percentage.
        for (TComposition shown : {TComposition::WaterFraction, TComposition::LiBrPercent})
            EXPECT_NEAR(LiBrFromShown(shown, LiBrShown(shown, c.x)), c.x, 1e-12);
    }
    EXPECT_EQ(LiBrShownMax(TComposition::WaterFraction), 1);
    EXPECT_EQ(LiBrShownMax(TComposition::LiBrPercent), 100);
}

TEST(Composition, LineLabelsAndNames) {
    // The diagram's lines of 40 to 70 % LiBr.
    EXPECT_EQ(LiBrLineLabel(TComposition::WaterFraction, 40), "  60%");
    EXPECT_EQ(LiBrLineLabel(TComposition::WaterFraction, 65), "  35%");
    EXPECT_EQ(LiBrLineLabel(TComposition::LiBrPercent, 40), "  40%");
    EXPECT_EQ(LiBrLineLabel(TComposition::LiBrPercent, 65), "  65%");

    TComposition c{};
    ASSERT_TRUE(CompositionByName("libr", c));
    EXPECT_EQ(c, TComposition::LiBrPercent);
    ASSERT_TRUE(CompositionByName("water", c));
    EXPECT_EQ(c, TComposition::WaterFraction);
    EXPECT_FALSE(CompositionByName("LiBr %", c));
    EXPECT_FALSE(CompositionByName("", c));
    for (TComposition k : {TComposition::WaterFraction, TComposition::LiBrPercent})
        EXPECT_TRUE(CompositionByName(CompositionName(k), c) && c == k);
}

}  // namespace
}  // namespace kelvara
