// SPDX-License-Identifier: GPL-3.0-or-later
// The column window without its widgets: what it shows of the cycle's column
// (fields, track bar, plate table, both charts) and what the track bar and
// "Nbre Plateau" do to the column.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "column/ColonneExergy.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "cycles/NH3CycleSupport.h"
#include "mainwindow/FlowFixture.h"
#include "properties/NH3H2O.h"
#include "windows/FicheColonneModel.h"
#include "windows/LanguageUnits.h"

namespace kelvara {
namespace {

using F = ColonneField;

// The refrigerant flow (kg/s) and reference temperature (K) the window is opened with.
constexpr double kDebitRef = 0.1;
constexpr double kT0 = 298.15;

// A table cell must be 8 characters wide, padded on the left, with the given
// decimals, and read back to the value within half a unit of its last decimal.
void ExpectCell(const std::string& cell, double value, int decimals) {
    SCOPED_TRACE("cell '" + cell + "'");
    ASSERT_EQ(cell.size(), 8u);
    const std::size_t start = cell.find_first_not_of(' ');
    const std::string number = cell.substr(start);
    ASSERT_NE(number.find('.'), std::string::npos);
    EXPECT_EQ(number.size() - number.find('.') - 1, static_cast<std::size_t>(decimals));
    EXPECT_NEAR(StrToFloat(number), value, 0.5 * std::pow(10.0, -decimals) + 1e-12);
}

// The column of the single-effect cycle at its defaults with the column
// option: 4 plates between the top and the bottom, reflux searched by the cycle.
class FicheColonneTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::NH3Inputs in = test::NH3Defaults(kNH3SimpleEffet);
        in.Colonne = true;
        cycle = test::NewNH3Cycle(kNH3SimpleEffet, in);
        test::Run(*cycle);
        ASSERT_TRUE(cycle->Valide);
        ASSERT_EQ(Col().Np, 4);
    }
    TColonne& Col() { return *cycle->Colonne; }
    // Another column on the same points, for the counts the window must reproduce.
    void Same(TColonne& other) {
        const TColonne& c = Col();
        other.Initialiser(c.P, c.XAlim, c.HAlim, c.XPied, c.HPied, c.YTete, c.HTete);
    }
    // The feed as the window sees it at the column pressure.
    void Feed(const TColonne& c, double& TF, double& xF, double& yF, double& qF) {
        model.EtatPHW(c.P, c.HAlim, c.XAlim, TF, xF, yF, qF);
    }

    test::CapturedMessages messages;
    std::unique_ptr<TNH3Cycle> cycle;
    TNH3H2O model;  // independent of the window's and the column's
    TFicheColonneModel w;
};

