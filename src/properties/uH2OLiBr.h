#pragma once
// Water-lithium bromide solution: Gibbs free-energy correlation of the liquid by
// Yuan and Herold (2005); the vapour is pure water (TPureFluid "H2O").
// Compositions are LiBr mass percentages (0..100); every vapour composition is 0.

#include <array>
#include <memory>

#include "properties/UMelange.h"

namespace kelvara {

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
    void EtatTHW(double T, double h, double w, double& p, double& x, double& y, double& q) override;  // not available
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

    std::unique_ptr<TPureFluid> Water;
    double MolarMassLiBr = 0.086845;  // kg/mol
};

}  // namespace kelvara
