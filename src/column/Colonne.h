// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rectification column of the ammonia-water cycles, sized plate by plate on the
// enthalpy-composition chart (Ponchon-Savarit).
//
// Two difference poles sit on the vertical lines of the top composition (the
// rectifying pole) and of the bottom composition (the stripping pole). From the
// top, each plate alternates a tie line (the vapour leaving a plate is in
// equilibrium with the liquid leaving it) and an operating line through a pole
// (the liquid leaving a plate and the vapour rising from the plate below are
// aligned with the pole). The model answers two questions: how many plates a
// given reflux needs, and which reflux a given number of plates needs.
//
// Units: T in K, p in kPa, h in kJ/kg, compositions as ammonia mass fractions.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/Solver.h"

namespace kelvara {

class TNH3H2O;

// One plate: the saturated vapour leaving it and the liquid in equilibrium.
struct TPlateau {
    double T = 0;   // K, dew temperature of the vapour
    double y = 0;   // kg/kg, ammonia fraction of the vapour leaving the plate
    double hv = 0;  // kJ/kg, enthalpy of that vapour
    double x = 0;   // kg/kg, ammonia fraction of the liquid leaving the plate
    double hl = 0;  // kJ/kg, enthalpy of that liquid
};

// Element 0 is the top plate; the last element is the bottom plate (the boiler).
using TTabPlateau = std::vector<TPlateau>;

class TColonne {
public:
    // Largest number of plates a count can give between the top and the bottom plate.
    static constexpr int kNpMax = 100;
    // Most trial values of K that AjusterReflux tries before giving up (the
    // first step of 0.001 from 1.001 then reaches K = 5, well past the K = 3
    // that sets the fewest plates). It also gives up at once on a gap to the
    // bottom composition that is not a number: raising K cannot mend it.
    static constexpr int kMaxRefluxTrials = 4000;

    TColonne();
    ~TColonne();
    TColonne(const TColonne&) = delete;
    TColonne& operator=(const TColonne&) = delete;

    // Stores the column pressure and the feed, bottom and top points, and
    // computes the top plate. Resets K to 1.01 and the plates to the top one.
    void Initialiser(double aP, double xAlim, double hAlim, double xPied, double hPied, double yTete,
                     double hTete);
    void SetNp(std::int8_t n);  // negative: 0
    void SetK(double k);
    void GetPlateaux(TTabPlateau& out) const;

    // Places the two poles from K; sets Qr, Qb and XAlimLiq; returns Qb.
    double CalculPoles();
    // One step of the construction: from the liquid (x, hl) leaving a plate, the
    // vapour composition y rising from the plate below.
    void PlateauSuivant(double xAbove, double hlAbove, double& y, bool& converged);
    // Residual of the plate equation in u (y = (1 + tanh u)/2) and its derivative.
    void ResiduPlateau(const TSolverVector& u, TSolverVector& F, TSolverMatrix& J);
    // Plates from the top until the bottom composition is passed (at most 101).
    void CompterPlateaux();
    // Exactly Np + 1 plates below the top at the current K.
    void CalculNpFixe();
    // Number of plates for the reflux factor k.
    void CalculReflux(double k);
    // Reflux factor for n plates (n clamped to what the reflux range allows).
    void AjusterReflux(int n);

    double P = 0;          // kPa, column pressure
    double Pente = 0;      // kJ/kg, slope dh/dx of the operating line in use
    double K = 0;          // reflux factor (1 = minimum reflux)
    double XAlimLiq = 0;   // kg/kg, liquid part of the feed at P
    double XAlim = 0;      // kg/kg, feed composition
    double HAlim = 0;      // kJ/kg, feed enthalpy
    double XPied = 0;      // kg/kg, solution leaving the boiler
    double HPied = 0;      // kJ/kg
    double YTete = 0;      // kg/kg, vapour leaving the top plate
    double HTete = 0;      // kJ/kg
    double XPoleTete = 0;  // kg/kg, rectifying pole
    double HPoleTete = 0;  // kJ/kg
    double XPolePied = 0;  // kg/kg, stripping pole
    double HPolePied = 0;  // kJ/kg
    double XPole = 0;      // kg/kg, pole of the plate being computed
    double HPole = 0;      // kJ/kg
    double Qr = 0;         // kJ per kg of top vapour, heat removed at the top
    double Qb = 0;         // kJ per kg of bottom solution, heat supplied at the bottom
    double TauxReflux = 0; // liquid returned to the top plate per kg of top vapour
    double Ecart = 0;      // kg/kg, x of the last plate computed minus XPied
    TTabPlateau Plateaux;
    std::unique_ptr<TNH3H2O> Mixture;
    std::int8_t Np = 0;    // plates between the top plate and the bottom plate

