// SPDX-License-Identifier: GPL-3.0-or-later
#include "exergy/Exergy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

namespace {

// A stream of a component: a state point and its flow, kg per kg of refrigerant.
struct TStream {
    int point;
    double flow;
};

// Role of the external heat of a component in the cycle's exergy account.
// Balance: heat left over between two components that exchange heat inside the
// cycle (the HP condenser and the LP desorber), supplied or rejected by its sign.
enum class Role { None, Supplied, Produced, Rejected, Balance };

// The streams entering or leaving a component (at most four), kept without
// allocating: the account is redone after every calculation of the cycle.
class TStreams {
public:
    TStreams(std::initializer_list<TStream> streams) {
        for (const TStream& s : streams) push_back(s);
    }
    void push_back(const TStream& s) { streams_.at(n_++) = s; }
    const TStream* begin() const { return streams_.data(); }
    const TStream* end() const { return streams_.data() + n_; }

private:
    std::array<TStream, 4> streams_{};
    std::size_t n_ = 0;
};

struct TComponentDef {
    const char* name;
    TStreams in, out;
    Role role = Role::None;
    // The internal stream that takes or gives the heat, from point a to point b:
    // read for a balance's heat and for a water-lithium bromide absorber (the
    // others' internal boundary follows from all their streams together).
    int a = -1, b = -1;
    bool solution = false;  // that stream is a solution absorbing or giving off refrigerant
    bool desorbs = false;   // ... giving it off
    int vapour = -1;        // the vapour it exchanges
    bool work = false;      // a pump: the enthalpy rise is work, not heat
    std::optional<TBoundarySide> outside = std::nullopt;  // the outside temperature its heat may cross at
    // An ammonia-water absorber: the solution is the first stream in, the
    // vapour it absorbs the second, the solution leaving the only one out.
    bool nh3Absorber = false;
};

// Mean temperature of the heat along a -> b: dh/ds for a stream of fixed
// composition, or the entropic mean of the end temperatures when its entropy
// barely changes.
double MeanTemperature(const TEtat& a, const TEtat& b) {
    const double dh = b.h - a.h, ds = b.s - a.s;
    if (std::abs(ds) > 1e-12 && dh / ds > 0) return dh / ds;
    if (std::abs(a.T - b.T) < 1e-9) return 0.5 * (a.T + b.T);
    return (b.T - a.T) / std::log(b.T / a.T);
}

// Mean temperature of the heat taken by a water-lithium bromide solution going
// from a to b while it gives off the water vapour v (flowing against the
// solution, it leaves at the temperature of a): dH / dS of the solution and the
// vapour together. Its own dh/ds would mix in the heat of mixing.
double DesorbingSolutionMeanTemperature(const TEtat& a, const TEtat& b, const TEtat& v) {
    const double flowOut = a.x / b.x;  // kg of solution leaving per kg entering: the salt stays
    const double vapour = 1 - flowOut;
    return (flowOut * b.h - a.h + vapour * v.h) / (flowOut * b.s - a.s + vapour * v.s);
}

// Heat capacity of water vapour at the absorber's pressure (a few kPa, where it
// behaves as an ideal gas), kJ/(kg.K).
constexpr double kCpVapour = 1.87;

// Simpson's nodes over the absorption: the solution's equilibrium temperature
// goes from t1 (solution entering) to t2 (leaving), taken linear in the vapour
// absorbed.
std::array<std::pair<double, double>, 3> AbsorptionNodes(double t1, double t2) {
    return {{{t1, 1.0 / 6}, {0.5 * (t1 + t2), 4.0 / 6}, {t2, 1.0 / 6}}};
}

// The internal boundary of a component that takes or gives heat: the heat
// crosses it where the internal stream is in equilibrium, so that what the
// component destroys inside is only what its own irreversibility generates,
// sgenInside >= 0. Tb = Q / (dS - sgenInside), and Sgen = dS - Q / Tb is then
// sgenInside exactly: no component creates exergy, whatever the models' small
// inconsistencies. A heat that leaves no entropy to carry (dS - sgenInside of
// the other sign than Q, at the ends of the models' range) is given at the
// streams' own mean temperature of the heat, without an inside part.
double InternalBoundary(double Q, double dS, double sgenInside, double fallback) {
    const double carried = dS - sgenInside;
    if (carried != 0 && Q / carried > 0 && std::isfinite(Q / carried)) return Q / carried;
    return fallback;
}

// Entropy generated inside a water-lithium bromide absorber per kg of
// solution entering a: the water vapour v, colder than the solution, is warmed
// to the solution's equilibrium temperature t by the solution itself before it
// is absorbed there. Per kg of vapour that is s(t) - s(Tv) - (h(t) - h(Tv)) / t,
// for an ideal gas cp (ln(t/Tv) - (t - Tv)/t) >= 0 whichever is warmer.
// The absorption itself, at equilibrium, generates nothing.
double LiBrAbsorberInsideSgen(TMixture& m, const TEtat& a, const TEtat& b, const TEtat& v) {
    const double vapour = a.x / b.x - 1;  // kg of vapour absorbed per kg of solution entering: the salt stays
    double t1 = 0, y = 0;
    m.SatPX(a.P, a.x, t1, y);
    double sgen = 0;
    for (const auto& [t, weight] : AbsorptionNodes(t1, b.T))
        sgen += weight * kCpVapour * (std::log(t / v.T) - (t - v.T) / t);
    return vapour * sgen;
}

// The same for an ammonia-water absorber, from its streams: the solution a
// (flow ma) absorbs the vapour v (flow mv). The vapour is a mixture, possibly
// wet: brought to the solution's temperature t at its own pressure and
// composition, along an isobar of fixed composition where dh = T ds, its
// s(t) - s_v - (h(t) - h_v)/t is >= 0.
double NH3AbsorberInsideSgen(TMixture& m, const TEtat& a, const TEtat& v, double mv, const TEtat& b) {
    double t1 = a.T, y = 0;
    if (a.q <= 0) m.SatPX(a.P, a.x, t1, y);  // a solution below its bubble point absorbs at once
    // A dry vapour warmed stays dry: its own properties, without a flash.
    const bool dry = v.q >= 1 && std::min(t1, b.T) >= v.T;
    double sgen = 0;
    for (const auto& [t, weight] : AbsorptionNodes(t1, b.T)) {
        double h = 0, s = 0;
        if (dry) {
            h = m.HVap(t, v.P, v.x);
            s = m.SVap(t, v.P, v.x);
        } else {
            double xl = 0, yv = 0, q = 0;
            m.EtatTPW(t, v.P, v.x, xl, yv, q);
            h = m.HLiq(t, v.P, xl) * (1 - q) + m.HVap(t, v.P, yv) * q;
            s = m.SLiq(t, v.P, xl) * (1 - q) + m.SVap(t, v.P, yv) * q;
        }
        // The models' flash is not exact to the last digit: a vapour already
        // at the solution's temperature generates nothing.
        sgen += weight * std::max(0.0, s - v.s - (h - v.h) / t);
    }
    return mv * sgen;
}

// The components' names, as the figures name them (a JSON key) and as the tables show them,
// translated (exergy/ExergyTable.cpp): listed here for the translation tools.
[[maybe_unused]] constexpr const char* kComponentNames[] = {
    QT_TRANSLATE_NOOP("Exergy", "Absorbeur"),
    QT_TRANSLATE_NOOP("Exergy", "Pompe"),
    QT_TRANSLATE_NOOP("Exergy", "Echangeur"),
    QT_TRANSLATE_NOOP("Exergy", "Désorbeur"),
    QT_TRANSLATE_NOOP("Exergy", "Condenseur"),
    QT_TRANSLATE_NOOP("Exergy", "Détendeur"),
    QT_TRANSLATE_NOOP("Exergy", "Evaporateur"),
    QT_TRANSLATE_NOOP("Exergy", "Vanne solution"),
    QT_TRANSLATE_NOOP("Exergy", "Pompe BP"),
    QT_TRANSLATE_NOOP("Exergy", "Echangeur BP"),
    QT_TRANSLATE_NOOP("Exergy", "Condenseur BP"),
    QT_TRANSLATE_NOOP("Exergy", "Détendeur BP"),
    QT_TRANSLATE_NOOP("Exergy", "Désorbeur HP"),
    QT_TRANSLATE_NOOP("Exergy", "Echangeur HP"),
    QT_TRANSLATE_NOOP("Exergy", "Détendeur HP"),
    QT_TRANSLATE_NOOP("Exergy", "Pompe HP"),
    QT_TRANSLATE_NOOP("Exergy", "Transfert HP"),
    QT_TRANSLATE_NOOP("Exergy", "Vanne HP"),
    QT_TRANSLATE_NOOP("Exergy", "Condenseur HP / Désorbeur BP"),
    QT_TRANSLATE_NOOP("Exergy", "Partage solution riche"),
    QT_TRANSLATE_NOOP("Exergy", "Echangeur GAX"),
    QT_TRANSLATE_NOOP("Exergy", "Rectifieur"),
    QT_TRANSLATE_NOOP("Exergy", "Echangeur L/V"),
};

std::vector<TComponentDef> LiBrSingleEffectComponents(const TSingleEffect& c) {
    const double mr = c.FlowRiche, mp = c.FlowPauvre;
    return {
        {"Absorbeur", {{6, mp}, {10, 1}}, {{1, mr}}, Role::Rejected, 6, 1, true, false, 10, false, TBoundarySide::Absorber},
        {"Pompe", {{1, mr}}, {{2, mr}}, Role::None, -1, -1, false, false, -1, true},
        {"Echangeur", {{2, mr}, {4, mp}}, {{3, mr}, {5, mp}}},
        {"Désorbeur", {{3, mr}}, {{4, mp}, {7, 1}}, Role::Supplied, 3, 4, true, true, 7, false, TBoundarySide::Source},
        {"Condenseur", {{7, 1}}, {{8, 1}}, Role::Rejected, 7, 8, false, false, -1, false, TBoundarySide::Condenser},
        {"Détendeur", {{8, 1}}, {{9, 1}}},
        {"Evaporateur", {{9, 1}}, {{10, 1}}, Role::Produced, 9, 10, false, false, -1, false, TBoundarySide::Chilled},
        {"Vanne solution", {{5, mp}}, {{6, mp}}},
    };
}

// The double effects: the HP condenser and the LP desorber are one component
// whose heat stays inside (up to the recovery balance's residue).
std::vector<TComponentDef> DoubleEffectComponents(const Tdoubleeffect& c) {
    const double mr = c.FlowRiche, mp = c.FlowPauvre, mrHP = c.FlowRiche_HP, mpHP = c.FlowPauvre_HP;
    const double refBP = c.FlowRef_BP, refHP = c.FlowRef_HP;
    const bool serieHP = c.TypeCycle == kDoubleEffectSerieHP, serieBP = c.TypeCycle == kDoubleEffectSerieBP;
    std::vector<TComponentDef> d = {
        {"Absorbeur", {{6, mp}, {10, 1}}, {{1, mr}}, Role::Rejected, 6, 1, true, false, 10, false, TBoundarySide::Absorber},
        {"Pompe BP", {{1, mr}}, {{2, mr}}, Role::None, -1, -1, false, false, -1, true},
        {"Echangeur BP", {{2, mr}, {serieBP ? 15 : 4, mp}}, {{3, mr}, {5, mp}}},
        {"Condenseur BP", {{7, refBP}, {19, refHP}}, {{8, 1}}, Role::Rejected, -1, -1, false, false, -1, false,
         TBoundarySide::Condenser},
        {"Détendeur BP", {{8, 1}}, {{9, 1}}},
        {"Evaporateur", {{9, 1}}, {{10, 1}}, Role::Produced, 9, 10, false, false, -1, false, TBoundarySide::Chilled},
        {"Vanne solution", {{5, mp}}, {{6, mp}}},
        {"Désorbeur HP", {{13, mrHP}}, {{14, mpHP}, {17, refHP}}, Role::Supplied, 13, 14, true, true, 17, false,
         TBoundarySide::Source},
        {"Echangeur HP", {{12, mrHP}, {14, mpHP}}, {{13, mrHP}, {15, mpHP}}},
        {"Détendeur HP", {{18, refHP}}, {{19, refHP}}},
    };
    if (!serieHP)
        d.push_back({"Pompe HP", {{11, mrHP}}, {{12, mrHP}}, Role::None, -1, -1, false, false, -1, true});
    if (serieHP) d.push_back({"Transfert HP", {{3, mr}}, {{12, mrHP}}});  // the same state, no pump
    if (!serieBP) d.push_back({"Vanne HP", {{15, mpHP}}, {{16, mpHP}}});
    TComponentDef recovery{"Condenseur HP / Désorbeur BP",
                           {{17, refHP}},
                           {{18, refHP}, {7, refBP}},
                           Role::Balance,
                           3,
                           4,
                           true,
                           true,
                           7};
    switch (c.TypeCycle) {
        case kDoubleEffectParallel:
            recovery.in.push_back({3, mr - mrHP});
            recovery.in.push_back({16, mpHP});
            recovery.out.push_back({4, mp});
            d.push_back({"Partage solution riche", {{3, mrHP}}, {{11, mrHP}}});  // the split: same state
            break;
        case kDoubleEffectSerieHP:
            recovery.in.push_back({16, mpHP});
            recovery.out.push_back({4, mp});
            break;
        default:
            recovery.in.push_back({3, mr});
            recovery.out.push_back({11, mrHP});
            break;
    }
    d.push_back(std::move(recovery));
    return d;
}

// The ammonia-water cycles, single effect or GAX, with their options: the
// rectifier gives its heat to the cooling water, or with "recup" to the rich
// solution leaving the pump (then its heat stays inside).
std::vector<TComponentDef> NH3Components(const TNH3Cycle& c) {
    const double mr = c.FlowRiche, mp = c.FlowPauvre, fv = c.FlowVap, reflux = c.Reflux;
    std::vector<TComponentDef> d;
    if (c.GAX) {
        const double fg = c.FractionGAX;
        TComponentDef abs{"Absorbeur", {{6, mp + fg}, {13, 1 - fg}}, {{0, mr}}, Role::Rejected};
        abs.outside = TBoundarySide::Absorber;
        abs.nh3Absorber = true;
        d.push_back(abs);
        d.push_back({"Pompe", {{0, mr}}, {{1, mr}}, Role::None, -1, -1, false, false, -1, true});
        d.push_back({"Echangeur GAX", {{c.OptRecupRect ? 14 : 1, mr}, {5, mp}, {13, fg}}, {{2, mr}, {6, mp + fg}}});
        d.push_back({"Vanne solution", {{4, mp}}, {{5, mp}}});
    } else {
        TComponentDef abs{"Absorbeur", {{6, mp}, {13, 1}}, {{0, mr}}, Role::Rejected};
        abs.outside = TBoundarySide::Absorber;
        abs.nh3Absorber = true;
        d.push_back(abs);
        d.push_back({"Pompe", {{0, mr}}, {{1, mr}}, Role::None, -1, -1, false, false, -1, true});
        d.push_back({"Echangeur", {{c.OptRecupRect ? 14 : 1, mr}, {4, mp}}, {{2, mr}, {5, mp}}});
        d.push_back({"Vanne solution", {{5, mp}}, {{6, mp}}});
    }
    TComponentDef des{"Désorbeur", {{2, mr}, {7, reflux}}, {{4, mp}, {3, fv}}, Role::Supplied};
    des.outside = TBoundarySide::Source;
    d.push_back(des);
    if (c.OptRecupRect) {
        // The heat stays inside up to what the cycle's last pass left over (the
        // rich solution is warmed by the rectifier heat of the pass before),
        // counted as supplied or rejected by its sign at the vapour's mean temperature.
        d.push_back({"Rectifieur", {{3, fv}, {1, mr}}, {{8, 1}, {7, reflux}, {14, mr}}, Role::Balance, 3, 8});
    } else {
        TComponentDef rect{"Rectifieur", {{3, fv}}, {{8, 1}, {7, reflux}}, Role::Rejected};
        rect.outside = TBoundarySide::Condenser;
        d.push_back(rect);
    }
    d.push_back({"Condenseur", {{8, 1}}, {{9, 1}}, Role::Rejected, 8, 9, false, false, -1, false, TBoundarySide::Condenser});
    d.push_back({"Echangeur L/V", {{9, 1}, {12, 1}}, {{10, 1}, {13, 1}}});
    d.push_back({"Détendeur", {{10, 1}}, {{11, 1}}});
    d.push_back({"Evaporateur", {{11, 1}}, {{12, 1}}, Role::Produced, 11, 12, false, false, -1, false, TBoundarySide::Chilled});
    return d;
}

std::optional<double> OutsideTemperature(std::optional<TBoundarySide> side, const TExergyBoundaries& b) {
    return side ? b.At(*side) : std::nullopt;
}

}  // namespace

