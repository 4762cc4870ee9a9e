// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties/Mixture.h"

#include <cmath>

#include "solver/Solver.h"

namespace kelvara {

namespace {
// Reduced Gibbs and enthalpy values are in units of R·100 K because Tr = T/100. Dividing by
// MolarMass then gives kJ/kg, for example GrVap·0.8314/0.017 for ammonia.
constexpr double kR100 = 0.8314;  // R * 100 K, kJ/mol
constexpr double kR = 0.008314;   // R, kJ/(mol.K)

inline double Pow3(double v) { return v * v * v; }
inline double Pow4(double v) { return (v * v) * (v * v); }
// v^11 is built as v^8·v^2·v, and Pow12 as (v^4)^3, to save multiplications over repeated
// products.
inline double Pow11(double v) {
    const double v2 = v * v, v4 = v2 * v2, v8 = v4 * v4;
    return v8 * v2 * v;
}
inline double Pow12(double v) {
    const double v4 = Pow4(v);
    return v4 * v4 * v4;
}
}  // namespace

// Any name other than the two listed leaves every coefficient at zero, so the Tcrit test skips the
// bound searches and pSatMin_ and pSatMax_ stay 0. For a known fluid, these two PSat calls also
// fill the PSat cache, which ends holding the Tcrit - kCriticalMargin result.
TPureFluid::TPureFluid(std::string_view name) {
    if (name == "NH3") {
        Ttriple = 195.4; ptriple = 6.06; Tcrit = 405.5; pcrit = 11300.0;
        A1 = 0.03971423; A2 = -0.00001790557; A3 = -0.01308905; A4 = 0.003752836;
        B1 = 16.34519; B2 = -6.508119; B3 = 1.448937;
        C1 = -0.01049377; C2 = -8.288224; C3 = -664.7257; C4 = -3045.352;
        D1 = 3.673647; D2 = 0.09989629; D3 = 0.03617622;
        hL0 = 4.878573; hG0 = 26.468879; sL0 = 1.644773; sG0 = 8.339026;
        Tr0 = 3.2252; Pr0 = 2; MolarMass = 0.017;
    } else if (name == "H2O") {
        Ttriple = 273.16; ptriple = 0.611657; Tcrit = 647.0; pcrit = 22064.0;
        A1 = 0.02748796; A2 = -0.00001016665; A3 = -0.004452025; A4 = 0.0008389246;
        B1 = 12.14557; B2 = -1.898065; B3 = 0.2911966;
        C1 = 0.02136131; C2 = -31.69291; C3 = -46346.11; C4 = 0;
        D1 = 4.01917; D2 = -0.0517555; D3 = 0.01951939;
        hL0 = 21.821141; hG0 = 60.965058; sL0 = 5.733498; sG0 = 13.45343;
        Tr0 = 5.0705; Pr0 = 3; MolarMass = 0.018;
    }
    if (Tcrit > 0) {
        pSatMin_ = PSat(TSatMin());
        pSatMax_ = PSat(Tcrit - kCriticalMargin);
    }
}

// Reference Gibbs energy hL0 - Tr·sL0, plus the enthalpy and entropy integrals of the heat
// capacity B1 + B2·Tr + B3·Tr², plus the Pr integral of VrLiq from Pr0.
double TPureFluid::GrLiq(double Tr, double Pr) const {
    const double Tr2 = Tr * Tr, Tr02 = Tr0 * Tr0;
    return hL0 - Tr * sL0 + B1 * (Tr - Tr0) + B2 * (Tr2 - Tr02) / 2 + B3 * (Pow3(Tr) - Pow3(Tr0)) / 3 -
           Tr * (B1 * std::log(Tr / Tr0) + B2 * (Tr - Tr0) + B3 * (Tr2 - Tr02) / 2) +
           (A1 + A3 * Tr + A4 * Tr2) * (Pr - Pr0) + A2 * (Pr * Pr - Pr0 * Pr0) / 2;
}

// At Tr = Tr0 and Pr = Pr0 every C bracket vanishes (for C2: 1 - 4 + 3 = 0), so GrVap reduces to
// hG0 - Tr0·sG0. The Tr·ln(Pr/Pr0) term is the ideal-gas part.
double TPureFluid::GrVap(double Tr, double Pr) const {
    const double Tr2 = Tr * Tr, Tr02 = Tr0 * Tr0;
    const double Tr3 = Pow3(Tr), Tr03 = Pow3(Tr0), Tr04 = Pow4(Tr0);
    const double Tr11 = Pow11(Tr), Tr011 = Pow11(Tr0), Tr012 = Pow12(Tr0);
    const double Pr3 = Pow3(Pr), Pr03 = Pow3(Pr0);
    return hG0 - Tr * sG0 + D1 * (Tr - Tr0) + D2 * (Tr2 - Tr02) / 2 + D3 * (Tr3 - Tr03) / 3 -
           Tr * (D1 * std::log(Tr / Tr0) + D2 * (Tr - Tr0) + D3 * (Tr2 - Tr02) / 2) +
           Tr * std::log(Pr / Pr0) + C1 * (Pr - Pr0) +
           C2 * (Pr / Tr3 - 4 * Pr0 / Tr03 + 3 * Pr0 * Tr / Tr04) +
           C3 * (Pr / Tr11 - 12 * Pr0 / Tr011 + 11 * Pr0 * Tr / Tr012) +
           (C4 / 3) * (Pr3 / Tr11 - 12 * Pr03 / Tr011 + 11 * Pr03 * Tr / Tr012);
}

// Equals -dGrLiq/dTr; the A terms give -(A3 + 2·A4·Tr)·(Pr - Pr0).
double TPureFluid::SrLiq(double Tr, double Pr) const {
    return sL0 + B1 * std::log(Tr / Tr0) + B2 * (Tr - Tr0) + B3 * (Tr * Tr - Tr0 * Tr0) / 2 -
           (A3 + 2 * A4 * Tr) * (Pr - Pr0);
}

double TPureFluid::SrVap(double Tr, double Pr) const {
    const double Tr4 = Pow4(Tr), Tr04 = Pow4(Tr0), Tr12 = Pow12(Tr), Tr012 = Pow12(Tr0);
    return sG0 + D1 * std::log(Tr / Tr0) + D2 * (Tr - Tr0) + D3 * (Tr * Tr - Tr0 * Tr0) / 2 -
           std::log(Pr / Pr0) + 3 * C2 * (Pr / Tr4 - Pr0 / Tr04) + 11 * C3 * (Pr / Tr12 - Pr0 / Tr012) +
           (11 * C4 / 3) * (Pow3(Pr) / Tr12 - Pow3(Pr0) / Tr012);
}

double TPureFluid::HrLiq(double Tr, double Pr) const {
    return hL0 + B1 * (Tr - Tr0) + B2 * (Tr * Tr - Tr0 * Tr0) / 2 + B3 * (Pow3(Tr) - Pow3(Tr0)) / 3 +
           (A1 - A4 * Tr * Tr) * (Pr - Pr0) + A2 * (Pr * Pr - Pr0 * Pr0) / 2;
}

double TPureFluid::HrVap(double Tr, double Pr) const {
    const double Tr11 = Pow11(Tr), Tr011 = Pow11(Tr0);
    return hG0 + D1 * (Tr - Tr0) + D2 * (Tr * Tr - Tr0 * Tr0) / 2 + D3 * (Pow3(Tr) - Pow3(Tr0)) / 3 +
           C1 * (Pr - Pr0) + 4 * C2 * (Pr / Pow3(Tr) - Pr0 / Pow3(Tr0)) + 12 * C3 * (Pr / Tr11 - Pr0 / Tr011) +
           4 * C4 * (Pow3(Pr) / Tr11 - Pow3(Pr0) / Tr011);
}

// Equals dGrLiq/dPr, which is why PSat's Newton derivative uses it.
double TPureFluid::VrLiq(double Tr, double Pr) const { return A1 + A3 * Tr + A4 * Tr * Tr + A2 * Pr; }

double TPureFluid::VrVap(double Tr, double Pr) const {
    const double Tr11 = Pow11(Tr);
    // Equals dGrVap/dPr, with Tr/Pr as the ideal-gas volume.
    return Tr / Pr + C1 + C2 / Pow3(Tr) + C3 / Tr11 + C4 * Pr * Pr / Tr11;
}

// Equals Tr·dSrLiq/dTr, so dSrLiqdTr divides by Tr.
double TPureFluid::CprLiq(double Tr, double Pr) const {
    return B1 + B2 * Tr + B3 * Tr * Tr - 2 * A4 * Tr * (Pr - Pr0);
}

double TPureFluid::CprVap(double Tr, double Pr) const {
    const double Tr12 = Pow12(Tr);
    return D1 + D2 * Tr + D3 * Tr * Tr - 12 * C2 * Pr / Pow4(Tr) - 132 * C3 * Pr / Tr12 -
           44 * C4 * Pow3(Pr) / Tr12;
}

double TPureFluid::dHrLiqdPr(double Tr, double Pr) const { return A1 - A4 * Tr * Tr + A2 * Pr; }

double TPureFluid::dHrVapdPr(double Tr, double Pr) const {
    const double Tr11 = Pow11(Tr);
    return C1 + 4 * C2 / Pow3(Tr) + 12 * C3 / Tr11 + 12 * C4 * Pr * Pr / Tr11;
}

double TPureFluid::dSrLiqdTr(double Tr, double Pr) const { return CprLiq(Tr, Pr) / Tr; }
double TPureFluid::dSrVapdTr(double Tr, double Pr) const { return CprVap(Tr, Pr) / Tr; }

// T = 300 K and p = 1000 kPa are evaluated as Tr = 3 and Pr = 1.
double TPureFluid::GibbsVap(double T, double p) const { return GrVap(T / 100, p / 1000) * kR100 / MolarMass; }
double TPureFluid::EnthalpyVap(double T, double p) const { return HrVap(T / 100, p / 1000) * kR100 / MolarMass; }
double TPureFluid::EntropyVap(double T, double p) const { return SrVap(T / 100, p / 1000) * kR / MolarMass; }
double TPureFluid::VolumeVap(double T, double p) const {
    // The ideal part Tr/Pr becomes R·T/(p·M): kJ/kPa is m³, so the result is in m³/kg.
    return VrVap(T / 100, p / 1000) * kR * 100 / (1000 * MolarMass);
}
double TPureFluid::CpVap(double T, double p) const { return CprVap(T / 100, p / 1000) * kR / MolarMass; }

// TrWork is set before the cache test, so it always matches T, even on a cache hit. The NaN
// initial key never compares equal, so the first call always searches.
double TPureFluid::PSat(double T) {
    TrWork = T / 100;
    if (T == lastPSatT_) return lastPSat_;
    // Searching in u = ln Pr keeps every trial pressure positive.
    auto f = [this](double u) {
        const double Pr = std::exp(u);
        return GrLiq(TrWork, Pr) - GrVap(TrWork, Pr);
    };
    // The scan runs from the triple pressure to the critical pressure, both reduced by 1000 and
    // taken as logarithms.
    const double a = std::log(ptriple / 1000), b = std::log(pcrit / 1000);
    TSolverVector lows{}, highs{};
    std::uint8_t count = 10;
    BracketRoots(a, b, 10, lows, highs, count, f);
    TSolverVector u{};
    // Lowest-pressure sign change; outside the triple-to-critical range there is
    // none and the search starts from the middle of the range.
    u[1] = count > 0 ? (lows[1] + highs[1]) / 2 : (a + b) / 2;
    auto system = [this](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        const double Pr = std::exp(v[1]);
        F[1] = GrLiq(TrWork, Pr) - GrVap(TrWork, Pr);
        // dG/dPr is the volume, and dPr/du = Pr, so d(GL - GV)/du = (VrLiq - VrVap)·Pr.
        J[1][1] = (VrLiq(TrWork, Pr) - VrVap(TrWork, Pr)) * Pr;
    };
    std::uint8_t iterations = 0;
    NewtonRaphson(1, 100, 1e-6, u, iterations, system);
    lastPSatT_ = T;
    // The last iterate is decoded to kPa and cached under T.
    lastPSat_ = 1000 * std::exp(u[1]);
    return lastPSat_;
}

double TPureFluid::TSat(double p) {
    PrWork = p / 1000;
    if (p == lastTSatP_) return lastTSat_;
    // The unknown here is Tr itself, not a logarithm.
    auto f = [this](double Tr) { return GrLiq(Tr, PrWork) - GrVap(Tr, PrWork); };
    const double a = Ttriple / 100, b = Tcrit / 100;
    TSolverVector lows{}, highs{};
    std::uint8_t count = 10;
    BracketRoots(a, b, 10, lows, highs, count, f);
    TSolverVector Tr{};
    // Highest-temperature sign change.
    Tr[1] = count > 0 ? (lows[count] + highs[count]) / 2 : (a + b) / 2;
    auto system = [this](const TSolverVector& v, TSolverVector& F, TSolverMatrix& J) {
        F[1] = GrLiq(v[1], PrWork) - GrVap(v[1], PrWork);
        // dG/dTr = -S, so d(GL - GV)/dTr = SrVap - SrLiq.
        J[1][1] = SrVap(v[1], PrWork) - SrLiq(v[1], PrWork);
    };
    std::uint8_t iterations = 0;
    NewtonRaphson(1, 100, 1e-6, Tr, iterations, system);
    lastTSatP_ = p;
    lastTSat_ = 100 * Tr[1];
    return lastTSat_;
}

namespace {
// v brought into [lo, hi]; a NaN stays a NaN (and reaches the search as one).
double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// For example, ammonia asked at 150 K is evaluated at TSatMin() = 195.9 K, and any T above Tcrit
// is evaluated at Tcrit.
double TPureFluid::PSatClamped(double T) { return PSat(Clamp(T, TSatMin(), Tcrit)); }

// Pressures above pSatMax_ (the PSat at Tcrit - 0.01 K) are pulled back so that TSat's scan never
// needs a root at its very end.
double TPureFluid::TSatClamped(double p) { return TSat(Clamp(p, pSatMin_, pSatMax_)); }

}  // namespace kelvara
