// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/StudyRun.h"

#include <exception>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/CycleTable.h"
#include "windows/FieldLabels.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara {

// Runs one parametric sweep at a time on a worker thread and holds what the study window shows of
// its result. Reset takes a snapshot of the flow into source_. Start checks the typed range,
// clears the points and launches a worker that calls RunSweep or RunRatedSweep and passes the
// outcome to Finished. The owner hands that outcome to Finish on its own thread, which joins the
// worker and counts the points. Reset and Start both increment run_, so an outcome from an earlier
// run fails Current and is dropped. Apart from the callbacks, cancelled_ is the only member the
// worker reads; everything else it takes by copy.
TStudyRun::~TStudyRun() { Stop(); }

void TStudyRun::Stop() {
    cancelled_ = true;
    // join blocks until the worker has returned from Finished. state_ is left as it was, for the
    // caller to set.
    if (worker_.joinable()) worker_.join();
}

void TStudyRun::Reset(const TMainFlow& flow, const TPreferences& prefs) {
    Stop();
    // An outcome the stopped worker has already queued then carries an older id, and Finish drops
    // it.
    ++run_;
    state_ = State::Idle;
    flow_ = &flow;
    source_ = StudySource(flow, prefs);
    points_.clear();
    done_ = valid_ = refused_ = 0;
}

int TStudyRun::DefaultInput() const {
    int first = 0;
    // The last input keyed TDes wins. Without one, 0 is returned, even when there are no inputs,
    // and DefaultBounds then refuses it.
    for (std::size_t i = 0; i < source_.inputs.size(); ++i)
        if (source_.inputs[i].key == "TDes") first = static_cast<int>(i);
    return first;
}

bool TStudyRun::DefaultBounds(int input, std::string& from, std::string& to) const {
    return kelvara::DefaultBounds(source_.inputs, input, from, to);
}

std::string TStudyRun::CountProblem(int count) {
    if (count > kMaxPoints)
        return "Nombre de points : " + std::to_string(count) + " dépasse le maximum de " +
               std::to_string(kMaxPoints) + " points par étude.";
    if (count < kMinPoints)
        return "Nombre de points : " + std::to_string(count) + " ; une étude en compte au moins " +
               std::to_string(kMinPoints) + ".";
    return {};
}

bool TStudyRun::Start(const std::string& fromText, const std::string& toText, int count, int input) {
    // A call while a run is under way, or for a bad input index, is refused without any message.
    if (Running() || input < 0 || input >= static_cast<int>(source_.inputs.size())) return false;
    double from = 0, to = 0;
    try {
        // StrToFloat throws ConversionError on a non-numeric bound, and its text is shown as the
        // message.
        from = StrToFloat(fromText);
        to = StrToFloat(toText);
    } catch (const ConversionError& e) {
        ShowMessage(e.what());
        return false;
    }
    if (const std::string problem = CountProblem(count); !problem.empty()) {
        ShowMessage(problem);
        return false;
    }
    const TStudyInput& in = source_.inputs[static_cast<std::size_t>(input)];
    std::vector<double> values = SweepValues(from, to, count);
    // The values between the bounds without noise; the bounds as typed.
    for (std::size_t i = 1; i + 1 < values.size(); ++i) values[i] = WithoutNoise(values[i]);
    // The previous study's points go: they are not those of the range asked for.
    points_.clear();
    done_ = valid_ = refused_ = 0;
    endedCancelled_ = false;
    key_ = in.key;
    field_ = in.control;
    caption_ = in.caption;
    kind_ = in.kind;
    total_ = static_cast<int>(values.size());
    // The loops' temperatures are rated in °C; the fields read the units in use themselves.
    const TUnitSystem system = UnitSystemInUse();
    // Only loop inputs are converted to SI, because a rating reads °C. Field values stay in the
    // units in use, since the scenario replays typed texts.
    std::vector<double> runValues = values;
    if (in.loop)
        for (double& v : runValues) v = ConvertShown(in.kind, system, TUnitSystem::SI, v);
    cancelled_ = false;
    state_ = State::Running;
    // The run id is captured, so every progress report and the outcome are tagged with the run
    // they belong to.
    const int run = ++run_;
    // A loop's temperature varies the machine's operating point: each point a rating.
    std::optional<TMachine> machine = in.loop ? source_.machine : std::nullopt;
    // The worker gets copies of the base, the values, the machine and the loops, so Reset or
    // ConvertTypedTexts cannot change what it reads.
    worker_ = std::thread([this, run, base = source_.base, key = key_, values, runValues,
                           machine = std::move(machine), loops = source_.loops, loop = in.loop, system] {
        TSweepControl control;
        control.cancel = &cancelled_;
        if (Progressed) control.progress = [this, run](int done) { Progressed(run, done); };
        TStudyOutcome outcome{run, {}, {}};
        try {
            if (machine && loop) {
                outcome.points = RunRatedSweep(RatedStudyBase(base, *machine), *machine, loops, *loop, runValues,
                                               control);
                // Rated points carry SI values. In IP they are given back the values as typed, so
                // the table shows the numbers entered.
                if (system != TUnitSystem::SI)
                    for (std::size_t i = 0; i < outcome.points.size() && i < values.size(); ++i) {
                        outcome.points[i].value = values[i];
                        outcome.points[i].text = FloatToStrShortest(values[i]);
                    }
            } else
                outcome.points = RunSweep(base, key, values, control);
        } catch (const std::exception& e) {
            outcome.error = e.what();
        }
        // Called on the worker thread every time, whether the sweep ended, was cancelled or
        // failed.
        Finished(std::move(outcome));
    });
    return true;
}

