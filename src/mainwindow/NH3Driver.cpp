#include "mainwindow/NH3Driver.h"

#include "common/Units.h"
#include "mainwindow/LiBrDrivers.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {

namespace {

// A purity at 0 or 100 % puts the property solvers on the edge of their tanh
// transformation, where the first Jacobian is singular: refused like a field
// that is not a number.
double Purity(double percent) {
    const double w = percent / 100;
    if (!(w > 0 && w < 1)) throw TInputError(kMessageTitreHorsBornes);
    return w;
}

// As for the water-lithium bromide cycles: h1 = h0 + (h1s - h0) / efficiency.
double PumpEfficiency(double value) {
    if (!(value > 0)) throw TInputError(kMessageRendementPompe);
    return value;
}
}  // namespace

TNH3Driver::TNH3Driver(std::uint8_t typeCycle) : cycle_(typeCycle) { cycle_.Colonne->SetNp(4); }

void TNH3Driver::ReadInputs(TMainFlow& flow) {
    // The window's reading order; each value goes to its setter as it is read.
    cycle_.SetTEvap(Field(flow, C::LeditTEvap1) + kZeroCelsius);
    cycle_.SetTCond(Field(flow, C::LeditTCond1) + kZeroCelsius);
    cycle_.SetTAbs(Field(flow, C::LeditTAbs1) + kZeroCelsius);
    cycle_.SetTDes(Field(flow, C::LeditTDes1) + kZeroCelsius);
    cycle_.SetEff(Field(flow, C::LeditEff_Sol));
    cycle_.SetEff_LV(Field(flow, C::LeditEff_LV));
    cycle_.SetRdtPompe(PumpEfficiency(Field(flow, C::LeditRdtPompe1)));
    cycle_.SetWRef(Purity(Field(flow, C::LeditWRef1)));
    cycle_.SetGlissement(Field(flow, C::LeditDTEvap));
    cycle_.SetColonne(CheckItem(flow, 0).checked);
    cycle_.SetRecupRect(CheckItem(flow, 1).checked);
}

void TNH3Driver::UpdateControl(TMainFlow& flow) {
    const TNH3Cycle& c = cycle_;
    // The purity the cycle used: the check may have corrected it.
    Put(flow, C::LeditWRef1, c.WRef * 100, 3);
    SetLevel(flow, C::LEditDT1, TMainFlow::PbTypeMin(c.PincementRect, flow.PinchMin()));
    Put(flow, C::LEditDT1, c.PincementRect, 1);
    if (c.RC < 0) Ctl(flow, C::LEditRC).text = " xr < xp !";
    // The rectifier is colder than the rich solution: nothing to return. The box
    // is unticked on screen only; the cycle learns it at the next reading.
    if (c.PincementRect < 0) CheckItem(flow, 1).checked = false;
    SetLevel(flow, C::LEditDT2, TMainFlow::PbTypeMin(c.PincementGAX, flow.PinchMin()));
    if (c.GAX) {
        Put(flow, C::LEditDT2, c.PincementGAX, 1);
        Ctl(flow, C::ButtonEq).enabled = true;
    }
}

void TNH3Driver::UpdateResults(TMainFlow& flow) {
    const TNH3Cycle& c = cycle_;
    const double d = flow.DebitRef();
    Put(flow, C::LEditQDes_HP, c.QRect * d, 1);
    Put(flow, C::LEditReflux, c.Reflux * d, 3);
    Put(flow, C::LEditQHX_HP, c.QHX_LV * d, 1);
    Put(flow, C::LEditFlowRef_BP, (1 - c.FractionGAX) * d, 3);
    Put(flow, C::LEditFlowRef_HP, c.FractionGAX * d, 3);
}

void TNH3Driver::Balance(TMainFlow& flow) {
    if (!cycle_.GAX) return;
    cycle_.Equilibrer(flow.PinchMin());
    Put(flow, C::LeditEff_Sol, cycle_.Eff, 3);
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
