// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/ModelCharts.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "mainwindow/Diagram.h"
#include "windows/FicheColonneModel.h"
#include "windows/GaxProfile.h"
#include "windows/OffDesignCurve.h"
#include "windows/PerformanceMap.h"
#include "windows/SecondLaw.h"
#include "windows/Study.h"

namespace kelvara {

namespace {

struct TLook {
    TLine line;
    double width;
    TRgb colour;
    double marker;
    TLabelLook labels;
};

// The state points' numbers: bold, on a white box, the later of two that
// overlap hidden so that the numbers stay readable.
constexpr TLabelLook kNumbers{13, true, true, 3, true, TLabelPlace::Above, colour::Black};
// The labels of the lines of constant concentration, centred on their place;
// where the lines crowd together one moves a line down, or hides.
constexpr TLabelLook kConcentrations{10, false, true, 1, true, TLabelPlace::Centre, colour::Black};
constexpr TLabelLook kPlain{};

// Looks of the diagram's series, in the model's order.
constexpr TLook kDiagramLooks[kDiagramSerieCount] = {
    {TLine::Solid, 2, colour::Black, 0, kPlain},          // liqRefSerie
    {TLine::Dash, 2, colour::Black, 0, kPlain},           // VapRefSerie
    {TLine::None, 0, colour::Green, 8, kNumbers},         // PointSerie
    {TLine::Solid, 2, colour::Blue, 0, kPlain},           // Serie1
    {TLine::Solid, 2, colour::Red, 0, kPlain},            // Serie2
    {TLine::Solid, 2, colour::Lime, 0, kPlain},           // Serie3
    {TLine::Solid, 2, colour::Yellow, 0, kPlain},         // Serie4
    {TLine::Solid, 2, colour::Aqua, 0, kPlain},           // SerieRef
    {TLine::Solid, 1, colour::Navy, 0, kPlain},           // Sol60Serie
    {TLine::Solid, 1, colour::Olive, 0, kPlain},          // Sol50Serie
    {TLine::Solid, 1, colour::Green, 0, kPlain},          // Sol40Serie
    {TLine::Solid, 1, colour::Maroon, 0, kPlain},         // Sol30Serie
    {TLine::Solid, 1, colour::Purple, 0, kPlain},         // Sol20Serie
    {TLine::Solid, 1, colour::Teal, 0, kPlain},           // Sol10Serie
    {TLine::None, 0, colour::Black, 0, kConcentrations},  // labelSerie
};

TChartSerie Serie(const TPlotSerie& s, const TLook& look) {
    TChartSerie c;
    c.name = std::string(s.name);
    c.line = look.line;
    c.width = look.width;
    c.colour = look.colour;
    c.marker = look.marker;
    c.labels = look.labels;
    c.points = s.points;
    return c;
}

// The end labels of the GAX profile: plain text above a small circle.
constexpr TLabelLook kEnds{12, false, false, 4, true, TLabelPlace::Above, colour::Black};
constexpr TLabelLook kPinch{12, true, true, 2, false, TLabelPlace::AboveRight, colour::Black};
constexpr TLook kGaxLooks[] = {
    {TLine::Solid, 2, colour::Red, 0, kPlain},   // SerieTChaud
    {TLine::Solid, 2, colour::Blue, 0, kPlain},  // SerieTFroid
    {TLine::None, 0, colour::Black, 6, kEnds},   // SerieLegende
};
constexpr TLook kPinchLook{TLine::Dash, 1.5, colour::Black, 5, kPinch};

// Range of the finite values, widened by a margin on both sides so that the
// end labels stay in the plot; [-1, 1] around a single value.
// A chart with nothing computed yet: an empty frame, no legend, no number
// on its axes (the default 0 to 1 would read as a result).
void BareFrame(TChart& chart) {
    chart.legend = false;
    chart.xTicks.emplace_back(chart.xmin - 1, "");
    chart.yTicks.emplace_back(chart.ymin - 1, "");
}

void Range(const std::vector<double>& v, double margin, double& lo, double& hi) {
    lo = INFINITY;
    hi = -INFINITY;
    for (double d : v)
        if (std::isfinite(d)) {
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    if (!(lo <= hi)) lo = hi = 0;
    const double pad = hi > lo ? (hi - lo) * margin : 1;
    lo -= pad;
    hi += pad;
}

}  // namespace

namespace {
// A chart's caption with the unit of q in the system in use.
std::string Titled(const char* caption, TQuantity q) { return WithUnit(caption, q, UnitSystemInUse()); }
std::string UnitOf(TQuantity q) { return std::string(UnitText(q, UnitSystemInUse())); }
// A model value (K, kW, ...) as shown in the system in use.
double Shown(TQuantity q, double model) { return ToShown(q, UnitSystemInUse(), model); }
}  // namespace

TChart DiagramChart(const TDiagram& d) {
    TChart chart;
    const TDiagramExtent& e = d.Extent();
    chart.xmin = e.xmin;
    chart.xmax = e.xmax;
    chart.ymin = e.ymin;
    chart.ymax = e.ymax;
    chart.xTitle = TDiagram::XTitle();
    chart.yTitle = TDiagram::YTitle();
    chart.xName = TDiagram::XName();
    chart.yName = TDiagram::YName();
    chart.xUnit = chart.yUnit = std::string(TDiagram::AxisUnit());
    chart.legend = true;
    chart.caption = d.IsoCaption();
    for (const TDiagramSerie& s : d.Series()) {
        TChartSerie c = Serie(s, kDiagramLooks[static_cast<std::size_t>(s.id)]);
        c.legend = s.title;
        c.inLegend = s.legend;
        chart.series.push_back(std::move(c));
    }
    return chart;
}

TChart GaxProfileChart(const TGaxProfile& p) {
    TChart chart;
    chart.xTitle = TGaxProfile::XTitle();
    chart.yTitle = TGaxProfile::YTitle();
    // (std::string temporaries: GCC 12 warns wrongly about assigning a
    // one-letter literal in place.)
    chart.xName = std::string("Q");
    chart.xUnit = TGaxProfile::XUnit();
    chart.yName = std::string("T");
    chart.yUnit = TGaxProfile::YUnit();
    std::vector<double> xs, ys;
    for (std::size_t i = 0; i < p.Series().size(); ++i) {
        const TPlotSerie& s = p.Serie(i);
        chart.series.push_back(Serie(s, kGaxLooks[i]));
        if (i != TGaxProfile::kSerieLegende) {
            chart.series.back().inLegend = true;
            chart.series.back().legend = TGaxProfile::Legend(i);
        }
        for (const TPlotPoint& pt : s.points) {
            xs.push_back(pt.x);
            ys.push_back(pt.y);
        }
    }
    Range(xs, 0.04, chart.xmin, chart.xmax);
    Range(ys, 0.08, chart.ymin, chart.ymax);
    // Both profiles fall as the heat grows: the top right corner is free when
    // the hot one ends in the lower half. A small exchange keeps it high
    // across the plot: the legend then goes under it.
    chart.legend = true;
    const std::vector<TPlotPoint>& hot = p.Serie(TGaxProfile::kSerieTChaud).points;
    const bool cornerFree = !hot.empty() && hot.back().y < (chart.ymin + chart.ymax) / 2;
    chart.legendPlace = cornerFree ? TLegendPlace::TopRight : TLegendPlace::Below;

    // The pinch: a dashed segment from the hot profile down to the cold one,
    // its value beside it where neither profile runs. Both profiles fall as
    // the heat grows, so above right of the hot point and below left of the
    // cold point are free; the side with more room takes the text.
    const TGaxPinch& pinch = p.Pinch();
    if (std::isfinite(pinch.DT)) {
        const std::string text = p.PinchText();
        const bool left = pinch.Q <= (chart.xmin + chart.xmax) / 2;
        TPlotSerie s{"Pincement", {}};
        s.Add(pinch.Q, pinch.TChaud, left ? text : std::string());
        s.Add(pinch.Q, pinch.TFroid, left ? std::string() : text);
        TChartSerie c = Serie(s, kPinchLook);
        c.labels.place = left ? TLabelPlace::AboveRight : TLabelPlace::BelowLeft;
        chart.series.push_back(std::move(c));
    }
    return chart;
}

namespace {
// The colours the column model names: a few names and "#rrggbb"; "none" and ""
// are not drawn.
TRgb Named(std::string_view name) {
    struct TName {
        std::string_view name;
        TRgb rgb;
    };
    static constexpr TName kNames[] = {
        {"black", colour::Black},   {"white", colour::White}, {"silver", colour::Silver},
        {"blue", colour::Blue},     {"red", colour::Red},     {"lime", colour::Lime},
        {"yellow", colour::Yellow}, {"aqua", colour::Aqua},   {"navy", colour::Navy},
        {"olive", colour::Olive},   {"green", colour::Green}, {"maroon", colour::Maroon},
        {"purple", colour::Purple}, {"teal", colour::Teal},
    };
    for (const TName& n : kNames)
        if (n.name == name) return n.rgb;
    if (name.size() == 7 && name[0] == '#') {
        auto hex = [&](std::size_t i) {
            return static_cast<std::uint8_t>(std::stoi(std::string(name.substr(i, 2)), nullptr, 16));
        };
        return {hex(1), hex(3), hex(5)};
    }
    return colour::None;
}
}  // namespace

TChart ColonneChart(const TColonneChart& in) {
    TChart chart;
    chart.xmin = in.xMin;
    chart.xmax = in.xMax;
    chart.ymin = in.yMin;
    chart.ymax = in.yMax;
    chart.xTitle = std::string(in.xTitle);
    chart.yTitle = std::string(in.yTitle);
    chart.xName = std::string("x");
    chart.yName = std::string(in.yTitle);
    // The saturation lines fill the corners: the legend goes under the plot.
    chart.legend = true;
    chart.legendPlace = TLegendPlace::Below;
    for (const TColonneSerie& s : in.series) {
        TChartSerie c;
        c.name = std::string(s.name);
        c.line = s.style.lineWidth > 0 ? TLine::Solid : TLine::None;
        c.width = s.style.lineWidth;
        // A series without a line shows its markers in their fill, else their outline.
        c.colour = Named(!s.style.lineColour.empty()   ? s.style.lineColour
                         : !s.style.markerFill.empty() ? s.style.markerFill
                                                       : s.style.markerOutline);
        c.marker = s.style.markerOutline.empty() ? 0 : s.style.markerSize;
        c.labels = TLabelLook{13,
                              true,
                              false,
                              2,
                              false,
                              s.style.labelCentred ? TLabelPlace::Centre : TLabelPlace::Above,
                              Named(s.style.labelColour)};
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const TColonnePoint& pt = s.points[i];
            c.points.push_back({pt.x, pt.y, pt.label});
            // The model colours the segment that leads to a point, the chart the
            // one that leaves it: each point takes its successor's colour.
            if (s.style.perPointColours)
                c.pointColours.push_back(Named(s.points[std::min(i + 1, s.points.size() - 1)].colour));
        }
        c.legend = std::string(s.title);
        c.inLegend = !s.title.empty();
        for (const auto& [name, title] : s.colourTitles)
            c.colourLegends.push_back({Named(name), std::string(title)});
        chart.series.push_back(std::move(c));
    }
    return chart;
}

TChart StudyChart(const std::string& inputCaption, const std::vector<TSweepPoint>& points,
                  const std::vector<TStudyQuantity>& plotted) {
    static constexpr TRgb kColours[] = {colour::Blue,  colour::Red,  colour::Green,  colour::Purple,
                                        colour::Olive, colour::Teal, colour::Maroon, colour::Navy};
    TChart chart;
    chart.xTitle = inputCaption;
    chart.xName = std::string("x");
    chart.legend = true;
    // Curves of any shape start at the top left: the legend goes above them.
    chart.legendPlace = TLegendPlace::Below;  // where it hides no point
    std::vector<double> xs, y1, y2;
    std::string units[2];
    if (!plotted.empty())
        for (const TSweepPoint& p : points) xs.push_back(p.value);
    for (std::size_t q = 0; q < plotted.size(); ++q) {
        const TStudyQuantity& quantity = plotted[q];
        int axis = 0;
        if (units[0].empty() || units[0] == quantity.unit)
            units[0] = quantity.unit;
        else
            axis = 1, units[1] = quantity.unit;
        // One series per run of computed points: a point that failed leaves a gap.
        bool first = true;
        TChartSerie run;
        auto flush = [&] {
            if (run.points.empty()) return;
            run.inLegend = first;
            first = false;
            chart.series.push_back(run);
            run.points.clear();
        };
        run.name = quantity.caption;
        run.legend = StudyLabel(quantity);
        run.width = 2;
        run.colour = kColours[q % std::size(kColours)];
        run.marker = 5;
        run.onY2 = axis == 1;
        for (const TSweepPoint& p : points) {
            const double v = StudyValue(p, quantity);
            if (!std::isfinite(v)) {
                flush();
                continue;
            }
            run.points.push_back({p.value, v, {}});
            (axis == 0 ? y1 : y2).push_back(v);
        }
        flush();
    }
    Range(xs, 0, chart.xmin, chart.xmax);
    Range(y1, 0.08, chart.ymin, chart.ymax);
    chart.yTitle = units[0].empty() ? std::string() : "(" + units[0] + ")";
    if (!units[1].empty()) {
        chart.y2 = true;
        Range(y2, 0.08, chart.y2min, chart.y2max);
        chart.y2Title = "(" + units[1] + ")";
    }
    return chart;
}

namespace {

// A labelled line of the map: one series per polyline, its label on the
// longest one, `along` of the way (the limits' labels and the iso-lines' at
// different places, so that they seldom meet).
void AddMapLines(TChart& chart, const TMapLine& line, const std::string& name, TLine style, double width,
                 TRgb colour, const TLabelLook& look, double along) {
    std::size_t longest = 0;
    for (std::size_t k = 1; k < line.lines.size(); ++k)
        if (line.lines[k].size() > line.lines[longest].size()) longest = k;
    for (std::size_t k = 0; k < line.lines.size(); ++k) {
        TChartSerie s;
        s.name = name;
        s.line = style;
        s.width = width;
        s.colour = colour;
        s.labels = look;
        const TPolyline& p = line.lines[k];
        for (std::size_t i = 0; i < p.size(); ++i)
            s.points.push_back(
                {p[i][0], p[i][1],
                 k == longest && i == static_cast<std::size_t>(along * (p.size() - 1)) ? line.label : ""});
        chart.series.push_back(std::move(s));
    }
}

}  // namespace

TChart MapChart(const TPerformanceMap& map) {
    TChart chart;
    chart.xTitle = map.Axis(0).caption;
    chart.yTitle = map.Axis(1).caption;
    const auto& drawn = map.Map();
    if (!drawn) {
        BareFrame(chart);
        return chart;
    }
    const std::vector<double>& xs = drawn->axes[0].values;
    const std::vector<double>& ys = drawn->axes[1].values;
    // The cells' edges, half a cell beyond the first and last centres.
    const double hx = (xs.back() - xs.front()) / (xs.size() - 1) / 2;
    const double hy = (ys.back() - ys.front()) / (ys.size() - 1) / 2;
    chart.xmin = std::min(xs.front(), xs.back()) - std::abs(hx);
    chart.xmax = std::max(xs.front(), xs.back()) + std::abs(hx);
    chart.ymin = std::min(ys.front(), ys.back()) - std::abs(hy);
    chart.ymax = std::max(ys.front(), ys.back()) + std::abs(hy);

    TChartGrid grid;
    grid.xs = xs;
    grid.ys = ys;
    grid.scaleTitle = StudyLabel(map.Shown());
    for (std::size_t c = 0; c < drawn->cells.size(); ++c) {
        grid.values.push_back(map.Value(c));
        grid.shown.push_back(TPerformanceMap::Computed(drawn->cells[c]));
    }
    chart.grid = std::move(grid);

    TLabelLook iso;
    iso.pixelSize = 11;
    iso.box = true;
    iso.padding = 1;
    iso.hideOverlapping = true;
    iso.place = TLabelPlace::Centre;
    for (const TMapLine& line : map.IsoLines())
        AddMapLines(chart, line, "iso " + line.label, TLine::Solid, 1, colour::White, iso, 0.5);
    TLabelLook limit = iso;
    limit.bold = true;
    limit.hideOverlapping = false;
    for (const TMapLine& line : map.LimitLines())
        AddMapLines(chart, line, line.label, TLine::Dash, 2.5, colour::Black, limit, 0.25);

    const double x = map.DesignValue(0), y = map.DesignValue(1);
    if (std::isfinite(x) && std::isfinite(y)) {
        TChartSerie point;
        point.name = translate("ModelCharts", "Point de calcul");
        point.line = TLine::None;
        point.marker = 10;
        point.colour = colour::Black;
        point.labels = iso;
        point.labels.place = TLabelPlace::AboveRight;
        point.labels.hideOverlapping = false;
        point.points.push_back({x, y, point.name});
        chart.series.push_back(std::move(point));
    }
    return chart;
}

TChart SecondLawChart(const TSecondLaw& model) {
    TChart chart;
    chart.xTitle = Titled(translate("ModelCharts", "Exergie détruite").c_str(), TQuantity::HeatRate);
    chart.xName = "ExD";
    chart.xUnit = UnitOf(TQuantity::HeatRate);
    const std::vector<TExergyBar>& bars = model.Bars();
    const double n = static_cast<double>(bars.size());
    // One row per bar, the largest at the top.
    chart.ymin = 0.4;
    chart.ymax = std::max(n, 1.0) + 0.6;
    double lo = 0, hi = 0;
    for (const TExergyBar& b : bars) {
        lo = std::min(lo, Shown(TQuantity::HeatRate, b.ExD));
        hi = std::max(hi, Shown(TQuantity::HeatRate, b.ExD));
    }
    if (hi <= lo) hi = lo + 1;
    // Room on the right for the value written beside the longest bar.
    const double span = hi - lo;
    chart.xmin = lo < 0 ? lo - 0.05 * span : 0;
    chart.xmax = hi + 0.55 * span;
    if (bars.empty()) {
        // No component: no number nor tick on the axis of the components either.
        chart.yTicks.emplace_back(-1.0, "");
        return chart;
    }

    TChartSerie destroyed;
    destroyed.name = "ExD";
    destroyed.colour = TRgb{200, 70, 50};
    destroyed.line = TLine::None;
    destroyed.barWidth = 0.6;
    TChartSerie values;
    values.name = "valeurs";
    values.line = TLine::None;
    values.labels.pixelSize = 11;
    values.labels.place = TLabelPlace::Right;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double y = n - static_cast<double>(i);
        chart.yTicks.emplace_back(y, bars[i].name);
        const double exd = Shown(TQuantity::HeatRate, bars[i].ExD);
        destroyed.points.push_back({exd, y, ""});
        values.points.push_back({std::max(exd, 0.0), y, bars[i].label});
    }
    chart.series.push_back(std::move(destroyed));
    chart.series.push_back(std::move(values));
    return chart;
}

