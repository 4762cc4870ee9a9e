// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Series of points as a chart of the program shows them, without the chart:
// the window models fill them, the Qt views draw them and the command line
// prints them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvara {

// One point: chart coordinates and the text shown beside it ("" for none).
struct TPlotPoint {
    double x = 0;
    double y = 0;
    std::string label;

    bool operator==(const TPlotPoint&) const = default;
};

// A named series, its points in the order they were added.
struct TPlotSerie {
    std::string_view name;
    std::vector<TPlotPoint> points;

    void Clear() { points.clear(); }
    void Add(double x, double y, std::string label = {}) { points.push_back({x, y, std::move(label)}); }
};

}  // namespace kelvara
