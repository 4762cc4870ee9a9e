// SPDX-License-Identifier: GPL-3.0-or-later
// The iso-line tracer on fields whose lines are known exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "runs/Contour.h"

namespace kelvara {
namespace {

std::vector<double> Steps(double from, double to, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(from + (to - from) * i / (n - 1));
    return v;
}

std::vector<double> Sample(const std::vector<double>& xs, const std::vector<double>& ys,
                           const std::function<double(double, double)>& f) {
    std::vector<double> field;
    for (double x : xs)
        for (double y : ys) field.push_back(f(x, y));
    return field;
}

TEST(Contour, APlaneGivesItsStraightLineFromEdgeToEdge) {
    // Uneven steps: the interpolation is exact on a plane whatever the grid.
    const std::vector<double> xs = {0, 0.5, 1.5, 2, 3.5, 4}, ys = Steps(0, 3, 7);
    const auto lines = ContourLines(xs, ys, Sample(xs, ys, [](double x, double y) { return x + 2 * y; }), 3);
    ASSERT_EQ(lines.size(), 1u);
    const TPolyline& line = lines[0];
    ASSERT_GE(line.size(), 4u);
    for (const auto& [x, y] : line) EXPECT_NEAR(x + 2 * y, 3, 1e-12);
    // From (0, 1.5) on the left edge to (3, 0) on the bottom one, in either direction.
    const auto& a = line.front();
    const auto& b = line.back();
    const bool forward = a[0] < b[0];
    EXPECT_NEAR((forward ? a : b)[0], 0, 1e-12);
    EXPECT_NEAR((forward ? a : b)[1], 1.5, 1e-12);
    EXPECT_NEAR((forward ? b : a)[0], 3, 1e-12);
    EXPECT_NEAR((forward ? b : a)[1], 0, 1e-12);
    // Points follow each other along the line.
    for (std::size_t k = 1; k < line.size(); ++k) EXPECT_EQ(line[k][0] > line[k - 1][0], forward);
}

TEST(Contour, AConeGivesAClosedCircleAtItsRadius) {
    const auto xs = Steps(-2, 2, 41), ys = Steps(-2, 2, 41);
    const auto lines =
        ContourLines(xs, ys, Sample(xs, ys, [](double x, double y) { return std::hypot(x, y); }), 1);
    ASSERT_EQ(lines.size(), 1u);
    const TPolyline& circle = lines[0];
    EXPECT_EQ(circle.front(), circle.back());
    // Linear interpolation of r over a step h is off by at most about h²/(2r).
    const double h = 0.1;
    double turn = 0;
    for (std::size_t k = 0; k < circle.size(); ++k) {
        EXPECT_NEAR(std::hypot(circle[k][0], circle[k][1]), 1, h * h / 2);
        if (k) {
            const double a0 = std::atan2(circle[k - 1][1], circle[k - 1][0]);
            const double a1 = std::atan2(circle[k][1], circle[k][0]);
            turn += std::remainder(a1 - a0, 2 * M_PI);
        }
    }
    // Once around the centre.
    EXPECT_NEAR(std::abs(turn), 2 * M_PI, 1e-9);
}

TEST(Contour, SeparateBranchesGiveSeparateLines) {
    // x y = 0.5: one branch in the first quadrant, one in the third.
    const auto xs = Steps(-2, 2, 41), ys = Steps(-2, 2, 41);
    const auto lines = ContourLines(xs, ys, Sample(xs, ys, [](double x, double y) { return x * y; }), 0.5);
    ASSERT_EQ(lines.size(), 2u);
    for (const TPolyline& line : lines) {
        const double side = line.front()[0] > 0 ? 1 : -1;
        for (const auto& [x, y] : line) {
            EXPECT_EQ(x > 0 ? 1 : -1, side);
            EXPECT_NEAR(x * y, 0.5, 0.01);
        }
    }
}

TEST(Contour, ASampleThatIsNotANumberBreaksTheLine) {
    const auto xs = Steps(0, 4, 9), ys = Steps(0, 4, 9);
    auto field = Sample(xs, ys, [](double x, double y) { return x - y; });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    field[4 * ys.size() + 4] = nan;  // at (2, 2), on the line x = y
    const auto lines = ContourLines(xs, ys, field, 0.25);
    ASSERT_EQ(lines.size(), 2u);
    for (const TPolyline& line : lines)
        for (const auto& [x, y] : line) {
            EXPECT_NEAR(x - y, 0.25, 1e-12);
            // Nothing in the four squares around the missing sample.
            EXPECT_FALSE(x > 1.5 && x < 2.5 && y > 1.5 && y < 2.5) << x << ", " << y;
        }
    // A field with no crossing, or all missing, has no line.
    EXPECT_TRUE(ContourLines(xs, ys, field, 100).empty());
    EXPECT_TRUE(ContourLines(xs, ys, std::vector<double>(field.size(), nan), 0.25).empty());
}

}  // namespace
}  // namespace kelvara
