// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle diagram as the flow draws it: the background of each pair, the
// cycle of each kind, what persists between drawings; and the GAX profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/FlowFixture.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"
#include "windows/GaxProfile.h"
#include "windows/LanguageUnits.h"

namespace kelvara {
namespace {

using test::StartedFlow;

// Two models of the pair agree to the property solvers' convergence, not to
// the last bit (each starts its solves from where its last one ended).
constexpr double kTol = 1e-7;  // K

const TDiagramSerie& Serie(const StartedFlow& s, TSerieId id) {
    return s.flow.Oldham().Serie(id);
}

std::vector<std::string> Labels(const TPlotSerie& s) {
    std::vector<std::string> out;
    for (const TPlotPoint& p : s.points) out.push_back(p.label);
    return out;
}

// The point of PointSerie that carries label.
const TPlotPoint* Labelled(const StartedFlow& s, const std::string& label) {
    for (const TPlotPoint& p : Serie(s, TSerieId::PointSerie).points)
        if (p.label == label) return &p;
    return nullptr;
}

// The coordinates of a labelled point, degC; the model's x and y are in kelvin.
void ExpectAt(const StartedFlow& s, const std::string& label, double xK, double yK) {
    SCOPED_TRACE("point " + label);
    const TPlotPoint* p = Labelled(s, label);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->x, xK - kZeroCelsius, kTol);
    EXPECT_NEAR(p->y, yK - kZeroCelsius, kTol);
}

TEST(Diagram, SeriesInChartOrderWithTheirLegendAsDesigned) {
    const TDiagram d;
    const char* names[] = {"liqRefSerie", "VapRefSerie", "PointSerie", "Serie1",     "Serie2",
                           "Serie3",      "Serie4",      "SerieRef",   "Sol60Serie", "Sol50Serie",
                           "Sol40Serie",  "Sol30Serie",  "Sol20Serie", "Sol10Serie", "labelSerie"};
    ASSERT_EQ(d.Series().size(), std::size(names));
    for (std::size_t i = 0; i < d.Series().size(); ++i) {
        const TDiagramSerie& s = d.Series()[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(s.name, names[i]);
        EXPECT_EQ(static_cast<std::size_t>(s.id), i);
        EXPECT_TRUE(s.points.empty());
        // The state points, the concentration lines and their labels never show in the legend.
        const bool hidden = s.id == TSerieId::PointSerie || s.id >= TSerieId::Sol60Serie;
        EXPECT_EQ(s.legend, !hidden);
    }
    EXPECT_EQ(d.Serie(TSerieId::SerieRef).title, "Refrigérant");
}

// The background of each pair against the model operations that define it.
TEST(Diagram, BackgroundOfEachPairFromItsModel) {
    struct Case {
        int cycle;
        TDiagramExtent extent;
        const char* liqTitle;
        const char* vapTitle;
        char vapKind;  // 'V': the dew line; 0: the crystallisation line
        double xref;
        std::vector<double> compositions;  // Sol60Serie .. Sol10Serie
        std::vector<const char*> labels;
        // Label places: x offset from the line's last point and y (or a fixed place).
        std::vector<std::pair<double, double>> places;
        std::size_t fixed;  // index of the label with a fixed place
        std::pair<double, double> fixedAt;
    };
    const Case cases[] = {
        {0,
         {-10, 220, -10, 145},
         "Eau ",
         "Cristallisation",
         0,
         1e-4,
         {40, 50, 55, 60, 65, 70},
         {"  60%", "  50%", "  45%", "  40%", "  35%", "  30%"},
         {{0, 142}, {-2, 142}, {0, 142}, {0, 142}, {-2, 142}, {0, 0}},
         5,
         {215, 110}},
        {4,
         {-40, 220, -40, 90},
         "Réfrigérant (Bulle)",
         "Réfrigérant (Rosée)",
         'V',
         0.995,
         {0.6, 0.5, 0.4, 0.3, 0.2, 0.1},
         {"  60%", "  50%", "  40%", "  30%", "  20%", "  10%"},
         {{0, 88}, {0, 88}, {0, 88}, {0, 88}, {0, 88}, {0, 0}},
         5,
         {212, 58}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        StartedFlow s;
        s.flow.SelectCycle(c.cycle);
        ASSERT_TRUE(s.messages.texts.empty());
        const TDiagram& d = s.flow.Oldham();
        EXPECT_EQ(d.Extent(), c.extent);
        EXPECT_EQ(Serie(s, TSerieId::liqRefSerie).title, c.liqTitle);
        EXPECT_EQ(Serie(s, TSerieId::VapRefSerie).title, c.vapTitle);

        std::unique_ptr<TMixture> model;
        if (c.vapKind)
            model = std::make_unique<TNH3H2O>();
        else
            model = std::make_unique<TH2OLiBr>();
        auto expectLine = [&](TSerieId id, char kind, double w) -> double {
            SCOPED_TRACE(std::string(Serie(s, id).name));
            TLigneIsoTitre line{};
            model->LigneIsoTitre(kind, w, line);
            const auto& pts = Serie(s, id).points;
            EXPECT_EQ(pts.size(), 11u);
            if (pts.size() != 11u) return NAN;
            for (std::size_t i = 0; i < 11; ++i) {
                EXPECT_NEAR(pts[i].x, line[i][0], kTol);
                EXPECT_NEAR(pts[i].y, line[i][1], kTol);
                EXPECT_EQ(pts[i].label, "");
            }
            return line[10][0];
        };
        expectLine(TSerieId::liqRefSerie, 'L', c.xref);
        const auto& labels = Serie(s, TSerieId::labelSerie).points;
        ASSERT_EQ(labels.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            const double x10 = expectLine(static_cast<TSerieId>(static_cast<int>(TSerieId::Sol60Serie) + k),
                                          'L', c.compositions[k]);
            EXPECT_EQ(labels[k].label, c.labels[k]);
            const auto [x, y] =
                k == c.fixed ? c.fixedAt : std::pair{x10 + c.places[k].first, c.places[k].second};
            EXPECT_NEAR(labels[k].x, x, kTol) << k;
            EXPECT_EQ(labels[k].y, y) << k;
        }

        const auto& vap = Serie(s, TSerieId::VapRefSerie).points;
        if (c.vapKind) {
            expectLine(TSerieId::VapRefSerie, 'V', c.xref);
        } else {
            // Nine solutions from 50 to 82 % LiBr, each at its crystallisation temperature.
            auto& libr = static_cast<TH2OLiBr&>(*model);
            ASSERT_EQ(vap.size(), 9u);
            for (int k = 0; k < 9; ++k) {
                const double x = 50 + 4 * k;
                const double T = libr.TCristallisation(x);
                EXPECT_NEAR(vap[k].x, T - kZeroCelsius, kTol) << x;
                EXPECT_NEAR(vap[k].y,
                            BubbleTemperature(libr, BubblePressure(libr, T, x), 1e-4) - kZeroCelsius, kTol)
                    << x;
            }
            // The line climbs with the concentration.
            for (int k = 1; k < 9; ++k) EXPECT_GT(vap[k].x, vap[k - 1].x);
        }
    }
}

TEST(Diagram, BackgroundIsRedrawnOnlyWithThePairOrThePurity) {
    StartedFlow s;
    const auto background = [&] {
        std::vector<std::vector<TPlotPoint>> b;
        for (const TDiagramSerie& serie : s.flow.Oldham().Series())
            if (serie.role != TSerieRole::SolutionPath && serie.role != TSerieRole::RefrigerantPath &&
                serie.role != TSerieRole::StatePoints)
                b.push_back(serie.points);
        return b;
    };
    const auto libr = background();
    s.flow.SelectCycle(3);
    s.Enter(C::LeditTEvap, "4");
    EXPECT_EQ(s.oldham, 1);
    EXPECT_EQ(background(), libr);

    s.flow.SelectCycle(5);
    EXPECT_EQ(s.oldham, 2);
    const auto nh3 = background();
    EXPECT_NE(nh3, libr);

    // A new purity moves both refrigerant lines and nothing else.
    s.flow.SetFieldText(C::LeditWRef1, "99.9");
    s.flow.LeditWRef1KeyPress('\r');
    EXPECT_EQ(s.oldham, 3);
    const auto purer = background();
    TNH3H2O model;
    TLigneIsoTitre bubble{}, dew{};
    model.LigneIsoTitre('L', 0.999, bubble);
    model.LigneIsoTitre('V', 0.999, dew);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(Serie(s, TSerieId::liqRefSerie).points[i].x, bubble[i][0], kTol);
        EXPECT_NEAR(Serie(s, TSerieId::VapRefSerie).points[i].x, dew[i][0], kTol);
    }
    EXPECT_NE(purer[0], nh3[0]);
    EXPECT_NE(purer[1], nh3[1]);
    for (std::size_t k = 2; k < nh3.size(); ++k) EXPECT_EQ(purer[k], nh3[k]) << k;

    // A purity the cycle refuses leaves the lines as they were, with the
    // cycle's message only.
    s.messages.Discard();
    s.flow.SetFieldText(C::LeditWRef1, "100");
    s.flow.LeditWRef1KeyPress('\r');
    EXPECT_EQ(s.messages.texts.size(), 1u);
    EXPECT_EQ(background(), purer);
}

// Each cycle kind: the numbered points in order, the paths and their legend,
// and the points that property operations define, on an independent model.
TEST(Diagram, EachCycleIsTracedFromItsPressuresAndConcentrations) {
    struct Case {
        int cycle;
        const char* effSol;  // typed into "Solution" of the GAX cycle, or nullptr
        std::vector<std::string> points;
        std::vector<const char*> titles;  // Serie1 .. Serie4 as shown ("" when hidden)
        std::vector<std::size_t> sizes;   // points of Serie1 .. Serie4, SerieRef
    };
    const Case cases[] = {
        {0, nullptr, {"1", "4", "8", "7", "6", "9-10"}, {"1 à 4", "4 à 1", "", ""}, {3, 3, 0, 0, 5}},
        {1,
         nullptr,
         {"1", "7", "4", "6", "7-1'", "7'", "4'", "6'", "8'", "9'-8", "9-10"},
         {"1 à 4", "4 à 1", "1' à 4'", "4' à 1'"},
         {3, 3, 3, 3, 7}},
        {2,
         nullptr,
         {"1", "7'", "4'", "7-6'", "4", "6", "8'", "9'-8", "9-10"},
         {"1 à 4'", "4' à 4", "4 à 1", ""},
         {3, 3, 3, 0, 7}},
        {3,
         nullptr,
         {"1", "7", "1'", "7'", "4'", "6", "8'", "9'-8", "9-10"},
         {"1 à 1'", "1' à 4'", "4' à 1", ""},
         {3, 3, 3, 0, 7}},
        {4,
         nullptr,
         {"10", "14", "3", "12'", "16'", "5'", "6'", "2"},
         {"10 à 14", "14 à 10", "", ""},
         {3, 3, 0, 0, 5}},
        // The GAX cycle shows its computed solution ends only when it is valid.
        {5, nullptr, {"10", "14", "3", "5'", "6'", "2"}, {"10 à 14", "14 à 10", "", ""}, {3, 3, 0, 0, 5}},
        {5,
         "0.7",
         {"10", "14", "3", "5'", "6'", "12'", "16'", "15", "2"},
         {"10 à 14", "14 à 10", "", ""},
         {3, 3, 0, 0, 5}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.cycle) + (t.effSol ? " Eff_Sol " + std::string(t.effSol) : ""));
        StartedFlow s;
        s.flow.SelectCycle(t.cycle);
        if (t.effSol) s.Enter(C::LeditEff_Sol, t.effSol);
        EXPECT_TRUE(s.messages.texts.empty());
        EXPECT_EQ(Labels(Serie(s, TSerieId::PointSerie)), t.points);
        for (int k = 0; k < 4; ++k) {
            const TDiagramSerie& path =
                Serie(s, static_cast<TSerieId>(static_cast<int>(TSerieId::Serie1) + k));
            SCOPED_TRACE(std::string(path.name));
            EXPECT_EQ(path.legend ? path.title : std::string(), t.titles[k]);
            EXPECT_EQ(path.points.size(), t.sizes[k]);
            for (const TPlotPoint& p : path.points) EXPECT_EQ(p.label, "");
        }
        EXPECT_EQ(Serie(s, TSerieId::SerieRef).points.size(), t.sizes[4]);

        const TSingleEffect& c = *s.flow.CurrentCycle();
        if (t.cycle <= 3) {
            TH2OLiBr m;
            const double pL = BubblePressure(m, c.TEvap, 0), pM = BubblePressure(m, c.TCond, 0);
            // The pure refrigerant sits 0.8 K left of its temperature.
            ExpectAt(s, t.cycle == 0 ? "8" : "9'-8", c.TCond - 0.8, c.TCond);
            if (t.cycle == 0) {
                ExpectAt(s, "7", BubbleTemperature(m, pM, c.XRiche), c.TCond);
                ExpectAt(s, "6", BubbleTemperature(m, pL, c.XPauvre), c.TEvap);
                double TC = 0, x = 0, y = 0, q = 0;
                m.EtatPHW(pL, m.HLiq(c.TCond, pM, 0), 0, TC, x, y, q);
                ExpectAt(s, "9-10", TC - 0.8, c.TEvap);
                continue;
            }
            const auto& de = static_cast<const Tdoubleeffect&>(c);
            const double pHP = BubblePressure(m, de.TCond_HP, 0);
            ExpectAt(s, "8'", de.TCond_HP - 0.8, de.TCond_HP);
            ExpectAt(s, "9-10", c.TEvap - 0.8, c.TEvap);
            ExpectAt(s, "6", BubbleTemperature(m, pL, c.XPauvre), c.TEvap);
            if (t.cycle == 1) {
                ExpectAt(s, "7'", BubbleTemperature(m, pHP, de.XInter), de.TCond_HP);
                ExpectAt(s, "6'", BubbleTemperature(m, pM, de.XPauvre_HP), c.TCond + 0.15);
                // The two LP paths run 0.15 K either side of the LP condenser level.
                EXPECT_NEAR(Serie(s, TSerieId::Serie1).points[1].y, c.TCond - 0.15 - kZeroCelsius, 1e-9);
                EXPECT_NEAR(Serie(s, TSerieId::Serie4).points[2].y, c.TCond + 0.15 - kZeroCelsius, 1e-9);
            } else if (t.cycle == 2) {
                ExpectAt(s, "7'", BubbleTemperature(m, pHP, c.XRiche), de.TCond_HP);
                ExpectAt(s, "7-6'", BubbleTemperature(m, pM, de.XPauvre_HP), c.TCond + 0.15);
            } else {
                ExpectAt(s, "7", BubbleTemperature(m, pM, c.XRiche), c.TCond);
                ExpectAt(s, "7'", BubbleTemperature(m, pHP, de.XInter), de.TCond_HP);
            }
        } else {
            TNH3H2O m;
            const auto& nh3 = static_cast<const TNH3Cycle&>(c);
            const double TL = c.TEvap - nh3.Glissement;
            const double pL = BubblePressure(m, TL, c.WRef), pH = BubblePressure(m, c.TCond, c.WRef);
            double TC = 0, TD = 0, x = 0, y = 0, q = 0;
            m.EtatPHW(pL, m.HLiq(c.TCond, pH, c.WRef), c.WRef, TC, x, y, q);
            m.SatPY(pH, c.WRef, TD, x);
            ExpectAt(s, "10", c.TAbs, TL);
            ExpectAt(s, "3", c.TCond - 0.8, c.TCond);
            ExpectAt(s, "6'", c.TEvap, TL);
            if (t.cycle == 4) {
                ExpectAt(s, "12'", BubbleTemperature(m, pH, c.XRiche), c.TCond);
                ExpectAt(s, "16'", BubbleTemperature(m, pL, c.XPauvre), TL);
                ExpectAt(s, "5'", TC - 0.8, TL);
                ExpectAt(s, "2", TD, c.TCond);
            } else {
                // The GAX cycle: no shift for 5', and 2 below the condenser level.
                ExpectAt(s, "5'", TC, TL);
                ExpectAt(s, "2", TD, c.TCond - 0.8);
                if (c.Valide) {
                    ExpectAt(s, "12'", c.Points[2].T, c.TCond);
                    ExpectAt(s, "16'", c.Points[6].T, TL);
                    ExpectAt(s, "15", c.Points[5].T, TL);
                }
            }
        }
    }
}

// Distance in degC from p to the polyline through path, on the chart's axes.
double DistanceToPath(const TPlotPoint& p, const std::vector<TPlotPoint>& path) {
    double best = INFINITY;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const double ax = path[i].x, ay = path[i].y, dx = path[i + 1].x - ax, dy = path[i + 1].y - ay;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - ax - t * dx, p.y - ay - t * dy));
    }
    return best;
}

