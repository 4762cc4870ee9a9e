// SPDX-License-Identifier: GPL-3.0-or-later
// Water-lithium bromide: states from pressure and enthalpy or entropy, the
// crystallisation limit at a pressure, and the curves of the charts.

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/Units.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"
#include "solver/Solver.h"

namespace kelvara {

void TH2OLiBr::EtatPHW(double pk, double hk, double w, double& TOut, double& xOut, double& yOut,
                       double& qOut) {
    Etat(false, pk, hk, w, TOut, xOut, yOut, qOut);
}

void TH2OLiBr::EtatPSW(double pk, double sk, double w, double& TOut, double& xOut, double& yOut,
                       double& qOut) {
    Etat(true, pk, sk, w, TOut, xOut, yOut, qOut);
}

// The state is placed against two references at p: the boiling solution of the overall
// concentration w (below its enthalpy or entropy the solution is subcooled) and
// saturated water vapour (above it the vapour is superheated). In between, vapour
// (pure water) and a liquid richer in LiBr than w are in equilibrium.
void TH2OLiBr::Etat(bool entropy, double pk, double target, double w, double& TOut, double& xOut,
                    double& yOut, double& qOut) {
    p = pk;
    if (entropy)
        s = target;
    else
        h = target;
    if (w < 1e-8) w = 1e-8;

    double Tb = 0, yDummy = 0;
    SatPX(p, w, Tb, yDummy);
    x = w;  // overall concentration from here on
    const double Tw = Water->TSatClamped(p);  // saturated water vapour, the dew state
    const double bubble = entropy ? SLiq(Tb, p, w) : HLiq(Tb, p, w);
    const double dew = entropy ? Water->EntropyVap(Tw, p) : Water->EnthalpyVap(Tw, p);
    double qEstimate;
    if (bubble > target)
        qEstimate = 0;
    else if (dew >= target)
        qEstimate = 0.5;
    else
        qEstimate = 1;

    std::uint8_t iterations = 0;
    TSolverVector v{};

    if (qEstimate < 1e-8) {
        // Subcooled solution of concentration w.
        const TConc c = Conc(w);
        auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
            T = u[1];
            const TTemp t = Temp(T);
            if (entropy) {
                F[1] = target - Entropy(t, c, p);
                J[1][1] = -Cp(t, c, p) / T;
            } else {
                F[1] = target - Enthalpy(t, c, p);
                J[1][1] = -Cp(t, c, p);
            }
        };
        v[1] = Tb;
        const bool ok = NewtonRaphson(1, 100, 1e-8, v, iterations, system);
        ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
        T = v[1];
        xLiq = w;
        q = 0;
        TOut = T;
        xOut = w;
        yOut = 0;
        qOut = 0;
        return;
    }

    if (qEstimate >= 0.99999999) {
        // Superheated water vapour.
        auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
            T = u[1];
            if (entropy) {
                F[1] = target - Water->EntropyVap(T, p);
                J[1][1] = -Water->CpVap(T, p) / T;
            } else {
                F[1] = target - Water->EnthalpyVap(T, p);
                J[1][1] = -Water->CpVap(T, p);
            }
        };
        v[1] = Tw;
        const bool ok = NewtonRaphson(1, 100, 1e-8, v, iterations, system);
        ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
        T = v[1];
        xLiq = 0;
        q = 1;
        TOut = T;
        xOut = 0;
        yOut = 0;
        qOut = 1;
        return;
    }

    // Two phases: unknowns T, uq (vapour fraction) and ux (liquid concentration).
    // Equations: the energy (or entropy) balance, the LiBr balance (the vapour carries
    // none) and phase equilibrium of water.
    auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
        T = u[1];
        q = FractionFromU(u[2]);
        xLiq = PercentFromU(u[3]);
        const double dq = dFractiondU(u[2]);
        const double dx = dPercentdU(u[3]);
        const TTemp t = Temp(T);
        const TConc c = Conc(xLiq);
        if (entropy) {
            const double sl = Entropy(t, c, p), sv = Water->EntropyVap(T, p);
            F[1] = target - ((1 - q) * sl + q * sv);
            J[1][1] = -((1 - q) * Cp(t, c, p) / T + q * Water->CpVap(T, p) / T);
            J[1][2] = (sl - sv) * dq;
            J[1][3] = -(1 - q) * dSdx(t, c, p) * dx;
        } else {
            const double hl = Enthalpy(t, c, p), hv = Water->EnthalpyVap(T, p);
            F[1] = target - ((1 - q) * hl + q * hv);
            J[1][1] = -((1 - q) * Cp(t, c, p) + q * Water->CpVap(T, p));
            J[1][2] = (hl - hv) * dq;
            J[1][3] = -(1 - q) * dHdx(t, c, p) * dx;
        }
        F[2] = w - (1 - q) * xLiq;
        J[2][1] = 0;
        J[2][2] = xLiq * dq;
        J[2][3] = -(1 - q) * dx;
        F[3] = Water->GibbsVap(T, p) - Mu(t, c, p);
        J[3][1] = -Water->EntropyVap(T, p) - dMudT(t, c, p);
        J[3][2] = 0;
        J[3][3] = -dMudx(t, c, p) * dx;
    };
    v[1] = Tb;
    v[2] = 0;  // q = 0.5
    // The entropy form starts the liquid at 50 %, the enthalpy form at w.
    v[3] = entropy ? 0 : std::atanh(w / 50 - 1);
    const bool ok = NewtonRaphson(3, 100, 1e-8, v, iterations, system);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    T = v[1];
    q = FractionFromU(v[2]);
    xLiq = PercentFromU(v[3]);
    TOut = T;
    xOut = xLiq;
    yOut = 0;
    qOut = q;
}

