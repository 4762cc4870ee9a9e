// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/OffDesign.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "storage/LoopDomains.h"
#include "storage/Preferences.h"
#include "windows/FieldLabels.h"
#include "windows/PerformanceMap.h"
#include "windows/Study.h"

namespace kelvara {

namespace {

// The specific heat given to every default and suggested loop, and the one SuggestLoops uses to
// turn a duty into a water flow.
constexpr double kCp = 4.18;  // kJ/(kg.K), liquid water

// Every kind but the LiBr single effect counts as double: these get the HP efficiency and pump
// settings and the BP/HP rows.
bool IsDoubleKind(TCycleKind k) { return k != TCycleKind::LiBrSingleEffect; }

// A number as it is, with no unit conversion; NaN or infinite values show as "N/A".
std::string Fixed(double v, int decimals) { return std::isfinite(v) ? FloatToStrF(v, decimals) : "N/A"; }

// A model value in the units in use, with the decimals of the field in SI.
std::string Shown(TQuantity q, double v, int siDecimals) {
    // The value is held in SI and converted to the units in use by FormatQuantity; non-finite
    // values show as "N/A".
    return std::isfinite(v) ? FormatQuantity(q, UnitSystemInUse(), v, siDecimals) : "N/A";
}
std::string UnitOf(TQuantity q) { return std::string(UnitText(q, UnitSystemInUse())); }

// What a loop field holds: an inlet temperature, a flow or a specific heat.
TQuantity KindOf(int quantity) {
    // Quantity 2, the specific heat, borrows SpecificEntropy because both are written in kJ/(kg·K)
    // and converted alike.
    return quantity == 0 ? TQuantity::Temperature : quantity == 1 ? TQuantity::MassFlow : TQuantity::SpecificEntropy;
}

// The loop a field belongs to (0 hot, 1 cooling, 2 chilled) and its quantity
// (0 inlet, 1 flow, 2 specific heat).
int LoopOf(TLoopField f) { return static_cast<int>(f) / 3; }
// The loop fields go three by three, loop by loop. For example, field 4 is loop 1 (cooling) and
// quantity 1 (flow).
int QuantityOf(TLoopField f) { return static_cast<int>(f) % 3; }

// A loop field's text for its value held in SI: in SI the value as it was given;
// in another system its conversion to the decimals a field of its kind shows
// there (4.18 kJ/(kg·K) is 0.9984 Btu/(lb·°F), not 0.998375847903), without
// trailing zeros.
std::string LoopFieldText(TQuantity kind, TUnitSystem system, double si) {
    // SI keeps the value's shortest text after WithoutNoise removes binary noise. Other systems
    // round to the decimals that a field of one (temperature) or three (flow, specific heat) SI
    // decimals shows there.
    const double shown = ConvertShown(kind, TUnitSystem::SI, system, si);
    if (system == TUnitSystem::SI) return FloatToStrShortest(WithoutNoise(shown));
    const int siDecimals = kind == TQuantity::Temperature ? 1 : 3;
    std::string text = FloatToStrF(shown, Decimals(kind, system, siDecimals));
    // Zeros are stripped only after a decimal point, so "212.00" becomes "212" while "100" keeps
    // its zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// A loop as a caption says it: "95 °C, 1 kg/s" (the units in use), its numbers
// written as its fields write them.
std::string LoopText(const TLoop& l) {
    // Both numbers go through LoopFieldText, so a caption and the field it describes write a value
    // the same way.
    const TUnitSystem system = UnitSystemInUse();
    constexpr TQuantity kT = TQuantity::Temperature, kM = TQuantity::MassFlow;
    return LoopFieldText(kT, system, l.Tin) + ' ' + std::string(UnitText(kT, system)) + ", " +
           LoopFieldText(kM, system, l.flow) + ' ' + std::string(UnitText(kM, system));
}

// v to the nearest multiple of step, written as typed (0.1 steps leave
// binary noise in the product: 6.1000000000000005).
double RoundTo(double v, double step) { return WithoutNoise(std::round(v / step) * step); }


}  // namespace

const std::array<TLoopFieldInfo, kLoopFieldCount>& LoopFields() {
    // Built once. Its order follows the fields' numbering, which LoopOf and QuantityOf rely on;
    // each entry pairs a field with its key name and its French caption in SI units.
    static const std::array<TLoopFieldInfo, kLoopFieldCount> fields = {{
        {TLoopField::HotTin, "HotTin", "Température d'entrée (°C)"},
        {TLoopField::HotFlow, "HotFlow", "Débit (kg/s)"},
        {TLoopField::HotCp, "HotCp", "Chaleur massique (kJ/(kg·K))"},
        {TLoopField::CoolingTin, "CoolingTin", "Température d'entrée (°C)"},
        {TLoopField::CoolingFlow, "CoolingFlow", "Débit (kg/s)"},
        {TLoopField::CoolingCp, "CoolingCp", "Chaleur massique (kJ/(kg·K))"},
        {TLoopField::ChilledTin, "ChilledTin", "Température d'entrée (°C)"},
        {TLoopField::ChilledFlow, "ChilledFlow", "Débit (kg/s)"},
        {TLoopField::ChilledCp, "ChilledCp", "Chaleur massique (kJ/(kg·K))"},
    }};
    return fields;
}

const std::array<const char*, 3>& LoopCaptions() {
    static const std::array<const char*, 3> captions = {QT_TRANSLATE_NOOP("OffDesign", "Eau chaude (désorbeur)"),
                                                        QT_TRANSLATE_NOOP("OffDesign", "Eau de refroidissement"),
                                                        QT_TRANSLATE_NOOP("OffDesign", "Eau glacée")};
    return captions;
}

std::string LoopCaption(int loop) {
    // loop must be 0, 1 or 2, the same numbering as LoopOf.
    return translate("OffDesign", LoopCaptions()[static_cast<std::size_t>(loop)]);
}

std::string LoopFieldCaption(TLoopField f) {
    static const char* const kBase[3] = {QT_TRANSLATE_NOOP("OffDesign", "Température d'entrée"),
                                         QT_TRANSLATE_NOOP("OffDesign", "Débit"),
                                         QT_TRANSLATE_NOOP("OffDesign", "Chaleur massique")};
    const int q = QuantityOf(f);
    // The translated base caption with the unit in use appended, for example a flow with kg/s in
    // SI.
    return WithUnit(translate("OffDesign", kBase[q]), KindOf(q), UnitSystemInUse());
}

// The scenario later played to lay out the main window's panel at a rated point. It sets the cycle
// by its index and the kept efficiencies as shortest texts, adds the HP ones only for double
// kinds, and takes the preferences as a scenario.
ScenarioArgs RatingBase(const TMachine& m, const TPreferences& prefs) {
    ScenarioArgs a;
    a.cycle = std::to_string(CycleIndex(m.cycle));
    a.sets.push_back("Eff=" + FloatToStrShortest(m.Eff));
    a.sets.push_back("RdtPompe=" + FloatToStrShortest(m.RdtPompe));
    if (IsDoubleKind(m.cycle)) {
        a.sets.push_back("Eff_HP=" + FloatToStrShortest(m.Eff_HP));
        a.sets.push_back("RdtPompe_HP=" + FloatToStrShortest(m.RdtPompe_HP));
    }
    a.prefs = ScenarioPrefs(prefs);
    return a;
}

TLoops TOffDesign::DefaultLoops() {
    // Values in SI: °C, kg/s and kJ/(kg·K).
    TLoops l;
    l.hot = {100, 5, kCp};
    l.cooling = {25, 10, kCp};
    l.chilled = {12, 4.78, kCp};
    return l;
}

// Goes through LoadLoops so that every field starts with a text written in the units in use.
TOffDesign::TOffDesign() { LoadLoops(DefaultLoops()); }
TOffDesign::~TOffDesign() = default;

// Returns a reference into loops_, so TypeText and LoadLoops write through it. The loop and the
// quantity are chosen from the field's number.
double& TOffDesign::ValueOf(TLoopField f) {
    TLoop& l = LoopOf(f) == 0 ? loops_.hot : LoopOf(f) == 1 ? loops_.cooling : loops_.chilled;
    return QuantityOf(f) == 0 ? l.Tin : QuantityOf(f) == 1 ? l.flow : l.cp;
}

// Steps, in order: keep the text, clear the old refusal, refuse a blank text, refuse a text that
// is no number, convert from the units in use to SI, and check the loop domain. Only a text that
// passes all of these changes the value in force. A refused text leaves the previous value, and
// the refusal is returned ("" when the text is accepted).
std::string TOffDesign::TypeText(TLoopField f, std::string text) {
    const std::size_t i = Index(f);
    texts_[i] = std::move(text);
    problems_[i].clear();
    const TLoopName loop = static_cast<TLoopName>(LoopOf(f));
    const std::string name = LoopNameText(loop);
    double v = 0;
    // A text made only of spaces and tabs counts as missing.
    if (texts_[i].find_first_not_of(" \t") == std::string::npos) {
        problems_[i] = Arg(translate("OffDesign", "%1 : valeur manquante."), {name});
        return problems_[i];
    }
    if (!TryStrToFloat(texts_[i], v)) {
        problems_[i] = Arg(translate("OffDesign", "%1 : « %2 » n'est pas un nombre."), {name, texts_[i]});
        return problems_[i];
    }
    // The loops are held in SI (°C, kg/s, kJ/(kg·K)); the domains are the
    // rating's own, written in the units in use.
    const TUnitSystem system = UnitSystemInUse();
    const TQuantity kind = KindOf(QuantityOf(f));
    // The text as typed, with its unit, so that the domain message quotes what the user wrote
    // rather than the SI value.
    const std::string typed = texts_[i] + " " + std::string(UnitText(kind, system));
    v = ConvertShown(kind, system, TUnitSystem::SI, v);
    const TLoopValue value = static_cast<TLoopValue>(QuantityOf(f));
    if (!InLoopDomain(value, v)) problems_[i] = LoopDomainMessage(loop, value, v, typed);
    if (problems_[i].empty()) ValueOf(f) = v;
    return problems_[i];
}

std::string TOffDesign::FirstProblem() const {
    for (const std::string& p : problems_)
        if (!p.empty()) return p;
    return {};
}

// Each value is written in the units in use and passed through TypeText, which gives every field a
// text and flags any value outside its domain.
void TOffDesign::LoadLoops(const TLoops& loops) {
    loops_ = loops;
    const TUnitSystem system = UnitSystemInUse();
    for (const TLoopFieldInfo& info : LoopFields())
        TypeText(info.field, LoopFieldText(KindOf(QuantityOf(info.field)), system, ValueOf(info.field)));
    // The values given, not those read back from their texts (an IP text is rounded).
    loops_ = loops;
}

void TOffDesign::ConvertTypedTexts(TUnitSystem from, TUnitSystem to) {
    if (from == to) return;
    // A text in force is written from its value; another converted as typed.
    for (const TLoopFieldInfo& info : LoopFields()) {
        const std::size_t i = Index(info.field);
        const TQuantity kind = KindOf(QuantityOf(info.field));
        // An accepted field is written again from its SI value. A refused one is converted as
        // typed, keeping its decimals, so a text that is no number stays as it is.
        if (problems_[i].empty())
            texts_[i] = LoopFieldText(kind, to, ValueOf(info.field));
        else
            texts_[i] = ConvertNumberText(kind, from, to, texts_[i]);
    }
    // The machine's points are played with the limits in the units in use.
    ConvertScenarioPrefs(base_.prefs, from, to);
}

// Refused fields are typed again so their messages come in the current language and units;
// accepted texts are left untouched.
void TOffDesign::RefreshTexts() {
    // The refusals again in the language and units in use; the values in force stay.
    const TLoops inForce = loops_;
    for (const TLoopFieldInfo& info : LoopFields())
        if (!problems_[Index(info.field)].empty()) TypeText(info.field, texts_[Index(info.field)]);
    // A refused text that now passes would have changed a value in force; restoring the loops
    // keeps the values from before.
    loops_ = inForce;
    if (flow_) Follow(*flow_);
    // sizingKind_ is set only when Dimensionner refused for a reason from SizeWhy, so only that
    // message is rebuilt; a failure message from SizeMachine stays as it came.
    if (!sizingKind_.empty()) sizingMessage_ = Arg(translate("OffDesign", "Dimensionnement impossible : %1"), {SizeWhy()});
    RateAgain();
}

// A set of loops counts as typed only when all three flows are positive. A zero, negative or NaN
// flow counts as not typed.
bool TOffDesign::Typed(const TLoops& l) { return l.hot.flow > 0 && l.cooling.flow > 0 && l.chilled.flow > 0; }

TLoops TOffDesign::SuggestLoops(const TMainFlow& flow) {
    TLoops l = DefaultLoops();
    const TSingleEffect* c = flow.CurrentCycle();
    const double m = flow.DebitRef();
    // The defaults come back unless the cycle is a valid LiBr one with a positive refrigerant
    // flow.
    if (!c || !c->Valide || CycleInfo(flow.CycleKind()).pair != TWorkingPair::H2OLiBr || !(m > 0)) return l;
    const auto* d = dynamic_cast<const Tdoubleeffect*>(c);
    // The cycle's duties are per kg of refrigerant, so each is multiplied by m. The absorber and
    // condenser duties are negated to come out positive. A double effect is driven by its HP
    // desorber.
    const double qEvap = m * c->QEvap, qAbs = -m * c->QAbs, qCond = -m * c->QCond;
    const double qDes = d ? m * d->QDes_HP : m * c->QDes;
    const double tDes = d ? d->TDes_HP : c->TDes;
    // Written with ! so that a NaN duty also falls back to the defaults.
    if (!(qEvap > 0 && qAbs > 0 && qCond > 0 && qDes > 0)) return l;
    // Rounded as a user would type them; the flows to three figures.
    auto flowFor = [](double q) {
        // The flow that takes q with a 5 K rise, rounded to three significant figures. For
        // example, q = 100 kW gives 100 / 20.9 = 4.7847, log10 is 0.68, the step is 0.01, and the
        // flow is 4.78.
        const double raw = q / (kCp * 5);
        const double step = std::pow(10.0, std::floor(std::log10(raw)) - 2);
        return RoundTo(raw, step);
    };
    // Inlets are set 7 K above evaporation (chilled), 6 K below the cooler of the absorber and
    // condenser (cooling), and 10 K above desorption (hot), each to the nearest 0.5 °C. For
    // example, TEvap 278.15 K gives 5 + 7 = 12 °C.
    l.chilled = {RoundTo(c->TEvap - kZeroCelsius + 7, 0.5), flowFor(qEvap), kCp};
    l.cooling = {RoundTo(std::min(c->TAbs, c->TCond) - kZeroCelsius - 6, 0.5), flowFor(qAbs + qCond), kCp};
    l.hot = {RoundTo(tDes - kZeroCelsius + 10, 0.5), flowFor(qDes), kCp};
    return l;
}

// Loops that are not typed never replace those in force. A new machine goes through SetMachine,
// which drops the previous results. The return value tells whether anything was taken.
bool TOffDesign::Take(const TMainFlow& flow, const TPreferences& prefs) {
    bool changed = false;
    if (Typed(flow.Loops()) && flow.Loops() != loops_) {
        LoadLoops(flow.Loops());
        changed = true;
    }
    if (flow.Machine() != machine_) {
        SetMachine(flow.Machine(), prefs);
        changed = true;
    }
    return changed;
}

// --- Dimensionner ------------------------------------------------------------------

void TOffDesign::Follow(const TMainFlow& flow) {
    // The flow is remembered for RefreshTexts, so it must outlive this object or be followed
    // again. cycleWhy_ ends empty only for a computed, valid LiBr cycle.
    flow_ = &flow;
    const TSingleEffect* c = flow.CurrentCycle();
    if (CycleInfo(flow.CycleKind()).pair != TWorkingPair::H2OLiBr)
        cycleWhy_ = translate("OffDesign",
                              "Les cycles ammoniac-eau ne se dimensionnent pas ici : choisir un cycle eau-bromure de lithium.");
    else if (!c || flow.InputsRefused() || !flow.NotComputedWhy().empty())
        cycleWhy_ = flow.NotComputedWhy().empty()
                        ? translate("OffDesign", "Cycle non calculé.")
                        : Arg(translate("OffDesign", "Cycle non calculé : %1"), {flow.NotComputedWhy()});
    else if (!c->Valide)
        cycleWhy_ = translate("OffDesign",
                              "Cycle non valide : le point de conception ne passe pas le contrôle de la fenêtre principale.");
    else
        cycleWhy_.clear();
}

// A reason about the cycle comes before the first refused loop field.
std::string TOffDesign::SizeWhy() const { return cycleWhy_.empty() ? FirstProblem() : cycleWhy_; }

bool TOffDesign::Dimensionner(const TMainFlow& flow, const TPreferences& prefs) {
    Follow(flow);
    sizingMessage_.clear();
    sizingKind_.clear();
    // "why" marks the message as one that RefreshTexts rebuilds in the current language.
    if (!CanSize()) {
        sizingKind_ = "why";
        sizingMessage_ = Arg(translate("OffDesign", "Dimensionnement impossible : %1"), {SizeWhy()});
        return false;
    }
    // Sizing uses the loop values in force, never the texts that were refused.
    TSizing sizing = SizeMachine(*flow.CurrentCycle(), flow.CycleKind(), flow.DebitRef(), loops_);
    // When sizing fails, the previous machine and its results are kept, and only the message
    // changes.
    if (!sizing.machine) {
        sizingMessage_ = sizing.message;
        return false;
    }
    SetMachine(std::move(sizing.machine), prefs);
    return true;
}

void TOffDesign::SetMachine(std::optional<TMachine> machine, const TPreferences& prefs) {
    machine_ = std::move(machine);
    // base_ is rebuilt only for a machine; a reset machine leaves the old base_ unused.
    if (machine_) base_ = RatingBase(*machine_, prefs);
    attempt_.reset();
    result_.reset();
    flags_.clear();
    previous_ = false;
}

// Captions are pushed as untranslated keys, marked for the translation tools, and translated
// together at the end. Conductances show three SI decimals; the pump flow shows four.
std::vector<TOffDesignRow> TOffDesign::MachineRows() const {
    std::vector<TOffDesignRow> rows;
    if (!machine_) return rows;
    const TMachine& m = *machine_;
    const bool dbl = IsDoubleKind(m.cycle);
    auto ua = [&](const char* caption, TExchanger e) {
        rows.push_back({caption, Shown(TQuantity::Conductance, m.UAOf(e), 3), UnitOf(TQuantity::Conductance)});
    };
    ua(QT_TRANSLATE_NOOP("OffDesign", "UA absorbeur"), TExchanger::Absorbeur);
    ua(dbl ? QT_TRANSLATE_NOOP("OffDesign", "UA condenseur BP") : QT_TRANSLATE_NOOP("OffDesign", "UA condenseur"), TExchanger::Condenseur);
    ua(dbl ? QT_TRANSLATE_NOOP("OffDesign", "UA désorbeur HP") : QT_TRANSLATE_NOOP("OffDesign", "UA désorbeur"), TExchanger::Desorbeur);
    ua(QT_TRANSLATE_NOOP("OffDesign", "UA évaporateur"), TExchanger::Evaporateur);
    if (dbl) ua(QT_TRANSLATE_NOOP("OffDesign", "UA condenseur HP / désorbeur BP"), TExchanger::Recuperateur);
    rows.push_back({dbl ? QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution BP : efficacité (gardée)") : QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution : efficacité (gardée)"),
                    Fixed(m.Eff, 3), "-"});
    rows.push_back({dbl ? QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution BP : UA (information)") : QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution : UA (information)"),
                    Shown(TQuantity::Conductance, m.UAEch, 3), UnitOf(TQuantity::Conductance)});
    if (dbl) {
        rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution HP : efficacité (gardée)"), Fixed(m.Eff_HP, 3), "-"});
        rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution HP : UA (information)"), Shown(TQuantity::Conductance, m.UAEch_HP, 3),
                        UnitOf(TQuantity::Conductance)});
    }
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Débit de la pompe de solution"), Shown(TQuantity::MassFlow, m.pumpFlow, 4),
                    UnitOf(TQuantity::MassFlow)});
    // The share of cooling water sent to the absorber is shown only for parallel cooling.
    if (m.design.arrangement == TCoolingArrangement::Parallel)
        rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Eau de refroidissement vers l'absorbeur"), Fixed(m.coolingToAbsorber * 100, 1), "%"});
    // The parallel double effect shows its HP split; the other double kinds show their recovery
    // balance.
    if (m.cycle == TCycleKind::LiBrDoubleParallel)
        rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Solution riche vers le désorbeur HP"), Fixed(m.splitHP * 100, 1), "%"});
    else if (dbl)
        rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Bilan récupération (gardé)"), Fixed(m.bilan * 100, 3), "%"});
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Puissance frigorifique de conception"), Shown(TQuantity::CoolingCapacity, m.designDuties.QEvap, 2),
                    UnitOf(TQuantity::CoolingCapacity)});
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "COP de conception"), Fixed(m.designCOP, 3), "-"});
    for (TOffDesignRow& r : rows) r.caption = translate("OffDesign", r.caption.c_str());
    return rows;
}

