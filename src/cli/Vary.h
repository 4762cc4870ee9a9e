// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --vary option of the studies: KEY=FROM:TO:N, N values of input field KEY
// evenly spaced from FROM to TO.

#include <string>

namespace kelvara::cli {

struct TVary {
    std::string key;
    double from = 0, to = 0;
    int n = 0;
};

// Reads "KEY=FROM:TO:N" (N >= 2); UsageError otherwise. KEY is an input field
// key of either pair, or in rating mode (the machine fixed, --loop given) a
// value of the loops (hot, cooling, chilled: inlet temperatures in °C;
// hotflow, coolingflow, chilledflow: kg/s), FROM and TO then checked as such.
TVary ParseVary(const std::string& text, bool rating = false);

}  // namespace kelvara::cli
