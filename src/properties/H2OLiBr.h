// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Water-lithium bromide solution: Gibbs free-energy correlation of the liquid by
// Yuan and Herold (2005); the vapour is pure water (TPureFluid "H2O").
// Compositions are LiBr mass percentages (0..100); every vapour composition is 0.

#include <array>
#include <cmath>
#include <memory>

#include "properties/Mixture.h"

namespace kelvara {

// One composition polynomial a0 + a1.x + a2.x^2 + a3.x^3 + a4.x^1.1 (x in percent).
using TPolynome = std::array<double, 5>;

// Where the solution model holds (Yuan and Herold, 2005): from water's triple
// point to 500 K, up to 75 % LiBr; no liquid water exists above water's
// critical pressure.
inline constexpr double kH2OLiBrTMin = 273.16;   // K
inline constexpr double kH2OLiBrTMax = 500;      // K
inline constexpr double kH2OLiBrPMax = 22064;    // kPa
inline constexpr double kH2OLiBrXMax = 75;       // % LiBr

class TH2OLiBr : public TMixture {
public:
    TH2OLiBr();
    ~TH2OLiBr() override;

    void SatTP(double T, double p, double& x, double& y) override;
    void SatTX(double T, double x, double& p, double& y) override;
    void SatPX(double p, double x, double& T, double& y) override;
    void SatTY(double T, double y, double& p, double& x) override;  // not available
    void SatPY(double p, double y, double& T, double& x) override;  // not available
    void EtatPHW(double p, double h, double w, double& T, double& x, double& y, double& q) override;
    void EtatTHW(double T, double h, double w, double& p, double& x, double& y,
                 double& q) override;  // not available
    void EtatPSW(double p, double s, double w, double& T, double& x, double& y, double& q) override;
    void EtatTPW(double T, double p, double w, double& x, double& y, double& q) override;  // not available
    double HLiq(double T, double p, double x) override;
    double HVap(double T, double p, double y) override;
    double SLiq(double T, double p, double x) override;
    double SVap(double T, double p, double y) override;
    double RhoLiq(double T, double p, double x) override;
    void IsobareHW(double p, TIsobareHW& points) override;
    void IsothermeHW(double T, TIsothermeHW& points) override;
    void LigneIsoTitre(char kind, double w, TLigneIsoTitre& points) override;

    // Crystallisation temperature of a solution of x percent, K.
    double TCristallisation(double x) const;
    // LiBr percentage at which the saturation temperature at p meets the crystallisation line.
    double XCristallisation(double p);

    // The solution's free energy and the derivatives the solves use (T in K, p in kPa,
    // x in percent). All are exact derivatives of GibbsLiq.
    double GibbsLiq(double T, double p, double x) const;  // G, kJ/kg of solution
    double VolumeLiq(double T, double x) const;           // v, m3/kg
    double CpLiq(double T, double p, double x) const;     // dHLiq/dT, kJ/(kg.K)
    double dHLiqdx(double T, double p, double x) const;   // kJ/(kg.%)
    double dSLiqdx(double T, double p, double x) const;   // kJ/(kg.K.%)
    double MuWater(double T, double p, double x) const;   // G - x.dG/dx, kJ/kg of water
    // Equilibrium residual GibbsVap(T, p) - MuWater(T, p, x), kJ/kg, and its partial
    // derivatives with respect to T (per K), p (per kPa) and x (per %).
    double Equilibre(double T, double p, double x, double& dFdT, double& dFdp, double& dFdx) const;
    double FractionMolaireLiBr(double x) const;  // LiBr mole fraction of a solution of x %

    std::unique_ptr<TPureFluid> Water;
    double MolarMassLiBr = 0.086845;                           // kg/mol
    TPolynome g0{}, g1{}, g2{}, g3{}, g4{}, g5{}, g6{}, g7{};  // free-energy composition polynomials
    double c0 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0;  // specific volume, m3/kg
    double T0 = 220.0;  // K, singular temperature of the g5 term

    // Working values of the last operation.
    double T = 0;     // K
    double p = 0;     // kPa
    double x = 0;     // %, the overall concentration while a state function runs
    double q = 0;     // vapour fraction
    double h = 0;     // kJ/kg, target of EtatPHW
    double s = 0;     // kJ/(kg.K), target of EtatPSW
    double xLiq = 0;  // %, liquid phase
    double yVap = 0;  // the vapour is pure water

private:
    // A LiBr percentage is solved through u with x = 50.(tanh u + 1), which keeps it in
    // (0, 100); a vapour fraction through q = (tanh u + 1)/2.
    static double PercentFromU(double u) { return 50 * (std::tanh(u) + 1); }
    static double dPercentdU(double u) {
        const double ch = std::cosh(u);
        return 100 / (2 * ch * ch);
    }
    static double FractionFromU(double u) { return (std::tanh(u) + 1) / 2; }
    static double dFractiondU(double u) {
        const double ch = std::cosh(u);
        return 1 / (2 * ch * ch);
    }

    // Powers of the temperature met in the free energy.
    struct TTemp {
        double T, T2, T3, T4;
        double d;  // T - T0
        double lnT;
    };
    // The eight composition polynomials at one x: gi, gi', gi - x.gi' and its x-derivative.
    struct TConc {
        double x, x2;
        std::array<double, 8> g, dg, gw, dgw;
    };
    TTemp Temp(double T) const;
    TConc Conc(double x) const;
    double Volume(const TTemp& t, double x) const;
    double Enthalpy(const TTemp& t, const TConc& c, double p) const;
    double Entropy(const TTemp& t, const TConc& c, double p) const;
    double Cp(const TTemp& t, const TConc& c, double p) const;
    double Mu(const TTemp& t, const TConc& c, double p) const;
    double dMudT(const TTemp& t, const TConc& c, double p) const;
    double dMudx(const TTemp& t, const TConc& c, double p) const;
    double dHdx(const TTemp& t, const TConc& c, double p) const;
    double dSdx(const TTemp& t, const TConc& c, double p) const;
    // Water's specific volume in the solution, v - x.dv/dx, m3/kg.
    double VolumeW(const TTemp& t, double x) const;

    // State of overall concentration w at p from enthalpy (entropy = false) or entropy.
    void Etat(bool entropy, double p, double target, double w, double& T, double& x, double& y, double& q);
};

}  // namespace kelvara
