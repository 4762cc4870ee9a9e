// SPDX-License-Identifier: GPL-3.0-or-later
// The control and result panels: flag levels, the texts shown, and the
// evaporator duty that scales every result.

#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/MainFlow.h"
#include "messages/MessageText.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {
// The result fields emptied when the cycle is not computed.
constexpr C kResultFields[] = {
    C::LEditFlowRef,      C::LEditFlowRiche,     C::LEditFlowPauvre,  C::LEditQCond,
    C::LEditQdes,         C::LEditQAbs,          C::LEditQHX_BP,      C::LEditWp,
    C::LEditFlowRiche_HP, C::LEditFlowPauvre_HP, C::LEditFlowRef_BP,  C::LEditFlowRef_HP,
    C::LEditQDes_HP,      C::LEditQCond_HP,      C::LEditQHX_HP,      C::LEditWp_HP,
    C::LEditReflux};

// The typed duty is rounded by writing it back (see WriteQEvap); a duty that
// does not survive formatting and reading unchanged (beyond the doubles'
// integer range) could otherwise bounce between two texts.
constexpr int kMaxQEvapNesting = 4;
}  // namespace

void TMainFlow::UpdatePannelcontrol() {
    if (!driver_) return;
    if (inputsRefused_) {
        ShowControlNotComputed();
        return;
    }
    const TSingleEffect& c = driver_->Cycle();
    Put(C::LEditRC, c.RC, 1);
    SetLevel(C::LEditRC, PbTypeMax(c.RC, rcMax_));
    if (c.Valide) {
        Ctl(C::LEditCOP).enabled = true;
        Ctl(C::LEditRC).enabled = true;
        Put(C::LEditCOP, c.COP, 3);
    } else {
        Ctl(C::LEditCOP).text = translate("MainFlow", "N/A");
        Ctl(C::LEditCOP).enabled = false;
    }
    // The COP says why a cycle that passed its reading was not computed.
    SetLevel(C::LEditCOP, why_.empty() ? Level::Ok : Level::Error);
    Ctl(C::LEditCOP).hint = MessageText(why_);
    driver_->UpdateControl(*this);
    ShowProfileAvailable();
    ShowFlagHints();
    if (!why_.empty()) {
        // No number of a calculation that did not end stays on the panel: the
        // check's numbers when the inputs were refused or the check itself
        // failed, the pinches of the ammonia-water cycles (computed with the
        // cycle) when the calculation failed.
        const bool checkShown = checkPassed_;
        for (C f : {C::LEditDT1, C::LEditDT2, C::LEditRC, C::LEditRC_HP, C::LEditPinchAbs_Cond}) {
            const bool computedWithCycle =
                Fluide() == TWorkingPair::NH3H2O && (f == C::LEditDT1 || f == C::LEditDT2);
            if (checkShown && !computedWithCycle) continue;
            Ctl(f).text.clear();
            SetLevel(f, Level::Ok);
            Ctl(f).hint.clear();
        }
    }
}

namespace {
// What to change when a control field is flagged: one hint per field and pair
// (kind of cycle where it differs), said in the field's tooltip.
std::string FlagHint(C field, const TCycleInfo& info, double limit) {
    const bool nh3 = info.pair == TWorkingPair::NH3H2O;
    // The limit (K) as the field shows its margin: "°C" in SI, as always.
    const TUnitSystem system = UnitSystemInUse();
    const std::string pinch =
        FloatToStrF(ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, system, limit),
                    Decimals(TQuantity::TemperatureDifference, system, 1)) +
        " " + std::string(PanelUnit(field));
    switch (field) {
        case C::LEditDT1:
            if (nh3)
                return Arg(translate("MainFlow",
                                     "Pincement rectifieur/absorbeur sous le minimum (%1) : le rectifieur est trop "
                                     "froid pour rendre sa chaleur à la solution riche ; décocher « Récup "
                                     "Qrectification » ou baisser la température sortie absorbeur."),
                           {pinch});
            return translate("MainFlow",
                             "Trop près de la cristallisation : baisser la température sortie désorbeur, ou monter "
                             "celle de l'absorbeur ou du condenseur.");
        case C::LEditDT2:
            if (nh3)
                return Arg(translate("MainFlow",
                                     "Pincement GAX sous le minimum (%1 ; négatif : les profils se croisent) : "
                                     "baisser l'efficacité « Solution » ou utiliser « Ajuster GAX »."),
                           {pinch});
            return translate("MainFlow",
                             "L'étage HP est trop près de la cristallisation : baisser la température sortie "
                             "désorbeur HP.");
        case C::LEditRC:
            return translate("MainFlow",
                             "Taux de recirculation trop grand ou négatif : l'écart de concentration entre "
                             "solutions riche et pauvre est trop faible ; monter la température sortie désorbeur "
                             "ou baisser celle de l'absorbeur.");
        case C::LEditRC_HP:
            return translate("MainFlow",
                             "Taux de recirculation HP trop grand ou négatif : monter la température sortie "
                             "désorbeur HP.");
        case C::LEditPinchAbs_Cond:
            return Arg(translate("MainFlow",
                                 "Pincement condenseur HP / désorbeur BP sous le minimum (%1) : monter la "
                                 "température de condensation HP ou baisser la température sortie désorbeur BP."),
                       {pinch});
        default: return {};
    }
}
}  // namespace

