// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window without its widgets: the working state (pair, cycle, cycle
// object, refrigerant flow, limits, project record), every control's text,
// level, visibility and enabled state, and the calculation flow run by the
// window's event handlers. A window binds its widgets to this object: it
// passes what the user types and the events to it, then copies the controls'
// state back; the command line runs the same object without a screen.
//
// Messages for the user go through ShowMessage. The public handlers catch what
// the window itself would not catch and show its text (the general error
// report), then return. The cycle drivers write the panels through
// TDriverPanel, which the flow implements.

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cycles/SingleEffect.h"
#include "exergy/Exergy.h"
#include "mainwindow/Controls.h"
#include "mainwindow/CycleDriver.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/Diagram.h"
#include "mainwindow/DriverPanel.h"
#include "mainwindow/InputDomains.h"
#include "mainwindow/PointsTable.h"
#include "storage/Machine.h"
#include "storage/Preferences.h"
#include "storage/ProjectFile.h"

namespace kelvara {

struct TProfilGAX;
class TColonne;

// What the window does besides its controls: drawing and the cursor. Unset
// hooks do nothing. The two drawing hooks run once the diagram (Oldham()) holds
// what was just drawn: the chart redraws from it.
struct TFlowHooks {
    std::function<void()> ConstruireOldham;  // the pair's diagram background changed
    std::function<void()> TracerCycle;       // the current cycle was drawn again
    std::function<void(bool)> BusyCursor;    // hourglass on (true) or back to normal
};

class TMainFlow final : private TDriverPanel {
public:
    // The window as designed: design texts in the fields, nothing selected yet.
    TMainFlow();
    ~TMainFlow();
    TMainFlow(const TMainFlow&) = delete;
    TMainFlow& operator=(const TMainFlow&) = delete;

    // Characters of the longest number the flow writes into a panel field: a
    // longer one is written in exponent form rather than cut. The window makes
    // its fields wide enough for them.
    static constexpr std::size_t kFieldChars = 10;

    TFlowHooks Hooks;
    // Whether the diagram (Oldham()) follows the flow. A flow that nobody looks
    // at (a point of a parametric study) skips its lines: nothing else reads them.
    bool DrawDiagram = true;

    // --- creation and menus ---------------------------------------------------
    // Copies the limits of the preferences and selects cycle 0 as its menu entry does.
    void FormCreate(const TPreferences& prefs);
    // The menu entries of the six cycles.
    void MenuItemLiBrSEClick() { SelectCycle(TCycleKind::LiBrSingleEffect); }
    void MenuItemLiBrParalleleClick() { SelectCycle(TCycleKind::LiBrDoubleParallel); }
    void MenuItemLiBrSerie1Click() { SelectCycle(TCycleKind::LiBrDoubleSeriesHPMP); }
    void MenuItemLiBrSerie2Click() { SelectCycle(TCycleKind::LiBrDoubleSeriesMPHP); }
    void MenuItemNH3SEClick() { SelectCycle(TCycleKind::NH3SingleEffect); }
    void MenuItemNH3GAXClick() { SelectCycle(TCycleKind::NH3GAX); }
    void SelectCycle(TCycleKind cycle);
    // The menu entry of index 0..5; any other index selects nothing.
    void SelectCycle(int index);
    // "Fichier" > "Options": the preferences window has closed; copy its limits.
    // Nothing is recomputed: the new limits show at the next refresh.
    void MenuOptionClick(const TPreferences& prefs);
    // "Fichier" > "Ouvrir" once the dialog gave a file: reads the project and
    // selects its cycle with the file's values. False when the file could not be
    // used (a message says why; the window keeps what it had).
    bool MenuOpenClick(const std::filesystem::path& file);
    // "Fichier" > "Enregistrer" once the dialog gave a file: writes the record
    // from the fields. False when nothing was written (a message says why).
    bool MenuEnregistrerClick(const std::filesystem::path& file);

