// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a user's actions on the main window (selection or project,
// fields, options, Enter, duty, balancing).

#include "runs/Scenario.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "exergy/BoundaryOrder.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara {

namespace {

// "KEY=TEXT" split at the first '='.
std::pair<std::string, std::string> KeyText(const std::string& arg, const char* option) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        throw ScenarioError(std::string(option) + ": expected KEY=TEXT, got '" + arg + "'");
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

TCycleKind CycleOfNumber(const std::string& text) {
    int n = -1;
    try {
        n = StrToInt(text);
    } catch (const ConversionError&) {
        throw ScenarioError("--cycle: '" + text + "' is not a cycle number (0 to 5)");
    }
    const std::optional<TCycleKind> cycle = CycleFromIndex(n);
    if (!cycle) throw ScenarioError("--cycle: " + text + " is not a cycle number (0 to 5)");
    return *cycle;
}

// The names of --boundary, by TBoundarySide.
constexpr std::string_view kBoundaryNames[] = {"source", "absorbeur", "condenseur", "evaporateur"};

}  // namespace

TScenario::TScenario(const ScenarioArgs& a) : args_(a) {
    if (!a.cycle.empty() && !a.project.empty()) throw ScenarioError("--cycle and --project exclude each other");
    cycle_ = a.cycle.empty() ? TCycleKind::LiBrSingleEffect : CycleOfNumber(a.cycle);
    for (const auto& p : a.prefs) {
        auto [name, text] = KeyText(p, "--pref");
        PrefField f{};
        if (!PrefFieldByKey(name, f))
            throw ScenarioError("--pref: unknown name '" + name +
                             "' (DTcristMin, RCMax, PinchMin, ToleranceBilan, T0)");
        // A number outside the field's domain is no limit at all: refused
        // before anything is computed (a text that is no number is said as the
        // preferences window says it, and the default stays).
        if (double typed = 0; TryStrToFloat(text, typed)) {
            const TUnitSystem system = UnitSystemInUse();
            if (!InPrefDomain(f, PrefValueKept(f, typed, system))) {
                const TPrefDomain d = PrefDomain(f);
                throw ScenarioError("--pref: " + name + "=" + text + " is outside its domain (" +
                                    PrefValueText(f, d.lo, system) + " to " + PrefValueText(f, d.hi, system) + " " +
                                    std::string(UnitText(PrefQuantity(f), system)) + ")");
            }
        }
        prefs_.emplace_back(f, std::move(text));
    }
    std::array<std::string, 4> typedBoundary;  // by TBoundarySide
    for (const auto& b : a.boundaries) {
        // The loops of the project opened, taken once the scenario is played.
        if (b == "loops") {
            boundariesFromLoops_ = true;
            continue;
        }
        auto [name, text] = KeyText(b, "--boundary");
        // Typed in the units in use, kept in °C.
        const TUnitSystem system = UnitSystemInUse();
        double typed = 0, celsius = 0;
        if (TryStrToFloat(text, typed)) celsius = ConvertShown(TQuantity::Temperature, system, TUnitSystem::SI, typed);
        if (!TryStrToFloat(text, typed) || !std::isfinite(celsius) || celsius <= -kZeroCelsius)
            throw ScenarioError("--boundary: '" + text + "' is not a temperature in " +
                                std::string(UnitText(TQuantity::Temperature, system)));
        const auto named = std::find(std::begin(kBoundaryNames), std::end(kBoundaryNames), name);
        if (named == std::end(kBoundaryNames))
            throw ScenarioError("--boundary: unknown name '" + name +
                                "' (source, absorbeur, condenseur, evaporateur)");
        const auto i = static_cast<std::size_t>(named - std::begin(kBoundaryNames));
        boundaries_.At(static_cast<TBoundarySide>(i)) = celsius + kZeroCelsius;
        typedBoundary[i] = text;
    }
    if (boundariesFromLoops_ && boundaries_.External())
        throw ScenarioError("--boundary loops takes all four outside temperatures from the project's loops: "
                            "give no other --boundary with it");
    if (const std::optional<TBoundaryPair> p = MisorderedBoundaries(boundaries_)) {
        const std::string unit(UnitText(TQuantity::Temperature, UnitSystemInUse()));
        const auto said = [&](TBoundarySide side) {
            const auto i = static_cast<std::size_t>(side);
            return std::string(kBoundaryNames[i]) + "=" + typedBoundary[i] + " " + unit;
        };
        throw ScenarioError("--boundary: " + said(p->warmer) + " must be warmer than " + said(p->colder) +
                            ": the source above the cooling water, the cooling water above the chilled water, "
                            "or there is no reversible COP and no second-law efficiency (etaII)");
    }
    for (const auto& s : a.sets) {
        auto [key, text] = KeyText(s, "--set");
        if (!InputFieldByKey(TWorkingPair::H2OLiBr, key) && !InputFieldByKey(TWorkingPair::NH3H2O, key))
            throw ScenarioError("--set: unknown key '" + key + "'");
        sets_.push_back({std::move(key), std::move(text)});
    }
    for (const auto& o : a.options) {
        if (o != "column" && o != "recup") throw ScenarioError("--option: '" + o + "' is not column or recup");
        options_.push_back(o == "column" ? 0 : 1);
    }
}

