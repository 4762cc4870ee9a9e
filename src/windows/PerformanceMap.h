// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The performance map window without its widgets: two inputs of the main
// window's cycle over a grid, a quantity shown in colour, computed on a thread
// of its own (runs/Map.h), and what the window shows of the cells: the colours'
// values, the iso-lines of the quantity, the limit lines, the text under the
// cursor and the values a click puts back into the main window.
//
// Like the study, a run is known by its id: whatever a run still sends back
// once the window was restarted is dropped.

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cycles/CycleKind.h"
#include "runs/Map.h"
#include "windows/Study.h"

namespace kelvara {

struct TMapOutcome {
    int run = 0;
    TMap map;           // the cells not reached by a cancelled run are neither valid nor given a reason
    std::string error;  // why the map failed ("" when it ran)
};

// An iso-line of the quantity, or a limit line, with the text it is labelled with.
struct TMapLine {
    std::string label;
    std::vector<TPolyline> lines;
};

class TPerformanceMap {
public:
    TPerformanceMap() = default;
    ~TPerformanceMap();
    TPerformanceMap(const TPerformanceMap&) = delete;
    TPerformanceMap& operator=(const TPerformanceMap&) = delete;

    // Called on the run's threads; the owner carries them over to its own
    // thread and hands the outcome to Finish there.
    std::function<void(int run, int done)> Progressed;
    std::function<void(TMapOutcome outcome)> Finished;

    // Starts over from the main window as it stands; a run under way is
    // cancelled and its outcome will be dropped.
    void Reset(const TMainFlow& flow, const TPreferences& prefs);

    const std::vector<TStudyInput>& Inputs() const { return source_.inputs; }
    const std::vector<TStudyQuantity>& Quantities() const { return source_.quantities; }
    // The inputs offered first: the desorber temperature, and the evaporator
    // temperature (or the next input).
    int DefaultInput(int axis) const;
    // Around the value the field shows by a span of its kind (DefaultHalfRange),
    // within the range the main window accepts.
    bool DefaultBounds(int input, std::string& from, std::string& to) const;
    // The COP.
    int DefaultQuantity() const;

    static constexpr int kDefaultCount = 41;
    static constexpr int kMaxCount = 201;

    // Runs count × count cells of the two inputs over their bounds, showing
    // quantity. False, doing nothing, while a run is under way, for inputs out
    // of range or the same twice, or bounds that are not numbers (said as a
    // message). Two loops' temperatures rate the flow's machine in each cell;
    // a loop with an input field is refused (the machine is fixed).
    bool Start(int input1, const std::string& from1, const std::string& to1, int input2,
               const std::string& from2, const std::string& to2, int count, int quantity);
    void Cancel() { cancelled_ = true; }
    // False: the outcome of a run the window was restarted over, dropped.
    bool Finish(TMapOutcome outcome);

    bool Current(int run) const { return run == run_; }
    bool Running() const { return running_; }
    int Total() const { return total_; }
    const std::optional<TMap>& Map() const { return map_; }

    // Of the map shown: whether a cell was computed (a cancelled run leaves some out).
    static bool Computed(const TMapCell& cell) { return cell.valide || cell.reason != TMapReason::None; }
    // The value shown in colour: NaN for a cell not valid or not computed.
    double Value(std::size_t cell) const;
    // The cell nearest to (x, y) within the grid; none outside it or without a map.
    std::optional<std::size_t> CellAt(double x, double y) const;
    // The two inputs and the quantity of a cell, or why it is not valid.
    std::string CellText(std::size_t cell) const;
    // The fields and texts a click on a cell puts into the main window (none
    // for a map over the loops).
    bool CellValues(std::size_t cell, C& field1, std::string& text1, C& field2, std::string& text2) const;

    // Iso-lines of the quantity over the valid cells, labelled with their values.
    std::vector<TMapLine> IsoLines() const;
    // The limits' lines, labelled ("DT crist. = 2 °C").
    std::vector<TMapLine> LimitLines() const;
    // The design point: the value of an axis's input as the main window shows
    // it now (NaN when not a number, or when the main window has moved to
    // another cycle).
    double DesignValue(int axis) const;

    const TStudyInput& Axis(int axis) const { return axes_[static_cast<std::size_t>(axis)]; }
    const TStudyQuantity& Shown() const { return shown_; }
    std::string StatusText() const;
    // What the map shows, in words, for the report: the quantity over the two
    // inputs, the grid and how many cells are valid. "" without a map.
    std::string Caption() const;
    // The cells as the command line's map writes them in CSV.
    std::string Csv() const;

    // The captions, labels and status again in the language and units in use
    // (from the flow of the last Reset; nothing computed).
    void RefreshTexts();
    // The numbers held in the system from written again in the system to:
    // the inputs' texts and ranges, the scenario the cells replay, and the map
    // shown (its axes, limit lines and values).
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);

private:
    void Stop();
    // The map's axes and limit lines (axes), its values (values), from one system to the other.
    void ConvertMap(TUnitSystem from, TUnitSystem to, bool axes, bool values);

    const TMainFlow* flow_ = nullptr;  // the main window's, from Reset
    TCycleKind cycle_{};               // the cycle the flow showed at Reset
    // The system the map's numbers are in: the one in use when it was started,
    // until ConvertTypedTexts moves them.
    TUnitSystem mapSystem_ = TUnitSystem::SI;
    TStudySource source_;
    TStudyInput axes_[2];
    TStudyQuantity shown_{};
    std::optional<TMap> map_;
    int total_ = 0;
    bool running_ = false, endedCancelled_ = false;
    std::string failed_;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    int run_ = 0;
};

// The text of a limit line: "DT crist. = 2 °C".
std::string LimitLabel(const TMapLimit& limit);
// The text of why a cell is not valid.
std::string ReasonText(TMapReason reason);

}  // namespace kelvara
