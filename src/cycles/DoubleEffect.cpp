// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/DoubleEffect.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "properties/H2OLiBr.h"
#include "solver/Solver.h"

namespace kelvara {

namespace {

std::uint8_t CheckedArrangement(std::uint8_t aType) {
    if (aType < kDoubleEffectParallel || aType > kDoubleEffectSerieBP)
        throw std::invalid_argument("Unknown double-effect arrangement " + std::to_string(aType) +
                                    " (1 parallel, 2 series HP-MP, 3 series MP-HP)");
    return aType;
}

}  // namespace

Tdoubleeffect::Tdoubleeffect(std::uint8_t aType)
    : TSingleEffect(std::make_unique<TH2OLiBr>(), 21), TypeCycle(CheckedArrangement(aType)) {}

Tdoubleeffect::~Tdoubleeffect() = default;

void Tdoubleeffect::InitCycle() {
    double y = 0;
    Mixture->SatTX(TEvap, 0, PEvap, y);
    Mixture->SatTX(TCond, 0, PCond_BP, y);
    Mixture->SatTP(TAbs, PEvap, XRiche, y);
    Mixture->SatTP(TDes, PCond_BP, XPauvre, y);
    Mixture->SatTX(TCond_HP, 0, PCond, y);
    Mixture->SatTP(TDes_HP, PCond, XPauvre_HP, y);
    if (TypeCycle == kDoubleEffectSerieBP) {
        // The LP desorber concentrates the solution first; the HP desorber's
        // poor solution is what returns to the absorber.
        XInter = XPauvre;
        XPauvre = XPauvre_HP;
    } else {
        XInter = XRiche;
    }
}

void Tdoubleeffect::Verifier() {
    TH2OLiBr& libr = H2OLiBrModel();
    Unbalanced = false;  // judged by the next Calculer
    SplitImpossible = false;

    // a: concentration rise across the stage that feeds the absorber's return;
    // b: concentration rise across the HP desorber.
    double a = 0;
    switch (TypeCycle) {
        case kDoubleEffectParallel:
            a = XPauvre - XRiche;
            break;
        case kDoubleEffectSerieHP:
            a = XPauvre - XPauvre_HP;
            break;
        default:
            a = XInter - XRiche;
            break;
    }
    const double b = XPauvre_HP - XInter;

    // The HP condenser must be hotter than the LP desorber it heats.
    Pincement = TCond_HP - TDes;

    double Tsat = 0, y = 0;
    const double TcEvap = libr.TCristallisation(libr.XCristallisation(PEvap));
    libr.SatPX(PEvap, XPauvre, Tsat, y);
    DTCrist = TcEvap - Tsat;

    const double TcBP = libr.TCristallisation(libr.XCristallisation(PCond_BP));
    libr.SatPX(PCond_BP, XPauvre_HP, Tsat, y);
    DTCrist_HP = TcBP - Tsat;

    RC = a > 0.1 ? XPauvre / (XPauvre - XRiche) : -1;
    RC_HP = b > 0.1 ? XPauvre_HP / (XPauvre_HP - XInter) : -1;

    Valide = DTCrist > 0.01 && DTCrist_HP > 0 && a > 0.1 && b > 0.1 && Pincement > 0;
}

void Tdoubleeffect::Calcul() {
    TEtat* p = Points.data();
    const bool serieBP = TypeCycle == kDoubleEffectSerieBP;
    const bool serieHP = TypeCycle == kDoubleEffectSerieHP;

    FlowPauvre = XRiche / (XPauvre - XRiche);
    FlowRiche = XPauvre / (XPauvre - XRiche);

    // Fixed points: absorber outlet, condensers, evaporator, HP desorber outlet.
    SetLiquid(p[1], TAbs, PEvap, XRiche);
    SetLiquid(p[8], TCond, PCond_BP, 0);
    SetThrottledWater(p[9], TEvap, PEvap, p[8].h);
    SetVapour(p[10], TEvap, PEvap, 0);
    SetLiquid(p[14], TDes_HP, PCond, XPauvre_HP);
    SetLiquid(p[18], TCond_HP, PCond, 0);
    // The HP condensate is throttled into the LP condenser.
    SetThrottledWater(p[19], TCond, PCond_BP, p[18].h);
    p[0] = p[1];

    // The LP pump delivers to the HP pressure at once in the series HP-MP
    // arrangement, which has no second pump.
    const double PLow = serieHP ? PCond : PCond_BP;
    SetPumpOutlet(p[2], p[1], PLow, XRiche, RdtPompe);
    SetLiquid(p[4], TDes, PCond_BP, serieBP ? XInter : XPauvre);

    // HP branch: pump (types 1, 3), HP exchanger hot side, HP solution valve.
    // In the series MP-HP arrangement the HP poor solution heats the LP
    // exchanger, so this branch comes first.
    auto hpInlet = [&] {
        p[11] = serieBP ? p[4] : p[3];
        if (serieHP)
            p[12] = p[11];
        else
            SetPumpOutlet(p[12], p[11], PCond, XInter, RdtPompe_HP);
        SetLiquid(p[15], p[14].T - Eff_HP * (p[14].T - p[12].T), PCond, XPauvre_HP);
        if (serieBP)
            p[16] = p[15];  // stays at the HP pressure until the absorber valve
        else
            SetFromH(p[16], PCond_BP, p[15].h, XPauvre_HP);
    };

    if (serieBP) hpInlet();

    // LP exchanger: hot stream from the LP desorber (types 1, 2) or from the
    // HP exchanger (type 3).
    const double Thot = serieBP ? p[16].T : p[4].T;
    SetLiquid(p[5], Thot - Eff * (Thot - p[2].T), serieBP ? PCond : PCond_BP, XPauvre);
    const double hHot = serieBP ? p[15].h : p[4].h;
    SetFromH(p[3], PLow, p[2].h + (XRiche / XPauvre) * (hHot - p[5].h), XRiche);
    SetFromH(p[6], PEvap, p[5].h, XPauvre);

    if (!serieBP) hpInlet();

    SetFromH(p[13], PCond, p[12].h + (XInter / XPauvre_HP) * (p[14].h - p[15].h), XInter);
    SetVapour(p[7], serieHP ? p[16].T : p[3].T, PCond_BP, 0);
    SetVapour(p[17], p[13].T, PCond, 0);

    // Flows per unit refrigerant; r is the HP desorber's LiBr balance.
    const double r = XInter / XPauvre_HP;
    switch (TypeCycle) {
        case kDoubleEffectParallel:
            // The split for which the HP condenser heat just covers the LP desorber.
            FlowRiche_HP =
                FlowRiche * ((p[4].h - p[7].h) * (XRiche / XPauvre) + (p[7].h - p[3].h)) /
                ((p[16].h - p[7].h + p[18].h - p[17].h) * r + (p[17].h - p[18].h + p[7].h - p[3].h));
            FlowPauvre_HP = r * FlowRiche_HP;
            FlowRef_BP = FlowRiche - FlowRiche_HP + FlowPauvre_HP - FlowPauvre;
            break;
        case kDoubleEffectSerieHP:
            FlowRiche_HP = FlowRiche;
            FlowPauvre_HP = r * FlowRiche_HP;
            FlowRef_BP = FlowPauvre_HP - FlowPauvre;
            break;
        default:
            FlowPauvre_HP = FlowPauvre;
            FlowRiche_HP = FlowPauvre_HP / r;
            FlowRef_BP = FlowRiche - FlowRiche_HP;
            break;
    }
    FlowRef_HP = FlowRiche_HP - FlowPauvre_HP;

    switch (TypeCycle) {
        case kDoubleEffectParallel:
            QDes = FlowPauvre * p[4].h + FlowRef_BP * p[7].h - (FlowRiche - FlowRiche_HP) * p[3].h -
                   FlowPauvre_HP * p[16].h;
            break;
        case kDoubleEffectSerieHP:
            QDes = FlowPauvre * p[4].h + FlowRef_BP * p[7].h - FlowPauvre_HP * p[16].h;
            break;
        default:
            QDes = FlowRiche_HP * p[11].h + FlowRef_BP * p[7].h - FlowRiche * p[3].h;
            break;
    }
    QAbs = FlowRiche * p[1].h - FlowPauvre * p[6].h - p[10].h;
    QEvap = p[10].h - p[8].h;
    QCond = p[8].h - FlowRef_BP * p[7].h - FlowRef_HP * p[19].h;
    QHX = (hHot - p[5].h) * FlowPauvre;
    Wp = (p[2].h - p[1].h) * FlowRiche;
    QDes_HP = FlowRef_HP * p[17].h + FlowPauvre_HP * p[14].h - FlowRiche_HP * p[13].h;
    QCond_HP = (p[18].h - p[17].h) * FlowRef_HP;
    QHX_HP = (p[14].h - p[15].h) * FlowPauvre_HP;
    Wp_HP = serieHP ? 0 : (p[12].h - p[11].h) * FlowRiche_HP;
    if (TypeCycle == kDoubleEffectParallel) QAbs_HP = 0;

    // Heat passed from the HP condenser to the LP desorber; only the HP
    // desorber takes heat from outside.
    Bilan = (QCond_HP + QDes) / std::abs(QDes);
    COP = QEvap / QDes_HP;
}

void Tdoubleeffect::Calculer() {
    Calcul();
    // Only the HP desorber takes heat from outside: with the LP desorber short
    // of heat, the COP would count refrigerant that no heat produces.
    Unbalanced = !(Bilan < ToleranceBilan);
    if (Unbalanced) Valide = false;
    // The split that balances the recovery sends the HP desorber more rich
    // solution than there is: the LP desorber's share would be negative (an
    // HP desorber that barely concentrates, RC_HP very large).
    SplitImpossible = TypeCycle == kDoubleEffectParallel && !(FlowRiche_HP < FlowRiche);
    if (SplitImpossible) Valide = false;
}

void Tdoubleeffect::Equilibrer() {
    if (TypeCycle != kDoubleEffectSerieHP && TypeCycle != kDoubleEffectSerieBP) return;
    // The series arrangements fix both flows by the concentrations, so the
    // recovered heat balances only at one temperature: that of the HP
    // desorber (HP-MP) or of the LP desorber (MP-HP).
    double& unknown = TypeCycle == kDoubleEffectSerieHP ? TDes_HP : TDes;

    const double start = unknown;
    TSolverVector u{};
    u[1] = start;
    std::uint8_t iterations = 0;
    NewtonRaphson(1, 100, 1e-8, u, iterations,
                  [&](const TSolverVector& x, TSolverVector& F, TSolverMatrix& J) {
                      unknown = x[1];
                      InitCycle();
                      Calcul();
                      F[1] = Bilan;
                      unknown = x[1] + 0.01;
                      InitCycle();
                      Calcul();
                      J[1][1] = (Bilan - F[1]) / 0.01;
                  });
    // A balance that cannot be evaluated (a non-finite Bilan somewhere on the
    // way) makes the solver step to a non-number; keep the user's temperature
    // rather than replace it by one.
    unknown = std::isfinite(u[1]) ? u[1] : start;
    // The concentrations, margins, ratios and pinch move with the temperature:
    // check the balanced cycle as a new one.
    InitCycle();
    Verifier();
    if (Valide) Calculer();
}

}  // namespace kelvara
