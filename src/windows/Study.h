// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parametric study window without its widgets: what it offers to vary and
// to plot for the main window's current cycle, the scenario each point replays
// (the main window as it stands: cycle, every input field's text, options,
// evaporator duty, limits), and the numbers it plots.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/UnitSystem.h"
#include "mainwindow/Controls.h"
#include "rating/RatedRuns.h"
#include "runs/Scenario.h"
#include "runs/Sweep.h"

namespace kelvara {

class TMainFlow;
class TPreferences;

// An input field that can be varied.
struct TStudyInput {
    C control;
    std::string key;      // command-line key ("TDes")
    std::string caption;  // with its unit in use ("Température sortie désorbeur (°C)")
    std::string text;     // what the field shows now (the units in use)
    // The range the main window accepts for it while the other fields keep
    // what they show (its domain, narrowed by the cycle's orderings), each
    // excluded end brought inside by one step of the field's last decimal;
    // in the units in use when the study was reset.
    double lo = 0, hi = 0;
    // A loop's inlet temperature (the flow holds a machine sized for its
    // cycle): no field (control is C::Count); a point is then the rating of
    // that machine at the flow's loops with this temperature changed.
    std::optional<TLoopKey> loop;
    TQuantity kind = TQuantity::Ratio;  // what its numbers are
};

// A quantity that can be plotted: the COP, a field of the control or result
// panel, or a second-law figure.
struct TStudyQuantity {
    C control;  // C::Count for a second-law figure
    std::string caption;  // in the language in use
    std::string unit;  // "-", "°C", "%", "kW", "kg/s" (the units in use)
    // What a map asks for (runs/Map.h): the control's name, or the figure's
    // ("etaII", "ExD:Absorbeur", ...).
    std::string name;
    TQuantity kind = TQuantity::Ratio;  // what its numbers are

    bool Exergy() const { return control == C::Count; }
};

// How a quantity is named in the study: its caption, with its unit when the
// caption does not already give one.
std::string StudyLabel(const TStudyQuantity& q);

// The fields of the pair's panel that the current cycle uses, in the window's
// order; then, when the flow holds a machine sized for the cycle on show, the
// inlet temperatures of its three loops ("Eau chaude entrée (°C)", ...).
std::vector<TStudyInput> StudyInputs(const TMainFlow& flow);
// The machine the studies rate: the flow's, when sized for the cycle on show.
const TMachine* StudyMachine(const TMainFlow& flow);
// What a rated point replays: base with the machine's efficiencies typed, so
// that its panels are computed with the machine's own.
ScenarioArgs RatedStudyBase(ScenarioArgs base, const TMachine& machine);
// The COP first, then the other quantities the current cycle shows, then its
// second-law figures: ηII, the reversible COP, the exergy destroyed in the
// cycle and in each of its components.
std::vector<TStudyQuantity> StudyQuantities(const TMainFlow& flow);
// The scenario that rebuilds the main window as it stands.
ScenarioArgs StudyBase(const TMainFlow& flow, const TPreferences& prefs);
// The limits as a scenario takes them ("DTcristMin=3.6"): typed, like the
// fields, in the units in use, where the preferences keep their texts in SI.
std::vector<std::string> ScenarioPrefs(const TPreferences& prefs);
// Those limits written again in another unit system.
void ConvertScenarioPrefs(std::vector<std::string>& prefs, TUnitSystem from, TUnitSystem to);

// What a study or a map takes from the main window as it is set up: the
// scenario that replays it, the machine it rates (the flow's, when its inputs
// offer the loops) with the loops typed, the inputs it can vary and the
// quantities it can show.
struct TStudySource {
    ScenarioArgs base;
    std::optional<TMachine> machine;
    TLoops loops;
    std::vector<TStudyInput> inputs;
    std::vector<TStudyQuantity> quantities;
};
TStudySource StudySource(const TMainFlow& flow, const TPreferences& prefs);
// An input's typed value and range written again in another unit system.
void ConvertStudyInput(TStudyInput& input, TUnitSystem from, TUnitSystem to);
// What a study or map replays written again in another unit system: its inputs
// and the main window's fields as typed (in the units the flows read), for the
// fields of pair.
void ConvertStudySource(TStudySource& source, TWorkingPair pair, TUnitSystem from, TUnitSystem to);
// The captions of the inputs and the captions and units of the quantities,
// made again from flow in the language and units in use: source's, then
// those of a view's own (a map's axes, the quantity it shows).
void RefreshStudyTexts(const TMainFlow& flow, TStudySource& source, std::span<TStudyInput> inputs = {},
                       std::span<TStudyQuantity> quantities = {});
// How far either side of its value an input of kind is offered by default,
// in the units of system: the same span of the quantity in SI and IP (10 K
// for a temperature, 5 K for the glide, 0.1 for an efficiency, one point for
// the purity in %); 20 % of the value for another kind.
double DefaultHalfRange(TQuantity kind, TUnitSystem system, double value);
// The range offered by default: value ± half, kept within [lo, hi], the
// range the input may take; around a value outside it (or too close to its
// ends to leave a range), the whole range.
void DefaultRange(double value, double half, double lo, double hi, double& from, double& to);
// The bounds offered for one of inputs: DefaultRange around the value its
// field shows by its kind's DefaultHalfRange, within its range, written
// without noise. False for an input out of range.
bool DefaultBounds(const std::vector<TStudyInput>& inputs, int input, std::string& from, std::string& to);
// The number a point shows for a quantity (in the units in use); NaN when the
// point was not computed, failed its check, or shows no number there.
double StudyValue(const TSweepPoint& point, C control);
double StudyValue(const TSweepPoint& point, const TStudyQuantity& quantity);
// The text a point shows for a quantity: the panel field's text, or the
// figure with three decimals in SI, as many as it needs in IP ("" when the
// point has none).
std::string StudyText(const TSweepPoint& point, const TStudyQuantity& quantity);

}  // namespace kelvara
