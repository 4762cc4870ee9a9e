// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/UnitSystem.h"

#include <atomic>
#include <cmath>

#include "common/NumberText.h"
#include "common/Units.h"

namespace kelvara {

namespace {
std::atomic<TUnitSystem> gUnitSystem{TUnitSystem::SI};
}  // namespace

void SetUnitSystemInUse(TUnitSystem system) { gUnitSystem.store(system, std::memory_order_relaxed); }

TUnitSystem UnitSystemInUse() { return gUnitSystem.load(std::memory_order_relaxed); }

namespace {

// Exact definitions behind every IP factor (no measured constant enters):
// - international yard and pound (1959): 1 lb = 0.45359237 kg, 1 in = 0.0254 m;
// - standard gravity (3rd CGPM, 1901): g = 9.80665 m/s², so that 1 lbf =
//   0.45359237 kg × 9.80665 m/s² and 1 psi = 1 lbf/in² = 6.894757293168361 kPa;
// - International Table calorie (1956): 4.1868 J, with which 1 Btu is the heat
//   that warms 1 lb of water by 1 °F: 1 Btu = 0.45359237 × 4.1868 × 5/9 kJ =
//   1.05505585262 kJ, hence 1 Btu/lb = 2.326 kJ/kg and 1 Btu/(lb·°F) =
//   4.1868 kJ/(kg·K) exactly;
// - the ton of refrigeration: 12000 Btu/h (the heat that melts a short ton of
//   ice in a day, 288000 Btu/24 h), 3.516852842 kW;
// - °F = °C × 9/5 + 32; a temperature difference of 1 K is 1.8 °F.
constexpr double kPound = 0.45359237;                                        // kg
constexpr double kInch = 0.0254;                                             // m
constexpr double kStandardGravity = 9.80665;                                 // m/s²
constexpr double kBtu = 1.05505585262;                                       // kJ (IT)
constexpr double kFahrenheitPerKelvin = 1.8;                                 // °F per K of difference
constexpr double kFahrenheitAtZeroCelsius = 32;                              // °F
constexpr double kPsi = kPound * kStandardGravity / (kInch * kInch) / 1000;  // kPa
constexpr double kBtuPerHourPerKW = 3600 / kBtu;                             // Btu/h in 1 kW
constexpr double kTon = 12000 / kBtuPerHourPerKW;                            // kW in 1 TR
constexpr double kBtuPerLb = kBtu / kPound;                                  // kJ/kg in 1 Btu/lb (2.326)
constexpr double kBtuPerLbF = kBtuPerLb * kFahrenheitPerKelvin;  // kJ/(kg·K) in 1 Btu/(lb·°F) (4.1868)

// The IP value of an SI value shown: ip = factor × si + offset.
struct TIPMap {
    double factor;
    double offset;
};

struct TKind {
    TQuantity q;
    std::string_view si;
    std::string_view ip;
    TIPMap fromSI;
};

// Indexed by TQuantity. The SI texts are those the windows write today. A
// temperature difference is written "°F" in IP, as the compound units of the
// same system write it (Btu/(lb·°F), Btu/(h·°F)) and as the trade's data sheets
// write an approach or a glide; "R" reads as the absolute Rankine scale.
using enum TQuantity;
constexpr TKind kKinds[kQuantityCount] = {
    {Temperature, "°C", "°F", {kFahrenheitPerKelvin, kFahrenheitAtZeroCelsius}},
    {TemperatureDifference, "K", "°F", {kFahrenheitPerKelvin, 0}},
    {PressureKPa, "kPa", "psia", {1 / kPsi, 0}},
    {PressureBar, "bar", "psia", {100 / kPsi, 0}},
    {HeatRate, "kW", "Btu/h", {kBtuPerHourPerKW, 0}},
    {HeatRateW, "W", "Btu/h", {kBtuPerHourPerKW / 1000, 0}},
    {CoolingCapacity, "kW", "TR", {1 / kTon, 0}},
    {SpecificEnthalpy, "kJ/kg", "Btu/lb", {1 / kBtuPerLb, 0}},
    {SpecificEntropy, "kJ/(kg·K)", "Btu/(lb·°F)", {1 / kBtuPerLbF, 0}},
    {MassFlow, "kg/s", "lb/min", {60 / kPound, 0}},
    {Conductance, "kW/K", "Btu/(h·°F)", {kBtuPerHourPerKW / kFahrenheitPerKelvin, 0}},
    {EntropyRateW, "W/K", "Btu/(h·°F)", {kBtuPerHourPerKW / kFahrenheitPerKelvin / 1000, 0}},
    {Ratio, "-", "-", {1, 0}},
    {Percent, "%", "%", {1, 0}},
};
static_assert(
    [] {
        for (int i = 0; i < kQuantityCount; ++i)
            if (static_cast<int>(kKinds[i].q) != i) return false;
        return true;
    }(),
    "kKinds is in the order of TQuantity");

const TKind& Kind(TQuantity q) {
    return kKinds[static_cast<int>(q)];
}

// The model value as the SI windows show it, and back: the same operations
// the windows have always done, so that SI texts keep every digit.
double ModelToSI(TQuantity q, double model) {
    switch (q) {
        case TQuantity::Temperature:
            return model - kZeroCelsius;
        case TQuantity::PressureBar:
            return model / 100;
        case TQuantity::HeatRateW:
        case TQuantity::EntropyRateW:
            return model * 1000;
        default:
            return model;
    }
}

double SIToModel(TQuantity q, double si) {
    switch (q) {
        case TQuantity::Temperature:
            return si + kZeroCelsius;
        case TQuantity::PressureBar:
            return si * 100;
        case TQuantity::HeatRateW:
        case TQuantity::EntropyRateW:
            return si / 1000;
        default:
            return si;
    }
}

}  // namespace

std::string_view UnitText(TQuantity q, TUnitSystem system) {
    return system == TUnitSystem::IP ? Kind(q).ip : Kind(q).si;
}

double ConvertShown(TQuantity q, TUnitSystem from, TUnitSystem to, double shown) {
    if (from == to) return shown;
    const TIPMap& m = Kind(q).fromSI;
    return to == TUnitSystem::IP ? m.factor * shown + m.offset : (shown - m.offset) / m.factor;
}

double NanoRounded(double si) { return std::round(si * 1e9) / 1e9; }

double ToShown(TQuantity q, TUnitSystem system, double model) {
    return ConvertShown(q, TUnitSystem::SI, system, ModelToSI(q, model));
}

double FromShown(TQuantity q, TUnitSystem system, double shown) {
    return SIToModel(q, ConvertShown(q, system, TUnitSystem::SI, shown));
}

int Decimals(TQuantity q, TUnitSystem system, int siDecimals) {
    if (system == TUnitSystem::SI) return siDecimals;
    // The fewest decimals d with 10^-d (an IP step) at most the SI step
    // 10^-siDecimals expressed in IP units. The margin keeps an exact power
    // of ten (a factor of 1) from costing a decimal to rounding.
    const double d = siDecimals - std::log10(Kind(q).fromSI.factor);
    const int n = static_cast<int>(std::ceil(d - 1e-9));
    return n < 0 ? 0 : n;
}

std::string ConvertTypedText(TQuantity q, TUnitSystem from, TUnitSystem to, const std::string& text,
                             int siDecimals) {
    double v = 0;
    if (from == to || !TryStrToFloat(text, v)) return text;
    return FloatToStrF(ConvertShown(q, from, to, v), Decimals(q, to, siDecimals));
}

std::string FormatQuantity(TQuantity q, TUnitSystem system, double model, int siDecimals) {
    return FloatToStrF(ToShown(q, system, model), Decimals(q, system, siDecimals));
}

double ParseQuantity(TQuantity q, TUnitSystem system, std::string_view text) {
    return FromShown(q, system, StrToFloat(text));
}

std::string WithUnit(std::string_view caption, TQuantity q, TUnitSystem system) {
    std::string s(caption);
    s += " (";
    s += UnitText(q, system);
    s += ')';
    return s;
}

std::string_view UnitSystemName(TUnitSystem system) {
    return system == TUnitSystem::IP ? "ip" : "si";
}

bool UnitSystemByName(std::string_view name, TUnitSystem& system) {
    if (name == "si" || name == "SI") {
        system = TUnitSystem::SI;
        return true;
    }
    if (name == "ip" || name == "IP") {
        system = TUnitSystem::IP;
        return true;
    }
    return false;
}

}  // namespace kelvara
