#include "windows/OffDesign.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "storage/Preferences.h"
#include "windows/Study.h"

namespace kelvara {

namespace {

constexpr double kCp = 4.18;  // kJ/(kg.K), liquid water
// Where a loop's fields are believed: liquid water (brines below 0 °C,
// pressurised water up to 250 °C), flows and specific heats of real loops.
constexpr double kTinMin = -50, kTinMax = 250;  // °C
constexpr double kFlowMax = 1e5;                // kg/s
constexpr double kCpMax = 20;                   // kJ/(kg.K)

const char* const kLoopNames[3] = {"Eau chaude", "Eau de refroidissement", "Eau glacée"};

bool IsDoubleKind(TCycleKind k) { return k != TCycleKind::LiBrSingleEffect; }

std::string Fixed(double v, int decimals) { return std::isfinite(v) ? FloatToStrF(v, decimals) : "N/A"; }

// The loop a field belongs to (0 hot, 1 cooling, 2 chilled) and its quantity
// (0 inlet, 1 flow, 2 specific heat).
int LoopOf(TLoopField f) { return static_cast<int>(f) / 3; }
int QuantityOf(TLoopField f) { return static_cast<int>(f) % 3; }

// A loop as a caption says it: "95 °C, 1 kg/s".
std::string LoopText(const TLoop& l) {
    return FloatToStrShortest(l.Tin) + " °C, " + FloatToStrShortest(l.flow) + " kg/s";
}

// v to the nearest multiple of step, written as typed (0.1 steps leave
// binary noise in the product: 6.1000000000000005).
double RoundTo(double v, double step) { return WithoutNoise(std::round(v / step) * step); }

}  // namespace

const std::array<TLoopFieldInfo, kLoopFieldCount>& LoopFields() {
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
    static const std::array<const char*, 3> captions = {"Eau chaude (désorbeur)", "Eau de refroidissement",
                                                        "Eau glacée"};
    return captions;
}

ScenarioArgs RatingBase(const TMachine& m, const TPreferences& prefs) {
    ScenarioArgs a;
    a.cycle = std::to_string(CycleIndex(m.cycle));
    a.sets.push_back("Eff=" + FloatToStrShortest(m.Eff));
    a.sets.push_back("RdtPompe=" + FloatToStrShortest(m.RdtPompe));
    if (IsDoubleKind(m.cycle)) {
        a.sets.push_back("Eff_HP=" + FloatToStrShortest(m.Eff_HP));
        a.sets.push_back("RdtPompe_HP=" + FloatToStrShortest(m.RdtPompe_HP));
    }
    for (const TPrefFieldInfo& info : PrefFields())
        a.prefs.push_back(std::string(info.key) + "=" + prefs.Text(info.field));
    return a;
}

TLoops TOffDesign::DefaultLoops() {
    TLoops l;
    l.hot = {100, 5, kCp};
    l.cooling = {25, 10, kCp};
    l.chilled = {12, 4.78, kCp};
    return l;
}

TOffDesign::TOffDesign() { LoadLoops(DefaultLoops()); }
TOffDesign::~TOffDesign() = default;

double& TOffDesign::ValueOf(TLoopField f) {
    TLoop& l = LoopOf(f) == 0 ? loops_.hot : LoopOf(f) == 1 ? loops_.cooling : loops_.chilled;
    return QuantityOf(f) == 0 ? l.Tin : QuantityOf(f) == 1 ? l.flow : l.cp;
}

std::string TOffDesign::TypeText(TLoopField f, std::string text) {
    const std::size_t i = Index(f);
    texts_[i] = std::move(text);
    problems_[i].clear();
    const std::string name = std::string(kLoopNames[LoopOf(f)]) + " : ";
    double v = 0;
    if (texts_[i].find_first_not_of(" \t") == std::string::npos) {
        problems_[i] = name + "valeur manquante.";
        return problems_[i];
    }
    if (!TryStrToFloat(texts_[i], v)) {
        problems_[i] = name + "« " + texts_[i] + " » n'est pas un nombre.";
        return problems_[i];
    }
    switch (QuantityOf(f)) {
        case 0:
            if (!(v > kTinMin && v < kTinMax))
                problems_[i] = name + "température d'entrée " + texts_[i] + " °C hors du domaine (" +
                               FloatToStrShortest(kTinMin) + " à " + FloatToStrShortest(kTinMax) + " °C exclus).";
            break;
        case 1:
            if (!(v > 0 && v <= kFlowMax))
                problems_[i] = name + "débit " + texts_[i] + " kg/s hors du domaine (positif, au plus " +
                               FloatToStrShortest(kFlowMax) + " kg/s).";
            break;
        default:
            if (!(v > 0 && v <= kCpMax))
                problems_[i] = name + "chaleur massique " + texts_[i] + " kJ/(kg·K) hors du domaine (positive, au plus " +
                               FloatToStrShortest(kCpMax) + ").";
            break;
    }
    if (problems_[i].empty()) ValueOf(f) = v;
    return problems_[i];
}

std::string TOffDesign::FirstProblem() const {
    for (const std::string& p : problems_)
        if (!p.empty()) return p;
    return {};
}

void TOffDesign::LoadLoops(const TLoops& loops) {
    loops_ = loops;
    for (const TLoopFieldInfo& info : LoopFields()) TypeText(info.field, FloatToStrShortest(ValueOf(info.field)));
}

bool TOffDesign::Typed(const TLoops& l) { return l.hot.flow > 0 && l.cooling.flow > 0 && l.chilled.flow > 0; }

TLoops TOffDesign::SuggestLoops(const TMainFlow& flow) {
    TLoops l = DefaultLoops();
    const TSingleEffect* c = flow.CurrentCycle();
    const double m = flow.DebitRef();
    if (!c || !c->Valide || CycleInfo(flow.CycleKind()).pair != TWorkingPair::H2OLiBr || !(m > 0)) return l;
    const auto* d = dynamic_cast<const Tdoubleeffect*>(c);
    const double qEvap = m * c->QEvap, qAbs = -m * c->QAbs, qCond = -m * c->QCond;
    const double qDes = d ? m * d->QDes_HP : m * c->QDes;
    const double tDes = d ? d->TDes_HP : c->TDes;
    if (!(qEvap > 0 && qAbs > 0 && qCond > 0 && qDes > 0)) return l;
    // Rounded as a user would type them; the flows to three figures.
    auto flowFor = [](double q) {
        const double raw = q / (kCp * 5);
        const double step = std::pow(10.0, std::floor(std::log10(raw)) - 2);
        return RoundTo(raw, step);
    };
    l.chilled = {RoundTo(c->TEvap - kZeroCelsius + 7, 0.5), flowFor(qEvap), kCp};
    l.cooling = {RoundTo(std::min(c->TAbs, c->TCond) - kZeroCelsius - 6, 0.5), flowFor(qAbs + qCond), kCp};
    l.hot = {RoundTo(tDes - kZeroCelsius + 10, 0.5), flowFor(qDes), kCp};
    return l;
}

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
    const TSingleEffect* c = flow.CurrentCycle();
    if (CycleInfo(flow.CycleKind()).pair != TWorkingPair::H2OLiBr)
        cycleWhy_ = "Les cycles ammoniac-eau ne se dimensionnent pas ici : choisir un cycle eau-bromure de lithium.";
    else if (!c || flow.InputsRefused() || !flow.NotComputedWhy().empty())
        cycleWhy_ = "Cycle non calculé" + (flow.NotComputedWhy().empty() ? std::string(".")
                                                                          : " : " + flow.NotComputedWhy());
    else if (!c->Valide)
        cycleWhy_ = "Cycle non valide : le point de conception ne passe pas le contrôle de la fenêtre principale.";
    else
        cycleWhy_.clear();
}

