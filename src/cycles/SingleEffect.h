// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// State points of an absorption cycle (TEtat, Tcycle) and the single-effect
// absorption cycle (TSingleEffect), the base of every cycle of the program.
//
// Everything is computed for one kilogram per second of refrigerant vapour
// leaving the evaporator: heats and pump work are in kJ per kg of refrigerant,
// solution flows in kg per kg of refrigerant. The caller scales them by the
// refrigerant flow that gives the evaporator duty it wants.
//
// Units: T in K, P in kPa, h in kJ/kg, s in kJ/(kg.K). Concentrations are those
// of the working pair: LiBr mass percentage (0..100) for water-lithium bromide,
// ammonia mass fraction (0..1) for ammonia-water.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "properties/Mixture.h"
#include "properties/WorkingPair.h"

namespace kelvara {

class TH2OLiBr;

// One state point of a cycle.
struct TEtat {
    double T = 0;  // temperature, K
    double P = 0;  // pressure, kPa
    double x = 0;  // concentration of the stream (% LiBr, 0 for water; or kg NH3/kg)
    double h = 0;  // specific enthalpy, kJ/kg
    double s = 0;  // specific entropy, kJ/(kg.K)
    double q = 0;  // vapour mass fraction: 0 liquid, 1 vapour

    bool operator==(const TEtat&) const = default;
};

// The state points of a cycle, indexed from 0. Sized (and zero-filled) by the
// cycle's constructor; a point the cycle never computes stays all zero.
using Tcycle = std::vector<TEtat>;

// Single-effect absorption cycle: absorber, solution pump, solution heat
// exchanger, desorber, condenser, refrigerant valve, evaporator, solution valve.
// Points (11) for water-lithium bromide:
//   0 copy of 1            1 absorber outlet (rich)     2 pump outlet
//   3 exchanger cold out   4 desorber outlet (poor)     5 exchanger hot out
//   6 absorber inlet       7 desorber vapour            8 condenser outlet
//   9 evaporator inlet    10 evaporator outlet
//
// Use: the setters, then InitCycle, then Verifier; Calculer only when Valide.
class TSingleEffect {
public:
    // The property model of the pair; a value that names no pair raises
    // std::invalid_argument. Points is sized to 11.
    explicit TSingleEffect(TWorkingPair pair);
    virtual ~TSingleEffect();
    TSingleEffect(const TSingleEffect&) = delete;
    TSingleEffect& operator=(const TSingleEffect&) = delete;

    // --- fields, in declaration order ---------------------------------------
    double WRef = 0;                    // refrigerant purity, kg NH3/kg (ammonia-water only; 0 otherwise)
    double TDes = 0;                    // desorber outlet temperature, K (input)
    double TAbs = 0;                    // absorber outlet temperature, K (input)
    double TCond = 0;                   // condenser outlet temperature, K (input)
    double TEvap = 0;                   // evaporator temperature, K (input; ammonia-water: evaporator outlet)
    double Eff = 0;                     // solution heat exchanger efficiency, 0..1 (input)
    double RdtPompe = 0;                // isentropic efficiency of the solution pump, 0..1 (input)
    std::unique_ptr<TMixture> Mixture;  // the working pair's property model, owned
    double PCond = 0;                   // condenser (high) pressure, kPa
    double PEvap = 0;                   // evaporator and absorber (low) pressure, kPa
    double XPauvre = 0;                 // concentration of the solution leaving the desorber
    double XRiche = 0;                  // concentration of the solution leaving the absorber
    Tcycle Points;                      // the state points
    double QDes = 0;                    // desorber heat, received (> 0), kJ/kg refrigerant
    double QAbs = 0;                    // absorber heat, rejected (< 0), kJ/kg
    double QEvap = 0;                   // evaporator heat, received (> 0), kJ/kg
    double QCond = 0;                   // condenser heat, rejected (< 0), kJ/kg
    double QHX = 0;                     // solution heat exchanger duty, kJ/kg
    double Wp = 0;                      // solution pump work, kJ/kg
    double FlowPauvre = 0;              // solution leaving the desorber, kg/kg refrigerant
    double FlowRiche = 0;               // solution leaving the absorber, kg/kg refrigerant
    double DTCrist = 0;                 // margin to crystallisation, K
    double RC = 0;                      // circulation ratio, or -1 when not defined
    bool Valide = false;                // the inputs passed Verifier
    double COP = 0;                     // coefficient of performance

    // --- inputs (plain assignments, in the field's units) --------------------
    void SetTEvap(double value) { TEvap = value; }
    void SetTCond(double value) { TCond = value; }
    void SetTAbs(double value) { TAbs = value; }
    void SetTDes(double value) { TDes = value; }
    void SetEff(double value) { Eff = value; }
    void SetRdtPompe(double value) { RdtPompe = value; }

    // --- operations ----------------------------------------------------------
    // All state points and results. Divides by XPauvre - XRiche: run it only
    // when Verifier has set Valide (it does not crash otherwise, but gives
    // non-finite results).
    virtual void Calcul();
    // Pressures and end concentrations from the input temperatures.
    virtual void InitCycle();
    // Feasibility: sets DTCrist, RC and Valide. Needs the water-lithium bromide
    // model (raises std::runtime_error for any other).
    virtual void Verifier();
    // The calculation step of the main window: runs Calcul, then the checks
    // that need its results (a cycle may lose Valide there).
    virtual void Calculer();

protected:
    // For derived cycles: takes the model and sizes Points (zero-filled).
    TSingleEffect(std::unique_ptr<TMixture> mixture, std::size_t nPoints);

    // The model as the water-lithium bromide model, whose crystallisation line
    // the checks need; raises std::runtime_error for any other model.
    TH2OLiBr& H2OLiBrModel();

    // Building blocks of the point calculations, shared by the derived cycles.
    // Liquid at T, P, x: q = 0, h from HLiq, s from SLiq.
    void SetLiquid(TEtat& e, double T, double P, double x);
    // Vapour at T, P, y: q = 1, h from HVap, s from SVap.
    void SetVapour(TEtat& e, double T, double P, double y);
    // State of overall concentration w from P and h: EtatPHW gives T, the
    // phase concentrations and q; s is mixed from SLiq and SVap. e.x := w.
    void SetFromH(TEtat& e, double P, double h, double w);
    // Pure water throttled to T, P with enthalpy h: q from the liquid and
    // vapour enthalpies of water at T, P; s mixed likewise; x = 0.
    void SetThrottledWater(TEtat& e, double T, double P, double h);
    // Pump outlet at P from the liquid inlet: isentropic temperature from
    // EtatPSW, h = h_in + (h_s - h_in) / efficiency, T and q from EtatPHW,
    // s from SLiq at the outlet. out.x := x.
    void SetPumpOutlet(TEtat& out, const TEtat& in, double P, double x, double efficiency);
};

}  // namespace kelvara
