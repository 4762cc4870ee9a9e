#include "column/Colonne.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "common/NumberText.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {
// Step in y of the backward difference that gives dhv/dy on the dew line.
constexpr double kDy = 1e-4;

// How many earlier reflux searches a column remembers: every pass of the
// rectifier-heat solve of a cycle (at most 1 + 2 x 50 + 1), so that the same
// calculation run again (the check, then the calculation) finds them all.
constexpr std::size_t kAjustementsRetenus = 128;

// How many plates the search may compute trial after trial on one level, where
// the search by leaps cannot be trusted: a few hundredths of a second. (Several
// such searches make one calculation, the GAX balancing dozens of them.)
constexpr int kPlateauxPasAPas = 2000;

// K after i additions of the step to the level's first value: the trial values of
// one refinement level, bit for bit as the search reaches them one after the other.
double ValeurEssai(double base, double step, int i) {
    double k = base;
    for (int j = 0; j < i; ++j) k = k + step;
    return k;
}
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
    double h0 = 0;
    TAlimentation& a = alimentation_;
    if (!RechercheDirecte && a.valide && a.P == P && a.XAlim == XAlim && a.HAlim == HAlim && a.YTete == YTete) {
        XAlimLiq = a.XAlimLiq;
        h0 = a.h0;
        for (const std::string& text : a.messages) ShowMessage(text);  // as each calculation shows them
    } else {
        ScopedMessageSink watch(ScopedMessageSink::Policy::PassOn);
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
        h0 = HAlim + s0 * (XPoleTete - XAlim);
        a.valide = !RechercheDirecte;
        a.P = P;
        a.XAlim = XAlim;
        a.HAlim = HAlim;
        a.YTete = YTete;
        a.XAlimLiq = XAlimLiq;
        a.h0 = h0;
        a.messages = watch.Messages();
    }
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
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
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
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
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

// --- the reflux search ------------------------------------------------------------

void TColonne::Sauver(TResultats& r) const {
    r.Pente = Pente;
    r.K = K;
    r.XAlimLiq = XAlimLiq;
    r.XPoleTete = XPoleTete;
    r.HPoleTete = HPoleTete;
    r.XPolePied = XPolePied;
    r.HPolePied = HPolePied;
    r.XPole = XPole;
    r.HPole = HPole;
    r.Qr = Qr;
    r.Qb = Qb;
    r.TauxReflux = TauxReflux;
    r.Ecart = Ecart;
    r.Plateaux = Plateaux;
    r.Np = Np;
    r.RefluxIntrouvable = RefluxIntrouvable;
}

void TColonne::Restaurer(const TResultats& r) {
    Pente = r.Pente;
    K = r.K;
    XAlimLiq = r.XAlimLiq;
    XPoleTete = r.XPoleTete;
    HPoleTete = r.HPoleTete;
    XPolePied = r.XPolePied;
    HPolePied = r.HPolePied;
    XPole = r.XPole;
    HPole = r.HPole;
    Qr = r.Qr;
    Qb = r.Qb;
    TauxReflux = r.TauxReflux;
    Ecart = r.Ecart;
    Plateaux = r.Plateaux;
    Np = r.Np;
    RefluxIntrouvable = r.RefluxIntrouvable;
}

bool TColonne::TCle::operator==(const TCle& o) const {
    // Plain comparisons: a NaN anywhere never matches, and the search runs again.
    return P == o.P && XAlim == o.XAlim && HAlim == o.HAlim && XPied == o.XPied && HPied == o.HPied &&
           YTete == o.YTete && HTete == o.HTete && Tete.T == o.Tete.T && Tete.y == o.Tete.y &&
           Tete.hv == o.Tete.hv && Tete.x == o.Tete.x && Tete.hl == o.Tete.hl && n == o.n &&
           essaisMax == o.essaisMax;
}

bool TColonne::Cle(int n, TCle& cle) const {
    if (Plateaux.empty()) return false;
    cle = {P, XAlim, HAlim, XPied, HPied, YTete, HTete, Plateaux[0], n, EssaisMax};
    return true;
}

TColonne::TPalier TColonne::PalierPasAPas(double step, int essaisAvant, TPrevision& prevision, int plateauxMax) {
    double avant = std::numeric_limits<double>::quiet_NaN();
    int plateaux = 0;
    for (int i = 1;; ++i) {
        K = K + step;
        CalculNpFixe();
        plateaux += Np + 1;
        if (Ecart < 0.0) {
            prevision = {avant, Ecart, 0};
            return {i, false, false};
        }
        // The plates cannot be compared with the bottom composition, or they never reach it.
        if (std::isnan(Ecart) || essaisAvant + i >= EssaisMax) return {i, true, false};
        if (plateauxMax > 0 && plateaux >= plateauxMax) return {i, false, true};
        avant = Ecart;
    }
}

