// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Iso-lines of a field sampled on a grid (marching squares): where a map's
// quantity crosses a limit. A crossing is placed on a cell edge by linear
// interpolation between the edge's two samples; a sample that is not a number
// leaves every square around it without a line, so the lines break there
// rather than run through values nobody computed.

#include <array>
#include <cstddef>
#include <vector>

namespace kelvara {

using TContourPoint = std::array<double, 2>;  // x, y
using TPolyline = std::vector<TContourPoint>;

// The polylines where field crosses level. field holds xs.size() × ys.size()
// samples, row by row: field[i * ys.size() + j] is the sample at (xs[i], ys[j]).
// A sample equal to the level counts as above it. A line that closes on itself
// ends on its first point.
std::vector<TPolyline> ContourLines(const std::vector<double>& xs, const std::vector<double>& ys,
                                    const std::vector<double>& field, double level);

}  // namespace kelvara