double TH2OLiBr::XCristallisation(double pk) {
    p = pk;
    // Where the boiling line at p crosses the crystallisation line. Both sides are
    // averaged over x and x + 0.001 % and differentiated forward over that step: the
    // crystallisation fit is piecewise, the boiling temperature comes from a solve.
    constexpr double kStep = 0.001;
    auto system = [&](const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
        const double xa = PercentFromU(u[1]);
        const double xb = xa + kStep;
        const double Tca = TCristallisation(xa), Tcb = TCristallisation(xb);
        double Tsa = 0, Tsb = 0, y = 0;
        SatPX(pk, xa, Tsa, y);
        SatPX(pk, xb, Tsb, y);
        F[1] = (Tca + Tcb - Tsa - Tsb) / 2;
        J[1][1] = ((Tcb - Tca) - (Tsb - Tsa)) / kStep * dPercentdU(u[1]);
    };
    TSolverVector u{};
    u[1] = 0;  // x = 50 %
    std::uint8_t iterations = 0;
    const bool ok = NewtonRaphson(1, 127, 1e-8, u, iterations, system);
    ReportSolverFailure(ok, static_cast<std::int8_t>(iterations));
    return PercentFromU(u[1]);
}

// --- chart curves ----------------------------------------------------------------------

void TH2OLiBr::IsobareHW(double pk, TIsobareHW& points) {
    for (int i = 0; i <= 100; ++i) {
        const double xi = 0.7 * i;
        double Ti = 0, y = 0;
        SatPX(pk, xi, Ti, y);
        // Never below the crystallisation line (nor below 250 K, the fit's floor).
        double Tmin = TCristallisation(xi);
        if (Tmin < 250) Tmin = 250;
        if (Ti < Tmin) Ti = Tmin;
        const double hv = HVap(Ti, pk, xi);
        points[i] = {(100 - xi) / 100, HLiq(Ti, pk, xi), hv, hv};
    }
}

void TH2OLiBr::IsothermeHW(double Tk, TIsothermeHW& points) {
    double pw = 0, y = 0;
    SatTX(Tk, 0.0001, pw, y);
    // Above 200 kPa the curve starts at the solution that boils at 200 kPa.
    double xLow = 0.0001;
    if (!(pw <= 200)) SatTP(Tk, 200, xLow, y);
    double Ti = Tk;
    for (int i = 0; i <= 100; ++i) {
        const double xi = xLow + (70 - xLow) * i / 100;
        // Past the crystallisation line the curve follows it: the temperature is raised
        // and stays raised.
        const double Tc = TCristallisation(xi);
        if (Tc > Ti) Ti = Tc;
        double pi = 0;
        SatTX(Ti, xi, pi, y);
        points[i] = {(100 - xi) / 100, HLiq(Ti, pi, xi)};
    }
}

void TH2OLiBr::LigneIsoTitre(char kind, double w, TLigneIsoTitre& points) {
    double Tlow = TCristallisation(w);
    if (!(Tlow > 233)) Tlow = 233;
    double pmin = 0, y = 0;
    SatTX(Tlow, w, pmin, y);
    if (pmin < 0.005) pmin = 0.005;
    for (int i = 0; i <= 10; ++i) {
        // Geometric series of pressures from pmin to 400 kPa.
        const double pi = pmin * std::pow(400 / pmin, i / 10.0);
        double Tsol = std::numeric_limits<double>::quiet_NaN();
        if (kind == 'L') {
            SatPX(pi, w, Tsol, y);
            Tsol -= kZeroCelsius;
        } else {
            // Only the solution's boiling line exists: the vapour is pure water, so a dew
            // line cannot be drawn. SatPY says so and leaves the point empty.
            double xDummy = 0;
            SatPY(pi, w, Tsol, xDummy);
        }
        double Tref = 0;
        SatPX(pi, 0.0001, Tref, y);
        points[i] = {Tsol, Tref - kZeroCelsius};
    }
}

}  // namespace kelvara