TChart OffDesignChart(const std::vector<TCurve>& curves, bool cop) {
    // Cold to warm cooling water: blue to red through the greens.
    static constexpr TRgb kColours[] = {colour::Blue, colour::Teal, colour::Green, colour::Olive, colour::Maroon,
                                        colour::Purple, colour::Navy};
    TChart chart;
    chart.xTitle = CurveXTitle();
    chart.yTitle = CurveYTitle(cop);
    chart.xName = translate("ModelCharts", "eau chaude");
    chart.xUnit = CurveXUnit();
    chart.yName = cop ? std::string("COP") : translate("ModelCharts", "puissance");
    chart.yUnit = CurveYUnit(cop);
    chart.legend = true;
    chart.legendPlace = TLegendPlace::Below;
    // The model's runs and points are already in the units in use.
    std::vector<double> xs, ys;
    TChartSerie crist;
    crist.name = translate("ModelCharts", "Cristallisation");
    crist.legend = crist.name;
    crist.line = TLine::None;
    crist.colour = colour::Red;
    crist.marker = 7;
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const TCurve& c = curves[k];
        for (const TCurvePoint& p : c.points) xs.push_back(ShownInlet(p.hot));
        bool first = true;
        for (std::vector<TPlotPoint>& run : ValidRuns(c, cop)) {
            TChartSerie s;
            s.name = CurveName(c);
            s.legend = CurveLegend(c);
            s.inLegend = first;
            first = false;
            s.width = 2;
            s.colour = kColours[k % std::size(kColours)];
            s.marker = 4;
            for (const TPlotPoint& p : run) ys.push_back(p.y);
            s.points = std::move(run);
            chart.series.push_back(std::move(s));
        }
        for (TPlotPoint& p : CrystallisationPoints(c, cop)) {
            ys.push_back(p.y);
            crist.points.push_back(std::move(p));
        }
    }
    if (!crist.points.empty()) {
        crist.inLegend = true;
        chart.series.push_back(std::move(crist));
    }
    Range(xs, 0, chart.xmin, chart.xmax);
    Range(ys, 0.08, chart.ymin, chart.ymax);
    if (xs.empty()) {
        BareFrame(chart);
        return chart;
    }
    if (cop || ys.empty()) return chart;
    chart.ymin = std::max(0.0, chart.ymin);  // no negative capacity below the curves
    return chart;
}

}  // namespace kelvara