double ReversibleCOP(double Ts, double Tr, double Te) {
    return (1 - Tr / Ts) * Te / (Tr - Te);
}

namespace {

std::vector<TComponentDef> ComponentDefs(const TSingleEffect& cycle, TExergyLayout layout) {
    switch (layout) {
        case TExergyLayout::LiBrSingleEffect:
            return LiBrSingleEffectComponents(cycle);
        case TExergyLayout::LiBrDoubleEffect:
            return DoubleEffectComponents(dynamic_cast<const Tdoubleeffect&>(cycle));
        case TExergyLayout::NH3:
            return NH3Components(dynamic_cast<const TNH3Cycle&>(cycle));
    }
    return {};
}

}  // namespace

std::vector<std::string> ExergyComponentNames(const TSingleEffect& cycle, TExergyLayout layout) {
    std::vector<std::string> names;
    for (const TComponentDef& d : ComponentDefs(cycle, layout)) names.emplace_back(d.name);
    return names;
}

namespace {

// Enthalpy and entropy leaving a component's streams minus entering, per kg
// of refrigerant: its heat (or work) and its entropy rise.
struct TBalance {
    double dH = 0, dS = 0;
};
TBalance StreamBalance(const TComponentDef& d, const Tcycle& p) {
    TBalance b;
    for (const TStream& s : d.out) b.dH += s.flow * p[s.point].h, b.dS += s.flow * p[s.point].s;
    for (const TStream& s : d.in) b.dH -= s.flow * p[s.point].h, b.dS -= s.flow * p[s.point].s;
    return b;
}

// Where the heat Q (kW) of a component whose streams gain dS (kW/K) crosses
// its boundary when no outside temperature is given, K.
double InternalTb(const TSingleEffect& cycle, const TComponentDef& d, double Q, double dS, double debitRef) {
    const Tcycle& p = cycle.Points;
    if (d.role == Role::Balance) {
        // Heat left over between two parts of the cycle: it crosses at the
        // stream that takes it, and what passes inside from the other part
        // is destroyed here.
        return d.solution ? DesorbingSolutionMeanTemperature(p[d.a], p[d.b], p[d.vapour])
                          : MeanTemperature(p[d.a], p[d.b]);
    }
    double inside = 0;
    const TStream *first = d.in.begin(), *firstOut = d.out.begin();
    if (d.nh3Absorber) {
        const TStream* v = first + 1;
        inside = NH3AbsorberInsideSgen(*cycle.Mixture, p[first->point], p[v->point], v->flow, p[firstOut->point]);
    } else if (d.solution && !d.desorbs) {
        inside = first->flow * LiBrAbsorberInsideSgen(*cycle.Mixture, p[d.a], p[d.b], p[d.vapour]);
    }
    return InternalBoundary(Q, dS, inside * debitRef, MeanTemperature(p[first->point], p[firstOut->point]));
}

}  // namespace

