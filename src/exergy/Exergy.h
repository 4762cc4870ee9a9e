// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Second-law (exergy) figures of a computed cycle: the entropy generated in
// each component, the exergy destroyed there (T0 * Sgen), and the exergy of the
// heats exchanged with the outside.
//
// Two accounts. Internal (no outside temperature given): each external heat
// crosses the component's boundary where the internal stream is in
// equilibrium, so a component destroys only what its own irreversibility
// generates (a desorber, a condenser or an evaporator nothing, an absorber the
// warming of the vapour it absorbs, an exchanger or a valve all of its entropy
// rise): the lower bound of any real machine's destruction. External: the heat
// crosses at the temperature of the outside stream (a source, the cooling or
// chilled water), and the component's destruction includes the temperature
// difference with it, as published analyses count it.
// Units: K, kW, kW/K.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cycles/SingleEffect.h"

namespace kelvara {

struct TExergyComponent {
    std::string name;          // "Absorbeur", ...
    double Q = 0;              // heat into the component, kW (< 0 when it gives heat)
    std::optional<double> Tb;  // boundary temperature of Q, K; none without external heat
    double W = 0;              // work into the component, kW
    double Sgen = 0;           // entropy generated, kW/K
    double ExD = 0;            // exergy destroyed, kW
    double share = 0;          // ExD / destroyed
};

struct TExergy {
    double T0 = 0;  // reference temperature, K
    std::vector<TExergyComponent> components;
    double supplied = 0;   // exergy of the driving heat plus the pump work, kW
    double produced = 0;   // exergy of the cooling, kW
    double rejected = 0;   // exergy of the heat given off, kW
    double destroyed = 0;  // sum of the components' ExD, kW
    double etaII = 0;      // COP / COPrev
    double COPrev = 0;     // reversible COP between the mean boundary temperatures
    bool external = false; // some boundary temperatures are the outside's (TExergyBoundaries)
    // With outside temperatures: what the internal account destroys, kW, the
    // lower bound of `destroyed`.
    std::optional<double> destroyedInternal;
    // An outside temperature on the wrong side of the stream it exchanges with
    // (a source colder than the desorber, ...): that component's destruction is
    // negative, the figures describe no real machine. One French line each.
    std::vector<std::string> warnings;
};

// Which cycle the object is (its points' layout).
enum class TExergyLayout {
    LiBrSingleEffect,
    LiBrDoubleEffect,  // a Tdoubleeffect
    NH3,               // a TNH3Cycle: single effect or GAX, with its options
};

// The four exchanges with the outside, in the order TExergyBoundaries holds them.
enum class TBoundarySide : std::uint8_t { Source, Absorber, Condenser, Chilled };

// Temperatures of the outside that the user typed for the four exchanges with
// it, K. A component whose exchange has one gives its heat to (or takes it
// from) that temperature: its destruction then includes the temperature
// difference with the outside. None: the internal stream's mean temperature.
struct TExergyBoundaries {
    std::optional<double> source;     // heat source, at the (HP) desorber
    std::optional<double> absorber;   // cooling water at the absorber
    std::optional<double> condenser;  // cooling water at the (LP) condenser and a rectifier cooled by it
    std::optional<double> chilled;    // chilled water at the evaporator
    bool External() const { return source || absorber || condenser || chilled; }
    std::optional<double>& At(TBoundarySide side) {
        switch (side) {
            case TBoundarySide::Source: return source;
            case TBoundarySide::Absorber: return absorber;
            case TBoundarySide::Condenser: return condenser;
            case TBoundarySide::Chilled: break;
        }
        return chilled;
    }
    const std::optional<double>& At(TBoundarySide side) const { return const_cast<TExergyBoundaries&>(*this).At(side); }
    bool operator==(const TExergyBoundaries&) const = default;
};

// The heats the cycle exchanges with each outside stream, kW, all positive
// (the rectifier's, unless it returns it, goes to the condenser's water): what
// the water's temperature change follows.
struct TOutsideHeats {
    double source = 0, absorber = 0, condenser = 0, chilled = 0;
};
TOutsideHeats OutsideHeats(const TSingleEffect& cycle, TExergyLayout layout, double debitRef);

// The figures of a valid, computed cycle with debitRef kg/s of refrigerant;
// none when the cycle is not valid.
std::optional<TExergy> ComputeExergy(const TSingleEffect& cycle, TExergyLayout layout, double debitRef,
                                     double T0, const TExergyBoundaries& boundaries = {});

// The names of the components ComputeExergy lists for a cycle of this layout,
// in its order. They follow from the arrangement alone (the double effect's
// type, GAX or not), not from the figures: a cycle not computed has them too.
std::vector<std::string> ExergyComponentNames(const TSingleEffect& cycle, TExergyLayout layout);

// Reversible COP of a heat-driven cooler taking heat at Ts, rejecting at Tr,
// cooling at Te: (1 - Tr/Ts) * Te / (Tr - Te).
double ReversibleCOP(double Ts, double Tr, double Te);

}  // namespace kelvara
