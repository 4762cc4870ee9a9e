#include "mainwindow/LiBrDrivers.h"

#include <cmath>

#include "common/Units.h"
#include "mainwindow/MainFlow.h"

namespace kelvara {

namespace {

// A pump efficiency at or below zero makes the pump work infinite or negative
// (h2 = h1 + (h2s - h1) / efficiency): refused like a field that is not a number.
double PumpEfficiency(double value) {
    if (!(value > 0)) throw TInputError(kMessageRendementPompe);
    return value;
}
}  // namespace

// --- shared ------------------------------------------------------------------------

void TLiBrDriver::ReadCommon(TMainFlow& flow, TSingleEffect& cycle) {
    cycle.SetTEvap(Field(flow, C::LeditTEvap) + kZeroCelsius);
    cycle.SetTCond(Field(flow, C::LeditTCond) + kZeroCelsius);
    cycle.SetTAbs(Field(flow, C::LeditTAbs) + kZeroCelsius);
    cycle.SetTDes(Field(flow, C::LeditTDes) + kZeroCelsius);
    cycle.SetEff(Field(flow, C::LeditEff));
    cycle.SetRdtPompe(PumpEfficiency(Field(flow, C::LeditRdtPompe)));
}

void TLiBrDriver::ShowDTCrist(TMainFlow& flow, C field, double margin) {
    SetLevel(flow, field, TMainFlow::PbTypeMin(margin, flow.DTcristMin()));
    if (margin > 0)
        Put(flow, field, margin, 1);
    else
        Ctl(flow, field).text = "Cristallisation !";
}


// --- single effect ----------------------------------------------------------------

TSingleEffectDriver::TSingleEffectDriver() : cycle_(kFluidH2OLiBr) {}

void TSingleEffectDriver::ReadInputs(TMainFlow& flow) { ReadCommon(flow, cycle_); }

void TSingleEffectDriver::UpdateControl(TMainFlow& flow) {
    ShowDTCrist(flow, C::LEditDT1, cycle_.DTCrist);
    if (cycle_.RC < 0) {
        Ctl(flow, C::LEditRC).text = "xr < xp !";
        SetLevel(flow, C::LEditRC, TMainFlow::PbTypeMin(cycle_.RC, 0));
    }
}

void TSingleEffectDriver::UpdateResults(TMainFlow& flow) { (void)flow; }

void TSingleEffectDriver::ListFields(std::vector<TNamedValue>& out) const { ListSingleEffectFields(cycle_, out); }

// --- double effect ----------------------------------------------------------------

TDoubleEffectDriver::TDoubleEffectDriver(std::uint8_t typeCycle) : cycle_(typeCycle) {}

void TDoubleEffectDriver::ReadInputs(TMainFlow& flow) {
    ReadCommon(flow, cycle_);
    cycle_.SetTCond_HP(Field(flow, C::LeditTCond_HP) + kZeroCelsius);
    cycle_.SetTDes_HP(Field(flow, C::LeditTDes_HP) + kZeroCelsius);
    cycle_.SetEff_HP(Field(flow, C::LeditEff_HP));
    const double rdt = Field(flow, C::LeditRdtPompe_HP);
    // The series HP-MP arrangement has no HP pump: its efficiency divides nothing.
    cycle_.SetRdtPompe_HP(cycle_.TypeCycle == kDoubleEffectSerieHP ? rdt : PumpEfficiency(rdt));
}

void TDoubleEffectDriver::UpdateControl(TMainFlow& flow) {
    const Tdoubleeffect& c = cycle_;
    ShowDTCrist(flow, C::LEditDT1, c.DTCrist);
    SetLevel(flow, C::LEditRC_HP, TMainFlow::PbTypeMax(c.RC_HP, flow.RCMax()));
    ShowDTCrist(flow, C::LEditDT2, c.DTCrist_HP);

    if (c.RC < 0) {
        // Which two concentrations are in the wrong order depends on the arrangement.
        const char* text = c.TypeCycle == kDoubleEffectParallel ? "xr < xp !"
                           : c.TypeCycle == kDoubleEffectSerieHP ? "xi < xp !"
                                                                  : "xi > xr !";
        Ctl(flow, C::LEditRC).text = text;
        SetLevel(flow, C::LEditRC, TMainFlow::PbTypeMin(c.RC, 0));
    }
    if (c.RC_HP > 0) {
        Put(flow, C::LEditRC_HP, c.RC_HP, 1);
    } else {
        Ctl(flow, C::LEditRC_HP).text = "xr < xp !";
        SetLevel(flow, C::LEditRC_HP, TMainFlow::PbTypeMin(c.RC_HP, 0));
    }
    Put(flow, C::LEditPinchAbs_Cond, c.Pincement, 1);
    SetLevel(flow, C::LEditPinchAbs_Cond, TMainFlow::PbTypeMin(c.Pincement, flow.PinchMin()));

    if (c.Valide) {
        const double tol = flow.ToleranceBilan();
        Put(flow, C::LEditBilan, c.Bilan * 100, 1);
        // More heat asked by the LP desorber than the HP condenser gives is an
        // error; a surplus only a warning.
        SetLevel(flow, C::LEditBilan, TMainFlow::PbTypeMax(-c.Bilan, tol));
        const bool off = std::abs(c.Bilan) > tol;
        Ctl(flow, C::LEditQCond_HP).redText = off;
        Ctl(flow, C::LEditQdes).redText = off;
        Ctl(flow, C::LEditBilan).enabled = true;
        Ctl(flow, C::ButtonEq).enabled = true;
    } else {
        SetLevel(flow, C::LEditBilan, Level::Ok);
        Ctl(flow, C::LEditBilan).text = "N/A";
        Ctl(flow, C::LEditBilan).enabled = false;
        Ctl(flow, C::ButtonEq).enabled = false;
    }
}

void TDoubleEffectDriver::UpdateResults(TMainFlow& flow) {
    const Tdoubleeffect& c = cycle_;
    const double d = flow.DebitRef();
    Put(flow, C::LEditFlowRiche_HP, c.FlowRiche_HP * d, 3);
    Put(flow, C::LEditFlowRef_BP, c.FlowRef_BP * d, 3);
    Put(flow, C::LEditFlowRef_HP, c.FlowRef_HP * d, 3);
    Put(flow, C::LEditFlowPauvre_HP, c.FlowPauvre_HP * d, 3);
    Put(flow, C::LEditQDes_HP, c.QDes_HP * d, 1);
    Put(flow, C::LEditQCond_HP, c.QCond_HP * d, 1);
    Put(flow, C::LEditQHX_HP, c.QHX_HP * d, 1);
    Put(flow, C::LEditWp_HP, c.Wp_HP * d, 3);
}

void TDoubleEffectDriver::Balance(TMainFlow& flow) {
    // The balancing works on the inputs the cycle holds and writes back only
    // the temperature it moved.
    if (cycle_.TypeCycle == kDoubleEffectSerieHP) {
        cycle_.Equilibrer();
        Put(flow, C::LeditTDes_HP, cycle_.GetTDes_HP() - kZeroCelsius, 1);
    } else if (cycle_.TypeCycle == kDoubleEffectSerieBP) {
        cycle_.Equilibrer();
        Put(flow, C::LeditTDes, cycle_.TDes - kZeroCelsius, 1);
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
