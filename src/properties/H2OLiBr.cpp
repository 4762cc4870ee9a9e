// SPDX-License-Identifier: GPL-3.0-or-later
// Water-lithium bromide solution: free energy of the liquid, its derivatives, and the
// saturation states (equality of the partial specific free energy of water in the
// solution with that of water vapour).

#include "properties/H2OLiBr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/Units.h"
#include "messages/Messages.h"
#include "solver/Solver.h"

namespace kelvara {

namespace {

// The eight temperature functions of the free energy, G = sum gi(x).fi(T) + p.v:
// 1, T, T^2, T^3, T^4, 1/(T - T0), ln T, T.ln T. Each form below applies one linear
// operation to that sum, with the composition coefficients a[i] given.
struct Forms {
    // G itself.
    template <class A, class Tt>
    static double Gibbs(const A& a, const Tt& t) {
        return a[0] + a[1] * t.T + a[2] * t.T2 + a[3] * t.T3 + a[4] * t.T4 + a[5] / t.d + a[6] * t.lnT +
               a[7] * t.T * t.lnT;
    }
    // G - T.dG/dT.
    template <class A, class Tt>
    static double Enthalpy(const A& a, const Tt& t) {
        return a[0] - a[2] * t.T2 - 2 * a[3] * t.T3 - 3 * a[4] * t.T4 + a[5] * (1 / t.d + t.T / (t.d * t.d)) +
               a[6] * (t.lnT - 1) - a[7] * t.T;
    }
    // dG/dT.
    template <class A, class Tt>
    static double dT(const A& a, const Tt& t) {
        return a[1] + 2 * a[2] * t.T + 3 * a[3] * t.T2 + 4 * a[4] * t.T3 - a[5] / (t.d * t.d) + a[6] / t.T +
               a[7] * (t.lnT + 1);
    }
    // d(G - T.dG/dT)/dT.
    template <class A, class Tt>
    static double Cp(const A& a, const Tt& t) {
        return -2 * a[2] * t.T - 6 * a[3] * t.T2 - 12 * a[4] * t.T3 - 2 * t.T * a[5] / (t.d * t.d * t.d) +
               a[6] / t.T - a[7];
    }
};

}  // namespace

TH2OLiBr::TH2OLiBr() : Water(std::make_unique<TPureFluid>("H2O")) {
    // Yuan and Herold (2005), free energy in kJ/kg with T in K and x in percent LiBr.
    g0 = {5506.219979, 521.3228937, 7.774930356, -0.04575233382, -579.2935726};
    g1 = {145.2749674, -0.4984840771, 0.0883691918, -0.0004870995781, -2.905161205};
    g2 = {0.02648364473, -0.002311041091, 7.55973662e-06, -3.763934193e-08, 0.001176240649};
    g3 = {-8.52651695e-06, 1.320154794e-06, 2.791995438e-11, 0, -8.511514931e-07};
    g4 = {-3.840447174e-11, 2.625469387e-11, 0, 0, 0};
    g5 = {-51.59906276, 1.114573398, 0, 0, 0};
    g6 = {-2183.429482, -126.6985094, -2.364551372, 0.01389414858, 158.3405426};
    g7 = {-22.67095847, 0.2983764494, -0.01259393234, 6.849632068e-05, 0.2767986853};
    c0 = 0.001176741611;
    c1 = -1.002511661e-05;
    c2 = -1.695735875e-08;
    c3 = -1.497186905e-06;
    c4 = 2.538176345e-08;
    c5 = 5.815811591e-11;
    c6 = 3.057997846e-09;
    c7 = -5.129589007e-11;
    T0 = 220.0;
}

TH2OLiBr::~TH2OLiBr() = default;

// --- free energy and its derivatives ------------------------------------------------

TH2OLiBr::TTemp TH2OLiBr::Temp(double Tk) const {
    TTemp t;
    t.T = Tk;
    t.T2 = Tk * Tk;
    t.T3 = t.T2 * Tk;
    t.T4 = t.T2 * t.T2;
    t.d = Tk - T0;
    t.lnT = std::log(Tk);
    return t;
}

TH2OLiBr::TConc TH2OLiBr::Conc(double xp) const {
    TConc c;
    c.x = xp;
    c.x2 = xp * xp;
    const double x3 = c.x2 * xp;
    const double x01 = std::pow(xp, 0.1);
    const double x11 = std::pow(xp, 1.1);
    const TPolynome* const polys[8] = {&g0, &g1, &g2, &g3, &g4, &g5, &g6, &g7};
    for (int i = 0; i < 8; ++i) {
        const TPolynome& a = *polys[i];
        c.g[i] = a[0] + a[1] * xp + a[2] * c.x2 + a[3] * x3 + a[4] * x11;
        c.dg[i] = a[1] + 2 * a[2] * xp + 3 * a[3] * c.x2 + 1.1 * a[4] * x01;
        // Partial free energy of water takes gi - x.gi' and its derivative -x.gi''.
        c.gw[i] = a[0] - a[2] * c.x2 - 2 * a[3] * x3 - 0.1 * a[4] * x11;
        c.dgw[i] = -2 * a[2] * xp - 6 * a[3] * c.x2 - 0.11 * a[4] * x01;
    }
    return c;
}

double TH2OLiBr::Volume(const TTemp& t, double xp) const {
    const double x2 = xp * xp;
    return c0 + c1 * xp + c2 * x2 + c3 * t.T + c4 * xp * t.T + c5 * x2 * t.T + c6 * t.T2 + c7 * xp * t.T2;
}

double TH2OLiBr::VolumeW(const TTemp& t, double xp) const {
    const double x2 = xp * xp;
    return c0 - c2 * x2 + c3 * t.T - c5 * x2 * t.T + c6 * t.T2;
}

double TH2OLiBr::Enthalpy(const TTemp& t, const TConc& c, double pk) const {
    return Forms::Enthalpy(c.g, t) + pk * (c0 + c1 * c.x + c2 * c.x2 - c6 * t.T2 - c7 * c.x * t.T2);
}

double TH2OLiBr::Entropy(const TTemp& t, const TConc& c, double pk) const {
    return -Forms::dT(c.g, t) - pk * (c3 + c4 * c.x + c5 * c.x2 + 2 * c6 * t.T + 2 * c7 * c.x * t.T);
}

double TH2OLiBr::Cp(const TTemp& t, const TConc& c, double pk) const {
    return Forms::Cp(c.g, t) - 2 * pk * t.T * (c6 + c7 * c.x);
}

double TH2OLiBr::Mu(const TTemp& t, const TConc& c, double pk) const {
    return Forms::Gibbs(c.gw, t) + pk * VolumeW(t, c.x);
}

double TH2OLiBr::dMudT(const TTemp& t, const TConc& c, double pk) const {
    return Forms::dT(c.gw, t) + pk * (c3 - c5 * c.x2 + 2 * c6 * t.T);
}

double TH2OLiBr::dMudx(const TTemp& t, const TConc& c, double pk) const {
    return Forms::Gibbs(c.dgw, t) + pk * (-2 * c2 * c.x - 2 * c5 * c.x * t.T);
}

double TH2OLiBr::dHdx(const TTemp& t, const TConc& c, double pk) const {
    return Forms::Enthalpy(c.dg, t) + pk * (c1 + 2 * c2 * c.x - c7 * t.T2);
}

double TH2OLiBr::dSdx(const TTemp& t, const TConc& c, double pk) const {
    return -Forms::dT(c.dg, t) - pk * (c4 + 2 * c5 * c.x + 2 * c7 * t.T);
}

double TH2OLiBr::GibbsLiq(double Tk, double pk, double xp) const {
    const TTemp t = Temp(Tk);
    return Forms::Gibbs(Conc(xp).g, t) + pk * Volume(t, xp);
}

double TH2OLiBr::VolumeLiq(double Tk, double xp) const {
    return Volume(Temp(Tk), xp);
}

double TH2OLiBr::CpLiq(double Tk, double pk, double xp) const {
    return Cp(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::dHLiqdx(double Tk, double pk, double xp) const {
    return dHdx(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::dSLiqdx(double Tk, double pk, double xp) const {
    return dSdx(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::MuWater(double Tk, double pk, double xp) const {
    return Mu(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::Equilibre(double Tk, double pk, double xp, double& dFdT, double& dFdp, double& dFdx) const {
    const TTemp t = Temp(Tk);
    const TConc c = Conc(xp);
    dFdT = -Water->EntropyVap(Tk, pk) - dMudT(t, c, pk);
    dFdp = Water->VolumeVap(Tk, pk) - VolumeW(t, xp);
    dFdx = -dMudx(t, c, pk);
    return Water->GibbsVap(Tk, pk) - Mu(t, c, pk);
}

double TH2OLiBr::FractionMolaireLiBr(double xp) const {
    const double nLiBr = xp / MolarMassLiBr;
    return nLiBr / ((100 - xp) / Water->MolarMass + nLiBr);
}

double TH2OLiBr::HLiq(double Tk, double pk, double xp) {
    return Enthalpy(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::SLiq(double Tk, double pk, double xp) {
    return Entropy(Temp(Tk), Conc(xp), pk);
}

double TH2OLiBr::RhoLiq(double Tk, double /*p*/, double xp) {
    return 1 / Volume(Temp(Tk), xp);
}

double TH2OLiBr::HVap(double Tk, double pk, double /*y*/) {
    return Water->EnthalpyVap(Tk, pk);
}

double TH2OLiBr::SVap(double Tk, double pk, double /*y*/) {
    return Water->EntropyVap(Tk, pk);
}

// --- crystallisation line ------------------------------------------------------------

double TH2OLiBr::TCristallisation(double xp) const {
    // Piecewise fit of the solubility limit (ice below 20 %, then the successive hydrates).
    double theta;  // degC
    if (xp < 0)
        theta = 600;
    else if (xp < 20)
        theta = -0.1 * xp - 0.025 * xp * xp;
    else if (xp < 39.2)
        theta = 2.43369565217391 * xp - 24.804347826087 - 0.0896739130434783 * xp * xp;
    else if (xp < 49.2)
        theta = 15.3685385878489 * xp - 434.48275862069 - 0.15303776683087 * xp * xp;
    else if (xp < 57.37)
        theta = 41.6625287356322 * xp - 1286.15172413793 - 0.335632183908046 * xp * xp;
    else if (xp < 65.16)
        theta = 39.043 * xp - 0.2748 * xp * xp - 1336.1;
    else
        theta = 1565.7 * xp - 21.843 * xp * xp + 0.10204 * xp * xp * xp - 37468;
    return theta + kZeroCelsius;
}

// --- saturation states -----------------------------------------------------------------

void TH2OLiBr::SatTP(double Tk, double pk, double& xOut, double& yOut) {
    T = Tk;
    p = pk;
    const TTemp t = Temp(T);
    const double gVap = Water->GibbsVap(T, p);  // fixed while x is sought
    auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
        x = PercentFromU(u[1]);
        const TConc c = Conc(x);
        F[1] = gVap - Mu(t, c, p);
        J[1][1] = -dMudx(t, c, p) * dPercentdU(u[1]);
    };
    TSolverVector u{};
    u[1] = 0;  // x = 50 %
    std::uint8_t iterations = 0;
    const bool ok = NewtonRaphson(1, 127, 1e-8, u, iterations, system);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    // The concentration of the last residual evaluation, not of the final step.
    xOut = x;
    yOut = 0;
}

void TH2OLiBr::SatTX(double Tk, double xp, double& pOut, double& yOut) {
    T = Tk;
    x = xp;
    // Raoult's law on the mole fraction gives the start; water's saturation pressure is
    // taken no lower than 274 K, where its search finds the liquid-vapour branch, and
    // no higher than its critical temperature.
    const double p0 = Water->PSatClamped(std::max(T, 274.0)) * (1 - FractionMolaireLiBr(x));
    if (!(x > 1e-8)) {
        pOut = p0;
        yOut = 0;
        return;
    }
    const TTemp t = Temp(T);
    const TConc c = Conc(x);
    const double muT = Forms::Gibbs(c.gw, t);  // pressure-independent part of the water potential
    const double vw = VolumeW(t, x);
    auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
        p = std::exp(u[1]);
        F[1] = Water->GibbsVap(T, p) - (muT + p * vw);
        J[1][1] = (Water->VolumeVap(T, p) - vw) * p;
    };
    TSolverVector u{};
    u[1] = std::log(p0);
    std::uint8_t iterations = 0;
    const bool ok = NewtonRaphson(1, 127, 1e-8, u, iterations, system);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    pOut = std::exp(u[1]);
    yOut = 0;
}

void TH2OLiBr::SatPX(double pk, double xp, double& TOut, double& yOut) {
    p = pk;
    x = xp;
    double Tstart;
    if (x <= 1e-8 && p > 0.7) {
        // Pure water (the state functions raise w to 1e-8): its own boiling point
        // (above the pressure of its critical point, the end of its saturation line).
        Tstart = Water->TSatClamped(p);
    } else {
        // Below 0.7 kPa water would boil under the triple point: start on the
        // crystallisation line, where the solution is still liquid.
        Tstart = TCristallisation(x);
        if (Tstart < 250) Tstart = 250;
    }
    if (!(x > 1e-8)) {
        TOut = Tstart;
        yOut = 0;
        return;
    }
    const TConc c = Conc(x);
    auto system = [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        T = v[1];
        const TTemp t = Temp(T);
        F[1] = Water->GibbsVap(T, p) - Mu(t, c, p);
        J[1][1] = -Water->EntropyVap(T, p) - dMudT(t, c, p);
    };
    TSolverVector v{};
    v[1] = Tstart;
    std::uint8_t iterations = 0;
    const bool ok = NewtonRaphson(1, 127, 1e-8, v, iterations, system);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    TOut = v[1];
    yOut = 0;
}

// The vapour is pure water: no dew line to follow, no state at fixed T to search.
void TH2OLiBr::SatTY(double, double, double&, double&) {
    ShowMessage("Fonction non disponible");
}
void TH2OLiBr::SatPY(double, double, double&, double&) {
    ShowMessage("Fonction non disponible");
}
void TH2OLiBr::EtatTHW(double, double, double, double&, double&, double&, double&) {
    ShowMessage("Fonction non disponible");
}
void TH2OLiBr::EtatTPW(double, double, double, double&, double&, double&) {
    ShowMessage("Fonction non disponible");
}

}  // namespace kelvara
