// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/RatedRuns.h"

#include <limits>

#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {

// The names are read by the enumerator's value, so their order must follow TLoopKey's: Hot (0)
// gives "hot" and ChilledFlow (5) gives "chilledflow".
constexpr const char* kLoopKeyNames[] = {"hot", "cooling", "chilled", "hotflow", "coolingflow", "chilledflow"};

// Each temperature key and its flow key name the same loop. Chilled and ChilledFlow both take the
// default branch, which names the chilled loop.
TLoop& LoopOf(TLoops& l, TLoopKey key) {
    switch (key) {
        case TLoopKey::Hot:
        case TLoopKey::HotFlow: return l.hot;
        case TLoopKey::Cooling:
        case TLoopKey::CoolingFlow: return l.cooling;
        default: return l.chilled;
    }
}

}  // namespace

std::string_view LoopKeyName(TLoopKey key) { return kLoopKeyNames[static_cast<std::size_t>(key)]; }

// A linear search over the six keys with exact comparison, so "Hot" or " hot" finds no key and
// gives nullopt.
std::optional<TLoopKey> LoopKeyByName(std::string_view name) {
    for (TLoopKey k : kLoopKeys)
        if (LoopKeyName(k) == name) return k;
    return std::nullopt;
}

bool IsFlowKey(TLoopKey key) {
    return key == TLoopKey::HotFlow || key == TLoopKey::CoolingFlow || key == TLoopKey::ChilledFlow;
}

TQuantity LoopQuantity(TLoopKey key) { return IsFlowKey(key) ? TQuantity::MassFlow : TQuantity::Temperature; }

// Returns a reference into loops, so callers can write through it, as LoopsWith does. Flow keys
// reach the loop's flow and temperature keys its inlet temperature Tin.
double& LoopValue(TLoops& loops, TLoopKey key) {
    TLoop& l = LoopOf(loops, key);
    return IsFlowKey(key) ? l.flow : l.Tin;
}

// Reads through a local copy so that the writable overload can be reused. The caller's loops are
// never touched.
double LoopValue(const TLoops& loops, TLoopKey key) {
    TLoops copy = loops;
    return LoopValue(copy, key);
}

// Takes loops by value and returns the changed copy, so the caller's loops stay as they were.
// Calls can be nested, as RunRatedMap does to set its two axes.
TLoops LoopsWith(TLoops loops, TLoopKey key, double value) {
    LoopValue(loops, key) = value;
    return loops;
}

// The design point is played on a fresh flow, and the machine is sized from the cycle it leaves.
// out.played is kept even when nothing can be sized.
TRatedBase SizeFromScenario(const ScenarioArgs& base, const TLoops& loops) {
    TRatedBase out;
    TMainFlow flow;
    out.played = PlayPoint(base, {}, flow);
    const TSingleEffect* cycle = flow.CurrentCycle();
    if (!cycle) {
        out.message = "Aucun cycle à dimensionner.";
        return out;
    }
    // When SizeMachine refuses, out.machine stays empty and out.message carries its reason.
    TSizing sizing = SizeMachine(*cycle, flow.CycleKind(), flow.DebitRef(), loops);
    out.machine = std::move(sizing.machine);
    out.message = std::move(sizing.message);
    return out;
}

TRatedPoint RateOnFlow(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops, TMainFlow& flow) {
    TRatedPoint r;
    r.point = RateMachine(machine, loops);
    // An unsolved point returns with shown false and the flow left as it was given. The caller
    // then reads the rating's reason in r.point.
    if (!r.point.solved) return r;
    // The flow as the scenario leaves it; its messages were those of the design.
    flow.DrawDiagram = false;
    {
        // Replaying the scenario repeats the design's messages, which were already reported with
        // the design, so they are dropped. The notes are thrown away as well.
        ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
        const TScenario scenario(base);
        std::vector<std::string> notes;
        scenario.Play(flow, notes);
    }
    {
        // ShowInFlow adds the messages it sees to r.point.messages itself. What it lets through is
        // captured here and goes no further.
        ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
        ShowInFlow(flow, r.point);
    }
    r.shown = true;
    return r;
}

