// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Off-design rating of a sized water-lithium bromide machine.
//
// The cycles compute one design point from their internal temperatures. A
// machine, once built, is fixed by its heat exchangers instead: "Dimensionner"
// (SizeMachine) takes a computed design point with the external water loops
// and gives each exchanger its conductance UA = Q / ΔT_lm; "Simuler"
// (RateMachine) then finds, for other loop conditions, the internal
// temperatures at which every exchanger's duty from the cycle equals UA·ΔT_lm.
//
// The loops: hot water through the desorber (the HP desorber of the double
// effects), cooling water through the absorber then the condenser (series) or
// split between them (parallel), chilled water through the evaporator. The
// condenser and the evaporator work at one internal temperature; the absorber
// and the desorbers counter-current against the solution between its inlet and
// outlet temperatures. The double effects' HP condenser heats their LP
// desorber through an exchanger of its own (UARecup). The solution exchangers
// keep their effectiveness, the solution pump its flow (kg/s of rich solution
// leaving the absorber), which sets the refrigerant flow through the cycle's
// FlowRiche. What else fixes a double effect: the parallel arrangement's split
// of the rich solution between the desorbers (FlowRiche_HP / FlowRiche) is
// kept; the series arrangements fix their flows by the concentrations, and
// their recovery balance (Bilan) is kept at its design value, which the design
// must have balanced ("Equilibrer").
//
// Units: temperatures of the loops in °C, internal temperatures in K, flows in
// kg/s, heats in kW (every duty positive, whichever way it flows), UA in kW/K.
// No toolkit: the windows and the command line share this model.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/CycleTable.h"
#include "storage/Machine.h"
#include "runs/Map.h"

namespace kelvara {

class TSingleEffect;
class TMainFlow;

// "Absorbeur", "Condenseur", "Desorbeur", "Evaporateur", "Recuperateur".
std::string_view ExchangerKey(TExchanger e);
// The exchanger as a message names it ("l'absorbeur", "le désorbeur HP", ...).
std::string ExchangerName(TExchanger e, bool doubleEffect);

struct TSizing {
    std::optional<TMachine> machine;  // none when refused
    std::string message;              // why it was refused (French), empty otherwise
};

// "Dimensionner": the machine of a computed design point. cycle is the cycle
// object as the flow computed it (Valide), debitRef its refrigerant flow
// (kg/s). Refused, with a message naming the exchanger, when a loop cannot
// work at that point (an outlet crossing the internal temperature, a ΔT_lm not
// defined), when the cycle is not a valid water-lithium bromide one, or when a
// series double effect is not balanced.
TSizing SizeMachine(const TSingleEffect& cycle, TCycleKind kind, double debitRef, const TLoops& loops);

// One operating point of a machine.
struct TRatingPoint {
    bool valide = false;
    TMapReason reason = TMapReason::None;  // why not valide
    // What the user must read: why it is not valid, what the search met.
    std::vector<std::string> messages;
    // The solve converged: temps, duties, outlets and COP hold its solution.
    bool solved = false;
    TInternalTemps temps;
    TDuties duties;
    TOutlets outlets;
    double COP = 0;
    double debitRef = 0;  // refrigerant flow, kg/s
    // The cycle's own check at the solution.
    bool cycleValide = false;
    double DTCrist = 0, DTCrist_HP = 0, RC = 0, RC_HP = 0, Pincement = 0, Bilan = 0;
    int iterations = 0;  // Newton iterations, all steps together
    int steps = 0;       // continuation steps (1: reached directly)
};

// "Simuler": the operating point of machine with the loops at. Never throws
// for a point that does not exist: it comes back not valide, with its reason
// (solveur: no convergence; domaine: no operating point, the loops cannot
// drive the cycle; cristallisation, recirculation, pincement, bilan: the
// cycle's own check) and a French message.
TRatingPoint RateMachine(const TMachine& machine, const TLoops& at);

// Types the internal temperatures of a solved point into the flow's fields as
// a user would (the machine's cycle must be selected, its efficiencies in the
// fields), presses Enter and types the rated capacity into "Evaporateur", so
// that the control and result panels are the program's own. Then the point
// takes the flow's verdict: valide and the reason as a map cell's
// (DecideReason); the messages shown meanwhile join its own (they are passed
// on too). A point not solved is left as it is and nothing is typed.
void ShowInFlow(TMainFlow& flow, TRatingPoint& point);

}  // namespace kelvara
