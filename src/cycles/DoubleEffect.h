// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Double-effect water-lithium bromide absorption cycle in three arrangements of
// its two desorbers. The high-pressure (HP) desorber takes the driving heat; its
// vapour condenses in the HP condenser, whose heat drives the low-pressure (LP)
// desorber; the LP condenser feeds the evaporator. Three pressure levels:
// evaporator/absorber (PEvap), LP condenser (PCond_BP), HP condenser (PCond).
//
// The inherited fields keep their single-effect meaning on the LP side:
// TDes, TCond the LP desorber and LP condenser outlets; Eff, RdtPompe the LP
// exchanger and LP pump; QDes, QCond, QHX, Wp the LP desorber, LP condenser,
// LP exchanger (positive here) and LP pump. PCond holds the HP condenser
// pressure; XPauvre the concentration entering the absorber; FlowRiche and
// FlowPauvre the solution leaving and entering the absorber.
//
// Points (21):
//   0 copy of 1            1 absorber outlet           2 LP pump outlet
//   3 LP exchanger cold out 4 LP desorber outlet       5 LP exchanger hot out
//   6 absorber inlet        7 LP desorber vapour        8 LP condenser outlet
//   9 evaporator inlet     10 evaporator outlet        11 HP pump inlet
//  12 HP pump outlet       13 HP exchanger cold out    14 HP desorber outlet
//  15 HP exchanger hot out 16 after the HP solution valve
//  17 HP desorber vapour   18 HP condenser outlet      19 HP condensate after its valve
//  20 not used (stays zero)

#include <cstdint>

#include "cycles/SingleEffect.h"

namespace kelvara {

// Arrangements (TypeCycle).
inline constexpr std::uint8_t kDoubleEffectParallel = 1;  // rich solution split between the desorbers
inline constexpr std::uint8_t kDoubleEffectSerieHP = 2;   // HP desorber first, then LP ("HP-MP")
inline constexpr std::uint8_t kDoubleEffectSerieBP = 3;   // LP desorber first, then HP ("MP-HP")

class Tdoubleeffect : public TSingleEffect {
public:
    // aType: 1 parallel, 2 series HP then LP, 3 series LP then HP. Any other
    // value raises std::invalid_argument. Water-lithium bromide model, 21 points.
    explicit Tdoubleeffect(std::uint8_t aType);
    ~Tdoubleeffect() override;

    // --- fields added to TSingleEffect, in declaration order -----------------
    std::uint8_t TypeCycle = 0;  // 1, 2 or 3
    double TDes_HP = 0;          // HP desorber outlet temperature, K (input)
    double TCond_HP = 0;         // HP condenser outlet temperature, K (input)
    double Eff_HP = 0;           // HP solution exchanger efficiency (input)
    double PCond_BP = 0;         // LP condenser pressure, kPa
    double XInter = 0;  // % LiBr entering the HP desorber (types 1, 2) or leaving the LP desorber (type 3)
    double XPauvre_HP = 0;     // % LiBr leaving the HP desorber
    double RdtPompe_HP = 0;    // HP pump efficiency (input)
    double QDes_HP = 0;        // HP desorber heat, kJ/kg refrigerant
    double QAbs_HP = 0;        // not used, stays 0
    double QEvap_HP = 0;       // not used, stays 0
    double QCond_HP = 0;       // HP condenser heat, kJ/kg
    double QHX_HP = 0;         // HP solution exchanger duty, kJ/kg
    double Wp_HP = 0;          // HP pump work, kJ/kg (0 in type 2)
    double RC_HP = 0;          // HP circulation ratio, or -1
    double Pincement = 0;      // TCond_HP - TDes, K
    double Bilan = 0;          // (QCond_HP + QDes) / |QDes|: heat recovery balance, 0 when balanced
    double FlowRef_BP = 0;     // refrigerant produced by the LP desorber, kg/kg
    double FlowRef_HP = 0;     // refrigerant produced by the HP desorber, kg/kg
    double FlowRiche_HP = 0;   // solution entering the HP desorber, kg/kg
    double FlowPauvre_HP = 0;  // solution leaving the HP desorber, kg/kg
    double DTCrist_HP = 0;     // crystallisation margin of the HP poor solution at PCond_BP, K
    // Largest heat deficit of the LP desorber that the HP condenser may leave,
    // as a fraction of the LP desorber's heat (input; the preference
    // "Tolérance Bilan d'énergie" divided by 100).
    double ToleranceBilan = 0.01;
    // The last Calculer found the LP desorber short of heat beyond
    // ToleranceBilan, or the balance not computable: Valide is false and
    // Equilibrer is the way out. Cleared by Verifier.
    bool Unbalanced = false;
    // Parallel arrangement: the last Calculer found the HP desorber asking for
    // at least all the rich solution the absorber gives (the LP desorber would
    // get none, or a negative flow): Valide is false. Cleared by Verifier.
    bool SplitImpossible = false;

    // --- inputs ----------------------------------------------------------------
    void SetTCond_HP(double value) { TCond_HP = value; }
    void SetTDes_HP(double value) { TDes_HP = value; }
    void SetEff_HP(double value) { Eff_HP = value; }
    void SetRdtPompe_HP(double value) { RdtPompe_HP = value; }
    void SetToleranceBilan(double value) { ToleranceBilan = value; }
    double GetTCond_HP() const { return TCond_HP; }
    double GetTDes_HP() const { return TDes_HP; }

    // --- operations ----------------------------------------------------------
    void Calcul() override;
    void InitCycle() override;
    void Verifier() override;
    // Calcul, then the recovery balance: a cycle whose LP desorber needs more
    // heat than the HP condenser gives (Bilan at or above ToleranceBilan, or
    // not a number) is not valid (Unbalanced). A surplus is heat rejected by
    // the HP condenser: the cycle still works, only less well.
    void Calculer() override;
    // Series arrangements only (types 2 and 3; nothing happens for type 1):
    // moves TDes_HP (type 2) or TDes (type 3) until Bilan is zero, by
    // Newton-Raphson on Bilan with a forward-difference derivative (step
    // 0.01 K), then checks the cycle at the final temperature again
    // (InitCycle, Verifier) and computes it with Calculer when it passes, so
    // that every check and result belongs to the balanced cycle.
    void Equilibrer();
};

}  // namespace kelvara