    // --- the project, undo, live inputs ------------------------------------------
    // What a project holds besides its cycle: the texts of the pair's input
    // fields (in InputFields order), the two options, the duty's text and the
    // column's plate count (0 for the water-lithium bromide cycles).
    struct TInputState {
        std::vector<std::string> texts;
        std::array<bool, 2> options{};
        std::string qevap;
        int plates = 0;
        bool operator==(const TInputState&) const = default;
    };
    TInputState Inputs() const;
    // The file the project was opened from or last saved to; empty for a
    // project not saved yet (a cycle chosen from the menu starts one).
    const std::filesystem::path& ProjectPath() const { return projectPath_; }
    // Inputs changed since the project was opened, saved or started, or the
    // machine or the loops (a machine sized, dropped, loops typed).
    bool Modified() const { return Inputs() != saved_ || machine_ != savedMachine_ || loops_ != savedLoops_; }
    // The window's title: the cycle's caption, then the project's file name,
    // then " *" while modified.
    std::string WindowTitle() const;
    // "Cycle" > "Valeurs par défaut": the cycle's default inputs, options
    // unticked, 4 plates, 100 kW; computed as Enter does (one undo entry).
    void MenuDefaultsClick();
    // Up/Down or the mouse wheel over an input field: moves its value by steps
    // units (0.1 K for temperatures and the glide, 0.01 for efficiencies and
    // for the purity in %), ten times that when large, and computes at once as
    // Enter does. False when nothing moved: not an input field the cycle uses,
    // a text that is not a number, or a value the step would take out of the
    // field's domain (the field stops at its edge, with no message).
    bool StepField(C field, int steps, bool large);
    // Ctrl+Z / Ctrl+Y: each Enter, step, option click, balancing, typed duty
    // or plate count is one entry. Choosing or opening a cycle starts afresh.
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // --- typing and keys --------------------------------------------------------
    // The user edits the text of an input field (no recompute until Enter).
    // The field typed last is the one an input refusal names first.
    void SetFieldText(C field, std::string text);
    // A key in an input field other than the purity; Enter (13) recomputes.
    void LeditKeyPress(C field, char key);
    // A key in the purity field; Enter also sets the pair's diagram up again.
    void LeditWRef1KeyPress(char key);
    // The user edits "Evaporateur" (LEditQEvap): sets the text and, when it
    // changed, runs LEditQEvapChange. A duty that is not a number, or not
    // positive and finite (InputDomain), is refused with a message and the
    // field keeps the duty it had. False when the field cannot be typed in
    // (the result panel is disabled).
    bool TypeQEvap(std::string text);
    // "Equilibrer" / "Ajuster GAX".
    void ButtonEqClick();
    // "propriétés thermo.": shows the points table under the window's caption.
    void ButtonTabClick();
    // "Colonne de Rectification": the column the column window opens on, the
    // cycle's own. nullptr when the button is hidden or disabled, or when the
    // cycle holds no computed column (a message says so). The window is modal:
    // once it has closed (TFicheColonneModel::FormClose wrote its plate count
    // back), call BtnColClosed.
    //   if (TColonne* c = flow.BtnColClick()) { window.Afficher(*c); ...; flow.BtnColClosed(); }
    TColonne* BtnColClick();
    // "Profil Gax": the GAX exchanger profile the profile window draws (with
    // DebitRef()). nullptr when the button is hidden or disabled: a cycle whose
    // calculation failed or whose inputs were refused has no profile to show
    // (the button says why in its hint). A cycle that only failed its check
    // (crossing profiles) shows the profile its check computed: that is where
    // the crossing is seen.
    const TProfilGAX* BtnGAXClick() const;
    // The column of the ammonia-water cycle in force (nullptr for the others).
    TColonne* Colonne() { return driver_ ? driver_->Colonne() : nullptr; }
    // The column window has closed: the cycle is computed again, which searches
    // the reflux for the column's plate count, and the panels are refreshed.
    void BtnColClosed();
    // A click on an item of the option group of the ammonia-water panel
    // (0 "Colonne de rectification", 1 "Récup Qrectification"), the box now
    // showing checked. Nothing while the group is hidden or the item disabled.
    void CheckGroup1ItemClick(int item, bool checked);

    // --- language and units ----------------------------------------------------------
    // The user chose another unit system: every number typed in an input field
    // (and the evaporator duty) is written again in it, the system becomes the
    // one in use, and the texts follow (RefreshTexts). Nothing is computed: the
    // cycle keeps what it holds. Texts that are no number stay as typed.
    void ChangeUnits(TUnitSystem to);
    // Every text the flow shows written again from its state and results in
    // the language and units in use (captions, panels, hints, points table,
    // diagram titles), without computing the cycle. The input fields keep what
    // was typed.
    void RefreshTexts();
    // The text a panel field shows for a value given in the panels' SI units
    // (°C, K, kW, kg/s, %), in the units in use, as Put writes it.
    static std::string FieldText(C c, double si, int siDecimals);
    // The value, in the panels' SI units, of a text typed in a panel field in
    // the units in use (ConversionError when it is no number).
    static double FieldValue(C c, std::string_view text);
    static bool TryFieldValue(C c, std::string_view text, double& si);

    // --- the operations of the flow (used by the handlers above) ---------------
    void FluidInit();
    void Init_Data();
    void Process_Init();
    void CalculProcess();
    void UpdateForm();
    void UpdatePannelcontrol();
    void UpdatePannelCycleRes();
    void LEditQEvapChange();
    using TDriverPanel::PbTypeMax;
    using TDriverPanel::PbTypeMin;