TColonne::TPalier TColonne::PalierParBonds(double step, int essaisAvant, TPrevision& prevision,
                                           const std::vector<std::string>& montres) {
    const double base = K;
    TPalier palier;
    std::vector<std::string> textes;
    if (ChercherParBonds(step, essaisAvant, prevision, montres, palier, textes)) {
        // What the trial the level ends on showed, where trial after trial shows it.
        for (const std::string& text : textes) ShowMessage(text);
        return palier;
    }
    // Trial after trial, but not for long: where the gap does not fall with the
    // reflux, where it ends is where a plate first happens to fail, after up to
    // thousands of trials (seconds), and the search gives up sooner.
    K = base;
    return PalierPasAPas(step, essaisAvant, prevision, kPlateauxPasAPas);
}

// Trial i of a level stops the search when its gap is negative (the plates pass the
// bottom composition) or not a number. More reflux takes the plates further, so
// the gap falls along the trial values, and the trials that stop follow all those
// that do not: the first that stops is found by doubling the index until a trial
// stops, then narrowing the bracket (by interpolation of the gaps where they are
// numbers, halving otherwise) until it holds two neighbours. Every trial made is
// checked against that order, and so are the messages: the outcome is the one of
// the search trial after trial only when the gaps met fall (but for rises that are
// rounding, or small beside the gap itself: pinched plates whose gap drifts far
// from zero) and no trial before the one the level ends on showed a message the
// search has not shown already; that one's messages are handed back in textes.
// Otherwise (false) the level is done trial after trial.
bool TColonne::ChercherParBonds(double step, int essaisAvant, TPrevision& prevision,
                                const std::vector<std::string>& montres, TPalier& palier,
                                std::vector<std::string>& textes) {
    // Rises of the gap that are not a turn of the curve: rounding, or a tenth of the
    // gap itself (the tests compare both searches where gaps drift so).
    constexpr double kArrondi = 1e-12;
    constexpr double kOndulation = 0.1;
    struct TEssai {
        int i;
        double ecart;
        bool arret, message;
    };
    constexpr int kEssais = 64;  // far more than the ~2 log2(4000) leaps and halvings
    std::array<TEssai, kEssais> essais{};
    int nb = 0;

    const double base = K;
    const int iMax = std::max(1, EssaisMax - essaisAvant);  // the trial that meets the limit
    int bas = 0, haut = 0;  // last trial known not to stop, first known to stop (0: none yet)
    double ecartBas = prevision.avant, ecartHaut = std::numeric_limits<double>::quiet_NaN();
    TResultats etatHaut;
    int dernier = 0;  // the trial whose plates are in the object

    ScopedMessageSink watch(ScopedMessageSink::Policy::Capture);  // each trial's texts, for the trial alone
    auto essayer = [&](int i) {
        K = ValeurEssai(base, step, i);
        watch.Discard();
        CalculNpFixe();
        dernier = i;
        const bool arret = Ecart < 0.0 || std::isnan(Ecart);
        for (int k = 0; k < nb; ++k) {
            const TEssai& e = essais[static_cast<std::size_t>(k)];
            if (e.arret == arret) {
                // A gap that rises further than the allowance.
                const double hausse = e.i < i ? Ecart - e.ecart : e.ecart - Ecart;
                if (!arret && hausse > kArrondi + kOndulation * std::fmin(e.ecart, Ecart)) return false;
            } else if ((e.i < i) != arret) {
                return false;  // a trial that stops before one that does not
            }
        }
        bool nouveau = false;
        for (const std::string& text : watch.Messages())
            nouveau = nouveau || std::find(montres.begin(), montres.end(), text) == montres.end();
        essais[static_cast<std::size_t>(nb++)] = {i, Ecart, arret, nouveau};
        if (arret) {
            haut = i;
            ecartHaut = Ecart;
            Sauver(etatHaut);
            textes = watch.Messages();
        } else {
            bas = i;
            ecartBas = Ecart;
        }
        return true;
    };

    // The first guess: the first trial on the first level; on the next ones, where
    // the gaps around the previous stop put the crossing (ten trials span that step).
    // A guess that is good saves leaps, one that is bad costs a few; the outcome is
    // the same. Without the gaps on both sides of the previous stop (it stopped on
    // its first trial), the first trial: the crossing is close to the start.
    int c = prevision.indice > 0 ? prevision.indice : 1;
    if (std::isfinite(prevision.avant) && std::isfinite(prevision.apres) && prevision.avant > prevision.apres)
        c = static_cast<int>(std::floor(10.0 * prevision.avant / (prevision.avant - prevision.apres))) + 1;
    int pas = 1;    // the leap while only one side of the crossing is known; doubles
    int lents = 0;  // narrowings in a row that did not halve the bracket
    for (;;) {
        const int avant = haut - bas;
        const int plafond = haut != 0 ? haut - 1 : iMax;
        c = std::clamp(c, bas + 1, plafond);
        if (nb == kEssais || !essayer(c)) return false;
        if (haut != 0 && haut == bas + 1) break;
        if (haut == 0 && bas == iMax) break;
        if (haut == 0 || (bas == 0 && !std::isfinite(ecartBas))) {
            // Up from the last trial that does not stop, or down from the first that does.
            c = haut == 0 ? bas + pas : haut - pas;
            pas *= 2;
            continue;
        }
        // Interpolate the gaps, but halve the bracket after two narrowings in a row
        // that did not (the gaps are then far from a straight line).
        const int w = haut - bas;
        lents = avant > 0 && 2 * w > avant ? lents + 1 : 0;
        const bool interpoler = std::isfinite(ecartBas) && std::isfinite(ecartHaut) && lents < 2;
        if (interpoler) {
            const double z = bas + ecartBas / (ecartBas - ecartHaut) * w;
            c = static_cast<int>(std::floor(z)) + 1;
        } else {
            c = bas + w / 2;
            lents = 0;
        }
    }

    const int fin = haut != 0 ? haut : iMax;
    for (int k = 0; k < nb; ++k) {
        const TEssai& e = essais[static_cast<std::size_t>(k)];
        if (e.i < fin && e.message) return false;
    }
    if (haut == 0) textes = watch.Messages();  // the limit, the last trial made
    if (dernier != fin) Restaurer(etatHaut);
    const bool trouve = haut != 0 && Ecart < 0.0;
    if (trouve) {
        const double avantHaut = bas > 0 ? ecartBas : std::numeric_limits<double>::quiet_NaN();
        prevision = {avantHaut, Ecart, 0};
    }
    palier = {fin, !trouve};
    return true;
}

