// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state, the cycle selection and the calculation flow.

#include "mainwindow/MainFlow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "column/Colonne.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/Units.h"
#include "mainwindow/DriverFactory.h"
#include "mainwindow/MessageKinds.h"
#include "messages/MessageText.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {
// Texts of the window design that the flow does not rewrite at once.
struct TDesign {
    C control;
    const char* caption;
    const char* text;
};
constexpr TDesign kDesign[] = {
    {C::LEditRC, QT_TRANSLATE_NOOP("MainFlow", "Taux de recirculation (-)"), ""},
    {C::LEditPinchAbs_Cond, "Pincement Cond. HP/Des. BP (°C)", ""},
    {C::LEditBilan, QT_TRANSLATE_NOOP("MainFlow", "Bilan Récupération (%)"), ""},
    {C::LEditCOP, QT_TRANSLATE_NOOP("MainFlow", "COP"), ""},
    {C::ButtonEq, "", QT_TRANSLATE_NOOP("MainFlow", "Equilibrer ?")},
    {C::LEditQEvap, QT_TRANSLATE_NOOP("MainFlow", "Evaporateur"), "100"},
    {C::LEditQAbs, QT_TRANSLATE_NOOP("MainFlow", "Absorbeur"), ""},
    {C::LEditQCond, QT_TRANSLATE_NOOP("MainFlow", "Condenseur"), ""},
    {C::LEditQdes, QT_TRANSLATE_NOOP("MainFlow", "Désorbeur "), ""},
    {C::LEditQHX_BP, QT_TRANSLATE_NOOP("MainFlow", "Echangeur solution"), ""},
    {C::LEditWp, QT_TRANSLATE_NOOP("MainFlow", "Pompe"), ""},
    {C::LEditFlowRef, QT_TRANSLATE_NOOP("MainFlow", "Refrigérant "), ""},
    {C::LEditFlowPauvre, QT_TRANSLATE_NOOP("MainFlow", "Solution pauvre"), ""},
    {C::LEditFlowRiche, QT_TRANSLATE_NOOP("MainFlow", "Solution riche "), ""},
    {C::LEditReflux, QT_TRANSLATE_NOOP("MainFlow", "Reflux"), ""},
    {C::Label4, "", "HP"},
    {C::ButtonTab, "", QT_TRANSLATE_NOOP("MainFlow", "propriétés thermo.")},
    {C::BtnCol, "", QT_TRANSLATE_NOOP("MainFlow", "Colonne de Rectification")},
    {C::BtnGAX, "", QT_TRANSLATE_NOOP("MainFlow", "Profil Gax")},
    {C::ButtonCalc, "", QT_TRANSLATE_NOOP("MainFlow", "calculette")},
    {C::Button1, "", QT_TRANSLATE_NOOP("MainFlow", "Special")},
};
// The first failure among the texts a calculation showed; empty when none.
std::string FirstFailure(const std::vector<std::string>& shown) {
    for (const std::string& text : shown)
        if (KindOfMessage(text) == MessageKind::Failure) return text;
    return {};
}

// The first result or state point of a computed cycle that is not a finite
// number, named; empty when all are finite.
std::string FirstNonFinite(const std::vector<TNamedValue>& fields, const TSingleEffect& cycle) {
    for (const TNamedValue& v : fields)
        if (!std::isfinite(v.value)) return std::string(v.name);
    for (std::size_t i = 0; i < cycle.Points.size(); ++i) {
        const TEtat& e = cycle.Points[i];
        for (double v : {e.T, e.P, e.x, e.h, e.s, e.q})
            if (!std::isfinite(v)) return "point " + std::to_string(i);
    }
    return {};
}
}  // namespace

TMainFlow::TMainFlow() {
    // The design texts are SI; a program already working in another system
    // shows them in it (the command line's --units ip starts here).
    const TUnitSystem units = UnitSystemInUse();
    for (TWorkingPair pair : {TWorkingPair::H2OLiBr, TWorkingPair::NH3H2O})
        for (const auto& f : InputFields(pair))
            Ctl(f.control).text =
                ConvertFieldText(f.control, std::string(f.designText), TUnitSystem::SI, units, f.decimals);
    for (const auto& d : kDesign) Ctl(d.control).text = d.text;
    Ctl(C::LEditQEvap).text = ConvertFieldText(C::LEditQEvap, Text(C::LEditQEvap), TUnitSystem::SI, units, 1);
    Ctl(C::ButtonTab).enabled = false;
    for (C c : {C::BtnCol, C::ButtonCalc, C::Button1}) {
        Ctl(c).visible = false;
        Ctl(c).enabled = false;
    }
    ShowCaptions();
}

