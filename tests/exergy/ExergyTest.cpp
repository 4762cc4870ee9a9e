// SPDX-License-Identifier: GPL-3.0-or-later
// Second-law figures of the water-lithium bromide single effect: the exergy
// account closes, no component destroys a negative exergy, the boundary
// temperatures lie where the heat is exchanged, and the reversible COP.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cycles/CycleFixtures.h"
#include "cycles/DoubleEffect.h"
#include "cycles/SingleEffect.h"
#include "exergy/Exergy.h"

namespace kelvara {
namespace {

using test::SingleInputs;

constexpr double kT0 = 298.15;

const TExergyComponent& Component(const TExergy& e, const std::string& name) {
    for (const TExergyComponent& c : e.components)
        if (c.name == name) return c;
    throw std::runtime_error("no component " + name);
}

struct Case {
    const char* label;
    SingleInputs in;
};

class LiBrSingleEffectExergy : public ::testing::TestWithParam<Case> {};

TEST_P(LiBrSingleEffectExergy, AccountClosesWithNoNegativeDestruction) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    test::Apply(c, GetParam().in);
    c.InitCycle();
    c.Verifier();
    ASSERT_TRUE(c.Valide);
    c.Calculer();
    const double debitRef = 0.05;
    const auto e = ComputeExergy(c, TExergyLayout::LiBrSingleEffect, debitRef, kT0);
    ASSERT_TRUE(e.has_value());

    // Every stream leaves one component and enters another: the destruction
    // summed over the components is what the heats and the work bring in.
    EXPECT_NEAR(e->destroyed, e->supplied - e->produced - e->rejected, 1e-9 * e->supplied);
    double sum = 0, shares = 0;
    for (const TExergyComponent& k : e->components) sum += k.ExD, shares += k.share;
    EXPECT_NEAR(sum, e->destroyed, 1e-12 * e->supplied);
    EXPECT_NEAR(shares, 1.0, 1e-12);

    // The desorber of this cycle is internally reversible (the solution enters
    // at its bubble point, the vapour leaves in equilibrium with it): zero there
    // to rounding, positive elsewhere.
    for (const TExergyComponent& k : e->components) EXPECT_GE(k.ExD, -1e-12 * e->supplied) << k.name;
    EXPECT_GT(Component(*e, "Absorbeur").ExD, 0);
    EXPECT_GT(Component(*e, "Echangeur").ExD, 0);
    EXPECT_GT(Component(*e, "Détendeur").ExD, 0);

    // The heats are the cycle's duties, their boundary temperatures lie between
    // the ends of the stream that exchanges them.
    const auto& p = c.Points;
    const TExergyComponent& des = Component(*e, "Désorbeur");
    const TExergyComponent& abs = Component(*e, "Absorbeur");
    const TExergyComponent& evap = Component(*e, "Evaporateur");
    EXPECT_NEAR(des.Q, c.QDes * debitRef, 1e-9 * des.Q);
    EXPECT_NEAR(abs.Q, c.QAbs * debitRef, 1e-9 * des.Q);
    EXPECT_NEAR(evap.Q, c.QEvap * debitRef, 1e-9 * des.Q);
    EXPECT_NEAR(Component(*e, "Pompe").W, c.Wp * debitRef, 1e-9 * des.Q);
    EXPECT_FALSE(Component(*e, "Echangeur").Tb.has_value());
    EXPECT_GT(*des.Tb, p[3].T);
    EXPECT_LT(*des.Tb, p[4].T);
    // The absorber gives its heat where the solution absorbs: from the
    // equilibrium temperature of the entering poor solution down to point 1.
    double tEq = 0, y = 0;
    c.Mixture->SatPX(c.PEvap, p[6].x, tEq, y);
    EXPECT_GT(*abs.Tb, p[1].T);
    EXPECT_LT(*abs.Tb, tEq);
    EXPECT_NEAR(*evap.Tb, p[10].T, 0.1);

    EXPECT_GT(e->etaII, 0);
    EXPECT_LT(e->etaII, 1);
    EXPECT_NEAR(e->etaII, c.COP / e->COPrev, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, LiBrSingleEffectExergy,
                         ::testing::Values(Case{"defaults", {}},
                                           Case{"warm_evaporator_poor_exchanger",
                                                {8, 34, 34, 89.1, 0.5, 0.6}},
                                           Case{"efficient_exchanger", {4, 32, 32, 85, 0.9, 0.8}},
                                           Case{"cold_sink", {5, 25, 28, 75, 0.7, 0.6}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The three double-effect arrangements at the defaults their selection writes:
// every stream of the two pressure stages counted once leaving and once
// entering, the HP condenser and LP desorber as one component.
class DoubleEffectExergy : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(DoubleEffectExergy, AccountClosesWithNoNegativeDestruction) {
    Tdoubleeffect c(GetParam());
    test::Apply(c, test::DoubleDefaults(GetParam()));
    c.InitCycle();
    c.Verifier();
    ASSERT_TRUE(c.Valide);
    c.Calculer();
    if (!c.Valide) c.Equilibrer();  // a series arrangement short of heat in its LP desorber
    ASSERT_TRUE(c.Valide);
    const auto e = ComputeExergy(c, TExergyLayout::LiBrDoubleEffect, 1, kT0);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->destroyed, e->supplied - e->produced - e->rejected, 1e-9 * e->supplied);
    for (const TExergyComponent& k : e->components) EXPECT_GE(k.ExD, -1e-12 * e->supplied) << k.name;
    EXPECT_NEAR(Component(*e, "Désorbeur HP").Q, c.QDes_HP, 1e-9 * c.QDes_HP);
    EXPECT_NEAR(Component(*e, "Absorbeur").Q, c.QAbs, 1e-9 * c.QDes_HP);
    EXPECT_NEAR(Component(*e, "Condenseur BP").Q, c.QCond, 1e-9 * c.QDes_HP);
    EXPECT_NEAR(Component(*e, "Condenseur HP / Désorbeur BP").Q, c.QCond_HP + c.QDes, 1e-9 * c.QDes_HP);
    EXPECT_GT(e->etaII, 0);
    EXPECT_LT(e->etaII, 1);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, DoubleEffectExergy,
                         ::testing::Values(kDoubleEffectParallel, kDoubleEffectSerieHP,
                                           kDoubleEffectSerieBP));

TEST(ExergyTest, NoFiguresForAnInvalidCycle) {
    TSingleEffect c(TWorkingPair::H2OLiBr);
    test::Apply(c, SingleInputs{2, 34, 34, 50, 0.8, 0.6});  // desorber too cold to desorb
    c.InitCycle();
    c.Verifier();
    ASSERT_FALSE(c.Valide);
    EXPECT_FALSE(ComputeExergy(c, TExergyLayout::LiBrSingleEffect, 1, kT0).has_value());
}

TEST(ExergyTest, ReversibleCOPOfThreeTemperatures) {
    // With the heat rejected at T0: (1 - T0/Ts) Te / (T0 - Te).
    const double Ts = 363.15, Te = 278.15;
    EXPECT_NEAR(ReversibleCOP(Ts, kT0, Te), (1 - kT0 / Ts) * Te / (kT0 - Te), 1e-14);
    EXPECT_NEAR(ReversibleCOP(400, 300, 250), 0.25 * 5, 1e-12);
}

}  // namespace
}  // namespace kelvara
