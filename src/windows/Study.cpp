// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Study.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/Units.h"
#include "mainwindow/CycleTable.h"
#include "mainwindow/InputDomains.h"
#include "mainwindow/MainFlow.h"
#include "runs/ExergyQuantity.h"
#include "windows/FieldLabels.h"

namespace kelvara {

// Builds, from the main window's flow, what a parametric study may vary and plot and the scenario
// each point replays, and turns a computed sweep point back into numbers and texts. StudySource
// gathers StudyBase, StudyMachine, StudyInputs and StudyQuantities into one snapshot that a study
// keeps. ConvertStudySource and RefreshStudyTexts later rewrite that snapshot in place when the
// unit system or the language changes, so it need not be rebuilt. The default bounds of an input
// come from DefaultHalfRange, then DefaultRange, then DefaultBounds, and are clamped to the
// input's lo and hi. Fields, limits and boundaries travel as "key=text" strings whose numbers are
// in the units in use.
std::string StudyLabel(const TStudyQuantity& q) {
    // Any '(' counts as the caption already giving its unit, so the caption is returned unchanged
    // and the unit is not added a second time.
    if (q.caption.find('(') != std::string::npos) return q.caption;
    return q.caption + " (" + q.unit + ")";
}

std::vector<TStudyInput> StudyInputs(const TMainFlow& flow) {
    const TUnitSystem system = UnitSystemInUse();
    std::vector<TStudyInput> out;
    // The values are read once, so each field's domain is narrowed against the same snapshot of
    // the other fields.
    const TInputValues values = flow.InputValues();
    for (const TInputField* f : UsedInputFields(flow)) {
        TStudyInput in{f->control, std::string(f->key), InputLabel(flow, f->control), flow.Text(f->control), 0, 0, {},
                       PanelQuantity(f->control)};
        TEffectiveDomain range = EffectiveDomain(flow.CycleKind(), f->control, values);
        const TInputDomain* own = InputDomain(f->control);
        // The other fields leave it no room: the study may still vary it within its own domain.
        if (range.Empty() && own) range = {own->lo, own->hi, {}};
        // One unit of the field's last decimal: with 2 decimals the step is 0.01, so an excluded
        // lower end of 80 becomes 80.01.
        const double step = std::pow(10.0, -f->decimals);
        // The step is applied in SI before the conversion, so in IP the shift becomes the
        // converted size of the step (0.01 K is shown as 0.018 °F) rather than one shown decimal.
        in.lo = ConvertShown(in.kind, TUnitSystem::SI, system, range.lo.value + (range.lo.inclusive ? 0 : step));
        in.hi = ConvertShown(in.kind, TUnitSystem::SI, system, range.hi.value - (range.hi.inclusive ? 0 : step));
        out.push_back(std::move(in));
    }
    // Loop inputs are offered only when StudyMachine finds a machine whose cycle matches the
    // flow's cycle.
    if (StudyMachine(flow)) {
        const std::pair<TLoopKey, const char*> loops[] = {
            {TLoopKey::Hot, QT_TRANSLATE_NOOP("Study", "Eau chaude entrée")},
            {TLoopKey::Cooling, QT_TRANSLATE_NOOP("Study", "Eau de refroidissement entrée")},
            {TLoopKey::Chilled, QT_TRANSLATE_NOOP("Study", "Eau glacée entrée")}};
        constexpr TQuantity kT = TQuantity::Temperature;
        // Each loop input has no control (C::Count). Its text is the loop's SI temperature shown
        // with one decimal. Its range is 1 to 200 °C converted to the units in use. Setting loop
        // makes Start rate the machine instead of replaying a field.
        for (const auto& [key, caption] : loops) {
            // Liquid water at the pressures of a plant's loops.
            TStudyInput in{C::Count, std::string(LoopKeyName(key)), WithUnit(translate("Study", caption), kT, system),
                           FloatToStrF(ConvertShown(kT, TUnitSystem::SI, system, LoopValue(flow.Loops(), key)),
                                       Decimals(kT, system, 1)),
                           ConvertShown(kT, TUnitSystem::SI, system, 1), ConvertShown(kT, TUnitSystem::SI, system, 200),
                           key, kT};
            out.push_back(std::move(in));
        }
    }
    return out;
}

// Returns a pointer into the flow's optional, which is valid only while the flow keeps that
// machine. It is null when there is no machine or when its cycle differs from the one on show.
const TMachine* StudyMachine(const TMainFlow& flow) {
    const std::optional<TMachine>& m = flow.Machine();
    return m && m->cycle == flow.CycleKind() ? &*m : nullptr;
}

// base is taken by value, so the caller's scenario is left unchanged. Every cycle other than LiBr
// single effect also types the HP stage's efficiency and pump efficiency.
ScenarioArgs RatedStudyBase(ScenarioArgs base, const TMachine& m) {
    std::vector<std::pair<const char*, double>> typed = {{"Eff", m.Eff}, {"RdtPompe", m.RdtPompe}};
    if (m.cycle != TCycleKind::LiBrSingleEffect) {
        typed.emplace_back("Eff_HP", m.Eff_HP);
        typed.emplace_back("RdtPompe_HP", m.RdtPompe_HP);
    }
    for (const auto& [key, v] : typed) base.sets.push_back(std::string(key) + "=" + FloatToStrShortest(v));
    return base;
}

std::vector<TStudyQuantity> StudyQuantities(const TMainFlow& flow) {
    // The COP is placed first, and the loop skips it so that it does not appear twice.
    std::vector<TStudyQuantity> out{{C::LEditCOP, "COP", "-", std::string(ControlName(C::LEditCOP)), TQuantity::Ratio}};
    for (C c : kPanelControls) {
        // ButtonEq and the evaporator duty are never offered, and hidden controls are left out, so
        // the list follows what the current cycle shows.
        if (c == C::LEditCOP || c == C::ButtonEq || c == C::LEditQEvap || !flow.Control(c).visible) continue;
        std::string caption = TrimRight(FieldCaption(flow, c));
        if (caption.empty()) continue;
        out.push_back({c, caption, std::string(PanelUnit(c)), std::string(ControlName(c)), PanelQuantity(c)});
    }
    const std::vector<std::string> components = flow.ExergyComponents();
    // With no exergy components there are no second-law figures at all, not even ηII or the
    // reversible COP.
    if (components.empty()) return out;
    const TUnitSystem system = UnitSystemInUse();
    constexpr TQuantity kW = TQuantity::HeatRate;
    const std::string kw(UnitText(kW, system));
    out.push_back({C::Count, "ηII", "-", "etaII", TQuantity::Ratio});
    out.push_back({C::Count, translate("Study", "COP réversible"), "-", "COPrev", TQuantity::Ratio});
    out.push_back({C::Count, WithUnit(translate("Study", "Exergie détruite"), kW, system), kw, "ExD", kW});
    for (const std::string& c : components) {
        const std::string name = translate("Exergy", c.c_str());
        // The caption uses the translated component name, but name keeps the untranslated one
        // after kExDPrefix. Lookups by name therefore still match after the language changes.
        out.push_back({C::Count, WithUnit(Arg(translate("Study", "ExD %1"), {name}), kW, system), kw,
                       std::string(kExDPrefix) + c, kW});
    }
    return out;
}

ScenarioArgs StudyBase(const TMainFlow& flow, const TPreferences& prefs) {
    ScenarioArgs a;
    // The cycle is passed as the text of its index in the cycle table.
    a.cycle = std::to_string(CycleIndex(flow.CycleKind()));
    // Every field of the working pair is passed, not only those the cycle uses, as its typed text
    // in the units in use.
    for (const TInputField& f : InputFields(flow.Fluide()))
        a.sets.push_back(std::string(f.key) + "=" + flow.Text(f.control));
    // The column and recuperator options exist only for NH3H2O and are read by position from the
    // first check group.
    if (flow.Fluide() == TWorkingPair::NH3H2O) {
        if (flow.CheckGroup1()[0].checked) a.options.push_back("column");
        if (flow.CheckGroup1()[1].checked) a.options.push_back("recup");
    }
    // The duty is passed only when its field is effectively enabled; qevapGiven tells a given duty
    // apart from an empty text.
    if (flow.EffectiveEnabled(C::LEditQEvap)) {
        a.qevap = flow.Text(C::LEditQEvap);
        a.qevapGiven = true;
    }
    a.prefs = ScenarioPrefs(prefs);
    // The outside temperatures the second-law figures are worked out against,
    // typed like the fields in the units in use.
    const TUnitSystem system = UnitSystemInUse();
    const TExergyBoundaries& b = flow.ExergyBoundaries();
    const std::pair<const char*, const std::optional<double>*> boundaries[] = {
        {"source", &b.source}, {"absorbeur", &b.absorber}, {"condenseur", &b.condenser}, {"evaporateur", &b.chilled}};
    // An unset boundary is left out. A set one is converted from SI to the units in use and
    // written without noise.
    for (const auto& [name, t] : boundaries)
        if (*t)
            a.boundaries.push_back(
                std::string(name) + "=" +
                FloatToStrShortest(WithoutNoise(ToShown(TQuantity::Temperature, system, **t))));
    return a;
}

std::vector<std::string> ScenarioPrefs(const TPreferences& prefs) {
    std::vector<std::string> out;
    // One entry for each preference field, in the order of PrefFields, each in the unit system in
    // use when it is called.
    for (const TPrefFieldInfo& info : PrefFields())
        out.push_back(std::string(info.key) + "=" + prefs.ShownText(info.field, UnitSystemInUse()));
    return out;
}

namespace {

// "KEY=TEXT" with the number of TEXT, a kind of quantity, written again in
// another system: to the shortest text that reads back to it, kept to the
// nano-unit in SI as the preferences keep a number typed in IP. A text that
// is no number stays as typed (it is refused where it is read).
void ConvertKeyedText(std::string& keyed, TQuantity kind, TUnitSystem from, TUnitSystem to) {
    const std::size_t eq = keyed.find('=');
    double v = 0;
    // The text is returned unchanged when it has no '=', when the two systems are the same, or
    // when the value is not a number.
    if (eq == std::string::npos || from == to || !TryStrToFloat(keyed.substr(eq + 1), v)) return;
    double converted = ConvertShown(kind, from, to, v);
    // Converting into SI rounds to the nano-unit. Converting into IP only strips noise.
    converted = to == TUnitSystem::SI ? NanoRounded(converted) : WithoutNoise(converted);
    // The key and its '=' are kept, and only the number is rewritten.
    keyed = keyed.substr(0, eq + 1) + FloatToStrShortest(converted);
}

}  // namespace

void ConvertScenarioPrefs(std::vector<std::string>& prefs, TUnitSystem from, TUnitSystem to) {
    for (std::string& p : prefs) {
        PrefField f{};
        // With no '=', find returns npos and the whole text is taken as the key. A key that is not
        // a known preference field is left as it is.
        if (PrefFieldByKey(p.substr(0, p.find('=')), f)) ConvertKeyedText(p, PrefQuantity(f), from, to);
    }
}

TStudySource StudySource(const TMainFlow& flow, const TPreferences& prefs) {
    // The machine is copied into the source, so a later change to the flow's machine does not
    // reach the study.
    const TMachine* machine = StudyMachine(flow);
    return {StudyBase(flow, prefs), machine ? std::optional<TMachine>(*machine) : std::nullopt, flow.Loops(),
            StudyInputs(flow), StudyQuantities(flow)};
}

double DefaultHalfRange(TQuantity kind, TUnitSystem system, double value) {
    switch (kind) {
        // A temperature is studied over the span a design moves it by: ±10 K,
        // a difference (the glide) by ±5 K, whatever the scale it is read on.
        case TQuantity::Temperature:
            // The conversion is that of a difference, not of a temperature: 10 K becomes 18 °F in
            // IP, not the Fahrenheit reading of 10 °C.
            return ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, system, 10);
        case TQuantity::TemperatureDifference:
            return ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, system, 5);
        // An efficiency by ±0.1; the purity of the refrigerant, in %, by one point.
        case TQuantity::Ratio:
            return 0.1;
        case TQuantity::Percent:
            return 1;
        default:
            // A flow or a duty scales with the plant: 20 % of it.
            return value == 0 ? 1 : 0.2 * std::fabs(value);
    }
}