void TMainFlow::ShowCaptions() {
    for (TWorkingPair pair : {TWorkingPair::H2OLiBr, TWorkingPair::NH3H2O})
        for (const auto& f : InputFields(pair)) Ctl(f.control).caption = InputCaption(f);
    for (const auto& d : kDesign) {
        if (*d.caption) Ctl(d.control).caption = translate("MainFlow", d.caption);
        // The buttons' texts (the duty's and the balancing button's are the flow's).
        if (*d.text && d.control != C::LEditQEvap && d.control != C::ButtonEq)
            Ctl(d.control).text = translate("MainFlow", d.text);
    }
    Ctl(C::LEditPinchAbs_Cond).caption =
        Arg(translate("MainFlow", "Pincement Cond. HP/Des. BP (%1)"), {PanelUnit(C::LEditPinchAbs_Cond)});
    // The duty group's heading gives Btu/h in IP; the evaporator's duty is in tons there.
    if (UnitSystemInUse() == TUnitSystem::IP)
        Ctl(C::LEditQEvap).caption += " (" + std::string(PanelUnit(C::LEditQEvap)) + ")";
    checkGroup1_[0].caption = translate("MainFlow", "Colonne de rectification");
    checkGroup1_[1].caption = translate("MainFlow", "Récup Qrectification");
    if (!fluide_) {
        Ctl(C::ButtonEq).text = translate("MainFlow", "Equilibrer ?");
        return;
    }
    const TWorkingPair pair = Fluide();
    const TPairLabels& labels = PairLabels(pair);
    Ctl(C::LEditDT1).caption = MarginCaption(pair, C::LEditDT1);
    Ctl(C::LEditDT2).caption = MarginCaption(pair, C::LEditDT2);
    Ctl(C::LEditQDes_HP).caption = CycleText(labels.qdesHP);
    Ctl(C::LEditQHX_HP).caption = CycleText(labels.qhxHP);
    Ctl(C::LEditFlowRef_BP).caption = CycleText(labels.flowRefBP);
    Ctl(C::LEditFlowRef_HP).caption = CycleText(labels.flowRefHP);
    Ctl(C::ButtonEq).text = CycleText(labels.buttonEq);
    // Only a double effect of this pair hides it (the cycle before a change of
    // pair may still be one).
    if (driver_ && CycleInfo(cycle_).pair == pair && CycleInfo(cycle_).doubleEffect)
        Ctl(C::LEditQHX_HP).caption.clear();
    const TUnitSystem system = UnitSystemInUse();
    diagram_.PUnitName = UnitText(PressureOf(pair), system);
    diagram_.PUnitDiv = FromShown(PressureOf(pair), system, 1);
    diagram_.VapRefSerie = CycleText(labels.vapRefSerie);
    diagram_.liqRefSerie = CycleText(labels.liqRefSerie);
    oldham_.SetTitle(TSerieId::VapRefSerie, diagram_.VapRefSerie);
    oldham_.SetTitle(TSerieId::liqRefSerie, diagram_.liqRefSerie);
    if (driver_) caption_ = CycleText(CycleInfo(cycle_).caption);
}

std::string TMainFlow::FieldText(C c, double si, int siDecimals) {
    const TUnitSystem system = UnitSystemInUse();
    const TQuantity q = PanelQuantity(c);
    return FloatToStrFit(ConvertShown(q, TUnitSystem::SI, system, si), Decimals(q, system, siDecimals), kFieldChars);
}

namespace {
// A number typed in IP in the panels' SI units. Rounded to 1e-9 of the unit,
// far below any decimal shown: the same value typed in either system (185 °F,
// 85 °C) is then the same double, and the project saved the same file.
double FromTyped(C c, double typed) {
    const TUnitSystem system = UnitSystemInUse();
    const double si = ConvertShown(PanelQuantity(c), system, TUnitSystem::SI, typed);
    if (system == TUnitSystem::SI || !(std::abs(si) < 1e6)) return si;
    return NanoRounded(si);
}
}  // namespace

