#include "cli/Format.h"

#include <cmath>
#include <string_view>

#include "common/NumberText.h"
#include "messages/Messages.h"

namespace kelvara::cli {

double ParseNumber(const std::string& text, const std::string& what) {
    double v = 0;
    if (!TryStrToFloat(text, v)) throw UsageError(what + ": '" + text + "' is not a number");
    return v;
}

nlohmann::json Number(double v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(); }

MessageCollector::MessageCollector() {
    SetMessageSink([this](std::string_view t) { messages_.emplace_back(t); });
}

MessageCollector::~MessageCollector() { SetMessageSink({}); }

std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace kelvara::cli
