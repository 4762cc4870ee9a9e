// SPDX-License-Identifier: GPL-3.0-or-later
// Rectification column: plate-by-plate construction on the enthalpy-composition
// chart, counts, fixed-plate constructions and the reflux search.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "column/Colonne.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

// Column of the single-effect ammonia-water cycle at its usual design point:
// condenser 30 degC (1160.7 kPa), rich solution 0.3796 slightly two-phase after
// the exchanger, poor solution 0.1629 leaving the desorber at 140 degC,
// refrigerant vapour of purity 0.995 at its dew point.
struct ColumnCase {
    double P = 1160.703928;
    double xAlim = 0.379556461, hAlim = 191.0465727;
    double xPied = 0.1628836475, hPied = 493.5202196;
    double yTete = 0.995, hTete = 1378.043655;
};

class ColonneTest : public ::testing::Test {
protected:
    void Initialise(TColonne& c) const {
        c.Initialiser(k.P, k.xAlim, k.hAlim, k.xPied, k.hPied, k.yTete, k.hTete);
    }
    // Residual of the operating line: the vapour of plate n, the liquid of plate
    // n - 1 and the pole chosen from that liquid must be aligned (kJ/kg).
    static double LineResidual(const TColonne& c, std::size_t n) {
        const TPlateau& above = c.Plateaux[n - 1];
        const TPlateau& plate = c.Plateaux[n];
        const bool top = above.x > c.XAlimLiq;
        const double xp = top ? c.XPoleTete : c.XPolePied;
        const double hp = top ? c.HPoleTete : c.HPolePied;
        const double slope = (hp - above.hl) / (xp - above.x);
        return (hp - plate.hv) - (xp - plate.y) * slope;
    }

    ColumnCase k;
    TNH3H2O model;  // independent model for the checks
};

TEST_F(ColonneTest, InitialiserComputesOnlyTheTopPlate) {
    test::CapturedMessages messages;
    TColonne c;
    EXPECT_EQ(c.Np, 0);
    c.SetNp(7);
    c.SetK(2.5);
    Initialise(c);
    ASSERT_EQ(c.Plateaux.size(), 1u);
    const TPlateau& top = c.Plateaux[0];
    EXPECT_EQ(top.y, k.yTete);
    EXPECT_EQ(top.hv, k.hTete);
    double T = 0, x = 0;
    model.SatPY(k.P, k.yTete, T, x);
    EXPECT_DOUBLE_EQ(top.T, T);
    EXPECT_DOUBLE_EQ(top.x, x);
    EXPECT_DOUBLE_EQ(top.hl, model.HLiq(T, k.P, x));
    double Tf = 0, xf = 0, yf = 0, qf = 0;
    model.EtatPHW(k.P, k.hAlim, k.xAlim, Tf, xf, yf, qf);
    EXPECT_DOUBLE_EQ(c.XAlimLiq, xf);
    EXPECT_EQ(c.K, 1.01);  // reset by Initialiser
    EXPECT_EQ(c.Np, 7);    // kept until a calculation changes it
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ColonneTest, PolesAndFeedAreAlignedAndTopHeatScalesWithK) {
    TColonne c;
    Initialise(c);
    c.SetK(1.0);
    c.CalculPoles();
    const double qrMin = c.Qr;
    ASSERT_GT(qrMin, 0.0);
    for (double K : {1.001, 1.5, 3.0}) {
        SCOPED_TRACE(K);
        c.SetK(K);
        const double qb = c.CalculPoles();
        EXPECT_EQ(c.XPoleTete, c.YTete);
        EXPECT_EQ(c.XPolePied, c.XPied);
        EXPECT_DOUBLE_EQ(c.Qr, c.HPoleTete - c.HTete);
        EXPECT_DOUBLE_EQ(qb, c.Qb);
        EXPECT_DOUBLE_EQ(c.Qb, c.HPied - c.HPolePied);
        EXPECT_NEAR(c.Qr, K * qrMin, 1e-9 * K * qrMin);
        // Overall balance of the column: both poles and the feed on one line.
        const double s1 = (c.HPoleTete - c.HAlim) / (c.XPoleTete - c.XAlim);
        const double s2 = (c.HAlim - c.HPolePied) / (c.XAlim - c.XPolePied);
        EXPECT_NEAR(s1, s2, 1e-9 * std::fabs(s1));
        EXPECT_DOUBLE_EQ(c.Pente, s1);
    }
}

