#include "windows/Calculette.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/NumberText.h"
#include "common/Units.h"
#include "messages/Messages.h"
#include "properties/H2OLiBr.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {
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

std::string Celsius(double t) {
    return FloatToStrF(t - kZeroCelsius, 2) + " °C";
}
}  // namespace

std::string_view TCalculette::FieldName(F f) {
    return kNames[static_cast<std::size_t>(f)];
}

double TCalculette::lireNombre(F f) const {
    const double v = StrToFloat(Text(f));
    if (!std::isfinite(v))
        throw TOutOfDomain(std::string(FieldName(f)) + " : " + Text(f) + " n'est pas un nombre fini.");
    return v;
}

// Temperatures are checked where the operation takes them (here) and where it
// returns them (VerifierTemperature).
double TCalculette::lireTemperature() const {
    const double t = lireNombre(F::EditTsol) + kZeroCelsius;
    VerifierTemperature(t);
    return t;
}

void TCalculette::VerifierTemperature(double t) const {
    const double lo = libr_ ? kTMinLiBr : kTMinNH3, hi = libr_ ? kTMaxLiBr : kTMaxNH3;
    // The bounds typed in degC land a rounding error away from the kelvin.
    constexpr double kRounding = 1e-9;
    if (!(t >= lo - kRounding && t <= hi + kRounding))
        throw TOutOfDomain("T = " + Celsius(t) + " hors du domaine du modèle " +
                           (libr_ ? "H2O-LiBr" : "NH3-H2O") + " (" + Celsius(lo) + " à " + Celsius(hi) +
                           ").");
}

double TCalculette::lirePression() const {
    const double p = lireNombre(F::EditPsol) * FacteurP;
    const double hi = libr_ ? kPMaxLiBr : kPMaxNH3;
    if (!(p > 0 && p <= hi))
        throw TOutOfDomain("p = " + Text(F::EditPsol) + (libr_ ? " kPa" : " bar") +
                           " hors du domaine du modèle (0 à " + FloatToStrF(hi / FacteurP, 0) +
                           (libr_ ? " kPa" : " bar") + ", 0 exclu).");
    return p;
}

double TCalculette::lireFraction(F f) const {
    const double v = lireNombre(f);
    if (!(v >= 0 && v <= 1))
        throw TOutOfDomain(std::string(f == F::Editqv ? "qv" : "w") + " = " + Text(f) +
                           " : une fraction massique est comprise entre 0 et 1.");
    return v;
}

// Water-lithium bromide: the user types the water fraction, the model takes
// the LiBr percentage, which must stay within the correlation.
double TCalculette::lireComposition(F f) const {
    const double v = lireFraction(f);
    if (!libr_) return v;
    const double x = (1 - v) * 100;
    if (x > kXMaxLiBr) {
        const double tc = static_cast<const TH2OLiBr*>(Mixture)->TCristallisation(x);
        throw TOutOfDomain("Cristallisation : une solution à " + FloatToStrF(x, 1) +
                           " % LiBr (w = " + Text(f) + " kgH2O/kg) est solide en dessous de " + Celsius(tc) +
                           " ; le modèle H2O-LiBr s'arrête à " + FloatToStrF(kXMaxLiBr, 0) + " % LiBr.");
    }
    return x;
}

// A solution colder than its crystallisation line is computed as a
// supercooled liquid, but the user must know it would not stay liquid.
void TCalculette::VerifierCristallisation(double t, double x) const {
    if (!libr_ || !(x > 0)) return;
    const double tc = static_cast<const TH2OLiBr*>(Mixture)->TCristallisation(x);
    if (t < tc)
        ShowMessage("Cristallisation : à " + FloatToStrF(x, 1) +
                    " % LiBr la solution cristallise en dessous de " + Celsius(tc) + " (T = " + Celsius(t) +
                    ").");
}

