// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit system the user reads and types numbers in, and the one place that
// knows every kind of number the program shows.
//
// The models work in SI (K, kPa, kJ/kg, kJ/(kg·K), kg/s, kW). A number goes to
// the screen in two steps: the model value becomes the SI value shown today
// (°C, kPa or bar, kW ...; exactly the operation the windows have always done,
// so the SI texts stay what they were), and, in the IP system, that value
// becomes the IP one by an affine map whose factors are exact by definition.
// Reading a typed text runs the same steps backwards.
//
// Specific enthalpy and entropy keep the models' own reference states in both
// systems: their conversion is a pure change of unit of the values the models
// compute, never a shift to another reference state. An IP enthalpy shown here
// is therefore not the one of an IP table that uses its own reference.

#include <string>
#include <string_view>


namespace kelvara {

enum class TUnitSystem { SI, IP };

// The system the user works in, for the whole program (the window's "Unités",
// or the command line's --units). Read by every thread; set between runs. The
// project and settings files stay in SI whatever it is.
void SetUnitSystemInUse(TUnitSystem system);
TUnitSystem UnitSystemInUse();

// Every kind of number the program shows. Model units on the left, SI shown
// units and IP units on the right.
enum class TQuantity {
    Temperature,            // K        -> °C            | °F
    TemperatureDifference,  // K        -> K             | °F (a degree of difference)
    PressureKPa,            // kPa      -> kPa           | psia (water-lithium bromide, points table)
    PressureBar,            // kPa      -> bar           | psia (ammonia-water)
    HeatRate,               // kW       -> kW            | Btu/h (duties, pump work, exergy)
    HeatRateW,              // kW       -> W             | Btu/h (the column's exergy destroyed)
    CoolingCapacity,        // kW       -> kW            | TR (the evaporator duty)
    SpecificEnthalpy,       // kJ/kg    -> kJ/kg         | Btu/lb (also heats per kg)
    SpecificEntropy,        // kJ/(kg·K)-> kJ/(kg·K)     | Btu/(lb·°F) (also specific heats)
    MassFlow,               // kg/s     -> kg/s          | lb/min
    Conductance,            // kW/K     -> kW/K          | Btu/(h·°F) (UA)
    EntropyRateW,           // kW/K     -> W/K           | Btu/(h·°F) (entropy generated)
    Ratio,                  // -        -> -             | - (fractions, ratios, efficiencies, COP)
    Percent,                // %        -> %             | %
};

inline constexpr int kQuantityCount = static_cast<int>(TQuantity::Percent) + 1;

// The unit text of a kind in a system ("°C", "kPa", "Btu/lb", "-", "%").
std::string_view UnitText(TQuantity q, TUnitSystem system);

// The number shown for a model value, and the model value of a number shown.
double ToShown(TQuantity q, TUnitSystem system, double model);
double FromShown(TQuantity q, TUnitSystem system, double shown);

// A number shown in one system as it is shown in the other (a record value
// kept in °C written as °F, say). The identity when both systems are the same.
double ConvertShown(TQuantity q, TUnitSystem from, TUnitSystem to, double shown);
// A number typed in IP and converted to SI, rounded to 1e-9 of its unit: far
// below any decimal shown, so that the same value typed in either system
// (185 °F, 85 °C) is the same double.
double NanoRounded(double si);

// Decimals a field shows in a system, given those it shows in SI. The IP text
// is never coarser than the SI text of the same field, and no finer than it
// needs to be: its last digit is worth at most the SI one. A number typed in
// IP therefore reads back within half the SI step of the value it stands for.
int Decimals(TQuantity q, TUnitSystem system, int siDecimals);

// A number typed in one system written again in the other, fixed with the
// decimals a field of siDecimals in SI shows there; a text that is no number,
// or the same system, leaves it as it is.
std::string ConvertTypedText(TQuantity q, TUnitSystem from, TUnitSystem to, const std::string& text,
                             int siDecimals);

// The text a field shows for a model value: the shown number, fixed with the
// system's decimals for a field of siDecimals in SI ("NaN", "Inf" as
// FloatToStrF writes them).
std::string FormatQuantity(TQuantity q, TUnitSystem system, double model, int siDecimals);
// The model value of a typed text. Throws ConversionError when the text is no
// number (the same message as any field: "'abc' is an invalid float"). No
// domain is checked here (-500 °F reads as a negative kelvin): the table of
// input domains refuses what the models do not hold.
double ParseQuantity(TQuantity q, TUnitSystem system, std::string_view text);

// A label's unit in brackets as the windows write it: "T (°C)", "p (psia)".
std::string WithUnit(std::string_view caption, TQuantity q, TUnitSystem system);

// The name of a system as the command line spells it (--units si|ip), and
// back (either case); false for another text.
std::string_view UnitSystemName(TUnitSystem system);
bool UnitSystemByName(std::string_view name, TUnitSystem& system);

}  // namespace kelvara
