// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Calculette.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/Composition.h"
#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {
// Indexed by the numeric value of F, so the order must match the enum in Calculette.h; the names
// appear in the messages of lireNombre.
constexpr std::array<std::string_view, TCalculette::kFieldCount> kNames = {
    "EditTsol", "EditPsol", "Editwsol", "Edithsol", "Editssol", "Editx", "Edithl",
    "Editsl",   "Editrhol", "Editqv",   "Edity",    "Edithv",   "Editsv"};

// Where the models hold (beside each model).
constexpr double kTMinNH3 = kNH3H2OTMin, kTMaxNH3 = kNH3H2OTMax, kPMaxNH3 = kNH3H2OPMax;
constexpr double kTMinLiBr = kH2OLiBrTMin, kTMaxLiBr = kH2OLiBrTMax, kPMaxLiBr = kH2OLiBrPMax,
                 kXMaxLiBr = kH2OLiBrXMax;

// A value outside a domain: the operation stops and says why.
class TOutOfDomain : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A temperature (K) as the messages write it: "30.00 °C", "86.00 °F".
std::string Celsius(double t) {
    // Despite its name, writes the temperature in the unit system in use; t is converted from the
    // model's kelvin by FormatQuantity.
    const TUnitSystem system = UnitSystemInUse();
    std::string text = FormatQuantity(TQuantity::Temperature, system, t, 2);
    text += ' ';
    text += UnitText(TQuantity::Temperature, system);
    return text;
}

// The liquid's density has no kind of its own: kg/m3, or lb/ft3 (exact from
// the pound and the foot).
constexpr double kKgPerM3PerLbPerFt3 = 0.45359237 / (0.3048 * 0.3048 * 0.3048);
// IP gets more decimals because a lb/ft3 value is about 16 times smaller: 1000 kg/m3 shows as
// 62.4280 lb/ft3.
constexpr int kDensityDecimals = 2, kDensityDecimalsIP = 4;
std::string Density(double rho, TUnitSystem system) {
    return system == TUnitSystem::IP ? FloatToStrF(rho / kKgPerM3PerLbPerFt3, kDensityDecimalsIP)
                                     : FloatToStrF(rho, kDensityDecimals);
}

// The decimals each box shows in SI (F order).
constexpr std::array<int, TCalculette::kFieldCount> kDecimals = {2, 4, 4, 2, 4, 4, 2, 4, 2, 4, 4, 2, 4};
}  // namespace

// f must be a real box: F::Count would index past the end of kNames.
std::string_view TCalculette::FieldName(F f) {
    return kNames[static_cast<std::size_t>(f)];
}

// A text parsed as infinity or NaN becomes TOutOfDomain, which Operer shows as a message; any
// other exception from StrToFloat is not caught by Operer.
double TCalculette::lireNombre(F f) const {
    const double v = StrToFloat(Text(f));
    if (!std::isfinite(v))
        throw TOutOfDomain(std::string(FieldName(f)) + " : " + Text(f) + " n'est pas un nombre fini.");
    return v;
}

// Temperatures are checked where the operation takes them (here) and where it
// returns them (VerifierTemperature).
double TCalculette::lireTemperature() const {
    // The box is in the shown unit; FromShown gives the model's kelvin before the range check.
    const double t = FromShown(TQuantity::Temperature, UnitSystemInUse(), lireNombre(F::EditTsol));
    VerifierTemperature(t);
    return t;
}

void TCalculette::VerifierTemperature(double t) const {
    // The range depends on the pair chosen in SetFluid.
    const double lo = libr_ ? kTMinLiBr : kTMinNH3, hi = libr_ ? kTMaxLiBr : kTMaxNH3;
    // The bounds typed in degC land a rounding error away from the kelvin.
    constexpr double kRounding = 1e-9;
    // Written as a negated test so that a NaN t also fails.
    if (!(t >= lo - kRounding && t <= hi + kRounding))
        throw TOutOfDomain("T = " + Celsius(t) + " hors du domaine du modèle " +
                           (libr_ ? "H2O-LiBr" : "NH3-H2O") + " (" + Celsius(lo) + " à " + Celsius(hi) +
                           ").");
}

