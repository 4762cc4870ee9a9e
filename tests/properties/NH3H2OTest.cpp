// SPDX-License-Identifier: GPL-3.0-or-later
// Ammonia-water mixture model: reference values, thermodynamic identities,
// analytic derivatives against finite differences, and round trips between the
// saturation and state operations.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Units.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

// Relative (or absolute near zero) closeness, for tables of cases.
::testing::AssertionResult Near(double actual, double expected, double tol) {
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

// With the molar masses of 17 and 18 g/mol the half fractions are exact: 18/35 and 17/35.
TEST(NH3H2O, MassAndMoleFractions) {
    TNH3H2O m;
    EXPECT_NEAR(m.MassToMole(0.5), 0.5142857142857143, 1e-15);
    EXPECT_NEAR(m.MoleToMass(0.5), 0.4857142857142857, 1e-15);
    EXPECT_DOUBLE_EQ(m.MolarMassMix(0.25), 0.25 * 0.017 + 0.75 * 0.018);
    for (double w : {0.0, 1e-6, 0.3, 0.999999, 1.0}) {
        SCOPED_TRACE(w);
        EXPECT_NEAR(m.MoleToMass(m.MassToMole(w)), w, 1e-15);
    }
}

// --- reference values ---------------------------------------------------------------

// The expected values of the three tables below were recorded from this model at
// 9ddfe96 (the commit that brought it), rounded to the tolerances, as a regression
// guard: no comparison with measured data or other formulations is recorded. They
// agree with one another where they must (the TPW row between dew and bubble pressure
// repeats SatTP at 350 K and 1000 kPa).

TEST(NH3H2O, SaturationReferenceValues) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    struct Case {
        const char* op;
        double a, b;        // arguments
        double r1, tol1;    // first result
        double r2, tol2;    // second result (tol 0: not checked)
        const char* why;
    };
    const Case cases[] = {
        {"SatPX", 1000, 0.5, 336.5, 0.05, 0.991, 5e-4, "bubble temperature of a rich solution"},
        {"SatPX", 1000, 0.3, 374.8, 0.05, 0.921, 5e-4, "bubble temperature of a poorer solution"},
        {"SatPX", 1555, 0.995, 313.4, 0.05, 0, 0, "nearly pure ammonia"},
        {"SatTX", 313.15, 0.5, 515.8, 0.05, 0.9954, 5e-5, "bubble pressure at 40 C"},
        {"SatTX", 350, 0.5, 1401, 0.5, 0, 0, "bubble pressure at 350 K"},
        {"SatTY", 350, 0.5, 81.8, 0.05, 0.048, 5e-4, "dew pressure of a 50 % vapour"},
        {"SatPY", 1000, 0.9, 380.1, 0.05, 0.276, 5e-4, "dew temperature of a 90 % vapour"},
        {"SatTP", 350, 1000, 0.4227, 5e-5, 0.9782, 5e-5, "both phases at T and p"},
        {"SatTP", 300, 1000, 0.9391, 1e-3, 0.9999, 1e-3, "just above pure ammonia's boiling point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + ": " + c.why);
        double r1 = NAN, r2 = NAN;
        const std::string op = c.op;
        if (op == "SatPX") m.SatPX(c.a, c.b, r1, r2);
        if (op == "SatTX") m.SatTX(c.a, c.b, r1, r2);
        if (op == "SatTY") m.SatTY(c.a, c.b, r1, r2);
        if (op == "SatPY") m.SatPY(c.a, c.b, r1, r2);
        if (op == "SatTP") m.SatTP(c.a, c.b, r1, r2);
        EXPECT_TRUE(Near(r1, c.r1, c.tol1));
        if (c.tol2 > 0) {
            EXPECT_TRUE(Near(r2, c.r2, c.tol2));
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(NH3H2O, PhasePropertyReferenceValues) {
    TNH3H2O m;
    EXPECT_NEAR(m.HLiq(320, 1000, 0.5), -32.5, 0.05);
    EXPECT_NEAR(m.HVap(380, 1000, 0.95), 1555.8, 0.05);
    EXPECT_NEAR(m.RhoLiq(300, 1000, 0.3), 893, 0.5);
    EXPECT_NEAR(m.SLiq(320, 1000, 0.5), 0.504, 5e-4);
    EXPECT_NEAR(m.SVap(380, 1000, 0.95), 5.13, 5e-3);
    // The dimensional values are the reduced molar ones over the mixture's molar mass.
    const double xm = m.MassToMole(0.3);
    EXPECT_DOUBLE_EQ(m.RhoLiq(300, 1000, 0.3), m.MolarMassMix(xm) * 1000 / (0.8314 * m.vL(3, 1, xm)));
    EXPECT_DOUBLE_EQ(m.M, m.MolarMassMix(xm));
}

TEST(NH3H2O, StateFunctionReferenceValues) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    struct Case {
        const char* op;
        double a, b, w;
        double v, tolV;  // T or p
        double x, y, q, tol;
        const char* why;
    };
    const Case cases[] = {
        {"PHW", 1000, -50, 0.5, 316.2, 0.05, 0.5, 0, 0, 1e-12, "subcooled liquid"},
        {"PHW", 1000, 200, 0.5, 344.5, 0.05, 0.453, 0.985, 0.089, 5e-4, "two phases, mostly liquid"},
        {"PHW", 1000, 1600, 0.5, 415.5, 0.05, 0.128, 0.635, 0.734, 5e-4, "two phases, mostly vapour"},
        {"PSW", 1000, 1.0, 0.5, 340.9, 0.05, 0.4735, 0.9878, 0.0516, 5e-5, "two phases from the entropy"},
        {"THW", 350, 200, 0.5, 1201, 0.5, 0.4631, 0.9836, 0.0710, 5e-5, "two phases at fixed temperature"},
        {"TPW", 350, 1000, 0.5, 0, 0, 0.4227, 0.9782, 0.139, 5e-4, "between dew and bubble pressures"},
        {"TPW", 350, 1500, 0.5, 0, 0, 0.5, 0, 0, 0, "above the bubble pressure: liquid"},
        {"TPW", 350, 80, 0.5, 0, 0, 0, 0.5, 1, 0, "below the dew pressure: vapour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + ": " + c.why);
        double v = NAN, x = NAN, y = NAN, q = NAN;
        const std::string op = c.op;
        if (op == "PHW") m.EtatPHW(c.a, c.b, c.w, v, x, y, q);
        if (op == "PSW") m.EtatPSW(c.a, c.b, c.w, v, x, y, q);
        if (op == "THW") m.EtatTHW(c.a, c.b, c.w, v, x, y, q);
        if (op == "TPW") m.EtatTPW(c.a, c.b, c.w, x, y, q);
        if (c.tolV > 0) {
            EXPECT_TRUE(Near(v, c.v, c.tolV));
        }
        EXPECT_TRUE(Near(x, c.x, c.tol));
        EXPECT_TRUE(Near(y, c.y, c.tol));
        EXPECT_TRUE(Near(q, c.q, c.tol));
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// Outside the boiling points of the pure components at p there is no two-phase
// state: a message, and the caller's variables are left as they were.
TEST(NH3H2O, SatTPOutsideThePureBoilingPointsWritesNothing) {
    TNH3H2O m;
    struct Case {
        double T, p;
        const char* message;
    };
    const Case cases[] = {
        {290, 1000, "T < TNH3"},  // ammonia boils near 298 K at 1000 kPa
        {460, 1000, "T > TH2O"},  // water boils near 453 K
        {200, 20, "T < TNH3"},    // ammonia boils near 221 K at 20 kPa
        {340, 20, "T > TH2O"},    // water boils near 333 K
        // Above ammonia's critical pressure the end of its saturation line (405.5 K)
        // bounds the check, not the spurious root near 386 K of TSat there.
        {390, 15000, "T < TNH3"},
        {190, 3, "T < TNH3"},  // below ammonia's triple point: its liquid is frozen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T << " p=" << c.p);
        test::CapturedMessages msgs;
        double x = -1, y = -2;
        m.SatTP(c.T, c.p, x, y);
        ASSERT_EQ(msgs.texts.size(), 1u);
        EXPECT_EQ(msgs.texts[0], c.message);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -2);
    }
    // Above water's critical pressure the end of its line bounds the check (TSat's
    // spurious root there, near 310 K, refused this two-phase state with "T > TH2O").
    test::CapturedMessages msgs;
    double x = 0, y = 0, p = 0, yb = 0;
    m.SatTP(600, 20000, x, y);
    EXPECT_TRUE(msgs.texts.empty());
    m.SatTX(600, x, p, yb);
    EXPECT_NEAR(p, 20000, 1e-3);
    EXPECT_NEAR(yb, y, 1e-6);
}

// --- identities and derivatives -------------------------------------------------------

struct State {
    double Tr, Pr, z;
};
const State kStates[] = {
    {3.0, 0.2, 0.3}, {3.4, 1.0, 0.5}, {4.0, 1.5, 0.05}, {3.2, 0.8, 0.95}, {4.5, 3.0, 0.7}, {2.6, 0.05, 0.99},
};

TEST(NH3H2O, EnthalpyIsGibbsPlusTemperatureTimesEntropy) {
    TNH3H2O m;
    for (const State& s : kStates) {
        SCOPED_TRACE(testing::Message() << "Tr=" << s.Tr << " Pr=" << s.Pr << " z=" << s.z);
        EXPECT_NEAR(m.hL(s.Tr, s.Pr, s.z), m.GL(s.Tr, s.Pr, s.z) + s.Tr * m.sL(s.Tr, s.Pr, s.z), 1e-10);
        EXPECT_NEAR(m.hV(s.Tr, s.Pr, s.z), m.GV(s.Tr, s.Pr, s.z) + s.Tr * m.sV(s.Tr, s.Pr, s.z), 1e-10);
    }
}

// Entropy and volume are derivatives of the Gibbs energy; every derivative used by
// the Jacobians is checked by central differences.
TEST(NH3H2O, PhaseFunctionDerivativesMatchFiniteDifferences) {
    TNH3H2O m;
    const double h = 1e-6;
    auto dT = [h](auto f, const State& s) { return (f(s.Tr + h, s.Pr, s.z) - f(s.Tr - h, s.Pr, s.z)) / (2 * h); };
    auto dP = [h](auto f, const State& s) { return (f(s.Tr, s.Pr + h, s.z) - f(s.Tr, s.Pr - h, s.z)) / (2 * h); };
    auto dZ = [h](auto f, const State& s) { return (f(s.Tr, s.Pr, s.z + h) - f(s.Tr, s.Pr, s.z - h)) / (2 * h); };
    auto GL = [&m](double t, double p, double z) { return m.GL(t, p, z); };
    auto GV = [&m](double t, double p, double z) { return m.GV(t, p, z); };
    auto hL = [&m](double t, double p, double z) { return m.hL(t, p, z); };
    auto hV = [&m](double t, double p, double z) { return m.hV(t, p, z); };
    auto sL = [&m](double t, double p, double z) { return m.sL(t, p, z); };
    auto sV = [&m](double t, double p, double z) { return m.sV(t, p, z); };
    for (const State& s : kStates) {
        SCOPED_TRACE(testing::Message() << "Tr=" << s.Tr << " Pr=" << s.Pr << " z=" << s.z);
        const double tol = 1e-6 * (1 + std::fabs(m.hL(s.Tr, s.Pr, s.z)));
        EXPECT_NEAR(m.sL(s.Tr, s.Pr, s.z), -dT(GL, s), tol);
        EXPECT_NEAR(m.sV(s.Tr, s.Pr, s.z), -dT(GV, s), tol);
        EXPECT_NEAR(m.vL(s.Tr, s.Pr, s.z), dP(GL, s), 1e-7);
        EXPECT_NEAR(m.dhLdTr(s.Tr, s.Pr, s.z), dT(hL, s), tol);
        EXPECT_NEAR(m.dhLdPr(s.Tr, s.Pr, s.z), dP(hL, s), tol);
        EXPECT_NEAR(m.dhLdx(s.Tr, s.Pr, s.z), dZ(hL, s), tol);
        EXPECT_NEAR(m.dhVdTr(s.Tr, s.Pr, s.z), dT(hV, s), tol);
        EXPECT_NEAR(m.dhVdPr(s.Tr, s.Pr, s.z), dP(hV, s), tol);
        EXPECT_NEAR(m.dhVdy(s.Tr, s.Pr, s.z), dZ(hV, s), tol);
        EXPECT_NEAR(m.dsLdTr(s.Tr, s.Pr, s.z), dT(sL, s), tol);
        EXPECT_NEAR(m.dsLdx(s.Tr, s.Pr, s.z), dZ(sL, s), tol);
        EXPECT_NEAR(m.dsVdTr(s.Tr, s.Pr, s.z), dT(sV, s), tol);
        EXPECT_NEAR(m.dsVdy(s.Tr, s.Pr, s.z), dZ(sV, s), tol);
        // Heat capacity from either function.
        EXPECT_NEAR(m.dsLdTr(s.Tr, s.Pr, s.z) * s.Tr, m.dhLdTr(s.Tr, s.Pr, s.z), 1e-9 * (1 + std::fabs(m.dhLdTr(s.Tr, s.Pr, s.z))));
    }
}

TEST(NH3H2O, EquilibriumJacobianMatchesFiniteDifferences) {
    TNH3H2O m;
    const double h = 1e-6;
    const double ys[] = {0.6, 0.97, 0.2};
    for (const State& s : kStates) {
        for (double y : ys) {
            SCOPED_TRACE(testing::Message() << "Tr=" << s.Tr << " Pr=" << s.Pr << " x=" << s.z << " y=" << y);
            const auto r = m.Equilibrium(s.Tr, s.Pr, s.z, y);
            double v[4] = {s.Tr, s.Pr, s.z, y};
            for (int j = 0; j < 4; ++j) {
                double up[4] = {v[0], v[1], v[2], v[3]}, dn[4] = {v[0], v[1], v[2], v[3]};
                up[j] += h;
                dn[j] -= h;
                const auto ru = m.Equilibrium(up[0], up[1], up[2], up[3]);
                const auto rd = m.Equilibrium(dn[0], dn[1], dn[2], dn[3]);
                const double f1 = (ru.R1 - rd.R1) / (2 * h), f2 = (ru.R2 - rd.R2) / (2 * h);
                EXPECT_NEAR(r.dR1[j], f1, 1e-6 * (1 + std::fabs(f1))) << "column " << j;
                EXPECT_NEAR(r.dR2[j], f2, 1e-6 * (1 + std::fabs(f2))) << "column " << j;
            }
        }
    }
}

// R1 = R2 = 0 is the equality of the chemical potentials of each component in the
// two phases; the potentials come from the phase Gibbs energies by differences.
TEST(NH3H2O, EquilibriumEqualsTheChemicalPotentials) {
    TNH3H2O m;
    const double cases[][2] = {{350, 1000}, {320, 200}, {400, 3000}, {330, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        double xw = 0, yw = 0;
        m.SatTP(c[0], c[1], xw, yw);
        const double Tr = c[0] / 100, Pr = c[1] / 1000;
        const double x = m.MassToMole(xw), y = m.MassToMole(yw), h = 1e-7;
        const double gl = m.GL(Tr, Pr, x), glx = (m.GL(Tr, Pr, x + h) - m.GL(Tr, Pr, x - h)) / (2 * h);
        const double gv = m.GV(Tr, Pr, y), gvy = (m.GV(Tr, Pr, y + h) - m.GV(Tr, Pr, y - h)) / (2 * h);
        EXPECT_NEAR(gl + (1 - x) * glx, gv + (1 - y) * gvy, 1e-5);  // ammonia
        EXPECT_NEAR(gl - x * glx, gv - y * gvy, 1e-5);              // water
    }
}

// --- round trips ------------------------------------------------------------------------

TEST(NH3H2O, SaturationRoundTrips) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    const double ps[] = {20, 200, 1000, 2500};
    const double xs[] = {0.02, 0.2, 0.45, 0.7, 0.95};
    for (double p : ps) {
        for (double x : xs) {
            SCOPED_TRACE(testing::Message() << "p=" << p << " x=" << x);
            double T = 0, y = 0, pBack = 0, yBack = 0, TDew = 0, xDew = 0, pDew = 0, xDew2 = 0;
            m.SatPX(p, x, T, y);
            m.SatTX(T, x, pBack, yBack);
            EXPECT_NEAR(pBack, p, 1e-5 * p);
            EXPECT_NEAR(yBack, y, 1e-5);
            // The vapour in equilibrium has its dew point there, with the same liquid.
            m.SatPY(p, y, TDew, xDew);
            EXPECT_NEAR(TDew, T, 1e-4);
            EXPECT_NEAR(xDew, x, 1e-5);
            m.SatTY(T, y, pDew, xDew2);
            EXPECT_NEAR(pDew, p, 1e-5 * p);
            EXPECT_NEAR(xDew2, x, 1e-5);
            // And the pair is what SatTP finds at (T, p).
            double xTP = 0, yTP = 0;
            m.SatTP(T, p, xTP, yTP);
            EXPECT_NEAR(xTP, x, 1e-5);
            EXPECT_NEAR(yTP, y, 1e-5);
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// A state's enthalpy (or entropy) fed back to the state functions gives the state.
TEST(NH3H2O, StateFunctionsReturnTheStateTheirPropertyCameFrom) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    struct Case {
        double T, p, w;
        const char* why;
    };
    const Case cases[] = {
        {320, 1000, 0.5, "subcooled liquid"},  {300, 300, 0.3, "subcooled poor solution"},
        {350, 1000, 0.5, "two phases"},        {400, 1500, 0.4, "two phases, hot"},
        {310, 500, 0.95, "two phases, rich"},  {330, 100, 0.2, "two phases, low pressure"},
        {420, 1000, 0.9, "superheated vapour"}, {330, 400, 0.999, "nearly pure ammonia vapour"},
        // Nearly dry (q 0.97-0.99) and wet states far from q = 0.5, which fixed
        // starting guesses of the entropy and the temperature flashes missed.
        {310, 100, 0.95, "two phases, nearly dry"},   {360, 300, 0.8, "two phases, nearly dry, warmer"},
        {330, 100, 0.8, "two phases, 93 % vapour"},   {350, 100, 0.5, "two phases, 82 % vapour"},
        {390, 300, 0.35, "two phases, poor and hot"},
        // Above ammonia's critical temperature: the dew point is the mixture's.
        {409.3444, 4758, 0.7, "two phases above ammonia's critical temperature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double x = 0, y = 0, q = 0;
        m.EtatTPW(c.T, c.p, c.w, x, y, q);
        // Mass-weighted properties of the two phases.
        const double h = (1 - q) * (q < 1 ? m.HLiq(c.T, c.p, x) : 0) + q * (q > 0 ? m.HVap(c.T, c.p, y) : 0);
        const double s = (1 - q) * (q < 1 ? m.SLiq(c.T, c.p, x) : 0) + q * (q > 0 ? m.SVap(c.T, c.p, y) : 0);
        double T2 = 0, x2 = 0, y2 = 0, q2 = 0;
        m.EtatPHW(c.p, h, c.w, T2, x2, y2, q2);
        EXPECT_NEAR(T2, c.T, 1e-4);
        EXPECT_NEAR(x2, x, 1e-6);
        EXPECT_NEAR(y2, y, 1e-6);
        EXPECT_NEAR(q2, q, 1e-6);
        m.EtatPSW(c.p, s, c.w, T2, x2, y2, q2);
        EXPECT_NEAR(T2, c.T, 1e-4);
        EXPECT_NEAR(q2, q, 1e-6);
        if (q > 0 && q < 1) {
            // At fixed temperature the pressure is found from h only with two phases.
            double p2 = 0;
            m.EtatTHW(c.T, h, c.w, p2, x2, y2, q2);
            EXPECT_NEAR(p2, c.p, 1e-5 * c.p);
            EXPECT_NEAR(x2, x, 1e-6);
            EXPECT_NEAR(y2, y, 1e-6);
            EXPECT_NEAR(q2, q, 1e-6);
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
}

// --- starting values that fail -----------------------------------------------------------

// A dilute liquid started from pure water's boiling point with y = x does not
// converge; the bubble point is found from the ideal-solution start instead and
// the user sees no message of the abandoned attempt.
TEST(NH3H2O, DiluteBubbleTemperatureConvergesWithoutMessages) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    double T = 0, y = 0;
    // Recorded from this model at 9ddfe96 as a regression guard.
    m.SatPX(381.1615, 0.0879209, T, y);
    EXPECT_NEAR(T, 387.61, 0.01);
    EXPECT_NEAR(y, 0.5813, 1e-4);
    EXPECT_TRUE(msgs.texts.empty());
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 12; ++j) {
            const double x = 0.01 * i, p = 10 * std::pow(500.0, j / 12.0);
            SCOPED_TRACE(testing::Message() << "x=" << x << " p=" << p);
            m.SatPX(p, x, T, y);
            EXPECT_TRUE(msgs.texts.empty()) << (msgs.texts.empty() ? "" : msgs.texts[0]);
            msgs.Discard();
            if (x > 0) {
                // A true bubble point: the liquid boils at p there.
                double pBack = 0, yBack = 0;
                m.SatTX(T, x, pBack, yBack);
                EXPECT_NEAR(pBack, p, 1e-5 * p);
                EXPECT_NEAR(yBack, y, 1e-5);
            } else {
                EXPECT_NEAR(T, TPureFluid("H2O").TSat(p), 1e-3);
            }
        }
    }
}

// Where the start at pure water's boiling point fails, the ideal-solution start
// is sought from a little above ammonia's triple point, where its saturation
// pressure is found (at the triple point itself it is a spurious 2320 kPa, which
// hid the ideal bubble point below about x.2320 + (1 - x).0.65 kPa and started the
// retry on pure water vapour: 366.95 K with y = 0 for the first case).
TEST(NH3H2O, DiluteRetryBelowTheOldThresholdFindsTheBubblePoint) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    struct Case {
        double p, x;
        const char* why;
    };
    const Case cases[] = {
        {206.88338212990342, 0.08465530358700746, "poor solution of the GAX cycle, throttled"},
        {200, 0.0846553, "just below the old threshold"},
        {206.88, 0.09, "richer than the threshold allows"},
        {5, 0.05, "a few kPa"},
        {2, 0.02, "2 kPa, very dilute"},
        {1, 0.05, "1 kPa"},
    };
    TPureFluid ammonia("NH3"), water("H2O");
    const double pTriple1 = ammonia.PSat(ammonia.Ttriple), p2 = water.PSat(274);
    ASSERT_GT(pTriple1, 2000);  // the spurious root
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const double xm = m.MassToMole(c.x);
        ASSERT_LT(c.p, xm * pTriple1 + (1 - xm) * p2);
        double T = 0, y = 0;
        m.SatPX(c.p, c.x, T, y);
        EXPECT_TRUE(msgs.texts.empty()) << (msgs.texts.empty() ? "" : msgs.texts[0]);
        msgs.Discard();
        // A true bubble point: the liquid boils at p there, with that vapour.
        double pBack = 0, yBack = 0;
        m.SatTX(T, c.x, pBack, yBack);
        EXPECT_NEAR(pBack, c.p, 1e-6 * c.p);
        EXPECT_NEAR(yBack, y, 1e-6);
        EXPECT_GT(y, 0.3);
    }
    // Recorded from this model at c674abf, the commit of the retry above the triple
    // point, as a regression guard.
    double T = 0, y = 0;
    m.SatPX(206.88338212990342, 0.08465530358700746, T, y);
    EXPECT_NEAR(T, 367.52, 0.01);
    EXPECT_NEAR(y, 0.6175, 1e-4);
}

// Below x.PSat1 + (1 - x).PSat2 taken at the lowest temperatures of the lines
// (about 1.07 kPa for this liquid) there is no ideal bubble point to start from:
// the failure of the specified solve stands, and the user sees it.
TEST(NH3H2O, DiluteBubbleTemperatureWithoutIdealStartReportsTheFailure) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    double T = 0, y = 0;
    m.SatPX(1, 0.09, T, y);
    ASSERT_EQ(msgs.texts.size(), 2u);
    EXPECT_EQ(msgs.texts[0], "Jacobian invverse calc failed");
    EXPECT_EQ(msgs.texts[1].rfind("Residual tolerance not met in ", 0), 0u);
}

// Started from pure ammonia's saturation pressure, the dew point of a rich vapour
// near ammonia's critical temperature is missed, or a second root far above
// ammonia's own vapour pressure is found; the ideal-solution start finds it.
TEST(NH3H2O, RichDewPressureNearAmmoniaCriticalPointConverges) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    // Above ammonia's critical temperature (405.4 K) too: there the first
    // solve may land on a root above the bubble pressure of the same mixture.
    const double cases[][2] = {{390, 0.85}, {390, 0.9}, {395, 0.85}, {400, 0.75},   {430, 0.5},
                               {300, 0.999999}, {350, 0.999999}, {390, 0.95}, {409.3444, 0.7},
                               {410, 0.99},     {420, 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T=" << c[0] << " y=" << c[1]);
        double p = 0, x = 0, T = 0, xBack = 0;
        m.SatTY(c[0], c[1], p, x);
        EXPECT_TRUE(msgs.texts.empty()) << (msgs.texts.empty() ? "" : msgs.texts[0]);
        msgs.Discard();
        ASSERT_TRUE(std::isfinite(p));
        if (c[0] < 405) {
            EXPECT_LE(p, TPureFluid("NH3").PSat(c[0]) * 1.0001);
        }
        // Ammonia is the more volatile: the dew point of a vapour lies below the
        // bubble point of a liquid of its composition, and its liquid is poorer.
        double pBubble = 0, yBubble = 0;
        m.SatTX(c[0], c[1], pBubble, yBubble);
        EXPECT_LT(p, pBubble);
        EXPECT_LT(x, c[1]);
        m.SatPY(p, c[1], T, xBack);
        EXPECT_NEAR(T, c[0], 1e-3);
        EXPECT_NEAR(xBack, x, 1e-5);
    }
}

// --- EtatTPW when SatTP writes nothing -----------------------------------------------------

// A model whose bubble and dew pressures always bracket p, so that EtatTPW asks
// SatTP for the phases even where no two-phase state exists.
class TWideTwoPhase : public TNH3H2O {
public:
    void SatTX(double, double, double& p, double& y) override { p = 1e9, y = 1; }
    void SatTY(double, double, double& p, double& x) override { p = 1e-9, x = 0; }
};

TEST(NH3H2O, EtatTPWKeepsTheCallersPhasesWhenSatTPWritesNothing) {
    TWideTwoPhase m;
    test::CapturedMessages msgs;
    double x = 0.2, y = 0.7, q = -5;
    m.EtatTPW(290, 1000, 0.5, x, y, q);
    ASSERT_EQ(msgs.texts.size(), 1u);
    EXPECT_EQ(msgs.texts[0], "T < TNH3");
    EXPECT_EQ(x, 0.2);
    EXPECT_EQ(y, 0.7);
    EXPECT_DOUBLE_EQ(q, (0.5 - 0.2) / (0.7 - 0.2));  // lever rule on the values that stood
}

// --- chart curves ---------------------------------------------------------------------------

TEST(NH3H2O, IsobareHWHoldsTheSaturationLines) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    TIsobareHW pts{};
    m.IsobareHW(1000, pts);
    EXPECT_EQ(pts[0][0], 1e-6);
    EXPECT_DOUBLE_EQ(pts[50][0], 0.9);
    EXPECT_DOUBLE_EQ(pts[51][0], 0.902);
    EXPECT_EQ(pts[100][0], 0.999999);
    EXPECT_DOUBLE_EQ(pts[25][0], 0.45);
    for (int i : {0, 25, 50, 75, 100}) {
        SCOPED_TRACE(i);
        const double w = pts[i][0];
        double Tb = 0, yb = 0, Td = 0, xd = 0;
        m.SatPX(1000, w, Tb, yb);
        m.SatPY(1000, w, Td, xd);
        EXPECT_DOUBLE_EQ(pts[i][1], m.HLiq(Tb, 1000, w));
        EXPECT_DOUBLE_EQ(pts[i][2], m.HVap(Tb, 1000, yb));
        EXPECT_DOUBLE_EQ(pts[i][3], m.HVap(Td, 1000, w));
        EXPECT_LT(pts[i][1], pts[i][3]);  // the dew line lies above the bubble line
    }
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(NH3H2O, LigneIsoTitreRunsFrom10To5000kPa) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    TLigneIsoTitre liquid{}, vapour{};
    m.LigneIsoTitre('L', 0.4, liquid);
    m.LigneIsoTitre('V', 0.4, vapour);
    const double ps[] = {10, 18.6, 34.7};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        double TRef = 0, T = 0, other = 0;
        m.SatPX(ps[i], 0.999999, TRef, other);
        EXPECT_NEAR(liquid[i][1], TRef - kZeroCelsius, 0.05);  // p rounded to three digits
        m.SatPX(ps[i], 0.4, T, other);
        EXPECT_NEAR(liquid[i][0], T - kZeroCelsius, 0.05);
    }
    double T = 0, other = 0;
    m.SatPX(5000, 0.999999, T, other);
    EXPECT_NEAR(liquid[10][1], T - kZeroCelsius, 1e-9);
    m.SatPY(5000, 0.4, T, other);
    EXPECT_NEAR(vapour[10][0], T - kZeroCelsius, 1e-9);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_GT(vapour[i][0], liquid[i][0]);  // dew above bubble
        if (i > 0) {
            EXPECT_GT(liquid[i][0], liquid[i - 1][0]);
        }
    }
    EXPECT_TRUE(msgs.texts.empty());
    TLigneIsoTitre other_kind{};
    m.LigneIsoTitre('X', 0.4, other_kind);
    for (const auto& rec : other_kind) EXPECT_TRUE(std::isnan(rec[0]) && std::isnan(rec[1]));
}

TEST(NH3H2O, IsothermeHWRunsAlongTheSaturatedLiquid) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    TIsothermeHW pts{};
    m.IsothermeHW(350, pts);  // above 332.7 K the line starts at nearly pure water
    EXPECT_EQ(pts[0][0], 1e-6);
    EXPECT_EQ(pts[100][0], 0.999999);
    double p = 0, y = 0;
    m.SatTX(350, pts[40][0], p, y);
    EXPECT_DOUBLE_EQ(pts[40][1], m.RhoLiq(350, p, pts[40][0]));
    m.IsothermeHW(300, pts);  // below, at the liquid in equilibrium at 20 kPa
    double x = 0;
    m.SatTP(300, 20, x, y);
    EXPECT_DOUBLE_EQ(pts[0][0], x);
    m.IsothermeHW(380, pts);  // above 362.4 K it ends at the liquid at 5000 kPa
    m.SatTP(380, 5000, x, y);
    EXPECT_DOUBLE_EQ(pts[100][0], x);
    EXPECT_TRUE(msgs.texts.empty());
}

}  // namespace
}  // namespace kelvara