void TColonne::AjusterReflux(int n) {
    TCle cle;
    const bool retenir = !RechercheDirecte && Cle(n, cle);
    if (retenir) {
        for (const TAjustement& a : ajustements_) {
            if (a.cle == cle) {
                // The same search again: its results, and what it showed.
                ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct,
                                           ScopedMessageSink::AtEnd::Release);
                Restaurer(a.resultats);
                for (const std::string& text : a.messages) ShowMessage(text);
                return;
            }
        }
    }
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
    RefluxIntrouvable = false;
    auto retenirAjustement = [&] {
        if (!retenir) return;
        if (ajustements_.size() < kAjustementsRetenus) ajustements_.emplace_back();
        TAjustement& a = ajustements_[prochainAjustement_];
        prochainAjustement_ = (prochainAjustement_ + 1) % kAjustementsRetenus;
        a.cle = cle;
        Sauver(a.resultats);
        a.messages = messages.Messages();
    };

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
    // The first level starts where the last search found the crossing, if it ran.
    TPrevision prevision{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                         indicePremierPalier_};
    bool premier = true;
    for (;;) {
        const TPalier palier = RechercheDirecte ? PalierPasAPas(step, essais, prevision, 0)
                                                : PalierParBonds(step, essais, prevision, messages.Messages());
        essais += palier.essais;
        if (premier && !palier.abandon && !RechercheDirecte) indicePremierPalier_ = palier.essais;
        premier = false;
        if (palier.echec) {
            RefluxIntrouvable = true;
            ShowMessage(kMessageRefluxIntrouvable);
            retenirAjustement();
            return;
        }
        if (palier.abandon) {
            // Keep the last plates and the K they were computed with.
            const std::string why = std::isnan(Ecart)
                                        ? std::string("le titre du dernier plateau n'est pas calculable")
                                        : std::to_string(static_cast<int>(Np)) +
                                              " plateaux n'atteignent pas le titre de pied";
            ShowMessage("Ajustement du reflux interrompu : " + why + " (K = " + FloatToStrF(K, 4) +
                        ").\rLes derniers plateaux calculés sont conservés.");
            retenirAjustement();
            return;
        }
        K = K - step;
        step = step / 10.0;
        if (std::fabs(Ecart) < 1e-4 || step < 1e-8) break;
    }
    K = K - 10.0 * step;
    retenirAjustement();
}

bool ColonneConstruite(const TColonne& c) {
    return c.Np >= 0 && c.Plateaux.size() == static_cast<std::size_t>(c.Np) + 2 && c.P > 0;
}

}  // namespace kelvara