std::string TOffDesign::SizeWhy() const { return cycleWhy_.empty() ? FirstProblem() : cycleWhy_; }

bool TOffDesign::Dimensionner(const TMainFlow& flow, const TPreferences& prefs) {
    Follow(flow);
    sizingMessage_.clear();
    if (!CanSize()) {
        sizingMessage_ = "Dimensionnement impossible : " + SizeWhy();
        return false;
    }
    TSizing sizing = SizeMachine(*flow.CurrentCycle(), flow.CycleKind(), flow.DebitRef(), loops_);
    if (!sizing.machine) {
        sizingMessage_ = sizing.message;
        return false;
    }
    SetMachine(std::move(sizing.machine), prefs);
    return true;
}

void TOffDesign::SetMachine(std::optional<TMachine> machine, const TPreferences& prefs) {
    machine_ = std::move(machine);
    if (machine_) base_ = RatingBase(*machine_, prefs);
    attempt_.reset();
    result_.reset();
    flags_.clear();
    previous_ = false;
}

std::vector<TOffDesignRow> TOffDesign::MachineRows() const {
    std::vector<TOffDesignRow> rows;
    if (!machine_) return rows;
    const TMachine& m = *machine_;
    const bool dbl = IsDoubleKind(m.cycle);
    auto ua = [&](const char* caption, TExchanger e) {
        rows.push_back({caption, Fixed(m.UAOf(e), 3), "kW/K"});
    };
    ua("UA absorbeur", TExchanger::Absorbeur);
    ua(dbl ? "UA condenseur BP" : "UA condenseur", TExchanger::Condenseur);
    ua(dbl ? "UA désorbeur HP" : "UA désorbeur", TExchanger::Desorbeur);
    ua("UA évaporateur", TExchanger::Evaporateur);
    if (dbl) ua("UA condenseur HP / désorbeur BP", TExchanger::Recuperateur);
    rows.push_back({dbl ? "Échangeur de solution BP : efficacité (gardée)" : "Échangeur de solution : efficacité (gardée)",
                    Fixed(m.Eff, 3), "-"});
    rows.push_back({dbl ? "Échangeur de solution BP : UA (information)" : "Échangeur de solution : UA (information)",
                    Fixed(m.UAEch, 3), "kW/K"});
    if (dbl) {
        rows.push_back({"Échangeur de solution HP : efficacité (gardée)", Fixed(m.Eff_HP, 3), "-"});
        rows.push_back({"Échangeur de solution HP : UA (information)", Fixed(m.UAEch_HP, 3), "kW/K"});
    }
    rows.push_back({"Débit de la pompe de solution", Fixed(m.pumpFlow, 4), "kg/s"});
    if (m.design.arrangement == TCoolingArrangement::Parallel)
        rows.push_back({"Eau de refroidissement vers l'absorbeur", Fixed(m.coolingToAbsorber * 100, 1), "%"});
    if (m.cycle == TCycleKind::LiBrDoubleParallel)
        rows.push_back({"Solution riche vers le désorbeur HP", Fixed(m.splitHP * 100, 1), "%"});
    else if (dbl)
        rows.push_back({"Bilan récupération (gardé)", Fixed(m.bilan * 100, 3), "%"});
    rows.push_back({"Puissance frigorifique de conception", Fixed(m.designDuties.QEvap, 2), "kW"});
    rows.push_back({"COP de conception", Fixed(m.designCOP, 3), "-"});
    return rows;
}

