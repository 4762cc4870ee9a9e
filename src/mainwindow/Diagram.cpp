// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle diagram: background of the pair and the cycle drawn over it.

#include "mainwindow/Diagram.h"

#include <span>
#include <stdexcept>

#include "common/Composition.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/CycleTable.h"
#include "properties/H2OLiBr.h"

namespace kelvara {

namespace {

// The pure refrigerant's points are drawn this far to the left of their
// temperature, so that they do not hide the solution points at the same place.
constexpr double kRefShift = 0.8;  // K
// Two solution paths on one pressure level are drawn this far apart.
constexpr double kLevelShift = 0.15;  // K

struct TDesign {
    TSerieId id;
    std::string_view name;
    TSerieRole role;
    const char* title;
    bool legend;
};
constexpr TDesign kDesign[kDiagramSerieCount] = {
    {TSerieId::liqRefSerie, "liqRefSerie", TSerieRole::RefrigerantLine, "", true},
    {TSerieId::VapRefSerie, "VapRefSerie", TSerieRole::DashedLine, "", true},
    {TSerieId::PointSerie, "PointSerie", TSerieRole::StatePoints, "", false},
    {TSerieId::Serie1, "Serie1", TSerieRole::SolutionPath, "", true},
    {TSerieId::Serie2, "Serie2", TSerieRole::SolutionPath, "", true},
    {TSerieId::Serie3, "Serie3", TSerieRole::SolutionPath, "", true},
    {TSerieId::Serie4, "Serie4", TSerieRole::SolutionPath, "", true},
    {TSerieId::SerieRef, "SerieRef", TSerieRole::RefrigerantPath, QT_TRANSLATE_NOOP("Diagram", "Refrigérant"), true},
    {TSerieId::Sol60Serie, "Sol60Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::Sol50Serie, "Sol50Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::Sol40Serie, "Sol40Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::Sol30Serie, "Sol30Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::Sol20Serie, "Sol20Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::Sol10Serie, "Sol10Serie", TSerieRole::ConcentrationLine, "", false},
    {TSerieId::labelSerie, "labelSerie", TSerieRole::ConcentrationLabels, "", false},
};

// One line of the background: a line of constant composition from the model,
// with the label that names it.
struct TIsoLine {
    char kind;         // 'L' bubble line, 'V' dew line
    double w;          // composition; the refrigerant lines take XRefDiag
    bool refrigerant;  // w is XRefDiag
    TSerieId serie;
    const char* label;  // nullptr: no label
    // Where the label goes: at the line's top end (x of its last point plus
    // dx, y = TMaxDiag + rise), or at a fixed place where the line leaves the
    // chart on its right-hand side.
    double dx;
    bool fixed;
    double fx, fy;  // degC
};

// Ammonia-water: refrigerant bubble line, five solution lines, the 10 % line
// labelled where it leaves on the right, then the refrigerant dew line.
constexpr double kRiseNH3 = 8;
constexpr TIsoLine kLinesNH3[] = {
    {'L', 0, true, TSerieId::liqRefSerie, nullptr, 0, false, 0, 0},
    {'L', 0.6, false, TSerieId::Sol60Serie, "  60%", 0, false, 0, 0},
    {'L', 0.5, false, TSerieId::Sol50Serie, "  50%", 0, false, 0, 0},
    {'L', 0.4, false, TSerieId::Sol40Serie, "  40%", 0, false, 0, 0},
    {'L', 0.3, false, TSerieId::Sol30Serie, "  30%", 0, false, 0, 0},
    {'L', 0.2, false, TSerieId::Sol20Serie, "  20%", 0, false, 0, 0},
    {'L', 0.1, false, TSerieId::Sol10Serie, "  10%", 0, true, 212, 58},
    {'V', 0, true, TSerieId::VapRefSerie, nullptr, 0, false, 0, 0},
};

// Water-lithium bromide, in % LiBr; each line is labelled with its
// composition as shown (LiBrLineLabel): the water mass fraction ("  60%" for
// the 40 % LiBr line) or the LiBr percentage ("  40%").
constexpr double kRiseLiBr = 7;
constexpr const char* kLiBrLabel = "";  // made from the line's composition
constexpr TIsoLine kLinesLiBr[] = {
    {'L', 0, true, TSerieId::liqRefSerie, nullptr, 0, false, 0, 0},
    {'L', 40, false, TSerieId::Sol60Serie, kLiBrLabel, 0, false, 0, 0},
    {'L', 50, false, TSerieId::Sol50Serie, kLiBrLabel, -2, false, 0, 0},
    {'L', 55, false, TSerieId::Sol40Serie, kLiBrLabel, 0, false, 0, 0},
    {'L', 60, false, TSerieId::Sol30Serie, kLiBrLabel, 0, false, 0, 0},
    {'L', 65, false, TSerieId::Sol20Serie, kLiBrLabel, -2, false, 0, 0},
    {'L', 70, false, TSerieId::Sol10Serie, kLiBrLabel, 0, true, 215, 110},
};

// What the labels' percentages are: mass fractions of ammonia, or for the
// water-lithium bromide lines of water (100 minus the % LiBr) or of LiBr.
constexpr const char* kIsoCaptionNH3 = QT_TRANSLATE_NOOP("Diagram", "Iso-titres : % massique de NH3 dans la solution");
constexpr const char* kIsoCaptionLiBr =
    QT_TRANSLATE_NOOP("Diagram", "Iso-titres : % massique d'eau (H2O) dans la solution");
constexpr const char* kIsoCaptionLiBrPercent =
    QT_TRANSLATE_NOOP("Diagram", "Iso-titres : % massique de LiBr dans la solution");

// A temperature of the chart (°C) in the units in use.
double Shown(double celsius) {
    return ConvertShown(TQuantity::Temperature, TUnitSystem::SI, UnitSystemInUse(), celsius);
}

// A design title in the language in use.
std::string Title(const char* title) { return *title ? translate("Diagram", title) : std::string(); }

// Crystallisation line: nine solutions from 50 to 82 % LiBr.
constexpr int kCristPoints = 9;
constexpr double kCristFirst = 50, kCristStep = 4;  // % LiBr

}  // namespace

std::string_view RoleName(TSerieRole role) {
    switch (role) {
        case TSerieRole::RefrigerantLine:
            return "refrigerant-line";
        case TSerieRole::DashedLine:
            return "dashed-line";
        case TSerieRole::StatePoints:
            return "state-points";
        case TSerieRole::SolutionPath:
            return "solution-path";
        case TSerieRole::RefrigerantPath:
            return "refrigerant-path";
        case TSerieRole::ConcentrationLine:
            return "concentration-line";
        case TSerieRole::ConcentrationLabels:
            return "concentration-labels";
    }
    return "";
}

TDiagram::TDiagram() {
    for (std::size_t i = 0; i < kDiagramSerieCount; ++i) {
        TDiagramSerie& s = series_[i];
        s.id = kDesign[i].id;
        s.name = kDesign[i].name;
        s.role = kDesign[i].role;
        s.title = Title(kDesign[i].title);
        s.legend = kDesign[i].legend;
    }
}

void TDiagram::SetExtent(double left, double bottom, double right, double top) {
    extent_ = {Shown(left), Shown(right), Shown(bottom), Shown(top)};
}

std::string_view TDiagram::AxisUnit() { return UnitText(TQuantity::Temperature, UnitSystemInUse()); }

std::string TDiagram::XTitle() {
    return Arg(translate("Diagram", "Température de la solution (%1)"), {AxisUnit()});
}

std::string TDiagram::YTitle() {
    return Arg(translate("Diagram", "Température de saturation du réfrigérant (%1)"), {AxisUnit()});
}

std::string TDiagram::XName() { return translate("Diagram", "T solution"); }

std::string TDiagram::YName() { return translate("Diagram", "T saturation"); }

void TDiagram::AddC(TSerieId id, double x, double y, std::string label) {
    S(id).Add(Shown(x), Shown(y), std::move(label));
}

void TDiagram::SetTitle(TSerieId id, std::string title) {
    S(id).title = std::move(title);
}

void TDiagram::AddK(TSerieId id, double xK, double yK, std::string label) {
    AddC(id, xK - kZeroCelsius, yK - kZeroCelsius, std::move(label));
}

// --- background ----------------------------------------------------------------------

void TDiagram::ConstruireOldham(TMixture& model, TWorkingPair fluide, const TDiagramSettings& settings) {
    for (TSerieId id : {TSerieId::liqRefSerie, TSerieId::VapRefSerie, TSerieId::Sol60Serie,
                        TSerieId::Sol50Serie, TSerieId::Sol40Serie, TSerieId::Sol30Serie,
                        TSerieId::Sol20Serie, TSerieId::Sol10Serie, TSerieId::labelSerie})
        S(id).Clear();

    const bool libr = fluide == TWorkingPair::H2OLiBr;
    const std::span<const TIsoLine> lines =
        libr ? std::span<const TIsoLine>(kLinesLiBr) : std::span<const TIsoLine>(kLinesNH3);
    const double rise = libr ? kRiseLiBr : kRiseNH3;
    const TComposition composition = CompositionInUse();
    isoCaption_ = translate("Diagram", !libr ? kIsoCaptionNH3
                                       : composition == TComposition::LiBrPercent ? kIsoCaptionLiBrPercent
                                                                                  : kIsoCaptionLiBr);
    S(TSerieId::SerieRef).title = Title(kDesign[static_cast<std::size_t>(TSerieId::SerieRef)].title);
    TLigneIsoTitre points{};
    for (const TIsoLine& line : lines) {
        model.LigneIsoTitre(line.kind, line.refrigerant ? settings.XRefDiag : line.w, points);
        for (const auto& p : points) AddC(line.serie, p[0], p[1]);
        if (!line.label) continue;
        const std::string label = libr ? LiBrLineLabel(composition, line.w) : std::string(line.label);
        if (line.fixed)
            AddC(TSerieId::labelSerie, line.fx, line.fy, label);
        else
            AddC(TSerieId::labelSerie, points[10][0] + line.dx, settings.TMaxDiag + rise, label);
    }

    if (libr) {
        auto* water = dynamic_cast<TH2OLiBr*>(&model);
        if (!water)
            throw std::logic_error("ConstruireOldham: the water-lithium bromide diagram needs its model");
        for (int k = 0; k < kCristPoints; ++k) {
            const double x = kCristFirst + kCristStep * k;
            const double T = water->TCristallisation(x);
            const double p = BubblePressure(model, T, x);
            AddK(TSerieId::VapRefSerie, T, BubbleTemperature(model, p, settings.XRefDiag));
        }
    }
}

// --- the cycle -------------------------------------------------------------------------

void TDiagram::EffacerCycle() {
    for (TSerieId id : {TSerieId::Serie1, TSerieId::Serie2, TSerieId::Serie3, TSerieId::Serie4,
                        TSerieId::SerieRef, TSerieId::PointSerie})
        S(id).Clear();
}

void TDiagram::TracerCycle(const TSingleEffect& cycle, TCycleKind kind, TMixture& model) {
    EffacerCycle();
    if (CycleInfo(kind).doubleEffect)
        TracerDoubleEffet(cycle, kind, model);
    else
        TracerSimpleEffet(cycle, kind, model);
}

void TDiagram::Path(TSerieId id, const char* title, std::initializer_list<TPointK> points) {
    if (title) {
        // "1 à 4": from one point to another.
        const std::string_view t = title;
        const std::size_t to = t.find(" à ");
        S(id).title = to == std::string_view::npos
                          ? std::string(t)
                          : Arg(translate("Diagram", "%1 à %2"), {t.substr(0, to), t.substr(to + 4)});
    }
    for (const TPointK& p : points) AddK(id, p.x, p.y);
}

void TDiagram::Numbers(std::initializer_list<TNumberK> points) {
    for (const TNumberK& p : points) AddK(TSerieId::PointSerie, p.x, p.y, p.label);
}

void TDiagram::TracerSimpleEffet(const TSingleEffect& c, TCycleKind kind, TMixture& model) {
    const TCycleInfo& info = CycleInfo(kind);
    const bool libr = info.pair == TWorkingPair::H2OLiBr;
    const auto* nh3 = dynamic_cast<const TNH3Cycle*>(&c);
    if (!libr && !nh3) throw std::logic_error("TracerCycle: cycles 4 and 5 are ammonia-water cycles");
    // The ammonia-water evaporator has a glide: its low level is the evaporator inlet.
    const double TL = nh3 ? c.TEvap - nh3->Glissement : c.TEvap;
    const double TCond = c.TCond;
    const char* const L[5] = {libr ? "1" : "10", libr ? "7" : "12'", libr ? "4" : "14", libr ? "6" : "16'",
                              libr ? "8" : "3"};

    const double pL = BubblePressure(model, TL, c.WRef);
    const double pH = BubblePressure(model, TCond, c.WRef);
    // The rich solution reaches saturation at the high pressure, the poor one at the low.
    const double TA = BubbleTemperature(model, pH, c.XRiche);
    const double TB = BubbleTemperature(model, pL, c.XPauvre);
    Path(TSerieId::Serie1, libr ? "1 à 4" : "10 à 14", {{c.TAbs, TL}, {TA, TCond}, {c.TDes, TCond}});
    Numbers({{c.TAbs, TL, L[0]}, {c.TDes, TCond, L[2]}});
    // Where the poor solution comes down to the low pressure. Cooled first at
    // the high pressure, it follows its line of constant concentration down to
    // its bubble point TB. In the GAX cycle it is throttled as it leaves the
    // desorber instead: part of it flashes, and it reaches the low pressure at
    // point 15, hotter than TB (its liquid is leaner than the poor solution),
    // then cools at that pressure through the GAX section (past TB, down to
    // 16) and the absorber. Its path turns at 15 once the cycle has computed it.
    const double knee = info.gax && c.Valide ? c.Points[5].T : TB;
    Path(TSerieId::Serie2, libr ? "4 à 1" : "14 à 10", {{c.TDes, TCond}, {knee, TL}, {c.TAbs, TL}});
    S(TSerieId::Serie4).legend = false;
    S(TSerieId::Serie3).legend = false;

    // The refrigerant after its expansion valve.
    double TC = 0, x = 0, y = 0, q = 0;
    model.EtatPHW(pL, model.HLiq(TCond, pH, c.WRef), c.WRef, TC, x, y, q);
    Path(TSerieId::SerieRef, nullptr,
         {{TA, TCond},
          {TCond - kRefShift, TCond},
          {TC - kRefShift, TL},
          {c.TEvap - kRefShift, TL},
          {c.TAbs, TL}});
    Numbers({{TCond - kRefShift, TCond, L[4]}});

    if (libr) {
        Numbers({{TA, TCond, L[1]}, {TB, TL, L[3]}, {TC - kRefShift, TL, "9-10"}});
    } else if (!info.gax) {
        // 2: dew point of the refrigerant vapour at the high pressure.
        Numbers({{TA, TCond, L[1]},
                 {TB, TL, L[3]},
                 {TC - kRefShift, TL, "5'"},
                 {c.TEvap, TL, "6'"},
                 {DewTemperature(model, pH, c.WRef), TCond, "2"}});
    } else {
        // GAX: the solution ends are the computed points.
        Numbers({{TC, TL, "5'"}, {c.TEvap, TL, "6'"}});
        if (c.Valide)
            Numbers({{c.Points[2].T, TCond, "12'"}, {c.Points[6].T, TL, "16'"}, {c.Points[5].T, TL, "15"}});
        Numbers({{DewTemperature(model, pH, c.WRef), TCond - kRefShift, "2"}});
    }
}

void TDiagram::TracerDoubleEffet(const TSingleEffect& base, TCycleKind kind, TMixture& model) {
    const auto* de = dynamic_cast<const Tdoubleeffect*>(&base);
    if (!de) throw std::logic_error("TracerCycle: cycles 1 to 3 are double-effect cycles");
    const Tdoubleeffect& c = *de;
    const double TEvap = c.TEvap, TCond = c.TCond, TCondHP = c.TCond_HP;
    const double TAbs = c.TAbs, TDes = c.TDes, TDesHP = c.TDes_HP;
    // Three pressure levels: evaporator, LP condenser, HP condenser.
    const double pL = BubblePressure(model, TEvap, c.WRef);
    const double pM = BubblePressure(model, TCond, c.WRef);
    const double pHP = BubblePressure(model, TCondHP, c.WRef);
    // Two paths on the LP condenser level are drawn apart, below and above it.
    const double below = TCond - kLevelShift, above = TCond + kLevelShift;
    using enum TSerieId;
    // The refrigerant when the LP desorber takes the rich solution first (T7 its
    // bubble point at the LP condenser level, T7p that of the HP desorber's feed):
    // LP condensate, evaporator, absorber, back to the evaporator, HP condensate.
    auto refrigerantFromLP = [&](double T7, double T7p) {
        Path(SerieRef, nullptr,
             {{T7, TCond},
              {TCond - kRefShift, TCond},
              {TEvap - kRefShift, TEvap},
              {TAbs, TEvap},
              {TEvap - kRefShift, TEvap},
              {TCondHP - kRefShift, TCondHP},
              {T7p, TCondHP}});
    };

    if (kind == TCycleKind::LiBrDoubleParallel) {
        const double T7 = BubbleTemperature(model, pM, c.XRiche);
        const double T6 = BubbleTemperature(model, pL, c.XPauvre);
        Path(Serie1, "1 à 4", {{TAbs, TEvap}, {T7, below}, {TDes, below}});
        Numbers({{TAbs, TEvap, "1"}, {T7, TCond, "7"}, {TDes, TCond, "4"}});
        Path(Serie2, "4 à 1", {{TDes, TCond}, {T6, TEvap}, {TAbs, TEvap}});
        Numbers({{T6, TEvap, "6"}});

        const double T7p = BubbleTemperature(model, pHP, c.XInter);
        const double T6p = BubbleTemperature(model, pM, c.XPauvre_HP);
        S(Serie3).legend = true;
        Path(Serie3, "1' à 4'", {{T7, TCond}, {T7p, TCondHP}, {TDesHP, TCondHP}});
        Numbers({{T7, TCond, "7-1'"}, {T7p, TCondHP, "7'"}, {TDesHP, TCondHP, "4'"}});
        Path(Serie4, "4' à 1'", {{TDesHP, TCondHP}, {T6p, above}, {T7, above}});
        Numbers({{T6p, above, "6'"}});
        S(Serie4).legend = true;
        refrigerantFromLP(T7, T7p);
    } else if (kind == TCycleKind::LiBrDoubleSeriesHPMP) {
        const double T7p = BubbleTemperature(model, pHP, c.XRiche);
        Path(Serie1, "1 à 4'", {{TAbs, TEvap}, {T7p, TCondHP}, {TDesHP, TCondHP}});
        Numbers({{TAbs, TEvap, "1"}, {T7p, TCondHP, "7'"}, {TDesHP, TCondHP, "4'"}});
        const double T6p = BubbleTemperature(model, pM, c.XPauvre_HP);
        Path(Serie2, "4' à 4", {{TDesHP, TCondHP}, {T6p, above}, {TDes, above}});
        S(Serie2).legend = true;
        Numbers({{T6p, above, "7-6'"}, {TDes, above, "4"}});
        const double T6 = BubbleTemperature(model, pL, c.XPauvre);
        Path(Serie3, "4 à 1", {{TDes, TCond}, {T6, TEvap}, {TAbs, TEvap}});
        Numbers({{T6, TEvap, "6"}});
        Path(SerieRef, nullptr,
             {{TAbs, TEvap},
              {TEvap - kRefShift, TEvap},
              {TCond - kRefShift, TCond},
              {T6p, TCond},
              {TCond - kRefShift, TCond},
              {TCondHP - kRefShift, TCondHP},
              {T7p, TCondHP}});
        S(Serie3).legend = true;
        S(Serie4).legend = false;
    } else {  // series MP-HP
        const double T7 = BubbleTemperature(model, pM, c.XRiche);
        Path(Serie1, "1 à 1'", {{TAbs, TEvap}, {T7, TCond}, {TDes, TCond}});
        Numbers({{TAbs, TEvap, "1"}, {T7, TCond, "7"}, {TDes, TCond, "1'"}});
        const double T7p = BubbleTemperature(model, pHP, c.XInter);
        Path(Serie2, "1' à 4'", {{TDes, TCond}, {T7p, TCondHP}, {TDesHP, TCondHP}});
        Numbers({{T7p, TCondHP, "7'"}, {TDesHP, TCondHP, "4'"}});
        // In this arrangement XPauvre is the HP desorber outlet.
        const double T6 = BubbleTemperature(model, pL, c.XPauvre);
        Path(Serie3, "4' à 1", {{TDesHP, TCondHP}, {T6, TEvap}, {TAbs, TEvap}});
        Numbers({{T6, TEvap, "6"}});
        refrigerantFromLP(T7, T7p);
        S(Serie3).legend = true;
        S(Serie4).legend = false;
    }
    // The condensates of both stages and the evaporator.
    Numbers({{TCondHP - kRefShift, TCondHP, "8'"},
             {TCond - kRefShift, TCond, "9'-8"},
             {TEvap - kRefShift, TEvap, "9-10"}});
}

}  // namespace kelvara