double TMainFlow::FieldValue(C c, std::string_view text) { return FromTyped(c, StrToFloat(text)); }

bool TMainFlow::TryFieldValue(C c, std::string_view text, double& si) {
    double v = 0;
    if (!TryStrToFloat(text, v)) return false;
    si = FromTyped(c, v);
    return true;
}

TMainFlow::~TMainFlow() = default;

void TMainFlow::ReportError(const std::exception& e) { ShowMessage(e.what()); }

void TMainFlow::Busy(bool on) {
    if (Hooks.BusyCursor) Hooks.BusyCursor(on);
}

void TMainFlow::TracerCycle() {
    // A cycle refused or failed is not drawn: its lines would be those of
    // inputs half read or of states that were not computed.
    if (!why_.empty())
        oldham_.EffacerCycle();
    else if (DrawDiagram && driver_ && fluidModel_)
        oldham_.TracerCycle(driver_->Cycle(), cycle_, *fluidModel_);
    if (Hooks.TracerCycle) Hooks.TracerCycle();
}

const TProfilGAX* TMainFlow::ProfilGAX() const { return driver_ ? driver_->ProfilGAX() : nullptr; }

void TMainFlow::Put(C c, double value, int decimals) { Ctl(c).text = FieldText(c, value, decimals); }

double TMainFlow::Field(C c) const { return FieldValue(c, Text(c)); }

bool TMainFlow::EffectiveEnabled(C c) const {
    if (InResultPanel(c) && !Control(C::PanelCycleRes).enabled) return false;
    return Control(c).enabled;
}

std::vector<TNamedValue> TMainFlow::CycleFields() const {
    std::vector<TNamedValue> out;
    if (driver_) driver_->ListFields(out);
    // Nothing was computed from the fields shown: what the cycle object holds
    // belongs to earlier inputs.
    if (inputsRefused_)
        for (TNamedValue& v : out) v.value = std::numeric_limits<double>::quiet_NaN();
    return out;
}

// --- creation and selection ------------------------------------------------------

void TMainFlow::FormCreate(const TPreferences& prefs) {
    Guard([&] {
        MenuOptionClick(prefs);
        opening_ = false;
        DoSelect(TCycleKind::LiBrSingleEffect);
    });
}

void TMainFlow::MenuOptionClick(const TPreferences& prefs) {
    dtCristMin_ = prefs.DTcristMin;
    rcMax_ = prefs.RCMax;
    pinchMin_ = prefs.PinchMin;
    toleranceBilan_ = prefs.ToleranceBilan;
    t0_ = prefs.T0 + kZeroCelsius;
}

namespace {

TExergyLayout ExergyLayoutOf(TCycleKind kind) {
    switch (kind) {
        case TCycleKind::LiBrSingleEffect: return TExergyLayout::LiBrSingleEffect;
        case TCycleKind::LiBrDoubleParallel:
        case TCycleKind::LiBrDoubleSeriesHPMP:
        case TCycleKind::LiBrDoubleSeriesMPHP: return TExergyLayout::LiBrDoubleEffect;
        case TCycleKind::NH3SingleEffect:
        case TCycleKind::NH3GAX: return TExergyLayout::NH3;
    }
    return TExergyLayout::LiBrSingleEffect;
}

}  // namespace

bool TMainFlow::ResultsOnShow() const {
    const TSingleEffect* cycle = CurrentCycle();
    return cycle && cycle->Valide && Control(C::PanelCycleRes).enabled;
}

std::optional<TExergy> TMainFlow::Exergy() const {
    if (!ResultsOnShow()) return std::nullopt;
    return ComputeExergy(*CurrentCycle(), ExergyLayoutOf(cycle_), debitRef_, t0_, exergyBoundaries_);
}

