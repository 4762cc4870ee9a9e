// SPDX-License-Identifier: GPL-3.0-or-later
// The --vary option of the studies.

#include "cli/Vary.h"

#include <cmath>
#include <vector>

#include "cli/Format.h"
#include "cli/Loops.h"
#include "common/NumberText.h"
#include "mainwindow/CycleTable.h"
#include "rating/RatedRuns.h"
#include "runs/Sweep.h"

namespace kelvara::cli {

// "KEY=FROM:TO:N".
TVary ParseVary(const std::string& text, bool rating) {
    const std::string what = "--vary";
    const auto eq = text.find('=');
    // A text with no '=' is refused, and so is one that starts with '=', which would leave the key
    // empty.
    if (eq == std::string::npos || eq == 0)
        throw UsageError(what + ": expected KEY=FROM:TO:N, got '" + text + "'");
    TVary v;
    v.key = text.substr(0, eq);
    const std::optional<TLoopKey> loop = LoopKeyByName(v.key);
    // A key counts as an input field when either working pair has it.
    const bool field = InputFieldByKey(TWorkingPair::H2OLiBr, v.key) || InputFieldByKey(TWorkingPair::NH3H2O, v.key);
    // The two modes accept different keys: rating mode takes only loop values, and the plain sweep
    // takes only input fields.
    if (rating && field)
        throw UsageError(what + ": '" + v.key +
                         "' is an input field, and the machine rated with --loop is fixed: only the loops vary "
                         "(hot, cooling, chilled, hotflow, coolingflow, chilledflow)");
    if (!rating && loop)
        throw UsageError(what + ": '" + v.key +
                         "' is a value of the loops: it varies when a machine is rated (give --loop hot=TIN:FLOW, "
                         "--loop cooling=TIN:FLOW and --loop chilled=TIN:FLOW)");
    if (!field && !loop) throw UsageError(what + ": unknown key '" + v.key + "'");
    std::vector<std::string> parts;
    std::string rest = text.substr(eq + 1);
    // The text after '=' is split at every ':'. For example "TGen=70:90:5" gives "70", "90", "5",
    // while "a=1:2:3:4" gives four parts and is refused.
    for (std::size_t at; (at = rest.find(':')) != std::string::npos; rest.erase(0, at + 1))
        parts.push_back(rest.substr(0, at));
    parts.push_back(rest);
    if (parts.size() != 3) throw UsageError(what + ": expected KEY=FROM:TO:N, got '" + text + "'");
    v.from = ParseNumber(parts[0], what + " FROM");
    v.to = ParseNumber(parts[1], what + " TO");
    try {
        v.n = StrToInt(parts[2]);
    } catch (const ConversionError&) {
        throw UsageError(what + ": N '" + parts[2] + "' is not a whole number");
    }
    // N must be at least 2, so "x=10:20:1" is refused even though 1 parses as a whole number.
    if (v.n < 2) throw UsageError(what + ": N must be 2 or more, got " + parts[2]);
    if (loop) {
        // LoopNumber is called only for the checks it makes on FROM and TO as values of this loop;
        // its result is discarded, because v.from and v.to are already set.
        LoopNumber(parts[0], LoopValueOf(*loop), what + " " + v.key + " FROM");
        LoopNumber(parts[1], LoopValueOf(*loop), what + " " + v.key + " TO");
    }
    // A range too wide for a double between its ends: some of its values
    // would not be numbers, and the cells typed with them no cells at all.
    for (double x : SweepValues(v.from, v.to, v.n))
        if (!std::isfinite(x))
            throw UsageError(what + " " + v.key + ": the range " + parts[0] + " to " + parts[1] +
                             " is too wide to be divided into " + parts[2] + " values");
    return v;
}

}  // namespace kelvara::cli
