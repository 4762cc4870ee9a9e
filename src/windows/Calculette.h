#pragma once
// The property calculator without its widgets: single property operations of a
// pair's model, typed and shown in the user's units (degC; bar for
// ammonia-water, kPa for water-lithium bromide; compositions always as the
// refrigerant's mass fraction), converted to and from the model's units.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvara {

class TMixture;

class TCalculette {
public:
    // The edit boxes, row by row: the state, the liquid, the vapour.
    enum class F : std::size_t {
        EditTsol, EditPsol, Editwsol, Edithsol, Editssol,
        Editx, Edithl, Editsl, Editrhol,
        Editqv, Edity, Edithv, Editsv,
        Count
    };
    static constexpr std::size_t kFieldCount = static_cast<std::size_t>(F::Count);
    static std::string_view FieldName(F f);

    // Binds the calculator to model (not owned) and opens on a saturated liquid
    // at 30 degC with a refrigerant fraction of 0.5.
    void SetFluid(TMixture* model);

    const std::string& Text(F f) const { return texts_[static_cast<std::size_t>(f)]; }
    // The user types into a box (read when a button is pressed).
    void SetText(F f, std::string text) { texts_[static_cast<std::size_t>(f)] = std::move(text); }

    // Column titles that follow the pair.
    const std::string& PressureTitle() const { return pTitle_; }
    const std::string& CompositionTitle() const { return wTitle_; }
    // "Sat(p,y)" and "Sat(T,y)": ammonia-water only.
    bool VapourButtonsEnabled() const { return vapourButtons_; }

    // The buttons. A box that does not hold a number raises ConversionError
    // before any box changes.
    void ButtonPTClick();   // "Sat(T,p)"
    void ButtonpxClick();   // "Sat(p,x)"
    void ButtonTxClick();   // "Sat(T,x)"
    void ButtonpyClick();   // "Sat(p,y)"
    void ButtonTyClick();   // "Sat(T,y)"
    void ButtonhliqClick(); // "hliq (T,p,x)"
    void ButtonVapClick();  // "hvap (T,p,y)"
    void ButtonPhwClick();  // "Etat(p,h,w)"
    void ButtonPswClick();  // "Etat(p,s,w)"

private:
    double lireNombre(F f) const;
    double lireTemperature() const;
    double lirePression() const;
    double lireComposition(F f) const;
    std::string ecrireComposition(double value) const;
    // Phase properties of the saturated state, mixed with the vapour fraction typed.
    void Saturated(double qv);
    void Phases();
    void SinglePhase();
    void EtatPW(bool byEnthalpy);
    void MAJ();

    TMixture* Mixture = nullptr;
    bool libr_ = false;
    double FacteurP = 1;
    double P = 0, T = 0, W = 0, X = 0, Y = 0;
    double HL = 0, HV = 0, SL = 0, SV = 0, QV = 0, H = 0, S = 0, RhoL = 0;
    std::array<std::string, kFieldCount> texts_{};
    std::string pTitle_, wTitle_;
    bool vapourButtons_ = false;
};

}  // namespace kelvara
