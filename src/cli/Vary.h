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

// Reads "KEY=FROM:TO:N" (KEY an input field key of either pair, N >= 2);
// UsageError otherwise.
TVary ParseVary(const std::string& text);

}  // namespace kelvara::cli
