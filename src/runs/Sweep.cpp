// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/Sweep.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara {

std::vector<double> SweepValues(double from, double to, int n) {
    std::vector<double> v;
    if (n < 2) return v;
    v.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v.push_back(from + (to - from) * i / (n - 1));
    v.back() = to;  // the end exactly as given
    return v;
}

TPlayedPoint PlayPoint(const ScenarioArgs& base, const std::vector<std::string>& sets, TMainFlow& flow) {
    ScenarioArgs args = base;
    args.sets.insert(args.sets.end(), sets.begin(), sets.end());
    const TScenario scenario(args);

    // The messages of this point only (the sink is per thread).
    ScopedMessageSink messages(ScopedMessageSink::Policy::Capture);
    flow.DrawDiagram = false;
    TPlayedPoint played;
    played.status = scenario.Play(flow, played.notes);
    played.messages = messages.Messages();
    return played;
}

TSweepPoint RunSweepPoint(const ScenarioArgs& base, const std::string& key, double value) {
    TSweepPoint p;
    p.value = value;
    p.text = FloatToStrShortest(value);
    TMainFlow flow;
    TPlayedPoint played = PlayPoint(base, {key + "=" + p.text}, flow);
    p.status = played.status;
    p.messages = std::move(played.messages);
    p.notes = std::move(played.notes);
    p.computed = true;
    p.refused = flow.InputsRefused();
    const TSingleEffect* cycle = flow.CurrentCycle();
    p.valide = cycle && cycle->Valide;
    p.why = flow.NotComputedWhy();
    p.cop = cycle && !p.refused ? cycle->COP : std::numeric_limits<double>::quiet_NaN();
    p.results = flow.CycleFields();
    p.exergy = flow.Exergy();
    for (std::size_t i = 0; i < kPanelControls.size(); ++i) {
        p.panel[i] = flow.Control(kPanelControls[i]);
        p.panel[i].enabled = flow.EffectiveEnabled(kPanelControls[i]);
    }
    return p;
}

void RunPoints(std::size_t count, const TSweepControl& control, const std::function<void(std::size_t)>& point) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t jobs =
        std::min<std::size_t>(count, control.jobs > 0 ? static_cast<std::size_t>(control.jobs) : cores);

    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::mutex failure;
    std::exception_ptr error;
    auto work = [&] {
        for (;;) {
            if (control.cancel && control.cancel->load()) return;
            {
                std::lock_guard lock(failure);
                if (error) return;
            }
            const std::size_t i = next.fetch_add(1);
            if (i >= count) return;
            try {
                point(i);
            } catch (...) {
                std::lock_guard lock(failure);
                if (!error) error = std::current_exception();
                return;
            }
            const int n = done.fetch_add(1) + 1;
            if (control.progress) control.progress(n);
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < jobs; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

std::vector<TSweepPoint> RunSweep(const ScenarioArgs& base, const std::string& key, const std::vector<double>& values,
                                  const TSweepControl& control) {
    std::vector<TSweepPoint> points(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        points[i].value = values[i];
        points[i].text = FloatToStrShortest(values[i]);
    }
    RunPoints(values.size(), control, [&](std::size_t i) { points[i] = RunSweepPoint(base, key, values[i]); });
    return points;
}

std::string SweepCsv(const std::string& key, const std::vector<TSweepPoint>& points) {
    std::string out = CsvCell(key) + ",valide,COP";
    for (C c : kPanelControls) {
        out += ',';
        out += ControlName(c);
    }
    out += "\n";
    for (const TSweepPoint& p : points) {
        out += CsvNumber(p.value);
        out += p.valide ? ",true," : ",false,";
        if (p.valide) out += CsvNumber(p.cop);
        for (const TControlState& s : p.panel) {
            out += ',';
            out += CsvCell(s.text);
        }
        out += "\n";
    }
    return out;
}

}  // namespace kelvara
