#include "cli/Format.h"

#include <cmath>
#include <cstdint>

#include "common/NumberText.h"

namespace kelvara::cli {

double ParseNumber(const std::string& text, const std::string& what) {
    double v = 0;
    if (!TryStrToFloat(text, v)) throw UsageError(what + ": '" + text + "' is not a number");
    return v;
}

nlohmann::ordered_json Number(double v) {
    if (!std::isfinite(v)) return nlohmann::ordered_json();
    // Whole values print as std::to_chars prints them ("0", not "0.0").
    if (v == std::trunc(v) && std::fabs(v) < 9007199254740992.0 && !(v == 0 && std::signbit(v)))
        return nlohmann::ordered_json(static_cast<std::int64_t>(v));
    return nlohmann::ordered_json(v);
}

std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string NotesAndMessages(const std::vector<std::string>& messages, const std::vector<std::string>& notes) {
    std::string out;
    for (const auto& n : notes) out += "note: " + n + "\n";
    for (const auto& m : messages) out += "! " + m + "\n";
    return out;
}

nlohmann::ordered_json ControlStateJson(const TControlState& s, bool enabled) {
    nlohmann::ordered_json j = {{"text", s.text},       {"level", static_cast<int>(s.level)},
                                {"visible", s.visible}, {"enabled", enabled},
                                {"caption", s.caption}, {"redText", s.redText}};
    if (!s.hint.empty()) j["hint"] = s.hint;
    return j;
}

}  // namespace kelvara::cli
