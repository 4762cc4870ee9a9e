// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parametric study window's run without its widgets: what it offers for
// the main window's current cycle, the range typed, the sweep computed on a
// thread of its own, and what the window shows of the points (the table's
// texts, the status line).
//
// A run is known by its id. The window restarts the study whenever it is opened
// again; a run under way is then cancelled, and whatever it still sends back is
// dropped, so that the new study never shows the old one's points.

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "windows/Study.h"

namespace kelvara {

// What a run hands back once its sweep has stopped.
struct TStudyOutcome {
    int run = 0;                      // the run it comes from
    std::vector<TSweepPoint> points;  // every value in order; those not reached are not computed
    std::string error;                // why the sweep failed ("" when it ran)
};

class TStudyRun {
public:
    TStudyRun() = default;
    // Cancels a run under way and waits for its thread.
    ~TStudyRun();
    TStudyRun(const TStudyRun&) = delete;
    TStudyRun& operator=(const TStudyRun&) = delete;

    // What a run sends back, called on its own threads with its id; set before
    // the first Start (Finished is needed, Progressed is optional). The owner
    // carries them over to its own thread (the window queues a call to its
    // event loop) and hands the outcome to Finish there; neither may wait for
    // the owner's thread. Progress of a run that is no longer Current is stale.
    std::function<void(int run, int done)> Progressed;
    std::function<void(TStudyOutcome outcome)> Finished;

    // Starts over from the main window as it stands: its cycle, inputs, options
    // and limits. A run under way is cancelled and waited for (its outcome will
    // be dropped); the points are forgotten.
    void Reset(const TMainFlow& flow, const TPreferences& prefs);

    const std::vector<TStudyInput>& Inputs() const { return source_.inputs; }
    const std::vector<TStudyQuantity>& Quantities() const { return source_.quantities; }
    // The input offered first: the desorber temperature, what engineers vary most.
    int DefaultInput() const;
    // The bounds offered for an input: DefaultRange around the value its field
    // shows (0 when it shows no number), within the range the main window
    // accepts for it. False for no such input.
    bool DefaultBounds(int input, std::string& from, std::string& to) const;

    // The most points a study computes.
    static constexpr int kMaxPoints = 1000;
    static constexpr int kMinPoints = 2;
    // Why a number of points cannot be computed, "" when it can.
    static std::string CountProblem(int count);

    // Runs count values of an input, from and to included as typed, the
    // values between them without noise (WithoutNoise). False, doing nothing, while a run is under way, for
    // no such input, or when a bound is not a number or the count is out of its range (shown as a message).
    // Otherwise the points shown so far are forgotten: the window shows no earlier study's results beside a
    // run.
    bool Start(const std::string& from, const std::string& to, int count, int input);
    // No further point starts; the outcome keeps the points done.
    void Cancel() { cancelled_ = true; }
    // Takes a run's outcome, on the owner's thread (it waits for the run's
    // thread to end). False: the outcome of a run the study was restarted
    // over, dropped. A failure is shown as a message and keeps the points shown.
    bool Finish(TStudyOutcome outcome);

    int Run() const { return run_; }
    bool Current(int run) const { return run == run_; }
    bool Running() const { return state_ == State::Running; }
    // The last run failed (Finish showed why).
    bool Failed() const { return state_ == State::Failed; }
    // The number of values of the last run started.
    int Total() const { return total_; }

    // The points shown, and the input they vary (that of the last run started).
    const std::vector<TSweepPoint>& Points() const { return points_; }
    const std::string& Key() const { return key_; }
    C Field() const { return field_; }
    const std::string& Caption() const { return caption_; }
    // Of the points shown: those run (not cancelled), those run that passed
    // their check, and those run whose input was refused (not computed).
    int Done() const { return done_; }
    int Valid() const { return valid_; }
    int Refused() const { return refused_; }
    // The field and the text a row puts back into the main window; false for no such row.
    bool RowValue(int row, C& field, std::string& text) const;

    // The line under the progress bar: empty, the run under way, or the count of the points.
    std::string StatusText() const;
    // The state column of a point's row.
    static std::string RowState(const TSweepPoint& point);
    // The table's column titles: the input, the state, then each quantity.
    std::vector<std::string> TableHeaders() const;
    // The table as CSV: its column titles (the quantities' captions with their
    // units), then one line per point run, its state and the texts it shows;
    // the points a cancelled run never reached are left out.
    std::string Csv() const;

    // The captions of the inputs and quantities, and of the input of the
    // points shown, again in the language and units in use (from the flow
    // of the last Reset; nothing computed).
    void RefreshTexts();
    // The numbers held in the system from written again in the system to:
    // the inputs' texts and ranges, the scenario the points replay, the points
    // shown (their values and the panels' texts).
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);

private:
    enum class State { Idle, Running, Shown, Failed };
    // Cancels the run under way and waits for its thread.
    void Stop();

    const TMainFlow* flow_ = nullptr;  // the main window's, from Reset
    TStudySource source_;
    std::vector<TSweepPoint> points_;
    std::string key_;      // the input of the points shown
    C field_ = C::Count;   // its control
    std::string caption_;  // its caption
    TQuantity kind_ = TQuantity::Ratio;  // what its values are
    int total_ = 0;
    int done_ = 0, valid_ = 0, refused_ = 0;
    bool endedCancelled_ = false;  // the points shown were cut short
    State state_ = State::Idle;
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    // Counts the runs and the restarts: what an earlier run sends back once the
    // study has moved on is dropped.
    int run_ = 0;
};

}  // namespace kelvara