namespace {
// Entropic mean temperature of water warmed (heat > 0) or cooled from tIn, K:
// (Tout - Tin) / ln(Tout / Tin). None when it would leave below 0 K.
std::optional<double> WaterMeanTemperature(double tIn, double heat, const TLoop& loop) {
    const double tOut = tIn + heat / (loop.flow * loop.cp);
    if (!(tOut > 0) || !std::isfinite(tOut)) return std::nullopt;
    if (std::abs(tOut - tIn) < 1e-9 * tIn) return tIn;
    return (tOut - tIn) / std::log(tOut / tIn);
}
}  // namespace

std::optional<TExergyBoundaries> TMainFlow::LoopBoundaries() const {
    if (!ResultsOnShow()) return std::nullopt;
    for (const TLoop* l : {&loops_.hot, &loops_.cooling, &loops_.chilled})
        if (!(l->flow > 0) || !(l->cp > 0)) return std::nullopt;
    const TOutsideHeats q = OutsideHeats(*CurrentCycle(), ExergyLayoutOf(cycle_), debitRef_);
    const double hotIn = loops_.hot.Tin + kZeroCelsius, coolingIn = loops_.cooling.Tin + kZeroCelsius;
    TExergyBoundaries b;
    b.source = WaterMeanTemperature(hotIn, -q.source, loops_.hot);
    b.chilled = WaterMeanTemperature(loops_.chilled.Tin + kZeroCelsius, -q.chilled, loops_.chilled);
    if (loops_.arrangement == TCoolingArrangement::Series) {
        b.absorber = WaterMeanTemperature(coolingIn, q.absorber, loops_.cooling);
        b.condenser = WaterMeanTemperature(coolingIn + q.absorber / (loops_.cooling.flow * loops_.cooling.cp),
                                           q.condenser, loops_.cooling);
    } else {
        b.absorber = b.condenser = WaterMeanTemperature(coolingIn, q.absorber + q.condenser, loops_.cooling);
    }
    if (!b.source || !b.chilled || !b.absorber || !b.condenser) return std::nullopt;
    return b;
}

std::vector<std::string> TMainFlow::ExergyComponents() const {
    const TSingleEffect* cycle = CurrentCycle();
    return cycle ? ExergyComponentNames(*cycle, ExergyLayoutOf(cycle_)) : std::vector<std::string>{};
}

void TMainFlow::SelectCycle(TCycleKind cycle) {
    Guard([&] { DoSelect(cycle); });
}

void TMainFlow::SelectCycle(int index) {
    if (const std::optional<TCycleKind> cycle = CycleFromIndex(index)) SelectCycle(*cycle);
}

void TMainFlow::DoSelect(TCycleKind cycle) {
    const TCycleInfo& info = CycleInfo(cycle);
    if (!CycleAvailable(cycle)) {
        ShowMessage("Cycle non disponible dans cette version : " + std::string(info.caption));
        return;
    }
    if (fluide_ != info.pair) {
        fluide_ = info.pair;
        FluidInit();
    }
    cycle_ = cycle;

    caption_ = CycleText(info.caption);
    const bool libr = info.pair == TWorkingPair::H2OLiBr;
    // The ammonia-water panel takes the place of the water-lithium bromide one.
    Ctl(C::PanelCycleH2O).visible = libr;
    Ctl(C::PanelCycleNH3).visible = !libr;
    picture_ = info.picture;

    if (!opening_)
        for (const TDefault& d : info.defaults) projectData_.At(d.offset) = d.value;
    Init_Data();

    for (std::size_t i = 0; i < kControlCount; ++i)
        if (auto v = VisibleForCycle(static_cast<C>(i), cycle)) controls_[i].visible = *v;
    if (info.doubleEffect) Ctl(C::LEditQHX_HP).caption.clear();

    driver_.reset();
    driver_ = MakeCycleDriver(cycle);
    pointsTable_.SetNb_lignes(info.rows);
    // A chosen cycle starts with its options unticked; a project sets them,
    // with the column's plate count.
    const TProjectExtras extras = opening_ && openingExtras_ ? *openingExtras_ : TProjectExtras{};
    // A project brings its machine and loops; a cycle chosen has no machine yet.
    if (opening_) {
        machine_ = extras.machine;
        loops_ = extras.loops.value_or(TLoops{});
    } else {
        machine_.reset();
    }
    checkGroup1_[0].checked = !libr && extras.colonne.value_or(false);
    checkGroup1_[1].checked = !libr && extras.recup.value_or(false);
    if (TColonne* column = driver_->Colonne(); column && extras.plates)
        column->SetNp(static_cast<std::int8_t>(std::clamp(*extras.plates, 0, TColonne::kNpMax)));

    // A project brings its duty (a record without one: the default), whether
    // or not its cycle computes; a cycle chosen keeps the duty on screen.
    // (MenuOpenClick has left out a duty no field would take).
    if (opening_) Ctl(C::LEditQEvap).text = FieldText(C::LEditQEvap, extras.qevap.value_or(kDefaultQEvap), 1);
    Process_Init();
    ShowOptions();
    TracerCycle();
    if (driver_->Cycle().Valide) {
        CalculProcess();
        // A series arrangement is shown balanced whenever its inputs pass the
        // check and the cycle could be computed, or failed only its balance.
        if (info.series && (driver_->Cycle().Valide || BalanceIsTheWayOut())) DoButtonEq();
    }
    UpdateForm();
    if (!opening_) projectPath_.clear();
    StartHistory();
}