std::string TOffDesign::MachineCaption() const {
    if (!machine_) return {};
    const TMachine& m = *machine_;
    return Arg(m.design.arrangement == TCoolingArrangement::Parallel
                   ? translate("OffDesign",
                               "Machine dimensionnée : %1. Eau chaude %2 ; eau de refroidissement %3 "
                               "(parallèle) ; eau glacée %4.")
                   : translate("OffDesign",
                               "Machine dimensionnée : %1. Eau chaude %2 ; eau de refroidissement %3 (série) "
                               "; eau glacée %4."),
               {CycleText(CycleInfo(m.cycle).caption), LoopText(m.design.hot), LoopText(m.design.cooling),
                LoopText(m.design.chilled)});
}

// --- Simuler -------------------------------------------------------------------------

std::string TOffDesign::RateWhy() const {
    if (!machine_) return translate("OffDesign", "Dimensionner d'abord la machine.");
    return FirstProblem();
}

// Needs machine_. RateMachine runs with its messages captured, and each message is added once.
// Only a solved point is then shown in a fresh main flow to read its panel.
TOffDesign::TRated TOffDesign::Rate(const TLoops& loops) const {
    TRatingPoint point;
    {
        // What the cycle's check says at the point found joins the point's messages.
        ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
        point = RateMachine(*machine_, loops);
        for (const std::string& m : own.Messages())
            if (std::find(point.messages.begin(), point.messages.end(), m) == point.messages.end())
                point.messages.push_back(m);
    }
    std::vector<TOffDesignFlag> flags;
    if (point.solved) {
        try {
            TMainFlow flow;
            flow.DrawDiagram = false;
            {
                ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
                std::vector<std::string> notes;
                // The base scenario sets up the cycle and preferences. Its messages and notes are
                // dropped, so only the point's own messages reach the user.
                TScenario(base_).Play(flow, notes);
            }
            {
                // What the flow shows joins the point's own messages.
                ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
                ShowInFlow(flow, point);
            }
            // Only visible controls become flags, in panel order, up to ButtonEq.
            for (C c : kPanelControls) {
                if (c == C::ButtonEq) break;  // the control panel ends there
                TOffDesignFlag f{c, flow.Control(c)};
                if (!f.state.visible) continue;
                // The double effects' HP fields stand beside their LP one, without a caption of their own.
                if (f.state.caption.empty() && !flags.empty()) f.state.caption = flags.back().state.caption + " : HP";
                flags.push_back(std::move(f));
            }
        } catch (const std::exception& e) {
            point.valide = false;
            point.reason = TMapReason::Autre;
            point.messages.push_back(e.what());
        }
    }
    return {std::move(point), std::move(flags)};
}