std::string TOffDesign::MachineCaption() const {
    if (!machine_) return {};
    const TMachine& m = *machine_;
    return "Machine dimensionnée : " + std::string(CycleInfo(m.cycle).caption) + ". Eau chaude " +
           LoopText(m.design.hot) + " ; eau de refroidissement " + LoopText(m.design.cooling) +
           (m.design.arrangement == TCoolingArrangement::Parallel ? " (parallèle)" : " (série)") +
           " ; eau glacée " + LoopText(m.design.chilled) + ".";
}

// --- Simuler -------------------------------------------------------------------------

std::string TOffDesign::RateWhy() const {
    if (!machine_) return "Dimensionner d'abord la machine.";
    return FirstProblem();
}

bool TOffDesign::Simuler() {
    if (!CanRate()) return false;
    TRatingPoint point;
    {
        // What the cycle's check says at the point found joins the point's messages.
        ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
        point = RateMachine(*machine_, loops_);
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
                TScenario(base_).Play(flow, notes);
            }
            {
                // What the flow shows joins the point's own messages.
                ScopedMessageSink own(ScopedMessageSink::Policy::Capture);
                ShowInFlow(flow, point);
            }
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
    attempt_ = point;
    if (point.valide) {
        result_ = std::move(point);
        resultLoops_ = loops_;
        flags_ = std::move(flags);
        previous_ = false;
        return true;
    }
    previous_ = true;
    return false;
}

