// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Controls.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

namespace kelvara {

namespace {
// Component names are indexed by the enumerator's value, so the order here must follow enum C
// entry for entry. ControlName and ControlByName both rely on this.
constexpr std::array<std::string_view, kControlCount> kNames = {
    "LeditTEvap",      "LeditTCond",        "LeditTAbs",         "LeditTDes",       "LeditEff",
    "LeditRdtPompe",   "LeditTCond_HP",     "LeditTDes_HP",      "LeditEff_HP",     "LeditRdtPompe_HP",
    "LeditTEvap1",     "LeditDTEvap",       "LeditTCond1",       "LeditTAbs1",      "LeditTDes1",
    "LeditEff_LV",     "LeditEff_Sol",      "LeditRdtPompe1",    "LeditWRef1",      "LEditDT1",
    "LEditDT2",        "LEditRC",           "LEditRC_HP",        "LEditPinchAbs_Cond", "LEditBilan",
    "LEditCOP",        "ButtonEq",          "LEditQEvap",        "LEditQAbs",       "LEditQCond",
    "LEditQdes",       "LEditQHX_BP",       "LEditWp",           "LEditQCond_HP",   "LEditQDes_HP",
    "LEditQHX_HP",     "LEditWp_HP",        "LEditFlowRef",      "LEditFlowPauvre", "LEditFlowRiche",
    "LEditFlowRef_BP", "LEditFlowPauvre_HP", "LEditFlowRiche_HP", "LEditFlowRef_HP", "LEditReflux",
    "PanelCycleH2O",   "PanelCycleNH3",     "PanelControl",      "PanelCycleRes",   "Label4",
    "ButtonTab",       "BtnCol",            "BtnGAX",            "ButtonCalc",      "Button1"};
}  // namespace

// c must be below C::Count, because the index is not checked.
std::string_view ControlName(C c) { return kNames[static_cast<std::size_t>(c)]; }

// A linear, exact, case-sensitive search. c is written only on a match and is left as it was when
// false is returned.
bool ControlByName(std::string_view name, C& c) {
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kNames[i] == name) {
            c = static_cast<C>(i);
            return true;
        }
    return false;
}

// Controls not listed here fall to Ratio, such as LeditEff, LEditRC, LEditCOP and every panel and
// button.
TQuantity PanelQuantity(C c) {
    switch (c) {
        case C::LeditTEvap: case C::LeditTCond: case C::LeditTAbs: case C::LeditTDes:
        case C::LeditTCond_HP: case C::LeditTDes_HP:
        case C::LeditTEvap1: case C::LeditTCond1: case C::LeditTAbs1: case C::LeditTDes1:
            return TQuantity::Temperature;
        case C::LeditDTEvap:
        case C::LEditDT1: case C::LEditDT2: case C::LEditPinchAbs_Cond: return TQuantity::TemperatureDifference;
        case C::LeditWRef1: case C::LEditBilan: return TQuantity::Percent;
        case C::LEditQEvap: return TQuantity::CoolingCapacity;
        case C::LEditQAbs: case C::LEditQCond: case C::LEditQdes: case C::LEditQHX_BP: case C::LEditWp:
        case C::LEditQCond_HP: case C::LEditQDes_HP: case C::LEditQHX_HP: case C::LEditWp_HP:
            return TQuantity::HeatRate;
        case C::LEditFlowRef: case C::LEditFlowPauvre: case C::LEditFlowRiche: case C::LEditFlowRef_BP:
        case C::LEditFlowPauvre_HP: case C::LEditFlowRiche_HP: case C::LEditFlowRef_HP: case C::LEditReflux:
            return TQuantity::MassFlow;
        default: return TQuantity::Ratio;
    }
}

std::string_view PanelUnit(C c) {
    const TUnitSystem system = UnitSystemInUse();
    const TQuantity q = PanelQuantity(c);
    // In SI, margins and pinches keep the text °C instead of UnitText's text for a temperature
    // difference. In any other system UnitText decides.
    if (q == TQuantity::TemperatureDifference && system == TUnitSystem::SI) return "°C";
    return UnitText(q, system);
}

// Relies on the result fields lying contiguously in enum C from LEditQEvap to LEditReflux. A
// control inserted between them joins the result panel.
bool InResultPanel(C c) {
    return static_cast<std::size_t>(c) >= static_cast<std::size_t>(C::LEditQEvap) &&
           static_cast<std::size_t>(c) <= static_cast<std::size_t>(C::LEditReflux);
}

std::string ConvertFieldText(C c, const std::string& text, TUnitSystem from, TUnitSystem to, int siDecimals) {
    double v = 0;
    // Text that is already in the target system, or that does not parse as a number, comes back
    // unchanged.
    if (from == to || !TryStrToFloat(text, v)) return text;
    const TQuantity q = PanelQuantity(c);
    const double converted = ConvertShown(q, from, to, v);
    const int decimals = Decimals(q, to, siDecimals);
    // Tries the field's usual decimals, then one and two more, and keeps the first text that
    // parses back to within a relative 1e-9 of the converted value (an absolute 1e-9 below 1). For
    // example, 12.345 with one usual decimal fails at one and two decimals and succeeds as 12.345.
    // When no text is exact, the usual decimals are used.
    for (int d = decimals; d <= decimals + 2; ++d) {
        const std::string exact = FloatToStrF(converted, d);
        double back = 0;
        if (TryStrToFloat(exact, back) && std::abs(back - converted) <= 1e-9 * std::max(1.0, std::abs(converted)))
            return exact;
    }
    return FloatToStrF(converted, decimals);
}

}  // namespace kelvara
