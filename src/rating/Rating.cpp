// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing and off-design rating of the water-lithium bromide machines: the
// exchangers' conductances from a design point, then Newton-Raphson on the
// exchangers' balances, with a continuation from the design conditions when a
// direct start does not converge.

#include "rating/Rating.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "common/NumberText.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/SingleEffect.h"
#include "mainwindow/InputDomains.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "properties/WorkingPair.h"
#include "solver/Solver.h"
#include "storage/LoopDomains.h"

namespace kelvara {

namespace {

// Marks undefined results: the log mean of ends that are not both positive, and a solution
// exchanger conductance that cannot be formed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Largest recovery balance a series double effect may be sized at.
constexpr double kBalancedDesign = 1e-4;
// Residuals are heats relative to the design duties: converged below this.
constexpr double kTolerance = 1e-9;
// Below this the finite differences' noise may stop the line search: the
// point is converged all the same.
constexpr double kNoiseFloor = 1e-7;
// Forward-difference step added to one temperature at a time to build each Jacobian column.
constexpr double kJacobianStep = 1e-5;  // K
// The full Newton step is scaled down so that no temperature moves by more than this. For example,
// a largest component of 20 K starts the line search at 0.25 of the step.
constexpr double kMaxStep = 5.0;        // K per Newton step
// Outer Newton iterations per Solve. Each one costs a Jacobian of n+1 passes of the cycle plus up
// to nine trial passes.
constexpr int kMaxIterations = 40;
// An end of an exchanger whose temperatures cross counts as this close (K):
// the residual stays defined and pushes the temperatures apart.
constexpr double kClippedEnd = 1e-3;

// Any kind other than the single effect counts as double, so callers check IsLiBr first, as
// SizeMachine and RateMachine do.
bool IsDouble(TCycleKind kind) { return kind != TCycleKind::LiBrSingleEffect; }

bool IsLiBr(TCycleKind kind) {
    return kind == TCycleKind::LiBrSingleEffect || kind == TCycleKind::LiBrDoubleParallel ||
           kind == TCycleKind::LiBrDoubleSeriesHPMP || kind == TCycleKind::LiBrDoubleSeriesMPHP;
}

// Builds a fresh cycle of the given kind: HPMP maps to kDoubleEffectSerieHP and MPHP to
// kDoubleEffectSerieBP. Any other kind throws invalid_argument.
std::unique_ptr<TSingleEffect> NewCycle(TCycleKind kind) {
    switch (kind) {
        case TCycleKind::LiBrSingleEffect:
            return std::make_unique<TSingleEffect>(TWorkingPair::H2OLiBr);
        case TCycleKind::LiBrDoubleParallel:
            return std::make_unique<Tdoubleeffect>(kDoubleEffectParallel);
        case TCycleKind::LiBrDoubleSeriesHPMP:
            return std::make_unique<Tdoubleeffect>(kDoubleEffectSerieHP);
        case TCycleKind::LiBrDoubleSeriesMPHP:
            return std::make_unique<Tdoubleeffect>(kDoubleEffectSerieBP);
        default:
            break;
    }
    throw std::invalid_argument("Only the water-lithium bromide cycles (0 to 3) are rated");
}

// The four common temperatures are set on any cycle. The two HP ones are set only when c really is
// a Tdoubleeffect.
void SetTemps(TSingleEffect& c, const TInternalTemps& t) {
    c.SetTEvap(t.TEvap);
    c.SetTCond(t.TCond);
    c.SetTAbs(t.TAbs);
    c.SetTDes(t.TDes);
    if (auto* d = dynamic_cast<Tdoubleeffect*>(&c)) {
        d->SetTCond_HP(t.TCond_HP);
        d->SetTDes_HP(t.TDes_HP);
    }
}

// For a single effect, TCond_HP and TDes_HP keep TInternalTemps' defaults.
TInternalTemps TempsOf(const TSingleEffect& c) {
    TInternalTemps t;
    t.TEvap = c.TEvap;
    t.TCond = c.TCond;
    t.TAbs = c.TAbs;
    t.TDes = c.TDes;
    if (const auto* d = dynamic_cast<const Tdoubleeffect*>(&c)) {
        t.TCond_HP = d->TCond_HP;
        t.TDes_HP = d->TDes_HP;
    }
    return t;
}

// The unknowns of the solve, in order, as a vector indexed from 1.
int Unknowns(bool dbl) { return dbl ? 6 : 4; }
// Always fills x[1..6]. For a single effect the last two are ignored, because the solve only goes
// up to Unknowns(false) = 4.
void ToVector(const TInternalTemps& t, TSolverVector& x) {
    x[1] = t.TEvap;
    x[2] = t.TCond;
    x[3] = t.TAbs;
    x[4] = t.TDes;
    x[5] = t.TCond_HP;
    x[6] = t.TDes_HP;
}
// A single effect gets zero HP temperatures.
TInternalTemps FromVector(const TSolverVector& x, bool dbl) {
    TInternalTemps t{x[1], x[2], x[3], x[4], 0, 0};
    if (dbl) {
        t.TCond_HP = x[5];
        t.TDes_HP = x[6];
    }
    return t;
}

// Temperature differences at the two ends of an exchanger, K.
struct TEnds {
    // a and b are the differences between the warmer and the colder stream at the two ends. Works
    // holds only when both are positive, that is, when the streams do not cross at either end.
    double a = 0, b = 0;
    bool Works() const { return a > 0 && b > 0; }
};

// Near-equal ends use the arithmetic mean, to avoid the 0/0 of the formula. Example: a = 10 and b
// = 5 give 5 / ln 2 ≈ 7.21 K.
double LogMean(double a, double b) {
    if (!(a > 0 && b > 0)) return kNaN;
    if (std::fabs(a - b) <= 1e-6 * std::max(a, b)) return 0.5 * (a + b);
    return (a - b) / std::log(a / b);
}

// What one pass of the cycle gives at some internal temperatures.
struct TPass {
    // Stays false unless every value the residuals read came out finite.
    bool finite = false;
    double mRef = 0;
    TDuties duties;
    TOutlets outlets;
    // Indexed by TExchanger, like ends. The two arrays must keep the same order.
    std::array<double, 5> Q{};  // per TExchanger: the duty its conductance carries
    std::array<TEnds, 5> ends{};
    // splitHP is the HP share of the rich-solution flow and bilan the double effect's recovery
    // balance. Both stay 0 for a single effect.
    double splitHP = 0, bilan = 0;
};

// The cycle at t with the loops, its refrigerant flow either given (the
// design) or from the pump flow. The efficiencies are already in the cycle.
TPass Evaluate(TSingleEffect& c, bool dbl, const TInternalTemps& t, const TLoops& loops, double toAbsorber,
               double mRefGiven, double pumpFlow) {
    // The temperatures must be set and the cycle initialised and computed before anything is read.
    // Its heats are per unit of refrigerant flow.
    SetTemps(c, t);
    c.InitCycle();
    c.Calcul();
    TPass p;
    // For design the flow is given. When rating, the pump flow is fixed, and SizeMachine stored it
    // as debitRef × FlowRiche. Example: a pump flow of 10 kg/s with FlowRiche = 12 gives m ≈ 0.833
    // kg/s.
    const double m = mRefGiven > 0 ? mRefGiven : pumpFlow / c.FlowRiche;
    p.mRef = m;
    TDuties& q = p.duties;
    // Condenser and absorber heats are negated so that every duty is positive when its exchanger
    // works, which SizeMachine requires.
    q.QEvap = m * c.QEvap;
    q.QCond = -m * c.QCond;
    q.QAbs = -m * c.QAbs;
    q.QDes = m * c.QDes;
    q.QHX = m * std::fabs(c.QHX);
    q.Wp = m * c.Wp;
    const TEtat* pt = c.Points.data();
    // The hot water meets the desorber temperature at one end and the entering solution at the
    // other. For a double effect these are the HP desorber and point 17 instead of point 7.
    double TDesExt = t.TDes, TSolIn = pt[7].T;
    if (dbl) {
        const auto& d = static_cast<const Tdoubleeffect&>(c);
        q.QDes_HP = m * d.QDes_HP;
        q.QCond_HP = -m * d.QCond_HP;
        q.QHX_HP = m * std::fabs(d.QHX_HP);
        q.Wp_HP = m * d.Wp_HP;
        p.splitHP = d.FlowRiche_HP / d.FlowRiche;
        p.bilan = d.Bilan;
        TDesExt = t.TDes_HP;
        TSolIn = pt[17].T;
    }
    const double QDesExt = dbl ? q.QDes_HP : q.QDes;

    // Chilled water.
    const double Ce = loops.chilled.flow * loops.chilled.cp;
    // Energy balance on the loop. Example: 50 kW on 2 kg/s with cp 4.18 lowers the chilled water
    // by about 6 K.
    p.outlets.chilled = loops.chilled.Tin - q.QEvap / Ce;
    // Loop temperatures are °C and internal ones K, hence kZeroCelsius. The evaporator works at
    // the single temperature TEvap at both ends.
    p.ends[3] = {loops.chilled.Tin + kZeroCelsius - t.TEvap, p.outlets.chilled + kZeroCelsius - t.TEvap};
    // Cooling water: absorber then condenser, or split between them.
    const double C = loops.cooling.flow * loops.cooling.cp;
    double absIn = loops.cooling.Tin, absOut = 0, condIn = 0, condOut = 0;
    // In series the water leaving the absorber enters the condenser, so the condenser's water is
    // warmer than the inlet.
    if (loops.arrangement == TCoolingArrangement::Series) {
        absOut = absIn + q.QAbs / C;
        condIn = absOut;
        condOut = condIn + q.QCond / C;
        p.outlets.cooling = condOut;
    } else {
        // In parallel the fraction toAbsorber goes to the absorber and the rest to the condenser,
        // and the mixed outlet follows from the total heat. SizeMachine refuses any split outside
        // 0..1, so neither divisor is zero there.
        absOut = absIn + q.QAbs / (toAbsorber * C);
        condIn = loops.cooling.Tin;
        condOut = condIn + q.QCond / ((1 - toAbsorber) * C);
        p.outlets.cooling = loops.cooling.Tin + (q.QAbs + q.QCond) / C;
    }
    p.outlets.coolingMid = absOut;
    // Counter-current absorber: the water coming in meets the solution going out.
    p.ends[0] = {t.TAbs - (absIn + kZeroCelsius), pt[6].T - (absOut + kZeroCelsius)};
    // The condenser condenses at TCond, so both ends are against that one temperature.
    p.ends[1] = {t.TCond - (condIn + kZeroCelsius), t.TCond - (condOut + kZeroCelsius)};
    // Hot water, counter-current against the solution in the (HP) desorber.
    const double Ch = loops.hot.flow * loops.hot.cp;
    p.outlets.hot = loops.hot.Tin - QDesExt / Ch;
    p.ends[2] = {loops.hot.Tin + kZeroCelsius - TDesExt, p.outlets.hot + kZeroCelsius - TSolIn};
    // The HP condensate at TCond_HP heats the LP desorber's solution.
    if (dbl) p.ends[4] = {t.TCond_HP - t.TDes, t.TCond_HP - pt[7].T};

    // In TExchanger order: absorber, condenser, the desorber the hot water heats, evaporator,
    // recuperator. The recuperator carries the LP desorber's heat.
    p.Q = {q.QAbs, q.QCond, QDesExt, q.QEvap, dbl ? q.QDes : 0.0};
    p.finite = std::isfinite(m) && std::isfinite(q.QEvap) && std::isfinite(q.QCond) && std::isfinite(q.QAbs) &&
               std::isfinite(QDesExt) && std::isfinite(q.QDes) && std::isfinite(pt[6].T) && std::isfinite(TSolIn) &&
               std::isfinite(pt[7].T) && (!dbl || (std::isfinite(p.splitHP) && std::isfinite(p.bilan)));
    return p;
}

// A temperature (°C) and a temperature difference (K) in a message, in the units in use.
std::string Celsius(double v) {
    const TUnitSystem system = UnitSystemInUse();
    return FloatToStrF(ConvertShown(TQuantity::Temperature, TUnitSystem::SI, system, v), 1) + " " +
           std::string(UnitText(TQuantity::Temperature, system));
}
std::string Kelvin(double v) {
    const TUnitSystem system = UnitSystemInUse();
    return FloatToStrF(ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, system, v), 1) + " " +
           std::string(UnitText(TQuantity::TemperatureDifference, system));
}

// The loop an exchanger works with, as a message names it.
std::string LoopName(TExchanger e) {
    switch (e) {
        case TExchanger::Absorbeur:
        case TExchanger::Condenseur:
            return "l'eau de refroidissement";
        case TExchanger::Desorbeur:
            return "l'eau chaude";
        case TExchanger::Evaporateur:
            return "l'eau glacée";
        case TExchanger::Recuperateur:
            return "le condensat HP";
    }
    // Reached only for a value outside the five exchangers.
    return "";
}

// Counter-current ends are hotIn − coldOut and hotOut − coldIn. Example: hot 90 → 50 and cold 40 →
// 75 give ends 15 and 10, so ΔT_lm ≈ 12.33 K and a 100 kW duty gives UA ≈ 8.11 kW/K. Crossing
// streams give NaN.
double SolutionExchangerUA(double hotIn, double hotOut, double coldIn, double coldOut, double duty) {
    const double lm = LogMean(hotIn - coldOut, hotOut - coldIn);
    return std::isfinite(lm) && lm > 0 ? duty / lm : kNaN;
}

}  // namespace

