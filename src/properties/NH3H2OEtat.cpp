// SPDX-License-Identifier: GPL-3.0-or-later
// Flash-type state functions of the ammonia-water mixture (state of a known
// overall composition from two other properties) and the chart curves.

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/Units.h"
#include "properties/NH3H2O.h"
#include "properties/NH3H2ODetail.h"
#include "solver/Solver.h"

namespace kelvara {

using nh3detail::FractionFromU;
using nh3detail::FractionSlope;
using nh3detail::UFromFraction;

namespace {

constexpr double kR100 = 0.8314;  // R * 100 K, kJ/mol
constexpr double kR = 0.008314;   // R, kJ/(mol.K)

// Below this molar vapour fraction the state is a liquid, from 1 - this a vapour.
constexpr double kQLiquid = 1e-6;
constexpr double kQVapour = 0.999999;

// The two properties a state function may hold fixed besides the composition,
// and which variable is free.
enum class TTarget { Enthalpy, Entropy };
enum class TFree { Temperature, Pressure };  // Tr, or ln Pr

// One phase of composition z (the model's working z): the free variable such that
// the property of that phase equals the target. Returns the final unknown (Tr or ln Pr).
double SolveOnePhase(TNH3H2O& m, bool liquid, TTarget target, TFree free, double start) {
    TSolverVector u{};
    u[1] = start;
    auto system = [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        if (free == TFree::Temperature)
            m.Tr = v[1];
        else
            m.Pr = std::exp(v[1]);
        const double zz = m.z;
        if (target == TTarget::Enthalpy) {
            if (liquid) {
                F[1] = m.hr - m.hL(m.Tr, m.Pr, zz);
                J[1][1] = free == TFree::Temperature ? -m.dhLdTr(m.Tr, m.Pr, zz) : -m.Pr * m.dhLdPr(m.Tr, m.Pr, zz);
            } else {
                F[1] = m.hr - m.hV(m.Tr, m.Pr, zz);
                J[1][1] = free == TFree::Temperature ? -m.dhVdTr(m.Tr, m.Pr, zz) : -m.Pr * m.dhVdPr(m.Tr, m.Pr, zz);
            }
        } else {
            // Entropy targets are only sought at fixed pressure.
            F[1] = m.sr - (liquid ? m.sL(m.Tr, m.Pr, zz) : m.sV(m.Tr, m.Pr, zz));
            J[1][1] = -(liquid ? m.dsLdTr(m.Tr, m.Pr, zz) : m.dsVdTr(m.Tr, m.Pr, zz));
        }
    };
    std::uint8_t iterations = 0;
    const bool ok = NewtonRaphson(1, 100, 1e-6, u, iterations, system);
    // A last iterate that is not a number is no solution either.
    ReportSolverFailure(ok && std::isfinite(u[1]), static_cast<std::int8_t>(iterations));
    return u[1];
}

struct TTwoPhase {
    double free;  // Tr or ln Pr
    double q;     // molar vapour fraction
    double x, y;  // ammonia mole fractions of liquid and vapour
};

// Liquid and vapour in equilibrium whose mixture has the working composition z
// and the target property: unknowns free variable, q, x and y (the three fractions
// through tanh, so that they stay inside 0..1).
TTwoPhase SolveTwoPhase(TNH3H2O& m, TTarget target, TFree free, const TTwoPhase& start) {
    TSolverVector u{};
    u[1] = start.free;
    u[2] = UFromFraction(start.q);
    u[3] = UFromFraction(start.x);
    u[4] = UFromFraction(start.y);
    // The variable that is not free keeps its working value throughout, and so do
    // the equilibrium terms that depend on it alone.
    nh3detail::TEquilibriumTerms terms(m.FluidConstants(), m.E);
    if (free == TFree::Temperature)
        terms.SetPr(m.Pr);
    else
        terms.SetTr(m.Tr);
    auto system = [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        if (free == TFree::Temperature) {
            m.Tr = v[1];
            terms.SetTr(m.Tr);
        } else {
            m.Pr = std::exp(v[1]);
            terms.SetPr(m.Pr, v[1]);
        }
        m.q = FractionFromU(v[2]);
        m.x = FractionFromU(v[3]);
        m.y = FractionFromU(v[4]);
        const double Tr = m.Tr, Pr = m.Pr, q = m.q, x = m.x, y = m.y;
        const double sq = FractionSlope(v[2]), sx = FractionSlope(v[3]), sy = FractionSlope(v[4]);

        double gl, gv, dgl1, dgv1, dglx, dgvy, goal;
        if (target == TTarget::Enthalpy) {
            goal = m.hr;
            gl = m.hL(Tr, Pr, x);
            gv = m.hV(Tr, Pr, y);
            if (free == TFree::Temperature) {
                dgl1 = m.dhLdTr(Tr, Pr, x);
                dgv1 = m.dhVdTr(Tr, Pr, y);
            } else {
                dgl1 = Pr * m.dhLdPr(Tr, Pr, x);
                dgv1 = Pr * m.dhVdPr(Tr, Pr, y);
            }
            dglx = m.dhLdx(Tr, Pr, x);
            dgvy = m.dhVdy(Tr, Pr, y);
        } else {
            goal = m.sr;
            gl = m.sL(Tr, Pr, x);
            gv = m.sV(Tr, Pr, y);
            dgl1 = m.dsLdTr(Tr, Pr, x);
            dgv1 = m.dsVdTr(Tr, Pr, y);
            dglx = m.dsLdx(Tr, Pr, x);
            dgvy = m.dsVdy(Tr, Pr, y);
        }
        const TNH3H2O::TEquilibrium r = terms.Evaluate(x, y);
        const int k = free == TFree::Temperature ? 0 : 1;
        const double scale = free == TFree::Temperature ? 1.0 : Pr;

        F[1] = goal - ((1 - q) * gl + q * gv);
        F[2] = m.z - ((1 - q) * x + q * y);
        F[3] = r.R1;
        F[4] = r.R2;
        J[1][1] = -((1 - q) * dgl1 + q * dgv1);
        J[1][2] = -(gv - gl) * sq;
        J[1][3] = -(1 - q) * dglx * sx;
        J[1][4] = -q * dgvy * sy;
        J[2][1] = 0;
        J[2][2] = -(y - x) * sq;
        J[2][3] = -(1 - q) * sx;
        J[2][4] = -q * sy;
        J[3][1] = r.dR1[k] * scale;
        J[3][2] = 0;
        J[3][3] = r.dR1[2] * sx;
        J[3][4] = r.dR1[3] * sy;
        J[4][1] = r.dR2[k] * scale;
        J[4][2] = 0;
        J[4][3] = r.dR2[2] * sx;
        J[4][4] = r.dR2[3] * sy;
    };
    std::uint8_t iterations = 0;
    bool ok = NewtonRaphson(4, 127, 1e-6, u, iterations, system);
    const TTwoPhase result{u[1], FractionFromU(u[2]), FractionFromU(u[3]), FractionFromU(u[4])};
    // A last iterate that is not a number is no solution either.
    ok = ok && std::isfinite(result.free) && std::isfinite(result.q) && std::isfinite(result.x) &&
         std::isfinite(result.y);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    return result;
}


// The phase found from the first estimate qe of the vapour fraction, solved from the
// matching start: the bubble state for a liquid, the dew state for a vapour, the given
// four-unknown start otherwise. z and M are those of the overall composition, taken
// before the saturation calls. Writes the mass results; returns the free variable.
double SolvePhases(TNH3H2O& m, TTarget target, TFree free, double z, double M, double qe, double liquidStart,
                   double vapourStart, const TTwoPhase& twoPhaseStart, double& xOut, double& yOut,
                   double& qOut) {
    if (qe < kQLiquid) {
        m.x = z;
        m.y = 0;
        m.q = 0;
        const double v = SolveOnePhase(m, true, target, free, liquidStart);
        xOut = m.MoleToMass(z);
        yOut = 0;
        qOut = 0;
        return v;
    }
    if (qe >= kQVapour) {
        m.x = 0;
        m.y = z;
        m.q = 1;
        const double v = SolveOnePhase(m, false, target, free, vapourStart);
        xOut = 0;
        yOut = m.MoleToMass(z);
        qOut = 1;
        return v;
    }
    m.x = twoPhaseStart.x;
    m.y = twoPhaseStart.y;
    const TTwoPhase s = SolveTwoPhase(m, target, free, twoPhaseStart);
    xOut = m.MoleToMass(s.x);
    yOut = m.MoleToMass(s.y);
    qOut = s.q * m.MolarMassMix(s.y) / M;
    return s.free;
}

}  // namespace

void TNH3H2O::EtatPHW(double p, double h, double w, double& TOut, double& xOut, double& yOut, double& qOut) {
    z = MassToMole(w);
    Pr = p / 1000;
    M = MolarMassMix(z);
    hr = M * h / kR100;
    const double Mz = M, zz = z;

    double Tb = 0, ybw = 0, Td = 0, xdw = 0;
    SatPX(p, w, Tb, ybw);
    SatPY(p, w, Td, xdw);
    const double yb = MassToMole(ybw), xd = MassToMole(xdw);

    Pr = p / 1000;
    const double hLb = hL(Tb / 100, Pr, zz), hVd = hV(Td / 100, Pr, zz);
    double qe;
    if (hLb > hr)
        qe = 0;
    else if (hVd >= hr)
        qe = (hr - hLb) / (hVd - hLb);
    else
        qe = 1;

    const double xs = (1 - qe) * zz + qe * xd, ys = (1 - qe) * yb + qe * zz;
    TOut = 100 * SolvePhases(*this, TTarget::Enthalpy, TFree::Temperature, zz, Mz, qe, Tb / 100, Td / 100,
                             {((1 - qe) * Tb + qe * Td) / 100, qe, xs, ys}, xOut, yOut, qOut);
}

void TNH3H2O::EtatTHW(double T, double h, double w, double& pOut, double& xOut, double& yOut, double& qOut) {
    z = MassToMole(w);
    Tr = T / 100;
    M = MolarMassMix(z);
    hr = M * h / kR100;
    const double Mz = M, zz = z;

    double pb = 0, ybw = 0, pd = 0, xdw = 0;
    SatTX(T, w, pb, ybw);
    SatTY(T, w, pd, xdw);
    const double yb = MassToMole(ybw), xd = MassToMole(xdw);

    Tr = T / 100;
    const double hLb = hL(Tr, pb / 1000, zz), hVd = hV(Tr, pd / 1000, zz);
    double qe;
    if (hLb > hr)
        qe = 0;
    else if (hVd >= hr)
        qe = (hr - hLb) / (hVd - hLb);
    else
        qe = 1;

    // A two-phase state starts between its bubble and dew states, in the
    // proportion its enthalpy gives (ln p between the two pressures).
    const double lnStart = (1 - qe) * std::log(pb / 1000) + qe * std::log(pd / 1000);
    const double xs = (1 - qe) * zz + qe * xd, ys = (1 - qe) * yb + qe * zz;
    pOut = 1000 * std::exp(SolvePhases(*this, TTarget::Enthalpy, TFree::Pressure, zz, Mz, qe, std::log(pb / 1000),
                                       std::log(pd / 1000), {lnStart, qe, xs, ys}, xOut, yOut, qOut));
}

void TNH3H2O::EtatPSW(double p, double s, double w, double& TOut, double& xOut, double& yOut, double& qOut) {
    z = MassToMole(w);
    Pr = p / 1000;
    M = MolarMassMix(z);
    sr = M * s / kR;
    const double Mz = M, zz = z;

    double Tb = 0, ybw = 0, Td = 0, xdw = 0;
    SatPX(p, w, Tb, ybw);
    SatPY(p, w, Td, xdw);
    const double yb = MassToMole(ybw), xd = MassToMole(xdw);

    Pr = p / 1000;
    const double sLb = sL(Tb / 100, Pr, zz), sVd = sV(Td / 100, Pr, zz);
    double qe;
    if (sLb > sr)
        qe = 0;
    else if (sVd >= sr)
        qe = (sr - sLb) / (sVd - sLb);
    else
        qe = 1;

    // As EtatPHW: a two-phase state starts between its bubble and dew states.
    const double xs = (1 - qe) * zz + qe * xd, ys = (1 - qe) * yb + qe * zz;
    TOut = 100 * SolvePhases(*this, TTarget::Entropy, TFree::Temperature, zz, Mz, qe, Tb / 100, Td / 100,
                             {((1 - qe) * Tb + qe * Td) / 100, qe, xs, ys}, xOut, yOut, qOut);
}

void TNH3H2O::EtatTPW(double T, double p, double w, double& xOut, double& yOut, double& qOut) {
    double pb = 0, yb = 0, pd = 0, xd = 0;
    SatTX(T, w, pb, yb);
    SatTY(T, w, pd, xd);
    if (p > pb) {
        qOut = 0;
        xOut = w;
        yOut = 0;
    } else if (p < pd) {
        qOut = 1;
        xOut = 0;
        yOut = w;
    } else {
        // SatTP writes nothing when T lies outside the boiling points of the pure
        // components at p: the caller's x and y then stand, and so does the lever
        // rule on them.
        SatTP(T, p, xOut, yOut);
        qOut = (w - xOut) / (yOut - xOut);
    }
}

// --- chart curves -------------------------------------------------------------------

void TNH3H2O::IsobareHW(double p, TIsobareHW& points) {
    for (int i = 0; i <= 100; ++i) {
        // Half of the points between 0.9 and 1, where the refrigerant lines lie.
        double w = i <= 50 ? 0.9 * i / 50 : 0.9 + 0.1 * (i - 50) / 50;
        w = std::fmin(std::fmax(w, 1e-6), 0.999999);
        double Tb = 0, yb = 0, Td = 0, xd = 0;
        SatPX(p, w, Tb, yb);
        SatPY(p, w, Td, xd);
        points[i] = {w, HLiq(Tb, p, w), HVap(Tb, p, yb), HVap(Td, p, w)};
    }
}

void TNH3H2O::IsothermeHW(double T, TIsothermeHW& points) {
    double lo = 1e-6, hi = 0.999999, other = 0;
    if (!(T > 332.7)) SatTP(T, 20, lo, other);
    if (T > 362.4) SatTP(T, 5000, hi, other);
    for (int i = 0; i <= 100; ++i) {
        const double w = lo + (hi - lo) * i / 100;
        double p = 0, y = 0;
        SatTX(T, w, p, y);
        points[i] = {w, RhoLiq(T, p, w)};
    }
}

void TNH3H2O::LigneIsoTitre(char kind, double w, TLigneIsoTitre& points) {
    if (kind != 'L' && kind != 'V') {
        // No such line: nothing to draw.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (auto& rec : points) rec = {nan, nan};
        return;
    }
    for (int i = 0; i <= 10; ++i) {
        const double p = 10 * std::pow(500.0, i / 10.0);  // 10 to 5000 kPa, geometric
        double T = 0, other = 0, TRef = 0;
        if (kind == 'L')
            SatPX(p, w, T, other);
        else
            SatPY(p, w, T, other);
        SatPX(p, 0.999999, TRef, other);
        points[i] = {T - kZeroCelsius, TRef - kZeroCelsius};
    }
}

}  // namespace kelvara