// For example, value 85, half 10, lo 70, hi 90 gives 75 to 90. A value of 100 lies outside [70,
// 90] and gives the whole range, 70 to 90.
void DefaultRange(double value, double half, double lo, double hi, double& from, double& to) {
    from = value - half;
    to = value + half;
    from = std::clamp(from, lo, hi);
    to = std::clamp(to, lo, hi);
    // Written with !(from < to), the test also catches a NaN bound, and clamped bounds that meet.
    // In both cases the whole range is used.
    if (!(from < to) || !(value >= lo && value <= hi)) from = lo, to = hi;
}

bool DefaultBounds(const std::vector<TStudyInput>& inputs, int input, std::string& from, std::string& to) {
    if (input < 0 || input >= static_cast<int>(inputs.size())) return false;
    const TStudyInput& in = inputs[static_cast<std::size_t>(input)];
    double v = 0, low = 0, high = 0;
    // A field that shows no number is taken as 0.
    if (!TryStrToFloat(in.text, v)) v = 0;
    DefaultRange(v, DefaultHalfRange(in.kind, UnitSystemInUse(), v), in.lo, in.hi, low, high);
    from = FloatToStrShortest(WithoutNoise(low));
    to = FloatToStrShortest(WithoutNoise(high));
    return true;
}