// The numbered solution points lie on the path drawn for their stream: the
// rich solution on Serie1, the poor one on Serie2. In the GAX cycle the poor
// solution is throttled as it leaves the desorber and reaches the low
// pressure at 15, hotter than its bubble point: its path turns there.
TEST(Diagram, SolutionPointsLieOnTheirPaths) {
    struct Case {
        int cycle;
        const char* effSol;
        std::vector<std::string> rich, poor;
    };
    const Case cases[] = {
        {0, nullptr, {"1", "7", "4"}, {"4", "6", "1"}},
        {4, nullptr, {"10", "12'", "14"}, {"14", "16'", "10"}},
        {5, "0.7", {"10", "12'", "14"}, {"14", "15", "16'", "10"}},
        {5, "0.5", {"10", "12'", "14"}, {"14", "15", "16'", "10"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.cycle) + (t.effSol ? " Eff_Sol " + std::string(t.effSol) : ""));
        StartedFlow s;
        s.flow.SelectCycle(t.cycle);
        if (t.effSol) s.Enter(C::LeditEff_Sol, t.effSol);
        ASSERT_TRUE(s.Valide());
        for (const auto& [path, labels] :
             {std::pair{TSerieId::Serie1, t.rich}, std::pair{TSerieId::Serie2, t.poor}})
            for (const std::string& label : labels) {
                SCOPED_TRACE(label);
                const TPlotPoint* p = Labelled(s, label);
                ASSERT_NE(p, nullptr);
                EXPECT_LT(DistanceToPath(*p, Serie(s, path).points), 1e-6);
            }
    }
    // The flash of the GAX cycle: 15 lies above the poor solution's bubble
    // point at the low pressure, where the other cycles turn.
    StartedFlow s;
    s.flow.SelectCycle(5);
    s.Enter(C::LeditEff_Sol, "0.7");
    const TSingleEffect& c = *s.flow.CurrentCycle();
    TNH3H2O m;
    const double TL = c.TEvap - static_cast<const TNH3Cycle&>(c).Glissement;
    const double TB = BubbleTemperature(m, BubblePressure(m, TL, c.WRef), c.XPauvre);
    EXPECT_GT(Labelled(s, "15")->x, TB - kZeroCelsius + 1);
}

