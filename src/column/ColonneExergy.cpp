// SPDX-License-Identifier: GPL-3.0-or-later
#include "column/ColonneExergy.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "column/Colonne.h"
#include "common/Translate.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {

// Energy a plate may leave open, kJ per kg of top vapour: far above what the
// plate solve leaves (its tolerance bears on the operating line, a few 1e-9 kJ
// here), far below what a plate off its line leaves.
constexpr double kEnergyTolerance = 1e-3;

// A stream of the balances: flow, ammonia fraction, enthalpy, entropy.
struct TFlux {
    double m = 0, w = 0, h = 0, s = 0;
};

// The state of composition w and enthalpy h at p, both phases in equilibrium
// when it is wet: its temperature and entropy.
void StateFromH(TNH3H2O& m, double p, double h, double w, double& T, double& s) {
    double xl = 0, yv = 0, q = 0;
    m.EtatPHW(p, h, w, T, xl, yv, q);
    if (q <= 0)
        s = m.SLiq(T, p, w);
    else if (q >= 1)
        s = m.SVap(T, p, w);
    else
        s = m.SLiq(T, p, xl) * (1 - q) + m.SVap(T, p, yv) * q;
}

bool Finite(const TPlateau& p) {
    return std::isfinite(p.T) && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.hl) &&
           std::isfinite(p.hv);
}

TColonneExergy Invalid(std::string reason) {
    TColonneExergy r;
    r.reason = std::move(reason);
    return r;
}

TColonneExergy Balances(const TColonne& c, TNH3H2O& mixture, double T0, double debitRef) {
    if (!ColonneConstruite(c)) return Invalid(translate("ColonneExergy", "colonne non calculée"));
    const TTabPlateau& pl = c.Plateaux;
    const std::size_t last = pl.size() - 1;
    for (std::size_t n = 0; n <= last; ++n)
        if (!Finite(pl[n])) return Invalid(Arg(translate("ColonneExergy", "plateau %1 non calculé"), {std::to_string(n)}));
    if (!(std::isfinite(c.Qr) && std::isfinite(c.Qb)))
        return Invalid(translate("ColonneExergy", "chaleurs de la colonne non calculées"));
    if (!(T0 > 0 && std::isfinite(T0) && debitRef >= 0 && std::isfinite(debitRef)))
        return Invalid(
            translate("ColonneExergy", "température de référence ou débit de réfrigérant non valable"));

    const double P = c.P, yD = c.YTete, xB = c.XPied, xF = c.XAlim;
    TColonneExergy r;
    r.B = (yD - xF) / (xF - xB);
    r.F = 1 + r.B;
    if (!(r.B > 0 && std::isfinite(r.B))) return Invalid(translate("ColonneExergy", "débit de pied non positif"));

    // Pair n: the liquid leaving plate n and the vapour rising from plate n + 1,
    // aligned with the rectifying pole while x(n) > XAlimLiq.
    std::vector<double> L(last + 1), V(last + 1);
    V[0] = 1;
    L[last] = r.B;
    std::size_t changes = 0;
    r.feedPlate = last;  // no change of section: the feed reaches the bottom plate
    for (std::size_t n = 0; n < last; ++n) {
        const TPlateau &a = pl[n], &b = pl[n + 1];
        const bool rectifying = a.x > c.XAlimLiq;
        if (rectifying) {
            L[n] = (yD - b.y) / (b.y - a.x);
            V[n + 1] = 1 + L[n];
        } else {
            V[n + 1] = r.B * (a.x - xB) / (b.y - a.x);
            L[n] = r.B + V[n + 1];
        }
        const bool before = n == 0 || pl[n - 1].x > c.XAlimLiq;
        if (before && !rectifying) r.feedPlate = n;
        if (before != rectifying) ++changes;
        if (!(L[n] > 0 && V[n + 1] > 0 && std::isfinite(L[n]) && std::isfinite(V[n + 1])))
            return Invalid(Arg(translate("ColonneExergy", "débits non positifs entre les plateaux %1 et %2"),
                               {std::to_string(n), std::to_string(n + 1)}));
    }
    if (changes > 1) return Invalid(translate("ColonneExergy", "la colonne change de section plus d'une fois"));

    TFlux feed{r.F, xF, c.HAlim, 0};
    double TF = 0;
    StateFromH(mixture, P, c.HAlim, xF, TF, feed.s);
    TFlux bottom{r.B, xB, c.HPied, 0};
    double TBottom = 0;
    StateFromH(mixture, P, c.HPied, xB, TBottom, bottom.s);

    auto vapour = [&](std::size_t n) {
        return TFlux{V[n], pl[n].y, pl[n].hv, mixture.SVap(pl[n].T, P, pl[n].y)};
    };
    auto liquid = [&](std::size_t n) {
        return TFlux{L[n], pl[n].x, pl[n].hl, mixture.SLiq(pl[n].T, P, pl[n].x)};
    };

    r.plates.resize(last + 1);
    for (std::size_t n = 0; n <= last; ++n) {
        TPlateExergy& e = r.plates[n];
        std::vector<TFlux> in, out;
        out.push_back(vapour(n));
        out.push_back(n == last ? bottom : liquid(n));
        if (n > 0) in.push_back(liquid(n - 1));
        if (n < last) in.push_back(vapour(n + 1));
        if (n == r.feedPlate) in.push_back(feed);
        e.V = out[0].m;
        e.L = out[1].m;
        e.F = n == r.feedPlate ? r.F : 0;
        if (n == 0) {
            e.Q = -c.Qr;
            e.Tb = pl[0].T;
        } else if (n == last) {
            e.Q = c.Qb * r.B;
            e.Tb = std::max(pl[n].T, TBottom);
        }
        double dS = 0;
        for (const TFlux& f : out) e.dMass += f.m, e.dNH3 += f.m * f.w, e.dH += f.m * f.h, dS += f.m * f.s;
        for (const TFlux& f : in) e.dMass -= f.m, e.dNH3 -= f.m * f.w, e.dH -= f.m * f.h, dS -= f.m * f.s;
        e.dH -= e.Q;
        e.Sgen = dS - (e.Tb > 0 ? e.Q / e.Tb : 0.0);
        e.ExD = T0 * e.Sgen * debitRef;
        r.total += e.ExD;
    }
    for (std::size_t n = 0; n <= last; ++n) {
        const TPlateExergy& e = r.plates[n];
        if (!std::isfinite(e.Sgen)) return Invalid(translate("ColonneExergy", "entropies des plateaux non calculables"));
        // A plate whose solve failed is off its operating line: its energy balance stays
        // open (a solved one closes to ~1e-9 kJ), and so would its entropy balance.
        if (!(std::fabs(e.dH) < kEnergyTolerance))
            return Invalid(Arg(translate("ColonneExergy", "plateau %1 hors de sa droite opératoire"), {std::to_string(n)}));
    }
    r.valid = true;
    return r;
}

}  // namespace

TColonneExergy ColonneExergy(const TColonne& c, TNH3H2O& mixture, double T0, double debitRef) {
    // The cycle's calculation computed these states already and said what it had to:
    // a property that fails here makes the figures void, and says so through them.
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);
    TColonneExergy r;
    try {
        r = Balances(c, mixture, T0, debitRef);
    } catch (const std::exception& e) {
        return Invalid(e.what());
    }
    if (r.valid && !quiet.Messages().empty()) return Invalid(quiet.Messages().front());
    return r;
}

}  // namespace kelvara
