// The preference values: defaults, conversion and a bad text.

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "storage/Preferences.h"

namespace kelvara {
namespace {

TEST(Preferences, DefaultsAndConversion) {
    TPreferences p;
    EXPECT_EQ(p.Text(PrefField::DTCristMin), "2");
    EXPECT_EQ(p.Text(PrefField::PinchMin), "5");
    EXPECT_EQ(p.Text(PrefField::RecirculMax), "15");
    EXPECT_EQ(p.Text(PrefField::ToleranceBilan), "1");
    EXPECT_EQ(p.DTcristMin, 2);
    EXPECT_EQ(p.RCMax, 15);
    EXPECT_EQ(p.PinchMin, 5);
    EXPECT_DOUBLE_EQ(p.ToleranceBilan, 0.01);

    p.SetText(PrefField::ToleranceBilan, "2");  // typed in per cent
    EXPECT_DOUBLE_EQ(p.ToleranceBilan, 0.02);
    p.SetText(PrefField::DTCristMin, "2.5");
    EXPECT_EQ(p.DTcristMin, 2.5);
    EXPECT_EQ(p.Text(PrefField::DTCristMin), "2.5");

    PrefField f{};
    ASSERT_TRUE(PrefFieldByKey("RCMax", f));
    EXPECT_EQ(f, PrefField::RecirculMax);
    EXPECT_FALSE(PrefFieldByKey("RecirculMax", f));
}

TEST(Preferences, ABadTextStopsTheConversionThereAndKeepsItsText) {
    TPreferences p;
    p.SetText(PrefField::PinchMin, "7");
    // Read in the order tolerance, circulation, pinch, margin: the pinch fails,
    // the two before it take their new values, the margin after it keeps its own.
    EXPECT_THROW(p.RestoreProperties({"4", "abc", "20", "3"}), ConversionError);
    EXPECT_DOUBLE_EQ(p.ToleranceBilan, 0.03);
    EXPECT_EQ(p.RCMax, 20);
    EXPECT_EQ(p.PinchMin, 7);
    EXPECT_EQ(p.DTcristMin, 2);
    EXPECT_EQ(p.Text(PrefField::PinchMin), "abc");  // saved as typed

    try {
        p.SetText(PrefField::RecirculMax, "");
        FAIL() << "an emptied field is not a number";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is an invalid float");
    }
}

}  // namespace
}  // namespace kelvara
