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
#include "runs/Map.h"

namespace kelvara {

class TSingleEffect;
class TMainFlow;

// One external water loop.
struct TLoop {
    double Tin = 0;     // inlet temperature, °C
    double flow = 0;    // mass flow, kg/s
    double cp = 4.18;   // specific heat, kJ/(kg.K) (liquid water)
};

// How the cooling water goes through the absorber and the condenser.
enum class TCoolingArrangement : std::uint8_t {
    Series,    // absorber first, then condenser: all the flow through both
    Parallel,  // split between them ("parallèle"); see TMachine::coolingToAbsorber
};

struct TLoops {
    TLoop hot, cooling, chilled;
    TCoolingArrangement arrangement = TCoolingArrangement::Series;
};

// The internal temperatures a rating solves for, K (the HP pair only for the
// double effects: 0 otherwise).
struct TInternalTemps {
    double TEvap = 0, TCond = 0, TAbs = 0, TDes = 0, TCond_HP = 0, TDes_HP = 0;
};

// Heat exchanged by each component, kW, all positive. For the double effects
// QDes and QCond are those of the LP desorber and LP condenser, QDes_HP the
// driving heat, QCond_HP the HP condenser's (given to the LP desorber).
struct TDuties {
    double QEvap = 0, QCond = 0, QAbs = 0, QDes = 0, QDes_HP = 0, QCond_HP = 0;
    double QHX = 0, QHX_HP = 0;  // solution exchangers
    double Wp = 0, Wp_HP = 0;    // solution pumps, kW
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
// "Absorbeur", "Condenseur", "Desorbeur", "Evaporateur", "Recuperateur".
std::string_view ExchangerKey(TExchanger e);
// The exchanger as a message names it ("l'absorbeur", "le désorbeur HP", ...).
std::string ExchangerName(TExchanger e, bool doubleEffect);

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
};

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