// The labels of the lines of constant concentration count the ammonia of the
// ammonia-water solution and the water of the water-lithium bromide one.
TEST(Diagram, IsoCaptionNamesWhatThePercentagesCount) {
    StartedFlow s;
    EXPECT_NE(s.flow.Oldham().IsoCaption().find("eau"), std::string::npos);
    s.flow.SelectCycle(4);
    EXPECT_NE(s.flow.Oldham().IsoCaption().find("NH3"), std::string::npos);
    s.flow.SelectCycle(1);
    EXPECT_NE(s.flow.Oldham().IsoCaption().find("eau"), std::string::npos);
}

// In % LiBr the water-lithium bromide lines are labelled with their own
// percentage, at the same places, and the caption says so; the ammonia-water
// lines keep their ammonia fractions.
TEST(Diagram, LiBrLinesLabelledInTheCompositionShown) {
    StartedFlow s;
    const auto labels = [&] {
        std::vector<std::pair<std::string, double>> out;
        for (const TPlotPoint& p : Serie(s, TSerieId::labelSerie).points) out.emplace_back(p.label, p.x);
        return out;
    };
    const auto water = labels();
    ASSERT_EQ(water.size(), 6u);
    {
        test::ShownComposition shown(TComposition::LiBrPercent);
        s.flow.RefreshTexts();  // as the menu does
        const auto libr = labels();
        ASSERT_EQ(libr.size(), 6u);
        const char* expected[] = {"  40%", "  50%", "  55%", "  60%", "  65%", "  70%"};
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(libr[k].first, expected[k]);
            EXPECT_EQ(libr[k].second, water[k].second);
        }
        EXPECT_NE(s.flow.Oldham().IsoCaption().find("LiBr"), std::string::npos);
        s.flow.SelectCycle(4);
        EXPECT_EQ(Labels(Serie(s, TSerieId::labelSerie)),
                  (std::vector<std::string>{"  60%", "  50%", "  40%", "  30%", "  20%", "  10%"}));
        s.flow.SelectCycle(0);
    }
    s.flow.RefreshTexts();
    EXPECT_EQ(labels(), water);
    EXPECT_NE(s.flow.Oldham().IsoCaption().find("eau"), std::string::npos);
}