    // How AjusterReflux runs. False (the program): the first trial value of K whose
    // plates pass the bottom composition is found by leaps and halvings over the
    // sequence of trial values, and what a call shares with an earlier one is not
    // computed again. True: one trial after the other, nothing kept from one call
    // to the next. Both give the same K, plates and messages (the tests compare them).
    bool SearchTrialByTrial = false;
    // Set by AjusterReflux when it gave up early: the gap to the bottom composition
    // does not fall as the reflux rises (or the plates show new failures on the
    // way), so no reflux can be found trial by trial but by the accident of the
    // first plate that fails, thousands of trials on. It then shows
    // kMessageRefluxIntrouvable. (SearchTrialByTrial searches on, as specified.)
    bool RefluxIntrouvable = false;
    // Most trial values of K that AjusterReflux tries (kMaxRefluxTrials; the tests
    // lower it to reach the limit in little time).
    int RefluxTrialsMax = kMaxRefluxTrials;

private:
    // What a calculation leaves in the object besides its inputs.
    struct TResults {
        double Pente = 0, K = 0, XAlimLiq = 0;
        double XPoleTete = 0, HPoleTete = 0, XPolePied = 0, HPolePied = 0, XPole = 0, HPole = 0;
        double Qr = 0, Qb = 0, TauxReflux = 0, Ecart = 0;
        TTabPlateau Plateaux;
        std::int8_t Np = 0;
        bool RefluxIntrouvable = false;
    };
    // What AjusterReflux depends on: the inputs of Initialiser, the top plate it
    // computed and the number of plates asked for.
    struct TSearchKey {
        double P = 0, XAlim = 0, HAlim = 0, XPied = 0, HPied = 0, YTete = 0, HTete = 0;
        TPlateau Tete;
        int n = 0, trialsMax = 0;
        bool operator==(const TSearchKey& o) const;
    };
    // One earlier AjusterReflux: its results and the distinct messages it showed.
    struct TPastSearch {
        TSearchKey key;
        TResults results;
        std::vector<std::string> messages;
    };
    // The feed's tie line at the column pressure (the minimum-reflux pole), which
    // does not depend on K: kept while P, the feed and the top stay the same.
    struct TFeedTieLine {
        bool valid = false;
        double P = 0, XAlim = 0, HAlim = 0, YTete = 0;
        double XAlimLiq = 0, h0 = 0;
        std::vector<std::string> messages;  // what its calculation showed
    };
    // What one refinement level of the reflux search ends on: the number of trials
    // it made (the last is where it stopped) and whether the search gives up there.
    struct TLevelOutcome {
        int trials = 0;
        bool givesUp = false;
        bool cutShort = false;  // given up early (RefluxIntrouvable)
    };
    // Where a level looks first: from the gaps on either side of where the
    // previous level stopped (NaN: unknown), or at a trial of its own (0: none).
    struct TLevelGuess {
        double before, after;
        int trial;
    };

    // Plate n from plate n - 1 (which must exist); returns the solver's verdict.
    bool CalculPlateau(std::size_t n);
    void CalculTauxReflux();
    void Save(TResults& r) const;
    void Restore(const TResults& r);
    bool SearchKey(int n, TSearchKey& key) const;
    // One refinement level of the reflux search from the current K with the given
    // step, after trialsBefore trials: one trial after the other, or by leaps.
    // plateLimit > 0: give up (cutShort) once that many plates are computed.
    TLevelOutcome LevelTrialByTrial(double step, int trialsBefore, TLevelGuess& guess, int plateLimit);
    // shown: the messages the search has shown so far.
    TLevelOutcome LevelByLeaps(double step, int trialsBefore, TLevelGuess& guess,
                           const std::vector<std::string>& shown);
    // The leaps of LevelByLeaps; false when their outcome cannot be trusted to be
    // the one trial after the other gives (the level is then done that way).
    bool SearchByLeaps(double step, int trialsBefore, TLevelGuess& guess,
                          const std::vector<std::string>& shown, TLevelOutcome& outcome,
                          std::vector<std::string>& texts);

    TFeedTieLine feedTieLine_;
    std::vector<TPastSearch> pastSearches_;  // the latest calls, oldest replaced first
    std::size_t nextPastSearch_ = 0;
    int firstLevelStop_ = 0;  // the trial the last search stopped at on its first level
};

// Whether a column holds a construction that the column window can show:
// computed plates, the top one, Np between them and the bottom one. A column
// that its cycle never computed (a cycle that failed its check as the option
// was ticked) does not.
bool ColonneConstruite(const TColonne& c);
// Shown instead of the column window when the cycle holds no computed column.
inline constexpr const char* kMessageColonneNonCalculee =
    "Colonne de rectification non calculée : le cycle n'a pas été calculé";

// Shown once per calculation when AjusterReflux gives up early (RefluxIntrouvable).
inline constexpr const char* kMessageRefluxIntrouvable =
    "Ajustement du reflux interrompu : le titre du dernier plateau ne diminue pas régulièrement quand le "
    "reflux augmente.\rLes derniers plateaux calculés sont conservés.";

}  // namespace kelvara
