#include "column/ucolonne.h"

#include <cmath>
#include <string>

#include "messages/DistinctMessages.h"
#include "common/NumberText.h"
#include "messages/Messages.h"
#include "properties/Unh3h2O.h"

namespace kelvara {

namespace {
// Step in y of the backward difference that gives dhv/dy on the dew line.
constexpr double kDy = 1e-4;
}  // namespace

TColonne::TColonne() : Mixture(std::make_unique<TNH3H2O>()) {}

TColonne::~TColonne() = default;

void TColonne::Initialiser(double aP, double xAlim, double hAlim, double xPied, double hPied, double yTete,
                           double hTete) {
    P = aP;
    XAlim = xAlim;
    HAlim = hAlim;
    XPied = xPied;
    HPied = hPied;
    YTete = yTete;
    HTete = hTete;
    Plateaux.assign(1, TPlateau{});
    K = 1.01;
    // Top plate: its vapour is the column's top product, its liquid the one in
    // equilibrium with it at the dew point.
    TPlateau& top = Plateaux[0];
    top.y = YTete;
    top.hv = HTete;
    Mixture->SatPY(P, YTete, top.T, top.x);
    top.hl = Mixture->HLiq(top.T, P, top.x);
    double T = 0, x = 0, y = 0, q = 0;
    Mixture->EtatPHW(P, HAlim, XAlim, T, x, y, q);
    XAlimLiq = x;
}

void TColonne::SetNp(std::int8_t n) {
    // A negative count of plates has no column to build.
    Np = n < 0 ? std::int8_t{0} : n;
}

void TColonne::SetK(double k) { K = k; }

void TColonne::GetPlateaux(TTabPlateau& out) const { out = Plateaux; }

double TColonne::CalculPoles() {
    XPoleTete = YTete;
    XPolePied = XPied;
    double TF = 0, xF = 0, yF = 0, q = 0;
    Mixture->EtatPHW(P, HAlim, XAlim, TF, xF, yF, q);
    XAlimLiq = xF;
    if (q < 1e-6) {
        // A liquid feed: its tie line starts from its own bubble point.
        Mixture->SatPX(P, xF, TF, yF);
    }
    const double hvF = Mixture->HVap(TF, P, yF);
    // The minimum-reflux pole is where the feed's tie line meets the top composition.
    const double s0 = (hvF - HAlim) / (yF - XAlim);
    const double h0 = HAlim + s0 * (XPoleTete - XAlim);
    Qr = K * (h0 - HTete);
    HPoleTete = HTete + Qr;
    // Both poles and the feed point lie on one line (overall balance of the column).
    const double s1 = (HPoleTete - HAlim) / (XPoleTete - XAlim);
    Pente = s1;
    HPolePied = HAlim + s1 * (XPolePied - XAlim);
    Qb = HPied - HPolePied;
    return Qb;
}

void TColonne::PlateauSuivant(double xAbove, double hlAbove, double& y, bool& converged) {
    // Above the feed the rectifying pole, below it (or when undecidable) the stripping pole.
    if (xAbove > XAlimLiq) {
        XPole = XPoleTete;
        HPole = HPoleTete;
    } else {
        XPole = XPolePied;
        HPole = HPolePied;
    }
    Pente = (HPole - hlAbove) / (XPole - xAbove);
    TSolverVector u{};
    u[1] = std::atanh(2.0 * xAbove - 1.0);
    std::uint8_t iterations = 0;
    converged = NewtonRaphson(1, 100, 1e-4, u, iterations,
                              [this](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
                                  ResiduPlateau(v, F, J);
                              });
    y = (1.0 + std::tanh(u[1])) / 2.0;
}

void TColonne::ResiduPlateau(const TSolverVector& u, TSolverVector& F, TSolverMatrix& J) {
    // The saturated vapour (y, hv(y)) must lie on the operating line through the pole.
    const double y = (1.0 + std::tanh(u[1])) / 2.0;
    double T = 0, x = 0;
    Mixture->SatPY(P, y, T, x);
    const double hv = Mixture->HVap(T, P, y);
    F[1] = (HPole - hv) - (XPole - y) * Pente;
    const double yb = y - kDy;
    double Tb = 0, xb = 0;
    Mixture->SatPY(P, yb, Tb, xb);
    const double hvb = Mixture->HVap(Tb, P, yb);
    const double c = std::cosh(u[1]);
    J[1][1] = (Pente - (hvb - hv) / (-kDy)) / (2.0 * c * c);
}

bool TColonne::CalculPlateau(std::size_t n) {
    TPlateau& plate = Plateaux[n];
    plate = Plateaux[n - 1];
    bool converged = false;
    PlateauSuivant(Plateaux[n - 1].x, Plateaux[n - 1].hl, plate.y, converged);
    Mixture->SatPY(P, plate.y, plate.T, plate.x);
    plate.hl = Mixture->HLiq(plate.T, P, plate.x);
    plate.hv = Mixture->HVap(plate.T, P, plate.y);
    Ecart = plate.x - XPied;
    return converged;
}

void TColonne::CalculTauxReflux() {
    // Liquid returned to the top plate per kg of top vapour, from the top plate's balance.
    const double y0 = Plateaux[0].y;
    const double x0 = Plateaux[0].x;
    const double y1 = Plateaux[1].y;
    TauxReflux = (y0 - y1) / (y1 - x0);
}

void TColonne::CompterPlateaux() {
    DistinctMessages messages;
    int n = 0;
    for (;;) {
        ++n;
        Plateaux.resize(static_cast<std::size_t>(n) + 1);
        const bool converged = CalculPlateau(static_cast<std::size_t>(n));
        // A NaN Ecart does not stop the count: only the limit does then.
        if (Ecart <= 0.0 || n > kNpMax || !converged) break;
    }
    Np = static_cast<std::int8_t>(n - 1);
    CalculTauxReflux();
}

void TColonne::CalculNpFixe() {
    DistinctMessages messages;
    if (Np < 0) Np = 0;
    const int last = Np + 1;
    Plateaux.resize(static_cast<std::size_t>(Np) + 2);
    CalculPoles();
    for (int n = 1; n <= last; ++n) {
        if (!CalculPlateau(static_cast<std::size_t>(n))) break;
    }
    CalculTauxReflux();
}

void TColonne::CalculReflux(double k) {
    K = k;
    CalculPoles();
    CompterPlateaux();
}

void TColonne::AjusterReflux(int n) {
    DistinctMessages messages;
    // The reflux range 1.001..3 bounds the number of plates that can be asked for.
    CalculReflux(1.001);
    const int nMax = Np;
    CalculReflux(3.0);
    const int nMin = Np;
    int wanted = n;
    if (wanted > nMax) wanted = nMax;
    if (wanted < nMin) wanted = nMin;
    Np = static_cast<std::int8_t>(wanted);

    // Raise K by a step until the Np plates pass the bottom composition, then step
    // back and refine the step by tenths.
    K = 1.001;
    double step = 0.001;
    int essais = 0;
    for (;;) {
        ++essais;
        K = K + step;
        CalculNpFixe();
        if (Ecart < 0.0) {
            K = K - step;
            step = step / 10.0;
            if (std::fabs(Ecart) < 1e-4 || step < 1e-8) break;
        } else if (std::isnan(Ecart) || essais >= kMaxEssaisReflux) {
            // The plates cannot be compared with the bottom composition, or they
            // never reach it: keep the last plates and the K they were computed with.
            const std::string why = std::isnan(Ecart)
                                        ? std::string("le titre du dernier plateau n'est pas calculable")
                                        : std::to_string(static_cast<int>(Np)) +
                                              " plateaux n'atteignent pas le titre de pied";
            ShowMessage("Ajustement du reflux interrompu : " + why + " (K = " + FloatToStrF(K, 4) +
                        ").\rLes derniers plateaux calculés sont conservés.");
            return;
        }
    }
    K = K - 10.0 * step;
}

}  // namespace kelvara
