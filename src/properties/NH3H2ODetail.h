// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the sources of the ammonia-water model (not part of its interface).

#include <array>
#include <cmath>

#include "properties/Mixture.h"
#include "properties/NH3H2OEquilibrium.h"

namespace kelvara::nh3detail {

// A fraction z in (0, 1) is solved through an unbounded unknown u with
// z = (tanh u + 1)/2, so that Newton steps can never leave the open interval.
inline double FractionFromU(double u) { return (std::tanh(u) + 1) / 2; }
inline double UFromFraction(double z) { return std::atanh(2 * z - 1); }
// dz/du, the factor of the Jacobian column of such an unknown.
inline double FractionSlope(double u) {
    const double c = std::cosh(u);
    return 1 / (2 * c * c);
}

// What the pure-fluid functions of one fluid owe to its reference state alone:
// the logarithms and the powers of Tr0 and Pr0 met in the Gibbs energy, entropy
// and volume, taken once when the model is built (the coefficients never change
// afterwards).
struct TFluidConstants {
    explicit TFluidConstants(const TPureFluid& f);
    const TPureFluid* fluid;
    double lnTr0, lnPr0;
    double Tr02, Tr03, Pr02, Pr03;
    double C4third, C4s;  // C4/3 and 11.C4/3
    // Reference terms of the vapour Gibbs energy, C2, C3 and C4 brackets:
    // constant part and coefficient of Tr.
    double g2, g2t, g3, g3t, g4, g4t;
    // Reference terms of the vapour entropy, the same brackets.
    double s2, s3, s4;
};

struct TFluidConstantsPair {
    TFluidConstants ammonia, water;
};

// Powers and logarithm of the reduced temperature, shared by both fluids.
struct TTrTerms {
    double Tr = 0, Tr2 = 0, Tr3 = 0, lnTr = 0;
    double iT = 0, iT2 = 0, iT3 = 0, iT4 = 0, iT11 = 0, iT12 = 0;  // 1/Tr^n
    void Set(double tr);
};

// Powers and logarithm of the reduced pressure, shared by both fluids.
struct TPrTerms {
    double Pr = 0, Pr2 = 0, Pr3 = 0, lnPr = 0, iP = 0;
    void Set(double pr) { Set(pr, std::log(pr)); }
    void Set(double pr, double lnPr);  // lnPr = ln pr, known to the caller
};

// The coefficients of the excess Gibbs energy GE = x.(1 - x).(F1 + F2.d + F3.d^2),
// d = 2x - 1, with their derivatives in Tr and Pr.
struct TExcess {
    double F1, F2, F3;        // Gibbs coefficients
    double F1t, F2t, F3t;     // d/dTr
    double F1p, F2p, F3p;     // d/dPr
    double F1tt, F2tt, F3tt;  // d2/dTr2
};

// Vapour minus liquid of one pure fluid: Gibbs energy, entropy (liquid minus
// vapour, the Tr derivative of the Gibbs gap) and volume (the Pr derivative).
struct TPhaseGap {
    double dG, dS, dV;
};

// The equilibrium residuals of TNH3H2O::Equilibrium for a run of evaluations in
// which Tr or Pr (or both) stay fixed, as in a saturation or flash solve: what
// depends on the temperature or the pressure only (pure-fluid gaps, excess
// coefficients, logarithms and powers) is taken once per new Tr or Pr, and not
// at all while both stay where they were. The arithmetic is that of
// TNH3H2O::Equilibrium, which is built on it.
class TEquilibriumTerms {
public:
    // The model's reference-state constants and excess coefficients E1..E16 (E[0] unused).
    TEquilibriumTerms(const TFluidConstantsPair& constants, const std::array<double, 17>& E)
        : constants_(constants), E_(E) {}
    void SetTr(double tr);
    void SetPr(double pr);
    void SetPr(double pr, double lnPr);  // lnPr = ln pr, known to the caller
    TNH3H2OEquilibrium Evaluate(double x, double y);

private:
    const TFluidConstantsPair& constants_;
    const std::array<double, 17>& E_;
    TTrTerms t_;
    TPrTerms p_;
    bool current_ = false;  // g1_, g2_ and e_ belong to t_ and p_
    TPhaseGap g1_{}, g2_{};
    TExcess e_{};
};

}  // namespace kelvara::nh3detail
