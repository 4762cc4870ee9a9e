// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A parametric study: one input field of the main window set to evenly spaced
// values, each point computed on its own flow exactly as a user would compute
// it alone (the same actions, then the field typed, then the rest), so that any
// point can be reproduced by itself. Points run on a pool of threads; each
// thread owns the flows and models of its points, and the results come back in
// the order of the values whatever the number of threads.

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/Controls.h"
#include "exergy/Exergy.h"
#include "mainwindow/CycleDriver.h"
#include "runs/Scenario.h"

namespace kelvara {

struct TSweepPoint {
    double value = 0;
    std::string text;  // what was typed into the field
    bool computed = false;  // false: not run (the study was cancelled first)
    // Run, but its inputs were refused (a value outside its domain): nothing
    // was computed; the reason is in messages.
    bool refused = false;
    bool valide = false;
    std::string why;  // why a point whose inputs were read is not computed (NotComputedWhy)
    std::string reason;  // a rated point (RatedRuns.h) not valid: why, as a map cell's (ReasonCode)
    double cop = 0;
    std::vector<TNamedValue> results;  // every numeric field of the cycle object
    // The controls of the control and result panels (kPanelControls), enabled
    // as the user sees them.
    std::array<TControlState, kPanelControls.size()> panel{};
    // Its second-law figures; none when it is not valid.
    std::optional<TExergy> exergy;
    std::vector<std::string> messages, notes;
    int status = 0;  // 1 when the project file could not be read
};

// n values from `from` to `to`, both included (n >= 2).
std::vector<double> SweepValues(double from, double to, int n);

// What playing one point left besides its flow.
struct TPlayedPoint {
    int status = 0;  // 1 when the project file could not be read
    std::vector<std::string> messages, notes;
};

// One point of a study: base's actions, with each KEY=TEXT of `sets` typed
// after the fields base types (before Enter), played on flow (freshly made,
// its diagram off). The messages are those of this point only. Raises
// ScenarioError when a key is no field of the cycle's pair.
TPlayedPoint PlayPoint(const ScenarioArgs& base, const std::vector<std::string>& sets, TMainFlow& flow);

// One point: base's actions with key typed as the shortest text of value
// (after the fields base types, before Enter). Raises ScenarioError when key is
// no field of the cycle's pair.
TSweepPoint RunSweepPoint(const ScenarioArgs& base, const std::string& key, double value);

struct TSweepControl {
    int jobs = 0;                              // threads; 0: one per core
    const std::atomic<bool>* cancel = nullptr; // set: no further point starts
    std::function<void(int done)> progress;    // called (from the workers) after each point
};

// Runs point(0) .. point(count - 1) on a pool of threads, each index once;
// point must only touch what belongs to its index. An exception of any point
// is raised once every thread has stopped.
void RunPoints(std::size_t count, const TSweepControl& control, const std::function<void(std::size_t)>& point);

// Every value, in order. A ScenarioError of any point is raised once every
// thread has stopped.
std::vector<TSweepPoint> RunSweep(const ScenarioArgs& base, const std::string& key, const std::vector<double>& values,
                                  const TSweepControl& control = {});

// The study as CSV: a header line (key, valide, COP, the panel controls' names),
// then one line per point: the value, whether it passed its check, the COP
// (empty when not computed) and every panel control's text.
std::string SweepCsv(const std::string& key, const std::vector<TSweepPoint>& points);

}  // namespace kelvara
