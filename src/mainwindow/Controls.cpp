#include "mainwindow/Controls.h"

namespace kelvara {

namespace {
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

std::string_view ControlName(C c) { return kNames[static_cast<std::size_t>(c)]; }

bool ControlByName(std::string_view name, C& c) {
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (kNames[i] == name) {
            c = static_cast<C>(i);
            return true;
        }
    return false;
}

std::string_view PanelUnit(C c) {
    switch (c) {
        case C::LEditDT1: case C::LEditDT2: case C::LEditPinchAbs_Cond: return "°C";
        case C::LEditBilan: return "%";
        case C::LEditRC: case C::LEditRC_HP: case C::LEditCOP: return "-";
        default: break;
    }
    return static_cast<std::size_t>(c) >= static_cast<std::size_t>(C::LEditFlowRef) ? "kg/s" : "kW";
}

bool InResultPanel(C c) {
    return static_cast<std::size_t>(c) >= static_cast<std::size_t>(C::LEditQEvap) &&
           static_cast<std::size_t>(c) <= static_cast<std::size_t>(C::LEditReflux);
}

}  // namespace kelvara