// ASCII keys without articles, unlike ExchangerName's French phrases.
std::string_view ExchangerKey(TExchanger e) {
    switch (e) {
        case TExchanger::Absorbeur:
            return "Absorbeur";
        case TExchanger::Condenseur:
            return "Condenseur";
        case TExchanger::Desorbeur:
            return "Desorbeur";
        case TExchanger::Evaporateur:
            return "Evaporateur";
        case TExchanger::Recuperateur:
            return "Recuperateur";
    }
    return "";
}

std::string ExchangerName(TExchanger e, bool doubleEffect) {
    switch (e) {
        case TExchanger::Absorbeur:
            return "l'absorbeur";
        case TExchanger::Condenseur:
            return doubleEffect ? "le condenseur BP" : "le condenseur";
        case TExchanger::Desorbeur:
            return doubleEffect ? "le désorbeur HP" : "le désorbeur";
        case TExchanger::Evaporateur:
            return "l'évaporateur";
        case TExchanger::Recuperateur:
            return "l'échangeur condenseur HP / désorbeur BP";
    }
    return "";
}

// ---------------------------------------------------------------------------
// Dimensionner

TSizing SizeMachine(const TSingleEffect& cycle, TCycleKind kind, double debitRef, const TLoops& loops) {
    // Every refusal leaves out.machine empty and returns the French reason in out.message.
    TSizing out;
    auto refuse = [&](std::string why) {
        out.message = "Dimensionnement impossible : " + std::move(why);
        return out;
    };
    if (!IsLiBr(kind)) return refuse("seuls les cycles eau-bromure de lithium (0 à 3) se dimensionnent ainsi.");
    if (!cycle.Valide) return refuse("le point de conception n'est pas valide.");
    // The negated test also refuses a NaN flow.
    if (!(debitRef > 0) || !std::isfinite(debitRef))
        return refuse("le point de conception n'a pas de débit de frigorigène.");
    if (auto why = LoopsOutsideDomains(loops)) return refuse(*why);
    const bool dbl = IsDouble(kind);

    // A fresh cycle with the design's efficiencies is computed, so the design cycle itself, which
    // is const, is never changed.
    std::unique_ptr<TSingleEffect> c = NewCycle(kind);
    c->SetEff(cycle.Eff);
    c->SetRdtPompe(cycle.RdtPompe);
    TMachine m;
    m.cycle = kind;
    m.Eff = cycle.Eff;
    m.RdtPompe = cycle.RdtPompe;
    if (dbl) {
        // A reference dynamic_cast: if kind says double but the cycle is not a Tdoubleeffect, it
        // throws bad_cast.
        const auto& src = dynamic_cast<const Tdoubleeffect&>(cycle);
        auto& d = static_cast<Tdoubleeffect&>(*c);
        d.SetEff_HP(src.Eff_HP);
        d.SetRdtPompe_HP(src.RdtPompe_HP);
        d.SetToleranceBilan(src.ToleranceBilan);
        m.Eff_HP = src.Eff_HP;
        m.RdtPompe_HP = src.RdtPompe_HP;
        m.ToleranceBilan = src.ToleranceBilan;
    }
    const TInternalTemps t = TempsOf(cycle);

    // The cooling split of the parallel arrangement: both branches leave at
    // the same temperature at the design point.
    const double QAbsKW = -debitRef * cycle.QAbs, QCondKW = -debitRef * cycle.QCond;
    // Example: QAbs 60 kW and QCond 40 kW give 0.6. Each branch then rises by the same 60/(0.6C) =
    // 40/(0.4C) = 100/C.
    m.coolingToAbsorber =
        loops.arrangement == TCoolingArrangement::Parallel ? QAbsKW / (QAbsKW + QCondKW) : 1.0;
    if (loops.arrangement == TCoolingArrangement::Parallel && !(m.coolingToAbsorber > 0 && m.coolingToAbsorber < 1))
        return refuse("le partage de l'eau de refroidissement entre absorbeur et condenseur n'est pas défini.");

    // The design refrigerant flow is given, so the pump flow argument 0 is not used.
    const TPass p = Evaluate(*c, dbl, t, loops, m.coolingToAbsorber, debitRef, 0);
    if (!p.finite) return refuse("le cycle de conception ne se calcule pas.");
    if (dbl) {
        const auto& d = static_cast<const Tdoubleeffect&>(*c);
        // Only the series double effects must be balanced. The parallel one is rated by holding
        // its HP split instead.
        if (kind != TCycleKind::LiBrDoubleParallel && !(std::fabs(d.Bilan) <= kBalancedDesign))
            return refuse("le bilan de récupération (" + FloatToStrF(d.Bilan * 100, 3) +
                          " %) n'est pas équilibré : utiliser \"Equilibrer\" avant de dimensionner.");
    }
    // Each exchanger's conductance is UA = Q / ΔT_lm at design. Example: 100 kW with ends 5 and 10
    // K gives about 13.9 kW/K. The recuperator exists only for a double effect.
    for (TExchanger e : kExchangers) {
        const auto i = static_cast<std::size_t>(e);
        if (e == TExchanger::Recuperateur && !dbl) continue;
        const TEnds& ends = p.ends[i];
        if (!(p.Q[i] > 0))
            return refuse(ExchangerName(e, dbl) + " n'échange pas de chaleur au point de conception.");
        if (!ends.Works())
            return refuse("dans " + ExchangerName(e, dbl) + ", " + LoopName(e) +
                          " croise la température interne (écarts aux extrémités " + Kelvin(ends.a) + " et " +
                          Kelvin(ends.b) + ") : ΔT_lm non défini. Revoir le débit ou la température d'entrée.");
        m.UA[i] = p.Q[i] / LogMean(ends.a, ends.b);
    }

    const TEtat* pt = c->Points.data();
    if (dbl) {
        const auto& d = static_cast<const Tdoubleeffect&>(*c);
        // The hot side of the LP solution exchanger enters at point 16 for kDoubleEffectSerieBP
        // and at point 4 otherwise.
        const double hotIn = d.TypeCycle == kDoubleEffectSerieBP ? pt[16].T : pt[4].T;
        m.UAEch = SolutionExchangerUA(hotIn, pt[5].T, pt[2].T, pt[3].T, p.duties.QHX);
        m.UAEch_HP = SolutionExchangerUA(pt[14].T, pt[15].T, pt[12].T, pt[13].T, p.duties.QHX_HP);
        m.splitHP = p.splitHP;
        m.bilan = p.bilan;
    } else {
        m.UAEch = SolutionExchangerUA(pt[4].T, pt[5].T, pt[2].T, pt[3].T, p.duties.QHX);
    }
    // The pump flow is held fixed when rating, and the refrigerant flow follows from it.
    m.pumpFlow = debitRef * c->FlowRiche;
    // The design loops and temperatures are where RateMachine starts its solve and its
    // continuation.
    m.design = loops;
    m.designTemps = t;
    m.designDuties = p.duties;
    m.designCOP = c->COP;
    out.machine = m;
    return out;
}