TEST(Diagram, LegendOfThePathsFollowsTheLastDrawing) {
    // Whatever came before, the LP-first series arrangement shows three paths.
    for (int before : {0, 1, 2, 5}) {
        SCOPED_TRACE(before);
        StartedFlow s;
        s.flow.SelectCycle(before);
        s.flow.SelectCycle(3);
        std::vector<std::string> shown;
        for (TSerieId id : {TSerieId::Serie1, TSerieId::Serie2, TSerieId::Serie3, TSerieId::Serie4})
            if (Serie(s, id).legend) shown.push_back(Serie(s, id).title);
        EXPECT_EQ(shown, (std::vector<std::string>{"1 à 1'", "1' à 4'", "4' à 1"}));
    }
    // Titles persist: the parallel arrangement's fourth path keeps its title,
    // hidden and empty, under the single effect.
    StartedFlow s;
    s.flow.SelectCycle(1);
    s.flow.SelectCycle(0);
    EXPECT_FALSE(Serie(s, TSerieId::Serie4).legend);
    EXPECT_EQ(Serie(s, TSerieId::Serie4).title, "4' à 1'");
    EXPECT_TRUE(Serie(s, TSerieId::Serie4).points.empty());
}

TEST(Diagram, CycleFailingItsCheckIsStillDrawnFromItsInputs) {
    StartedFlow s;
    s.Enter(C::LeditTDes, "60");  // too cold a desorber for the concentrations
    ASSERT_FALSE(s.Valide());
    const auto& serie1 = Serie(s, TSerieId::Serie1).points;
    ASSERT_EQ(serie1.size(), 3u);
    EXPECT_NEAR(serie1[2].x, 60, 1e-9);
    EXPECT_NEAR(serie1[2].y, 34, 1e-9);
    EXPECT_EQ(Labels(Serie(s, TSerieId::PointSerie)).size(), 6u);
}

