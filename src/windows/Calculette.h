#pragma once
// The property calculator without its widgets: single property operations of a
// pair's model, typed and shown in the user's units (degC; bar for
// ammonia-water, kPa for water-lithium bromide; compositions always as the
// refrigerant's mass fraction), converted to and from the model's units.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    // Whether the user may type into a box: the vapour composition only for
    // ammonia-water (the water-lithium bromide vapour is pure water).
    bool Enabled(F f) const { return enabled_[static_cast<std::size_t>(f)]; }
    // Whether the last operation read the box (the boxes it did not read are
    // its results, or left over).
    bool Read(F f) const { return read_[static_cast<std::size_t>(f)]; }

    // The buttons. A box that does not hold a number raises ConversionError
    // before any box changes. A value outside the models' domain, or an
    // operation without a physical answer, is shown as a message and leaves
    // every box as it was; a water-lithium bromide solution below its
    // crystallisation temperature is computed with a warning.
    void ButtonPTClick();    // "Sat(T,p)"
    void ButtonpxClick();    // "Sat(p,x)"
    void ButtonTxClick();    // "Sat(T,x)"
    void ButtonpyClick();    // "Sat(p,y)"
    void ButtonTyClick();    // "Sat(T,y)"
    void ButtonhliqClick();  // "hliq (T,p,x)"
    void ButtonVapClick();   // "hvap (T,p,y)"
    void ButtonPhwClick();   // "Etat(p,h,w)"
    void ButtonPswClick();   // "Etat(p,s,w)"

private:
    using Values = std::array<double, 13>;
    Values Save() const;
    void Restore(const Values& v);
    // Runs one operation that reads the boxes `reads` (body reads them first):
    // a value outside the domains is shown and every box stays as it was.
    template <class Body>
    void Operer(const std::vector<F>& reads, Body body);
    double lireNombre(F f) const;
    double lireTemperature() const;
    double lirePression() const;
    double lireComposition(F f) const;
    double lireFraction(F f) const;  // a mass fraction or the vapour fraction, in [0, 1]
    // The checks of a result: a temperature in the model's range, finite
    // values, a vapour richer in ammonia than its liquid; the crystallisation
    // warning of a water-lithium bromide liquid.
    void VerifierTemperature(double t) const;
    void VerifierResultats(std::string_view name, bool saturated) const;
    void VerifierCristallisation(double t, double x) const;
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
    std::array<bool, kFieldCount> enabled_{};
    std::array<bool, kFieldCount> read_{};
};

}  // namespace kelvara
