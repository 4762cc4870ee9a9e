// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Second principe": the second-law figures of the cycle on show, as a table
// (caption, one row per component, totals), the exergy destroyed per
// component as bars, largest first, and the four outside temperatures the user
// may type (°C or °F, the system in use; empty: the internal stream's
// temperature). Not modal; refilled after every calculation and after each
// outside temperature accepted.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exergy/Exergy.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "exergy/ExergyTable.h"

namespace kelvara {

class TMainFlow;

// The four exchanges with the outside whose temperature may be typed.
using TBoundaryField = TBoundarySide;
inline constexpr int kBoundaryFieldCount = 4;

struct TBoundaryFieldInfo {
    TBoundaryField field;
    const char* caption;  // the field's label in the window, as written (FieldCaption translates it)
    const char* key;      // its key in the settings file (the command line's name)
};
const std::array<TBoundaryFieldInfo, kBoundaryFieldCount>& BoundaryFields();
// The label of a field in the language in use ("Eau glacée (évaporateur)").
std::string BoundaryCaption(TBoundaryField f);
// The title over the four fields in the language and units in use
// ("Températures extérieures (°C)").
std::string BoundaryGroupTitle();

// One bar of the chart: a component and the exergy it destroys.
struct TExergyBar {
    std::string name;
    double ExD = 0;     // kW
    double share = 0;   // of the exergy destroyed
    std::string label;  // "1.234 kW (45.6 %)" (the units in use); without the share when the total destroyed is not positive
};

class TSecondLaw {
public:
    // The window's title as written; Title() in the language in use.
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("SecondLaw", "Second principe");
    static std::string Title() { return translate("SecondLaw", kTitle); }
    static constexpr const char* kHelpKeyword = "html/secondlaw.html";
    // Below this a component's destruction shows as 0.000 in the table: it
    // gets no bar.
    static constexpr double kNoDestruction = 0.0005;  // kW

    // A text typed into a field: empty, or a temperature in the units in use
    // (°C or °F) above absolute zero. An accepted text is in force at once; a refused one leaves the
    // value in force before it. Returns Problem(f).
    std::string TypeText(TBoundaryField f, std::string text);
    const std::string& Text(TBoundaryField f) const { return texts_[Index(f)]; }
    // Why the text of f is refused ("" when it is in force).
    const std::string& Problem(TBoundaryField f) const { return problems_[Index(f)]; }
    // The temperature of f in force, °C whatever the units shown; none: the internal stream's.
    std::optional<double> Value(TBoundaryField f) const { return values_[Index(f)]; }
    // The temperatures in force as the figures take them (K).
    TExergyBoundaries Boundaries() const;
    // "Températures des boucles": the four fields take the entropic mean
    // temperatures of the project's water loops at the duties on show
    // (TMainFlow::LoopBoundaries), written in the units in use. False, with
    // nothing changed, when the project has no loops or no cycle computed.
    bool TakeLoopTemperatures(const TMainFlow& flow);
    static bool LoopTemperaturesAvailable(const TMainFlow& flow);

    // Takes the figures of the cycle on show; none when it is not computed,
    // why then says why (the flow's reason, "" for none). T0 (K) is the
    // reference the caption names when there are no figures.
    void Remplir(const std::optional<TExergy>& figures, const std::string& why = {}, double T0 = 298.15);
    // The same from the main window's flow.
    void Remplir(const TMainFlow& flow);

    bool Computed() const { return figures_.has_value(); }
    const std::optional<TExergy>& Figures() const { return figures_; }
    // The table of the figures (empty when the cycle is not computed).
    const TExergyTable& Table() const { return table_; }
    // What the figures are measured against (T0, internal or outside
    // boundary temperatures), also when the cycle is not computed.
    const std::string& Caption() const { return caption_; }
    // The table's column titles, also when it has no rows.
    static std::vector<std::string> Header();
    // "Cycle non calculé" (with its reason) when there are no figures, else "".
    const std::string& Status() const { return status_; }
    // The figures' warnings, one line each.
    std::vector<std::string> Warnings() const;
    // The components that destroy exergy, largest first (a negative
    // destruction, from an outside temperature on the wrong side, last).
    const std::vector<TExergyBar>& Bars() const { return bars_; }
    // What Ctrl+C copies: the table as tab-separated lines, or the status
    // line when there is no table.
    std::string CopyText() const;

    // The table, caption, status, bar labels and refusals again in the
    // language and units in use, from the figures held (nothing computed).
    void RefreshTexts();
    // The temperatures typed written again in the system to; the values in
    // force stay as they are. A text that is no number stays as typed.
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);

private:
    // Reads texts_[i]: its refusal, or the value it puts in force.
    void Check(std::size_t i);
    void MakeTexts();
    static std::size_t Index(TBoundaryField f) { return static_cast<std::size_t>(f); }

    std::array<std::string, kBoundaryFieldCount> texts_{};
    std::array<std::string, kBoundaryFieldCount> problems_{};
    std::array<std::optional<double>, kBoundaryFieldCount> values_{};
    std::optional<TExergy> figures_;
    TExergyTable table_;
    std::string caption_;
    std::string status_ = "Cycle non calculé";
    std::string why_;     // why the cycle is not computed, as the flow says it
    double T0_ = 298.15;  // K, the reference named when there are no figures
    std::vector<TExergyBar> bars_;
};

}  // namespace kelvara