// Each point rates and shows on a flow of its own, so no state passes from one point to the next.
TSweepPoint RunRatedSweepPoint(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops, TLoopKey key,
                               double value) {
    TSweepPoint p;
    p.value = value;
    p.text = FloatToStrShortest(value);
    TMainFlow flow;
    const TRatedPoint r = RateOnFlow(base, machine, LoopsWith(loops, key, value), flow);
    p.computed = true;
    p.valide = r.point.valide;
    p.messages = r.point.messages;
    // An invalid point takes its first message as its why. A reason of None is reported as Autre,
    // so every invalid point carries a reason code.
    if (!p.valide) {
        if (!p.messages.empty()) p.why = p.messages.front();
        p.reason = ReasonCode(r.point.reason == TMapReason::None ? TMapReason::Autre : r.point.reason);
    }
    // An unsolved point has no COP, and NaN marks that.
    p.cop = r.point.solved ? r.point.COP : std::numeric_limits<double>::quiet_NaN();
    // Results and panels are read only when the flow holds the point. Exergy is read only for a
    // valid point.
    if (r.shown) {
        p.results = flow.CycleFields();
        if (p.valide) p.exergy = flow.Exergy();
        // Each panel control is copied from the flow, and then its enabled flag is replaced by the
        // flow's effective one.
        for (std::size_t i = 0; i < kPanelControls.size(); ++i) {
            p.panel[i] = flow.Control(kPanelControls[i]);
            p.panel[i].enabled = flow.EffectiveEnabled(kPanelControls[i]);
        }
    }
    return p;
}

std::vector<TSweepPoint> RunRatedSweep(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops,
                                       TLoopKey key, const std::vector<double>& values,
                                       const TSweepControl& control) {
    // Every point gets its value and text before any run, so a point that RunPoints leaves unrun
    // still names its value.
    std::vector<TSweepPoint> points(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        points[i].value = values[i];
        points[i].text = FloatToStrShortest(values[i]);
    }
    RunPoints(values.size(), control,
              [&](std::size_t i) { points[i] = RunRatedSweepPoint(base, machine, loops, key, values[i]); });
    return points;
}

TMap RunRatedMap(const ScenarioArgs& base, const TMachine& machine, const TLoops& loops,
                 const std::array<TMapAxis, 2>& axes, const std::vector<std::string>& quantities,
                 const TSweepControl& control) {
    // Both axis keys are resolved before any cell is played, so a bad key throws MapError without
    // running the map.
    std::array<TLoopKey, 2> keys{};
    for (std::size_t a = 0; a < 2; ++a) {
        const auto k = LoopKeyByName(axes[a].key);
        if (!k)
            throw MapError("--vary: '" + axes[a].key +
                           "' is no loop value (hot, cooling, chilled, hotflow, coolingflow, chilledflow)");
        keys[a] = *k;
    }
    // v1 sets the first axis's key and v2 the second. If both axes name the same key, v2 wins
    // because it is set last.
    const TCellPlayer player = [&](double v1, double v2, TMainFlow& flow) {
        const TRatedPoint r =
            RateOnFlow(base, machine, LoopsWith(LoopsWith(loops, keys[0], v1), keys[1], v2), flow);
        TCellOutcome o;
        o.shown = r.shown;
        o.valide = r.point.valide;
        // As in a sweep point, an invalid cell whose reason is None is reported as Autre, and a
        // valid cell has reason None.
        o.reason = r.point.valide ? TMapReason::None
                   : r.point.reason == TMapReason::None ? TMapReason::Autre
                                                        : r.point.reason;
        return o;
    };
    return RunMapWith(base, axes, quantities, control, player);
}

}  // namespace kelvara
