// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FieldLabels.h"

#include <cctype>

#include "common/NumberText.h"
#include "common/Translate.h"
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

namespace {

// Fields whose caption in the window keeps the program's historic spelling
// ("Refrigérant "): the lists and tables of the other windows name them in
// their own words.
struct TOwnName {
    C field;
    const char* name;
};
constexpr TOwnName kOwnNames[] = {
    {C::LEditFlowRef, QT_TRANSLATE_NOOP("FieldLabels", "Réfrigérant")},
};

}  // namespace

std::string FieldCaption(const TMainFlow& flow, C c) {
    for (const auto& own : kOwnNames)
        if (own.field == c && !flow.Control(c).caption.empty()) return translate("FieldLabels", own.name);
    std::string caption = flow.Control(c).caption;
    if (!caption.empty()) return caption;
    for (const auto& s : kSecond)
        if (s.field == c) return WithStage(FieldCaption(flow, s.besides), "HP");
    return caption;
}

std::string InputLabel(const TMainFlow& flow, C c) {
    const TInputField* f = InputFieldOf(c);
    if (!f) return {};
    if (flow.Fluide() == TWorkingPair::NH3H2O) {
        switch (c) {
            case C::LeditTEvap1: case C::LeditTCond1: case C::LeditTAbs1: case C::LeditTDes1:
            case C::LeditDTEvap:
                return WithUnit(CycleText(f->caption), PanelQuantity(c), UnitSystemInUse());
            case C::LeditEff_LV: case C::LeditEff_Sol:
                return Arg(translate("FieldLabels", "Efficacité échangeur %1"), {CycleText(f->caption)}) +
                       " [0..1]";
            case C::LeditRdtPompe1:
                return CycleText(f->caption) + " [0..1]";
            default:
                return CycleText(f->caption);
        }
    }
    return FieldCaption(flow, c);
}

}  // namespace kelvara

namespace kelvara {

std::string ConvertNumberText(TQuantity q, TUnitSystem from, TUnitSystem to, const std::string& text) {
    double v = 0;
    if (from == to || !TryStrToFloat(text, v)) return text;
    const std::size_t point = text.find('.');
    int written = 0;
    if (point != std::string::npos)
        while (point + 1 + static_cast<std::size_t>(written) < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[point + 1 + static_cast<std::size_t>(written)])))
            ++written;
    // The SI decimals of the field: those written, or the fewest whose IP text is as fine as the one written.
    int si = written;
    if (from == TUnitSystem::IP) {
        si = 0;
        while (si < 9 && Decimals(q, TUnitSystem::IP, si) < written) ++si;
    }
    return ConvertTypedText(q, from, to, text, si);
}

}  // namespace kelvara