// ---------------------------------------------------------------------------
// Simuler

namespace {

// The machine's balances at some loop conditions, and their solve.
class TBalances {
public:
    // The balances are scaled by the design duties so that the residuals are relative and
    // kTolerance is dimensionless. The recuperator's scale is the LP desorber duty, or 1 for a
    // single effect, where it is unused.
    TBalances(const TMachine& m) : m_(m), dbl_(IsDouble(m.cycle)), n_(Unknowns(dbl_)), c_(NewCycle(m.cycle)) {
        c_->SetEff(m.Eff);
        c_->SetRdtPompe(m.RdtPompe);
        if (dbl_) {
            auto& d = static_cast<Tdoubleeffect&>(*c_);
            d.SetEff_HP(m.Eff_HP);
            d.SetRdtPompe_HP(m.RdtPompe_HP);
            d.SetToleranceBilan(m.ToleranceBilan);
        }
        const TDuties& q = m.designDuties;
        scale_ = {q.QAbs, q.QCond, dbl_ ? q.QDes_HP : q.QDes, q.QEvap, dbl_ ? q.QDes : 1.0};
    }

    int Size() const { return n_; }
    bool Double() const { return dbl_; }
    TSingleEffect& Cycle() { return *c_; }

    TPass Pass(const TInternalTemps& t, const TLoops& loops) {
        return Evaluate(*c_, dbl_, t, loops, m_.coolingToAbsorber, 0, m_.pumpFlow);
    }

