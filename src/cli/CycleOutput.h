// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kelvara-cli cycle prints of the main window's state.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kelvara {
class TMainFlow;
}

namespace kelvara::cli {

// The JSON object of the command-line contract (plus DebitRef and notes).
nlohmann::ordered_json CycleJson(const TMainFlow& flow, const std::vector<std::string>& messages,
                         const std::vector<std::string>& notes);
// The window as text: inputs, control panel with its flags, result panel,
// points table, then notes and messages.
std::string CycleText(const TMainFlow& flow, const std::vector<std::string>& messages,
                      const std::vector<std::string>& notes);
// The points table as CSV, then notes and messages.
std::string CycleCsv(const TMainFlow& flow, const std::vector<std::string>& messages,
                     const std::vector<std::string>& notes);

}  // namespace kelvara::cli