// attempt_ always records the last rating and its loops. result_ changes only on a valid point. A
// failure sets previous_, so the shown results are marked as previous.
bool TOffDesign::Simuler() {
    if (!CanRate()) return false;
    TRated rated = Rate(loops_);
    attempt_ = rated.point;
    attemptLoops_ = loops_;
    if (rated.point.valide) {
        result_ = std::move(rated.point);
        resultLoops_ = loops_;
        flags_ = std::move(rated.flags);
        previous_ = false;
        return true;
    }
    previous_ = true;
    return false;
}

void TOffDesign::RateAgain() {
    // The same loops give the same point: its messages and panel come again
    // with the numbers in the units in use and the captions in the language.
    if (!machine_) return;
    if (result_) {
        TRated rated = Rate(resultLoops_);
        result_ = rated.point;
        flags_ = std::move(rated.flags);
    }
    // When the attempt used the result's loops, the result just rated is reused instead of rating
    // a second time.
    if (attempt_) attempt_ = result_ && attemptLoops_ == resultLoops_ ? *result_ : Rate(attemptLoops_).point;
}

std::string TOffDesign::AttemptStatus() const {
    if (!attempt_) return {};
    if (attempt_->valide) return translate("OffDesign", "Point valide.");
    std::string s =
        attempt_->reason != TMapReason::None
            ? Arg(translate("OffDesign", "Point non valide (%1) :"), {ReasonText(attempt_->reason)})
            : translate("OffDesign", "Point non valide :");
    for (const std::string& m : attempt_->messages) {
        s += ' ';
        // The messages are kept as keys and translated by MessageText at each call.
        s += MessageText(m);
    }
    return s;
}

