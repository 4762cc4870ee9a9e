// SPDX-License-Identifier: GPL-3.0-or-later
// Identities every working pair must satisfy, whatever its correlation: the
// saturation operations invert one another, the two phases of a saturation
// state have equal partial free energies, the phase properties are derivatives
// of the free energy, and the state functions return states whose phases carry
// back the enthalpy, entropy and composition they were given. Both pairs run
// the same tests through TMixture; what differs between them (units, the
// operations a pair lacks, its range, what its solves achieve) is in its traits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "TestSupport.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// A state of either phase: temperature (K), pressure (kPa) and content of the
// absorbent (LiBr or ammonia) in the pair's units.
struct TState {
    double T, p, c;
};

// Five-point central difference: truncation of order h^4.
template <class F>
double Slope(F f, double at, double h) {
    return (-f(at + 2 * h) + 8 * f(at + h) - 8 * f(at - h) + f(at - 2 * h)) / (12 * h);
}

// What rounding leaves of such a difference quotient of step h when the function
// is a sum of terms of up to `size`, each carrying its last-digit error (the five
// weights add up to 1.5/h; the rest is margin).
double Rounding(double size, double h) {
    return 10 * kEps * size / h;
}

// --- the two pairs ---------------------------------------------------------------------

// Water-lithium bromide: contents in LiBr mass %, the vapour is pure water.
struct TLiBrPair {
    using Model = TH2OLiBr;
    static constexpr double kPure = 100;                    // content of the pure absorbent
    static constexpr bool kVolatileAbsorbent = false;       // no LiBr in the vapour
    static constexpr bool kDewOperations = false;           // SatTY and SatPY
    static constexpr bool kFixedTemperatureStates = false;  // EtatTHW and EtatTPW

    // The free-energy correlation sums terms of up to 5e4 kJ/kg that cancel.
    static constexpr double kGibbsTermSize = 5e4;  // kJ/kg
    static double GibbsLiq(Model& m, double T, double p, double c) { return m.GibbsLiq(T, p, c); }
    static double GibbsVap(Model& m, double T, double p, double /*c*/) { return m.Water->GibbsVap(T, p); }
    static double AbsorbentMolarMass(const Model& m) { return m.MolarMassLiBr; }

    // Dilute to concentrated, cold to hot; vapour states of water.
    static constexpr TState kLiquidStates[] = {{280, 0.87, 5},  {300, 1, 30},  {320, 4, 45},
                                               {350, 7.38, 58}, {390, 40, 62}, {440, 100, 66}};
    static constexpr TState kVapourStates[] = {{290, 0.87, 0}, {360, 7.38, 0}, {450, 100, 0}};

    // Saturation states: every pair of these that lies above the crystallisation line.
    static constexpr double kSatTemperatures[] = {285, 310, 340, 375, 420};
    static constexpr double kSatContents[] = {2, 20, 45, 55, 60, 64};
    static bool Liquid(Model& m, double T, double c) { return m.TCristallisation(c) < T; }

    // States from enthalpy: absorber to generator pressures. Its two-phase states are
    // followed up to a liquid of 65 %, the end of the correlation's use (the solution
    // crystallises beyond it in a machine; the state functions themselves solve on up
    // to a liquid of 100 % and fail there).
    static constexpr double kSweepPressures[] = {0.87, 4, 10};
    static constexpr double kSweepContents[] = {40, 50, 58};
    static double HighestEnthalpy(Model& m, double p, double w) {
        constexpr double kLast = 65;
        const double T = BubbleTemperature(m, p, kLast), q = 1 - w / kLast;
        return (1 - q) * m.HLiq(T, p, kLast) + q * m.HVap(T, p, 0);
    }
    static constexpr double kInverseUpToQ = 1;  // EtatPSW gives back every state of the sweep

