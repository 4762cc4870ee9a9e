// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/OffDesignCurve.h"

#include <exception>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "windows/Study.h"

namespace kelvara {

// Five cooling-water inlets, from 4 K below to 4 K above the loops' cooling inlet in steps of 2 K,
// so 25 °C gives 21, 23, 25, 27 and 29 °C.
std::vector<double> CurveCoolings(const TLoops& at) {
    std::vector<double> v;
    for (int k = -4; k <= 4; k += 2) v.push_back(WithoutNoise(at.cooling.Tin + k));
    return v;
}

// Spreads count hot-water inlets evenly from 20 K below to 10 K above the loops' hot inlet. For
// example, 100 °C with count 4 gives 80, 90, 100 and 110 °C. A count of 1 gives the inlet alone,
// and a count of 0 or less gives nothing.
std::vector<double> CurveHots(const TLoops& at, int count) {
    std::vector<double> v;
    const double from = at.hot.Tin - 20, to = at.hot.Tin + 10;
    for (int i = 0; i < count; ++i)
        v.push_back(count > 1 ? WithoutNoise(from + (to - from) * i / (count - 1)) : at.hot.Tin);
    return v;
}

std::vector<TCurve> ComputeCurves(const TMachine& machine, const ScenarioArgs& base, const TLoops& at,
                                  const std::vector<double>& coolings, const std::vector<double>& hots,
                                  const std::atomic<bool>* cancel, const std::function<void(int)>& progress) {
    // Every point of the grid exists first with computed false. A cancelled run therefore returns
    // the whole grid, and the points it never reached still read as not computed.
    std::vector<TCurve> curves;
    for (double cooling : coolings) {
        TCurve c{cooling, {}};
        for (double hot : hots) c.points.push_back({hot, false, false, TMapReason::None, false, 0, 0});
        curves.push_back(std::move(c));
    }
    // One flow for every point: each point types all its temperatures and its
    // duty, then Enter, as a user would; nothing of the previous point stays.
    TMainFlow flow;
    // The flow is set up once, by playing the base scenario with its messages dropped and its
    // notes thrown away.
    flow.DrawDiagram = false;
    {
        ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
        std::vector<std::string> notes;
        TScenario(base).Play(flow, notes);
    }
    int done = 0;
    for (TCurve& curve : curves) {
        for (TCurvePoint& p : curve.points) {
            // Cancellation is polled before each point and never in the middle of a rating.
            if (cancel && *cancel) return curves;
            TLoops l = at;
            l.cooling.Tin = curve.cooling;
            l.hot.Tin = p.hot;
            // A curve's point tells its verdict, not its messages.
            ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
            TRatingPoint r = RateMachine(machine, l);
            // Only a solved point is shown in the flow. An unsolved point still records its
            // verdict below.
            if (r.solved) ShowInFlow(flow, r);
            p.computed = true;
            p.valide = r.valide;
            p.reason = r.reason;
            p.solved = r.solved;
            // The capacity is the evaporator duty in kW. It is converted to the units in use only
            // when plotted.
            p.capacity = r.duties.QEvap;
            p.COP = r.COP;
            // The progress callback receives the running count of points done across all curves,
            // not the index within a curve.
            if (progress) progress(++done);
        }
    }
    return curves;
}

double ShownInlet(double celsius) {
    return ConvertShown(TQuantity::Temperature, TUnitSystem::SI, UnitSystemInUse(), celsius);
}

namespace {
// The x value is the hot inlet in the units in use. The y value is the COP, which has no unit, or
// the capacity converted from kW.
TPlotPoint Shown(const TCurvePoint& p, bool cop) {
    return {ShownInlet(p.hot), cop ? p.COP : ToShown(TQuantity::CoolingCapacity, UnitSystemInUse(), p.capacity), {}};
}
}  // namespace

std::string CurveXTitle() {
    return WithUnit(translate("OffDesignCurve", "Entrée eau chaude"), TQuantity::Temperature, UnitSystemInUse());
}

std::string CurveYTitle(bool cop) {
    if (cop) return "COP (-)";
    return WithUnit(translate("OffDesignCurve", "Puissance frigorifique"), TQuantity::CoolingCapacity, UnitSystemInUse());
}

std::string CurveXUnit() { return std::string(UnitText(TQuantity::Temperature, UnitSystemInUse())); }

std::string CurveYUnit(bool cop) {
    return cop ? std::string("-") : std::string(UnitText(TQuantity::CoolingCapacity, UnitSystemInUse()));
}

std::string CurveLegend(const TCurve& curve) {
    std::string s = FloatToStrShortest(WithoutNoise(ShownInlet(curve.cooling)));
    s += ' ';
    s += UnitText(TQuantity::Temperature, UnitSystemInUse());
    return s;
}

std::string CurveName(const TCurve& curve) {
    return Arg(translate("OffDesignCurve", "Refroidissement %1"), {CurveLegend(curve)});
}

// Splits a curve into runs of consecutive valid points, so that no line is drawn across an invalid
// point. For example, valid, valid, invalid, valid gives [[p0, p1], [p3]]. A curve without a valid
// point gives an empty vector.
std::vector<std::vector<TPlotPoint>> ValidRuns(const TCurve& curve, bool cop) {
    std::vector<std::vector<TPlotPoint>> runs(1);
    for (const TCurvePoint& p : curve.points) {
        if (p.computed && p.valide) {
            runs.back().push_back(Shown(p, cop));
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
    }
    if (runs.back().empty()) runs.pop_back();
    return runs;
}

// Any solved crystallisation point is included, whether or not it is valid.
std::vector<TPlotPoint> CrystallisationPoints(const TCurve& curve, bool cop) {
    std::vector<TPlotPoint> points;
    for (const TCurvePoint& p : curve.points)
        if (p.computed && p.solved && p.reason == TMapReason::Cristallisation)
            points.push_back(Shown(p, cop));
    return points;
}

// Stops and joins the worker before the object goes, since the worker's lambda uses this.
TOffDesignCurve::~TOffDesignCurve() { Stop(); }

void TOffDesignCurve::Stop() {
    // ComputeCurves polls this flag between points, so the join waits at most for the point in
    // progress.
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void TOffDesignCurve::Clear() {
    Stop();
    // Bumps the run number that every outcome carries and that Finish checks through Current.
    ++run_;
    state_ = State::Idle;
    curves_.clear();
    error_.clear();
    failure_.clear();
}

bool TOffDesignCurve::Start(const TMachine& machine, const ScenarioArgs& base, const TLoops& at, int count) {
    if (Running()) return false;
    // A worker that has finished may still be joinable, and it must be joined before the thread
    // object is reassigned.
    if (worker_.joinable()) worker_.join();
    const std::vector<double> coolings = CurveCoolings(at), hots = CurveHots(at, count);
    curves_.clear();
    error_.clear();
    failure_.clear();
    endedCancelled_ = false;
    // The total is kept for the status line, because a cancelled run computes fewer points. For
    // example, 5 coolings × 4 hots gives 20.
    total_ = static_cast<int>(coolings.size() * hots.size());
    cancelled_ = false;
    state_ = State::Running;
    const int run = ++run_;
    // The machine, the scenario, the loops and both grids are captured by value, so the thread
    // never reads the caller's objects.
    worker_ = std::thread([this, run, machine, base, at, coolings, hots] {
        TCurveOutcome outcome{run, {}, {}};
        try {
            std::function<void(int)> progress;
            // Progressed and Finished are called on the worker thread, tagged with this run's
            // number.
            if (Progressed) progress = [this, run](int done) { Progressed(run, done); };
            outcome.curves = ComputeCurves(machine, base, at, coolings, hots, &cancelled_, progress);
        } catch (const std::exception& e) {
            // An exception becomes the outcome's error, and the curves stay empty.
            outcome.error = e.what();
        }
        Finished(std::move(outcome));
    });
    return true;
}

bool TOffDesignCurve::Finish(TCurveOutcome outcome) {
    // Outcomes from an earlier run are ignored.
    if (!Current(outcome.run)) return false;
    if (worker_.joinable()) worker_.join();
    if (!outcome.error.empty()) {
        state_ = State::Failed;
        // The untranslated failure is kept so that RefreshTexts can rebuild error_ in another
        // language.
        failure_ = outcome.error;
        error_ = Arg(translate("OffDesignCurve", "Courbes non calculées : %1"), {failure_});
        return true;
    }
    state_ = State::Shown;
    curves_ = std::move(outcome.curves);
    // Cut short only when some point was left.
    endedCancelled_ = false;
    for (const TCurve& c : curves_)
        for (const TCurvePoint& p : c.points) endedCancelled_ = endedCancelled_ || !p.computed;
    return true;
}

void TOffDesignCurve::RefreshTexts() {
    if (!failure_.empty()) error_ = Arg(translate("OffDesignCurve", "Courbes non calculées : %1"), {failure_});
}

std::string TOffDesignCurve::StatusText() const {
    switch (state_) {
        case State::Running: return translate("OffDesignCurve", "Calcul des courbes en cours…");
        case State::Failed: return error_;
        case State::Shown: {
            // The crystallisation count takes every point with that reason, including points that
            // are not solved.
            int done = 0, valid = 0, crist = 0;
            for (const TCurve& c : curves_)
                for (const TCurvePoint& p : c.points)
                    done += p.computed, valid += p.valide, crist += p.reason == TMapReason::Cristallisation;
            std::string s = Arg(translate("OffDesignCurve", "%1 points calculés sur %2, %3 valides"),
                                {std::to_string(done), std::to_string(total_), std::to_string(valid)});
            if (crist > 0) s += Arg(translate("OffDesignCurve", ", %1 en cristallisation"), {std::to_string(crist)});
            if (endedCancelled_) s += translate("OffDesignCurve", " (calcul annulé)");
            return s;
        }
        case State::Idle: break;
    }
    return {};
}

}  // namespace kelvara