std::string TOffDesign::ResultCaption() const {
    if (!result_) return {};
    // The caption takes the loops of the result shown, not those in force now.
    std::string s = Arg(translate("OffDesign", "Eau chaude %1 ; eau de refroidissement %2 ; eau glacée %3"),
                        {LoopText(resultLoops_.hot), LoopText(resultLoops_.cooling), LoopText(resultLoops_.chilled)});
    if (previous_) s += translate("OffDesign", " (résultats précédents)");
    return s;
}

std::vector<TOffDesignRow> TOffDesign::ResultRows() const {
    std::vector<TOffDesignRow> rows;
    if (!result_ || !machine_) return rows;
    const TRatingPoint& p = *result_;
    const bool dbl = IsDoubleKind(machine_->cycle);
    const TDuties& q = p.duties;
    constexpr TQuantity kKW = TQuantity::HeatRate, kT = TQuantity::Temperature;
    auto kw = [&](const char* caption, double v) { rows.push_back({caption, Shown(kKW, v, 2), UnitOf(kKW)}); };
    // In °C, as the outlets come; then in the units in use.
    auto celsius = [&](const char* caption, double v) {
        const TUnitSystem system = UnitSystemInUse();
        rows.push_back({caption, Fixed(ConvertShown(kT, TUnitSystem::SI, system, v), Decimals(kT, system, 2)),
                        UnitOf(kT)});
    };
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Puissance frigorifique"),
                    Shown(TQuantity::CoolingCapacity, q.QEvap, 2), UnitOf(TQuantity::CoolingCapacity)});
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "COP"), Fixed(p.COP, 3), "-"});
    kw(QT_TRANSLATE_NOOP("OffDesign", "Absorbeur"), q.QAbs);
    kw(dbl ? QT_TRANSLATE_NOOP("OffDesign", "Condenseur BP") : QT_TRANSLATE_NOOP("OffDesign", "Condenseur"), q.QCond);
    kw(dbl ? QT_TRANSLATE_NOOP("OffDesign", "Désorbeur BP") : QT_TRANSLATE_NOOP("OffDesign", "Désorbeur"), q.QDes);
    if (dbl) {
        kw(QT_TRANSLATE_NOOP("OffDesign", "Désorbeur HP (chaleur motrice)"), q.QDes_HP);
        kw(QT_TRANSLATE_NOOP("OffDesign", "Condenseur HP"), q.QCond_HP);
    }
    kw(dbl ? QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution BP") : QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution"), q.QHX);
    if (dbl) kw(QT_TRANSLATE_NOOP("OffDesign", "Échangeur de solution HP"), q.QHX_HP);
    // The pumps' work is small: a decimal more.
    rows.push_back({dbl ? QT_TRANSLATE_NOOP("OffDesign", "Pompe BP") : QT_TRANSLATE_NOOP("OffDesign", "Pompe"), Shown(kKW, q.Wp, 3), UnitOf(kKW)});
    if (dbl) rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Pompe HP"), Shown(kKW, q.Wp_HP, 3), UnitOf(kKW)});
    celsius(QT_TRANSLATE_NOOP("OffDesign", "Sortie eau chaude"), p.outlets.hot);
    // With parallel cooling, the outlet is a mix of the two branches, and the middle temperature
    // is the absorber branch's outlet.
    celsius(resultLoops_.arrangement == TCoolingArrangement::Parallel ? QT_TRANSLATE_NOOP("OffDesign", "Sortie eau de refroidissement (mélange)")
                                                                       : QT_TRANSLATE_NOOP("OffDesign", "Sortie eau de refroidissement"),
            p.outlets.cooling);
    celsius(resultLoops_.arrangement == TCoolingArrangement::Parallel ? QT_TRANSLATE_NOOP("OffDesign", "Sortie de la branche absorbeur")
                                                                       : QT_TRANSLATE_NOOP("OffDesign", "Eau de refroidissement entre absorbeur et condenseur"),
            p.outlets.coolingMid);
    celsius(QT_TRANSLATE_NOOP("OffDesign", "Sortie eau glacée"), p.outlets.chilled);
    const TInternalTemps& t = p.temps;
    celsius(QT_TRANSLATE_NOOP("OffDesign", "Température d'évaporation"), t.TEvap - kZeroCelsius);
    celsius(dbl ? QT_TRANSLATE_NOOP("OffDesign", "Température de condensation BP") : QT_TRANSLATE_NOOP("OffDesign", "Température de condensation"), t.TCond - kZeroCelsius);
    celsius(QT_TRANSLATE_NOOP("OffDesign", "Température sortie absorbeur"), t.TAbs - kZeroCelsius);
    celsius(dbl ? QT_TRANSLATE_NOOP("OffDesign", "Température sortie désorbeur BP") : QT_TRANSLATE_NOOP("OffDesign", "Température sortie désorbeur"), t.TDes - kZeroCelsius);
    if (dbl) {
        celsius(QT_TRANSLATE_NOOP("OffDesign", "Température de condensation HP"), t.TCond_HP - kZeroCelsius);
        celsius(QT_TRANSLATE_NOOP("OffDesign", "Température sortie désorbeur HP"), t.TDes_HP - kZeroCelsius);
    }
    rows.push_back({QT_TRANSLATE_NOOP("OffDesign", "Débit de frigorigène"), Shown(TQuantity::MassFlow, p.debitRef, 4),
                    UnitOf(TQuantity::MassFlow)});
    for (TOffDesignRow& r : rows) r.caption = translate("OffDesign", r.caption.c_str());
    return rows;
}

}  // namespace kelvara
