// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/LiBrDrivers.h"

#include <cmath>
#include <string>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/Units.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {

// Why a double effect whose recovery does not balance is not computed: as
// written, as every reason a cycle is not computed (the window translates it
// where it shows it, src/messages/MessageText.cpp).
std::string UnbalanceMessage(const Tdoubleeffect& c, double tolerance) {
    if (!std::isfinite(c.Bilan)) return "Bilan Récupération non calculable : le cycle n'est pas valide.";
    std::string text = "Bilan Récupération " + FloatToStrF(c.Bilan * 100, 1) +
                       " % au-delà de la tolérance (" + FloatToStrF(tolerance * 100, 1) +
                       " %) : le condenseur HP ne couvre pas le désorbeur BP, le cycle n'est pas valide.";
    if (c.TypeCycle != kDoubleEffectParallel) text += " Utiliser \"Equilibrer\".";
    return text;
}
}  // namespace

// --- shared ------------------------------------------------------------------------

void TLiBrDriver::ReadCommon(TDriverPanel& panel, TSingleEffect& cycle) {
    cycle.SetTEvap(panel.Field(C::LeditTEvap) + kZeroCelsius);
    cycle.SetTCond(panel.Field(C::LeditTCond) + kZeroCelsius);
    cycle.SetTAbs(panel.Field(C::LeditTAbs) + kZeroCelsius);
    cycle.SetTDes(panel.Field(C::LeditTDes) + kZeroCelsius);
    cycle.SetEff(panel.Field(C::LeditEff));
    cycle.SetRdtPompe(panel.Field(C::LeditRdtPompe));
}

void TLiBrDriver::ShowDTCrist(TDriverPanel& panel, C field, double margin) {
    panel.SetLevel(field, TDriverPanel::PbTypeMin(margin, panel.DTcristMin()));
    if (margin > 0)
        panel.Put(field, margin, 1);
    else
        panel.Ctl(field).text = translate("MainFlow", "Cristallisation !");
}

// --- single effect ----------------------------------------------------------------

TSingleEffectDriver::TSingleEffectDriver() : cycle_(TWorkingPair::H2OLiBr) {}

void TSingleEffectDriver::ReadInputs(TDriverPanel& panel) { ReadCommon(panel, cycle_); }

void TSingleEffectDriver::UpdateControl(TDriverPanel& panel) {
    ShowDTCrist(panel, C::LEditDT1, cycle_.DTCrist);
    if (cycle_.RC < 0) {
        panel.Ctl(C::LEditRC).text = "xr < xp !";
        panel.SetLevel(C::LEditRC, TDriverPanel::PbTypeMin(cycle_.RC, 0));
    }
}

void TSingleEffectDriver::UpdateResults(TDriverPanel& panel) { (void)panel; }

void TSingleEffectDriver::ListFields(std::vector<TNamedValue>& out) const { ListSingleEffectFields(cycle_, out); }

// --- double effect ----------------------------------------------------------------

TDoubleEffectDriver::TDoubleEffectDriver(std::uint8_t typeCycle) : cycle_(typeCycle) {}

void TDoubleEffectDriver::ReadInputs(TDriverPanel& panel) {
    ReadCommon(panel, cycle_);
    cycle_.SetTCond_HP(panel.Field(C::LeditTCond_HP) + kZeroCelsius);
    cycle_.SetTDes_HP(panel.Field(C::LeditTDes_HP) + kZeroCelsius);
    cycle_.SetEff_HP(panel.Field(C::LeditEff_HP));
    // The series HP-MP arrangement has no HP pump: its efficiency divides nothing.
    cycle_.SetRdtPompe_HP(panel.Field(C::LeditRdtPompe_HP));
    // The tolerance in force judges the balance of the calculation that follows.
    cycle_.SetToleranceBilan(panel.ToleranceBilan());
}

void TDoubleEffectDriver::UpdateControl(TDriverPanel& panel) {
    const Tdoubleeffect& c = cycle_;
    ShowDTCrist(panel, C::LEditDT1, c.DTCrist);
    panel.SetLevel(C::LEditRC_HP, TDriverPanel::PbTypeMax(c.RC_HP, panel.RCMax()));
    ShowDTCrist(panel, C::LEditDT2, c.DTCrist_HP);

    if (c.RC < 0) {
        // Which two concentrations are in the wrong order depends on the arrangement.
        const char* text = c.TypeCycle == kDoubleEffectParallel ? "xr < xp !"
                           : c.TypeCycle == kDoubleEffectSerieHP ? "xi < xp !"
                                                                  : "xi > xr !";
        panel.Ctl(C::LEditRC).text = text;
        panel.SetLevel(C::LEditRC, TDriverPanel::PbTypeMin(c.RC, 0));
    }
    if (c.RC_HP > 0) {
        panel.Put(C::LEditRC_HP, c.RC_HP, 1);
    } else {
        panel.Ctl(C::LEditRC_HP).text = "xr < xp !";
        panel.SetLevel(C::LEditRC_HP, TDriverPanel::PbTypeMin(c.RC_HP, 0));
    }
    panel.Put(C::LEditPinchAbs_Cond, c.Pincement, 1);
    panel.SetLevel(C::LEditPinchAbs_Cond, TDriverPanel::PbTypeMin(c.Pincement, panel.PinchMin()));

    if (c.Valide || c.Unbalanced) {
        // An unbalanced cycle is not computed, but its balance is the reason:
        // it stays shown, flagged, with "Equilibrer" as the way out.
        const double tol = panel.ToleranceBilan();
        if (std::isfinite(c.Bilan)) {
            panel.Put(C::LEditBilan, c.Bilan * 100, 1);
            // More heat asked by the LP desorber than the HP condenser gives is an
            // error; a surplus only a warning.
            panel.SetLevel(C::LEditBilan, TDriverPanel::PbTypeMax(-c.Bilan, tol));
        } else {
            panel.Ctl(C::LEditBilan).text = translate("MainFlow", "N/A");
            panel.SetLevel(C::LEditBilan, Level::Error);
        }
        const bool off = !(std::abs(c.Bilan) <= tol);
        panel.Ctl(C::LEditQCond_HP).redText = off;
        panel.Ctl(C::LEditQdes).redText = off;
        panel.Ctl(C::LEditBilan).enabled = true;
        panel.Ctl(C::ButtonEq).enabled = c.Valide || BalanceRepairs();
    } else {
        panel.SetLevel(C::LEditBilan, Level::Ok);
        panel.Ctl(C::LEditBilan).text = translate("MainFlow", "N/A");
        panel.Ctl(C::LEditBilan).enabled = false;
        panel.Ctl(C::ButtonEq).enabled = false;
    }
    // Said once for each calculation that ends unbalanced, however often the
    // panel is refreshed.
    if (c.Unbalanced && !unbalanceShown_) ShowMessage(UnbalanceMessage(c, panel.ToleranceBilan()));
    unbalanceShown_ = c.Unbalanced;
}