    // F[1..n] at x; false when a residual is not a number.
    bool Residuals(const TSolverVector& x, const TLoops& loops, TSolverVector& F) {
        const TPass p = Pass(FromVector(x, dbl_), loops);
        int k = 1;
        for (TExchanger e : kExchangers) {
            const auto i = static_cast<std::size_t>(e);
            if (e == TExchanger::Recuperateur && !dbl_) continue;
            const double lm = LogMean(std::max(p.ends[i].a, kClippedEnd), std::max(p.ends[i].b, kClippedEnd));
            F[k++] = (p.Q[i] - m_.UA[i] * lm) / scale_[i];
        }
        // The parallel double effect holds its HP split relative to design. The series ones hold
        // their recovery balance, absolute, at its design value.
        if (dbl_)
            F[k++] = m_.cycle == TCycleKind::LiBrDoubleParallel ? (p.splitHP - m_.splitHP) / m_.splitHP
                                                                 : p.bilan - m_.bilan;
        // F is filled before the checks, so a false return still leaves every residual written.
        if (!p.finite) return false;
        for (int i = 1; i <= n_; ++i)
            if (!std::isfinite(F[i])) return false;
        return true;
    }

    // Damped Newton from x; x holds the solution when true.
    bool Solve(TSolverVector& x, const TLoops& loops, int& iterations) {
        TSolverVector F{};
        if (!Residuals(x, loops, F)) return false;
        double norm = Norm(F);
        for (int it = 0; it < kMaxIterations; ++it) {
            if (norm <= kTolerance) return true;
            TSolverVector xn = x;
            std::uint8_t k = 0;
            bool usable = true;
            // Only the point NewtonRaphson proposes in xn is used. The step to it is damped and
            // searched for below.
            NewtonRaphson(n_, 1, kTolerance, xn, k,
                          [&](const TSolverVector& xs, TSolverVector& Fs, TSolverMatrix& J) {
                              // Residuals is called before the &&, so it is always evaluated. One
                              // failing pass makes the whole Jacobian unusable.
                              usable = Residuals(xs, loops, Fs) && usable;
                              for (int j = 1; j <= n_; ++j) {
                                  TSolverVector xh = xs, Fh{};
                                  xh[j] += kJacobianStep;
                                  usable = Residuals(xh, loops, Fh) && usable;
                                  for (int i = 1; i <= n_; ++i) J[i][j] = (Fh[i] - Fs[i]) / kJacobianStep;
                              }
                          });
            if (!usable) return false;
            TSolverVector step{};
            double largest = 0;
            for (int i = 1; i <= n_; ++i) {
                step[i] = xn[i] - x[i];
                largest = std::max(largest, std::fabs(step[i]));
            }
            // A zero or non-finite step cannot move. It counts as success only if the point is
            // already within the noise floor.
            if (!(largest > 0) || !std::isfinite(largest)) return norm <= kNoiseFloor;  // singular
            const double limit = largest > kMaxStep ? kMaxStep / largest : 1.0;
            bool accepted = false;
            // The step is halved from limit while above limit/300, which gives nine trials at
            // most. The first trial that lowers the largest residual is taken, and trials that do
            // not evaluate are skipped.
            for (double lambda = limit; lambda > limit / 300; lambda *= 0.5) {
                TSolverVector xt = x, Ft{};
                for (int i = 1; i <= n_; ++i) xt[i] += lambda * step[i];
                if (!Residuals(xt, loops, Ft)) continue;
                const double nt = Norm(Ft);
                if (nt < norm) {
                    x = xt;
                    norm = nt;
                    accepted = true;
                    break;
                }
            }
            ++iterations;
            // When no trial lowers the norm, the search stops. It succeeds only if it is within
            // the noise floor.
            if (!accepted) return norm <= kNoiseFloor;
        }
        return norm <= kNoiseFloor;
    }

private:
    // The largest absolute residual, so every balance must meet the tolerance on its own.
    double Norm(const TSolverVector& F) const {
        double v = 0;
        for (int i = 1; i <= n_; ++i) v = std::max(v, std::fabs(F[i]));
        return v;
    }