    // --- state --------------------------------------------------------------------
    const TControlState& Control(C c) const { return controls_[static_cast<std::size_t>(c)]; }
    const std::string& Text(C c) const { return Control(c).text; }
    // Enabled as the user sees it: the fields of a disabled panel are greyed too.
    bool EffectiveEnabled(C c) const;
    // The last reading of the inputs refused them (a text that is not a
    // number, or a value outside its domain): the cycle holds nothing computed
    // from the fields, and its field values (CycleFields) are not numbers.
    bool InputsRefused() const { return inputsRefused_; }
    // The numbers in the input fields the current cycle uses (NaN for a text
    // that is not one, and for every other control).
    TInputValues InputValues() const;

    // The pair in force (that of cycle 0 before the first selection).
    TWorkingPair Fluide() const { return fluide_.value_or(TWorkingPair::H2OLiBr); }
    TCycleKind CycleKind() const { return cycle_; }
    double DebitRef() const override { return debitRef_; }  // kg/s of refrigerant
    bool Opening() const { return opening_; }
    double DTcristMin() const override { return dtCristMin_; }
    double RCMax() const override { return rcMax_; }
    double PinchMin() const override { return pinchMin_; }
    double ToleranceBilan() const override { return toleranceBilan_; }
    // Reference temperature of the second-law figures, K.
    double T0() const { return t0_; }
    // Outside temperatures typed for the second-law figures (none: internal).
    const TExergyBoundaries& ExergyBoundaries() const { return exergyBoundaries_; }
    void SetExergyBoundaries(const TExergyBoundaries& b) { exergyBoundaries_ = b; }
    // The machine sized by "Dimensionner" (off-design window) and the loops
    // typed there: part of the project, saved and opened with it. Choosing a
    // cycle from the menu starts a new project and drops the machine with the
    // design point it was sized at; the loops, the site's water whatever the
    // cycle, stay. A machine is always one of the cycle on show.
    const std::optional<TMachine>& Machine() const { return machine_; }
    void SetMachine(std::optional<TMachine> m) { machine_ = std::move(m); }
    const TLoops& Loops() const { return loops_; }
    void SetLoops(const TLoops& l) { loops_ = l; }
    // The cycle on show is valid and its results are on show (not a refused
    // or failed calculation).
    bool ResultsOnShow() const;
    // The second-law figures of the cycle on show: none unless ResultsOnShow.
    std::optional<TExergy> Exergy() const;
    // The outside temperatures the loops of the project give the second-law
    // figures: each heat at the entropic mean temperature of the water that
    // takes or gives it at the duties on show (the cooling water through the
    // absorber then the condenser in series; in parallel both branches leave
    // alike). None while a loop has no flow or the cycle is not computed.
    std::optional<TExergyBoundaries> LoopBoundaries() const;
    // The names of the components those figures list for the cycle on show,
    // in their order, whether it is computed or not (none without a cycle).
    std::vector<std::string> ExergyComponents() const;

    const std::string& Caption() const { return caption_; }
    int Picture() const { return picture_; }
    const TDiagramSettings& Diagram() const { return diagram_; }
    // The cycle diagram as the chart shows it.
    const TDiagram& Oldham() const { return oldham_; }
    // What "Profil Gax" hands its window: the GAX exchanger profile of the
    // current cycle (kJ/kg of refrigerant, K), with DebitRef(); nullptr unless
    // the GAX cycle is selected.
    const TProfilGAX* ProfilGAX() const;
    const std::array<TCheckItem, 2>& CheckGroup1() const { return checkGroup1_; }
    // Whether the cycle in force returns its rectifier's heat (as last read:
    // the box may have been unticked on screen since).
    bool RecupRect() const { return driver_ && driver_->OptRecupRect(); }

    // Why the cycle in force is not computed although its inputs were read: the
    // first failure its calculation showed (a solver message, a state outside
    // the mixture's range, a reflux not found, a result that is not a finite
    // number) or the input refused. Empty when it is computed, or when only its
    // check failed (the control panel flags which limit).
    const std::string& NotComputedWhy() const { return why_; }

    // The cycle object; nullptr before the first selection.
    TSingleEffect* CurrentCycle() { return driver_ ? &driver_->Cycle() : nullptr; }
    const TSingleEffect* CurrentCycle() const { return driver_ ? &driver_->Cycle() : nullptr; }
    // Every numeric field of the cycle object, named as in its class; NaN
    // values while the inputs are refused.
    std::vector<TNamedValue> CycleFields() const;
    TMixture* FluidModel() const { return fluidModel_.get(); }
    const TProjectData& ProjectData() const { return projectData_; }
    const TPointsTable& PointsTable() const { return pointsTable_; }

private:
    // --- the panels as the drivers write them (TDriverPanel) --------------------
    TControlState& Ctl(C c) override { return controls_[static_cast<std::size_t>(c)]; }
    void Put(C c, double value, int decimals) override;
    void SetLevel(C c, Level level) override { Ctl(c).level = level; }
    double Field(C c) const override;
    TCheckItem& CheckItem(int item) override { return checkGroup1_.at(static_cast<std::size_t>(item)); }