bool TStudyRun::Finish(TStudyOutcome outcome) {
    if (!Current(outcome.run)) return false;  // a run the study was restarted over
    // The worker has already called Finished, so join waits only for its return.
    if (worker_.joinable()) worker_.join();
    if (!outcome.error.empty()) {
        state_ = State::Failed;
        ShowMessage(outcome.error);
        return true;
    }
    state_ = State::Shown;
    points_ = std::move(outcome.points);
    done_ = valid_ = refused_ = 0;
    for (const TSweepPoint& p : points_)
        done_ += p.computed, valid_ += p.computed && p.valide, refused_ += p.computed && p.refused;
    // Read after the join, so it is the final flag for this run.
    endedCancelled_ = cancelled_;
    return true;
}

bool TStudyRun::RowValue(int row, C& field, std::string& text) const {
    // Loop inputs have no field (C::Count), so their rows have nothing to put back into the main
    // window.
    if (row < 0 || row >= static_cast<int>(points_.size()) || field_ == C::Count) return false;
    field = field_;
    text = points_[static_cast<std::size_t>(row)].text;
    return true;
}

std::string TStudyRun::StatusText() const {
    switch (state_) {
        case State::Running: return translate("StudyRun", "Calcul en cours…");
        case State::Shown: {
            // Refused points are not counted as computed: 10 points done with 2 refused and 7
            // valid read "8 … sur 10, 7 valides, 2 refusés".
            std::string s = Arg(translate("StudyRun", "%1 points calculés sur %2, %3 valides"),
                                {std::to_string(done_ - refused_), std::to_string(points_.size()),
                                 std::to_string(valid_)});
            if (refused_ > 0) s += Arg(translate("StudyRun", ", %1 refusés"), {std::to_string(refused_)});
            if (endedCancelled_) s += translate("StudyRun", " (étude annulée)");
            return s;
        }
        case State::Idle:
        case State::Failed: break;
    }
    return {};
}

std::string TStudyRun::RowState(const TSweepPoint& p) {
    // The checks run in order, so a refused point is never reported as a failure.
    if (!p.computed) return translate("StudyRun", "non calculé (annulé)");
    if (p.refused) return translate("StudyRun", "✖ non calculé (entrée refusée)");
    if (p.valide) return translate("StudyRun", "calculé");
    // A point whose calculation failed says what failed, on one line.
    if (!p.why.empty()) {
        // Only the text up to the first '\r' is kept, so the row stays on one line.
        std::string why = p.why.substr(0, p.why.find('\r'));
        return Arg(translate("StudyRun", "✖ échec : %1"), {why});
    }
    return translate("StudyRun", "✖ contrôle non passé");
}

std::vector<std::string> TStudyRun::TableHeaders() const {
    std::vector<std::string> headers{caption_, translate("StudyRun", "État")};
    for (const TStudyQuantity& q : source_.quantities) headers.push_back(StudyLabel(q));
    return headers;
}

std::string TStudyRun::Csv() const {
    std::string out;
    const auto line = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) out += ',';
            // CsvCell writes each cell, and cells are separated by commas.
            out += CsvCell(cells[i]);
        }
        out += '\n';
    };
    line(TableHeaders());
    for (const TSweepPoint& p : points_) {
        // Points a cancelled run never reached are left out, matching the rows whose state says
        // "annulé".
        if (!p.computed) continue;
        std::vector<std::string> cells{p.text, RowState(p)};
        for (const TStudyQuantity& q : source_.quantities) cells.push_back(StudyText(p, q));
        line(cells);
    }
    return out;
}

void TStudyRun::RefreshTexts() {
    if (!flow_) return;
    RefreshStudyTexts(*flow_, source_);
    for (const TStudyInput& in : source_.inputs)
        if (in.key == key_) caption_ = in.caption;
}

void TStudyRun::ConvertTypedTexts(TUnitSystem from, TUnitSystem to) {
    // Skipped while a run is under way: the worker holds its own copy of the scenario in the old
    // units.
    if (from == to || Running()) return;
    // The scenario replays the main window's fields as typed: in the units the flows read.
    ConvertStudySource(source_, flow_ ? flow_->Fluide() : TWorkingPair::H2OLiBr, from, to);
    for (TSweepPoint& p : points_) {
        p.value = ConvertShown(kind_, from, to, p.value);
        p.text = ConvertNumberText(kind_, from, to, p.text);
        for (std::size_t i = 0; i < p.panel.size(); ++i)
            p.panel[i].text = ConvertNumberText(PanelQuantity(kPanelControls[i]), from, to, p.panel[i].text);
    }
}

}  // namespace kelvara
