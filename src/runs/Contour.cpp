// SPDX-License-Identifier: GPL-3.0-or-later
// Marching squares: each square of four samples gives zero, one or two
// segments between crossing points on its edges; segments that share an edge
// share its crossing point, which is how they are joined into lines.

#include "runs/Contour.h"

#include <cmath>
#include <cstdint>

namespace kelvara {

namespace {

struct TSegment {
    std::int64_t a, b;  // the edges it joins
};

}  // namespace

std::vector<TPolyline> ContourLines(const std::vector<double>& xs, const std::vector<double>& ys,
                                    const std::vector<double>& field, double level) {
    std::vector<TPolyline> lines;
    const std::int64_t nx = static_cast<std::int64_t>(xs.size()), ny = static_cast<std::int64_t>(ys.size());
    if (nx < 2 || ny < 2 || field.size() != xs.size() * ys.size()) return lines;
    auto at = [&](std::int64_t i, std::int64_t j) { return field[static_cast<std::size_t>(i * ny + j)]; };
    // Edge ids: the edge from (i, j) to (i + 1, j) is 2 (i ny + j), the one
    // from (i, j) to (i, j + 1) is 2 (i ny + j) + 1.
    auto alongX = [&](std::int64_t i, std::int64_t j) { return 2 * (i * ny + j); };
    auto alongY = [&](std::int64_t i, std::int64_t j) { return 2 * (i * ny + j) + 1; };
    auto crossing = [&](std::int64_t edge) -> TContourPoint {
        const std::int64_t node = edge / 2, i = node / ny, j = node % ny;
        const bool inX = edge % 2 == 0;
        const std::int64_t i2 = inX ? i + 1 : i, j2 = inX ? j : j + 1;
        const double f1 = at(i, j), f2 = at(i2, j2);
        const double t = (level - f1) / (f2 - f1);
        const auto x = static_cast<std::size_t>(i), y = static_cast<std::size_t>(j);
        if (inX) return {xs[x] + t * (xs[x + 1] - xs[x]), ys[y]};
        return {xs[x], ys[y] + t * (ys[y + 1] - ys[y])};
    };

    std::vector<TSegment> segments;
    for (std::int64_t i = 0; i + 1 < nx; ++i)
        for (std::int64_t j = 0; j + 1 < ny; ++j) {
            const double a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) continue;
            const int mask =
                (a >= level ? 1 : 0) | (b >= level ? 2 : 0) | (c >= level ? 4 : 0) | (d >= level ? 8 : 0);
            const std::int64_t bottom = alongX(i, j), right = alongY(i + 1, j), top = alongX(i, j + 1),
                               left = alongY(i, j);
            switch (mask) {
                case 0:
                case 15:
                    break;
                case 1:
                case 14:
                    segments.push_back({left, bottom});
                    break;
                case 2:
                case 13:
                    segments.push_back({bottom, right});
                    break;
                case 3:
                case 12:
                    segments.push_back({left, right});
                    break;
                case 4:
                case 11:
                    segments.push_back({right, top});
                    break;
                case 6:
                case 9:
                    segments.push_back({bottom, top});
                    break;
                case 7:
                case 8:
                    segments.push_back({left, top});
                    break;
                case 5:
                case 10: {
                    // A saddle: the mean of the four samples says which
                    // diagonal pair the region at the centre joins.
                    const bool centreAbove = (a + b + c + d) / 4 >= level;
                    const bool cornersBdCut = (mask == 5) == centreAbove;
                    if (cornersBdCut) {
                        segments.push_back({bottom, right});
                        segments.push_back({left, top});
                    } else {
                        segments.push_back({left, bottom});
                        segments.push_back({right, top});
                    }
                    break;
                }
            }
        }
    if (segments.empty()) return lines;

    // Each crossing point is shared by at most two segments.
    std::vector<std::array<int, 2>> users(static_cast<std::size_t>(2 * nx * ny), {-1, -1});
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (std::int64_t e : {segments[s].a, segments[s].b}) {
            auto& u = users[static_cast<std::size_t>(e)];
            (u[0] < 0 ? u[0] : u[1]) = static_cast<int>(s);
        }
    auto ends = [&](std::int64_t e) {
        const auto& u = users[static_cast<std::size_t>(e)];
        return (u[0] >= 0 ? 1 : 0) + (u[1] >= 0 ? 1 : 0);
    };
    std::vector<char> used(segments.size(), 0);
    // Follows the segments from segment s, entered through edge from.
    auto trace = [&](std::size_t s, std::int64_t from) {
        TPolyline line{crossing(from)};
        for (;;) {
            used[s] = 1;
            const std::int64_t to = segments[s].a == from ? segments[s].b : segments[s].a;
            // A sample right at the level puts the crossings of both its
            // edges on it: the line passes through once.
            if (const TContourPoint p = crossing(to); p != line.back()) line.push_back(p);
            const auto& u = users[static_cast<std::size_t>(to)];
            const int next = u[0] == static_cast<int>(s) ? u[1] : u[0];
            if (next < 0 || used[static_cast<std::size_t>(next)]) break;
            s = static_cast<std::size_t>(next);
            from = to;
        }
        if (line.size() >= 2) lines.push_back(std::move(line));
    };
    // Open lines first, from one of their ends; what is left are closed loops.
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if (used[s]) continue;
        if (ends(segments[s].a) == 1)
            trace(s, segments[s].a);
        else if (ends(segments[s].b) == 1)
            trace(s, segments[s].b);
    }
    for (std::size_t s = 0; s < segments.size(); ++s)
        if (!used[s]) trace(s, segments[s].a);
    return lines;
}

}  // namespace kelvara
