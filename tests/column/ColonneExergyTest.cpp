// SPDX-License-Identifier: GPL-3.0-or-later
// Entropy balance of the column's plates: the flows the lever rule gives close
// every plate's mass, ammonia and energy balances, agree with the cycle's own
// rectifier and desorber, and no plate destroys a negative amount of exergy.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "column/Colonne.h"
#include "column/ColonneExergy.h"
#include "cycles/NH3CycleSupport.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

constexpr double kT0 = 298.15;

// The column of the single-effect cycle at its defaults with the column option.
class ColonneExergyTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::NH3Inputs in = test::NH3Defaults(kNH3SimpleEffet);
        in.Colonne = true;
        cycle = test::NewNH3Cycle(kNH3SimpleEffet, in);
        test::Run(*cycle);
        ASSERT_TRUE(cycle->Valide);
    }
    TColonne& Col() { return *cycle->Colonne; }
    // Another column on the cycle's points (feed enthalpy hAlim).
    void Same(TColonne& other, double hAlim) {
        const TColonne& c = Col();
        other.Initialiser(c.P, c.XAlim, hAlim, c.XPied, c.HPied, c.YTete, c.HTete);
    }

    // Every plate's balances, from the flows handed back and the plates' own
    // states (independently of the sums the balance made): out - in of mass,
    // ammonia and energy; and Sgen >= 0.
    void ExpectSoundPlates(const TColonne& c, const TColonneExergy& e) {
        ASSERT_TRUE(e.valid) << e.reason;
        const auto& pl = c.Plateaux;
        ASSERT_EQ(e.plates.size(), pl.size());
        const std::size_t last = pl.size() - 1;
        EXPECT_NEAR(e.F, 1 + e.B, 1e-12);
        EXPECT_NEAR(e.F * c.XAlim - e.B * c.XPied, c.YTete, 1e-12);  // overall ammonia
        double feeds = 0, total = 0;
        for (std::size_t n = 0; n <= last; ++n) {
            SCOPED_TRACE("plate " + std::to_string(n));
            const TPlateExergy& p = e.plates[n];
            const bool bottom = n == last;
            const double xOut = bottom ? c.XPied : pl[n].x, hOut = bottom ? c.HPied : pl[n].hl;
            double m = p.V + p.L - p.F, a = p.V * pl[n].y + p.L * xOut - p.F * c.XAlim;
            double h = p.V * pl[n].hv + p.L * hOut - p.F * c.HAlim - p.Q;
            if (n > 0) {
                const double L = e.plates[n - 1].L;
                m -= L, a -= L * pl[n - 1].x, h -= L * pl[n - 1].hl;
            }
            if (!bottom) {
                const double V = e.plates[n + 1].V;
                m -= V, a -= V * pl[n + 1].y, h -= V * pl[n + 1].hv;
            }
            EXPECT_NEAR(m, 0.0, 1e-12);
            EXPECT_NEAR(a, 0.0, 1e-12);
            // The plates stand on their operating lines to the solver's tolerance.
            EXPECT_NEAR(h, 0.0, 1e-6);
            // Never negative, but for what the energy left open and rounding allow
            // (pinched plates: the same streams in and out, Sgen a few 1e-15).
            EXPECT_GE(p.Sgen, -(std::fabs(h) / pl[n].T + 1e-13));
            EXPECT_GT(p.V, 0.0);
            EXPECT_GT(p.L, 0.0);
            feeds += p.F;
            total += p.ExD;
        }
        EXPECT_EQ(feeds, e.F);  // on one plate
        EXPECT_GT(e.plates[e.feedPlate].F, 0.0);
        EXPECT_NEAR(e.total, total, 1e-12 * std::fabs(total));
        EXPECT_EQ(e.plates[0].Q, -c.Qr);
        EXPECT_NEAR(e.plates[last].Q, c.Qb * e.B, 1e-9);
    }

    test::CapturedMessages messages;
    std::unique_ptr<TNH3Cycle> cycle;
    TNH3H2O model;
};