void TMainFlow::FluidInit() {
    fluidModel_.reset();
    const TWorkingPair pair = Fluide();
    const TPairLabels& labels = PairLabels(pair);
    if (pair == TWorkingPair::NH3H2O) {
        diagram_.TMinDiag = -40;
        diagram_.TMaxDiag = 80;
        try {
            // The refrigerant lines exist only strictly between pure water and
            // pure ammonia (the cycle refuses the ends with its own message):
            // outside, the lines keep their previous purity, as for a text that
            // is not a number.
            const double w = Field(C::LeditWRef1) / 100;
            if (w > 0 && w < 1) diagram_.XRefDiag = w;
        } catch (const ConversionError& e) {
            // The refrigerant line keeps its previous purity; the rest goes on.
            ShowMessage(e.what());
        }
    } else {
        diagram_.TMinDiag = -10;
        diagram_.TMaxDiag = 135;
        diagram_.XRefDiag = 0.0001;
    }
    fluidModel_ = MakeFluidModel(pair);

    ShowCaptions();
    Ctl(C::BtnCol).visible = labels.btnColVisible;

    diagram_.Left = diagram_.TMinDiag;
    diagram_.Bottom = diagram_.TMinDiag;
    diagram_.Right = 220;
    diagram_.Top = diagram_.TMaxDiag + 10;
    oldham_.SetExtent(diagram_.Left, diagram_.Bottom, diagram_.Right, diagram_.Top);
    if (DrawDiagram && fluidModel_) oldham_.ConstruireOldham(*fluidModel_, pair, diagram_);
    if (Hooks.ConstruireOldham) Hooks.ConstruireOldham();
}

void TMainFlow::Init_Data() {
    // All the fields of the pair's panel, the hidden HP column included.
    for (const TInputField& f : InputFields(Fluide()))
        Put(f.control, projectData_.At(f.offset) * f.scale, f.decimals);
    // None of them typed since.
    edited_.fill(0);
}

// --- the calculation -------------------------------------------------------------

void TMainFlow::Checked() {
    TSingleEffect& cycle = driver_->Cycle();
    why_.clear();
    checkPassed_ = false;
    try {
        // The check computes states too: one outside the mixture's range, or a
        // solver that fails on the way, leaves a verdict that means nothing.
        ScopedMessageSink shown(ScopedMessageSink::Policy::PassOn);
        cycle.InitCycle();
        cycle.Verifier();
        shown.End();
        if (std::string failure = FirstFailure(shown.Messages()); !failure.empty()) {
            cycle.Valide = false;
            why_ = std::move(failure);
        }
        checkPassed_ = cycle.Valide;
        UpdatePannelcontrol();
    } catch (const std::exception& e) {
        // A check that did not finish: the cycle must not be computed.
        cycle.Valide = false;
        checkPassed_ = false;
        why_ = e.what();
        ShowMessage(e.what());
    }
}

void TMainFlow::Process_Init() {
    TSingleEffect& cycle = driver_->Cycle();
    why_.clear();
    checkPassed_ = false;
    ClearInputMarks();
    try {
        inputsRefused_ = true;
        CheckInputDomains();
        driver_->ReadInputs(*this);
        inputsRefused_ = false;
    } catch (const std::exception& e) {
        // Inputs refused: the cycle must not be computed from them, so it
        // shows as not computed until the next Enter with inputs inside their
        // domains.
        cycle.Valide = false;
        why_ = e.what();
        ShowMessage(e.what());
        return;
    }
    Checked();
}

