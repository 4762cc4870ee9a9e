// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties/NH3H2O.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "messages/Messages.h"
#include "properties/NH3H2ODetail.h"
#include "solver/Solver.h"

namespace kelvara {

using nh3detail::FractionFromU;
using nh3detail::FractionSlope;
using nh3detail::TEquilibriumTerms;
using nh3detail::TExcess;
using nh3detail::TFluidConstants;
using nh3detail::TFluidConstantsPair;
using nh3detail::TPhaseGap;
using nh3detail::TPrTerms;
using nh3detail::TTrTerms;
using nh3detail::UFromFraction;

// --- shared terms of the pure-fluid functions ----------------------------------------

nh3detail::TFluidConstants::TFluidConstants(const TPureFluid& f) : fluid(&f) {
    const double Tr0 = f.Tr0, Pr0 = f.Pr0;
    lnTr0 = std::log(Tr0);
    lnPr0 = std::log(Pr0);
    Tr02 = Tr0 * Tr0;
    Tr03 = Tr02 * Tr0;
    const double Tr04 = Tr02 * Tr02, Tr08 = Tr04 * Tr04, Tr011 = Tr08 * Tr03, Tr012 = Tr08 * Tr04;
    Pr02 = Pr0 * Pr0;
    Pr03 = Pr02 * Pr0;
    C4third = f.C4 / 3;
    C4s = 11 * f.C4 / 3;
    g2 = 4 * Pr0 / Tr03;
    g2t = 3 * Pr0 / Tr04;
    g3 = 12 * Pr0 / Tr011;
    g3t = 11 * Pr0 / Tr012;
    g4 = 12 * Pr03 / Tr011;
    g4t = 11 * Pr03 / Tr012;
    s2 = Pr0 / Tr04;
    s3 = Pr0 / Tr012;
    s4 = Pr03 / Tr012;
}

void nh3detail::TTrTerms::Set(double tr) {
    Tr = tr;
    Tr2 = tr * tr;
    Tr3 = Tr2 * tr;
    lnTr = std::log(tr);
    iT = 1 / tr;
    iT2 = iT * iT;
    iT3 = iT2 * iT;
    iT4 = iT2 * iT2;
    const double iT8 = iT4 * iT4;
    iT11 = iT8 * iT3;
    iT12 = iT8 * iT4;
}

void nh3detail::TPrTerms::Set(double pr, double lnP) {
    Pr = pr;
    Pr2 = pr * pr;
    Pr3 = Pr2 * pr;
    lnPr = lnP;
    iP = 1 / pr;
}

namespace {

// Ideal mixing term z.ln z + (1 - z).ln(1 - z), zero for a pure component.
double Mix(double z) {
    const double a = z > 0 ? z * std::log(z) : 0.0;
    const double b = z < 1 ? (1 - z) * std::log(1 - z) : 0.0;
    return a + b;
}

// The three composition coefficients of the excess Gibbs energy with their
// derivatives in Tr and Pr, iT = 1/Tr.
TExcess Excess(const std::array<double, 17>& E, double Tr, double Pr, double iT) {
    const double iT2 = iT * iT, iT3 = iT2 * iT, iT4 = iT2 * iT2;
    TExcess e;
    e.F1 = E[1] + E[2] * Pr + (E[3] + E[4] * Pr) * Tr + E[5] * iT + E[6] * iT2;
    e.F2 = E[7] + E[8] * Pr + (E[9] + E[10] * Pr) * Tr + E[11] * iT + E[12] * iT2;
    e.F3 = E[13] + E[14] * Pr + E[15] * iT + E[16] * iT2;
    e.F1t = E[3] + E[4] * Pr - E[5] * iT2 - 2 * E[6] * iT3;
    e.F2t = E[9] + E[10] * Pr - E[11] * iT2 - 2 * E[12] * iT3;
    e.F3t = -E[15] * iT2 - 2 * E[16] * iT3;
    e.F1p = E[2] + E[4] * Tr;
    e.F2p = E[8] + E[10] * Tr;
    e.F3p = E[14];
    e.F1tt = 2 * E[5] * iT3 + 6 * E[6] * iT4;
    e.F2tt = 2 * E[11] * iT3 + 6 * E[12] * iT4;
    e.F3tt = 2 * E[15] * iT3 + 6 * E[16] * iT4;
    return e;
}

TExcess Excess(const std::array<double, 17>& E, double Tr, double Pr) { return Excess(E, Tr, Pr, 1 / Tr); }

// Excess enthalpy coefficients H = F - Tr.dF/dTr and their Tr derivatives.
struct TExcessEnthalpy {
    double H1, H2, H3, H1t, H2t, H3t;
};

TExcessEnthalpy ExcessEnthalpy(const std::array<double, 17>& E, double Tr, double Pr) {
    const double iT = 1 / Tr, iT2 = iT * iT, iT3 = iT2 * iT;
    TExcessEnthalpy h;
    h.H1 = E[1] + E[2] * Pr + 2 * E[5] * iT + 3 * E[6] * iT2;
    h.H2 = E[7] + E[8] * Pr + 2 * E[11] * iT + 3 * E[12] * iT2;
    h.H3 = E[13] + E[14] * Pr + 2 * E[15] * iT + 3 * E[16] * iT2;
    h.H1t = -2 * E[5] * iT2 - 6 * E[6] * iT3;
    h.H2t = -2 * E[11] * iT2 - 6 * E[12] * iT3;
    h.H3t = -2 * E[15] * iT2 - 6 * E[16] * iT3;
    return h;
}

constexpr double kR100 = 0.8314;  // R * 100 K, kJ/mol
constexpr double kR = 0.008314;   // R, kJ/(mol.K)

// Vapour minus liquid of one pure fluid at (Tr, Pr): the same Ziegler-Trepp
// functions as TPureFluid, evaluated together from the shared logarithms and
// powers of Tr and Pr and the fluid's reference constants, without a division or
// a logarithm of their own: the equilibrium residuals need them at every Newton
// iteration.
TPhaseGap PhaseGap(const TFluidConstants& c, const TTrTerms& t, const TPrTerms& p) {
    const TPureFluid& f = *c.fluid;
    const double Tr = t.Tr, Tr2 = t.Tr2, Pr = p.Pr, Pr3 = p.Pr3;
    const double lT = t.lnTr - c.lnTr0, lP = p.lnPr - c.lnPr0;
    const double dT = Tr - f.Tr0, dT2 = (Tr2 - c.Tr02) / 2, dT3 = (t.Tr3 - c.Tr03) / 3, dP = Pr - f.Pr0;

    const double GL = f.hL0 - Tr * f.sL0 + f.B1 * dT + f.B2 * dT2 + f.B3 * dT3 -
                      Tr * (f.B1 * lT + f.B2 * dT + f.B3 * dT2) + (f.A1 + f.A3 * Tr + f.A4 * Tr2) * dP +
                      f.A2 * (p.Pr2 - c.Pr02) / 2;
    const double GV = f.hG0 - Tr * f.sG0 + f.D1 * dT + f.D2 * dT2 + f.D3 * dT3 -
                      Tr * (f.D1 * lT + f.D2 * dT + f.D3 * dT2) + Tr * lP + f.C1 * dP +
                      f.C2 * (Pr * t.iT3 - c.g2 + c.g2t * Tr) + f.C3 * (Pr * t.iT11 - c.g3 + c.g3t * Tr) +
                      c.C4third * (Pr3 * t.iT11 - c.g4 + c.g4t * Tr);
    const double SL = f.sL0 + f.B1 * lT + f.B2 * dT + f.B3 * dT2 - (f.A3 + 2 * f.A4 * Tr) * dP;
    const double SV = f.sG0 + f.D1 * lT + f.D2 * dT + f.D3 * dT2 - lP + 3 * f.C2 * (Pr * t.iT4 - c.s2) +
                      11 * f.C3 * (Pr * t.iT12 - c.s3) + c.C4s * (Pr3 * t.iT12 - c.s4);
    const double VL = f.A1 + f.A3 * Tr + f.A4 * Tr2 + f.A2 * Pr;
    const double VV = Tr * p.iP + f.C1 + f.C2 * t.iT3 + f.C3 * t.iT11 + f.C4 * p.Pr2 * t.iT11;
    return {GV - GL, SL - SV, VV - VL};
}

}  // namespace

// Excess Gibbs energy coefficients of Ziegler and Trepp (1984).
TNH3H2O::TNH3H2O()
    : Ammonia(std::make_unique<TPureFluid>("NH3")),
      Water(std::make_unique<TPureFluid>("H2O")),
      E{0.0,        -46.26129,  0.02060225, 7.292369,   -0.01032613,  80.74824,
        -84.61214,  24.52882,   0.009598767, -1.475383, -0.005038107, -96.40398,
        122.6973,   -7.582637,  0.0006012445, 54.87018, -76.67596},
      fluidConstants_(std::make_unique<const TFluidConstantsPair>(
          TFluidConstantsPair{TFluidConstants(*Ammonia), TFluidConstants(*Water)})) {}

TNH3H2O::~TNH3H2O() = default;

// --- conversions ------------------------------------------------------------------

double TNH3H2O::MassToMole(double w) const {
    const double M1 = Ammonia->MolarMass, M2 = Water->MolarMass;
    return (w / M1) / ((1 - w) / M2 + w / M1);
}

double TNH3H2O::MoleToMass(double xm) const {
    const double M1 = Ammonia->MolarMass, M2 = Water->MolarMass;
    return xm * M1 / ((1 - xm) * M2 + xm * M1);
}

double TNH3H2O::MolarMassMix(double xm) const {
    return (1 - xm) * Water->MolarMass + xm * Ammonia->MolarMass;
}

// --- reduced phase functions --------------------------------------------------------

double TNH3H2O::GL(double tr, double pr, double xm) const {
    const TExcess e = Excess(E, tr, pr);
    const double d = 2 * xm - 1;
    const double GE = xm * (1 - xm) * (e.F1 + e.F2 * d + e.F3 * d * d);
    return xm * Ammonia->GrLiq(tr, pr) + (1 - xm) * Water->GrLiq(tr, pr) + tr * Mix(xm) + GE;
}

double TNH3H2O::GV(double tr, double pr, double ym) const {
    return ym * Ammonia->GrVap(tr, pr) + (1 - ym) * Water->GrVap(tr, pr) + tr * Mix(ym);
}

double TNH3H2O::hL(double tr, double pr, double xm) const {
    const TExcessEnthalpy h = ExcessEnthalpy(E, tr, pr);
    const double d = 2 * xm - 1;
    const double hE = xm * (1 - xm) * (h.H1 + h.H2 * d + h.H3 * d * d);
    return xm * Ammonia->HrLiq(tr, pr) + (1 - xm) * Water->HrLiq(tr, pr) + hE;
}

double TNH3H2O::hV(double tr, double pr, double ym) const {
    return ym * Ammonia->HrVap(tr, pr) + (1 - ym) * Water->HrVap(tr, pr);
}

double TNH3H2O::sL(double tr, double pr, double xm) const {
    const TExcess e = Excess(E, tr, pr);
    const double d = 2 * xm - 1;
    const double dGEdT = xm * (1 - xm) * (e.F1t + e.F2t * d + e.F3t * d * d);
    return xm * Ammonia->SrLiq(tr, pr) + (1 - xm) * Water->SrLiq(tr, pr) - Mix(xm) - dGEdT;
}

double TNH3H2O::sV(double tr, double pr, double ym) const {
    return ym * Ammonia->SrVap(tr, pr) + (1 - ym) * Water->SrVap(tr, pr) - Mix(ym);
}

double TNH3H2O::vL(double tr, double pr, double xm) const {
    const double d = 2 * xm - 1;
    const double vE = xm * (1 - xm) * ((E[2] + E[4] * tr) + (E[8] + E[10] * tr) * d + E[14] * d * d);
    return xm * Ammonia->VrLiq(tr, pr) + (1 - xm) * Water->VrLiq(tr, pr) + vE;
}

double TNH3H2O::dhLdTr(double tr, double pr, double xm) const {
    const TExcessEnthalpy h = ExcessEnthalpy(E, tr, pr);
    const double d = 2 * xm - 1;
    return xm * Ammonia->CprLiq(tr, pr) + (1 - xm) * Water->CprLiq(tr, pr) +
           xm * (1 - xm) * (h.H1t + h.H2t * d + h.H3t * d * d);
}

double TNH3H2O::dhLdPr(double tr, double pr, double xm) const {
    const double d = 2 * xm - 1;
    return xm * Ammonia->dHrLiqdPr(tr, pr) + (1 - xm) * Water->dHrLiqdPr(tr, pr) +
           xm * (1 - xm) * (E[2] + E[8] * d + E[14] * d * d);
}

double TNH3H2O::dhLdx(double tr, double pr, double xm) const {
    const TExcessEnthalpy h = ExcessEnthalpy(E, tr, pr);
    const double d = 2 * xm - 1;
    return Ammonia->HrLiq(tr, pr) - Water->HrLiq(tr, pr) + (1 - 2 * xm) * (h.H1 + h.H2 * d + h.H3 * d * d) +
           xm * (1 - xm) * (2 * h.H2 + 4 * h.H3 * d);
}

double TNH3H2O::dhVdTr(double tr, double pr, double ym) const {
    return ym * Ammonia->CprVap(tr, pr) + (1 - ym) * Water->CprVap(tr, pr);
}

double TNH3H2O::dhVdPr(double tr, double pr, double ym) const {
    return ym * Ammonia->dHrVapdPr(tr, pr) + (1 - ym) * Water->dHrVapdPr(tr, pr);
}

double TNH3H2O::dhVdy(double tr, double pr, double /*ym*/) const {
    return Ammonia->HrVap(tr, pr) - Water->HrVap(tr, pr);
}

double TNH3H2O::dsLdTr(double tr, double pr, double xm) const {
    const TExcess e = Excess(E, tr, pr);
    const double d = 2 * xm - 1;
    return xm * Ammonia->dSrLiqdTr(tr, pr) + (1 - xm) * Water->dSrLiqdTr(tr, pr) -
           xm * (1 - xm) * (e.F1tt + e.F2tt * d + e.F3tt * d * d);
}

double TNH3H2O::dsLdx(double tr, double pr, double xm) const {
    const TExcess e = Excess(E, tr, pr);
    const double d = 2 * xm - 1;
    return Ammonia->SrLiq(tr, pr) - Water->SrLiq(tr, pr) - std::log(xm / (1 - xm)) -
           ((1 - 2 * xm) * (e.F1t + e.F2t * d + e.F3t * d * d) + xm * (1 - xm) * (2 * e.F2t + 4 * e.F3t * d));
}

double TNH3H2O::dsVdTr(double tr, double pr, double ym) const {
    return ym * Ammonia->dSrVapdTr(tr, pr) + (1 - ym) * Water->dSrVapdTr(tr, pr);
}

double TNH3H2O::dsVdy(double tr, double pr, double ym) const {
    return Ammonia->SrVap(tr, pr) - Water->SrVap(tr, pr) - std::log(ym / (1 - ym));
}

// --- phase equilibrium ------------------------------------------------------------

TNH3H2O::TEquilibrium TNH3H2O::Equilibrium(double tr, double pr, double xm, double ym) const {
    TEquilibriumTerms terms(FluidConstants(), E);
    terms.SetTr(tr);
    terms.SetPr(pr);
    return terms.Evaluate(xm, ym);
}

void nh3detail::TEquilibriumTerms::SetTr(double tr) {
    if (current_ && tr == t_.Tr) return;
    t_.Set(tr);
    current_ = false;
}

void nh3detail::TEquilibriumTerms::SetPr(double pr) {
    if (current_ && pr == p_.Pr) return;
    p_.Set(pr);
    current_ = false;
}

void nh3detail::TEquilibriumTerms::SetPr(double pr, double lnPr) {
    if (current_ && pr == p_.Pr) return;
    p_.Set(pr, lnPr);
    current_ = false;
}

// The partial molar excess Gibbs energies of ammonia and water are (1 - x)^2.Phi1
// and x^2.Phi2; K1 and K2 are the equilibrium ratios y/x and (1 - y)/(1 - x).
TNH3H2OEquilibrium nh3detail::TEquilibriumTerms::Evaluate(double xm, double ym) {
    if (!current_) {
        g1_ = PhaseGap(constants_.ammonia, t_, p_);
        g2_ = PhaseGap(constants_.water, t_, p_);
        e_ = Excess(E_, t_.Tr, p_.Pr, t_.iT);
        current_ = true;
    }
    const TExcess& e = e_;

    const double c1 = 4 * xm - 1, c2 = (2 * xm - 1) * (6 * xm - 1);
    const double b1 = 4 * xm - 3, b2 = (2 * xm - 1) * (6 * xm - 5);
    const double Phi1 = e.F1 + e.F2 * c1 + e.F3 * c2;
    const double Phi2 = e.F1 + e.F2 * b1 + e.F3 * b2;
    const double Phi1t = e.F1t + e.F2t * c1 + e.F3t * c2;
    const double Phi2t = e.F1t + e.F2t * b1 + e.F3t * b2;
    const double Phi1p = e.F1p + e.F2p * c1 + e.F3p * c2;
    const double Phi2p = e.F1p + e.F2p * b1 + e.F3p * b2;
    const double Phi1x = 4 * e.F2 + e.F3 * (24 * xm - 8);
    const double Phi2x = 4 * e.F2 + e.F3 * (24 * xm - 16);

    const double ox = 1 - xm;
    // Exponents A/Tr of K = exp(A/Tr) and the derivatives of A.
    const double A1 = g1_.dG - ox * ox * Phi1;
    const double A1t = g1_.dS - ox * ox * Phi1t;
    const double A1p = g1_.dV - ox * ox * Phi1p;
    const double A1x = 2 * ox * Phi1 - ox * ox * Phi1x;
    const double A2 = g2_.dG - xm * xm * Phi2;
    const double A2t = g2_.dS - xm * xm * Phi2t;
    const double A2p = g2_.dV - xm * xm * Phi2p;
    const double A2x = -2 * xm * Phi2 - xm * xm * Phi2x;

    const double tr = t_.Tr, iT = t_.iT;
    const double K1 = std::exp(A1 * iT);
    const double K2 = std::exp(A2 * iT);
    const double k1 = K1 * iT, k2 = K2 * iT;  // K/Tr
    const double K1t = k1 * (A1t * tr - A1) * iT, K1p = k1 * A1p, K1x = k1 * A1x;
    const double K2t = k2 * (A2t * tr - A2) * iT, K2p = k2 * A2p, K2x = k2 * A2x;

    TNH3H2OEquilibrium r;
    r.R1 = xm - ym * K1;
    r.R2 = (1 - xm) - (1 - ym) * K2;
    r.dR1 = {-ym * K1t, -ym * K1p, 1 - ym * K1x, -K1};
    r.dR2 = {-(1 - ym) * K2t, -(1 - ym) * K2p, -1 - (1 - ym) * K2x, K2};
    return r;
}

// --- dimensional phase properties ---------------------------------------------------

double TNH3H2O::HLiq(double T, double p, double xw) {
    const double xm = MassToMole(xw);
    M = MolarMassMix(xm);
    return hL(T / 100, p / 1000, xm) * kR100 / M;
}

double TNH3H2O::HVap(double T, double p, double yw) {
    const double ym = MassToMole(yw);
    M = MolarMassMix(ym);
    return hV(T / 100, p / 1000, ym) * kR100 / M;
}

double TNH3H2O::SLiq(double T, double p, double xw) {
    const double xm = MassToMole(xw);
    M = MolarMassMix(xm);
    return sL(T / 100, p / 1000, xm) * kR / M;
}

double TNH3H2O::SVap(double T, double p, double yw) {
    const double ym = MassToMole(yw);
    M = MolarMassMix(ym);
    return sV(T / 100, p / 1000, ym) * kR / M;
}

double TNH3H2O::RhoLiq(double T, double p, double xw) {
    const double xm = MassToMole(xw);
    M = MolarMassMix(xm);
    return M * 1000 / (kR100 * vL(T / 100, p / 1000, xm));
}

// --- saturation -------------------------------------------------------------------

namespace {

// The variables of the equilibrium R1 = R2 = 0 that a saturation operation may
// solve for. A pressure is solved through ln Pr (stays positive), a composition
// through the tanh unknown (stays inside (0, 1)).
enum class TUnknown { Tr, LnPr, X, Y };

double ToUnknown(TUnknown k, double value) {
    switch (k) {
        case TUnknown::Tr: return value;
        case TUnknown::LnPr: return std::log(value);
        default: return UFromFraction(value);
    }
}

double FromUnknown(TUnknown k, double u) {
    switch (k) {
        case TUnknown::Tr: return u;
        case TUnknown::LnPr: return std::exp(u);
        default: return FractionFromU(u);
    }
}

// Writes the decoded value into the model's working field.
void Store(TNH3H2O& m, TUnknown k, double value) {
    switch (k) {
        case TUnknown::Tr: m.Tr = value; break;
        case TUnknown::LnPr: m.Pr = value; break;
        case TUnknown::X: m.x = value; break;
        case TUnknown::Y: m.y = value; break;
    }
}

// Derivative of a residual with respect to the unknown (chain rule through the
// transformation), from its partial derivatives in Tr, Pr, x, y.
double Column(TUnknown k, const std::array<double, 4>& d, double u, double value) {
    switch (k) {
        case TUnknown::Tr: return d[0];
        case TUnknown::LnPr: return d[1] * value;
        case TUnknown::X: return d[2] * FractionSlope(u);
        case TUnknown::Y: return d[3] * FractionSlope(u);
    }
    return 0;
}

// Solves the equilibrium for the unknowns a and b, the two other variables held
// in the working fields, from the physical starting values startA and startB.
// Reports a failure to the user; a last iterate that is not a number counts as
// a failure too. Returns whether the solve converged, and the decoded unknowns.
bool SolveSaturation(TNH3H2O& m, TUnknown a, TUnknown b, int maxIter, double startA, double startB,
                     double& resultA, double& resultB) {
    TSolverVector u{};
    u[1] = ToUnknown(a, startA);
    u[2] = ToUnknown(b, startB);
    // A variable that is not solved for keeps its working value throughout, and
    // so do the terms that depend on it alone.
    TEquilibriumTerms terms(m.FluidConstants(), m.E);
    const bool trFree = a == TUnknown::Tr || b == TUnknown::Tr;
    const bool prFree = a == TUnknown::LnPr || b == TUnknown::LnPr;
    if (!trFree) terms.SetTr(m.Tr);
    if (!prFree) terms.SetPr(m.Pr);
    auto system = [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        const double va = FromUnknown(a, v[1]), vb = FromUnknown(b, v[2]);
        Store(m, a, va);
        Store(m, b, vb);
        if (trFree) terms.SetTr(m.Tr);
        if (prFree) terms.SetPr(m.Pr, a == TUnknown::LnPr ? v[1] : v[2]);  // the unknown is ln Pr
        const TNH3H2O::TEquilibrium r = terms.Evaluate(m.x, m.y);
        F[1] = r.R1;
        F[2] = r.R2;
        J[1][1] = Column(a, r.dR1, v[1], va);
        J[1][2] = Column(b, r.dR1, v[2], vb);
        J[2][1] = Column(a, r.dR2, v[1], va);
        J[2][2] = Column(b, r.dR2, v[2], vb);
    };
    std::uint8_t iterations = 0;
    bool ok = NewtonRaphson(2, maxIter, 1e-6, u, iterations, system);
    resultA = FromUnknown(a, u[1]);
    resultB = FromUnknown(b, u[2]);
    ok = ok && std::isfinite(resultA) && std::isfinite(resultB);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    return ok;
}

// Saturation pressures of the pure components used for starting values, each
// taken on the stretch of its saturation line that PSat finds (water, as a
// start, no lower than 274 K).
double StartPSatAmmonia(TPureFluid& ammonia, double T) { return ammonia.PSatClamped(T); }
double StartPSatWater(TPureFluid& water, double T) { return water.PSatClamped(std::max(T, 274.0)); }

// Ideal-solution (Raoult) bubble point of liquid x (mole fraction) at p:
// x.PSat1(T) + (1 - x).PSat2(T) = p, sought between a little above ammonia's
// triple point and what water can reach. False when p lies outside what that
// range gives (or is not a number): there is then no ideal start. T in K; yOut
// is the ideal vapour, kept off the pure components so that its tanh unknown
// stays finite.
bool IdealBubbleTemperature(TPureFluid& ammonia, TPureFluid& water, double p, double x, double& TOut,
                            double& yOut) {
    // ln(x.PSat1 + (1 - x).PSat2) - ln p rises with T and is close to linear in
    // 1/T (Clausius-Clapeyron): regula falsi on 1/T (Illinois variant).
    auto g = [&](double T) {
        return std::log(x * StartPSatAmmonia(ammonia, T) + (1 - x) * StartPSatWater(water, T)) - std::log(p);
    };
    double Ta = ammonia.TSatMin(), Tb = 640.0;
    double ga = g(Ta), gb = g(Tb);
    if (!(ga < 0 && gb > 0)) return false;
    double T = Ta;
    int side = 0;
    for (int k = 0; k < 60 && Tb - Ta > 1e-9 * Tb; ++k) {
        T = 1 / (1 / Tb - gb * (1 / Tb - 1 / Ta) / (gb - ga));
        if (!(T > Ta && T < Tb)) T = (Ta + Tb) / 2;
        const double gT = g(T);
        if (std::fabs(gT) < 1e-12) break;
        if (gT < 0) {
            Ta = T;
            ga = gT;
            if (side == -1) gb /= 2;
            side = -1;
        } else {
            Tb = T;
            gb = gT;
            if (side == 1) ga /= 2;
            side = 1;
        }
    }
    TOut = T;
    yOut = std::clamp(x * StartPSatAmmonia(ammonia, T) / p, 1e-6, 1 - 1e-6);
    return true;
}

}  // namespace

void TNH3H2O::SatTP(double T, double p, double& xOut, double& yOut) {
    // Outside the range between the boiling points of the pure components at p
    // there is no two-phase mixture.
    // (Beyond the pressures of their saturation lines, the ends of the lines: above
    // the critical pressure a component does not boil, below the triple pressure
    // its liquid would be frozen.)
    const double TNH3 = Ammonia->TSatClamped(p);
    const double TH2O = Water->TSatClamped(p);
    if (T < TNH3) {
        ShowMessage("T < TNH3");
        return;
    }
    if (T > TH2O) {
        ShowMessage("T > TH2O");
        return;
    }
    Tr = T / 100;
    Pr = p / 1000;
    double xm = 0, ym = 0;
    if (T > 370)
        SolveSaturation(*this, TUnknown::X, TUnknown::Y, 127, 0.2, 0.7, xm, ym);
    else
        SolveSaturation(*this, TUnknown::X, TUnknown::Y, 127, 0.5, 0.9, xm, ym);
    xOut = MoleToMass(xm);
    yOut = MoleToMass(ym);
}

void TNH3H2O::SatTX(double T, double xw, double& pOut, double& yOut) {
    Tr = T / 100;
    x = MassToMole(xw);
    // Raoult's law.
    const double p1 = StartPSatAmmonia(*Ammonia, T) * x;
    const double p2 = StartPSatWater(*Water, T) * (1 - x);
    double PrSol = 0, ym = 0;
    SolveSaturation(*this, TUnknown::LnPr, TUnknown::Y, 127, (p1 + p2) / 1000, p1 / (p1 + p2), PrSol, ym);
    pOut = 1000 * PrSol;
    yOut = MoleToMass(ym);
}

void TNH3H2O::SatPX(double p, double xw, double& TOut, double& yOut) {
    Pr = p / 1000;
    x = MassToMole(xw);
    double TrSol = 0, ym = 0;
    if (x > 0.1) {
        SolveSaturation(*this, TUnknown::Tr, TUnknown::Y, 100, Ammonia->TSatClamped(p) / 100, x, TrSol, ym);
    } else {
        // A dilute liquid boils near pure water, but started there with y = x the
        // Newton iteration misses the ammonia-rich vapour. When it fails, start
        // again from the ideal-solution bubble point of the same liquid; the user
        // sees only what that second solve reports. Where there is no ideal
        // bubble point to start from, the first solve's failure stands, and it is
        // run again for the user to see.
        const double TrStart = Water->TSatClamped(p) / 100;
        bool ok = false;
        {
            ScopedMessageSink first(ScopedMessageSink::Policy::Drop);
            ok = SolveSaturation(*this, TUnknown::Tr, TUnknown::Y, 100, TrStart, x, TrSol, ym);
        }
        if (!ok) {
            double TIdeal = 0, yIdeal = 0;
            if (IdealBubbleTemperature(*Ammonia, *Water, p, x, TIdeal, yIdeal))
                SolveSaturation(*this, TUnknown::Tr, TUnknown::Y, 100, TIdeal / 100, yIdeal, TrSol, ym);
            else
                SolveSaturation(*this, TUnknown::Tr, TUnknown::Y, 100, TrStart, x, TrSol, ym);
        }
    }
    TOut = 100 * TrSol;
    yOut = MoleToMass(ym);
}

void TNH3H2O::SatTY(double T, double yw, double& pOut, double& xOut) {
    Tr = T / 100;
    y = MassToMole(yw);
    double PrSol = 0, xm = 0;
    // Started from pure ammonia's saturation pressure at T (unclamped) and x = y/2.
    // From there Newton may fail (a rich vapour near or above ammonia's critical
    // temperature) or run to a second root of the equations whose pressure lies
    // above pure ammonia's vapour pressure (its critical pressure above its
    // critical temperature), which no dew point of this mixture can reach
    // (ammonia is the more volatile component throughout). Either way, start again
    // from the ideal-solution dew point 1/p = y/PSat1 + (1 - y)/PSat2 and let the
    // user see only what that second solve reports.
    const double pSat1 = Ammonia->PSatClamped(T);
    ScopedMessageSink first(ScopedMessageSink::Policy::Drop);
    bool ok = SolveSaturation(*this, TUnknown::LnPr, TUnknown::X, 100, pSat1 * y / 1000, y / 2, PrSol, xm);
    first.End();
    if (ok && 1000 * PrSol > 1.001 * pSat1) ok = false;
    if (!ok) {
        const double p1 = StartPSatAmmonia(*Ammonia, T), p2 = StartPSatWater(*Water, T);
        const double pIdeal = 1 / (y / p1 + (1 - y) / p2);
        const double xIdeal = std::clamp(y * pIdeal / p1, 1e-6, 1 - 1e-6);
        SolveSaturation(*this, TUnknown::LnPr, TUnknown::X, 100, pIdeal / 1000, xIdeal, PrSol, xm);
    }
    pOut = 1000 * PrSol;
    xOut = MoleToMass(xm);
}

void TNH3H2O::SatPY(double p, double yw, double& TOut, double& xOut) {
    Pr = p / 1000;
    y = MassToMole(yw);
    double TrSol = 0, xm = 0;
    const double TStart = (y > 0.1 ? Ammonia->TSatClamped(p) : Water->TSatClamped(p)) / 100;
    SolveSaturation(*this, TUnknown::Tr, TUnknown::X, 127, TStart, y / 1.5, TrSol, xm);
    TOut = 100 * TrSol;
    xOut = MoleToMass(xm);
}

}  // namespace kelvara