    // What the solves achieve: their Newton steps stop on a residual below 1e-8
    // kJ/kg and then take one more step. The largest deviations over the grids are
    // 6e-12 K, 1e-9 % (SatTP), 4e-11 kJ/kg, 2e-14 in q and 2.4e-10 R.T/M in the
    // equilibrium (the last from the difference quotient in c more than the solve).
    static constexpr double kTolT = 1e-9;   // K
    static constexpr double kTolC = 1e-7;   // %
    static constexpr double kTolH = 1e-9;   // kJ/kg
    static constexpr double kTolQ = 1e-11;  // vapour fraction
    static constexpr double kTolMu = 1e-8;  // equilibrium, in units of R.T/M
};

// Ammonia-water: contents in ammonia mass fraction, both components in the vapour.
struct TNH3Pair {
    using Model = TNH3H2O;
    static constexpr double kPure = 1;
    static constexpr bool kVolatileAbsorbent = true;
    static constexpr bool kDewOperations = true;
    static constexpr bool kFixedTemperatureStates = true;

    // Molar functions of reduced variables (of up to about 200) times R.100 K/M.
    static constexpr double kGibbsTermSize = 1e4;  // kJ/kg
    static double GibbsLiq(Model& m, double T, double p, double c) {
        const double x = m.MassToMole(c);
        return m.GL(T / 100, p / 1000, x) * 0.8314 / m.MolarMassMix(x);
    }
    static double GibbsVap(Model& m, double T, double p, double c) {
        const double y = m.MassToMole(c);
        return m.GV(T / 100, p / 1000, y) * 0.8314 / m.MolarMassMix(y);
    }
    static double AbsorbentMolarMass(const Model& m) { return m.Ammonia->MolarMass; }

    static constexpr TState kLiquidStates[] = {{280, 200, 0.05}, {300, 1000, 0.3},  {330, 1500, 0.5},
                                               {360, 2000, 0.8}, {400, 3000, 0.95}, {250, 20, 0.99}};
    static constexpr TState kVapourStates[] = {
        {330, 100, 0.9}, {380, 1000, 0.5}, {420, 1500, 0.99}, {450, 2000, 0.1}};

    static constexpr double kSatTemperatures[] = {280, 320, 360, 400, 440};
    static constexpr double kSatContents[] = {0.05, 0.3, 0.5, 0.8, 0.95};
    // The critical temperature of the mixture falls from water's to ammonia's as
    // ammonia is added: the richest liquid is left out above ammonia's own.
    static bool Liquid(Model& m, double T, double c) { return c <= 0.8 || T < m.Ammonia->Tcrit; }

    // Evaporator to generator pressures, poor to rich; up to the superheated vapour.
    static constexpr double kSweepPressures[] = {100, 1000, 2500};
    static constexpr double kSweepContents[] = {0.1, 0.5, 0.9};
    static double HighestEnthalpy(Model& m, double p, double w) {
        return m.HVap(DewTemperature(m, p, w) + 15, p, w);
    }
    // Towards the dew line EtatPSW and EtatTHW fail (and say so): their two-phase
    // solves start half vapour, EtatPSW with both phases at 0.5, EtatTHW from the
    // bubble point. EtatPSW gives way from a vapour fraction of about 0.95; EtatTHW,
    // at 300 kPa or less, from 0.5 to 0.95 depending on the mixture (0.61 at 100 kPa
    // and 30 % ammonia, 0.83 at 50 %). The sweep's states are checked up to 0.75.
    static constexpr double kInverseUpToQ = 0.75;

    // What the solves achieve: they stop on equilibrium residuals below 1e-6 (and
    // balances below 1e-6 in reduced units), then take one more Newton step. The
    // largest deviations over the grids are 2.2e-10 K, 1.8e-11 in the mass fraction,
    // 7e-13 of the pressure, 1.8e-10 kJ/kg, 4.5e-11 in q and 4.7e-10 R.T/M.
    static constexpr double kTolT = 1e-8;   // K
    static constexpr double kTolC = 1e-9;   // mass fraction
    static constexpr double kTolP = 1e-10;  // relative
    static constexpr double kTolH = 1e-8;   // kJ/kg
    static constexpr double kTolQ = 3e-9;   // vapour fraction
    static constexpr double kTolMu = 2e-8;  // equilibrium, in units of R.T/M
};