TEST_F(ColonneTest, CountedPlatesFollowTheGraphicalConstruction) {
    test::CapturedMessages messages;
    TColonne c;
    Initialise(c);
    int previousNp = TColonne::kNpMax + 1;
    bool sawBottomPole = false;
    for (double K : {1.001, 1.01, 1.05, 1.5, 3.0, 10.0}) {
        SCOPED_TRACE(K);
        c.CalculReflux(K);
        EXPECT_EQ(c.K, K);
        ASSERT_GE(c.Np, 0);
        ASSERT_LT(c.Np, TColonne::kNpMax);
        ASSERT_EQ(c.Plateaux.size(), static_cast<std::size_t>(c.Np) + 2);
        // More reflux, fewer plates.
        EXPECT_LE(c.Np, previousNp);
        previousNp = c.Np;
        const TPlateau& bottom = c.Plateaux.back();
        EXPECT_LE(c.Ecart, 0.0);
        EXPECT_EQ(c.Ecart, bottom.x - c.XPied);
        for (std::size_t n = 1; n < c.Plateaux.size(); ++n) {
            SCOPED_TRACE(n);
            const TPlateau& p = c.Plateaux[n];
            // Each plate: saturated vapour and the liquid in equilibrium with it.
            double T = 0, x = 0;
            model.SatPY(c.P, p.y, T, x);
            EXPECT_NEAR(p.T, T, 1e-9 * T);
            EXPECT_NEAR(p.x, x, 1e-9);
            EXPECT_NEAR(p.hv, model.HVap(T, c.P, p.y), 1e-6);
            EXPECT_NEAR(p.hl, model.HLiq(T, c.P, x), 1e-6);
            EXPECT_NEAR(LineResidual(c, n), 0.0, 1e-3);
            // Only the bottom plate passes the bottom composition.
            if (n + 1 < c.Plateaux.size()) {
                EXPECT_GT(p.x, c.XPied);
            }
            if (!(c.Plateaux[n - 1].x > c.XAlimLiq)) sawBottomPole = true;
        }
        const TPlateau& t0 = c.Plateaux[0];
        const TPlateau& t1 = c.Plateaux[1];
        EXPECT_DOUBLE_EQ(c.TauxReflux, (t0.y - t1.y) / (t1.y - t0.x));
    }
    EXPECT_TRUE(sawBottomPole);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ColonneTest, RefluxBelowTheMinimumRunsTheCountToItsLimit) {
    test::CapturedMessages messages;
    TColonne c;
    Initialise(c);
    c.CalculReflux(0.99);
    EXPECT_EQ(c.Np, TColonne::kNpMax);
    EXPECT_EQ(c.Plateaux.size(), 102u);
    EXPECT_GT(c.Ecart, 0.0);
}

