// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart as the program's charts draw it, in plain data: a fixed extent, axis
// titles, and series of points with their look (line, markers, per-point
// colours, text labels). The window models are turned into one of these
// (ModelCharts.h) and TChartView draws it; nothing here depends on the toolkit.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/PlotSeries.h"

namespace kelvara {

struct TRgb {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;  // a = 0: not drawn
    bool operator==(const TRgb&) const = default;
};

// The named colours of the charts.
namespace colour {
inline constexpr TRgb Black{0, 0, 0}, White{255, 255, 255}, Silver{192, 192, 192}, Blue{0, 0, 255},
    Red{255, 0, 0}, Lime{0, 255, 0}, Yellow{255, 255, 0}, Aqua{0, 255, 255}, Navy{0, 0, 128},
    Olive{128, 128, 0}, Green{0, 128, 0}, Maroon{128, 0, 0}, Purple{128, 0, 128}, Teal{0, 128, 128},
    None{0, 0, 0, 0};
}

enum class TLine : std::uint8_t { None, Solid, Dash };

// Where a point's label sits: its box centred above the point, centred on it,
// with its lower left corner just above and right of it, with its upper
// right corner just below and left of it, or beside it on its right (its
// middle at the point's height). Blanks at either end of a label
// move its text as they would in the full text, but get no box.
enum class TLabelPlace : std::uint8_t { Above, Centre, AboveRight, BelowLeft, Right };

struct TLabelLook {
    int pixelSize = 12;
    bool bold = false;
    bool box = false;  // on a white box without frame
    int padding = 2;   // pixels around the text inside its box
    // A label that would overlap one drawn before it (in any series) or the
    // legend is moved to another side of its point (Above: below, right,
    // left; Centre: a line lower or higher); with hideOverlapping it is hidden
    // when no side is free, otherwise it stays in its first place.
    bool hideOverlapping = false;
    TLabelPlace place = TLabelPlace::Above;
    TRgb colour = colour::Black;
};

struct TChartSerie {
    std::string name;    // the model's name of the series
    std::string legend;  // legend text
    bool inLegend = false;
    TLine line = TLine::Solid;
    double width = 1;  // line width, pixels
    TRgb colour = colour::Black;
    double marker = 0;  // diameter of the filled circle drawn at each point; 0: none
    // Colour of each point's marker and of the segment that leaves it; empty:
    // every point in the series colour.
    std::vector<TRgb> pointColours;
    TLabelLook labels;
    std::vector<TPlotPoint> points;
    bool onY2 = false;  // plotted against the second (right) vertical axis
    // With per-point colours: a legend entry for each colour named here (in
    // this order), in place of the series' own entry.
    std::vector<std::pair<TRgb, std::string>> colourLegends;
    // > 0: each point is a horizontal bar from x = 0 to its x, centred on its
    // y and this thick (y units), filled in the series colour; no line.
    double barWidth = 0;
};

// Where the legend goes: in a top corner inside the plot, or in rows under it
// (for charts whose lines leave no corner free).
enum class TLegendPlace : std::uint8_t { TopLeft, TopRight, Below };

// A quantity over a grid of evenly spaced cells, drawn in colour under the
// series with its colour scale on the right.
struct TChartGrid {
    std::vector<double> xs, ys;  // the cells' centres
    // xs.size() × ys.size() values, row by row: values[i * ys.size() + j] at
    // (xs[i], ys[j]). NaN: a cell drawn in the invalid colour.
    std::vector<double> values;
    std::vector<bool> shown;  // same layout; false: a cell not drawn at all
    std::string scaleTitle;
    TRgb invalid = colour::Silver;
};

struct TChart {
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;  // fixed extent
    std::string xTitle, yTitle;
    // Names of x and y in the cursor readout, with their unit.
    std::string xName, yName, xUnit, yUnit;
    bool legend = false;
    TLegendPlace legendPlace = TLegendPlace::TopLeft;
    // Entries side by side, at most, in a legend under the plot (fewer when
    // the chart is too narrow for them).
    int legendColumns = 3;
    // A short note in small type under the plot, right-aligned ("" for none).
    std::string caption;
    // The second vertical axis (right), for series of another unit.
    bool y2 = false;
    double y2min = 0, y2max = 1;
    std::string y2Title;
    // Where not empty: the vertical axis shows these texts at these values
    // (the categories of a bar chart) in place of numbers.
    std::vector<std::pair<double, std::string>> yTicks;
    // The same for the horizontal axis.
    std::vector<std::pair<double, std::string>> xTicks;
    std::vector<TChartSerie> series;  // in drawing and legend order
    std::optional<TChartGrid> grid;   // drawn under the series
};

}  // namespace kelvara