// The unit follows the pair through Kind: bar for ammonia-water, kPa for water-lithium bromide, or
// the IP pressure unit.
double TCalculette::lirePression() const {
    const TUnitSystem system = UnitSystemInUse();
    const TQuantity kind = Kind(F::EditPsol);
    const double p = FromShown(kind, system, lireNombre(F::EditPsol));
    const double hi = libr_ ? kPMaxLiBr : kPMaxNH3;
    // Zero is excluded and NaN fails; the message repeats the typed text and gives the upper bound
    // converted back to the shown unit.
    if (!(p > 0 && p <= hi)) {
        std::string text = "p = ";
        text += Text(F::EditPsol);
        text += ' ';
        text += UnitText(kind, system);
        text += " hors du domaine du modèle (0 à ";
        text += FloatToStrF(ToShown(kind, system, hi), 0);
        text += ' ';
        text += UnitText(kind, system);
        text += ", 0 exclu).";
        throw TOutOfDomain(text);
    }
    return p;
}

// Also reads the vapour fraction (qv) and the vapour composition; only Editqv is named qv in the
// message, every other box as w.
double TCalculette::lireFraction(F f) const {
    const double v = lireNombre(f);
    if (!(v >= 0 && v <= 1))
        throw TOutOfDomain(std::string(f == F::Editqv ? "qv" : "w") + " = " + Text(f) +
                           " : une fraction massique est comprise entre 0 et 1.");
    return v;
}

// Water-lithium bromide: the user types the water fraction or the LiBr
// percentage (CompositionInUse), the model takes the percentage, which must
// stay within the correlation.
double TCalculette::lireComposition(F f) const {
    // Three cases: ammonia-water returns the typed fraction as is; water-lithium bromide typed as
    // a water fraction is converted to % LiBr (w = 0.5 gives 50 %); typed in % LiBr it is read
    // directly below.
    const TComposition shown = CompositionInUse();
    if (!libr_ || shown == TComposition::WaterFraction) {
        const double v = lireFraction(f);
        if (!libr_) return v;
        const double x = LiBrFromShown(shown, v);
        if (x > kXMaxLiBr) {
            // The crystallisation temperature is computed only for the message; the cast holds
            // because libr_ is true only when SetFluid found a TH2OLiBr.
            const double tc = static_cast<const TH2OLiBr*>(Mixture)->TCristallisation(x);
            throw TOutOfDomain("Cristallisation : une solution à " + FloatToStrF(x, 1) + " % LiBr (w = " +
                               Text(f) + " kgH2O/kg) est solide en dessous de " + Celsius(tc) +
                               " ; le modèle H2O-LiBr s'arrête à " + FloatToStrF(kXMaxLiBr, 0) + " % LiBr.");
        }
        return x;
    }
    // The percentage path: first within the shown range, then within the correlation's limit.
    const double x = lireNombre(f);
    if (!(x >= 0 && x <= LiBrShownMax(shown)))
        throw TOutOfDomain("w = " + Text(f) + " : une teneur en LiBr est comprise entre 0 et 100 %.");
    if (x > kXMaxLiBr) {
        const double tc = static_cast<const TH2OLiBr*>(Mixture)->TCristallisation(x);
        throw TOutOfDomain("Cristallisation : une solution à " + FloatToStrF(x, 1) +
                           " % LiBr est solide en dessous de " + Celsius(tc) +
                           " ; le modèle H2O-LiBr s'arrête à " + FloatToStrF(kXMaxLiBr, 0) + " % LiBr.");
    }
    return x;
}

