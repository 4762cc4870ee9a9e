// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/NH3Cycle.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/NumberText.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"
#include "solver/Solver.h"

namespace kelvara {

namespace {

std::uint8_t CheckedType(std::uint8_t aType) {
    if (aType != kNH3SimpleEffet && aType != kNH3GAX)
        throw std::invalid_argument("Unknown ammonia-water cycle " + std::to_string(aType) +
                                    " (1 single effect, 2 GAX)");
    return aType;
}

}  // namespace

TNH3Cycle::TNH3Cycle(std::uint8_t aType)
    : TSingleEffect(std::make_unique<TNH3H2O>(), 15),
      TypeCycle(CheckedType(aType)),
      Colonne(std::make_unique<TColonne>()),
      GAX(aType == kNH3GAX) {}

TNH3Cycle::~TNH3Cycle() = default;

void TNH3Cycle::SetWRef(double value) {
    if (!(value > 0.0 && value < 1.0)) throw std::invalid_argument(kMessageTitreHorsBornes);
    WRef = value;
}

void TNH3Cycle::SetFromT(TEtat& e, double T, double P, double w) {
    double xl = 0, yv = 0, q = 0;
    Mixture->EtatTPW(T, P, w, xl, yv, q);
    e.T = T;
    e.P = P;
    e.x = w;
    e.q = q;
    e.h = Mixture->HLiq(T, P, xl) * (1 - q) + Mixture->HVap(T, P, yv) * q;
    e.s = Mixture->SLiq(T, P, xl) * (1 - q) + Mixture->SVap(T, P, yv) * q;
}

// ---------------------------------------------------------------------------
// Preparation and checks

void TNH3Cycle::InitCycle() {
    ProfileComputed = false;
    double y = 0;
    // The evaporator inlet is colder than its outlet by the glide; the low
    // pressure is the bubble pressure of the refrigerant there.
    Mixture->SatTX(TEvap - Glissement, WRef, PEvap, y);
    Mixture->SatTX(TCond, WRef, PCond, y);
    Mixture->SatTP(TAbs, PEvap, XRiche, y);
    Mixture->SatTP(TDes, PCond, XPauvre, y);
    double x = 0;
    Mixture->SatPY(PCond, WRef, TRosee, x);
}

void TNH3Cycle::Verifier() {
    bool ok = true;
    double xe = 0;
    Mixture->SatPY(PCond, WRef, TRosee, xe);
    // Vapour in equilibrium with the rich solution at the desorber pressure.
    double Tb = 0, y12 = 0;
    Mixture->SatPX(PCond, XRiche, Tb, y12);

    if (XRiche - XPauvre > 0) {
        RC = (WRef - XPauvre) / (XRiche - XPauvre);
    } else {
        RC = -1;
        ok = false;
    }

    if (!OptColonne) {
        if (xe > y12) {
            // One stage at total reflux condenses the vapour y12 into a liquid of
            // that composition: the purest vapour it can give is in equilibrium with it.
            double ymax = 0;
            Mixture->SatPX(PCond, y12, TRosee, ymax);
            ShowMessage(std::string("titre réfrigérant trop élevé sans colonne de rectification") + "\r" +
                        "Le titre en réfrigérant doit être inférieur à " + FloatToStrF(ymax * 100, 4) + "\r" +
                        "(Reflux total)" + "Le titre en réfrigérant va été corrigé ( = ymax) ");
            WRef = ymax;
            ok = false;
        }
        if (WRef < y12) {
            // The desorber vapour is already purer than asked: nothing to rectify.
            ShowMessage(std::string(" Rectifieur inutile") + "\r" + "titre vapeur 12" + "\"" + " : " +
                        FloatToStrF(y12, 4) + "> titre Refrigérant : " + FloatToStrF(WRef, 4) + "\r" +
                        "Le titre en réfrigérant va été corrigé ( = y12" + "\"" + ") ");
            WRef = y12;
            ok = false;
        }
    }

    PincementGAX = 0;
    PincementRect = 0;

    if (GAX && ok) {
        Calcul();
        // The rectifier must be hotter than the rich solution to give it its heat.
        if (PincementRect <= 0 && OptRecupRect) ok = false;
        // Crossing profiles: the GAX exchange is impossible.
        if (PincementGAX < 0) ok = false;
    }
    Valide = ok;
}

// ---------------------------------------------------------------------------
// Calculation

void TNH3Cycle::Calcul() {
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
    refluxIntrouvable_ = false;
    if (OptRecupRect)
        CalculRecupRect();
    else
        CalculCycle();
}

void TNH3Cycle::CalculRecupRect() {
    TEtat* p = Points.data();
    // Without recovery first: this gives the rectifier heat to start from.
    QRect = 0;
    CalculPassage(false);
    TSolverVector u{};
    // Without a reflux for the column the rectifier heat means nothing: the cycle
    // stays at the heat last tried, none.
    u[1] = refluxIntrouvable_ ? 0.0 : 0.5 * QRect;
    // Heat given up by the rectifier minus heat taken by the rich solution,
    // at an assumed returned heat v.
    auto residual = [this, p](double v) {
        QRect = v;
        CalculPassage(false);
        return FlowVap * p[3].h - Reflux * p[7].h - p[8].h - FlowRiche * (p[14].h - p[1].h);
    };
    std::uint8_t iterations = 0;
    if (!refluxIntrouvable_) {
        NewtonRaphson(1, 50, 0.01, u, iterations, [&](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
            const double f0 = residual(v[1]);
            const double f1 = residual(v[1] + 1.0);
            F[1] = f0;
            J[1][1] = f1 - f0;
            // No reflux found at this heat: stop where it is (a residual met, no step).
            if (refluxIntrouvable_) {
                F[1] = 0;
                J[1][1] = 1;
            }
        });
    }
    QRect = u[1];
    CalculCycle();
}

void TNH3Cycle::CalculCycle() { CalculPassage(true); }

void TNH3Cycle::CalculPassage(bool avecProfil) {
    TEtat* p = Points.data();

    // Ammonia balance with one unit of refrigerant: FlowRiche - FlowPauvre = 1.
    FlowRiche = RC;
    FlowPauvre = RC - 1;
    const double r = FlowPauvre / FlowRiche;

    SetLiquid(p[0], TAbs, PEvap, XRiche);
    SetLiquid(p[4], TDes, PCond, XPauvre);
    SetLiquid(p[9], TCond, PCond, WRef);

    // Rectifier outlets: the refrigerant vapour at its dew point and the reflux
    // liquid in equilibrium with it.
    double T8 = 0, xe = 0;
    Mixture->SatPY(PCond, WRef, T8, xe);
    SetVapour(p[8], T8, PCond, WRef);
    SetLiquid(p[7], T8, PCond, xe);

    // Evaporator outlet and the liquid/vapour exchanger.
    SetFromT(p[12], TEvap, PEvap, WRef);
    SetFromT(p[13], p[12].T + Eff_LV * (p[9].T - p[12].T), PEvap, WRef);
    // The efficiency is on the vapour's temperature; a refrigerant leaving
    // the evaporator wet takes much more heat than its warming, and the
    // liquid cannot give more than it has above the vapour's inlet
    // temperature: beyond it the streams would cross and the exchanger
    // would create exergy. The vapour then takes only that heat.
    if (const double most = p[9].h - Mixture->HLiq(p[12].T, PCond, WRef); p[13].h - p[12].h > most)
        SetFromH(p[13], PEvap, p[12].h + most, WRef);
    SetFromH(p[10], PCond, p[9].h - (p[13].h - p[12].h), WRef);
    SetFromH(p[11], PEvap, p[10].h, WRef);

    SetPumpOutlet(p[1], p[0], PCond, XRiche, RdtPompe);

    p[14] = p[1];
    if (OptRecupRect) {
        // QRect < 0: the heat taken from the rectifier warms the rich solution,
        // which may start boiling: its entropy is that of both phases.
        SetFromH(p[14], PCond, p[1].h - QRect / FlowRiche, XRiche);
    }

    if (GAX) {
        CalculBrancheGAX(r);
    } else {
        double xl = 0, yv = 0, q5 = 0;
        Mixture->EtatTPW(p[14].T, PCond, XPauvre, xl, yv, q5);
        SetLiquid(p[5], p[4].T + Eff * (p[14].T - p[4].T), PCond, XPauvre);
        p[5].q = q5;
        // Solution exchanger balance: FlowRiche.(h2 - h14) = FlowPauvre.(h4 - h5).
        SetFromH(p[2], PCond, p[14].h + r * (p[4].h - p[5].h), XRiche);
        SetFromH(p[6], PEvap, p[5].h, XPauvre);
        FractionGAX = 0;
    }

    // Vapour leaving the desorber top.
    TEtat& v = p[3];
    v.P = PCond;
    v.q = 1;
    if (OptColonne) {
        ColAlim = {p[2].x, p[2].h};
        ColPied = {p[4].x, p[4].h};
        ColTete = {p[8].x, p[8].h};
        Colonne->Initialiser(PCond, ColAlim.x, ColAlim.h, ColPied.x, ColPied.h, ColTete.x, ColTete.h);
        Colonne->AjusterReflux(Colonne->Np);
        if (Colonne->RefluxIntrouvable) refluxIntrouvable_ = true;
        TTabPlateau plates;
        Colonne->GetPlateaux(plates);
        // The vapour entering the rectifier is the one rising from the plate below the top.
        v.T = plates[1].T;
        v.x = plates[1].y;
        v.h = plates[1].hv;
    } else {
        if (p[2].q > 0) {
            // A two-phase feed: its vapour leaves at the feed temperature.
            v.T = p[2].T;
            double xl = 0;
            Mixture->SatTP(p[2].T, PCond, xl, v.x);
        } else {
            Mixture->SatPX(PCond, XRiche, v.T, v.x);
        }
        v.h = Mixture->HVap(v.T, PCond, v.x);
    }
    v.s = Mixture->SVap(v.T, PCond, v.x);

    // Rectifier balances: total mass and ammonia with one unit of refrigerant.
    FlowVap = (p[8].x - p[7].x) / (p[3].x - p[7].x);
    Reflux = FlowVap - 1;
    QRect = Reflux * p[7].h - FlowVap * p[3].h + p[8].h;
    QHX_LV = p[9].h - p[10].h;
    PincementGAX = p[5].T - p[2].T;

    QDes = FlowPauvre * p[4].h + FlowVap * p[3].h - FlowRiche * p[2].h - Reflux * p[7].h;
    if (GAX)
        QAbs = FlowRiche * p[0].h - (FlowPauvre + FractionGAX) * p[6].h - (1 - FractionGAX) * p[13].h;
    else
        QAbs = FlowRiche * p[0].h - FlowPauvre * p[6].h - p[13].h;
    QEvap = p[12].h - p[11].h;
    QCond = p[9].h - p[8].h;
    QHX = (p[2].h - p[14].h) * FlowRiche;
    Wp = (p[1].h - p[0].h) * FlowRiche;
    COP = QEvap / QDes;

    PincementRect = p[7].T - p[1].T;

    if (GAX && avecProfil) CalculGAXProfil();
}

}  // namespace kelvara
