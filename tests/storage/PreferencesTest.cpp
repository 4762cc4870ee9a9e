// SPDX-License-Identifier: GPL-3.0-or-later
// The preference values: defaults, conversion and a bad text.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "messages/MessageText.h"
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

// Each limit has a domain: a number outside it is refused as a text that is
// no number is (the value in force stays, the field says why in the units
// shown), typed, restored from the settings or given on the command line.
TEST(Preferences, NumbersOutsideTheirDomainAreRefused) {
    struct Case {
        PrefField field;
        const char* text;
        const char* problem;  // "" when taken
    };
    const Case cases[] = {
        {PrefField::T0, "-300", "« -300 » hors du domaine (-50 à 60 °C)."},
        {PrefField::T0, "-273.15", "« -273.15 » hors du domaine (-50 à 60 °C)."},
        {PrefField::T0, "1e308", "« 1e+308 » hors du domaine (-50 à 60 °C)."},
        {PrefField::T0, "-50", ""},
        {PrefField::DTCristMin, "-300", "« -300 » hors du domaine (0 à 50 K)."},
        {PrefField::DTCristMin, "0", ""},
        {PrefField::PinchMin, "51", "« 51 » hors du domaine (0 à 50 K)."},
        {PrefField::RecirculMax, "0.5", "« 0.5 » hors du domaine (1 à 1000 -)."},
        {PrefField::ToleranceBilan, "101", "« 101 » hors du domaine (0 à 100 %)."},
        {PrefField::ToleranceBilan, "100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TPreferences p;
        const TPreferences before = p;
        EXPECT_EQ(p.TypeText(c.field, c.text), c.problem);
        EXPECT_EQ(p.Problem(c.field), c.problem);
        PrefField bad{};
        std::string why;
        EXPECT_EQ(p.FirstProblem(bad, why), *c.problem != 0);
        std::array<std::string, kPrefFieldCount> stored{"2", "5", "15", "1", "25"};
        stored[static_cast<std::size_t>(c.field)] = c.text;
        TPreferences restored;
        restored.RestoreProperties(stored);
        if (*c.problem) {
            EXPECT_EQ(bad, c.field);
            for (const TPreferences* q : {&p, &restored}) {
                EXPECT_EQ(q->T0, before.T0);
                EXPECT_EQ(q->DTcristMin, before.DTcristMin);
                EXPECT_EQ(q->PinchMin, before.PinchMin);
                EXPECT_EQ(q->RCMax, before.RCMax);
                EXPECT_EQ(q->ToleranceBilan, before.ToleranceBilan);
            }
        }
    }
    // In IP the domain is said in the units shown; a difference converts as one.
    SetUnitSystemInUse(TUnitSystem::IP);
    TPreferences ip;
    EXPECT_EQ(ip.TypeShownText(PrefField::DTCristMin, "-10", TUnitSystem::IP), "« -10 » hors du domaine (0 à 90 °F).");
    EXPECT_EQ(ip.TypeShownText(PrefField::T0, "150", TUnitSystem::IP), "« 150 » hors du domaine (-58 à 140 °F).");
    SetUnitSystemInUse(TUnitSystem::SI);
}

// The fields shown and typed in IP: the texts stay SI (the settings store
// them), each field converts by its own kind, and a text that is no number
// stays as typed.
TEST(Preferences, FieldsShownAndTypedInIPKeepTheTextsInSI) {
    struct Case {
        PrefField field;
        std::string si, ip, caption;
    };
    const std::vector<Case> cases = {
        {PrefField::DTCristMin, "2", "3.6", "Ecart à la cristallisation min (°F)"},
        {PrefField::PinchMin, "5", "9", "Pincement min. (°F)"},
        {PrefField::RecirculMax, "15", "15", "Recirculation max. (-)"},
        {PrefField::ToleranceBilan, "1", "1", "Tolérance Bilan d'énergie (%)"},
        {PrefField::T0, "25", "77", "Température de référence T0 (°F)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TPreferences p;
        EXPECT_EQ(p.ShownText(c.field, TUnitSystem::SI), c.si);
        EXPECT_EQ(p.ShownText(c.field, TUnitSystem::IP), c.ip);
        EXPECT_EQ(PrefCaption(c.field, TUnitSystem::IP), c.caption);
        EXPECT_EQ(PrefCaption(c.field, TUnitSystem::SI), PrefFields()[static_cast<std::size_t>(c.field)].caption);
        p.SetText(c.field, "0");
        p.SetShownText(c.field, c.ip, TUnitSystem::IP);
        EXPECT_EQ(p.Text(c.field), c.si);
    }
    TPreferences p;
    p.SetShownText(PrefField::T0, "86", TUnitSystem::IP);
    EXPECT_DOUBLE_EQ(p.T0, 30);
    EXPECT_THROW(p.SetShownText(PrefField::PinchMin, "9x", TUnitSystem::IP), ConversionError);
    EXPECT_EQ(p.Text(PrefField::PinchMin), "9x");
    EXPECT_EQ(p.ShownText(PrefField::PinchMin, TUnitSystem::IP), "9x");
}

TEST(Preferences, CaptionsAndProblemsInEnglish) {
    SetTextLanguage(TTextLanguage::English);
    TPreferences p;
    p.TypeText(PrefField::PinchMin, "5x");
    EXPECT_EQ(PrefCaption(PrefField::PinchMin, TUnitSystem::SI), "Minimum pinch (°C)");
    EXPECT_EQ(PrefCaption(PrefField::PinchMin, TUnitSystem::IP), "Minimum pinch (°F)");
    EXPECT_EQ(p.Problem(PrefField::PinchMin), "“5x” is not a number.");
    // A message box's text stays as written: translated where it is shown.
    PrefField bad{};
    std::string why;
    ASSERT_TRUE(p.FirstProblem(bad, why));
    EXPECT_EQ(why, "Pincement min. (°C) : « 5x » n'est pas un nombre.");
    EXPECT_EQ(MessageText(why), "Minimum pinch (°C): “5x” is not a number.");
    SetTextLanguage(TTextLanguage::Source);
    EXPECT_EQ(p.Problem(PrefField::PinchMin), "« 5x » n'est pas un nombre.");
}

}  // namespace
}  // namespace kelvara
