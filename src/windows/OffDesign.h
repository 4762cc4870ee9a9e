// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Hors dimensionnement": the off-design window without its widgets. The three
// external water loops typed (inlet temperature, flow, specific heat) and the
// cooling arrangement; "Dimensionner" sizes the machine at the main window's
// design point (rating/Rating.h, SizeMachine); "Simuler" rates it at the loops
// as typed now and shows the point through a flow of its own (ShowInFlow), so
// that its flags are the program's; the performance curves (capacity and COP
// against the hot-water inlet, one curve per cooling-water inlet) are computed
// on a thread of their own (OffDesignCurve.h).
//
// Units: loop temperatures in °C, flows in kg/s, specific heat in kJ/(kg·K),
// heats in kW, UA in kW/K.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/Controls.h"
#include "messages/MessageText.h"
#include "rating/Rating.h"
#include "runs/Scenario.h"
#include "storage/Machine.h"

namespace kelvara {

class TMainFlow;
class TPreferences;

// The nine loop fields, loop by loop.
enum class TLoopField : std::uint8_t {
    HotTin, HotFlow, HotCp, CoolingTin, CoolingFlow, CoolingCp, ChilledTin, ChilledFlow, ChilledCp
};
inline constexpr int kLoopFieldCount = 9;

struct TLoopFieldInfo {
    TLoopField field;
    const char* key;      // object name in the window ("HotTin")
    const char* caption;  // "Température d'entrée (°C)", ... as written in SI (LoopFieldCaption: in use)
};
const std::array<TLoopFieldInfo, kLoopFieldCount>& LoopFields();
// The captions of the three loops, in order: hot, cooling, chilled (as written).
const std::array<const char*, 3>& LoopCaptions();
// A loop's caption (0 hot, 1 cooling, 2 chilled) and a field's, in the
// language and units in use ("Température d'entrée (°C)").
std::string LoopCaption(int loop);
std::string LoopFieldCaption(TLoopField f);

// A line of the machine's or the point's table: caption, value as shown, unit.
struct TOffDesignRow {
    std::string caption, value, unit;
};

// A flag of the rated point's control panel, as the main window shows it.
struct TOffDesignFlag {
    C control;
    TControlState state;
};

// The scenario that sets a flow up for the machine's points: its cycle, its
// efficiencies and the limits of the preferences (the internal temperatures
// and the duty come from each point).
ScenarioArgs RatingBase(const TMachine& machine, const TPreferences& prefs);

class TOffDesign {
public:
    // The window's title as written; Title() in the language in use.
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("OffDesign", "Hors dimensionnement");
    static std::string Title() { return translate("OffDesign", kTitle); }
    static constexpr const char* kHelpKeyword = "html/offdesign.html";

    TOffDesign();
    ~TOffDesign();
    TOffDesign(const TOffDesign&) = delete;
    TOffDesign& operator=(const TOffDesign&) = delete;

    // --- the loops ----------------------------------------------------------------
    // A text typed into a field, in the units in use (°C or °F, kg/s or
    // lb/min, kJ/(kg·K) or Btu/(lb·°F)). An accepted text is in force at once; a
    // refused one (not a number, out of range) is not used: the field keeps
    // its text and says why (Problem), the value before it stays in force but
    // nothing is sized or rated until it is put right. Returns Problem(f).
    std::string TypeText(TLoopField f, std::string text);
    const std::string& Text(TLoopField f) const { return texts_[Index(f)]; }
    const std::string& Problem(TLoopField f) const { return problems_[Index(f)]; }
    void SetArrangement(TCoolingArrangement a) { loops_.arrangement = a; }
    TCoolingArrangement Arrangement() const { return loops_.arrangement; }
    // The loops in force (the last accepted values).
    const TLoops& Loops() const { return loops_; }
    // Every field accepted; otherwise why not (the first field refused).
    bool LoopsAccepted() const { return FirstProblem().empty(); }
    std::string FirstProblem() const;
    // Puts loops into the fields (a project opened, the window opened on a
    // flow that holds them).
    void LoadLoops(const TLoops& loops);
    // What the fields hold before anything else: hot water 100 °C, 5 kg/s;
    // cooling water 25 °C, 10 kg/s (series); chilled water 12 °C, 4.78 kg/s.
    static TLoops DefaultLoops();
    // Loops that suit the main window's design point: chilled water 7 K above
    // the evaporator and cooled by 5 K, cooling water 6 K below the colder of
    // absorber and condenser and warmed by 5 K over both, hot water 10 K
    // above the (HP) desorber and cooled by 5 K; DefaultLoops when the
    // cycle is not a computed water-lithium bromide one.
    static TLoops SuggestLoops(const TMainFlow& flow);
    // Loops a user typed: every flow positive (a flow never given holds 0).
    static bool Typed(const TLoops& loops);

