// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The property calculator without its widgets: single property operations of a
// pair's model, typed and shown in the user's units (the system in use: degC or
// degF; bar for ammonia-water, kPa for water-lithium bromide, or psia;
// compositions as the refrigerant's mass fraction, or for water-lithium
// bromide in % LiBr when that is the composition in use), converted to and
// from the model's units.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/UnitSystem.h"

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

    // Column titles: the pressure and composition follow the pair, all of
    // them the language and the units in use.
    const std::string& PressureTitle() const { return pTitle_; }
    const std::string& CompositionTitle() const { return wTitle_; }
    const std::string& TemperatureTitle() const { return tTitle_; }
    const std::string& EnthalpyTitle() const { return hTitle_; }
    const std::string& EntropyTitle() const { return sTitle_; }
    const std::string& DensityTitle() const { return rhoTitle_; }

    // The titles again in the language and units in use (nothing computed, no box changed).
    void RefreshTexts();
    // Every box holding a number written again in the system to: a result as
    // the last operation left it (from its value, not its rounded text), a
    // typed number converted; a text that is no number stays as typed.
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);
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
    // What a box shows of its value in a system (the pressure in the pair's unit).
    std::string Ecrire(F f, TUnitSystem system) const;
    TQuantity Kind(F f) const;
    // Phase properties of the saturated state, mixed with the vapour fraction typed.
    void Saturated(double qv);
    void Phases();
    void SinglePhase();
    void EtatPW(bool byEnthalpy);
    void MAJ();

    TMixture* Mixture = nullptr;
    bool libr_ = false;
    double P = 0, T = 0, W = 0, X = 0, Y = 0;
    double HL = 0, HV = 0, SL = 0, SV = 0, QV = 0, H = 0, S = 0, RhoL = 0;
    std::array<std::string, kFieldCount> texts_{};
    // The texts the last operation wrote (told apart from what was typed since).
    std::array<std::string, kFieldCount> written_{};
    std::string pTitle_, wTitle_, tTitle_, hTitle_, sTitle_, rhoTitle_;
    bool vapourButtons_ = false;
    std::array<bool, kFieldCount> enabled_{};
    std::array<bool, kFieldCount> read_{};
};

}  // namespace kelvara