void TCalculette::VerifierResultats(std::string_view name, bool saturated) const {
    for (double v : Save())
        if (!std::isfinite(v))
            throw TOutOfDomain(std::string(name) + " : pas de solution dans le domaine du modèle.");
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
    return FloatToStrF(libr_ ? (100 - value) / 100 : value, 4);
}

TCalculette::Values TCalculette::Save() const {
    return {P, T, W, X, Y, HL, HV, SL, SV, QV, H, S, RhoL};
}

void TCalculette::Restore(const Values& v) {
    std::tie(P, T, W, X, Y, HL, HV, SL, SV, QV, H, S, RhoL) =
        std::tie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]);
}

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

void TCalculette::SetFluid(TMixture* model) {
    Mixture = model;
    libr_ = dynamic_cast<TH2OLiBr*>(model) != nullptr;
    FacteurP = libr_ ? 1 : 100;
    pTitle_ = libr_ ? "p (kPa)" : "p (bar)";
    wTitle_ = libr_ ? "w (kgH2O/kg)" : "w (kgNH3/kg)";
    vapourButtons_ = !libr_;
    enabled_.fill(true);
    enabled_[static_cast<std::size_t>(F::Edity)] = !libr_;
    SetText(F::EditTsol, FloatToStrF(30, 5));
    SetText(F::Editx, FloatToStrF(0.5, 5));
    SetText(F::Editqv, FloatToStrF(0, 5));
    ButtonTxClick();
}

void TCalculette::Phases() {
    HL = Mixture->HLiq(T, P, X);
    HV = Mixture->HVap(T, P, Y);
    SL = Mixture->SLiq(T, P, X);
    SV = Mixture->SVap(T, P, Y);
    RhoL = Mixture->RhoLiq(T, P, X);
}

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
        const double typed = lireNombre(typedField);
        P = p, W = w;
        if (byEnthalpy) {
            H = typed;
            Mixture->EtatPHW(P, H, W, T, X, Y, QV);
        } else {
            S = typed;
            Mixture->EtatPSW(P, S, W, T, X, Y, QV);
        }
        Phases();
        if (byEnthalpy)
            S = (1 - QV) * SL + QV * SV;
        else
            H = (1 - QV) * HL + QV * HV;
        SinglePhase();
        VerifierResultats(name, false);
        if (QV < 1) VerifierCristallisation(T, X);
    });
}

void TCalculette::ButtonPhwClick() {
    EtatPW(true);
}
void TCalculette::ButtonPswClick() {
    EtatPW(false);
}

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
    std::vector<F> reads{F::EditPsol, F::EditTsol};
    if (!libr_) reads.push_back(F::Edity);
    Operer(reads, [&] {
        const double p = lirePression(), y = libr_ ? 0 : lireComposition(F::Edity), t = lireTemperature();
        P = p, Y = y, T = t;
        HV = Mixture->HVap(T, P, Y);
        SV = Mixture->SVap(T, P, Y);
        QV = 1, HL = 0, SL = 0, X = 0;
        W = Y;
        VerifierResultats("hvap (T,p,y)", false);
    });
}

void TCalculette::MAJ() {
    SetText(F::EditPsol, FloatToStrF(P / FacteurP, 4));
    SetText(F::EditTsol, FloatToStrF(T - kZeroCelsius, 2));
    SetText(F::Edithsol, FloatToStrF(H, 2));
    SetText(F::Editssol, FloatToStrF(S, 4));
    SetText(F::Editwsol, ecrireComposition(W));
    SetText(F::Editx, ecrireComposition(X));
    SetText(F::Edity, ecrireComposition(Y));
    SetText(F::Edithl, FloatToStrF(HL, 2));
    SetText(F::Edithv, FloatToStrF(HV, 2));
    SetText(F::Editsl, FloatToStrF(SL, 4));
    SetText(F::Editsv, FloatToStrF(SV, 4));
    SetText(F::Editqv, FloatToStrF(QV, 4));
    SetText(F::Editrhol, FloatToStrF(RhoL, 2));
}

}  // namespace kelvara
