// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The off-design window's performance curves: the sized machine's capacity
// and COP against the hot-water inlet temperature, one curve per cooling-water
// inlet temperature, the other loops as typed. Each point is rated
// (RateMachine) and shown on a flow of the run's own (ShowInFlow), so that its
// verdict is the main window's. The run works on a thread of its own, says its
// progress, can be cancelled, and is known by its id as the parametric
// study's run is (StudyRun.h): what an earlier run sends back is dropped.

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "mainwindow/PlotSeries.h"
#include "rating/Rating.h"
#include "runs/Scenario.h"
#include "storage/Machine.h"

namespace kelvara {

struct TCurvePoint {
    double hot = 0;        // hot-water inlet, °C
    bool computed = false;  // false: the run was cancelled before it
    bool valide = false;
    TMapReason reason = TMapReason::None;
    bool solved = false;    // an operating point was found (capacity and COP hold it)
    double capacity = 0;    // kW
    double COP = 0;
};

struct TCurve {
    double cooling = 0;  // cooling-water inlet, °C
    std::vector<TCurvePoint> points;  // by rising hot-water inlet
};

// The cooling-water inlets of the curves: the loops' own, 2 and 4 K either side.
std::vector<double> CurveCoolings(const TLoops& at);
// The hot-water inlets: from 20 K below the loops' own to 10 K above, count values.
std::vector<double> CurveHots(const TLoops& at, int count = 41);

// Every point of the curves, on the calling thread. base sets up the flow the
// points are shown on (RatingBase); cancel stops before the next point (the
// points not reached stay not computed); progress is told the points done.
std::vector<TCurve> ComputeCurves(const TMachine& machine, const ScenarioArgs& base, const TLoops& at,
                                  const std::vector<double>& coolings, const std::vector<double>& hots,
                                  const std::atomic<bool>* cancel = nullptr,
                                  const std::function<void(int done)>& progress = {});

// What a curve draws of capacity (cop false, kW) or COP against the hot-water
// inlet: its runs of valid points (a point not valid breaks the line), and the
// points found crystallising, where the machine would run but the solution
// crystallises (the limit the curve meets as the hot water warms).
// The points are in the units in use (°C or °F; kW or TR).
std::vector<std::vector<TPlotPoint>> ValidRuns(const TCurve& curve, bool cop);
std::vector<TPlotPoint> CrystallisationPoints(const TCurve& curve, bool cop);
// A hot- or cooling-water inlet (°C) as the chart shows it in the units in use.
double ShownInlet(double celsius);
// The chart's titles and units in the language and units in use: "Entrée eau
// chaude (°C)", "Puissance frigorifique (kW)" or "COP (-)"; a curve's legend
// ("25 °C") and name ("Refroidissement 25 °C").
std::string CurveXTitle();
std::string CurveYTitle(bool cop);
std::string CurveXUnit();
std::string CurveYUnit(bool cop);
std::string CurveLegend(const TCurve& curve);
std::string CurveName(const TCurve& curve);

// What a run hands back.
struct TCurveOutcome {
    int run = 0;
    std::vector<TCurve> curves;
    std::string error;  // why the run failed ("" when it ran)
};

class TOffDesignCurve {
public:
    TOffDesignCurve() = default;
    // Cancels a run under way and waits for its thread.
    ~TOffDesignCurve();
    TOffDesignCurve(const TOffDesignCurve&) = delete;
    TOffDesignCurve& operator=(const TOffDesignCurve&) = delete;

    // Called on the run's thread (see TStudyRun): the owner carries them to its own.
    std::function<void(int run, int done)> Progressed;
    std::function<void(TCurveOutcome outcome)> Finished;

    // Starts the curves of machine around the loops at. False while a run is
    // under way. The curves shown so far are forgotten.
    bool Start(const TMachine& machine, const ScenarioArgs& base, const TLoops& at, int count = 41);
    void Cancel() { cancelled_ = true; }
    // Forgets the curves (a machine sized again); a run under way is
    // cancelled and its outcome dropped.
    void Clear();
    // Takes a run's outcome on the owner's thread. False: an outcome dropped.
    bool Finish(TCurveOutcome outcome);

    bool Current(int run) const { return run == run_; }
    bool Running() const { return state_ == State::Running; }
    int Total() const { return total_; }
    const std::vector<TCurve>& Curves() const { return curves_; }
    // The line under the progress bar.
    std::string StatusText() const;
    // The failure's line again in the language in use (the rest is made when asked for).
    void RefreshTexts();

private:
    enum class State { Idle, Running, Shown, Failed };
    void Stop();

    std::vector<TCurve> curves_;
    std::string error_;
    std::string failure_;  // why the last run failed, as it said it
    bool endedCancelled_ = false;
    int total_ = 0;
    State state_ = State::Idle;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    int run_ = 0;
};

}  // namespace kelvara
