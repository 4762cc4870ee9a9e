// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cycle diagram of the main window without its chart: the Duhring form of
// the Oldham diagram, both axes in degC. x is the temperature of the stream at a
// point; y stands for its pressure, as the saturation temperature of the pure
// refrigerant at that pressure (water, or ammonia of mass fraction 0.999999), so
// that every pressure level is a horizontal line and the refrigerant line lies
// close to the diagonal. The cycle's pressure levels are drawn at the
// refrigerant temperature that sets each of them (evaporator, TCond, TCond_HP).
//
// The background (refrigerant lines, six lines of constant concentration with
// their labels, the crystallisation line of water-lithium bromide) is built
// when the pair is set up; the cycle is drawn over it after every calculation.
// The window's chart draws exactly what this holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "mainwindow/CycleTable.h"
#include "mainwindow/PlotSeries.h"
#include "properties/WorkingPair.h"

namespace kelvara {

class TMixture;
class TSingleEffect;

// Settings of the cycle diagram for the pair in force (set with the pair).
struct TDiagramSettings {  // degC whatever the units in use
    double TMinDiag = 0;    // degC, low end of the temperature range
    double TMaxDiag = 0;    // degC, top pressure level, as a refrigerant temperature
    double XRefDiag = 0;    // refrigerant line: ammonia fraction or LiBr percentage
    double PUnitDiv = 1;    // kPa per pressure unit shown
    std::string PUnitName;  // "bar" or "kPa" ("psia" in IP)
    // Extent of the chart, degC.
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    // Titles of the two pair-dependent series.
    std::string VapRefSerie, liqRefSerie;
};

// The series of the chart, in chart order: the order in which they are drawn
// and listed in the legend.
enum class TSerieId : std::uint8_t {
    liqRefSerie,  // refrigerant bubble line (NH3-H2O) or pure water line (H2O-LiBr)
    VapRefSerie,  // refrigerant dew line (NH3-H2O) or crystallisation line (H2O-LiBr)
    PointSerie,   // the numbered state points
    Serie1,       // solution paths, up to four
    Serie2,
    Serie3,
    Serie4,
    SerieRef,    // refrigerant path
    Sol60Serie,  // the six lines of constant concentration
    Sol50Serie,
    Sol40Serie,
    Sol30Serie,
    Sol20Serie,
    Sol10Serie,
    labelSerie,  // the labels of the lines of constant concentration
};
inline constexpr std::size_t kDiagramSerieCount = 15;

// What a series is on the diagram; the chart gives each its look.
enum class TSerieRole : std::uint8_t {
    RefrigerantLine,      // liqRefSerie: plain line
    DashedLine,           // VapRefSerie: dashed line
    StatePoints,          // markers with their numbers, no line
    SolutionPath,         // Serie1 to Serie4
    RefrigerantPath,      // SerieRef
    ConcentrationLine,    // Sol60Serie to Sol10Serie
    ConcentrationLabels,  // texts only
};
std::string_view RoleName(TSerieRole role);

struct TDiagramSerie : TPlotSerie {
    TSerieId id{};
    TSerieRole role{};
    std::string title;   // legend text
    bool legend = true;  // the legend shows an entry for it
};

// Fixed extent of both axes, degC.
struct TDiagramExtent {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool operator==(const TDiagramExtent&) const = default;
};

class TDiagram {
public:
    // The chart as designed: every series empty, legend entries of the state
    // points, the lines of constant concentration and their labels hidden.
    TDiagram();

    const TDiagramExtent& Extent() const { return extent_; }
    const std::array<TDiagramSerie, kDiagramSerieCount>& Series() const { return series_; }
    const TDiagramSerie& Serie(TSerieId id) const { return series_[static_cast<std::size_t>(id)]; }
    // What the percentages of the lines of constant concentration count, for
    // the pair of the background drawn ("" before any): the ammonia in the
    // ammonia-water solution, the water (not the salt) in the water-lithium
    // bromide solution.
    const std::string& IsoCaption() const { return isoCaption_; }

    // Chart settings made with the pair; the extent in degC, held in the
    // units in use as every point.
    void SetExtent(double left, double bottom, double right, double top);

    // The axes' texts in the language and units in use: titles
    // ("Température de la solution (°C)"), short names ("T solution") and unit.
    // The points are held in the units in use (°C or °F) from the moment they
    // are drawn: the flow draws again when the units change.
    static std::string XTitle();
    static std::string YTitle();
    static std::string XName();
    static std::string YName();
    static std::string_view AxisUnit();
    void SetTitle(TSerieId id, std::string title);

    // The background of a pair from its model: clears the background series and
    // draws them again. The water-lithium bromide model must be a TH2OLiBr (its
    // crystallisation line is drawn).
    void ConstruireOldham(TMixture& model, TWorkingPair fluide, const TDiagramSettings& settings);
    // The cycle of the menu's cycle kind as the cycle object holds it, the
    // pressures converted with the pair's model: clears the six cycle series and
    // draws them again. Nothing is checked before it is drawn: a cycle that
    // failed its check is drawn from its inputs and what InitCycle prepared.
    void TracerCycle(const TSingleEffect& cycle, TCycleKind kind, TMixture& model);
    // Clears the six cycle series: a cycle whose calculation failed is not drawn.
    void EffacerCycle();

private:
    TDiagramSerie& S(TSerieId id) { return series_[static_cast<std::size_t>(id)]; }
    // Points given in kelvin on both axes.
    struct TPointK {
        double x, y;
    };
    struct TNumberK {
        double x, y;
        const char* label;
    };
    void AddK(TSerieId id, double xK, double yK, std::string label = {});
    // A point given in degC on both axes, held in the units in use.
    void AddC(TSerieId id, double x, double y, std::string label = {});
    // A path: its title (nullptr keeps the one it has) and its points.
    void Path(TSerieId id, const char* title, std::initializer_list<TPointK> points);
    // Numbered state points.
    void Numbers(std::initializer_list<TNumberK> points);
    void TracerSimpleEffet(const TSingleEffect& cycle, TCycleKind kind, TMixture& model);
    void TracerDoubleEffet(const TSingleEffect& cycle, TCycleKind kind, TMixture& model);

    TDiagramExtent extent_;
    std::string isoCaption_;
    std::array<TDiagramSerie, kDiagramSerieCount> series_;
};

}  // namespace kelvara