// A solution colder than its crystallisation line is computed as a
// supercooled liquid, but the user must know it would not stay liquid.
void TCalculette::VerifierCristallisation(double t, double x) const {
    // Nothing to check for ammonia-water, for a zero or NaN composition (pure water vapour, or a
    // failed result).
    if (!libr_ || !(x > 0)) return;
    const double tc = static_cast<const TH2OLiBr*>(Mixture)->TCristallisation(x);
    // A warning only: no exception, so Operer keeps the results and rewrites the boxes.
    if (t < tc)
        ShowMessage("Cristallisation : à " + FloatToStrF(x, 1) +
                    " % LiBr la solution cristallise en dessous de " + Celsius(tc) + " (T = " + Celsius(t) +
                    ").");
}

void TCalculette::VerifierResultats(std::string_view name, bool saturated) const {
    // Save covers all 13 values, so any NaN or infinite output of the model (including the NaN
    // preset before SatTP) stops the operation.
    for (double v : Save())
        if (!std::isfinite(v))
            throw TOutOfDomain(std::string(name) + " : pas de solution dans le domaine du modèle.");
    // Checks the temperature the operation returns as well as the one it read.
    VerifierTemperature(T);
    if (libr_ && X > kXMaxLiBr)
        throw TOutOfDomain(std::string(name) + " : la solution obtenue à " + FloatToStrF(X, 1) +
                           " % LiBr dépasse " + FloatToStrF(kXMaxLiBr, 0) + " % LiBr, limite du modèle H2O-LiBr.");
    // Ammonia is the volatile component: at equilibrium the vapour is at
    // least as rich in it as the liquid.
    if (saturated && !libr_ && Y < X)
        throw TOutOfDomain(std::string(name) + " : la vapeur obtenue (y = " + FloatToStrF(Y, 4) +
                           ") est plus pauvre en ammoniac que le liquide (x = " + FloatToStrF(X, 4) +
                           ") : pas d'équilibre physique.");
}

std::string TCalculette::ecrireComposition(double value) const {
    return libr_ ? LiBrText(CompositionInUse(), value) : FloatToStrF(value, 4);
}

// The order P, T, W, X, Y, HL, HV, SL, SV, QV, H, S, RhoL must be the same in Restore; Values has
// exactly these 13 entries.
TCalculette::Values TCalculette::Save() const {
    return {P, T, W, X, Y, HL, HV, SL, SV, QV, H, S, RhoL};
}

void TCalculette::Restore(const Values& v) {
    std::tie(P, T, W, X, Y, HL, HV, SL, SV, QV, H, S, RhoL) =
        std::tie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]);
}

// On TOutOfDomain the values return to their snapshot and the method leaves before read_ and MAJ,
// so every box keeps its text; only a success marks the boxes read and rewrites them all.
template <class Body>
void TCalculette::Operer(const std::vector<F>& reads, Body body) {
    const Values saved = Save();
    try {
        body();
    } catch (const TOutOfDomain& e) {
        Restore(saved);
        ShowMessage(e.what());
        return;
    }
    read_.fill(false);
    for (F f : reads) read_[static_cast<std::size_t>(f)] = true;
    MAJ();
}

// libr_ must be set before RefreshTexts and the composition preset below, which both depend on it.
void TCalculette::SetFluid(TMixture* model) {
    Mixture = model;
    libr_ = dynamic_cast<TH2OLiBr*>(model) != nullptr;
    RefreshTexts();
    vapourButtons_ = !libr_;
    enabled_.fill(true);
    enabled_[static_cast<std::size_t>(F::Edity)] = !libr_;
    // 30 degC converted from SI to the system in use, e.g. 86 in degF.
    SetText(F::EditTsol, FloatToStrF(ConvertShown(TQuantity::Temperature, TUnitSystem::SI, UnitSystemInUse(), 30), 5));
    // A solution of 50 % LiBr: 0.5 kg of water per kg either way.
    const bool percent = libr_ && CompositionInUse() == TComposition::LiBrPercent;
    SetText(F::Editx, percent ? LiBrText(TComposition::LiBrPercent, 50) : FloatToStrF(0.5, 5));
    SetText(F::Editqv, FloatToStrF(0, 5));
    // Computes the opening state from the texts just set; if it fails the message is shown and the
    // values stay as they were.
    ButtonTxClick();
}

