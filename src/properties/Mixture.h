// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two-component working-pair model (TMixture) and the pure-fluid Gibbs
// equations of state beneath it (TPureFluid).
//
// Units everywhere: T in K, p in kPa, h in kJ/kg, s in kJ/(kg.K), density in
// kg/m3, specific volume in m3/kg. Compositions are those of the pair: ammonia
// mass fraction (0..1) for ammonia-water, LiBr mass percentage (0..100) for
// water-lithium bromide. x is the liquid, y the vapour, w the overall composition,
// q the vapour mass fraction (0 liquid, 1 vapour).

#include <array>
#include <limits>
#include <string_view>

namespace kelvara {

// Curve records of the charts.
using TIsobareHW = std::array<std::array<double, 4>, 101>;     // w, h bubble, h vapour, h dew
using TIsothermeHW = std::array<std::array<double, 2>, 101>;   // w, liquid property
using TLigneIsoTitre = std::array<std::array<double, 2>, 11>;  // T solution, T refrigerant (degC)

class TMixture {
public:
    virtual ~TMixture() = default;

    // Liquid and vapour in equilibrium at T and p.
    virtual void SatTP(double T, double p, double& x, double& y) = 0;
    // Bubble pressure of liquid x at T, and the vapour in equilibrium.
    virtual void SatTX(double T, double x, double& p, double& y) = 0;
    // Bubble temperature of liquid x at p, and the vapour in equilibrium.
    virtual void SatPX(double p, double x, double& T, double& y) = 0;
    // Dew pressure of vapour y at T, and the liquid in equilibrium.
    virtual void SatTY(double T, double y, double& p, double& x) = 0;
    // Dew temperature of vapour y at p, and the liquid in equilibrium.
    virtual void SatPY(double p, double y, double& T, double& x) = 0;
    // Flash-type state of overall composition w from two properties.
    virtual void EtatPHW(double p, double h, double w, double& T, double& x, double& y, double& q) = 0;
    virtual void EtatTHW(double T, double h, double w, double& p, double& x, double& y, double& q) = 0;
    virtual void EtatPSW(double p, double s, double w, double& T, double& x, double& y, double& q) = 0;
    virtual void EtatTPW(double T, double p, double w, double& x, double& y, double& q) = 0;
    virtual double HLiq(double T, double p, double x) = 0;    // kJ/kg
    virtual double HVap(double T, double p, double y) = 0;    // kJ/kg
    virtual double SLiq(double T, double p, double x) = 0;    // kJ/(kg.K)
    virtual double SVap(double T, double p, double y) = 0;    // kJ/(kg.K)
    virtual double RhoLiq(double T, double p, double x) = 0;  // kg/m3
    // Saturation curves of the enthalpy-composition chart at p.
    virtual void IsobareHW(double p, TIsobareHW& points) = 0;
    // Composition and a liquid property along the saturated liquid at T.
    virtual void IsothermeHW(double T, TIsothermeHW& points) = 0;
    // One line of constant composition of the cycle diagram (kind 'L' or 'V').
    virtual void LigneIsoTitre(char kind, double w, TLigneIsoTitre& points) = 0;
};

// The first output of a saturation operation, for callers that need only that.
inline double BubblePressure(TMixture& m, double T, double x) {  // kPa, SatTX
    double p = 0, y = 0;
    m.SatTX(T, x, p, y);
    return p;
}
inline double BubbleTemperature(TMixture& m, double p, double x) {  // K, SatPX
    double T = 0, y = 0;
    m.SatPX(p, x, T, y);
    return T;
}
inline double DewTemperature(TMixture& m, double p, double y) {  // K, SatPY
    double T = 0, x = 0;
    m.SatPY(p, y, T, x);
    return T;
}

// Gibbs free-energy equations of state of pure liquid and vapour ammonia or
// water: Ziegler and Trepp (1984), with their published coefficients. The
// reduced operations take Tr = T/100 (T in K) and Pr = p/1000 (p in kPa).
class TPureFluid {
public:
    explicit TPureFluid(std::string_view name);  // "NH3" or "H2O"; any other: all zero