template <class Pair>
class Mixture : public ::testing::Test {
protected:
    test::CapturedMessages msgs;
    typename Pair::Model model;
    TMixture& mix = model;
};

struct PairNames {
    template <class Pair>
    static std::string GetName(int) {
        return std::is_same_v<Pair, TLiBrPair> ? "H2OLiBr" : "NH3H2O";
    }
};
using Pairs = ::testing::Types<TLiBrPair, TNH3Pair>;
TYPED_TEST_SUITE(Mixture, Pairs, PairNames);

std::string Where(double T, double p, double c) {
    return "T=" + std::to_string(T) + " p=" + std::to_string(p) + " c=" + std::to_string(c);
}

// --- saturation ------------------------------------------------------------------------

// From the bubble pressure of a liquid at T: its bubble temperature at that pressure
// is T, the liquid in equilibrium at (T, p) is itself, and (where the pair has dew
// operations) the vapour in equilibrium has its dew point there with that liquid.
TYPED_TEST(Mixture, SaturationOperationsInvertOneAnother) {
    using Pair = TypeParam;
    TMixture& m = this->mix;
    for (double T : Pair::kSatTemperatures) {
        for (double c : Pair::kSatContents) {
            if (!Pair::Liquid(this->model, T, c)) continue;
            SCOPED_TRACE(Where(T, 0, c));
            double p = 0, y = 0;
            m.SatTX(T, c, p, y);
            double Tb = 0, yb = 0;
            m.SatPX(p, c, Tb, yb);
            EXPECT_NEAR(Tb, T, Pair::kTolT);
            EXPECT_NEAR(yb, y, Pair::kTolC);
            double x = 0, yTP = 0;
            m.SatTP(T, p, x, yTP);
            EXPECT_NEAR(x, c, Pair::kTolC);
            EXPECT_NEAR(yTP, y, Pair::kTolC);
            if constexpr (Pair::kDewOperations) {
                double Td = 0, xd = 0, pd = 0, xd2 = 0;
                m.SatPY(p, y, Td, xd);
                EXPECT_NEAR(Td, T, Pair::kTolT);
                EXPECT_NEAR(xd, c, Pair::kTolC);
                m.SatTY(T, y, pd, xd2);
                EXPECT_NEAR(pd, p, Pair::kTolP * p);
                EXPECT_NEAR(xd2, c, Pair::kTolC);
            } else {
                EXPECT_EQ(y, 0.0);  // the vapour is pure water
            }
        }
    }
    EXPECT_EQ(this->msgs.texts, std::vector<std::string>{});
    if constexpr (!Pair::kDewOperations) {
        // No dew line to follow: the operations say so and write nothing.
        const double mark = 12345;
        double a = mark, b = mark;
        m.SatPY(5, 0.5, a, b);
        m.SatTY(300, 0.5, a, b);
        EXPECT_EQ(this->msgs.texts, (std::vector<std::string>(2, "Fonction non disponible")));
        EXPECT_EQ(a, mark);
        EXPECT_EQ(b, mark);
    }
}