std::string TDoubleEffectDriver::WhyNotValid(double toleranceBilan) const {
    if (cycle_.SplitImpossible)
        return "Partage de la solution riche impossible : le désorbeur HP en demande " +
               FloatToStrF(cycle_.FlowRiche_HP, 2) + " kg par kg de réfrigérant, l'absorbeur n'en donne que " +
               FloatToStrF(cycle_.FlowRiche, 2) + " ; monter la température sortie désorbeur HP.";
    return cycle_.Unbalanced ? UnbalanceMessage(cycle_, toleranceBilan) : std::string();
}

bool TDoubleEffectDriver::BalanceRepairs() const {
    return cycle_.Unbalanced && cycle_.TypeCycle != kDoubleEffectParallel;
}

void TDoubleEffectDriver::UpdateResults(TDriverPanel& panel) {
    const Tdoubleeffect& c = cycle_;
    const double d = panel.DebitRef();
    panel.Put(C::LEditFlowRiche_HP, c.FlowRiche_HP * d, 3);
    panel.Put(C::LEditFlowRef_BP, c.FlowRef_BP * d, 3);
    panel.Put(C::LEditFlowRef_HP, c.FlowRef_HP * d, 3);
    panel.Put(C::LEditFlowPauvre_HP, c.FlowPauvre_HP * d, 3);
    panel.Put(C::LEditQDes_HP, c.QDes_HP * d, 1);
    panel.Put(C::LEditQCond_HP, c.QCond_HP * d, 1);
    panel.Put(C::LEditQHX_HP, c.QHX_HP * d, 1);
    panel.Put(C::LEditWp_HP, c.Wp_HP * d, 3);
}

// The balanced temperature is written with two decimals: Bilan moves by
// about 16 % per kelvin, so one decimal could leave a cycle that was just
// balanced out of a 1 % tolerance at the next Enter.
constexpr int kBalancedDecimals = 2;

void TDoubleEffectDriver::Balance(TDriverPanel& panel) {
    // The balancing works on the inputs the cycle holds and writes back only
    // the temperature it moved; the tolerance is the one in force now (the
    // preferences may have changed since the inputs were read).
    cycle_.SetToleranceBilan(panel.ToleranceBilan());
    if (cycle_.TypeCycle == kDoubleEffectSerieHP) {
        cycle_.Equilibrer();
        panel.Put(C::LeditTDes_HP, cycle_.GetTDes_HP() - kZeroCelsius, kBalancedDecimals);
    } else if (cycle_.TypeCycle == kDoubleEffectSerieBP) {
        cycle_.Equilibrer();
        panel.Put(C::LeditTDes, cycle_.TDes - kZeroCelsius, kBalancedDecimals);
    }
}

void TDoubleEffectDriver::ListFields(std::vector<TNamedValue>& out) const {
    const Tdoubleeffect& c = cycle_;
    ListSingleEffectFields(c, out);
    out.insert(out.end(), {{"TypeCycle", static_cast<double>(c.TypeCycle)},
                           {"TDes_HP", c.TDes_HP},
                           {"TCond_HP", c.TCond_HP},
                           {"Eff_HP", c.Eff_HP},
                           {"PCond_BP", c.PCond_BP},
                           {"XInter", c.XInter},
                           {"XPauvre_HP", c.XPauvre_HP},
                           {"RdtPompe_HP", c.RdtPompe_HP},
                           {"QDes_HP", c.QDes_HP},
                           {"QAbs_HP", c.QAbs_HP},
                           {"QEvap_HP", c.QEvap_HP},
                           {"QCond_HP", c.QCond_HP},
                           {"QHX_HP", c.QHX_HP},
                           {"Wp_HP", c.Wp_HP},
                           {"RC_HP", c.RC_HP},
                           {"Pincement", c.Pincement},
                           {"Bilan", c.Bilan},
                           {"FlowRef_BP", c.FlowRef_BP},
                           {"FlowRef_HP", c.FlowRef_HP},
                           {"FlowRiche_HP", c.FlowRiche_HP},
                           {"FlowPauvre_HP", c.FlowPauvre_HP},
                           {"DTCrist_HP", c.DTCrist_HP}});
}

}  // namespace kelvara
