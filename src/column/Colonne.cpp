// SPDX-License-Identifier: GPL-3.0-or-later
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
constexpr std::size_t kPastSearchesKept = 128;

// How many plates the search may compute trial after trial on one level, where
// the search by leaps cannot be trusted: a few hundredths of a second. (Several
// such searches make one calculation, the GAX balancing dozens of them.)
constexpr int kPlatesTrialByTrial = 2000;

// K after i additions of the step to the level's first value: the trial values of
// one refinement level, bit for bit as the search reaches them one after the other.
double TrialValue(double base, double step, int i) {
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
    TFeedTieLine& a = feedTieLine_;
    if (!SearchTrialByTrial && a.valid && a.P == P && a.XAlim == XAlim && a.HAlim == HAlim && a.YTete == YTete) {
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
        a.valid = !SearchTrialByTrial;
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

void TColonne::Save(TResults& r) const {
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

void TColonne::Restore(const TResults& r) {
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

bool TColonne::TSearchKey::operator==(const TSearchKey& o) const {
    // Plain comparisons: a NaN anywhere never matches, and the search runs again.
    return P == o.P && XAlim == o.XAlim && HAlim == o.HAlim && XPied == o.XPied && HPied == o.HPied &&
           YTete == o.YTete && HTete == o.HTete && Tete.T == o.Tete.T && Tete.y == o.Tete.y &&
           Tete.hv == o.Tete.hv && Tete.x == o.Tete.x && Tete.hl == o.Tete.hl && n == o.n &&
           trialsMax == o.trialsMax;
}

bool TColonne::SearchKey(int n, TSearchKey& key) const {
    if (Plateaux.empty()) return false;
    key = {P, XAlim, HAlim, XPied, HPied, YTete, HTete, Plateaux[0], n, RefluxTrialsMax};
    return true;
}

TColonne::TLevelOutcome TColonne::LevelTrialByTrial(double step, int trialsBefore, TLevelGuess& guess, int plateLimit) {
    double before = std::numeric_limits<double>::quiet_NaN();
    int plates = 0;
    for (int i = 1;; ++i) {
        K = K + step;
        CalculNpFixe();
        plates += Np + 1;
        if (Ecart < 0.0) {
            guess = {before, Ecart, 0};
            return {i, false, false};
        }
        // The plates cannot be compared with the bottom composition, or they never reach it.
        if (std::isnan(Ecart) || trialsBefore + i >= RefluxTrialsMax) return {i, true, false};
        if (plateLimit > 0 && plates >= plateLimit) return {i, false, true};
        before = Ecart;
    }
}

TColonne::TLevelOutcome TColonne::LevelByLeaps(double step, int trialsBefore, TLevelGuess& guess,
                                           const std::vector<std::string>& shown) {
    const double base = K;
    TLevelOutcome outcome;
    std::vector<std::string> texts;
    if (SearchByLeaps(step, trialsBefore, guess, shown, outcome, texts)) {
        // What the trial the level ends on showed, where trial after trial shows it.
        for (const std::string& text : texts) ShowMessage(text);
        return outcome;
    }
    // Trial after trial, but not for long: where the gap does not fall with the
    // reflux, where it ends is where a plate first happens to fail, after up to
    // thousands of trials (seconds), and the search gives up sooner.
    K = base;
    return LevelTrialByTrial(step, trialsBefore, guess, kPlatesTrialByTrial);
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
// search has not shown already; that one's messages are handed back in texts.
// Otherwise (false) the level is done trial after trial.
bool TColonne::SearchByLeaps(double step, int trialsBefore, TLevelGuess& guess,
                                const std::vector<std::string>& shown, TLevelOutcome& outcome,
                                std::vector<std::string>& texts) {
    // Rises of the gap that are not a turn of the curve: rounding, or a tenth of the
    // gap itself (the tests compare both searches where gaps drift so).
    constexpr double kRounding = 1e-12;
    constexpr double kRipple = 0.1;
    struct TTrial {
        int i;
        double gap;
        bool stops, message;
    };
    constexpr int kMaxTrials = 64;  // far more than the ~2 log2(4000) leaps and halvings
    std::array<TTrial, kMaxTrials> trials{};
    int made = 0;

    const double base = K;
    const int iMax = std::max(1, RefluxTrialsMax - trialsBefore);  // the trial that meets the limit
    int below = 0, above = 0;  // last trial known not to stop, first known to stop (0: none yet)
    double gapBelow = guess.before, gapAbove = std::numeric_limits<double>::quiet_NaN();
    TResults stateAbove;
    int lastTrial = 0;  // the trial whose plates are in the object

    ScopedMessageSink watch(ScopedMessageSink::Policy::Capture);  // each trial's texts, for the trial alone
    auto tryTrial = [&](int i) {
        K = TrialValue(base, step, i);
        watch.Discard();
        CalculNpFixe();
        lastTrial = i;
        const bool stops = Ecart < 0.0 || std::isnan(Ecart);
        for (int k = 0; k < made; ++k) {
            const TTrial& e = trials[static_cast<std::size_t>(k)];
            if (e.stops == stops) {
                // A gap that rises further than the allowance.
                const double rise = e.i < i ? Ecart - e.gap : e.gap - Ecart;
                if (!stops && rise > kRounding + kRipple * std::fmin(e.gap, Ecart)) return false;
            } else if ((e.i < i) != stops) {
                return false;  // a trial that stops before one that does not
            }
        }
        bool fresh = false;
        for (const std::string& text : watch.Messages())
            fresh = fresh || std::find(shown.begin(), shown.end(), text) == shown.end();
        trials[static_cast<std::size_t>(made++)] = {i, Ecart, stops, fresh};
        if (stops) {
            above = i;
            gapAbove = Ecart;
            Save(stateAbove);
            texts = watch.Messages();
        } else {
            below = i;
            gapBelow = Ecart;
        }
        return true;
    };

    // The first guess: the first trial on the first level; on the next ones, where
    // the gaps around the previous stop put the crossing (ten trials span that step).
    // A guess that is good saves leaps, one that is bad costs a few; the outcome is
    // the same. Without the gaps on both sides of the previous stop (it stopped on
    // its first trial), the first trial: the crossing is close to the start.
    int c = guess.trial > 0 ? guess.trial : 1;
    if (std::isfinite(guess.before) && std::isfinite(guess.after) && guess.before > guess.after)
        c = static_cast<int>(std::floor(10.0 * guess.before / (guess.before - guess.after))) + 1;
    int leap = 1;    // the leap while only one side of the crossing is known; doubles
    int slowNarrowings = 0;  // narrowings in a row that did not halve the bracket
    for (;;) {
        const int before = above - below;
        const int ceiling = above != 0 ? above - 1 : iMax;
        c = std::clamp(c, below + 1, ceiling);
        if (made == kMaxTrials || !tryTrial(c)) return false;
        if (above != 0 && above == below + 1) break;
        if (above == 0 && below == iMax) break;
        if (above == 0 || (below == 0 && !std::isfinite(gapBelow))) {
            // Up from the last trial that does not stop, or down from the first that does.
            c = above == 0 ? below + leap : above - leap;
            leap *= 2;
            continue;
        }
        // Interpolate the gaps, but halve the bracket after two narrowings in a row
        // that did not (the gaps are then far from a straight line).
        const int w = above - below;
        slowNarrowings = before > 0 && 2 * w > before ? slowNarrowings + 1 : 0;
        const bool interpolate = std::isfinite(gapBelow) && std::isfinite(gapAbove) && slowNarrowings < 2;
        if (interpolate) {
            const double z = below + gapBelow / (gapBelow - gapAbove) * w;
            c = static_cast<int>(std::floor(z)) + 1;
        } else {
            c = below + w / 2;
            slowNarrowings = 0;
        }
    }

    const int stopTrial = above != 0 ? above : iMax;
    for (int k = 0; k < made; ++k) {
        const TTrial& e = trials[static_cast<std::size_t>(k)];
        if (e.i < stopTrial && e.message) return false;
    }
    if (above == 0) texts = watch.Messages();  // the limit, the last trial made
    if (lastTrial != stopTrial) Restore(stateAbove);
    const bool crossed = above != 0 && Ecart < 0.0;
    if (crossed) {
        const double gapBeforeCrossing = below > 0 ? gapBelow : std::numeric_limits<double>::quiet_NaN();
        guess = {gapBeforeCrossing, Ecart, 0};
    }
    outcome = {stopTrial, !crossed};
    return true;
}

void TColonne::AjusterReflux(int n) {
    TSearchKey key;
    const bool remember = !SearchTrialByTrial && SearchKey(n, key);
    if (remember) {
        for (const TPastSearch& a : pastSearches_) {
            if (a.key == key) {
                // The same search again: its results, and what it showed.
                ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct,
                                           ScopedMessageSink::AtEnd::Release);
                Restore(a.results);
                for (const std::string& text : a.messages) ShowMessage(text);
                return;
            }
        }
    }
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
    RefluxIntrouvable = false;
    auto rememberSearch = [&] {
        if (!remember) return;
        if (pastSearches_.size() < kPastSearchesKept) pastSearches_.emplace_back();
        TPastSearch& a = pastSearches_[nextPastSearch_];
        nextPastSearch_ = (nextPastSearch_ + 1) % kPastSearchesKept;
        a.key = key;
        Save(a.results);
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
    int trials = 0;
    // The first level starts where the last search found the crossing, if it ran.
    TLevelGuess guess{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                         firstLevelStop_};
    bool firstLevel = true;
    for (;;) {
        const TLevelOutcome outcome = SearchTrialByTrial ? LevelTrialByTrial(step, trials, guess, 0)
                                                : LevelByLeaps(step, trials, guess, messages.Messages());
        trials += outcome.trials;
        if (firstLevel && !outcome.givesUp && !SearchTrialByTrial) firstLevelStop_ = outcome.trials;
        firstLevel = false;
        if (outcome.cutShort) {
            RefluxIntrouvable = true;
            ShowMessage(kMessageRefluxIntrouvable);
            rememberSearch();
            return;
        }
        if (outcome.givesUp) {
            // Keep the last plates and the K they were computed with.
            const std::string why = std::isnan(Ecart)
                                        ? std::string("le titre du dernier plateau n'est pas calculable")
                                        : std::to_string(static_cast<int>(Np)) +
                                              " plateaux n'atteignent pas le titre de pied";
            ShowMessage("Ajustement du reflux interrompu : " + why + " (K = " + FloatToStrF(K, 4) +
                        ").\rLes derniers plateaux calculés sont conservés.");
            rememberSearch();
            return;
        }
        K = K - step;
        step = step / 10.0;
        if (std::fabs(Ecart) < 1e-4 || step < 1e-8) break;
    }
    K = K - 10.0 * step;
    rememberSearch();
}

bool ColonneConstruite(const TColonne& c) {
    return c.Np >= 0 && c.Plateaux.size() == static_cast<std::size_t>(c.Np) + 2 && c.P > 0;
}

}  // namespace kelvara
