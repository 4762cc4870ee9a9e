// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sized water-lithium bromide machine and its external water loops: what
// "Dimensionner" computes, "Simuler" rates and a project keeps. Plain data;
// the model that fills and uses it is the rating's.
//
// Units: temperatures of the loops in °C, internal temperatures in K, flows in
// kg/s, heats in kW (every duty positive), UA in kW/K.

#include <array>
#include <cstddef>
#include <cstdint>

#include "cycles/CycleKind.h"

namespace kelvara {

// One external water loop.
struct TLoop {
    double Tin = 0;     // inlet temperature, °C
    double flow = 0;    // mass flow, kg/s
    double cp = 4.18;   // specific heat, kJ/(kg.K) (liquid water)
    bool operator==(const TLoop&) const = default;
};

// How the cooling water goes through the absorber and the condenser.
enum class TCoolingArrangement : std::uint8_t {
    Series,    // absorber first, then condenser: all the flow through both
    Parallel,  // split between them ("parallèle"); see TMachine::coolingToAbsorber
};

struct TLoops {
    TLoop hot, cooling, chilled;
    TCoolingArrangement arrangement = TCoolingArrangement::Series;
    bool operator==(const TLoops&) const = default;
};

// The internal temperatures a rating solves for, K (the HP pair only for the
// double effects: 0 otherwise).
struct TInternalTemps {
    double TEvap = 0, TCond = 0, TAbs = 0, TDes = 0, TCond_HP = 0, TDes_HP = 0;
    bool operator==(const TInternalTemps&) const = default;
};

// Heat exchanged by each component, kW, all positive. For the double effects
// QDes and QCond are those of the LP desorber and LP condenser, QDes_HP the
// driving heat, QCond_HP the HP condenser's (given to the LP desorber).
struct TDuties {
    double QEvap = 0, QCond = 0, QAbs = 0, QDes = 0, QDes_HP = 0, QCond_HP = 0;
    double QHX = 0, QHX_HP = 0;  // solution exchangers
    double Wp = 0, Wp_HP = 0;    // solution pumps, kW
    bool operator==(const TDuties&) const = default;
};

// Outlet temperatures of the loops, °C. coolingMid: the cooling water between
// absorber and condenser (series), or leaving the absorber branch (parallel).
struct TOutlets {
    double hot = 0, cooling = 0, chilled = 0, coolingMid = 0;
};

// The exchangers with a conductance, in the order the machine lists them.
enum class TExchanger : std::uint8_t { Absorbeur, Condenseur, Desorbeur, Evaporateur, Recuperateur };
inline constexpr std::array<TExchanger, 5> kExchangers = {TExchanger::Absorbeur, TExchanger::Condenseur,
                                                          TExchanger::Desorbeur, TExchanger::Evaporateur,
                                                          TExchanger::Recuperateur};

// A sized machine: what stays when the loops change.
struct TMachine {
    TCycleKind cycle = TCycleKind::LiBrSingleEffect;
    // Conductances, kW/K, indexed by TExchanger (Recuperateur: double effects only).
    std::array<double, 5> UA{};
    // Solution exchangers: conductance at the design point (kW/K, for
    // information: the rating keeps their effectiveness).
    double UAEch = 0, UAEch_HP = 0;
    double pumpFlow = 0;  // rich solution leaving the absorber, kg/s
    double Eff = 0, RdtPompe = 0, Eff_HP = 0, RdtPompe_HP = 0;
    double ToleranceBilan = 0.01;  // double effects: as the design was judged
    double splitHP = 0;  // parallel double effect: FlowRiche_HP / FlowRiche, kept
    double bilan = 0;    // series double effects: recovery balance, kept
    // Parallel cooling: fraction of the cooling flow through the absorber, the
    // split that gives both branches the same outlet temperature at the
    // design point, kept when rating. 1 in series.
    double coolingToAbsorber = 1;
    TLoops design;                // the loops it was sized with
    TInternalTemps designTemps;   // its design point (the rating's first guess)
    TDuties designDuties;
    double designCOP = 0;

    double UAOf(TExchanger e) const { return UA[static_cast<std::size_t>(e)]; }
    bool operator==(const TMachine&) const = default;
};

}  // namespace kelvara