// Liquid properties at X and vapour properties at Y, both at the same T and P.
void TCalculette::Phases() {
    HL = Mixture->HLiq(T, P, X);
    HV = Mixture->HVap(T, P, Y);
    SL = Mixture->SLiq(T, P, X);
    SV = Mixture->SVap(T, P, Y);
    RhoL = Mixture->RhoLiq(T, P, X);
}

// Mass-weighted mix of the two phases: with qv = 0.25, HL = 100 and HV = 1500, H = 0.75 * 100 +
// 0.25 * 1500 = 450; W is the overall composition the same way.
void TCalculette::Saturated(double qv) {
    Phases();
    QV = qv;
    H = (1 - QV) * HL + QV * HV;
    S = (1 - QV) * SL + QV * SV;
    W = (1 - QV) * X + QV * Y;
}

void TCalculette::ButtonPTClick() {
    Operer({F::EditTsol, F::EditPsol, F::Editqv}, [&] {
        const double t = lireTemperature(), p = lirePression(), qv = lireFraction(F::Editqv);
        // Assigned only after every box is read, so a bad box leaves the model's inputs untouched.
        T = t, P = p;
        // SatTP writes nothing when T lies outside the pure fluids' boiling
        // points at p: the old compositions must not pass for its answer.
        X = Y = std::numeric_limits<double>::quiet_NaN();
        Mixture->SatTP(T, P, X, Y);
        Saturated(qv);
        VerifierResultats("Sat(T,p)", true);
        VerifierCristallisation(T, X);
    });
}

void TCalculette::ButtonpxClick() {
    Operer({F::EditPsol, F::Editx, F::Editqv}, [&] {
        const double p = lirePression(), x = lireComposition(F::Editx), qv = lireFraction(F::Editqv);
        P = p, X = x;
        // The model returns T and the vapour composition Y from p and the liquid composition.
        Mixture->SatPX(P, X, T, Y);
        Saturated(qv);
        VerifierResultats("Sat(p,x)", true);
        VerifierCristallisation(T, X);
    });
}

void TCalculette::ButtonTxClick() {
    Operer({F::EditTsol, F::Editx, F::Editqv}, [&] {
        const double t = lireTemperature(), x = lireComposition(F::Editx), qv = lireFraction(F::Editqv);
        T = t, X = x;
        Mixture->SatTX(T, X, P, Y);
        Saturated(qv);
        VerifierResultats("Sat(T,x)", true);
        VerifierCristallisation(T, X);
    });
}

// The vapour buttons serve ammonia-water only, whose compositions need no conversion.
void TCalculette::ButtonpyClick() {
    Operer({F::EditPsol, F::Edity, F::Editqv}, [&] {
        const double p = lirePression(), y = lireFraction(F::Edity), qv = lireFraction(F::Editqv);
        P = p, Y = y;
        // No crystallisation check: these buttons serve only the pair without it.
        Mixture->SatPY(P, Y, T, X);
        Saturated(qv);
        VerifierResultats("Sat(p,y)", true);
    });
}

void TCalculette::ButtonTyClick() {
    Operer({F::EditTsol, F::Edity, F::Editqv}, [&] {
        const double t = lireTemperature(), y = lireFraction(F::Edity), qv = lireFraction(F::Editqv);
        T = t, Y = y;
        Mixture->SatTY(T, Y, P, X);
        Saturated(qv);
        VerifierResultats("Sat(T,y)", true);
    });
}