    // What the flow holds (a project opened, the window opened again): its
    // loops when it holds typed ones that differ from those in force, its
    // machine when it differs from the window's. True when something came in.
    bool Take(const TMainFlow& flow, const TPreferences& prefs);

    // --- Dimensionner ---------------------------------------------------------------
    // Whether the cycle on show can be sized, and why not (the button's tooltip).
    void Follow(const TMainFlow& flow);
    bool CanSize() const { return SizeWhy().empty(); }
    // The cycle's reason first, then a loop field refused.
    std::string SizeWhy() const;
    // Sizes the machine at the flow's design point with the loops in force.
    // True when sized: the machine replaces the previous one and the rated
    // points go. A refusal keeps the previous machine; SizingMessage says why.
    bool Dimensionner(const TMainFlow& flow, const TPreferences& prefs);
    // In the language in use (the sizing's own refusals are written as the models write them).
    std::string SizingMessage() const { return MessageText(sizingMessage_); }
    // A machine from elsewhere (the project opened); none forgets it.
    void SetMachine(std::optional<TMachine> machine, const TPreferences& prefs);
    const std::optional<TMachine>& Machine() const { return machine_; }
    // What the machine table shows (empty without a machine).
    std::vector<TOffDesignRow> MachineRows() const;
    // One line naming the machine and its design loops ("" without one).
    std::string MachineCaption() const;
    // The scenario of the machine's points (valid with a machine).
    const ScenarioArgs& Base() const { return base_; }

    // --- Simuler ------------------------------------------------------------------
    bool CanRate() const { return RateWhy().empty(); }
    std::string RateWhy() const;
    // Rates the machine at the loops in force. The point is shown on a flow
    // of its own, never the main window's. True when the point is valid; a
    // point that is not stays out of the results, which keep the last valid
    // one marked as previous.
    bool Simuler();
    // The last attempt (none before the first).
    const std::optional<TRatingPoint>& Attempt() const { return attempt_; }
    // "Point valide" or why the point is not one, with the messages.
    std::string AttemptStatus() const;
    bool AttemptValid() const { return attempt_ && attempt_->valide; }
    // The results shown: those of the last valid point.
    bool HasResult() const { return result_.has_value(); }
    // The results are those of an earlier point (the last attempt failed, or
    // the machine or the loops changed since).
    bool ResultIsPrevious() const { return HasResult() && previous_; }
    // The line above the results: the loops they are for, and "(résultats
    // précédents)" when they are earlier ones.
    std::string ResultCaption() const;
    std::vector<TOffDesignRow> ResultRows() const;
    // The control panel of the point as the main window would show it.
    const std::vector<TOffDesignFlag>& Flags() const { return flags_; }

    // The refusals, the reasons, the sizing message and the rated points
    // (rated again at their loops: their messages and control panel) in the
    // language and units in use (the tables and captions are made when asked for).
    void RefreshTexts();
    // The loop fields' texts written again in the system to (the values in
    // force stay).
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);

private:
    static std::size_t Index(TLoopField f) { return static_cast<std::size_t>(f); }
    // The machine rated at loops, shown through a flow of its own: the point
    // and the flow's control panel.
    struct TRated {
        TRatingPoint point;
        std::vector<TOffDesignFlag> flags;
    };
    TRated Rate(const TLoops& loops) const;
    // The attempt and the results rated again at their own loops.
    void RateAgain();
    double& ValueOf(TLoopField f);

    std::array<std::string, kLoopFieldCount> texts_{};
    std::array<std::string, kLoopFieldCount> problems_{};
    TLoops loops_;
    std::string cycleWhy_ = "Cycle non calculé";
    std::string sizingMessage_;
    std::string sizingKind_;             // "why" when the message is the window's own refusal
    const TMainFlow* flow_ = nullptr;    // the flow last followed
    std::optional<TMachine> machine_;
    ScenarioArgs base_;
    std::optional<TRatingPoint> attempt_;
    std::optional<TRatingPoint> result_;
    TLoops attemptLoops_, resultLoops_;
    bool previous_ = false;
    std::vector<TOffDesignFlag> flags_;
};

}  // namespace kelvara