std::string TOffDesign::AttemptStatus() const {
    if (!attempt_) return {};
    if (attempt_->valide) return "Point valide.";
    std::string s = "Point non valide";
    if (attempt_->reason != TMapReason::None) s += " (" + std::string(ReasonCode(attempt_->reason)) + ")";
    s += " :";
    for (const std::string& m : attempt_->messages) s += " " + m;
    return s;
}

std::string TOffDesign::ResultCaption() const {
    if (!result_) return {};
    std::string s = "Eau chaude " + LoopText(resultLoops_.hot) + " ; eau de refroidissement " +
                    LoopText(resultLoops_.cooling) + " ; eau glacée " + LoopText(resultLoops_.chilled);
    if (previous_) s += " (résultats précédents)";
    return s;
}

std::vector<TOffDesignRow> TOffDesign::ResultRows() const {
    std::vector<TOffDesignRow> rows;
    if (!result_ || !machine_) return rows;
    const TRatingPoint& p = *result_;
    const bool dbl = IsDoubleKind(machine_->cycle);
    const TDuties& q = p.duties;
    auto kw = [&](const char* caption, double v) { rows.push_back({caption, Fixed(v, 2), "kW"}); };
    auto celsius = [&](const char* caption, double v) { rows.push_back({caption, Fixed(v, 2), "°C"}); };
    kw("Puissance frigorifique", q.QEvap);
    rows.push_back({"COP", Fixed(p.COP, 3), "-"});
    kw("Absorbeur", q.QAbs);
    kw(dbl ? "Condenseur BP" : "Condenseur", q.QCond);
    kw(dbl ? "Désorbeur BP" : "Désorbeur", q.QDes);
    if (dbl) {
        kw("Désorbeur HP (chaleur motrice)", q.QDes_HP);
        kw("Condenseur HP", q.QCond_HP);
    }
    kw(dbl ? "Échangeur de solution BP" : "Échangeur de solution", q.QHX);
    if (dbl) kw("Échangeur de solution HP", q.QHX_HP);
    // The pumps' work is small: a decimal more.
    rows.push_back({dbl ? "Pompe BP" : "Pompe", Fixed(q.Wp, 3), "kW"});
    if (dbl) rows.push_back({"Pompe HP", Fixed(q.Wp_HP, 3), "kW"});
    celsius("Sortie eau chaude", p.outlets.hot);
    celsius(resultLoops_.arrangement == TCoolingArrangement::Parallel ? "Sortie eau de refroidissement (mélange)"
                                                                       : "Sortie eau de refroidissement",
            p.outlets.cooling);
    celsius(resultLoops_.arrangement == TCoolingArrangement::Parallel ? "Sortie de la branche absorbeur"
                                                                       : "Eau de refroidissement entre absorbeur et condenseur",
            p.outlets.coolingMid);
    celsius("Sortie eau glacée", p.outlets.chilled);
    const TInternalTemps& t = p.temps;
    celsius("Température d'évaporation", t.TEvap - kZeroCelsius);
    celsius(dbl ? "Température de condensation BP" : "Température de condensation", t.TCond - kZeroCelsius);
    celsius("Température sortie absorbeur", t.TAbs - kZeroCelsius);
    celsius(dbl ? "Température sortie désorbeur BP" : "Température sortie désorbeur", t.TDes - kZeroCelsius);
    if (dbl) {
        celsius("Température de condensation HP", t.TCond_HP - kZeroCelsius);
        celsius("Température sortie désorbeur HP", t.TDes_HP - kZeroCelsius);
    }
    rows.push_back({"Débit de frigorigène", Fixed(p.debitRef, 4), "kg/s"});
    return rows;
}

}  // namespace kelvara