// Equilibrium is the equality of the partial specific free energy of each component
// that both phases hold: g - c.dg/dc for water, g + (pure - c).dg/dc for the
// absorbent, from the free energies of the phases alone.
TYPED_TEST(Mixture, SaturatedPhasesHaveEqualPartialFreeEnergies) {
    using Pair = TypeParam;
    auto& model = this->model;
    TMixture& m = this->mix;
    constexpr double R = 0.008314;  // kJ/(mol.K)
    for (double T : Pair::kSatTemperatures) {
        for (double c : Pair::kSatContents) {
            if (!Pair::Liquid(model, T, c)) continue;
            SCOPED_TRACE(Where(T, 0, c));
            double p = 0, y = 0;
            m.SatTX(T, c, p, y);
            auto gl = [&](double v) { return Pair::GibbsLiq(model, T, p, v); };
            auto gv = [&](double v) { return Pair::GibbsVap(model, T, p, v); };
            // A step well inside the composition range, small against the curvature of
            // the mixing terms c.ln c near either end.
            auto step = [](double v) { return 1e-3 * std::min(v, Pair::kPure - v); };
            const double hl = step(c), dgl = Slope(gl, c, hl);
            const double muWaterL = gl(c) - c * dgl;
            // In units of R.T/M: the logarithm of the ratio of the fugacities.
            const double waterUnit = R * T / model.Water->MolarMass;
            if constexpr (Pair::kVolatileAbsorbent) {
                const double hv = step(y), dgv = Slope(gv, y, hv);
                const double muWaterV = gv(y) - y * dgv;
                EXPECT_NEAR(muWaterL / waterUnit, muWaterV / waterUnit, Pair::kTolMu);
                const double absorbentUnit = R * T / Pair::AbsorbentMolarMass(model);
                const double muAbsL = gl(c) + (Pair::kPure - c) * dgl;
                const double muAbsV = gv(y) + (Pair::kPure - y) * dgv;
                EXPECT_NEAR(muAbsL / absorbentUnit, muAbsV / absorbentUnit, Pair::kTolMu);
            } else {
                EXPECT_NEAR(muWaterL / waterUnit, gv(0) / waterUnit, Pair::kTolMu);
            }
        }
    }
    EXPECT_EQ(this->msgs.texts, std::vector<std::string>{});
}

// --- the phase properties ----------------------------------------------------------------

// s = -dg/dT, h = g + T.s and v = dg/dp of each phase, with the free energy of the
// correlation itself.
TYPED_TEST(Mixture, PhasePropertiesAreDerivativesOfTheFreeEnergy) {
    using Pair = TypeParam;
    auto& model = this->model;
    TMixture& m = this->mix;
    const double hT = 0.01;  // K
    for (const TState& st : Pair::kLiquidStates) {
        SCOPED_TRACE(Where(st.T, st.p, st.c));
        const double T = st.T, p = st.p, c = st.c;
        auto g = [&](double Tv, double pv) { return Pair::GibbsLiq(model, Tv, pv, c); };
        const double s = m.SLiq(T, p, c);
        EXPECT_NEAR(s, -Slope([&](double v) { return g(v, p); }, T, hT), Rounding(Pair::kGibbsTermSize, hT));
        EXPECT_NEAR(m.HLiq(T, p, c), g(T, p) + T * s, Rounding(Pair::kGibbsTermSize, 1));
        // The liquid's free energy is at most quadratic in p in both correlations: the
        // central difference is exact but for rounding, whatever the step.
        const double hp = p / 4;
        EXPECT_NEAR(1 / m.RhoLiq(T, p, c), Slope([&](double v) { return g(T, v); }, p, hp),
                    Rounding(Pair::kGibbsTermSize, hp));
    }
    for (const TState& st : Pair::kVapourStates) {
        SCOPED_TRACE(Where(st.T, st.p, st.c));
        const double T = st.T, p = st.p, c = st.c;
        auto g = [&](double Tv) { return Pair::GibbsVap(model, Tv, p, c); };
        const double s = m.SVap(T, p, c);
        EXPECT_NEAR(s, -Slope(g, T, hT), Rounding(Pair::kGibbsTermSize, hT));
        EXPECT_NEAR(m.HVap(T, p, c), g(T) + T * s, Rounding(Pair::kGibbsTermSize, 1));
    }
}

// --- states from two properties ------------------------------------------------------------

