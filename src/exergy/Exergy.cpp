#include "exergy/Exergy.h"

#include <cmath>
#include <utility>

namespace kelvara {

namespace {

// A stream of a component: a state point and its flow, kg per kg of refrigerant.
struct TStream {
    int point;
    double flow;
};

// Role of the external heat of a component in the cycle's exergy account.
enum class Role { None, Supplied, Produced, Rejected };

struct TComponentDef {
    std::string name;
    std::vector<TStream> in, out;
    Role role = Role::None;
    // The internal stream that takes or gives the heat: from point a to point b.
    int a = -1, b = -1;
    bool solution = false;  // that stream is a solution absorbing or giving off refrigerant
    int vapourIn = -1;      // the vapour it absorbs
    bool work = false;  // a pump: the enthalpy rise is work, not heat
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

// Number of steps along a solution that absorbs or gives off refrigerant.
constexpr int kSolutionSteps = 20;

// Mean temperature of the heat taken or given by a water-lithium bromide
// solution going from a to b at the pressure of a while it gives off (desorber)
// or absorbs (absorber) water vapour. Its dh/ds would mix in the heat of
// mixing, so the heat is followed along the solution instead: it stays at its
// equilibrium temperature (after reaching it from a) and the salt is conserved.
// In the desorber the vapour flows against the solution and leaves at the
// temperature of a, warming the solution on its way; in the absorber the vapour
// absorbed comes in with the enthalpy hVapourIn. Tb = sum dQ / sum (dQ / T).
double SolutionMeanTemperature(TMixture& m, const TEtat& a, const TEtat& b, bool desorbs, double hVapourIn) {
    const double P = a.P;
    const double flowOut = a.x / b.x;  // kg of solution leaving per kg entering
    double Tprev = a.T, flowPrev = 1, hPrev = a.h, q = 0, qOverT = 0;
    double hvPrev = desorbs ? m.HVap(a.T, P, 0) : hVapourIn;
    for (int k = 1; k <= kSolutionSteps; ++k) {
        const double x = a.x + (b.x - a.x) * k / kSolutionSteps;
        double T = b.T, y = 0;
        if (k < kSolutionSteps) m.SatPX(P, x, T, y);
        const double flow = a.x / x;
        const double h = k < kSolutionSteps ? m.HLiq(T, P, x) : b.h;
        double dQ = flow * h - flowPrev * hPrev;
        if (desorbs) {
            // The vapour made between here and b comes in at T, leaves at Tprev.
            const double hv = m.HVap(T, P, 0);
            dQ += (flowPrev - flowOut) * hvPrev - (flow - flowOut) * hv;
            hvPrev = hv;
        } else {
            dQ -= (flow - flowPrev) * hVapourIn;
        }
        const double Tm = std::abs(T - Tprev) < 1e-9 ? T : (T - Tprev) / std::log(T / Tprev);
        q += dQ;
        qOverT += dQ / Tm;
        Tprev = T, flowPrev = flow, hPrev = h;
    }
    return q / qOverT;
}

std::vector<TComponentDef> LiBrSingleEffectComponents(const TSingleEffect& c) {
    const double mr = c.FlowRiche, mp = c.FlowPauvre;
    return {
        {"Absorbeur", {{6, mp}, {10, 1}}, {{1, mr}}, Role::Rejected, 6, 1, true, 10},
        {"Pompe", {{1, mr}}, {{2, mr}}, Role::None, -1, -1, false, -1, true},
        {"Echangeur", {{2, mr}, {4, mp}}, {{3, mr}, {5, mp}}},
        {"Desorbeur", {{3, mr}}, {{4, mp}, {7, 1}}, Role::Supplied, 3, 4, true},
        {"Condenseur", {{7, 1}}, {{8, 1}}, Role::Rejected, 7, 8},
        {"Détendeur", {{8, 1}}, {{9, 1}}},
        {"Evaporateur", {{9, 1}}, {{10, 1}}, Role::Produced, 9, 10},
        {"Vanne solution", {{5, mp}}, {{6, mp}}},
    };
}

}  // namespace

double ReversibleCOP(double Ts, double Tr, double Te) { return (1 - Tr / Ts) * Te / (Tr - Te); }

std::optional<TExergy> ComputeExergy(const TSingleEffect& cycle, TExergyLayout layout, double debitRef,
                                     double T0) {
    if (!cycle.Valide) return std::nullopt;
    std::vector<TComponentDef> defs;
    switch (layout) {
        case TExergyLayout::LiBrSingleEffect: defs = LiBrSingleEffectComponents(cycle); break;
    }
    const Tcycle& p = cycle.Points;
    TExergy r;
    r.T0 = T0;
    double qs = 0, ss = 0, qr = 0, sr = 0, qe = 0, se = 0, work = 0;
    for (const TComponentDef& d : defs) {
        TExergyComponent e;
        e.name = d.name;
        double dH = 0, dS = 0;
        for (const TStream& s : d.out) dH += s.flow * p[s.point].h, dS += s.flow * p[s.point].s;
        for (const TStream& s : d.in) dH -= s.flow * p[s.point].h, dS -= s.flow * p[s.point].s;
        dH *= debitRef;
        dS *= debitRef;
        double heatEntropy = 0;
        if (d.work) {
            e.W = dH;
            work += dH;
        } else if (d.role != Role::None) {
            e.Q = dH;
            e.Tb = d.solution ? SolutionMeanTemperature(*cycle.Mixture, p[d.a], p[d.b], d.vapourIn < 0,
                                                        d.vapourIn >= 0 ? p[d.vapourIn].h : 0)
                              : MeanTemperature(p[d.a], p[d.b]);
            heatEntropy = e.Q / *e.Tb;
            const double ex = e.Q * (1 - T0 / *e.Tb);  // exergy of the heat into the component
            switch (d.role) {
                case Role::Supplied: r.supplied += ex, qs += e.Q, ss += heatEntropy; break;
                case Role::Produced: r.produced -= ex, qe += e.Q, se += heatEntropy; break;
                case Role::Rejected: r.rejected -= ex, qr -= e.Q, sr -= heatEntropy; break;
                case Role::None: break;
            }
        }
        e.Sgen = dS - heatEntropy;
        e.ExD = T0 * e.Sgen;
        r.destroyed += e.ExD;
        r.components.push_back(std::move(e));
    }
    r.supplied += work;
    for (TExergyComponent& e : r.components) e.share = r.destroyed > 0 ? e.ExD / r.destroyed : 0;
    r.COPrev = ReversibleCOP(qs / ss, qr / sr, qe / se);
    r.etaII = cycle.COP / r.COPrev;
    return r;
}

}  // namespace kelvara