// --- the GAX profile window ------------------------------------------------------------

TEST(GaxProfile, ProfilesInKilowattsWithTheirEndLabelsAndPinch) {
    StartedFlow s;
    s.flow.SelectCycle(5);
    s.Enter(C::LeditEff_Sol, "0.7");
    ASSERT_TRUE(s.Valide());
    ASSERT_EQ(s.flow.ProfilGAX(), &static_cast<const TNH3Cycle&>(*s.flow.CurrentCycle()).ProfilGAX);
    const TProfilGAX& p = *s.flow.ProfilGAX();
    const double debit = s.flow.DebitRef();
    TGaxProfile w;
    EXPECT_TRUE(std::isnan(w.Pinch().DT));
    w.Afficher(p, debit);

    const char* names[] = {"SerieTChaud", "SerieTFroid", "SerieLegende"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(w.Serie(i).name, names[i]);
    const auto& hot = w.Serie(TGaxProfile::kSerieTChaud).points;
    const auto& cold = w.Serie(TGaxProfile::kSerieTFroid).points;
    ASSERT_EQ(hot.size(), 101u);
    ASSERT_EQ(cold.size(), 101u);
    for (std::size_t i = 0; i < 101; ++i) {
        EXPECT_EQ(hot[i].x, p.ProfilQ[i] * debit);
        EXPECT_EQ(hot[i].y, p.ProfilTPauvre[i] - kZeroCelsius);
        EXPECT_EQ(cold[i].y, p.ProfilTRiche[i] - kZeroCelsius);
        EXPECT_EQ(hot[i].label, "");
    }
    const std::vector<TPlotPoint> ends = {{hot[0].x, hot[0].y, "15"},
                                          {hot[100].x, hot[100].y, "16"},
                                          {cold[100].x, cold[100].y, "11"},
                                          {cold[0].x, cold[0].y, "12"}};
    EXPECT_EQ(w.Serie(TGaxProfile::kSerieLegende).points, ends);
    // Once the rectifier's heat is returned, the rich solution's cold end is 11r.
    w.SetRecupRect(true);
    w.Afficher(p, debit);
    EXPECT_EQ(w.Serie(TGaxProfile::kSerieLegende).points[2].label, "11r");
    w.SetRecupRect(false);
    w.Afficher(p, debit);
    // The whole GAX heat, from the hot end of the poor solution.
    const TSingleEffect& c = *s.flow.CurrentCycle();
    EXPECT_NEAR(hot[100].x, c.QHX * debit, 1e-6 * c.QHX * debit);
    EXPECT_NEAR(hot[0].x, 0, 1e-9);

    // The pinch is the cycle's GAX pinch, at a point of the profiles.
    const TGaxPinch& pinch = w.Pinch();
    EXPECT_NEAR(pinch.DT, static_cast<const TNH3Cycle&>(c).PincementGAX, 1e-9);
    ASSERT_LT(pinch.index, 101u);
    EXPECT_EQ(pinch.Q, hot[pinch.index].x);
    EXPECT_EQ(pinch.TChaud, hot[pinch.index].y);
    EXPECT_EQ(pinch.TFroid, cold[pinch.index].y);
    EXPECT_GT(pinch.index, 0u);  // inside the exchanger at this efficiency
    EXPECT_LT(pinch.index, 100u);

    // Twice the duty typed in the main window (the GAX cycle takes it at the
    // next recompute): twice every heat, same temperatures.
    ASSERT_TRUE(s.flow.TypeQEvap("200"));
    s.Enter(C::LeditEff_Sol, "0.7");
    ASSERT_NEAR(s.flow.DebitRef(), 2 * debit, 1e-12);
    TGaxProfile twice;
    twice.Afficher(*s.flow.ProfilGAX(), s.flow.DebitRef());
    for (std::size_t i = 0; i < 101; ++i) {
        EXPECT_NEAR(twice.Serie(0).points[i].x, 2 * hot[i].x, 1e-9);
        EXPECT_EQ(twice.Serie(1).points[i].y, cold[i].y);
    }
    EXPECT_EQ(twice.Pinch().index, pinch.index);

    // Only the GAX cycle has a profile to show.
    s.flow.SelectCycle(4);
    EXPECT_EQ(s.flow.ProfilGAX(), nullptr);
}

}  // namespace
}  // namespace kelvara