    // Writes LEditQEvap; a changed text runs LEditQEvapChange, as the widget does.
    void WriteQEvap(const std::string& text);
    // Refrigerant flow for a duty of x kW: x / QEvap, or 0 while QEvap is not a
    // usable divisor (a cycle never computed).
    double Debit(double x) const;
    bool UsableQEvap() const;

    // Reads the inputs the cycle uses and checks them against their domains
    // before the cycle sees any: ConversionError or TInputError, the field
    // marked, at the first refusal.
    void CheckInputDomains();
    // An input refused: flagged as an error, with the reason in its hint.
    void MarkInput(C field, const std::string& why);
    void ClearInputMarks();
    // The control panel of a cycle whose inputs were refused: nothing computed.
    void ShowControlNotComputed();
    // InitCycle and Verifier on the inputs the cycle holds, under watch: sets
    // checkPassed_, and why_ when the check showed a failure.
    void Checked();
    // The cycle is not computed only for what the balancing button repairs:
    // the button stays enabled as the way out.
    bool BalanceIsTheWayOut() const;
    // The tooltip of each control field flagged by a limit: what to change.
    void ShowFlagHints();
    // The captions and button texts of the window in the language and units in use.
    void ShowCaptions();
    // "Profil Gax" enabled only on a profile computed from the inputs in force.
    void ShowProfileAvailable();

    void DoSelect(TCycleKind cycle);
    // Puts a state back into the fields and options and computes it.
    void ApplyInputs(const TInputState& state);
    // Ends an action the user can undo: what it changed becomes one entry.
    void Commit();
    // A project opened or a cycle chosen: no history, nothing modified.
    void StartHistory();
    void DoRecompute(bool purity);
    void DoButtonEq();
    void DoOptionClick();
    // The column button and the schematic follow the options the cycle holds.
    void ShowOptions();
    void TracerCycle();
    void Busy(bool on);
    // Runs a step that computes the cycle (the calculation, the balancing)
    // while noting what it shows. A failure among the messages, an error raised
    // inside or a result that is not a finite number makes the cycle not
    // computed (Valide false, why_ says why) and takes it off the diagram.
    template <typename F>
    void Computed(F&& step);
    // The cycle has failed: not computed, why, and nothing drawn on the diagram.
    void NotComputed(std::string why);
    // Runs a handler; an error it lets through is shown as the general error report.
    template <typename F>
    void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(e);
        }
    }
    static void ReportError(const std::exception& e);

    std::array<TControlState, kControlCount> controls_{};
    std::array<TCheckItem, 2> checkGroup1_{};
    // Unset before the first selection, so that it always sets the pair up.
    std::optional<TWorkingPair> fluide_;
    TCycleKind cycle_ = TCycleKind::LiBrSingleEffect;
    double debitRef_ = 0;
    bool opening_ = false;
    double dtCristMin_ = 2, rcMax_ = 15, pinchMin_ = 5, toleranceBilan_ = 0.01, t0_ = 298.15;
    TExergyBoundaries exergyBoundaries_;
    std::optional<TMachine> machine_;
    TLoops loops_;
    std::string caption_;
    int picture_ = 0;
    TDiagramSettings diagram_;
    TDiagram oldham_;
    std::unique_ptr<TCycleDriver> driver_;
    std::unique_ptr<TMixture> fluidModel_;
    TProjectData projectData_;
    TPointsTable pointsTable_;
    int qevapDepth_ = 0;  // nesting of LEditQEvapChange
    // Whether the inputs last read passed the check: a calculation that failed
    // leaves Valide false, and the next one (the column window closed, the
    // balancing) starts again from the check.
    bool checkPassed_ = false;
    std::string why_;  // see NotComputedWhy
    bool inputsRefused_ = false;
    TEditStamps edited_{};  // when each input field was last typed in
    std::filesystem::path projectPath_;
    TInputState saved_;      // as opened, saved or started
    std::optional<TMachine> savedMachine_;  // likewise
    TLoops savedLoops_;
    TInputState committed_;  // as the last undo entry left it
    std::vector<TInputState> undo_, redo_;
    // The section of the project being opened: applied by the selection.
    std::optional<TProjectExtras> openingExtras_;
    std::uint64_t editClock_ = 0;
};

}  // namespace kelvara