    double Ttriple = 0;  // K, lower end of the TSat search
    double ptriple = 0;  // kPa, lower end of the PSat search
    double Tcrit = 0;    // K, upper end of the TSat search
    double pcrit = 0;    // kPa, upper end of the PSat search
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0;  // liquid
    double B1 = 0, B2 = 0, B3 = 0;          // liquid heat capacity
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0;  // vapour
    double D1 = 0, D2 = 0, D3 = 0;          // vapour heat capacity
    double hL0 = 0, hG0 = 0;                // reduced reference enthalpies
    double sL0 = 0, sG0 = 0;                // reduced reference entropies
    double Tr0 = 0, Pr0 = 0;                // reduced reference state
    double TrWork = 0;                      // reduced temperature held while PSat searches
    double PrWork = 0;                      // reduced pressure held while TSat searches
    double MolarMass = 0;                   // kg/mol

    // Reduced (dimensionless) properties.
    double GrLiq(double Tr, double Pr) const;
    double GrVap(double Tr, double Pr) const;
    double SrLiq(double Tr, double Pr) const;
    double SrVap(double Tr, double Pr) const;
    double HrLiq(double Tr, double Pr) const;
    double HrVap(double Tr, double Pr) const;
    double VrLiq(double Tr, double Pr) const;
    double VrVap(double Tr, double Pr) const;
    double CprLiq(double Tr, double Pr) const;
    double CprVap(double Tr, double Pr) const;
    double dHrLiqdPr(double Tr, double Pr) const;
    double dHrVapdPr(double Tr, double Pr) const;
    double dSrLiqdTr(double Tr, double Pr) const;
    double dSrVapdTr(double Tr, double Pr) const;

    // Vapour properties in the model units.
    double GibbsVap(double T, double p) const;     // kJ/kg
    double EnthalpyVap(double T, double p) const;  // kJ/kg
    double EntropyVap(double T, double p) const;   // kJ/(kg.K)
    double VolumeVap(double T, double p) const;    // m3/kg
    double CpVap(double T, double p) const;        // kJ/(kg.K)

    double PSat(double T);  // saturation pressure at T, kPa
    double TSat(double p);  // saturation temperature at p, K

    // The stretch of the saturation line that PSat and TSat find: from a little
    // above the triple point to the critical point. Beyond it their scans see no
    // sign change, or a spurious one: below the triple temperature PSat lands on a
    // high-pressure root (about 2320 kPa for ammonia at 195.4 K), above the
    // pressure of the critical point TSat lands on a low-temperature one (about
    // 306 K for water at 19 265 kPa). Callers that need a point of the line (a
    // starting value, a bound) take it through the clamped forms.
    double TSatMin() const { return Ttriple + kTripleMargin; }  // K
    double PSatMin() const { return pSatMin_; }                 // kPa, PSat(TSatMin())
    double PSatMax() const { return pSatMax_; }                 // kPa, the highest pressure TSat finds
    // PSat with T brought into [TSatMin(), Tcrit], TSat with p into [PSatMin(), PSatMax()].
    double PSatClamped(double T);  // kPa
    double TSatClamped(double p);  // K

private:
    // The equations' own triple point lies a little above the stated one (ammonia:
    // PSat reaches ptriple at about 195.48 K, water at about 273.21 K).
    static constexpr double kTripleMargin = 0.5;  // K
    // TSat's scan ends at Tcrit and sees no sign change for a root on its very end:
    // the highest pressure it is asked for is that of Tcrit less this.
    static constexpr double kCriticalMargin = 0.01;  // K
    double pSatMin_ = 0, pSatMax_ = 0;

    // The mixture models ask again and again for the saturation point at the same
    // pressure (a column works at one pressure, a cycle at two); the last answer of
    // each search is kept. The coefficients are fixed at construction, so a repeated
    // argument gives exactly the same result.
    double lastPSatT_ = std::numeric_limits<double>::quiet_NaN(), lastPSat_ = 0;
    double lastTSatP_ = std::numeric_limits<double>::quiet_NaN(), lastTSat_ = 0;
};

}  // namespace kelvara