    // A reference: a TBalances must not outlive the machine it was built from.
    const TMachine& m_;
    bool dbl_;
    int n_;
    std::unique_ptr<TSingleEffect> c_;
    std::array<double, 5> scale_{};
};

// Interpolates Tin, flow and cp linearly: lambda 0 gives a's loops and 1 gives b's. Every other
// field, such as the arrangement, comes from b.
TLoops Between(const TLoops& a, const TLoops& b, double lambda) {
    auto mix = [lambda](const TLoop& x, const TLoop& y) {
        return TLoop{x.Tin + lambda * (y.Tin - x.Tin), x.flow + lambda * (y.flow - x.flow),
                     x.cp + lambda * (y.cp - x.cp)};
    };
    TLoops l = b;
    l.hot = mix(a.hot, b.hot);
    l.cooling = mix(a.cooling, b.cooling);
    l.chilled = mix(a.chilled, b.chilled);
    return l;
}

// Why a cycle that failed its own check failed, with the message.
std::pair<TMapReason, std::string> CheckFailure(const TSingleEffect& c, bool dbl) {
    // The first matching cause is reported. For a double effect the LP crystallisation margin must
    // exceed 0.01 K, while the HP margin and a single effect's margin need only be positive.
    if (dbl) {
        const auto& d = static_cast<const Tdoubleeffect&>(c);
        if (!(d.DTCrist > 0.01) || !(d.DTCrist_HP > 0))
            return {TMapReason::Cristallisation,
                    "Au point de fonctionnement trouvé, la solution cristallise (marges " + Kelvin(d.DTCrist) +
                        " et " + Kelvin(d.DTCrist_HP) + ")."};
        if (d.RC < 0 || d.RC_HP < 0)
            return {TMapReason::Recirculation,
                    "Au point de fonctionnement trouvé, les concentrations des solutions sont dans le mauvais "
                    "ordre : le cycle ne fonctionne pas."};
        if (!(d.Pincement > 0))
            return {TMapReason::Pincement, "Au point de fonctionnement trouvé, le condenseur HP (" +
                                               Celsius(d.TCond_HP - kZeroCelsius) +
                                               ") n'est plus au-dessus du désorbeur BP."};
        if (d.Unbalanced)
            return {TMapReason::Bilan,
                    "Au point de fonctionnement trouvé, le condenseur HP ne couvre pas le désorbeur BP."};
        return {TMapReason::Autre, "Au point de fonctionnement trouvé, le cycle n'est pas valide."};
    }
    if (!(c.DTCrist > 0))
        return {TMapReason::Cristallisation,
                "Au point de fonctionnement trouvé, la solution cristallise (marge " + Kelvin(c.DTCrist) + ")."};
    if (c.RC < 0)
        return {TMapReason::Recirculation,
                "Au point de fonctionnement trouvé, la solution n'est plus concentrée au désorbeur : le cycle ne "
                "fonctionne pas."};
    return {TMapReason::Autre, "Au point de fonctionnement trouvé, le cycle n'est pas valide."};
}

}  // namespace

