// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second-law figures as the window, the command line and the report show
// them: one row per component in the cycle's order, then the totals.

#include <string>
#include <utility>
#include <vector>

#include "exergy/Exergy.h"

namespace kelvara {

struct TExergyTable {
    // What the figures are measured against: "T0 = 25.0 °C, frontières : ...".
    std::string caption;
    std::vector<std::string> header;             // "Composant", "Q (kW)", ...
    std::vector<std::vector<std::string>> rows;  // one per component, as many cells as header
    std::vector<std::pair<std::string, std::string>> totals;  // ("Exergie fournie (kW)", "19.62"), ...
};

TExergyTable MakeExergyTable(const TExergy& e);

// The table as tab-separated lines (caption, header, rows, totals): what Ctrl+C copies.
std::string ExergyTableTsv(const TExergyTable& t);

}  // namespace kelvara