void TMainFlow::ShowFlagHints() {
    // A field flagged by a limit says what to change; the others say nothing.
    for (C f : {C::LEditDT1, C::LEditDT2, C::LEditRC, C::LEditRC_HP, C::LEditPinchAbs_Cond}) {
        TControlState& field = Ctl(f);
        const bool flagged = field.level != Level::Ok && !field.text.empty() && field.visible;
        field.hint = flagged ? FlagHint(f, CycleInfo(cycle_), pinchMin_) : std::string();
    }
}

void TMainFlow::ShowControlNotComputed() {
    // What the cycle object holds belongs to earlier inputs: nothing of it is
    // shown, and the input fields keep what was typed (the purity is not
    // written back).
    for (C f : {C::LEditDT1, C::LEditDT2, C::LEditRC, C::LEditRC_HP, C::LEditPinchAbs_Cond}) {
        Ctl(f).text.clear();
        Ctl(f).level = Level::Ok;
        Ctl(f).hint.clear();
    }
    if (CycleInfo(cycle_).doubleEffect) {
        Ctl(C::LEditBilan).text = translate("MainFlow", "N/A");
        Ctl(C::LEditBilan).level = Level::Ok;
        Ctl(C::LEditBilan).enabled = false;
    }
    Ctl(C::LEditCOP).text = translate("MainFlow", "N/A");
    Ctl(C::LEditCOP).enabled = false;
    // The COP says why, as for a calculation that failed.
    Ctl(C::LEditCOP).level = why_.empty() ? Level::Ok : Level::Error;
    Ctl(C::LEditCOP).hint = MessageText(why_);
    Ctl(C::ButtonEq).enabled = false;
    ShowProfileAvailable();
}

void TMainFlow::ShowProfileAvailable() {
    // The profile of a calculation that failed, or of inputs refused, is not
    // one: the button says why instead of opening on it.
    TControlState& button = Ctl(C::BtnGAX);
    const bool computed = why_.empty() && !inputsRefused_ && driver_->ProfileComputed();
    button.enabled = computed;
    if (computed)
        button.hint.clear();
    else
        button.hint = why_.empty() ? translate("MainFlow", "Cycle non calculé")
                                   : Arg(translate("MainFlow", "Cycle non calculé : %1"), {MessageText(why_)});
}

bool TMainFlow::UsableQEvap() const {
    const double q = driver_ ? driver_->Cycle().QEvap : 0;
    return q != 0 && std::isfinite(q);
}

double TMainFlow::Debit(double x) const { return UsableQEvap() ? x / driver_->Cycle().QEvap : 0; }

void TMainFlow::WriteQEvap(const std::string& text) {
    // The field reports a change only when its text really changes.
    if (Text(C::LEditQEvap) == text) return;
    Ctl(C::LEditQEvap).text = text;
    LEditQEvapChange();
}

void TMainFlow::UpdatePannelCycleRes() {
    if (!driver_) return;
    const TSingleEffect& c = driver_->Cycle();
    if (c.Valide) {
        Ctl(C::PanelCycleRes).enabled = true;
        Ctl(C::ButtonTab).enabled = true;
        const double typed = Field(C::LEditQEvap);
        debitRef_ = Debit(typed);
        Put(C::LEditFlowRef, debitRef_, 3);
        Put(C::LEditFlowRiche, c.FlowRiche * debitRef_, 3);
        Put(C::LEditFlowPauvre, c.FlowPauvre * debitRef_, 3);
        // Rounds the typed duty to one decimal; the nested refresh that this
        // may start sets debitRef_ from the rounded text, and what follows
        // uses that flow. A cycle without a usable evaporator heat scales
        // nothing: the typed duty stays as it is.
        WriteQEvap(FieldText(C::LEditQEvap, UsableQEvap() ? c.QEvap * debitRef_ : typed, 1));
        Put(C::LEditQCond, c.QCond * debitRef_, 1);
        Put(C::LEditQdes, c.QDes * debitRef_, 1);
        Put(C::LEditQAbs, c.QAbs * debitRef_, 1);
        Put(C::LEditQHX_BP, c.QHX * debitRef_, 1);
        Put(C::LEditWp, c.Wp * debitRef_, 3);
        driver_->UpdateResults(*this);
    } else {
        Ctl(C::PanelCycleRes).enabled = false;
        Ctl(C::ButtonTab).enabled = false;
        // Unless the balancing is what repairs the cycle.
        Ctl(C::ButtonEq).enabled = BalanceIsTheWayOut();
        // The duty typed is the machine's design load, not a result: it stays
        // for the next calculation that succeeds. It still scales the profile
        // of a GAX cycle that failed its check.
        if (why_.empty() && !inputsRefused_ && driver_->ProfileComputed())
            debitRef_ = Debit(Field(C::LEditQEvap));
        for (C f : kResultFields) Ctl(f).text.clear();
    }
}

void TMainFlow::LEditQEvapChange() {
    if (Text(C::LEditQEvap).empty()) return;
    const double x = Field(C::LEditQEvap);
    if (qevapDepth_ >= kMaxQEvapNesting) return;
    debitRef_ = Debit(x);
    ++qevapDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{qevapDepth_};
    UpdatePannelCycleRes();
}

bool TMainFlow::TypeQEvap(std::string text) {
    if (!EffectiveEnabled(C::LEditQEvap)) return false;
    Guard([&] {
        // A duty refused leaves the field with the duty it had, and every
        // result with it.
        double duty = 0;
        try {
            duty = FieldValue(C::LEditQEvap, text);
        } catch (const ConversionError& e) {
            ShowMessage(e.what());
            return;
        }
        if (const std::optional<std::string> refusal = CheckQEvap(duty)) {
            ShowMessage(*refusal);
            return;
        }
        WriteQEvap(text);
    });
    Commit();
    return true;
}

}  // namespace kelvara