template <typename F>
void TMainFlow::Computed(F&& step) {
    TSingleEffect& cycle = driver_->Cycle();
    // Each calculation starts from the verdict of the check, not from the
    // failure of the one before.
    cycle.Valide = checkPassed_;
    why_.clear();
    std::string failure;
    {
        ScopedMessageSink shown(ScopedMessageSink::Policy::PassOn);
        try {
            step();
        } catch (const std::exception& e) {
            failure = e.what();
            ShowMessage(e.what());
        }
        shown.End();
        if (failure.empty()) failure = FirstFailure(shown.Messages());
    }
    if (failure.empty()) {
        const std::string name = FirstNonFinite(CycleFields(), cycle);
        if (!name.empty()) failure = "Résultat non calculable : " + name + " n'est pas un nombre fini";
    }
    // A cycle the calculation itself judged not valid (a double effect out of balance).
    if (failure.empty() && !cycle.Valide) failure = driver_->WhyNotValid(toleranceBilan_);
    if (!failure.empty()) NotComputed(std::move(failure));
}

void TMainFlow::NotComputed(std::string why) {
    driver_->Cycle().Valide = false;
    why_ = std::move(why);
    // The lines drawn before the calculation are those of the inputs: a cycle
    // that was not computed is not shown as one.
    TracerCycle();
}

void TMainFlow::CheckInputDomains() {
    TInputValues values = NoInputValues();
    for (C f : CheckedInputs(cycle_)) {
        try {
            values[static_cast<std::size_t>(f)] = Field(f);
        } catch (const ConversionError& e) {
            MarkInput(f, e.what());
            throw;
        }
    }
    if (const std::optional<TInputRefusal> refusal = CheckInputs(cycle_, values, edited_)) {
        MarkInput(refusal->field, refusal->message);
        throw TInputError(refusal->message);
    }
}

TInputValues TMainFlow::InputValues() const {
    TInputValues values = NoInputValues();
    for (C f : CheckedInputs(cycle_)) {
        double v = 0;
        if (TryFieldValue(f, Text(f), v)) values[static_cast<std::size_t>(f)] = v;
    }
    return values;
}

void TMainFlow::MarkInput(C field, const std::string& why) {
    Ctl(field).level = Level::Error;
    Ctl(field).hint = why;
}

void TMainFlow::ClearInputMarks() {
    for (TWorkingPair pair : {TWorkingPair::H2OLiBr, TWorkingPair::NH3H2O})
        for (const TInputField& f : InputFields(pair)) {
            Ctl(f.control).level = Level::Ok;
            Ctl(f.control).hint.clear();
        }
}

void TMainFlow::CalculProcess() {
    Busy(true);
    Computed([&] { driver_->Cycle().Calculer(); });
    Busy(false);
    Ctl(C::ButtonTab).enabled = true;
}

void TMainFlow::UpdateForm() {
    UpdatePannelcontrol();
    UpdatePannelCycleRes();
    // The points of a calculation that failed, or of the one before a refused
    // input, are no result: the table keeps its row names only.
    pointsTable_.Remplir(why_.empty() ? driver_->Cycle().Points : Tcycle{}, cycle_);
}

// --- typing and keys ---------------------------------------------------------------

void TMainFlow::SetFieldText(C field, std::string text) {
    if (!InputFieldOf(field)) return;
    if (Ctl(field).text != text) edited_[static_cast<std::size_t>(field)] = ++editClock_;
    Ctl(field).text = std::move(text);
}

void TMainFlow::LeditKeyPress(C field, char key) {
    if (key != '\r' || !InputFieldOf(field) || field == C::LeditWRef1) return;
    Guard([&] { DoRecompute(false); });
    Commit();
}

void TMainFlow::LeditWRef1KeyPress(char key) {
    if (key != '\r') return;
    Guard([&] { DoRecompute(true); });
    Commit();
}