// A state with one phase shows nothing of the other. The models report a
// subcooled liquid with a vapour fraction of 0 and a superheated vapour with 1
// (they never go beyond), so the bounds themselves mark the single phases.
void TCalculette::SinglePhase() {
    // SinglePhase runs after the mixing and before VerifierResultats, so Save sees the zeroed
    // phase; RhoL is kept for a liquid and zeroed for a vapour.
    if (QV <= 0) {  // subcooled liquid
        HV = 0, SV = 0, QV = 0;
    } else if (QV >= 1) {  // superheated vapour
        HL = 0, SL = 0, QV = 1, RhoL = 0;
    }
}

// A state from the pressure, the composition and the enthalpy (or the
// entropy), which keeps the value typed; the other follows from the phases.
void TCalculette::EtatPW(bool byEnthalpy) {
    const F typedField = byEnthalpy ? F::Edithsol : F::Editssol;
    const char* name = byEnthalpy ? "Etat(p,h,w)" : "Etat(p,s,w)";
    Operer({F::EditPsol, F::Editwsol, typedField}, [&] {
        const double p = lirePression(), w = lireComposition(F::Editwsol);
        // Converted with the unit kind of the typed box, enthalpy or entropy.
        const double typed = FromShown(Kind(typedField), UnitSystemInUse(), lireNombre(typedField));
        P = p, W = w;
        if (byEnthalpy) {
            H = typed;
            Mixture->EtatPHW(P, H, W, T, X, Y, QV);
        } else {
            S = typed;
            Mixture->EtatPSW(P, S, W, T, X, Y, QV);
        }
        // The phases need T, X and Y from the model first; only then can the quantity not typed be
        // mixed from them.
        Phases();
        if (byEnthalpy)
            S = (1 - QV) * SL + QV * SV;
        else
            H = (1 - QV) * HL + QV * HV;
        SinglePhase();
        VerifierResultats(name, false);
        // A pure vapour has no liquid that could crystallise.
        if (QV < 1) VerifierCristallisation(T, X);
    });
}

void TCalculette::ButtonPhwClick() {
    EtatPW(true);
}
void TCalculette::ButtonPswClick() {
    EtatPW(false);
}

// A liquid at the given T, p and x, not a saturated state: the vapour side is zeroed and the
// overall composition is the liquid's.
void TCalculette::ButtonhliqClick() {
    Operer({F::EditPsol, F::Editx, F::EditTsol}, [&] {
        const double p = lirePression(), x = lireComposition(F::Editx), t = lireTemperature();
        P = p, X = x, T = t;
        HL = Mixture->HLiq(T, P, X);
        SL = Mixture->SLiq(T, P, X);
        RhoL = Mixture->RhoLiq(T, P, X);
        QV = 0, HV = 0, SV = 0, Y = 0;
        W = X;
        VerifierResultats("hliq (T,p,x)", false);
        VerifierCristallisation(T, X);
    });
}

// The water-lithium bromide vapour is pure water: its composition box is not read.
void TCalculette::ButtonVapClick() {
    // For water-lithium bromide Edity is neither read nor marked as read.
    std::vector<F> reads{F::EditPsol, F::EditTsol};
    if (!libr_) reads.push_back(F::Edity);
    Operer(reads, [&] {
        // For water-lithium bromide the vapour is taken with a composition of 0.
        const double p = lirePression(), y = libr_ ? 0 : lireComposition(F::Edity), t = lireTemperature();
        P = p, Y = y, T = t;
        HV = Mixture->HVap(T, P, Y);
        SV = Mixture->SVap(T, P, Y);
        // The liquid side is zeroed and W follows the vapour; no crystallisation check since there
        // is no liquid.
        QV = 1, HL = 0, SL = 0, X = 0;
        W = Y;
        VerifierResultats("hvap (T,p,y)", false);
    });
}

