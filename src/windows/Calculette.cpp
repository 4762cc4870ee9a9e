#include "windows/Calculette.h"

#include "common/NumberText.h"
#include "common/Units.h"
#include "properties/H2OLiBr.h"

namespace kelvara {

namespace {
constexpr std::array<std::string_view, TCalculette::kFieldCount> kNames = {
    "EditTsol", "EditPsol", "Editwsol", "Edithsol", "Editssol", "Editx", "Edithl",
    "Editsl",   "Editrhol", "Editqv",   "Edity",    "Edithv",   "Editsv"};
}

std::string_view TCalculette::FieldName(F f) { return kNames[static_cast<std::size_t>(f)]; }

double TCalculette::lireNombre(F f) const { return StrToFloat(Text(f)); }
double TCalculette::lireTemperature() const { return lireNombre(F::EditTsol) + kZeroCelsius; }
double TCalculette::lirePression() const { return lireNombre(F::EditPsol) * FacteurP; }

// Water-lithium bromide: the user types the water fraction, the model takes
// the LiBr percentage.
double TCalculette::lireComposition(F f) const {
    const double v = lireNombre(f);
    return libr_ ? (1 - v) * 100 : v;
}

std::string TCalculette::ecrireComposition(double value) const {
    return FloatToStrF(libr_ ? (100 - value) / 100 : value, 4);
}

void TCalculette::SetFluid(TMixture* model) {
    Mixture = model;
    libr_ = dynamic_cast<TH2OLiBr*>(model) != nullptr;
    FacteurP = libr_ ? 1 : 100;
    pTitle_ = libr_ ? "p (kPa)" : "p (bar)";
    wTitle_ = libr_ ? "w (kgH2O/kg)" : "w (kgNH3/kg)";
    vapourButtons_ = !libr_;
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
    MAJ();
}

void TCalculette::ButtonPTClick() {
    const double t = lireTemperature(), p = lirePression(), qv = lireNombre(F::Editqv);
    T = t, P = p;
    Mixture->SatTP(T, P, X, Y);
    Saturated(qv);
}

void TCalculette::ButtonpxClick() {
    const double p = lirePression(), x = lireComposition(F::Editx), qv = lireNombre(F::Editqv);
    P = p, X = x;
    Mixture->SatPX(P, X, T, Y);
    Saturated(qv);
}

void TCalculette::ButtonTxClick() {
    const double t = lireTemperature(), x = lireComposition(F::Editx), qv = lireNombre(F::Editqv);
    T = t, X = x;
    Mixture->SatTX(T, X, P, Y);
    Saturated(qv);
}

// The vapour buttons serve ammonia-water only, whose compositions need no conversion.
void TCalculette::ButtonpyClick() {
    const double p = lirePression(), y = lireNombre(F::Edity), qv = lireNombre(F::Editqv);
    P = p, Y = y;
    Mixture->SatPY(P, Y, T, X);
    Saturated(qv);
}

void TCalculette::ButtonTyClick() {
    const double t = lireTemperature(), y = lireNombre(F::Edity), qv = lireNombre(F::Editqv);
    T = t, Y = y;
    Mixture->SatTY(T, Y, P, X);
    Saturated(qv);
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
    const double p = lirePression(), w = lireComposition(F::Editwsol);
    const double typed = lireNombre(byEnthalpy ? F::Edithsol : F::Editssol);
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
    MAJ();
}

void TCalculette::ButtonPhwClick() { EtatPW(true); }
void TCalculette::ButtonPswClick() { EtatPW(false); }


void TCalculette::ButtonhliqClick() {
    const double p = lirePression(), x = lireComposition(F::Editx), t = lireTemperature();
    P = p, X = x, T = t;
    HL = Mixture->HLiq(T, P, X);
    SL = Mixture->SLiq(T, P, X);
    RhoL = Mixture->RhoLiq(T, P, X);
    QV = 0, HV = 0, SV = 0, Y = 0;
    W = X;
    MAJ();
}

void TCalculette::ButtonVapClick() {
    const double p = lirePression(), y = lireComposition(F::Edity), t = lireTemperature();
    P = p, Y = y, T = t;
    HV = Mixture->HVap(T, P, Y);
    SV = Mixture->SVap(T, P, Y);
    QV = 1, HL = 0, SL = 0, X = 0;
    W = Y;
    MAJ();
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
