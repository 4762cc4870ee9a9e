// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A performance map: two input fields of the main window over a grid of
// values, each cell computed on its own flow exactly as a user would compute it
// alone (the same actions, then both fields typed, then the rest), so that any
// cell can be reproduced by itself. A cell keeps only what the map reports of
// it (validity, why not, the flag levels, the quantities asked, the values of
// the limited controls), so that a map of a quarter of a million cells fits in
// memory; the limits' iso-lines are traced once every cell is in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/Controls.h"
#include "mainwindow/MessageKinds.h"
#include "properties/WorkingPair.h"
#include "runs/Contour.h"
#include "runs/Scenario.h"
#include "runs/Sweep.h"

namespace kelvara {

class TMainFlow;

// Why a cell is not valid, in the words the map's readers expect.
enum class TMapReason : std::uint8_t {
    None,  // the cell is valid
    Cristallisation,
    Recirculation,
    Pincement,
    Bilan,
    Titre,
    Solveur,
    Domaine,
    Autre,
};
// "cristallisation", ..., "" for None.
std::string_view ReasonCode(TMapReason reason);

// What the flow knows of a cell once it has been played, as far as the reason
// depends on it.
struct TCellFacts {
    bool valide = false;
    TWorkingPair pair = TWorkingPair::H2OLiBr;
    bool refused = false;        // its inputs were refused (InputsRefused)
    bool purityRefused = false;  // ... and the refused field is the purity
    // What the failure of its calculation was about (NotComputedWhy); empty
    // when nothing failed, only the check.
    std::optional<MessageTopic> failure;
    bool unbalanced = false;       // a double effect out of its balance tolerance
    bool splitImpossible = false;  // a parallel double effect whose HP desorber wants all the rich solution
    bool purityCorrected = false;  // the check corrected the purity (a message said so)
    bool negativeRatio = false;    // RC < 0: the solutions' concentrations in the wrong order
    std::array<Level, kPanelControls.size()> levels{};  // in kPanelControls order

    Level LevelOf(C c) const { return levels[PanelIndex(c)]; }
};

// The one place where a cell's reason is decided. A refusal or a failed
// calculation comes first (the check's figures mean nothing then); a check
// that failed is named by the flags it raised, the purity correction first
// (the cycle checked is not the one asked), then the circulation ratio, the
// crystallisation margins, the pinches.
TMapReason DecideReason(const TCellFacts& facts);

// The facts of the flow after a cell was played; messages are the cell's own.
TCellFacts FactsOf(const TMainFlow& flow, const std::vector<std::string>& messages);

// A request the map cannot run as given (an unknown quantity, a key of the
// other pair, the same key twice); the message says which.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TMapAxis {
    std::string key;  // an input field key ("TDes")
    std::vector<double> values;
};

// The iso-lines of one limit: where the value of control crosses it.
struct TMapLimit {
    std::string name;  // the preference: DTcristMin, RCMax, PinchMin, ToleranceBilan
    C control;
    double value;                  // in the control's unit (the balance tolerance in %)
    std::vector<TPolyline> lines;  // x over the first axis, y over the second
};

struct TMapCell {
    bool valide = false;
    TMapReason reason = TMapReason::None;
    std::array<Level, kPanelControls.size()> levels{};
};

struct TMap {
    std::array<TMapAxis, 2> axes;
    std::vector<std::string> quantities;
    // Row by row: cell (i, j) at i * axes[1].values.size() + j.
    std::vector<TMapCell> cells;
    std::vector<double> q;  // cells.size() × quantities.size(); NaN when not a number
    std::vector<TMapLimit> limits;
    // The scenario's own messages: those of its actions played alone.
    std::vector<std::string> messages;
    int status = 0;  // 1 when the project file could not be read

    double Quantity(std::size_t cell, std::size_t k) const { return q[cell * quantities.size() + k]; }
};

// The most cells a map computes.
inline constexpr std::size_t kMaxMapCells = 250000;

// Every cell of the grid, then the limits' lines. quantities: keys of the
// cycle's fields (CycleFields), panel control names (their number as shown)
// or names of second-law figures (ExergyQuantity.h: "etaII", "ExD:Absorbeur",
// NaN for a cell that is not valid); the figures are worked out only for a
// map that asks for one. Raises ScenarioError or MapError before any cell runs when the
// request is wrong.
TMap RunMap(const ScenarioArgs& base, const std::array<TMapAxis, 2>& axes,
            const std::vector<std::string>& quantities, const TSweepControl& control = {});

// What RunMap checks of quantities before any cell runs, for a map that
// runs none: MapError for a name no cell of the cycle base plays could report.
void CheckMapQuantities(const ScenarioArgs& base, const std::vector<std::string>& quantities);

// How a cell of a map over something other than two input fields is
// computed (rating/RatedRuns.h): on flow, fresh, at the axes' values v1 and v2.
struct TCellOutcome {
    bool shown = true;  // flow holds the cell: its levels, quantities and limits are read there
    bool valide = false;
    TMapReason reason = TMapReason::None;
    int status = 0;
};
using TCellPlayer = std::function<TCellOutcome(double v1, double v2, TMainFlow& flow)>;

// RunMap with each cell computed by player; the axes' keys are the player's
// to check. A cell not shown keeps no level, no quantity and no limit value.
TMap RunMapWith(const ScenarioArgs& base, const std::array<TMapAxis, 2>& axes,
                const std::vector<std::string>& quantities, const TSweepControl& control,
                const TCellPlayer& player);

// The cells as CSV: the two keys, valide, reason and each quantity, then one
// line per cell, row by row.
void WriteMapCsv(std::ostream& out, const TMap& map);

}  // namespace kelvara
