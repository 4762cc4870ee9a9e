// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/NH3Driver.h"

#include <cmath>

#include "common/Units.h"

namespace kelvara {

namespace {
// "Solution" is written with the three decimals of its field, so that the
// value a project keeps and Enter reads is the cycle adjusted.
constexpr int kEffDecimals = 3;
constexpr double kEffScale = 1000;
}  // namespace

TNH3Driver::TNH3Driver(std::uint8_t typeCycle) : cycle_(typeCycle) { cycle_.Colonne->SetNp(4); }

void TNH3Driver::ReadInputs(TDriverPanel& panel) {
    // The window's reading order; each value goes to its setter as it is read.
    cycle_.SetTEvap(panel.Field(C::LeditTEvap1) + kZeroCelsius);
    cycle_.SetTCond(panel.Field(C::LeditTCond1) + kZeroCelsius);
    cycle_.SetTAbs(panel.Field(C::LeditTAbs1) + kZeroCelsius);
    cycle_.SetTDes(panel.Field(C::LeditTDes1) + kZeroCelsius);
    cycle_.SetEff(panel.Field(C::LeditEff_Sol));
    cycle_.SetEff_LV(panel.Field(C::LeditEff_LV));
    cycle_.SetRdtPompe(panel.Field(C::LeditRdtPompe1));
    cycle_.SetWRef(panel.Field(C::LeditWRef1) / 100);
    cycle_.SetGlissement(panel.Field(C::LeditDTEvap));
    cycle_.SetColonne(panel.CheckItem(0).checked);
    cycle_.SetRecupRect(panel.CheckItem(1).checked);
}

void TNH3Driver::UpdateControl(TDriverPanel& panel) {
    const TNH3Cycle& c = cycle_;
    // The purity the cycle used: the check may have corrected it.
    panel.Put(C::LeditWRef1, c.WRef * 100, 3);
    panel.SetLevel(C::LEditDT1, TDriverPanel::PbTypeMin(c.PincementRect, panel.PinchMin()));
    panel.Put(C::LEditDT1, c.PincementRect, 1);
    if (c.RC < 0) panel.Ctl(C::LEditRC).text = " xr < xp !";
    // The rectifier is colder than the rich solution: nothing to return. The box
    // is unticked on screen only; the cycle learns it at the next reading.
    if (c.PincementRect < 0) panel.CheckItem(1).checked = false;
    panel.SetLevel(C::LEditDT2, TDriverPanel::PbTypeMin(c.PincementGAX, panel.PinchMin()));
    if (c.GAX) {
        panel.Put(C::LEditDT2, c.PincementGAX, 1);
        panel.Ctl(C::ButtonEq).enabled = true;
    }
}

void TNH3Driver::UpdateResults(TDriverPanel& panel) {
    const TNH3Cycle& c = cycle_;
    const double d = panel.DebitRef();
    panel.Put(C::LEditQDes_HP, c.QRect * d, 1);
    panel.Put(C::LEditReflux, c.Reflux * d, 3);
    panel.Put(C::LEditQHX_HP, c.QHX_LV * d, 1);
    panel.Put(C::LEditFlowRef_BP, (1 - c.FractionGAX) * d, 3);
    panel.Put(C::LEditFlowRef_HP, c.FractionGAX * d, 3);
}

bool TNH3Driver::BalanceRepairs() const {
    const TNH3Cycle& c = cycle_;
    const bool rectifierTooCold = c.OptRecupRect && c.PincementRect <= 0;
    return c.GAX && c.ProfileComputed && c.PincementGAX < 0 && c.RC > 0 && !rectifierTooCold;
}

void TNH3Driver::Balance(TDriverPanel& panel) {
    if (!cycle_.GAX) return;
    cycle_.Equilibrer(panel.PinchMin());
    // The efficiency found is written with kEffDecimals, and Enter reads
    // back what is written: the cycle keeps the written value (the flow checks
    // and computes it next), rounded down, since a lower efficiency only
    // widens the pinch.
    const double written = std::floor(cycle_.Eff * kEffScale + 1e-9) / kEffScale;
    cycle_.SetEff(written);
    panel.Put(C::LeditEff_Sol, written, kEffDecimals);
}

void TNH3Driver::ListFields(std::vector<TNamedValue>& out) const {
    const TNH3Cycle& c = cycle_;
    ListSingleEffectFields(c, out);
    out.insert(out.end(), {{"TypeCycle", static_cast<double>(c.TypeCycle)},
                           {"TRosee", c.TRosee},
                           {"FlowVap", c.FlowVap},
                           {"Reflux", c.Reflux},
                           {"FractionGAX", c.FractionGAX},
                           {"QRect", c.QRect},
                           {"QHX_LV", c.QHX_LV},
                           {"Eff_LV", c.Eff_LV},
                           {"Glissement", c.Glissement},
                           {"PincementRect", c.PincementRect},
                           {"PincementGAX", c.PincementGAX},
                           {"PincementCible", c.PincementCible},
                           {"ColAlim.x", c.ColAlim.x},
                           {"ColAlim.h", c.ColAlim.h},
                           {"ColPied.x", c.ColPied.x},
                           {"ColPied.h", c.ColPied.h},
                           {"ColTete.x", c.ColTete.x},
                           {"ColTete.h", c.ColTete.h},
                           {"Colonne.Np", static_cast<double>(c.Colonne->Np)},
                           {"Colonne.K", c.Colonne->K},
                           {"Colonne.TauxReflux", c.Colonne->TauxReflux},
                           {"Colonne.Qr", c.Colonne->Qr},
                           {"Colonne.Qb", c.Colonne->Qb}});
}

}  // namespace kelvara