TRatingPoint RateMachine(const TMachine& machine, const TLoops& at) {
    TRatingPoint r;
    auto fail = [&](TMapReason reason, std::string message) {
        r.valide = false;
        r.reason = reason;
        r.messages.push_back(std::move(message));
        return r;
    };
    // Out-of-domain loops and a machine that was never sized fail with Domaine before any solve.
    if (auto why = LoopsOutsideDomains(at)) return fail(TMapReason::Domaine, *why);
    if (!IsLiBr(machine.cycle) || !(machine.pumpFlow > 0))
        return fail(TMapReason::Domaine, "La machine n'est pas dimensionnée.");

    TBalances balances(machine);
    const bool dbl = balances.Double();
    TLoops target = at;
    // The arrangement is forced to the design's, because coolingToAbsorber was sized for it.
    target.arrangement = machine.design.arrangement;
    TSolverVector x{};
    // Every solve starts from the design's internal temperatures.
    ToVector(machine.designTemps, x);

    bool solved = false;
    double reached = 0;
    {
        // The search goes through states that are not the answer: what the
        // property models say of them is not for the user.
        ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
        TSolverVector direct = x;
        ++r.steps;
        // The asked conditions are tried directly first. Continuation runs only if that fails.
        if (balances.Solve(direct, target, r.iterations)) {
            x = direct;
            solved = true;
        } else {
            // From the design conditions to the asked ones, in steps that grow
            // while they succeed and shrink when they fail.
            double step = 0.25;
            // Example of the continuation: 0.25 succeeds (step 0.375), 0.625 succeeds (step
            // 0.5625), then min(1, 1.1875) = 1 finishes. It gives up when the step falls below
            // 1/128 or after 60 solves, direct attempt included.
            while (reached < 1 && step >= 1.0 / 128 && r.steps < 60) {
                const double next = std::min(1.0, reached + step);
                TSolverVector trial = x;
                ++r.steps;
                if (balances.Solve(trial, Between(machine.design, target, next), r.iterations)) {
                    x = trial;
                    reached = next;
                    step *= 1.5;
                } else {
                    step *= 0.5;
                }
            }
            solved = reached >= 1;
        }
    }
    if (!solved) {
        std::string why = "Le solveur n'a pas trouvé de point de fonctionnement (" +
                          FloatToStrF(reached * 100, 0) + " % du chemin depuis les conditions de conception).";
        // A hint is added when the hot water is colder than at design.
        if (at.hot.Tin < machine.design.hot.Tin)
            why += " L'eau chaude (" + Celsius(at.hot.Tin) + ") est peut-être trop froide pour entraîner la machine.";
        return fail(TMapReason::Solveur, why);
    }

    // The solution, then the cycle's own check on it.
    const TInternalTemps t = FromVector(x, dbl);
    TPass p;
    {
        ScopedMessageSink quiet(ScopedMessageSink::Policy::Drop);
        // The pass at the solution leaves the cycle in that state, which the COP and the checks
        // below read.
        p = balances.Pass(t, target);
    }
    r.solved = true;
    r.temps = t;
    r.duties = p.duties;
    r.outlets = p.outlets;
    r.debitRef = p.mRef;
    TSingleEffect& c = balances.Cycle();
    r.COP = c.COP;

    // A point that produces no refrigerant flow or no cooling, or has XPauvre not above XRiche, is
    // not a working point.
    if (!(p.mRef > 0) || !(p.duties.QEvap > 0) || !(c.XPauvre > c.XRiche)) {
        r.solved = false;
        return fail(TMapReason::Domaine, "Pas de point de fonctionnement : avec l'eau chaude à " +
                                             Celsius(at.hot.Tin) + ", l'eau de refroidissement à " +
                                             Celsius(at.cooling.Tin) +
                                             " et l'eau glacée à " + Celsius(at.chilled.Tin) +
                                             ", la machine ne produit pas de froid.");
    }
    // The solve clips crossed ends to kClippedEnd, so a converged point can still cross. The real
    // ends are checked here.
    for (TExchanger e : kExchangers) {
        const auto i = static_cast<std::size_t>(e);
        if (e == TExchanger::Recuperateur && !dbl) continue;
        if (!p.ends[i].Works()) {
            r.solved = false;
            return fail(TMapReason::Domaine, "Pas de point de fonctionnement : dans " + ExchangerName(e, dbl) +
                                                 ", " + LoopName(e) + " croise la température interne.");
        }
    }

    // The temperatures found are inputs of the cycle like typed ones: the
    // same domains hold (no evaporation below freezing, the orderings).
    TInputValues values = NoInputValues();
    // Temperatures are entered in °C, as in the window's fields.
    auto put = [&values](C field, double v) { values[static_cast<std::size_t>(field)] = v; };
    put(C::LeditTEvap, t.TEvap - kZeroCelsius);
    put(C::LeditTCond, t.TCond - kZeroCelsius);
    put(C::LeditTAbs, t.TAbs - kZeroCelsius);
    put(C::LeditTDes, t.TDes - kZeroCelsius);
    put(C::LeditEff, machine.Eff);
    put(C::LeditRdtPompe, machine.RdtPompe);
    if (dbl) {
        put(C::LeditTCond_HP, t.TCond_HP - kZeroCelsius);
        put(C::LeditTDes_HP, t.TDes_HP - kZeroCelsius);
        put(C::LeditEff_HP, machine.Eff_HP);
        put(C::LeditRdtPompe_HP, machine.RdtPompe_HP);
    }
    // Empty edit stamps are passed, as no field was typed by a user.
    if (const std::optional<TInputRefusal> refusal = CheckInputs(machine.cycle, values, TEditStamps{})) {
        r.solved = false;
        return fail(TMapReason::Domaine, "Pas de point de fonctionnement dans le domaine du cycle : " + refusal->message);
    }

    // The check runs on the state Pass left. Calculer runs only on a cycle that passes Verifier,
    // and can still make it invalid.
    c.InitCycle();
    c.Verifier();
    if (c.Valide) c.Calculer();  // a double effect judges its balance there
    r.cycleValide = c.Valide;
    r.DTCrist = c.DTCrist;
    r.RC = c.RC;
    if (dbl) {
        const auto& d = static_cast<const Tdoubleeffect&>(c);
        r.DTCrist_HP = d.DTCrist_HP;
        r.RC_HP = d.RC_HP;
        r.Pincement = d.Pincement;
        r.Bilan = d.Bilan;
    }
    if (!c.Valide) {
        auto [reason, message] = CheckFailure(c, dbl);
        return fail(reason, message);
    }
    r.valide = true;
    return r;
}

