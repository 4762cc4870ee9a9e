// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the values of an external water loop are believed: one table for every
// place that takes them (the off-design window's fields, the command line's
// --loop, --at, --vary and --cp, a project's loops, the rating itself), so
// that a value one of them refuses is refused by all.
//
// Units: inlet temperature in °C, mass flow in kg/s, specific heat in kJ/(kg·K).

#include <optional>
#include <string>

#include "common/UnitSystem.h"
#include "storage/Machine.h"

namespace kelvara {

// The three values of a loop.
enum class TLoopValue { Tin, Flow, Cp };
// The three loops, in the order TLoops holds them.
enum class TLoopName { Hot, Cooling, Chilled };

struct TLoopDomain {
    double lo, hi;      // in the units above
    bool loIncluded, hiIncluded;
    TQuantity quantity;  // how the value is shown (°C or °F, kg/s or lb/min, ...)
};

const TLoopDomain& LoopDomain(TLoopValue v);
// Whether value (units above) lies in its domain; a NaN never does.
bool InLoopDomain(TLoopValue v, double value);

// A value (units above) written in the units in use as the messages write
// it, without the noise of a conversion (250 °C is "482" °F), without unit.
std::string LoopValueText(TLoopValue v, double value);

// The loop's name in the language in use ("Eau chaude").
std::string LoopNameText(TLoopName loop);
// Why value lies outside its domain, in the language and units in use:
// "Eau chaude : débit 0 kg/s hors du domaine (positif, au plus 100000 kg/s)."
// typed is the value as the user typed it, with its unit ("" writes value).
std::string LoopDomainMessage(TLoopName loop, TLoopValue v, double value, const std::string& typed = {});
// The first value of loops outside its domain, said as LoopDomainMessage says
// it; nothing when every value lies inside.
std::optional<std::string> LoopsOutsideDomains(const TLoops& loops);

}  // namespace kelvara