TEST_F(FicheColonneTest, AfficherShowsTheColumnAndClosingKeepsItsPlates) {
    const double K = Col().K;
    w.Afficher(Col(), kDebitRef, kT0);

    EXPECT_EQ(w.Text(F::EditAlpha), FloatToStrF((K - 1) * 100, 1));
    EXPECT_EQ(w.Text(F::EditTauR), FloatToStrF(Col().TauxReflux * 100, 2));
    EXPECT_EQ(w.Text(F::LabeledEditNp), "4");
    EXPECT_EQ(w.Text(F::LabeledEditQr), FloatToStrF(Col().Qr, 1));
    EXPECT_EQ(w.Text(F::LabeledEditQb), FloatToStrF(Col().Qb, 1));
    EXPECT_EQ(w.Alphafactor(), std::lround((K - 1) * 1000));
    EXPECT_FALSE(w.Field(F::EditAlpha).enabled);
    EXPECT_FALSE(w.Field(F::LabeledEditQr).enabled);
    EXPECT_FALSE(w.Field(F::LabeledEditQb).enabled);
    EXPECT_TRUE(w.Field(F::LabeledEditNp).enabled);
    EXPECT_FALSE(w.Field(F::EditTauR).tabStop);

    // Titles, "Rectifieur" over plate 0, the plates with the feed row above the
    // first plate as lean as the feed's liquid, "Bouilleur" over the bottom plate.
    const TTabPlateau& plates = Col().Plateaux;
    const auto& grid = w.Grid();
    ASSERT_EQ(grid.size(), 4u + 4u);
    EXPECT_TRUE(w.GridVisible());
    EXPECT_EQ(grid[0], (TFicheColonneModel::TGridRow{"", "T (°C)", "x", "y", "ExD (W)"}));
    double TF = 0, xF = 0, yF = 0, qF = 0;
    Feed(Col(), TF, xF, yF, qF);
    ASSERT_GT(qF, 0.0);  // this feed is partly vapour
    std::size_t f = 1;
    while (plates[f].x > xF) ++f;
    ASSERT_LT(f, plates.size() - 1);  // the feed enters between two plates here
    for (std::size_t g = 0; g < plates.size(); ++g) {
        SCOPED_TRACE("plate " + std::to_string(g));
        const auto& row = grid[g < f ? g + 1 : g + 2];
        const std::string name = g == 0                   ? "Rectifieur"
                                 : g + 1 == plates.size() ? "Bouilleur"
                                                          : std::to_string(g);
        EXPECT_EQ(row[0], name);
        ExpectCell(row[1], plates[g].T - kZeroCelsius, 1);
        ExpectCell(row[2], plates[g].x, 4);
        ExpectCell(row[3], plates[g].y, 4);
    }
    EXPECT_EQ(grid[f + 1][0], "Alimentation");
    ExpectCell(grid[f + 1][1], TF - kZeroCelsius, 1);
    ExpectCell(grid[f + 1][2], xF, 4);
    ExpectCell(grid[f + 1][3], yF, 3);

    // Saturation lines at the column pressure.
    const TColonneChart& hx = w.ChartMerckel();
    const TColonneChart& tx = w.ChartTX();
    std::vector<std::string_view> names;
    for (const auto& s : hx.series) names.push_back(s.name);
    for (const auto& s : tx.series) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"pliqSerie", "pVapSerie", "PAuxSerie", "OperatoireSerie",
                                                    "ESSerie", "PAPSerie", "LiqSerie", "VapSerie",
                                                    "PlateauSerie", "TXESSerie"}));
    TIsobareHW iso{};
    model.IsobareHW(Col().P, iso);
    const auto& liq = hx.Serie("pliqSerie")->points;
    const auto& dew = hx.Serie("pVapSerie")->points;
    ASSERT_EQ(liq.size(), 101u);
    for (std::size_t i : {std::size_t{0}, std::size_t{50}, std::size_t{100}}) {
        EXPECT_EQ(liq[i].x, iso[i][0]);
        EXPECT_DOUBLE_EQ(liq[i].y, iso[i][1]);
        EXPECT_DOUBLE_EQ(hx.Serie("PAuxSerie")->points[i].y, iso[i][2]);
        EXPECT_DOUBLE_EQ(dew[i].y, iso[i][3]);
    }
    const auto& bubble = tx.Serie("LiqSerie")->points;
    ASSERT_EQ(bubble.size(), 100u);
    ASSERT_EQ(tx.Serie("VapSerie")->points.size(), 100u);
    double T = 0, y = 0;
    model.SatPX(Col().P, bubble[49].x, T, y);
    EXPECT_NEAR(bubble[49].x, 0.5005, 1e-12);
    EXPECT_DOUBLE_EQ(bubble[49].y, T - kZeroCelsius);

    // The extents hold every point; the horizontal one is the fraction range.
    for (const TColonneChart* chart : {&hx, &tx}) {
        EXPECT_EQ(chart->xMin, 0.0);
        EXPECT_EQ(chart->xMax, 1.0);
        for (const auto& s : chart->series)
            for (const auto& p : s.points) {
                EXPECT_GE(p.y, chart->yMin) << s.name;
                EXPECT_LE(p.y, chart->yMax) << s.name;
            }
    }

    // Closing without a change leaves the column as it was.
    w.FormClose();
    EXPECT_EQ(Col().Np, 4);
    EXPECT_EQ(Col().K, K);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FicheColonneTest, ConstructionFollowsThePlatesAndThePoles) {
    w.Afficher(Col(), kDebitRef, kT0);
    const TColonne& c = Col();
    const TTabPlateau& plates = c.Plateaux;
    const std::size_t n = plates.size();
    double TF = 0, xF = 0, yF = 0, qF = 0;
    Feed(c, TF, xF, yF, qF);

    // The cycle's three points and the two poles, labelled.
    const auto& es = w.ChartMerckel().Serie("ESSerie")->points;
    ASSERT_EQ(es.size(), 3u);
    EXPECT_EQ(es[0].label, "12");
    EXPECT_EQ(es[1].label, "14");
    EXPECT_EQ(es[2].label, "2");
    EXPECT_EQ(es[2].x, c.YTete);
    const auto& txes = w.ChartTX().Serie("TXESSerie")->points;
    ASSERT_EQ(txes.size(), 3u);
    EXPECT_DOUBLE_EQ(txes[0].y, TF - kZeroCelsius);
    // The poor solution leaves the desorber saturated.
    EXPECT_NEAR(txes[1].y, cycle->TDes - kZeroCelsius, 1e-3);
    const auto& pap = w.ChartMerckel().Serie("PAPSerie")->points;
    ASSERT_EQ(pap.size(), 2u);
    EXPECT_EQ(pap[0].label, "Pr");
    EXPECT_EQ(pap[0].y, c.HPoleTete);
    EXPECT_EQ(pap[1].label, "Pa");
    EXPECT_EQ(pap[1].y, c.HPolePied);

    // Each plate: tie line, then the operating line from its liquid to the pole
    // of the next plate, which must pass through the next plate's vapour.
    const auto& op = w.ChartMerckel().Serie("OperatoireSerie")->points;
    const auto& pl = w.ChartTX().Serie("PlateauSerie")->points;
    ASSERT_EQ(op.size(), 3 * n - 1);
    ASSERT_EQ(pl.size(), 3 * n - 1);
    bool sawBottomPole = false;
    for (std::size_t g = 0; g < n; ++g) {
        SCOPED_TRACE("plate " + std::to_string(g));
        const TPlateau& p = plates[g];
        const bool top = g == 0, bottom = g + 1 == n;
        const std::size_t i = 3 * g;
        EXPECT_EQ(op[i].x, p.y);
        EXPECT_EQ(op[i].y, p.hv);
        EXPECT_EQ(op[i + 1].x, p.x);
        EXPECT_EQ(op[i + 1].y, p.hl);
        EXPECT_EQ(op[i].colour, top ? "blue" : "silver");
        EXPECT_EQ(op[i + 1].colour, top ? "blue" : bottom ? "red" : "lime");
        EXPECT_EQ(pl[i].y, p.T - kZeroCelsius);
        EXPECT_EQ(pl[i + 1].y, p.T - kZeroCelsius);
        EXPECT_EQ(pl[i].colour, top ? "blue" : "none");
        EXPECT_EQ(pl[i + 1].colour, op[i + 1].colour);
        if (bottom) break;
        const TColonnePoint& pole = op[i + 2];
        EXPECT_EQ(pole.colour, "silver");
        EXPECT_EQ(pl[i + 2].colour, "none");
        EXPECT_EQ(pl[i + 2].y, plates[g + 1].T - kZeroCelsius);
        const bool poleTete = top || p.x > xF;
        sawBottomPole = sawBottomPole || !poleTete;
        EXPECT_EQ(pole.x, poleTete ? c.XPoleTete : c.XPolePied);
        EXPECT_EQ(pole.y, poleTete ? c.HPoleTete : c.HPolePied);
        const TPlateau& next = plates[g + 1];
        const double slope = (pole.y - p.hl) / (pole.x - p.x);
        EXPECT_NEAR(next.hv, p.hl + slope * (next.y - p.x), 1e-2);
    }
    EXPECT_TRUE(sawBottomPole);
    for (const auto& s : {"pliqSerie", "ESSerie", "PAPSerie"})
        for (const auto& p : w.ChartMerckel().Serie(s)->points) EXPECT_EQ(p.colour, "") << s;
}

