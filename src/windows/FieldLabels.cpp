#include "windows/FieldLabels.h"

#include "common/NumberText.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/InputDomains.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {

namespace {

// Fields whose caption is blank in the window, named after the field beside them.
struct TSecondColumn {
    C field, besides;
};
constexpr TSecondColumn kSecond[] = {
    {C::LeditTCond_HP, C::LeditTCond},     {C::LeditTDes_HP, C::LeditTDes},
    {C::LeditEff_HP, C::LeditEff},         {C::LeditRdtPompe_HP, C::LeditRdtPompe},
    {C::LEditDT2, C::LEditDT1},            {C::LEditRC_HP, C::LEditRC},           {C::LEditQCond_HP, C::LEditQCond},
    {C::LEditQDes_HP, C::LEditQdes},       {C::LEditQHX_HP, C::LEditQHX_BP},
    {C::LEditWp_HP, C::LEditWp},           {C::LEditFlowPauvre_HP, C::LEditFlowPauvre},
    {C::LEditFlowRiche_HP, C::LEditFlowRiche}, {C::LEditFlowRef_HP, C::LEditFlowRef},
};

// "Température de condensation (°C)" + " HP" -> "Température de condensation HP (°C)".
std::string WithStage(std::string caption, const char* stage) {
    caption = TrimRight(std::move(caption));
    const auto unit = caption.find_last_of("([");
    if (unit == std::string::npos || unit == 0) return caption + " " + stage;
    return TrimRight(caption.substr(0, unit)) + " " + stage + " " + caption.substr(unit);
}

}  // namespace

std::vector<const TInputField*> UsedInputFields(const TMainFlow& flow) {
    std::vector<const TInputField*> out;
    for (C c : CheckedInputs(flow.CycleKind())) out.push_back(InputFieldOf(c));
    return out;
}

std::string FieldCaption(const TMainFlow& flow, C c) {
    std::string caption = flow.Control(c).caption;
    if (!caption.empty()) return caption;
    for (const auto& s : kSecond)
        if (s.field == c) return WithStage(flow.Control(s.besides).caption, "HP");
    return caption;
}

std::string InputLabel(const TMainFlow& flow, C c) {
    const TInputField* f = InputFieldOf(c);
    if (!f) return {};
    if (flow.Fluide() == TWorkingPair::NH3H2O) {
        switch (c) {
            case C::LeditTEvap1: case C::LeditTCond1: case C::LeditTAbs1: case C::LeditTDes1:
                return std::string(f->caption) + " (°C)";
            case C::LeditDTEvap: return std::string(f->caption) + " (K)";
            case C::LeditEff_LV: case C::LeditEff_Sol:
                return "Efficacité échangeur " + std::string(f->caption) + " [0..1]";
            case C::LeditRdtPompe1: return std::string(f->caption) + " [0..1]";
            default: return std::string(f->caption);
        }
    }
    return FieldCaption(flow, c);
}

}  // namespace kelvara