// Compositions, qv and the density all fall to Ratio; the density's own conversion lives in
// Density and ConvertTypedTexts.
TQuantity TCalculette::Kind(F f) const {
    switch (f) {
        case F::EditTsol: return TQuantity::Temperature;
        case F::EditPsol: return libr_ ? TQuantity::PressureKPa : TQuantity::PressureBar;
        case F::Edithsol: case F::Edithl: case F::Edithv: return TQuantity::SpecificEnthalpy;
        case F::Editssol: case F::Editsl: case F::Editsv: return TQuantity::SpecificEntropy;
        default: return TQuantity::Ratio;
    }
}

// Decimals come from kDecimals in F order; compositions follow the pair and the composition in
// use, qv always shows 4 decimals and the density goes through Density.
std::string TCalculette::Ecrire(F f, TUnitSystem system) const {
    const auto shown = [&](double v) {
        return FormatQuantity(Kind(f), system, v, kDecimals[static_cast<std::size_t>(f)]);
    };
    switch (f) {
        case F::EditPsol: return shown(P);
        case F::EditTsol: return shown(T);
        case F::Edithsol: return shown(H);
        case F::Editssol: return shown(S);
        case F::Editwsol: return ecrireComposition(W);
        case F::Editx: return ecrireComposition(X);
        case F::Edity: return ecrireComposition(Y);
        case F::Edithl: return shown(HL);
        case F::Edithv: return shown(HV);
        case F::Editsl: return shown(SL);
        case F::Editsv: return shown(SV);
        case F::Editqv: return FloatToStrF(QV, 4);
        case F::Editrhol: return Density(RhoL, system);
        case F::Count: break;
    }
    return {};
}

// Writes each box into both written_ and texts_, so ConvertTypedTexts can tell a result left
// untouched from a text typed since.
void TCalculette::MAJ() {
    const TUnitSystem system = UnitSystemInUse();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        written_[i] = Ecrire(static_cast<F>(i), system);
        texts_[i] = written_[i];
    }
}

void TCalculette::RefreshTexts() {
    const TUnitSystem system = UnitSystemInUse();
    pTitle_ = WithUnit("p", Kind(F::EditPsol), system);
    wTitle_ = !libr_                                           ? "w (kgNH3/kg)"
              : CompositionInUse() == TComposition::LiBrPercent ? "w (% LiBr)"
                                                                : "w (kgH2O/kg)";
    tTitle_ = WithUnit("T", TQuantity::Temperature, system);
    hTitle_ = WithUnit("h", TQuantity::SpecificEnthalpy, system);
    // The SI title has always been written "kJ/kg.K".
    sTitle_ = system == TUnitSystem::IP ? WithUnit("s", TQuantity::SpecificEntropy, system) : "s (kJ/kg.K)";
    rhoTitle_ = system == TUnitSystem::IP ? "rho (lb/ft^3)" : "rho (kg/m^3)";
}

// A result left untouched is rewritten from its value, so switching units back and forth adds no
// rounding; a typed number is converted from its text.
void TCalculette::ConvertTypedTexts(TUnitSystem from, TUnitSystem to) {
    if (from == to) return;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const F f = static_cast<F>(i);
        // An empty written_ entry means no operation has written that box yet.
        if (!written_[i].empty() && texts_[i] == written_[i]) {
            written_[i] = Ecrire(f, to);
            texts_[i] = written_[i];
            continue;
        }
        double v = 0;
        if (!TryStrToFloat(texts_[i], v)) continue;
        const int decimals = kDecimals[i];
        // Density is converted by the exact factor: 1000 kg/m3 becomes 62.4280 lb/ft3, and back.
        if (f == F::Editrhol)
            texts_[i] = to == TUnitSystem::IP ? FloatToStrF(v / kKgPerM3PerLbPerFt3, kDensityDecimalsIP)
                                              : FloatToStrF(v * kKgPerM3PerLbPerFt3, kDensityDecimals);
        else if (Kind(f) != TQuantity::Ratio)
            texts_[i] = ConvertTypedText(Kind(f), from, to, texts_[i], decimals);
    }
}

}  // namespace kelvara