double StudyValue(const TSweepPoint& p, C control) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A point not computed or failing its check gives NaN for every quantity.
    if (!p.computed || !p.valide) return nan;
    if (control == C::LEditCOP) return p.cop;
    const std::size_t i = PanelIndex(control);
    double v = 0;
    // Panel quantities are parsed from the point's panel text at the control's index. A missing
    // index or a non-numeric text gives NaN.
    return i < p.panel.size() && TryStrToFloat(p.panel[i].text, v) ? v : nan;
}

double StudyValue(const TSweepPoint& p, const TStudyQuantity& q) {
    if (!q.Exergy()) return StudyValue(p, q.control);
    // Second-law figures also need the point's exergy results. They are held in SI and converted
    // to the units in use here.
    if (!p.computed || !p.valide || !p.exergy) return std::numeric_limits<double>::quiet_NaN();
    return ToShown(q.kind, UnitSystemInUse(), ExergyValue(*p.exergy, q.name));
}

std::string StudyText(const TSweepPoint& p, const TStudyQuantity& q) {
    if (!q.Exergy()) {
        const std::size_t i = PanelIndex(q.control);
        // A panel text is returned as the point holds it, even for a point that failed its check.
        return i < p.panel.size() ? p.panel[i].text : std::string();
    }
    const double v = StudyValue(p, q);
    // A non-finite value, which includes every point that was not computed or not valid, gives an
    // empty text.
    return std::isfinite(v) ? FloatToStrF(v, Decimals(q.kind, UnitSystemInUse(), 3)) : std::string();
}