TEST_F(ColonneTest, FixedPlatesRepeatTheCountAtTheSameReflux) {
    TColonne c;
    Initialise(c);
    c.CalculReflux(1.05);
    const TTabPlateau counted = c.Plateaux;
    const double ecart = c.Ecart;
    const double taux = c.TauxReflux;
    const std::int8_t np = c.Np;

    c.SetNp(np);
    c.CalculNpFixe();
    TTabPlateau fixed;
    c.GetPlateaux(fixed);
    ASSERT_EQ(fixed.size(), counted.size());
    for (std::size_t n = 0; n < fixed.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(fixed[n].T, counted[n].T);
        EXPECT_EQ(fixed[n].y, counted[n].y);
        EXPECT_EQ(fixed[n].x, counted[n].x);
        EXPECT_EQ(fixed[n].hl, counted[n].hl);
        EXPECT_EQ(fixed[n].hv, counted[n].hv);
    }
    EXPECT_EQ(c.Ecart, ecart);
    EXPECT_EQ(c.TauxReflux, taux);

    // One plate more: the same plates, then one below the bottom plate.
    c.SetNp(static_cast<std::int8_t>(np + 1));
    c.CalculNpFixe();
    ASSERT_EQ(c.Plateaux.size(), counted.size() + 1);
    EXPECT_EQ(c.Plateaux[counted.size() - 1].x, counted.back().x);

    // Fewer plates than the count need do not reach the bottom composition.
    c.SetNp(static_cast<std::int8_t>(np - 1));
    c.CalculNpFixe();
    EXPECT_EQ(c.Plateaux.size(), counted.size() - 1);
    EXPECT_GT(c.Ecart, 0.0);
}

TEST_F(ColonneTest, NoPlateBetweenTopAndBottom) {
    test::CapturedMessages messages;
    TColonne c;
    Initialise(c);
    c.SetNp(-3);  // no column has fewer than no plates
    EXPECT_EQ(c.Np, 0);
    c.SetK(3.0);
    c.CalculNpFixe();
    ASSERT_EQ(c.Plateaux.size(), 2u);
    EXPECT_EQ(c.Ecart, c.Plateaux[1].x - c.XPied);
    EXPECT_NEAR(LineResidual(c, 1), 0.0, 1e-3);
}

TEST_F(ColonneTest, AjusterRefluxClampsThePlatesAndFindsTheReflux) {
    test::CapturedMessages messages;
    TColonne c;
    Initialise(c);
    c.CalculReflux(1.001);
    const int nMax = c.Np;
    c.CalculReflux(3.0);
    const int nMin = c.Np;
    ASSERT_LT(nMin + 2, nMax);

    struct Case {
        int asked, expected;
        const char* why;
    };
    const Case cases[] = {
        {0, nMin, "fewer plates than the largest reflux gives: raised"},
        {nMin + 1, nMin + 1, "inside the range"},
        {nMax - 1, nMax - 1, "inside the range, near the minimum reflux"},
        {nMax + 20, nMax, "more plates than the smallest reflux gives: lowered"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.why);
        Initialise(c);
        c.AjusterReflux(t.asked);
        ASSERT_EQ(c.Np, t.expected);
        ASSERT_EQ(c.Plateaux.size(), static_cast<std::size_t>(t.expected) + 2);
        // The plates left are those of the last trial, which passed the bottom
        // composition; K ends below that trial value, where Np plates fall short.
        EXPECT_LT(c.Ecart, 0.0);
        EXPECT_EQ(c.Ecart, c.Plateaux.back().x - c.XPied);
        const double ecart = c.Ecart;
        const double k = c.K;
        EXPECT_GT(k, 1.0);
        EXPECT_LT(k, 3.0);
        if (std::fabs(ecart) < 1e-4) {
            // The search stopped on a crossing (not on the smallest step).
            c.CalculNpFixe();
            EXPECT_GE(c.Ecart, 0.0) << "K = " << k << " already reaches the bottom (" << ecart << ")";
        }
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ColonneTest, AjusterRefluxStopsWhenTheGapIsNotANumber) {
    test::CapturedMessages messages;
    TColonne c;
    c.Initialiser(k.P, k.xAlim, k.hAlim, std::numeric_limits<double>::quiet_NaN(), k.hPied, k.yTete, k.hTete);
    const auto start = std::chrono::steady_clock::now();
    c.AjusterReflux(4);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    EXPECT_TRUE(std::isnan(c.Ecart));
    EXPECT_EQ(c.Plateaux.size(), static_cast<std::size_t>(c.Np) + 2);
    int column = 0;
    for (const std::string& t : messages.texts)
        if (t.rfind("Ajustement du reflux interrompu", 0) == 0) ++column;
    EXPECT_EQ(column, 1);
}

}  // namespace
}  // namespace kelvara