TEST_F(ColonneExergyTest, FlowsAreTheCyclesAndEveryPlateCloses) {
    const TColonne& c = Col();
    const TColonneExergy e = ColonneExergy(c, model, kT0, 1.0);
    ExpectSoundPlates(c, e);
    // One kg of top vapour is one kg of refrigerant: the cycle's flows and heats per kg.
    const TNH3Cycle& k = *cycle;
    EXPECT_NEAR(e.F, k.FlowRiche, 1e-12);
    EXPECT_NEAR(e.B, k.FlowPauvre, 1e-12);
    EXPECT_NEAR(e.plates[0].L, k.Reflux, 1e-12);
    EXPECT_NEAR(e.plates[1].V, k.FlowVap, 1e-12);
    EXPECT_NEAR(e.plates[0].Q, k.QRect, 1e-6);
    EXPECT_NEAR(e.plates.back().Q, k.QDes, 1e-6);
    // The feed enters the plate under the window's feed row: the first as lean as its liquid.
    EXPECT_LE(c.Plateaux[e.feedPlate].x, c.XAlimLiq);
    EXPECT_GT(c.Plateaux[e.feedPlate - 1].x, c.XAlimLiq);

    // The top plate by hand: the vapour from plate 1 in; the refrigerant and the
    // reflux out at the plate's temperature, where Qr leaves.
    const TPlateau &p0 = c.Plateaux[0], &p1 = c.Plateaux[1];
    const double sIn = k.FlowVap * model.SVap(p1.T, c.P, p1.y);
    const double sOut = model.SVap(p0.T, c.P, p0.y) + k.Reflux * model.SLiq(p0.T, c.P, p0.x);
    EXPECT_NEAR(e.plates[0].Sgen, sOut - sIn + c.Qr / p0.T, 1e-9);
    EXPECT_NEAR(e.plates[0].ExD, kT0 * e.plates[0].Sgen, 1e-12);

    // kW for the cycle's flow: in proportion to it.
    const TColonneExergy twice = ColonneExergy(c, model, kT0, 2.0);
    EXPECT_NEAR(twice.total, 2 * e.total, 1e-12 * e.total);
}

TEST_F(ColonneExergyTest, EveryConstructionOfTheWindowCloses) {
    // What the track bar and "Nbre Plateau" build: the last plate of a count
    // passes the bottom composition, sometimes far; the feed may enter the
    // plate under the top one, or (below the minimum reflux, where the plates
    // pinch above it) the bottom plate.
    TColonne col;
    const double hSub = model.HLiq(BubbleTemperature(model, Col().P, Col().XAlim) - 10, Col().P, Col().XAlim);
    struct Case {
        double hAlim;
        double K;  // > 0: count at this reflux; 0: the reflux for `plates`
        int plates;
        const char* why;
    };
    const double h = Col().HAlim;
    const Case cases[] = {
        {h, 1.001, 0, "lowest reflux of the track bar: many plates, pinched at the feed"},
        {h, 1.05, 0, "a count"},
        {h, 2.0, 0, "high reflux: the feed enters the plate under the top one"},
        {h, 3.0, 0, "highest reflux: one plate between top and bottom"},
        {h, 0, 1, "reflux searched for one plate"},
        {h, 0, 6, "reflux searched for six plates"},
        {hSub, 1.05, 0, "subcooled feed"},
        {h, 0.99, 0, "below the minimum reflux: the feed enters the bottom plate"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        Same(col, t.hAlim);
        if (t.K > 0)
            col.CalculReflux(t.K);
        else
            col.AjusterReflux(t.plates);
        const TColonneExergy e = ColonneExergy(col, model, kT0, 0.1);
        ExpectSoundPlates(col, e);
        if (t.K == 0.99) {
            EXPECT_EQ(e.feedPlate, col.Plateaux.size() - 1);
        }
        if (t.K == 2.0) {
            EXPECT_EQ(e.feedPlate, 1u);
        }
    }
}

TEST_F(ColonneExergyTest, NoFiguresWithoutAConstruction) {
    TColonne fresh;
    TColonneExergy e = ColonneExergy(fresh, model, kT0, 1.0);
    EXPECT_FALSE(e.valid);
    EXPECT_EQ(e.reason, "colonne non calculée");

    // A bottom composition that is not a number: no bottom flow, no plate after the first.
    TColonne col;
    const TColonne& c = Col();
    col.Initialiser(c.P, c.XAlim, c.HAlim, std::numeric_limits<double>::quiet_NaN(), c.HPied, c.YTete,
                    c.HTete);
    col.CalculReflux(1.05);
    e = ColonneExergy(col, model, kT0, 1.0);
    EXPECT_FALSE(e.valid);
    EXPECT_FALSE(e.reason.empty());
    EXPECT_TRUE(e.plates.empty());
}

}  // namespace
}  // namespace kelvara