int TScenario::Play(TMainFlow& flow, std::vector<std::string>& notes) const {
    int status = 0;
    // The preferences window starts from its default texts (the command line
    // reads no ini file); each --pref is typed into its field.
    TPreferences preferences;
    for (const auto& [field, text] : prefs_) {
        try {
            preferences.SetShownText(field, text, UnitSystemInUse());
        } catch (const std::exception& e) {
            ShowMessage(e.what());
        }
    }
    flow.FormCreate(preferences);
    flow.SetExergyBoundaries(boundaries_);

    // 1. The selection, or the project.
    if (!args_.project.empty()) {
        if (!flow.MenuOpenClick(args_.project)) status = 1;
    } else {
        flow.SelectCycle(cycle_);
    }

    // 2. The fields, keyed for the pair now in force.
    const TInputField* enterIn = nullptr;
    bool purity = false;
    for (const auto& s : sets_) {
        const TInputField* f = InputFieldByKey(flow.Fluide(), s.key);
        if (!f)
            throw ScenarioError("--set: '" + s.key + "' is not a field of cycle " +
                                std::to_string(CycleIndex(flow.CycleKind())));
        flow.SetFieldText(f->control, s.text);
        if (f->control == C::LeditWRef1)
            purity = true;
        else
            enterIn = f;
    }

    // 3. The options of the ammonia-water cycles.
    for (int item : options_) {
        const std::string name = item == 0 ? "column" : "recup";
        if (!flow.Control(C::PanelCycleNH3).visible) {
            notes.push_back(Arg(translate("Scenario",
                                          "--option %1: the option group belongs to the ammonia-water cycles; nothing done"),
                                {name}));
            continue;
        }
        flow.CheckGroup1ItemClick(item, true);
    }

    // 4. Enter.
    if (!sets_.empty()) {
        if (purity)
            flow.LeditWRef1KeyPress('\r');
        else
            flow.LeditKeyPress(enterIn->control, '\r');
    }

    // 5. The evaporator duty.
    if (args_.qevapGiven && !flow.TypeQEvap(args_.qevap))
        notes.push_back(translate("Scenario", "--qevap: \"Evaporateur\" is disabled (cycle not computed); nothing typed"));

    // 6. The balancing button, as a user would press it.
    if (args_.equilibrer) {
        const std::string button = flow.Text(C::ButtonEq);
        if (!flow.Control(C::ButtonEq).visible)
            notes.push_back(
                Arg(translate("Scenario", "--equilibrer: \"%1\" is not shown for this cycle; nothing done"), {button}));
        else if (!flow.EffectiveEnabled(C::ButtonEq))
            notes.push_back(Arg(
                translate("Scenario", "--equilibrer: \"%1\" is disabled (cycle not computed); nothing done"), {button}));
        else
            flow.ButtonEqClick();
    }

    // 7. The outside temperatures of the second-law figures from the loops,
    // as "Températures des boucles" takes them, at the duties now on show.
    if (boundariesFromLoops_) {
        if (const std::optional<TExergyBoundaries> loops = flow.LoopBoundaries())
            flow.SetExergyBoundaries(*loops);
        else
            notes.push_back(translate("Scenario", "--boundary loops: no water loops in the project (--project), or "
                                                  "the cycle is not computed; the figures keep the internal "
                                                  "boundaries"));
    }

    return status;
}

}  // namespace kelvara