void TMainFlow::DoRecompute(bool purity) {
    if (!driver_) return;
    // The purity sets the refrigerant line of the diagram: redraw the background.
    if (purity) FluidInit();
    Process_Init();
    TracerCycle();
    if (driver_->Cycle().Valide) {
        CalculProcess();
        Ctl(C::ButtonTab).enabled = true;
    }
    UpdateForm();
}

void TMainFlow::ButtonEqClick() {
    Guard([&] { DoButtonEq(); });
    Commit();
}

void TMainFlow::DoButtonEq() {
    if (!driver_) return;
    struct Cursor {
        TMainFlow& f;
        explicit Cursor(TMainFlow& flow) : f(flow) { f.Busy(true); }
        ~Cursor() { f.Busy(false); }
    } cursor(*this);
    // The balancing searches through cycles that are not the answer: what they
    // show is shown, but only the balanced cycle is judged.
    std::string failure;
    try {
        driver_->Balance(*this);
    } catch (const std::exception& e) {
        failure = e.what();
        ShowMessage(e.what());
    }
    // What it wrote back is an input like any other (an efficiency above 1,
    // a desorber beyond the models).
    if (failure.empty())
        if (const std::optional<TInputRefusal> refusal = CheckInputs(cycle_, InputValues(), edited_)) {
            MarkInput(refusal->field, refusal->message);
            ShowMessage(refusal->message);
            failure = refusal->message;
        }
    if (!failure.empty()) {
        NotComputed(std::move(failure));
    } else {
        // The balanced cycle is checked and computed as a new one.
        Checked();
        if (driver_->Cycle().Valide) CalculProcess();
        if (why_.empty()) TracerCycle();
    }
    UpdateForm();
}

bool TMainFlow::BalanceIsTheWayOut() const {
    // What the balancing repairs must be all that is wrong: not a refused
    // input, nor a calculation that failed for another reason.
    return driver_ && !inputsRefused_ && driver_->BalanceRepairs() &&
           (why_.empty() || why_ == driver_->WhyNotValid(toleranceBilan_));
}

void TMainFlow::CheckGroup1ItemClick(int item, bool checked) {
    if (!driver_ || item < 0 || item > 1 || !Control(C::PanelCycleNH3).visible) return;
    TCheckItem& box = checkGroup1_[static_cast<std::size_t>(item)];
    if (!box.enabled) return;
    box.checked = checked;
    Guard([&] { DoOptionClick(); });
    Commit();
}

void TMainFlow::DoOptionClick() {
    // The cycle takes the new state of both boxes first: the column button and
    // the schematic follow what the cycle holds.
    Process_Init();
    ShowOptions();
    Process_Init();
    TracerCycle();
    Busy(true);
    if (driver_->Cycle().Valide) CalculProcess();
    Busy(false);
    UpdateForm();
}

void TMainFlow::ShowOptions() {
    Ctl(C::BtnCol).enabled = driver_->OptColonne();
    picture_ = CycleInfo(cycle_).Picture(driver_->OptRecupRect());
}

TColonne* TMainFlow::BtnColClick() {
    if (!driver_ || !Control(C::BtnCol).visible || !EffectiveEnabled(C::BtnCol)) return nullptr;
    TColonne* colonne = driver_->Colonne();
    if (!colonne) return nullptr;
    // The option was ticked on a cycle that failed its check: its column was
    // never computed and there is nothing to show.
    if (!ColonneConstruite(*colonne)) {
        ShowMessage(kMessageColonneNonCalculee);
        return nullptr;
    }
    return colonne;
}

const TProfilGAX* TMainFlow::BtnGAXClick() const {
    if (!driver_ || !Control(C::BtnGAX).visible || !EffectiveEnabled(C::BtnGAX)) return nullptr;
    return driver_->ProfilGAX();
}

void TMainFlow::BtnColClosed() {
    if (!driver_) return;
    Guard([&] {
        // The cycle follows the column's plates: one that failed its check is
        // checked again (the GAX check computes the cycle, and its column, with
        // them), one that passed is computed again.
        if (!checkPassed_ && !inputsRefused_) Checked();
        if (checkPassed_) CalculProcess();
        UpdateForm();
    });
    Commit();
}

void TMainFlow::ButtonTabClick() {
    pointsTable_.Caption = caption_;
    pointsTable_.Visible = true;
}

}  // namespace kelvara
