// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each input of the main window may lie: the range of every input field
// in which the property models and the cycles hold, the orderings between
// fields that a cycle needs (evaporator below condenser, desorber above
// absorber...), and the evaporator duty. An input outside its domain is
// refused before anything is computed, with one message that names the
// field, the value and the range it may take.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/Controls.h"
#include "mainwindow/CycleTable.h"

namespace kelvara {

// One end of a range.
struct TDomainEnd {
    double value = 0;
    bool inclusive = true;
};

// The range of one input, whatever the other inputs hold.
struct TInputDomain {
    C control;
    std::string_view name;  // how a message names it ("Température d'évaporation")
    TDomainEnd lo, hi;      // in the SI units of the field (PanelQuantity(control))
};

// What two inputs of one cycle must keep: value(high) - value(low) > gap, or
// >= gap when inclusive. Both in the fields' SI units (°C, and K for the glide).
// Every value the domains see is in those units: a field typed in IP is read
// into them first.
struct TInputOrder {
    C low, high;
    double gap = 0;
    bool inclusive = false;
    // What a message says of this ordering; "" makes it from the names
    // ("sous la température de condensation", "au-dessus de la température ...").
    std::string_view says = {};
};

// The domain of an input field or of the evaporator duty (LEditQEvap);
// nullptr for any other control.
const TInputDomain* InputDomain(C control);
// The orderings the inputs of a cycle must keep.
std::span<const TInputOrder> InputOrders(TCycleKind cycle);
// The input fields a cycle reads and that its calculation uses, in the
// window's order (the fields of the pair's panel shown for that cycle).
std::span<const C> CheckedInputs(TCycleKind cycle);

// A number per control: what each input field holds (NaN for a control
// without one).
using TInputValues = std::array<double, kControlCount>;
TInputValues NoInputValues();
// When each input field was last typed in (0: not since the fields were set;
// the larger, the later).
using TEditStamps = std::array<std::uint64_t, kControlCount>;

// The range an input may take while the other inputs of the cycle keep their
// values: its own domain narrowed by the cycle's orderings with the inputs
// that lie inside their own domain. `says` tells which orderings set the ends.
struct TEffectiveDomain {
    TDomainEnd lo, hi;
    std::string says;
    bool Empty() const;
    bool Contains(double value) const;
};
TEffectiveDomain EffectiveDomain(TCycleKind cycle, C field, const TInputValues& values);

// An input refused: the field to mark and the message to show.
struct TInputRefusal {
    C field;
    std::string message;  // in the language in use, the numbers in the units in use
};
// The first input of the cycle outside its domain, or nullopt when all lie
// inside. Inputs outside their own domain come first, then the orderings;
// among several inputs at fault the one typed last is named (then the first
// in the window's order).
std::optional<TInputRefusal> CheckInputs(TCycleKind cycle, const TInputValues& values, const TEditStamps& edited);

// "Température d'évaporation : -500 °C hors du domaine (0.85 à 34 °C exclu,
// sous la température de condensation)", in a language, the value and the
// ends written in the units in use.
std::string DomainMessage(const TInputDomain& domain, double value, const TEffectiveDomain& range,
                          TTextLanguage language = TextLanguage());
// The name of an input in a language ("Température d'évaporation").
std::string DomainName(const TInputDomain& domain, TTextLanguage language = TextLanguage());
// The evaporator duty of a new window, of "Valeurs par défaut" and of a
// project that does not say its own, kW.
inline constexpr double kDefaultQEvap = 100;
// The message for an evaporator duty (kW) outside its domain, in the language
// and units in use; nullopt when the duty is one.
std::optional<std::string> CheckQEvap(double duty);

}  // namespace kelvara
