// SPDX-License-Identifier: GPL-3.0-or-later
// The GAX parts of the ammonia-water cycle: the absorber's hot section, the
// temperature profile of the GAX exchanger and the balancing on its pinch.

#include "cycles/NH3Cycle.h"

#include "messages/Messages.h"
#include "properties/NH3H2O.h"
#include "solver/Solver.h"

namespace kelvara {

void TNH3Cycle::CalculBrancheGAX(double r) {
    TEtat* p = Points.data();

    // Point 5: the poor solution throttled straight to the absorber pressure.
    SetFromH(p[5], PEvap, p[4].h, XPauvre);

    // Point 6: the poor solution leaves the GAX section at T6. Below its bubble
    // point it has absorbed vapour up to saturation; above, it is still flashing.
    TEtat& e6 = p[6];
    e6.P = PEvap;
    e6.T = p[5].T + Eff * (p[14].T - p[5].T);
    double Tb = 0, yb = 0;
    Mixture->SatPX(PEvap, XPauvre, Tb, yb);
    double xl = XPauvre, yv = 0, q6 = 0;
    if (e6.T > Tb) {
        e6.x = XPauvre;
        Mixture->EtatTPW(e6.T, PEvap, XPauvre, xl, yv, q6);
    } else {
        Mixture->SatTP(e6.T, PEvap, xl, yv);
        e6.x = xl;
        q6 = 0;
    }
    e6.q = q6;
    e6.h = Mixture->HLiq(e6.T, PEvap, xl) * (1 - q6) + Mixture->HVap(e6.T, PEvap, yv) * q6;
    e6.s = Mixture->SLiq(e6.T, PEvap, xl) * (1 - q6) + Mixture->SVap(e6.T, PEvap, yv) * q6;

    // Ammonia balance of the GAX section: the refrigerant vapour absorbed there.
    FractionGAX = FlowPauvre * (e6.x - XPauvre) / (p[13].x - e6.x);

    // Point 2: the rich solution takes up FlowPauvre.h5 + FractionGAX.h13
    // - (FlowPauvre + FractionGAX).h6.
    SetFromH(p[2], PCond, p[14].h + r * (p[5].h - e6.h) + (FractionGAX / FlowRiche) * (p[13].h - e6.h),
             XRiche);
}

void TNH3Cycle::CalculGAXProfil() {
    const TEtat* p = Points.data();
    double Tb = 0, yb = 0;
    Mixture->SatPX(PEvap, XPauvre, Tb, yb);
    const double u = (p[5].T - p[6].T) / 100;
    const double x13 = p[13].x;
    for (int i = 0; i < kProfilGAXPoints; ++i) {
        const double Ti = p[5].T - i * u;
        double Qi = 0;
        if (Ti > Tb) {
            // Still above its bubble point: the poor solution only cools.
            double xl = 0, yv = 0, q = 0;
            Mixture->EtatTPW(Ti, PEvap, XPauvre, xl, yv, q);
            Qi = FlowPauvre *
                 (p[5].h - (Mixture->HLiq(Ti, PEvap, xl) * (1 - q) + Mixture->HVap(Ti, PEvap, yv) * q));
        } else {
            // Absorbing: saturated liquid at Ti, with the vapour it has taken up.
            double xi = 0, yi = 0;
            Mixture->SatTP(Ti, PEvap, xi, yi);
            const double hl = Mixture->HLiq(Ti, PEvap, xi);
            const double mi = FlowPauvre * (xi - XPauvre) / (x13 - xi);
            Qi = FlowPauvre * (p[5].h - hl) + mi * (p[13].h - hl);
        }
        // Counter-current: the rich solution leaves at point 2 where the poor enters.
        double TRi = 0, xl = 0, yv = 0, q = 0;
        Mixture->EtatPHW(PCond, p[2].h - Qi / FlowRiche, XRiche, TRi, xl, yv, q);
        if (Ti - TRi < PincementGAX) PincementGAX = Ti - TRi;
        ProfilGAX.ProfilQ[i] = Qi;
        ProfilGAX.ProfilTPauvre[i] = Ti;
        ProfilGAX.ProfilTRiche[i] = TRi;
    }
    ProfileComputed = true;
}

void TNH3Cycle::Equilibrer(double target) {
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
    PincementCible = target;
    TSolverVector u{};
    u[1] = Eff;
    std::uint8_t iterations = 0;
    NewtonRaphson(1, 10, 0.01, u, iterations, [this](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        Eff = v[1];
        InitCycle();
        Calcul();
        if (refluxIntrouvable_) {
            // No reflux for the column at this efficiency: stop where it is.
            F[1] = 0;
            J[1][1] = 1;
            return;
        }
        const double p0 = PincementGAX;
        F[1] = p0 - PincementCible - 0.02;
        Eff = v[1] + 0.001;
        InitCycle();
        Calcul();
        const double p1 = PincementGAX;
        J[1][1] = (p1 - p0) / 0.001;
    });
    Eff = u[1];
    InitCycle();
    Calcul();
}

}  // namespace kelvara
