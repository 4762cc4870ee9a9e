// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the command line: usage errors, message collection, JSON numbers.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/NumberText.h"
#include "common/UnitSystem.h"
#include "mainwindow/Controls.h"
#include "messages/Messages.h"

namespace kelvara {
struct TExergy;
}

namespace kelvara::cli {

// A usage error: one line "kelvara-cli: <what>" on stderr, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a command-line number (point as separator, finite); UsageError otherwise.
double ParseNumber(const std::string& text, const std::string& what);

// The number of threads of --jobs: a whole number, 1 or more; UsageError otherwise.
int ParseJobs(const std::string& text);

// A JSON number, or null when not finite.
nlohmann::ordered_json Number(double v);

// Numbers in the units in use (--units). In SI the JSON outputs print the
// models' own units (K, kPa, kJ/kg, kW, kg/s) as they always have; in IP they
// print the numbers as the windows show them in IP (°F, psia, Btu/lb, Btu/h,
// lb/min), and the object says so with a top-level "units": "ip".
//
// A model value of kind q as the JSON prints it.
nlohmann::ordered_json Shown(TQuantity q, double model);
// A cycle field, rating result or second-law figure, by name (runs/ResultQuantity.h).
nlohmann::ordered_json ShownResult(std::string_view name, double model);
// The "units" key of a top-level object: added only in IP, so that the SI
// output stays what it has always been.
void MarkUnits(nlohmann::ordered_json& j);
// The "composition" key of a top-level object holding the points table or the
// diagram: "libr" with --composition libr (the water-lithium bromide
// compositions of "table" and of the diagram's labels are then % LiBr),
// absent otherwise. The JSON numbers keep the model's % LiBr either way.
void MarkComposition(nlohmann::ordered_json& j);
// A number the command line takes in the SI units it documents (°C, kg/s,
// kJ/(kg·K), K), typed in the units in use: its SI value. The identity in SI.
double TypedInUse(TQuantity q, double typed);
// The other way: an SI number as written in the units in use.
double SIInUse(TQuantity q, double si);
// A caption with its unit in the units in use: "Débit (kg/s)" or "Flow (lb/min)".
std::string CaptionWithUnit(const std::string& caption, TQuantity q);

// Collects every message shown while it lives (in order) for the command's
// output, then gives the sink back as it found it.
class MessageCollector {
public:
    // The messages shown so far, in the language of the output (--lang).
    std::vector<std::string> Messages() const;

private:
    ScopedMessageSink sink_{ScopedMessageSink::Policy::Capture};
};

// Messages kept as the models wrote them (a study's points, a rating's), in
// the language of the output.
std::vector<std::string> ShownMessages(const std::vector<std::string>& messages);

// JSON text as printed: one object, then a newline.
std::string Dump(const nlohmann::ordered_json& j);

// A panel control as the window shows it: text, flag level, visibility, the
// enabled state given (as the user sees it), caption, red text, and its
// tooltip only where it has something to say.
nlohmann::ordered_json ControlStateJson(const TControlState& s, bool enabled);

// The lines after a text or CSV output: "note: ..." for each note, then
// "! ..." for each message.
std::string NotesAndMessages(const std::vector<std::string>& messages, const std::vector<std::string>& notes);

// The second-law figures as the cycle and the sweep print them; null for none.
nlohmann::ordered_json ExergyJson(const std::optional<TExergy>& exergy);

}  // namespace kelvara::cli
