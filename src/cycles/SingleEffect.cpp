// SPDX-License-Identifier: GPL-3.0-or-later
#include "cycles/SingleEffect.h"

#include <stdexcept>
#include <string>

#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {

std::unique_ptr<TMixture> NewMixture(TWorkingPair pair) {
    switch (pair) {
        case TWorkingPair::NH3H2O:
            return std::make_unique<TNH3H2O>();
        case TWorkingPair::H2OLiBr:
            return std::make_unique<TH2OLiBr>();
    }
    throw std::invalid_argument("Unknown working pair " + std::to_string(static_cast<int>(pair)) +
                                " (0 NH3-H2O, 1 H2O-LiBr)");
}

}  // namespace

TSingleEffect::TSingleEffect(TWorkingPair pair) : TSingleEffect(NewMixture(pair), 11) {}

TSingleEffect::TSingleEffect(std::unique_ptr<TMixture> mixture, std::size_t nPoints)
    : Mixture(std::move(mixture)), Points(nPoints) {
    if (!Mixture) throw std::invalid_argument("A cycle needs a property model");
}

TSingleEffect::~TSingleEffect() = default;

void TSingleEffect::Calculer() {
    Calcul();
}

// ---------------------------------------------------------------------------
// Point building blocks

void TSingleEffect::SetLiquid(TEtat& e, double T, double P, double x) {
    e.T = T;
    e.P = P;
    e.x = x;
    e.q = 0;
    e.h = Mixture->HLiq(T, P, x);
    e.s = Mixture->SLiq(T, P, x);
}

void TSingleEffect::SetVapour(TEtat& e, double T, double P, double y) {
    e.T = T;
    e.P = P;
    e.x = y;
    e.q = 1;
    e.h = Mixture->HVap(T, P, y);
    e.s = Mixture->SVap(T, P, y);
}

void TSingleEffect::SetFromH(TEtat& e, double P, double h, double w) {
    double T = 0, xl = 0, yv = 0, q = 0;
    Mixture->EtatPHW(P, h, w, T, xl, yv, q);
    e.T = T;
    e.P = P;
    e.x = w;
    e.h = h;
    e.q = q;
    // The two phases in equilibrium, each with its own concentration.
    e.s = Mixture->SLiq(T, P, xl) * (1 - q) + Mixture->SVap(T, P, yv) * q;
}

void TSingleEffect::SetThrottledWater(TEtat& e, double T, double P, double h) {
    const double hl = Mixture->HLiq(T, P, 0);
    const double hv = Mixture->HVap(T, P, 0);
    const double q = (h - hl) / (hv - hl);
    e.T = T;
    e.P = P;
    e.x = 0;
    e.h = h;
    e.q = q;
    e.s = Mixture->SLiq(T, P, 0) * (1 - q) + Mixture->SVap(T, P, 0) * q;
}

void TSingleEffect::SetPumpOutlet(TEtat& out, const TEtat& in, double P, double x, double efficiency) {
    // Isentropic compression of the liquid first, then the real enthalpy rise
    // from the isentropic efficiency.
    double Ts = 0, xl = 0, yv = 0, q = 0;
    Mixture->EtatPSW(P, in.s, x, Ts, xl, yv, q);
    const double hs = Mixture->HLiq(Ts, P, x);
    const double h = in.h + (hs - in.h) / efficiency;
    double T = 0;
    Mixture->EtatPHW(P, h, x, T, xl, yv, q);
    out.T = T;
    out.P = P;
    out.x = x;
    out.h = h;
    out.q = q;
    out.s = Mixture->SLiq(T, P, x);
}

// ---------------------------------------------------------------------------
// The single-effect water-lithium bromide cycle

void TSingleEffect::InitCycle() {
    double y = 0;
    Mixture->SatTX(TEvap, 0, PEvap, y);
    Mixture->SatTX(TCond, 0, PCond, y);
    Mixture->SatTP(TAbs, PEvap, XRiche, y);
    Mixture->SatTP(TDes, PCond, XPauvre, y);
}

// The crystallisation line belongs to the water-lithium bromide model only.
TH2OLiBr& TSingleEffect::H2OLiBrModel() {
    auto* libr = dynamic_cast<TH2OLiBr*>(Mixture.get());
    if (libr == nullptr) throw std::runtime_error("Invalid type cast");
    return *libr;
}

void TSingleEffect::Verifier() {
    TH2OLiBr& libr = H2OLiBrModel();
    // Where the absorber isobar meets the crystallisation line: the poor
    // solution must boil below that temperature at the absorber pressure.
    const double xc = libr.XCristallisation(PEvap);
    const double Tc = libr.TCristallisation(xc);
    double Tsat = 0, y = 0;
    libr.SatPX(PEvap, XPauvre, Tsat, y);
    DTCrist = Tc - Tsat;
    const double dx = XPauvre - XRiche;
    RC = dx > 0 ? XPauvre / dx : -1;
    Valide = dx > 0 && DTCrist > 0;
}

void TSingleEffect::Calcul() {
    TEtat* p = Points.data();
    const double r = XRiche / XPauvre;

    // LiBr balance with one unit of refrigerant: FlowRiche - FlowPauvre = 1.
    FlowPauvre = XRiche / (XPauvre - XRiche);
    FlowRiche = XPauvre / (XPauvre - XRiche);

    SetLiquid(p[1], TAbs, PEvap, XRiche);
    SetLiquid(p[4], TDes, PCond, XPauvre);
    SetLiquid(p[8], TCond, PCond, 0);
    SetThrottledWater(p[9], TEvap, PEvap, p[8].h);
    SetVapour(p[10], TEvap, PEvap, 0);

    SetPumpOutlet(p[2], p[1], PCond, XRiche, RdtPompe);

    // Solution exchanger: the hot poor solution approaches the pump outlet
    // temperature by the efficiency; the rich side takes the heat it gives.
    SetLiquid(p[5], p[4].T + Eff * (p[2].T - p[4].T), PCond, XPauvre);
    SetFromH(p[3], PCond, p[2].h + r * (p[4].h - p[5].h), XRiche);

    SetFromH(p[6], PEvap, p[5].h, XPauvre);

    // The vapour leaves the desorber at the temperature of the entering solution.
    SetVapour(p[7], p[3].T, PCond, 0);

    p[0] = p[1];

    QDes = FlowPauvre * p[4].h - FlowRiche * p[3].h + p[7].h;
    QAbs = FlowRiche * p[1].h - FlowPauvre * p[5].h - p[10].h;
    QEvap = p[10].h - p[8].h;
    QCond = p[8].h - p[7].h;
    QHX = (p[5].h - p[4].h) * FlowPauvre;
    Wp = (p[2].h - p[1].h) * FlowRiche;
    COP = QEvap / QDes;
}

}  // namespace kelvara
