// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "common/Units.h"
#include "properties/H2OLiBr.h"

namespace kelvara {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Where(double T, double p, double x) {
    return "T=" + std::to_string(T) + " p=" + std::to_string(p) + " x=" + std::to_string(x);
}

// --- reference values of the correlation ---------------------------------------------

// Recorded from this model at 9ddfe96 (the commit that brought it), rounded to the
// tolerance, as a regression guard: no comparison with measured data is recorded for
// the solutions. The nearly pure water row can be compared: IAPWS-95 gives 3.170 kPa
// at 25 C, the model 3.168 kPa. The 0.5 kPa row is the start of the crystallisation
// line (the ice point), not a datum.
TEST(H2OLiBr, SaturationStates) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    struct Case {
        char op;  // 'X' SatTX(a, b) -> p, 'P' SatPX(a, b) -> T, 'T' SatTP(a, b) -> x
        double a, b, expected, tol;
        const char* why;
    };
    const Case cases[] = {
        {'X', 298.15, 50, 0.817, 0.0005, "vapour pressure of a 50 % solution at 25 C"},
        {'X', 298.15, 1e-6, 3.17, 0.005, "nearly pure water"},
        {'X', 353.15, 60, 6.06, 0.005, "concentrated solution at 80 C"},
        {'P', 1.0, 55, 309.3, 0.05, "absorber-like boiling point"},
        {'P', 7.38, 60, 357.4, 0.05, "desorber-like boiling point"},
        {'P', 0.5, 0, 273.15, 1e-9, "pure water below 0.7 kPa starts and stays on the crystallisation line"},
        {'T', 303.15, 1.0, 51.2, 0.05, "concentration in equilibrium at 30 C and 1 kPa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double r = kNaN, y = kNaN;
        if (c.op == 'X') m.SatTX(c.a, c.b, r, y);
        if (c.op == 'P') m.SatPX(c.a, c.b, r, y);
        if (c.op == 'T') m.SatTP(c.a, c.b, r, y);
        EXPECT_NEAR(r, c.expected, c.tol);
        EXPECT_EQ(y, 0.0);
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// Recorded from this model at 9ddfe96, rounded to the tolerance, as a regression
// guard. For the pure-water rows, IAPWS-95 gives 419.2 kJ/kg and 1.307 kJ/(kg.K) for
// liquid water at 100 C: the correlation lies 0.5 kJ/kg below in enthalpy and agrees
// in entropy to the digits shown.
TEST(H2OLiBr, LiquidProperties) {
    TH2OLiBr m;
    EXPECT_NEAR(m.HLiq(303.15, 1, 55), 76.8, 0.05);
    EXPECT_NEAR(m.HLiq(298.15, 1, 50), 52.9, 0.05);
    EXPECT_NEAR(m.SLiq(298.15, 1, 50), 0.185, 0.0005);
    EXPECT_NEAR(m.RhoLiq(298.15, 1, 50), 1533, 0.5);
    EXPECT_EQ(m.RhoLiq(298.15, 1, 50), m.RhoLiq(298.15, 500, 50));  // pressure plays no part
    EXPECT_NEAR(m.HLiq(373.15, 0.611657, 0), 418.6, 0.05);
    EXPECT_NEAR(m.SLiq(373.15, 0.611657, 0), 1.307, 0.0005);
    // The vapour is water's own.
    EXPECT_EQ(m.HVap(320, 5, 55), m.Water->EnthalpyVap(320, 5));
    EXPECT_EQ(m.SVap(320, 5, 55), m.Water->EntropyVap(320, 5));
}

// The expected temperatures are the fit's own polynomials (TCristallisation's
// branches) evaluated at these concentrations: they guard the branches and their
// ends, not the fit against solubility data.
TEST(H2OLiBr, CrystallisationLine) {
    TH2OLiBr m;
    struct Case {
        double x, T, tol;
        const char* why;
    };
    const Case cases[] = {
        {0, 273.15, 1e-9, "ice point of water"},
        {19.999, kZeroCelsius - 0.1 * 19.999 - 0.025 * 19.999 * 19.999, 1e-9, "ice branch just below 20 %"},
        {20, 261.15, 1e-6, "20 % belongs to the second branch"},
        {39.2, 205.95, 0.01, "lowest point of the fit"},
        {60, 290.35, 0.01, "hydrate branch"},
        {70, 373.17, 0.01, "anhydrous branch"},
        {-1, 873.15, 1e-9, "negative concentration"},
        {-1e-300, 873.15, 1e-9, "any negative concentration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(m.TCristallisation(c.x), c.T, c.tol);
    }
}

// The two concentrations were recorded from this model at 9ddfe96 as a regression
// guard; the crossing itself is checked against SatPX and the fit below.
TEST(H2OLiBr, CrystallisationConcentrationMeetsBoilingLine) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    struct Case {
        double p, x, tol;
    };
    for (const Case& c : {Case{1.0, 66.3, 0.05}, Case{7.38, 72.3, 0.05}}) {
        SCOPED_TRACE("p=" + std::to_string(c.p));
        const double xc = m.XCristallisation(c.p);
        EXPECT_NEAR(xc, c.x, c.tol);
        // The residual averages over 0.001 %: the lines cross there to a few mK.
        double Ts = 0, y = 0;
        m.SatPX(c.p, xc, Ts, y);
        EXPECT_NEAR(Ts, m.TCristallisation(xc), 0.01);
        EXPECT_EQ(m.p, c.p);  // the working pressure is the one asked for
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// --- the free energy and its derivatives -----------------------------------------------

// States over the range of the correlation: dilute to concentrated, cold to hot.
struct State {
    double T, p, x;
};
const State kStates[] = {
    {278.15, 0.87, 1e-3}, {298.15, 1.0, 20}, {303.15, 1.0, 50}, {320, 4.0, 45},
    {350, 7.38, 58},      {370, 10, 62},     {420, 100, 65},    {450, 50, 70},
};

// Five-point central difference: truncation of order h^4, so that the sharp bend of
// x^1.1 near pure water does not hide behind the step.
template <class F>
double Derivative(F f, double at, double h) {
    return (-f(at + 2 * h) + 8 * f(at + h) - 8 * f(at - h) + f(at - 2 * h)) / (12 * h);
}

// What rounding leaves of a difference quotient of step h: terms of up to 5e4 kJ/kg
// cancel in the free energy, each carrying its last-digit error.
double Rounding(double h) {
    return 10 * 2.2e-16 * 5e4 / h;
}

TEST(H2OLiBr, PropertiesAreDerivativesOfTheFreeEnergy) {
    TH2OLiBr m;
    for (const State& st : kStates) {
        SCOPED_TRACE(Where(st.T, st.p, st.x));
        const double T = st.T, p = st.p, x = st.x;
        const double G = m.GibbsLiq(T, p, x);
        const double H = m.HLiq(T, p, x), S = m.SLiq(T, p, x);
        // h = g + T.s to rounding.
        EXPECT_NEAR(H, G + T * S, 1e-10 * (std::fabs(G) + std::fabs(T * S)));

        const double hT = 1e-2, hx = std::min(1e-2, x * 1e-2);
        const double dGdT = Derivative([&](double v) { return m.GibbsLiq(v, p, x); }, T, hT);
        EXPECT_NEAR(S, -dGdT, Rounding(hT));
        const double dHdT = Derivative([&](double v) { return m.HLiq(v, p, x); }, T, hT);
        EXPECT_NEAR(m.CpLiq(T, p, x), dHdT, Rounding(hT));

        // v = dG/dp (G is linear in p).
        const double dGdp = Derivative([&](double v) { return m.GibbsLiq(T, v, x); }, p, 0.1);
        EXPECT_NEAR(m.VolumeLiq(T, x), dGdp, Rounding(0.1) * 1e-3);
        EXPECT_EQ(m.RhoLiq(T, p, x), 1 / m.VolumeLiq(T, x));

        const double dHdx = Derivative([&](double v) { return m.HLiq(T, p, v); }, x, hx);
        EXPECT_NEAR(m.dHLiqdx(T, p, x), dHdx, Rounding(hx));
        const double dSdx = Derivative([&](double v) { return m.SLiq(T, p, v); }, x, hx);
        EXPECT_NEAR(m.dSLiqdx(T, p, x), dSdx, Rounding(hx) / T);

        // Partial specific free energy of water: G - x.dG/dx.
        const double dGdx = Derivative([&](double v) { return m.GibbsLiq(T, p, v); }, x, hx);
        EXPECT_NEAR(m.MuWater(T, p, x), G - x * dGdx, x * Rounding(hx) + 1e-10 * std::fabs(G));
    }
}

TEST(H2OLiBr, EquilibriumResidualDerivatives) {
    TH2OLiBr m;
    for (const State& st : kStates) {
        SCOPED_TRACE(Where(st.T, st.p, st.x));
        const double T = st.T, p = st.p, x = st.x;
        double dFdT = 0, dFdp = 0, dFdx = 0;
        const double F = m.Equilibre(T, p, x, dFdT, dFdp, dFdx);
        EXPECT_EQ(F, m.Water->GibbsVap(T, p) - m.MuWater(T, p, x));
        auto at = [&](double Tv, double pv, double xv) {
            double a, b, c;
            return m.Equilibre(Tv, pv, xv, a, b, c);
        };
        const double hT = 1e-2, hp = 1e-3 * p, hx = std::min(1e-2, x * 1e-2);
        EXPECT_NEAR(dFdT, Derivative([&](double v) { return at(v, p, x); }, T, hT), Rounding(hT));
        EXPECT_NEAR(dFdp, Derivative([&](double v) { return at(T, v, x); }, p, hp), Rounding(hp));
        EXPECT_NEAR(dFdx, Derivative([&](double v) { return at(T, p, v); }, x, hx), Rounding(hx));
    }
}

// --- saturation round trips ------------------------------------------------------------

TEST(H2OLiBr, SaturationRoundTrips) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    for (double T : {280.0, 300.0, 330.0, 360.0, 400.0, 440.0}) {
        for (double x : {1e-4, 5.0, 30.0, 50.0, 58.0, 62.0, 66.0}) {
            if (m.TCristallisation(x) > T) continue;  // solid: no liquid to boil
            SCOPED_TRACE(Where(T, 0, x));
            double p = 0, Tb = 0, xs = 0, y = 0;
            m.SatTX(T, x, p, y);
            double dFdT, dFdp, dFdx;
            EXPECT_LT(std::fabs(m.Equilibre(T, p, x, dFdT, dFdp, dFdx)), 1e-8);
            m.SatPX(p, x, Tb, y);
            EXPECT_NEAR(Tb, T, 1e-7 * T);
            m.SatTP(T, p, xs, y);
            EXPECT_NEAR(xs, x, 1e-6 * (1 + x));
            // SatTP reports the concentration it last evaluated, whose residual passed.
            EXPECT_LE(std::fabs(m.Equilibre(T, p, xs, dFdT, dFdp, dFdx)), 1e-8);
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(H2OLiBr, DiluteLimitSkipsTheSolve) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    double p = 0, T = 0, y = 0;
    // Raoult's law start, returned as is.
    m.SatTX(298.15, 1e-8, p, y);
    EXPECT_EQ(p, m.Water->PSat(298.15) * (1 - m.FractionMolaireLiBr(1e-8)));
    m.SatTX(250, 0, p, y);
    EXPECT_EQ(p, m.Water->PSat(274));  // water's saturation pressure is never taken below 274 K
    // Pure water, and the 1e-8 floor of the state functions, boil at water's own point.
    for (double x : {0.0, 1e-8}) {
        m.SatPX(5, x, T, y);
        EXPECT_EQ(T, m.Water->TSat(5)) << "x=" << x;
    }
    // Beyond the ends of water's saturation line, its ends: above the pressure of
    // its critical point TSat's scan lands on a root near 314 K.
    m.SatPX(21000, 0, T, y);
    EXPECT_NEAR(T, m.Water->Tcrit, 0.02);
    m.SatTX(700, 0, p, y);
    EXPECT_EQ(p, m.Water->PSat(m.Water->Tcrit));
    EXPECT_TRUE(msgs.texts.empty());
}

// --- states from pressure and enthalpy or entropy ----------------------------------------

struct EtatCase {
    char kind;  // 'H' EtatPHW, 'S' EtatPSW
    double p, prop, w;
    double T, x, q;  // expected
    double tolT, tolX, tolQ;
    const char* why;
};

// The expected states were recorded from this model at 9ddfe96, rounded to the
// tolerances, as a regression guard (no comparison with measured data is recorded).
// The water references at 0.87 kPa can be compared: IAPWS-95 has water boil there at
// 278.11 K with a saturated vapour of 2510.0 kJ/kg; the model, 278.16 K and 2512.4.
TEST(H2OLiBr, StatesFromPressureAndEnthalpyOrEntropy) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    const EtatCase cases[] = {
        {'H', 0.87, 100, 55, 307.55, 55.30, 0.0054, 0.01, 0.01, 0.0001, "two phases, just above boiling"},
        {'H', 0.87, 60, 55, 294.8, 55, 0, 0.05, 0, 0, "subcooled solution"},
        {'H', 0.87, 2700, 55, 378.0, 0, 1, 0.05, 0, 0, "superheated vapour"},
        {'H', 7.38, 250, 58, 355.7, 59.26, 0.0213, 0.05, 0.01, 0.0001, "two phases in a desorber"},
        {'S', 0.87, 0.5, 55, 310.1, 56.72, 0.0303, 0.05, 0.01, 0.0001, "two phases from the entropy"},
        {'S', 0.87, 0.2, 55, 304.5, 55, 0, 0.05, 0, 0, "subcooled from the entropy"},
        {'H', 5, 50, 0, 285.2, 1e-8, 0, 0.05, 1e-20, 0,
         "pure water: subcooled, from water's own boiling point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double T = kNaN, x = kNaN, y = kNaN, q = kNaN;
        if (c.kind == 'H')
            m.EtatPHW(c.p, c.prop, c.w, T, x, y, q);
        else
            m.EtatPSW(c.p, c.prop, c.w, T, x, y, q);
        EXPECT_NEAR(T, c.T, c.tolT);
        EXPECT_NEAR(x, c.x, c.tolX);
        EXPECT_NEAR(q, c.q, c.tolQ);
        EXPECT_EQ(y, 0.0);
    }
    // The two references that place the first state: boiling solution and saturated vapour.
    double Tb = 0, y = 0;
    m.SatPX(0.87, 55, Tb, y);
    EXPECT_NEAR(Tb, 307.0, 0.05);
    EXPECT_NEAR(m.HLiq(Tb, 0.87, 55), 84.6, 0.05);
    const double Tw = m.Water->TSat(0.87);
    EXPECT_NEAR(Tw, 278.2, 0.05);
    EXPECT_NEAR(m.HVap(Tw, 0.87, 0), 2512.4, 0.05);
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(H2OLiBr, StateFunctionsInvertThePropertiesAndBalance) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    for (double p : {0.87, 4.0, 7.38}) {
        for (double w : {40.0, 55.0, 60.0}) {
            double Tb = 0, y = 0;
            m.SatPX(p, w, Tb, y);
            SCOPED_TRACE(Where(Tb, p, w));

            // Subcooled: the state functions invert HLiq and SLiq.
            const double Tsub = Tb - 15;
            double T = 0, x = 0, q = -1;
            m.EtatPHW(p, m.HLiq(Tsub, p, w), w, T, x, y, q);
            EXPECT_NEAR(T, Tsub, 1e-7);
            EXPECT_EQ(x, w);
            EXPECT_EQ(q, 0.0);
            m.EtatPSW(p, m.SLiq(Tsub, p, w), w, T, x, y, q);
            EXPECT_NEAR(T, Tsub, 1e-7);

            // Superheated vapour: they invert HVap and SVap.
            const double Tsup = m.Water->TSat(p) + 40;
            m.EtatPHW(p, m.HVap(Tsup, p, 0), w, T, x, y, q);
            EXPECT_NEAR(T, Tsup, 1e-7);
            EXPECT_EQ(x, 0.0);
            EXPECT_EQ(q, 1.0);
            m.EtatPSW(p, m.SVap(Tsup, p, 0), w, T, x, y, q);
            EXPECT_NEAR(T, Tsup, 1e-7);

            // Two phases: balances of energy and LiBr close, the liquid boils at T, and the
            // entropy of the same state gives the same state back.
            const double h = m.HLiq(Tb, p, w) + 150;
            m.EtatPHW(p, h, w, T, x, y, q);
            ASSERT_GT(q, 0.0);
            ASSERT_LT(q, 1.0);
            EXPECT_NEAR((1 - q) * x, w, 1e-8);
            EXPECT_NEAR((1 - q) * m.HLiq(T, p, x) + q * m.HVap(T, p, 0), h, 1e-8);
            double Tx = 0;
            m.SatPX(p, x, Tx, y);
            EXPECT_NEAR(Tx, T, 1e-7);
            const double s = (1 - q) * m.SLiq(T, p, x) + q * m.SVap(T, p, 0);
            double T2 = 0, x2 = 0, q2 = 0;
            m.EtatPSW(p, s, w, T2, x2, y, q2);
            EXPECT_NEAR(T2, T, 1e-7);
            EXPECT_NEAR(x2, x, 1e-7);
            EXPECT_NEAR(q2, q, 1e-9);
            EXPECT_EQ(m.x, w);  // the working concentration is the overall one
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// --- what the pair does not support --------------------------------------------------------

TEST(H2OLiBr, UnsupportedOperationsSayItAndWriteNothing) {
    TH2OLiBr m;
    const double mark = 12345.0;
    test::CapturedMessages msgs;
    double a = mark, b = mark, c = mark, d = mark;
    m.SatTY(300, 0.5, a, b);
    m.SatPY(5, 0.5, a, b);
    m.EtatTHW(300, 100, 50, a, b, c, d);
    m.EtatTPW(300, 5, 50, a, b, c);
    ASSERT_EQ(msgs.texts.size(), 4u);
    for (const auto& t : msgs.texts) EXPECT_EQ(t, "Fonction non disponible");
    EXPECT_EQ(a, mark);
    EXPECT_EQ(b, mark);
    EXPECT_EQ(c, mark);
    EXPECT_EQ(d, mark);
}

// --- chart curves ----------------------------------------------------------------------------

TEST(H2OLiBr, IsobarOfTheEnthalpyChart) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    TIsobareHW pts{};
    const double p = 7.38;
    m.IsobareHW(p, pts);
    for (int i = 0; i <= 100; ++i) {
        SCOPED_TRACE(i);
        const double x = 0.7 * i;
        EXPECT_DOUBLE_EQ(pts[i][0], (100 - x) / 100);
        double T = 0, y = 0;
        m.SatPX(p, x, T, y);
        T = std::max(T, std::max(m.TCristallisation(x), 250.0));
        EXPECT_EQ(pts[i][1], m.HLiq(T, p, x));
        EXPECT_EQ(pts[i][2], m.HVap(T, p, x));
        EXPECT_EQ(pts[i][3], pts[i][2]);
    }
    // Pure water boils at water's own temperature.
    EXPECT_EQ(pts[0][2], m.Water->EnthalpyVap(m.Water->TSat(p), p));
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(H2OLiBr, IsothermOfTheEnthalpyChart) {
    test::CapturedMessages msgs;
    TH2OLiBr m;
    TIsothermeHW pts{};
    m.IsothermeHW(330, pts);
    EXPECT_DOUBLE_EQ(pts[0][0], (100 - 1e-4) / 100);
    EXPECT_NEAR(pts[100][0], 0.30, 1e-12);
    // Past the crystallisation line the curve follows it.
    double Tcur = 330;
    for (int i = 0; i <= 100; ++i) {
        const double x = 100 - 100 * pts[i][0];
        Tcur = std::max(Tcur, m.TCristallisation(x));
        double p = 0, y = 0;
        m.SatTX(Tcur, x, p, y);
        EXPECT_NEAR(pts[i][1], m.HLiq(Tcur, p, x), 1e-6) << i;
    }
    // Above 200 kPa at the dilute end, the curve starts at the solution boiling at 200 kPa.
    m.IsothermeHW(420, pts);
    double x200 = 0, y = 0;
    m.SatTP(420, 200, x200, y);
    EXPECT_NEAR(pts[0][0], (100 - x200) / 100, 1e-12);
    EXPECT_GT(x200, 1);
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(H2OLiBr, LineOfConstantConcentration) {
    TH2OLiBr m;
    TLigneIsoTitre pts{};
    {
        test::CapturedMessages msgs;
        m.LigneIsoTitre('L', 55, pts);
        EXPECT_TRUE(msgs.texts.empty());
    }
    // From the crystallisation temperature (263 K at 55 %) up to 400 kPa.
    double pmin = 0, y = 0;
    m.SatTX(m.TCristallisation(55), 55, pmin, y);
    pmin = std::max(pmin, 0.005);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double p = pmin * std::pow(400 / pmin, i / 10.0);
        double Ts = 0, Tr = 0;
        m.SatPX(p, 55, Ts, y);
        m.SatPX(p, 1e-4, Tr, y);
        EXPECT_EQ(pts[i][0], Ts - kZeroCelsius);
        EXPECT_EQ(pts[i][1], Tr - kZeroCelsius);
        if (i > 0) {
            EXPECT_GT(pts[i][0], pts[i - 1][0]);
        }
    }

    // The dew line cannot be drawn: the vapour is pure water.
    test::CapturedMessages msgs;
    m.LigneIsoTitre('V', 55, pts);
    ASSERT_EQ(msgs.texts.size(), 11u);
    EXPECT_EQ(msgs.texts[0], "Fonction non disponible");
    for (const auto& r : pts) {
        EXPECT_TRUE(std::isnan(r[0]));
        EXPECT_TRUE(std::isfinite(r[1]));
    }
}

// --- bad input ---------------------------------------------------------------------------------

// Every operation over a grid of out-of-range, zero, negative, non-finite and ordinary
// arguments: each returns, in bounded time, whatever it has to say going to the messages.
TEST(H2OLiBr, EveryOperationSurvivesBadArguments) {
    TH2OLiBr m;
    test::CapturedMessages msgs;
    const double vals[] = {kNaN, kInf, -kInf, -50, 0, 1e-12, 0.87, 55, 150, 320, 3000, 1e300};
    const auto start = std::chrono::steady_clock::now();
    double r1, r2, r3, r4;
    TIsobareHW iso{};
    TIsothermeHW ith{};
    TLigneIsoTitre lit{};
    for (double a : vals) {
        m.TCristallisation(a);
        m.XCristallisation(a);
        m.IsobareHW(a, iso);
        m.IsothermeHW(a, ith);
        for (char kind : {'L', 'V', '?'}) m.LigneIsoTitre(kind, a, lit);
        for (double b : vals) {
            m.SatTP(a, b, r1, r2);
            m.SatTX(a, b, r1, r2);
            m.SatPX(a, b, r1, r2);
            m.SatTY(a, b, r1, r2);
            m.SatPY(a, b, r1, r2);
            for (double c : vals) {
                m.EtatPHW(a, b, c, r1, r2, r3, r4);
                m.EtatPSW(a, b, c, r1, r2, r3, r4);
                m.EtatTHW(a, b, c, r1, r2, r3, r4);
                m.EtatTPW(a, b, c, r1, r2, r3);
                m.HLiq(a, b, c);
                m.SLiq(a, b, c);
                m.HVap(a, b, c);
                m.SVap(a, b, c);
                m.RhoLiq(a, b, c);
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 60);
    EXPECT_FALSE(msgs.texts.empty());
    // An ordinary call afterwards is not disturbed by what came before.
    msgs.Discard();
    double p = 0, y = 0;
    m.SatTX(298.15, 50, p, y);
    EXPECT_NEAR(p, 0.817, 0.0005);
    EXPECT_TRUE(msgs.texts.empty());
}

}  // namespace
}  // namespace kelvara
