// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ammonia-water absorption cycles: the single effect and the GAX cycle
// (generator-absorber heat exchange).
//
// Unlike water in the lithium bromide cycles, the vapour leaving the desorber
// carries water: a rectifier (optionally computed plate by plate by the
// rectification column) purifies it to the refrigerant purity WRef, and a
// liquid/vapour exchanger lets the condensate warm the vapour leaving the
// evaporator, whose outlet temperature is TEvap and which has a glide. The
// rectifier heat may be returned to the rich solution.
//
// In the GAX cycle the poor solution is throttled at once to the absorber
// pressure and flows through the hot section of the absorber, where it absorbs
// part of the refrigerant; the heat released there warms the rich solution in
// place of the solution heat exchanger (efficiency Eff).
//
// Compositions are ammonia mass fractions (0..1). Heats, work and flows are per
// kg of refrigerant (condensate of purity WRef). XRiche > XPauvre here.
//
// Points (15):
//   0 absorber outlet (rich, liquid)        1 solution pump outlet
//   2 rich solution to the desorber          3 desorber top vapour, to the rectifier
//   4 desorber outlet (poor, liquid)         5 poor solution after the exchanger
//                                              (GAX: after the valve, entering the GAX section)
//   6 absorber inlet (GAX: leaving the GAX section)
//   7 reflux leaving the rectifier           8 refrigerant vapour leaving the rectifier
//   9 condenser outlet                      10 condensate after the liquid/vapour exchanger
//  11 evaporator inlet                      12 evaporator outlet
//  13 vapour after the liquid/vapour exchanger, to the absorber
//  14 rich solution entering the solution (GAX) exchanger

#include <array>
#include <cstdint>
#include <memory>

#include "column/Colonne.h"
#include "cycles/SingleEffect.h"

namespace kelvara {

inline constexpr std::uint8_t kNH3SimpleEffet = 1;
inline constexpr std::uint8_t kNH3GAX = 2;

// Number of points of the GAX exchanger profile.
inline constexpr int kProfilGAXPoints = 101;

// Temperature profile of the GAX exchanger, from the hot end of the poor
// solution (index 0, point 5) to its cold end (index 100, point 6).
struct TProfilGAX {
    std::array<double, kProfilGAXPoints> ProfilQ{};        // kJ/kg refrigerant, heat released so far
    std::array<double, kProfilGAXPoints> ProfilTPauvre{};  // K, poor solution
    std::array<double, kProfilGAXPoints> ProfilTRiche{};   // K, rich solution facing it
};

// A (composition, enthalpy) point handed to the column.
struct TColumnPoint {
    double x = 0;  // kg NH3/kg
    double h = 0;  // kJ/kg
};

class TNH3Cycle : public TSingleEffect {
public:
    // aType 1: single effect; 2: GAX. Any other value raises std::invalid_argument.
    explicit TNH3Cycle(std::uint8_t aType);
    ~TNH3Cycle() override;

    // --- fields added to TSingleEffect, in declaration order -----------------
    std::uint8_t TypeCycle = 0;  // 1 single effect, 2 GAX
    double TRosee = 0;         // K, dew temperature of the refrigerant vapour at PCond
    double FlowVap = 0;        // kg/kg, vapour leaving the desorber top
    double Reflux = 0;         // kg/kg, liquid returned from the rectifier, FlowVap - 1
    double FractionGAX = 0;    // kg/kg, refrigerant absorbed in the GAX section (0: single effect)
    double QRect = 0;          // kJ/kg, rectifier heat (< 0: rejected)
    double QHX_LV = 0;         // kJ/kg, liquid/vapour exchanger duty
    double Eff_LV = 0;         // liquid/vapour exchanger efficiency (input)
    double Glissement = 0;     // K, evaporator glide (input)
    double PincementRect = 0;  // K, T7 - T1: room for returning the rectifier heat
    double PincementGAX = 0;   // K, smallest difference in the GAX exchanger (single effect: T5 - T2)
    double PincementCible = 0; // K, target pinch of Equilibrer
    std::unique_ptr<TColonne> Colonne;
    bool OptColonne = false;    // the rectifier is computed by the column
    bool OptRecupRect = false;  // the rectifier heat goes to the rich solution
    bool GAX = false;
    TColumnPoint ColAlim, ColPied, ColTete;  // feed, bottom and top handed to the column
    TProfilGAX ProfilGAX;
    // ProfilGAX belongs to the inputs in force: InitCycle clears it, the end
    // of CalculGAXProfil sets it. A check that stopped before computing the
    // cycle (concentrations, purity) leaves the profile of earlier inputs.
    bool ProfileComputed = false;

    // --- inputs -----------------------------------------------------------------
    // Purity as a fraction, strictly between 0 and 1 (at the ends the tanh
    // transformation of the property solvers has no derivative); anything else,
    // NaN included, raises std::invalid_argument and leaves WRef unchanged.
    void SetWRef(double value);
    void SetGlissement(double value) { Glissement = value; }
    void SetEff_LV(double value) { Eff_LV = value; }
    void SetColonne(bool value) { OptColonne = value; }
    void SetRecupRect(bool value) { OptRecupRect = value; }

    // --- operations ----------------------------------------------------------
    void InitCycle() override;
    void Verifier() override;
    // With OptRecupRect the rectifier-heat solve, otherwise one CalculCycle.
    void Calcul() override;
    // One complete pass over all points and results.
    void CalculCycle();
    // GAX exchanger profile and its smallest temperature difference.
    void CalculGAXProfil();
    // Moves Eff until PincementGAX reaches target + 0.02 K.
    void Equilibrer(double target);

private:
    // State of composition w at T and P: EtatTPW gives the phases; h and s mixed.
    void SetFromT(TEtat& e, double T, double P, double w);
    // One pass over all points; the GAX profile only when asked for. The
    // profile changes nothing but PincementGAX and ProfilGAX, which the next
    // pass sets again: the trial passes of the rectifier-heat solve skip it.
    void CalculPassage(bool avecProfil);
    // The rectifier-heat solve: the returned heat equals what the rectifier gives.
    void CalculRecupRect();
    // Points 5, 6, 2 and FractionGAX of the GAX cycle (r = FlowPauvre / FlowRiche).
    void CalculBrancheGAX(double r);

    // A pass of this calculation found no reflux for the column (it gave up early,
    // see TColonne::RefluxIntrouvable): the solves built on the cycle's results
    // (the rectifier-heat solve, the GAX balancing) cannot converge and stop there.
    bool refluxIntrouvable_ = false;
};

// Shown when a purity outside ]0, 100[ % is asked for.
inline constexpr const char* kMessageTitreHorsBornes =
    "Le titre en réfrigérant doit être strictement compris entre 0 et 100 %";

}  // namespace kelvara