void ConvertStudyInput(TStudyInput& input, TUnitSystem from, TUnitSystem to) {
    input.text = ConvertNumberText(input.kind, from, to, input.text);
    input.lo = ConvertShown(input.kind, from, to, input.lo);
    input.hi = ConvertShown(input.kind, from, to, input.hi);
}

void ConvertStudySource(TStudySource& source, TWorkingPair pair, TUnitSystem from, TUnitSystem to) {
    for (TStudyInput& in : source.inputs) ConvertStudyInput(in, from, to);
    for (std::string& set : source.base.sets) {
        const std::size_t eq = set.find('=');
        // Only entries whose key names an input field of pair are converted. Any other "key=value"
        // is left as typed.
        const TInputField* f = eq == std::string::npos ? nullptr : InputFieldByKey(pair, set.substr(0, eq));
        if (f) set = set.substr(0, eq + 1) + ConvertNumberText(PanelQuantity(f->control), from, to, set.substr(eq + 1));
    }
    // The duty is converted only when it was given, so an empty duty stays empty.
    if (source.base.qevapGiven)
        source.base.qevap = ConvertNumberText(TQuantity::CoolingCapacity, from, to, source.base.qevap);
    ConvertScenarioPrefs(source.base.prefs, from, to);
    for (std::string& b : source.base.boundaries) ConvertKeyedText(b, TQuantity::Temperature, from, to);
}

void RefreshStudyTexts(const TMainFlow& flow, TStudySource& source, std::span<TStudyInput> inputs,
                       std::span<TStudyQuantity> quantities) {
    const std::vector<TStudyInput> nowInputs = StudyInputs(flow);
    // Inputs are matched by key and quantities by name. An entry with no current match keeps its
    // old texts, and with duplicate keys the last match wins.
    const auto caption = [&nowInputs](TStudyInput& in) {
        for (const TStudyInput& now : nowInputs)
            if (now.key == in.key) in.caption = now.caption;
    };
    for (TStudyInput& in : source.inputs) caption(in);
    for (TStudyInput& in : inputs) caption(in);
    const std::vector<TStudyQuantity> nowQuantities = StudyQuantities(flow);
    const auto label = [&nowQuantities](TStudyQuantity& q) {
        for (const TStudyQuantity& now : nowQuantities)
            if (now.name == q.name) q.caption = now.caption, q.unit = now.unit;
    };
    for (TStudyQuantity& q : source.quantities) label(q);
    for (TStudyQuantity& q : quantities) label(q);
}

}  // namespace kelvara
