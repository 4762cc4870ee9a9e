// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Format.h"

#include <cmath>
#include <cstdint>

#include "common/Composition.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "exergy/BoundaryOrder.h"
#include "exergy/Exergy.h"
#include "messages/MessageText.h"
#include "runs/ResultQuantity.h"

namespace kelvara::cli {

// Any text that TryStrToFloat rejects becomes a usage error that names the option, e.g. what
// "--cp" and text "abc" give "--cp: 'abc' is not a number".
double ParseNumber(const std::string& text, const std::string& what) {
    double v = 0;
    if (!TryStrToFloat(text, v)) throw UsageError(what + ": '" + text + "' is not a number");
    return v;
}

// StrToInt failures are folded into 0 so that non-numeric text, "0" and negative counts all reach
// the same message below; e.g. "abc" gives 0 and then the error, while "4" gives 4.
int ParseJobs(const std::string& text) {
    int n = 0;
    try {
        n = StrToInt(text);
    } catch (const ConversionError&) {
        n = 0;
    }
    if (n < 1) throw UsageError("--jobs: expected a whole number of threads, 1 or more, got '" + text + "'");
    return n;
}

nlohmann::ordered_json Number(double v) {
    // NaN and infinities become a default-constructed value, which nlohmann prints as null.
    if (!std::isfinite(v)) return nlohmann::ordered_json();
    // Whole values print as std::to_chars prints them ("0", not "0.0").
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0 && !(v == 0 && std::signbit(v)))
        return nlohmann::ordered_json(static_cast<std::int64_t>(v));
    // Fractional values, negative zero and whole values of magnitude 2^53 or more stay doubles;
    // below 2^53 the int64 cast is exact, so 3.0 prints "3" while 2.5 and -0.0 keep their decimal
    // form.
    return nlohmann::ordered_json(v);
}

// In SI the model value is printed unchanged, without passing through ToShown; otherwise it is
// converted to the system in use.
nlohmann::ordered_json Shown(TQuantity q, double model) {
    const TUnitSystem system = UnitSystemInUse();
    return Number(system == TUnitSystem::SI ? model : ToShown(q, system, model));
}

nlohmann::ordered_json ShownResult(std::string_view name, double model) {
    return Number(ResultInSystem(name, model, UnitSystemInUse()));
}

// Rebuilds the object so that "units" is its first key, since ordered_json keeps insertion order;
// each value is moved out of j into the new object.
void MarkUnits(nlohmann::ordered_json& j) {
    if (UnitSystemInUse() == TUnitSystem::SI) return;
    nlohmann::ordered_json marked = {{"units", std::string(UnitSystemName(UnitSystemInUse()))}};
    for (auto& [key, value] : j.items()) marked[key] = std::move(value);
    j = std::move(marked);
}

// Same rebuilding as MarkUnits, so whichever of the two is called last puts its key first.
void MarkComposition(nlohmann::ordered_json& j) {
    if (CompositionInUse() == TComposition::WaterFraction) return;
    nlohmann::ordered_json marked = {{"composition", std::string(CompositionName(CompositionInUse()))}};
    for (auto& [key, value] : j.items()) marked[key] = std::move(value);
    j = std::move(marked);
}

double TypedInUse(TQuantity q, double typed) { return ConvertShown(q, UnitSystemInUse(), TUnitSystem::SI, typed); }

double SIInUse(TQuantity q, double si) { return ConvertShown(q, TUnitSystem::SI, UnitSystemInUse(), si); }

std::string CaptionWithUnit(const std::string& caption, TQuantity q) { return WithUnit(caption, q, UnitSystemInUse()); }

// Keeps the count and order of the messages, each passed through MessageText.
std::vector<std::string> ShownMessages(const std::vector<std::string>& messages) {
    std::vector<std::string> shown;
    shown.reserve(messages.size());
    for (const std::string& text : messages) shown.push_back(MessageText(text));
    return shown;
}

// Reads the messages captured by the sink so far, then translates them.
std::vector<std::string> MessageCollector::Messages() const { return ShownMessages(sink_.Messages()); }

std::string Dump(const nlohmann::ordered_json& j) {
    // Compact one-line output; ensure_ascii false writes UTF-8 such as "°F" as is, and invalid
    // UTF-8 is replaced rather than making dump throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Every note comes before every message, whatever order they were produced in.
std::string NotesAndMessages(const std::vector<std::string>& messages, const std::vector<std::string>& notes) {
    std::string out;
    for (const auto& n : notes) out += Arg(translate("KelvaraCli", "note: %1"), {n}) + "\n";
    for (const auto& m : messages) out += "! " + m + "\n";
    return out;
}

nlohmann::ordered_json ControlStateJson(const TControlState& s, bool enabled) {
    // The flag level prints as its integer value, not as a name.
    nlohmann::ordered_json j = {{"text", s.text},       {"level", static_cast<int>(s.level)},
                                {"visible", s.visible}, {"enabled", enabled},
                                {"caption", s.caption}, {"redText", s.redText}};
    // The "hint" key appears only when the tooltip text is non-empty.
    if (!s.hint.empty()) j["hint"] = s.hint;
    return j;
}

// With no second-law figures the result is JSON null rather than an empty object.
nlohmann::ordered_json ExergyJson(const std::optional<TExergy>& ex) {
    if (!ex) return nullptr;
    using json = nlohmann::ordered_json;
    json components = json::array();
    for (const TExergyComponent& c : ex->components) {
        json o = json::object();
        o["name"] = c.name;
        o["Q"] = Shown(TQuantity::HeatRate, c.Q);
        // Tb is printed only when the component has one, and W only when it is nonzero.
        if (c.Tb) o["Tb"] = Shown(TQuantity::Temperature, *c.Tb);
        if (c.W != 0) o["W"] = Shown(TQuantity::HeatRate, c.W);
        o["Sgen"] = Shown(TQuantity::EntropyRateW, c.Sgen);
        o["ExD"] = Shown(TQuantity::HeatRate, c.ExD);
        // share, etaII and COPrev are ratios, so they go through Number with no unit conversion.
        o["share"] = Number(c.share);
        components.push_back(std::move(o));
    }
    json j = {{"T0", Shown(TQuantity::Temperature, ex->T0)},
              {"boundary", ex->external ? "external" : "internal"},
              {"components", std::move(components)},
              {"supplied", Shown(TQuantity::HeatRate, ex->supplied)},
              {"produced", Shown(TQuantity::HeatRate, ex->produced)},
              {"rejected", Shown(TQuantity::HeatRate, ex->rejected)},
              {"destroyed", Shown(TQuantity::HeatRate, ex->destroyed)},
              {"etaII", Number(SecondLawEfficiency(*ex))},
              {"COPrev", Number(ex->COPrev)}};
    if (ex->destroyedInternal) j["destroyedInternal"] = Shown(TQuantity::HeatRate, *ex->destroyedInternal);
    // A copy of the model's warnings, with the reason there is no second-law efficiency added
    // last; the key is left out when the list ends empty.
    std::vector<std::string> warnings = ex->warnings;
    if (const std::optional<std::string> why = NoSecondLawEfficiency(*ex)) warnings.push_back(*why);
    if (!warnings.empty()) j["warnings"] = warnings;
    return j;
}

}  // namespace kelvara::cli