TOutsideHeats OutsideHeats(const TSingleEffect& cycle, TExergyLayout layout, double debitRef) {
    TOutsideHeats q;
    for (const TComponentDef& d : ComponentDefs(cycle, layout)) {
        if (!d.outside || d.work) continue;
        const double heat = std::abs(StreamBalance(d, cycle.Points).dH) * debitRef;
        switch (*d.outside) {
            case TBoundarySide::Source: q.source += heat; break;
            case TBoundarySide::Absorber: q.absorber += heat; break;
            case TBoundarySide::Condenser: q.condenser += heat; break;
            case TBoundarySide::Chilled: q.chilled += heat; break;
        }
    }
    return q;
}

std::optional<TExergy> ComputeExergy(const TSingleEffect& cycle, TExergyLayout layout, double debitRef,
                                     double T0, const TExergyBoundaries& boundaries) {
    if (!cycle.Valide) return std::nullopt;
    const std::vector<TComponentDef> defs = ComponentDefs(cycle, layout);
    const Tcycle& p = cycle.Points;
    TExergy r;
    r.components.reserve(defs.size());
    r.T0 = T0;
    r.external = boundaries.External();
    double qs = 0, ss = 0, qr = 0, sr = 0, qe = 0, se = 0, work = 0;
    // With outside temperatures, the internal account's total beside them:
    // the same streams, each heat at its internal boundary.
    double destroyedInternal = 0;
    for (const TComponentDef& d : defs) {
        TExergyComponent e;
        e.name = d.name;
        const TBalance balance = StreamBalance(d, p);
        const double dH = balance.dH * debitRef, dS = balance.dS * debitRef;
        double heatEntropy = 0, internalHeatEntropy = 0;
        const std::optional<double> outside = OutsideTemperature(d.outside, boundaries);
        if (d.work) {
            e.W = dH;
            work += dH;
        } else if (d.role != Role::None) {
            e.Q = dH;
            const double internal = InternalTb(cycle, d, e.Q, dS, debitRef);
            e.Tb = outside.value_or(internal);
            internalHeatEntropy = e.Q / internal;
            heatEntropy = e.Q / *e.Tb;
            const double ex = e.Q * (1 - T0 / *e.Tb);  // exergy of the heat into the component
            Role role = d.role;
            if (role == Role::Balance) role = e.Q >= 0 ? Role::Supplied : Role::Rejected;
            switch (role) {
                case Role::Supplied:
                    r.supplied += ex, qs += e.Q, ss += heatEntropy;
                    break;
                case Role::Produced:
                    r.produced -= ex, qe += e.Q, se += heatEntropy;
                    break;
                case Role::Rejected:
                    r.rejected -= ex, qr -= e.Q, sr -= heatEntropy;
                    break;
                case Role::None:
                case Role::Balance:
                    break;
            }
        }
        e.Sgen = dS - heatEntropy;
        e.ExD = T0 * e.Sgen;
        destroyedInternal += T0 * (dS - internalHeatEntropy);
        if (e.Tb && outside && e.Sgen < 0) {
            // Heat flowing from cold to hot across the outside temperature typed.
            const double inside = e.Q / dS;  // the temperature at which the streams would exchange it reversibly
            const TUnitSystem system = UnitSystemInUse();
            r.warnings.push_back(Arg(translate("Exergy", "Température extérieure %1 %2 (%3) du mauvais côté de celle "
                                                         "du fluide (%4 %2) : destruction négative"),
                                     {FormatQuantity(TQuantity::Temperature, system, *e.Tb, 1),
                                      UnitText(TQuantity::Temperature, system), translate("Exergy", e.name.c_str()),
                                      FormatQuantity(TQuantity::Temperature, system, inside, 1)}));
        }
        r.destroyed += e.ExD;
        r.components.push_back(std::move(e));
    }
    r.supplied += work;
    for (TExergyComponent& e : r.components) e.share = r.destroyed > 0 ? e.ExD / r.destroyed : 0;
    r.COPrev = ReversibleCOP(qs / ss, qr / sr, qe / se);
    r.etaII = cycle.COP / r.COPrev;
    if (r.external) r.destroyedInternal = destroyedInternal;
    return r;
}

}  // namespace kelvara
