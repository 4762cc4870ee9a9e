// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ammonia-water mixture: Gibbs free-energy model of Ziegler and Trepp (1984).
// The liquid is the mixture of the pure liquids with ideal mixing and an excess
// Gibbs energy; the vapour is an ideal mixture of the pure vapours.
//
// The TMixture operations take and return ammonia mass fractions (kg NH3/kg).
// Inside, the model works with ammonia mole fractions and the reduced variables
// Tr = T/100 (T in K) and Pr = p/1000 (p in kPa). Component 1 is ammonia,
// component 2 water.

#include <array>
#include <memory>

#include "properties/Mixture.h"
#include "properties/NH3H2OEquilibrium.h"

namespace kelvara {

// Where the model was fitted (Ziegler and Trepp, 1984): 230 K to 500 K and up
// to 50 bar (the range Ibrahim and Klein, 1993, started from when they
// extended the correlation to 600 K and 110 bar). Inside the span from
// ammonia's triple point (195.4 K) to water's critical point (647 K).
inline constexpr double kNH3H2OTMin = 230;   // K
inline constexpr double kNH3H2OTMax = 500;   // K
inline constexpr double kNH3H2OPMax = 5000;  // kPa

namespace nh3detail {
struct TFluidConstantsPair;
}

class TNH3H2O : public TMixture {
public:
    TNH3H2O();
    ~TNH3H2O() override;
    TNH3H2O(const TNH3H2O&) = delete;
    TNH3H2O& operator=(const TNH3H2O&) = delete;

    void SatTP(double T, double p, double& x, double& y) override;
    void SatTX(double T, double x, double& p, double& y) override;
    void SatPX(double p, double x, double& T, double& y) override;
    void SatTY(double T, double y, double& p, double& x) override;
    void SatPY(double p, double y, double& T, double& x) override;
    void EtatPHW(double p, double h, double w, double& T, double& x, double& y, double& q) override;
    void EtatTHW(double T, double h, double w, double& p, double& x, double& y, double& q) override;
    void EtatPSW(double p, double s, double w, double& T, double& x, double& y, double& q) override;
    void EtatTPW(double T, double p, double w, double& x, double& y, double& q) override;
    double HLiq(double T, double p, double x) override;    // kJ/kg
    double HVap(double T, double p, double y) override;    // kJ/kg
    double SLiq(double T, double p, double x) override;    // kJ/(kg.K)
    double SVap(double T, double p, double y) override;    // kJ/(kg.K)
    double RhoLiq(double T, double p, double x) override;  // kg/m3
    void IsobareHW(double p, TIsobareHW& points) override;
    void IsothermeHW(double T, TIsothermeHW& points) override;
    void LigneIsoTitre(char kind, double w, TLigneIsoTitre& points) override;

    // Mass fraction <-> mole fraction of ammonia, with the molar masses of the two fluids.
    double MassToMole(double w) const;
    double MoleToMass(double x) const;
    double MolarMassMix(double x) const;  // kg/mol

    // Reduced molar functions of the phases at (Tr, Pr): Gibbs energy, enthalpy,
    // entropy and volume of the liquid of ammonia mole fraction x and of the
    // vapour of ammonia mole fraction y. Dimensional values: times 0.8314/M
    // (kJ/kg), 0.008314/M (kJ/(kg.K)), 0.8314/M per 1000 kPa (m3/kg).
    double GL(double Tr, double Pr, double x) const;
    double GV(double Tr, double Pr, double y) const;
    double hL(double Tr, double Pr, double x) const;
    double hV(double Tr, double Pr, double y) const;
    double sL(double Tr, double Pr, double x) const;
    double sV(double Tr, double Pr, double y) const;
    double vL(double Tr, double Pr, double x) const;

    // Partial derivatives of the phase functions, as used by the Jacobians.
    double dhLdTr(double Tr, double Pr, double x) const;
    double dhLdPr(double Tr, double Pr, double x) const;
    double dhLdx(double Tr, double Pr, double x) const;
    double dhVdTr(double Tr, double Pr, double y) const;
    double dhVdPr(double Tr, double Pr, double y) const;
    double dhVdy(double Tr, double Pr, double y) const;
    double dsLdTr(double Tr, double Pr, double x) const;
    double dsLdx(double Tr, double Pr, double x) const;
    double dsVdTr(double Tr, double Pr, double y) const;
    double dsVdy(double Tr, double Pr, double y) const;

    // Equilibrium residuals of liquid x and vapour y at (Tr, Pr) and their partial derivatives.
    using TEquilibrium = TNH3H2OEquilibrium;
    TEquilibrium Equilibrium(double Tr, double Pr, double x, double y) const;

    std::unique_ptr<TPureFluid> Ammonia;  // component 1
    std::unique_ptr<TPureFluid> Water;    // component 2
    // Excess Gibbs energy coefficients E1..E16 (E[0] unused so that E[i] is Ei).
    std::array<double, 17> E{};
    double Pr = 0;  // working reduced pressure, p/1000 kPa
    double Tr = 0;  // working reduced temperature, T/100 K
    double x = 0;   // working ammonia mole fraction of the liquid
    double y = 0;   // working ammonia mole fraction of the vapour
    double z = 0;   // working overall ammonia mole fraction
    double q = 0;   // working molar vapour fraction
    double hr = 0;  // working reduced molar enthalpy sought
    double sr = 0;  // working reduced molar entropy sought
    double M = 0;   // molar mass of the last composition converted, kg/mol

    // Reference-state constants of Ammonia and Water, taken at construction.
    const nh3detail::TFluidConstantsPair& FluidConstants() const { return *fluidConstants_; }

private:
    std::unique_ptr<const nh3detail::TFluidConstantsPair> fluidConstants_;
};

}  // namespace kelvara