TEST_F(FicheColonneTest, TrackBarRecountsThePlatesForItsReflux) {
    TFicheColonneModel closed;
    closed.MoveAlphafactor(10);  // a window never shown has nothing to recount
    EXPECT_EQ(closed.Alphafactor(), 10);

    w.Afficher(Col(), kDebitRef, kT0);
    struct Case {
        int position;
        int shown;  // where the bar ends
        double K;
        const char* alpha;
    };
    const Case cases[] = {
        {1, 1, 1.001, "0.1"},
        {250, 250, 1.25, "25.0"},
        {5000, 1000, 2.0, "100.0"},  // a slider stops at its end
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.position);
        w.MoveAlphafactor(t.position);
        EXPECT_EQ(w.Alphafactor(), t.shown);
        EXPECT_EQ(w.Text(F::EditAlpha), t.alpha);
        EXPECT_DOUBLE_EQ(Col().K, t.K);
        TColonne other;
        Same(other);
        other.CalculReflux(t.K);
        EXPECT_EQ(Col().Np, other.Np);
        EXPECT_EQ(w.Np(), other.Np);
        EXPECT_EQ(w.Text(F::LabeledEditNp), std::to_string(other.Np));
        EXPECT_EQ(w.Text(F::EditTauR), FloatToStrF(other.TauxReflux * 100, 4));
        EXPECT_EQ(w.Text(F::LabeledEditQr), FloatToStrF(other.Qr, 1));
        EXPECT_EQ(w.Grid().size(), static_cast<std::size_t>(other.Np) + 4);
        EXPECT_EQ(w.ChartMerckel().Serie("OperatoireSerie")->points.size(), 3u * (other.Np + 2) - 1);
    }

    // The bar already at the position: nothing fires, the column is left alone.
    Col().SetK(7.0);
    w.MoveAlphafactor(1000);
    EXPECT_EQ(Col().K, 7.0);

    // Closing hands the last count back to the column.
    w.MoveAlphafactor(1);
    const std::int8_t np = w.Np();
    Col().SetNp(0);
    w.FormClose();
    EXPECT_EQ(Col().Np, np);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FicheColonneTest, PlateCountSearchesTheRefluxWithinTheFeasibleRange) {
    TColonne bounds;
    Same(bounds);
    bounds.CalculReflux(1.001);
    const int nMax = bounds.Np;
    bounds.CalculReflux(3.0);
    const int nMin = bounds.Np;
    ASSERT_LT(nMin + 1, nMax - 1);

    struct Case {
        std::string typed;
        int np;  // -1: unchanged
        std::string shown;
        std::string status;  // part of the status line; "" for none
        const char* why;
    };
    const Case cases[] = {
        {"abc", -1, "4", "", "not an integer: one message, the field shows the count in force"},
        {"4.5", -1, "4", "", "not a whole number"},
        {"99999999999", -1, "4", "", "beyond any integer"},
        {" 6", 6, " 6", "", "within the range: the field keeps what was typed"},
        {"500", nMax, std::to_string(nMax), "500 impossible, ramené au plus grand",
         "above what the lowest reflux allows: lowered"},
        {"0", nMin, std::to_string(nMin), "0 impossible, relevé au plus petit",
         "below what the highest reflux allows: raised"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        test::Run(*cycle);  // the column as the cycle leaves it
        const double K = Col().K;
        w.Afficher(Col(), kDebitRef, kT0);
        const auto grid = w.Grid();
        const std::string alpha = w.Text(F::EditAlpha), tauR = w.Text(F::EditTauR);
        const int position = w.Alphafactor();
        messages.Discard();

        w.SetNpText(t.typed);
        w.LabeledEditNpEditingDone();
        // The field ends its editing once more as the message takes the focus,
        // with the count in force written back: nobody typed it, nothing moves.
        w.SetNpText(w.Text(F::LabeledEditNp));
        w.LabeledEditNpEditingDone();
        EXPECT_EQ(w.Text(F::LabeledEditNp), t.shown);
        if (t.status.empty())
            EXPECT_EQ(w.Status(), "");
        else
            EXPECT_NE(w.Status().find(t.status + " nombre de plateaux possible, " + t.shown),
                      std::string::npos)
                << w.Status();
        if (t.np < 0) {
            EXPECT_EQ(messages.texts, std::vector<std::string>{"Nbre Plateau : « " + t.typed +
                                                               " » n'est pas un nombre entier de plateaux ; "
                                                               "le nombre reste 4."});
            EXPECT_EQ(Col().Np, 4);
            EXPECT_EQ(Col().K, K);
            EXPECT_EQ(w.Np(), 4);
            EXPECT_EQ(w.Grid(), grid);
            EXPECT_EQ(w.Text(F::EditAlpha), alpha);
            EXPECT_EQ(w.Text(F::EditTauR), tauR);
            EXPECT_EQ(w.Alphafactor(), position);
            continue;
        }
        EXPECT_TRUE(messages.texts.empty());
        EXPECT_EQ(Col().Np, t.np);
        EXPECT_EQ(w.Np(), t.np);
        EXPECT_DOUBLE_EQ(w.Alpha(), Col().K - 1);
        EXPECT_EQ(w.Text(F::EditAlpha), FloatToStrF((Col().K - 1) * 100, 1));
        EXPECT_EQ(w.Text(F::EditTauR), FloatToStrF(Col().TauxReflux * 100, 4));
        // The bar follows the reflux found, within its range (K reaches 3).
        const long expected = std::clamp(std::lround((Col().K - 1) * 1000), 1L, 1000L);
        EXPECT_EQ(w.Alphafactor(), expected);
        EXPECT_EQ(w.Grid().size(), static_cast<std::size_t>(t.np) + 4);
        EXPECT_LT(w.Ecart(), 0.0);
        // The bar was moved by the window itself: the column keeps the searched reflux.
        TColonne other;
        Same(other);
        other.AjusterReflux(t.np);
        EXPECT_EQ(Col().K, other.K);
    }
    // The next move of the track bar is an action of its own: the status line
    // forgets the count refused. At a reflux given by the bar the last stage
    // of the construction goes past the desorber's poor solution: the line
    // says what the "Bouilleur" row then is.
    ASSERT_NE(w.Status(), "");
    w.MoveAlphafactor(w.Alphafactor() == 500 ? 501 : 500);
    EXPECT_EQ(w.Status().find("impossible"), std::string::npos) << w.Status();
    const TPlateau& bottom = Col().Plateaux[static_cast<std::size_t>(Col().Np) + 1];
    if (bottom.x < Col().XPied - 5e-5) {
        EXPECT_EQ(w.Status().find("Bouilleur : dernier étage de la construction"), 0u) << w.Status();
        EXPECT_NE(w.Status().find("x " + FloatToStrF(Col().XPied, 4)), std::string::npos) << w.Status();
    } else {
        EXPECT_EQ(w.Status(), "");
    }
    // Typed, the count lands the last stage on the poor solution: nothing to say.
    w.SetNpText(std::to_string(w.Np() > 2 ? w.Np() - 1 : w.Np() + 1));
    w.LabeledEditNpEditingDone();
    EXPECT_EQ(w.Status(), "");
}

TEST_F(FicheColonneTest, FeedRowOfALiquidFeedAndOfAFeedNoPlateReaches) {
    const TColonne& c = Col();
    double Tb = 0, yb = 0;
    model.SatPX(c.P, c.XAlim, Tb, yb);
    struct Case {
        double hAlim, K;
        bool liquid;
        bool reached;  // some plate is as lean as the feed's liquid
        const char* why;
    };
    const Case cases[] = {
        {model.HLiq(Tb - 10, c.P, c.XAlim), 1.05, true, true, "subcooled feed: no vapour fraction"},
        {c.HAlim, 0.99, false, false, "reflux below the minimum: the plates pinch above the feed"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        TColonne col;
        col.Initialiser(c.P, c.XAlim, t.hAlim, c.XPied, c.HPied, c.YTete, c.HTete);
        col.CalculReflux(t.K);
        w.Afficher(col, kDebitRef, kT0);
        const auto& grid = w.Grid();
        ASSERT_EQ(grid.size(), static_cast<std::size_t>(col.Np) + 4);
        double TF = 0, xF = 0, yF = 0, qF = 0;
        Feed(col, TF, xF, yF, qF);
        std::size_t row = 0;
        for (std::size_t r = 1; r < grid.size(); ++r)
            if (grid[r][0] == "Alimentation") row = r;
        ASSERT_GT(row, 1u);
        ExpectCell(grid[row][1], TF - kZeroCelsius, 1);
        ExpectCell(grid[row][2], xF, 4);
        if (t.liquid) {
            EXPECT_EQ(qF, 0.0);
            EXPECT_EQ(grid[row][3], "-");
        } else {
            ExpectCell(grid[row][3], yF, 3);
        }
        if (t.reached) {
            // Right above the first plate at or below the feed's liquid fraction.
            EXPECT_LE(col.Plateaux[row - 1].x, xF);
            EXPECT_GT(col.Plateaux[row - 2].x, xF);
        } else {
            // Above the bottom plate, which keeps its name on the last row.
            EXPECT_EQ(col.Np, TColonne::kNpMax);
            EXPECT_EQ(row, grid.size() - 2);
            EXPECT_EQ(grid.back()[0], "Bouilleur");
            EXPECT_EQ(grid[row - 1][0], std::to_string(col.Np));
        }
    }
}

// The destruction column beside the plates: each plate's figure as the
// column's balances give it (W for the refrigerant flow the window was opened
// with), nothing on the feed row, the total under the table the sum of the
// plates. Recomputed with the plates when the track bar moves.
TEST_F(FicheColonneTest, EachPlateShowsItsExergyDestruction) {
    w.Afficher(Col(), kDebitRef, kT0);
    for (int position : {0, 600}) {
        SCOPED_TRACE(position);
        if (position > 0) w.MoveAlphafactor(position);
        const TColonneExergy e = ColonneExergy(Col(), model, kT0, kDebitRef);
        ASSERT_TRUE(e.valid);
        const auto& grid = w.Grid();
        EXPECT_EQ(grid[0][4], "ExD (W)");
        std::size_t plate = 0;
        double sum = 0;
        for (std::size_t r = 1; r < grid.size(); ++r) {
            SCOPED_TRACE("row " + grid[r][0]);
            if (grid[r][0] == "Alimentation") {
                EXPECT_EQ(grid[r][4], "");
                continue;
            }
            ASSERT_LT(plate, e.plates.size());
            ExpectCell(grid[r][4], e.plates[plate].ExD * 1000, 1);
            EXPECT_GE(StrToFloat(grid[r][4]), 0.0);
            sum += StrToFloat(grid[r][4]);
            ++plate;
        }
        EXPECT_EQ(plate, Col().Plateaux.size());
        const std::string prefix = "Exergie détruite dans la colonne : ";
        ASSERT_EQ(w.ExergyTotal().rfind(prefix, 0), 0u) << w.ExergyTotal();
        ASSERT_EQ(w.ExergyTotal().substr(w.ExergyTotal().size() - 2), " W");
        const double total =
            StrToFloat(w.ExergyTotal().substr(prefix.size(), w.ExergyTotal().size() - prefix.size() - 2));
        EXPECT_NEAR(total, e.total * 1000, 0.05);
        EXPECT_NEAR(sum, total, 0.05 * static_cast<double>(plate) + 0.05);  // each cell rounded
        EXPECT_GT(total, 0.0);
    }

    // A column the window cannot balance shows no figure, and says why.
    TColonne col;
    const TColonne& c = Col();
    col.Initialiser(c.P, c.XAlim, c.HAlim, std::numeric_limits<double>::quiet_NaN(), c.HPied, c.YTete,
                    c.HTete);
    col.CalculReflux(1.05);
    w.Afficher(col, kDebitRef, kT0);
    EXPECT_EQ(w.Grid()[1][4], "N/A");
    EXPECT_EQ(w.ExergyTotal().find("Exergie détruite dans la colonne : N/A ("), 0u) << w.ExergyTotal();
}

// No plate destroys a negative amount of exergy in what the user can build
// from the defaults of cycles 4 and 5 (the latter after "Ajuster GAX"): the
// column as the cycle leaves it, the track bar along its range, plate counts.
TEST_F(FicheColonneTest, EnglishAndIPTextsGoBackToTheSameSITexts) {
    w.Afficher(Col(), kDebitRef, kT0);
    const auto grid = w.Grid();
    const std::string qr = w.Text(ColonneField::LabeledEditQr), total = w.ExergyTotal();
    const double hMax = w.ChartMerckel().yMax, tMax = w.ChartTX().yMax;
    {
        test::LanguageUnits use(TTextLanguage::English, TUnitSystem::IP);
        w.RefreshTexts();
        EXPECT_EQ(w.Field(ColonneField::LabeledEditQr).caption, "Rectifier (Btu/lb)");
        EXPECT_EQ(w.Field(ColonneField::LabeledEditNp).caption, "Number of plates");
        EXPECT_EQ(w.Grid()[0][1], "T (°F)");
        EXPECT_EQ(w.Grid()[0][TFicheColonneModel::kPlateColumns], "ExD (Btu/h)");
        EXPECT_EQ(w.Grid()[1][0], "Rectifier");
        EXPECT_EQ(w.ChartTX().yTitle, "T (°F)");
        EXPECT_EQ(w.ChartMerckel().series[0].title, "Saturated liquid and vapour");
        EXPECT_NEAR(w.ChartMerckel().yMax, hMax / 2.326, 1e-9);
        EXPECT_NEAR(w.ChartTX().yMax, tMax * 1.8 + 32, 1e-9);
        EXPECT_NEAR(StrToFloat(w.Text(ColonneField::LabeledEditQr)), StrToFloat(qr) / 2.326, 0.01);
        EXPECT_EQ(w.ExergyTotal().rfind("Exergy destroyed in the column: ", 0), 0u) << w.ExergyTotal();
    }
    w.RefreshTexts();  // back to French and SI
    EXPECT_EQ(w.Grid(), grid);
    EXPECT_EQ(w.Text(ColonneField::LabeledEditQr), qr);
    EXPECT_EQ(w.ExergyTotal(), total);
    EXPECT_NEAR(w.ChartTX().yMax, tMax, 1e-9);
}

// Opened while IP is in use, the window draws the construction of the same
// column: the states are solved in the model's units, only shown in IP.
TEST_F(FicheColonneTest, OpenedInIPDrawsTheSameConstructionInIPUnits) {
    w.Afficher(Col(), kDebitRef, kT0);
    TFicheColonneModel ip;
    {
        test::LanguageUnits use(TTextLanguage::Source, TUnitSystem::IP);
        ip.Afficher(Col(), kDebitRef, kT0);
    }
    for (const char* name : {"TXESSerie", "PlateauSerie"}) {
        const auto& si = w.ChartTX().Serie(name)->points;
        const auto& f = ip.ChartTX().Serie(name)->points;
        ASSERT_EQ(si.size(), f.size()) << name;
        for (std::size_t i = 0; i < si.size(); ++i) {
            EXPECT_EQ(f[i].x, si[i].x) << name << " " << i;
            EXPECT_NEAR(f[i].y, si[i].y * 1.8 + 32, 1e-9) << name << " " << i;
        }
    }
    for (const char* name : {"ESSerie", "OperatoireSerie"}) {
        const auto& si = w.ChartMerckel().Serie(name)->points;
        const auto& f = ip.ChartMerckel().Serie(name)->points;
        ASSERT_EQ(si.size(), f.size()) << name;
        for (std::size_t i = 0; i < si.size(); ++i) {
            EXPECT_EQ(f[i].x, si[i].x) << name << " " << i;
            EXPECT_NEAR(f[i].y, si[i].y / 2.326, 1e-9) << name << " " << i;
        }
    }
    // The plate table: the same rows, the feed where it was, x and y as they were.
    const auto& si = w.Grid();
    const auto& f = ip.Grid();
    ASSERT_EQ(si.size(), f.size());
    for (std::size_t r = 1; r < si.size(); ++r) {
        EXPECT_EQ(f[r][0], si[r][0]) << r;
        EXPECT_EQ(f[r][2], si[r][2]) << r;
        EXPECT_EQ(f[r][3], si[r][3]) << r;
        EXPECT_NEAR(StrToFloat(f[r][1]), StrToFloat(si[r][1]) * 1.8 + 32, 0.05 * 1.8 + 0.05 + 1e-9) << r;  // both rounded to 0.1
    }
}

TEST(FicheColonneExergy, NoPlateDestroysANegativeAmount) {
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        test::StartedFlow s;
        s.flow.SelectCycle(index);
        s.flow.CheckGroup1ItemClick(0, true);
        if (index == 5) s.flow.ButtonEqClick();
        ASSERT_TRUE(s.Valide());
        TColonne* colonne = s.flow.BtnColClick();
        ASSERT_NE(colonne, nullptr);
        TFicheColonneModel w;
        auto check = [&](const std::string& what) {
            SCOPED_TRACE(what);
            const TColonneExergy& e = w.Exergy();
            ASSERT_TRUE(e.valid) << e.reason;
            for (std::size_t n = 0; n < e.plates.size(); ++n) {
                // The operating lines hold to the solver's tolerance (|dH| ~ 1e-9 kJ/kg).
                EXPECT_GE(e.plates[n].Sgen, -(std::fabs(e.plates[n].dH) / 273.15 + 1e-13)) << "plate " << n;
                EXPECT_NEAR(e.plates[n].dH, 0.0, 1e-6) << "plate " << n;
            }
        };
        w.Afficher(*colonne, s.flow.DebitRef(), s.flow.T0());
        check("as the cycle leaves it");
        for (int position = 1; position <= TFicheColonneModel::kAlphaMax; position += 37) {
            w.MoveAlphafactor(position);
            check("track bar at " + std::to_string(position));
        }
        for (const char* plates : {"1", "2", "6", "10"}) {
            w.SetNpText(plates);
            w.LabeledEditNpEditingDone();
            check(std::string(plates) + " plates");
        }
    }
}

TEST_F(FicheColonneTest, CountAtItsLimitWarnsOnce) {
    // A bottom composition that cannot be compared runs the count to its limit.
    const TColonne& c = Col();
    TColonne col;
    col.Initialiser(c.P, c.XAlim, c.HAlim, std::numeric_limits<double>::quiet_NaN(), c.HPied, c.YTete,
                    c.HTete);
    col.CalculReflux(1.05);
    w.Afficher(col, kDebitRef, kT0);
    messages.Discard();
    w.MoveAlphafactor(1);
    EXPECT_EQ(w.Np(), TColonne::kNpMax);
    EXPECT_EQ(w.Grid().size(), static_cast<std::size_t>(TColonne::kNpMax) + 4);
    EXPECT_EQ(std::count(messages.texts.begin(), messages.texts.end(), kMessageRefluxTropFaible), 1);
}

}  // namespace
}  // namespace kelvara