// Enthalpies from a subcooled liquid through the two-phase region (and, where the
// pair has one, into the superheated vapour): the state found carries back, through
// the properties of its phases, the enthalpy and the overall composition it was
// given; its liquid boils at its temperature (and its vapour condenses there); its
// entropy gives the same state back, and so, where the pair has them, do its
// temperature with the enthalpy, and its temperature with the pressure. Along the
// sweep the temperature and the vapour fraction only rise, the latter within 0..1.
TYPED_TEST(Mixture, StatesFromEnthalpyCarryBackWhatTheyWereGiven) {
    using Pair = TypeParam;
    auto& model = this->model;
    TMixture& m = this->mix;
    constexpr int kSteps = 16;
    for (double p : Pair::kSweepPressures) {
        for (double w : Pair::kSweepContents) {
            const double hLow = m.HLiq(BubbleTemperature(m, p, w) - 15, p, w);
            const double hHigh = Pair::HighestEnthalpy(model, p, w);
            double Tlast = 0, qlast = 0;
            for (int i = 0; i <= kSteps; ++i) {
                const double h = hLow + (hHigh - hLow) * i / kSteps;
                SCOPED_TRACE("p=" + std::to_string(p) + " w=" + std::to_string(w) +
                             " h=" + std::to_string(h));
                double T = 0, x = 0, y = 0, q = 0;
                m.EtatPHW(p, h, w, T, x, y, q);
                ASSERT_GE(q, 0.0);
                ASSERT_LE(q, 1.0);
                EXPECT_GT(T, Tlast);
                EXPECT_GE(q, qlast);
                Tlast = T;
                qlast = q;

                const bool liquid = q < 1;
                const bool vapour = q > 0;
                const double hBack =
                    (liquid ? (1 - q) * m.HLiq(T, p, x) : 0) + (vapour ? q * m.HVap(T, p, y) : 0);
                const double sBack =
                    (liquid ? (1 - q) * m.SLiq(T, p, x) : 0) + (vapour ? q * m.SVap(T, p, y) : 0);
                EXPECT_NEAR(hBack, h, Pair::kTolH);
                EXPECT_NEAR((1 - q) * x + q * y, w, Pair::kTolC);
                if (liquid && vapour) {
                    EXPECT_NEAR(BubbleTemperature(m, p, x), T, Pair::kTolT);
                    if constexpr (Pair::kDewOperations) {
                        EXPECT_NEAR(DewTemperature(m, p, y), T, Pair::kTolT);
                    }
                }

                if (q > Pair::kInverseUpToQ) continue;
                double T2 = 0, x2 = 0, y2 = 0, q2 = 0;
                m.EtatPSW(p, sBack, w, T2, x2, y2, q2);
                EXPECT_NEAR(T2, T, Pair::kTolT);
                EXPECT_NEAR(x2, x, Pair::kTolC);
                EXPECT_NEAR(y2, y, Pair::kTolC);
                EXPECT_NEAR(q2, q, Pair::kTolQ);

                if constexpr (Pair::kFixedTemperatureStates) {
                    m.EtatTPW(T, p, w, x2, y2, q2);
                    EXPECT_NEAR(x2, x, Pair::kTolC);
                    EXPECT_NEAR(y2, y, Pair::kTolC);
                    EXPECT_NEAR(q2, q, Pair::kTolQ);
                    // The pressure follows from the enthalpy at T only with two phases (a
                    // liquid's or a vapour's enthalpy hardly depends on it).
                    if (liquid && vapour) {
                        double p2 = 0;
                        m.EtatTHW(T, h, w, p2, x2, y2, q2);
                        EXPECT_NEAR(p2, p, Pair::kTolP * p);
                        EXPECT_NEAR(x2, x, Pair::kTolC);
                        EXPECT_NEAR(y2, y, Pair::kTolC);
                        EXPECT_NEAR(q2, q, Pair::kTolQ);
                    }
                }
            }
            // The sweep went well into the two-phase region.
            EXPECT_GT(qlast, 0.1);
        }
    }
    EXPECT_EQ(this->msgs.texts, std::vector<std::string>{});
    if constexpr (!Pair::kFixedTemperatureStates) {
        const double mark = 12345;
        double a = mark, b = mark, c = mark, d = mark;
        m.EtatTHW(300, 100, 50, a, b, c, d);
        m.EtatTPW(300, 5, 50, a, b, c);
        EXPECT_EQ(this->msgs.texts, (std::vector<std::string>(2, "Fonction non disponible")));
        EXPECT_EQ(a, mark);
        EXPECT_EQ(b, mark);
        EXPECT_EQ(c, mark);
        EXPECT_EQ(d, mark);
    }
}

}  // namespace
}  // namespace kelvara
