// SPDX-License-Identifier: GPL-3.0-or-later
// The unit systems: exact factors, SI texts as the windows write them, and
// numbers typed in IP reading back to the value their SI text stands for.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/NumberText.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "properties/WorkingPair.h"

namespace kelvara {
namespace {

using enum TQuantity;
constexpr TUnitSystem SI = TUnitSystem::SI;
constexpr TUnitSystem IP = TUnitSystem::IP;

TEST(UnitSystem, FactorsMatchPublishedEquivalents) {
    // Model value (SI) and its IP value from published tables (NIST SP 811,
    // ASHRAE Fundamentals unit conversions), with the digits those give.
    struct Case {
        TQuantity q;
        double model;
        double ip;
        double tol;
        const char* why;
    };
    const Case cases[] = {
        {Temperature, 373.15, 212, 1e-12, "water boils at 100 °C = 212 °F"},
        {Temperature, 273.15, 32, 1e-12, "ice point"},
        {Temperature, 233.15, -40, 1e-12, "-40 °C = -40 °F"},
        {Temperature, 0, -459.67, 1e-12, "absolute zero"},
        {TemperatureDifference, 5, 9, 1e-12, "a 5 K pinch is 9 °F"},
        {PressureKPa, 101.325, 14.6959488, 1e-7, "standard atmosphere"},
        {PressureBar, 6.894757293168, 1, 1e-12, "1 psi in kPa (exact)"},
        {HeatRate, 1, 3412.141633128, 1e-12, "1 kW in Btu/h"},
        {HeatRateW, 0.001, 3.412141633128, 1e-12, "1 W in Btu/h"},
        {CoolingCapacity, 3.516853, 1, 1e-7, "1 ton of refrigeration"},
        {SpecificEnthalpy, 2.326, 1, 1e-15, "1 Btu/lb = 2.326 kJ/kg exactly"},
        {SpecificEntropy, 4.1868, 1, 1e-15, "1 Btu/(lb·°F) = 4.1868 kJ/(kg·K) exactly"},
        {MassFlow, 0.45359237 / 60, 1, 1e-15, "1 lb/min"},
        {MassFlow, 1, 132.277357311, 1e-11, "1 kg/s in lb/min"},
        {Conductance, 1, 1895.634240627, 1e-12, "1 kW/K in Btu/(h·°F)"},
        {EntropyRateW, 0.001, 1.895634240627, 1e-12, "1 W/K in Btu/(h·°F)"},
        {Ratio, 0.784, 0.784, 0, "a COP has no unit"},
        {Percent, 0.5, 0.5, 0, "per cent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(ToShown(c.q, IP, c.model), c.ip, c.tol * std::max(1.0, std::fabs(c.ip)));
        EXPECT_NEAR(FromShown(c.q, IP, c.ip), c.model, c.tol * std::max(1.0, std::fabs(c.model)));
    }
    // A ton in Btu/h: the two duty kinds agree with each other.
    EXPECT_NEAR(ToShown(HeatRate, IP, FromShown(CoolingCapacity, IP, 1)), 12000, 1e-9);
    // Pressure kinds differ in SI only.
    EXPECT_DOUBLE_EQ(ToShown(PressureBar, IP, 250), ToShown(PressureKPa, IP, 250));
}

TEST(UnitSystem, SIShowsWhatTheWindowsAlwaysShowed) {
    // Bit for bit the operations of today's windows: the SI texts must not move.
    for (double t : {275.15, 307.15, 362.25, 263.15}) {
        EXPECT_EQ(ToShown(Temperature, SI, t), t - kZeroCelsius);
        EXPECT_EQ(FormatQuantity(Temperature, SI, t, 1), FloatToStrF(t - kZeroCelsius, 1));
    }
    EXPECT_EQ(ToShown(PressureBar, SI, 1234.5), 1234.5 / 100);
    EXPECT_EQ(ToShown(HeatRateW, SI, 0.0123), 0.0123 * 1000);
    EXPECT_EQ(ToShown(EntropyRateW, SI, 0.0456), 1000 * 0.0456);
    EXPECT_EQ(FromShown(PressureBar, SI, 12.345), 12.345 * 100);
    for (TQuantity q : {TemperatureDifference, PressureKPa, HeatRate, CoolingCapacity, SpecificEnthalpy,
                        SpecificEntropy, MassFlow, Conductance, Ratio, Percent}) {
        EXPECT_EQ(ToShown(q, SI, 0.1 + 0.2), 0.1 + 0.2);
        EXPECT_EQ(Decimals(q, SI, 3), 3);
    }
}

TEST(UnitSystem, UnitTexts) {
    struct Case {
        TQuantity q;
        const char* si;
        const char* ip;
    };
    const Case cases[] = {
        {Temperature, "°C", "°F"},
        {TemperatureDifference, "K", "°F"},
        {PressureKPa, "kPa", "psia"},
        {PressureBar, "bar", "psia"},
        {HeatRate, "kW", "Btu/h"},
        {CoolingCapacity, "kW", "TR"},
        {HeatRateW, "W", "Btu/h"},
        {EntropyRateW, "W/K", "Btu/(h·°F)"},
        {SpecificEnthalpy, "kJ/kg", "Btu/lb"},
        {SpecificEntropy, "kJ/(kg·K)", "Btu/(lb·°F)"},
        {MassFlow, "kg/s", "lb/min"},
        {Conductance, "kW/K", "Btu/(h·°F)"},
        {Ratio, "-", "-"},
        {Percent, "%", "%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitText(c.q, SI), c.si);
        EXPECT_EQ(UnitText(c.q, IP), c.ip);
    }
    EXPECT_EQ(WithUnit("p", PressureOf(TWorkingPair::NH3H2O), SI), "p (bar)");
    EXPECT_EQ(WithUnit("p", PressureOf(TWorkingPair::H2OLiBr), IP), "p (psia)");
}

TEST(UnitSystem, IPDecimalsAreNeverCoarserThanSI) {
    struct Case {
        TQuantity q;
        int si;
        int ip;
    };
    // 0.1 °C = 0.18 °F: one decimal; 0.01 kPa = 0.00145 psi: three; 0.1 kW =
    // 341 Btu/h: none, but 0.028 TR: two; 0.001 kg/s = 0.13 lb/min: one.
    const Case cases[] = {
        {Temperature, 1, 1},     {Temperature, 2, 2},      {TemperatureDifference, 1, 1},
        {PressureKPa, 2, 3},     {PressureKPa, 4, 5},      {PressureBar, 2, 1},
        {PressureBar, 0, 0},     {HeatRate, 1, 0},         {HeatRate, 3, 0},
        {CoolingCapacity, 1, 2}, {SpecificEnthalpy, 1, 2}, {SpecificEntropy, 4, 5},
        {MassFlow, 3, 1},        {Conductance, 3, 0},      {Ratio, 3, 3},
        {Percent, 2, 2},         {HeatRateW, 1, 1},        {EntropyRateW, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UnitText(c.q, IP));
        SCOPED_TRACE(c.si);
        EXPECT_EQ(Decimals(c.q, IP, c.si), c.ip);
    }
}

TEST(UnitSystem, IPTextReadsBackWithinTheSIPrecision) {
    // A value written in IP and typed back lands within half the SI step of
    // the value: the same cycle as typing its SI text. Values span each
    // kind's range in the program, negative ones included.
    struct Case {
        TQuantity q;
        int siDecimals;
        double values[6];
    };
    const Case cases[] = {
        {Temperature, 1, {233.15, 263.15, 275.15, 307.15, 362.25, 441.15}},
        {Temperature, 2, {200.0, 273.16, 273.14, 300.123, 420.987, 500.5}},
        {TemperatureDifference, 1, {0, 0.05, 2.0, 5.0, 10.0, -3.7}},
        {PressureKPa, 4, {0.8, 0.87, 5.6, 7.38, 101.325, 2000}},
        {PressureBar, 2, {50, 150, 1234.5, 2000, 2500.1, 10000}},
        {HeatRate, 1, {-122.2, -105.3, 0.1, 100, 127.5, 1e5}},
        {CoolingCapacity, 1, {0.1, 1, 3.5, 100, 351.7, 5000}},
        {SpecificEnthalpy, 1, {-120.3, 0, 85.7, 2505.6, 1500.2, 337.9}},
        {SpecificEntropy, 4, {-0.5, 0, 0.2123, 1.5, 4.56, 9.1}},
        {MassFlow, 3, {0.001, 0.042, 0.337, 2.5, 12.123, 300}},
        {Conductance, 3, {0.001, 0.25, 3.141, 12.5, 99.9, 1000}},
        {HeatRateW, 1, {0.0001, 0.0123, 0.5, 2.75, -0.01, 40}},
        {EntropyRateW, 3, {0.000001, 0.0456, 0.002, 0.1, 1.2345, 7}},
        {Ratio, 4, {0, 0.5, 0.995, 0.7841, 8.1, 1}},
        {Percent, 2, {0, 0.5, 1, 2.25, 99.5, 100}},
    };
    for (const Case& c : cases) {
        const double siStep = std::pow(10.0, -c.siDecimals);
        for (double v : c.values) {
            SCOPED_TRACE(UnitText(c.q, IP));
            SCOPED_TRACE(v);
            const std::string ip = FormatQuantity(c.q, IP, v, c.siDecimals);
            const double back = ParseQuantity(c.q, IP, ip);
            // The SI step of this field, as a change of the model value.
            const double modelStep = std::fabs(FromShown(c.q, SI, siStep) - FromShown(c.q, SI, 0));
            EXPECT_LE(std::fabs(back - v), 0.5 * modelStep * (1 + 1e-9)) << ip;
            // SI text to SI, as today.
            const double si = ParseQuantity(c.q, SI, FormatQuantity(c.q, SI, v, c.siDecimals));
            EXPECT_LE(std::fabs(si - v), 0.5 * modelStep * (1 + 1e-9));
        }
    }
}

TEST(UnitSystem, ATypedIPTextIsWrittenBackUnchanged) {
    // A field writes back what it read (the duty is rounded that way): an IP
    // text with the field's decimals must come back as the same text, or the
    // field would drift from one refresh to the next.
    struct Case {
        TQuantity q;
        int siDecimals;
        const char* texts[4];
    };
    const Case cases[] = {
        {Temperature, 1, {"35.6", "-40.0", "0.1", "302.0"}},
        {TemperatureDifference, 1, {"9.0", "0.9", "18.0", "-0.1"}},
        {PressureKPa, 4, {"0.12345", "14.69595", "100.00001", "0.00001"}},
        {PressureBar, 2, {"14.7", "250.3", "0.1", "1000.0"}},
        {HeatRate, 1, {"341214", "1", "12000", "-416963"}},
        {CoolingCapacity, 1, {"100.00", "28.43", "0.01", "1500.25"}},
        {SpecificEnthalpy, 1, {"1077.21", "-51.73", "0.00", "36.84"}},
        {SpecificEntropy, 4, {"0.05071", "1.00000", "-0.11942", "2.17791"}},
        {MassFlow, 3, {"5.6", "132.3", "0.1", "39683.2"}},
        {Conductance, 3, {"474", "1", "18956", "189563"}},
    };
    for (const Case& c : cases)
        for (const char* text : c.texts) {
            SCOPED_TRACE(UnitText(c.q, IP));
            EXPECT_EQ(FormatQuantity(c.q, IP, ParseQuantity(c.q, IP, text), c.siDecimals), text);
        }
}

TEST(UnitSystem, ConvertsShownValuesBetweenSystems) {
    // Values kept as shown in SI (the project record's °C, the preferences'
    // T0) go to IP and back without passing through the model.
    EXPECT_NEAR(ConvertShown(Temperature, SI, IP, 25), 77, 1e-12);
    EXPECT_NEAR(ConvertShown(Temperature, IP, SI, 77), 25, 1e-12);
    EXPECT_NEAR(ConvertShown(TemperatureDifference, SI, IP, 2), 3.6, 1e-12);
    EXPECT_NEAR(ConvertShown(PressureBar, SI, IP, 1.01325), 14.6959488, 1e-7);
    EXPECT_EQ(ConvertShown(Temperature, IP, IP, 77.3), 77.3);
    // A difference is not a temperature: 10 K is 18 °F, 10 °C is 50 °F.
    EXPECT_NEAR(ToShown(TemperatureDifference, IP, 10), 18, 1e-12);
    EXPECT_NEAR(ToShown(Temperature, IP, 283.15), 50, 1e-12);
    EXPECT_NEAR(FromShown(TemperatureDifference, IP, 18), 10, 1e-12);
    EXPECT_NEAR(FromShown(Temperature, IP, 18), 265.372222222222, 1e-9);
}

TEST(UnitSystem, ParsingRaisesTheFieldsConversionError) {
    // What is no number is refused with the message every field gives; a
    // decimal comma reads as in SI.
    for (const char* text : {"abc", "", "12°F", "1,5.2", "nan", "inf"}) {
        SCOPED_TRACE(text);
        for (TUnitSystem s : {SI, IP}) {
            try {
                ParseQuantity(Temperature, s, text);
                ADD_FAILURE() << "no error";
            } catch (const ConversionError& e) {
                EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is an invalid float");
            }
        }
    }
    EXPECT_NEAR(ParseQuantity(Temperature, IP, " 35,6 "), 275.15, 1e-12);
    EXPECT_NEAR(ParseQuantity(CoolingCapacity, IP, "100"), 351.6852842, 1e-6);
    EXPECT_EQ(FormatQuantity(Temperature, IP, 275.15, 1), "35.6");
    EXPECT_EQ(FormatQuantity(TemperatureDifference, IP, -0.01, 1), "0.0");  // no "-0.0"
    EXPECT_EQ(FormatQuantity(HeatRate, IP, std::nan(""), 1), "NaN");
}

TEST(UnitSystem, SystemNames) {
    TUnitSystem s = SI;
    EXPECT_TRUE(UnitSystemByName("ip", s));
    EXPECT_EQ(s, IP);
    EXPECT_EQ(UnitSystemName(s), "ip");
    EXPECT_TRUE(UnitSystemByName("SI", s));
    EXPECT_EQ(s, SI);
    EXPECT_EQ(UnitSystemName(s), "si");
    EXPECT_FALSE(UnitSystemByName("imperial", s));
    EXPECT_EQ(s, SI);
}

}  // namespace
}  // namespace kelvara