// ---------------------------------------------------------------------------
// The point shown by the main window's flow

void ShowInFlow(TMainFlow& flow, TRatingPoint& point) {
    // An unsolved point changes neither the flow nor the point.
    if (!point.solved) return;
    ScopedMessageSink seen(ScopedMessageSink::Policy::PassOn);
    const TInternalTemps& t = point.temps;
    std::vector<std::pair<C, double>> fields = {
        {C::LeditTEvap, t.TEvap}, {C::LeditTCond, t.TCond}, {C::LeditTAbs, t.TAbs}, {C::LeditTDes, t.TDes}};
    if (IsDouble(flow.CycleKind())) {
        fields.emplace_back(C::LeditTCond_HP, t.TCond_HP);
        fields.emplace_back(C::LeditTDes_HP, t.TDes_HP);
    }
    // Typed as a user would, in the units the window reads.
    const TUnitSystem system = UnitSystemInUse();
    // Temperatures are held in K and typed in the shown unit of the system in use.
    for (const auto& [field, kelvin] : fields)
        flow.SetFieldText(field, FloatToStrShortest(ToShown(TQuantity::Temperature, system, kelvin)));
    // Enter is sent only after every temperature is in place, on the last field typed.
    flow.LeditKeyPress(fields.back().first, '\r');
    // The capacity is typed only when positive.
    if (point.duties.QEvap > 0)
        flow.TypeQEvap(FloatToStrShortest(ToShown(TQuantity::CoolingCapacity, system, point.duties.QEvap)));

    const TCellFacts facts = FactsOf(flow, seen.Messages());
    point.messages.insert(point.messages.end(), seen.Messages().begin(), seen.Messages().end());
    const TMapReason reason = DecideReason(facts);
    // The rating was valid, but the window's calculation of the same point finds a reason. That
    // contradiction is added to the messages.
    if (point.valide && reason != TMapReason::None)
        point.messages.push_back("Au point de fonctionnement trouvé, le cycle calculé comme dans la fenêtre principale "
                                 "n'est pas valide (" + std::string(ReasonCode(reason)) + ").");
    // The window's verdict replaces the rating's when the rating was valid or the window found a
    // reason. An invalid rating with no reason from the window keeps its own.
    if (point.valide || reason != TMapReason::None) {
        point.valide = facts.valide;
        point.reason = reason;
    }
}

}  // namespace kelvara
