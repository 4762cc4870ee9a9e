// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the main window as plain data: what each one shows (text,
// caption, flag level, text colour) and whether it is visible and enabled. The
// flow writes these; a window copies them into its widgets, the command line
// prints them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/UnitSystem.h"

namespace kelvara {

// Every control of the main window whose state the flow decides. The order is
// the one of the window, panel by panel.
enum class C : std::size_t {
    // Input panel of the water-lithium bromide cycles (PanelCycleH2O).
    LeditTEvap,
    LeditTCond,
    LeditTAbs,
    LeditTDes,
    LeditEff,
    LeditRdtPompe,
    LeditTCond_HP,
    LeditTDes_HP,
    LeditEff_HP,
    LeditRdtPompe_HP,
    // Input panel of the ammonia-water cycles (PanelCycleNH3).
    LeditTEvap1,
    LeditDTEvap,
    LeditTCond1,
    LeditTAbs1,
    LeditTDes1,
    LeditEff_LV,
    LeditEff_Sol,
    LeditRdtPompe1,
    LeditWRef1,
    // Control panel (PanelControl).
    LEditDT1,
    LEditDT2,
    LEditRC,
    LEditRC_HP,
    LEditPinchAbs_Cond,
    LEditBilan,
    LEditCOP,
    ButtonEq,
    // Result panel (PanelCycleRes): duties, kW.
    LEditQEvap,
    LEditQAbs,
    LEditQCond,
    LEditQdes,
    LEditQHX_BP,
    LEditWp,
    LEditQCond_HP,
    LEditQDes_HP,
    LEditQHX_HP,
    LEditWp_HP,
    // Result panel: flows, kg/s.
    LEditFlowRef,
    LEditFlowPauvre,
    LEditFlowRiche,
    LEditFlowRef_BP,
    LEditFlowPauvre_HP,
    LEditFlowRiche_HP,
    LEditFlowRef_HP,
    LEditReflux,
    // Panels, labels and buttons around them.
    PanelCycleH2O,
    PanelCycleNH3,
    PanelControl,
    PanelCycleRes,
    Label4,
    ButtonTab,
    BtnCol,
    BtnGAX,
    ButtonCalc,
    Button1,
    Count
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(C::Count);

// The component name of a control ("LEditCOP").
std::string_view ControlName(C c);
// The control of that component name; false when there is none.
bool ControlByName(std::string_view name, C& c);

// The controls of the control and result panels, in the window's order.
inline constexpr std::array<C, 26> kPanelControls = {
    C::LEditDT1,        C::LEditDT2,           C::LEditRC,           C::LEditRC_HP,
    C::LEditPinchAbs_Cond, C::LEditBilan,      C::LEditCOP,          C::ButtonEq,
    C::LEditQEvap,      C::LEditQAbs,          C::LEditQCond,        C::LEditQdes,
    C::LEditQHX_BP,     C::LEditWp,            C::LEditQCond_HP,     C::LEditQDes_HP,
    C::LEditQHX_HP,     C::LEditWp_HP,         C::LEditFlowRef,      C::LEditFlowPauvre,
    C::LEditFlowRiche,  C::LEditFlowRef_BP,    C::LEditFlowPauvre_HP, C::LEditFlowRiche_HP,
    C::LEditFlowRef_HP, C::LEditReflux};

// Where a control stands in kPanelControls; kPanelControls.size() when it is not there.
constexpr std::size_t PanelIndex(C c) {
    std::size_t i = 0;
    while (i < kPanelControls.size() && kPanelControls[i] != c) ++i;
    return i;
}

// The kind of number a field of the input, control or result panels holds
// (docs/units.md); Ratio for any other control.
TQuantity PanelQuantity(C c);
// The unit of a panel quantity in the system in use ("°C", "%", "-", "kW",
// "kg/s"; "°F", "TR", "Btu/h", "lb/min" in IP). The margins and pinches are
// written "°C" in SI, as they always were.
std::string_view PanelUnit(C c);
// A field's text written in one system written again in another, with the
// decimals the field shows there (one or two more when they make the value
// exact); a text that is no number stays as it is.
std::string ConvertFieldText(C c, const std::string& text, TUnitSystem from, TUnitSystem to, int siDecimals);

// Whether a control sits in the result panel (its fields grey out with the panel).
bool InResultPanel(C c);

// Flag level of a feasibility field: 0 within the limit, 1 warning (yellow
// background, red text), 2 error (red background, white text).
enum class Level : int { Ok = 0, Warning = 1, Error = 2 };

struct TControlState {
    std::string text;     // what the field shows, or a button's caption
    std::string caption;  // the label beside a field ("" when blank)
    Level level = Level::Ok;
    bool redText = false;  // text drawn in red at level 0 (the recovery duties)
    std::string hint;      // the tooltip: why the field is flagged or refused ("" if nothing to say)
    bool visible = true;
    bool enabled = true;
};

// Items of the option group of the ammonia-water panel (CheckGroup1).
struct TCheckItem {
    std::string caption;
    bool checked = false;
    bool enabled = true;
};

}  // namespace kelvara
