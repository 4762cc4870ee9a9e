// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entropy balance of each plate of a rectification column built by TColonne,
// and the exergy each plate destroys.
//
// The flows between plates are not stored by the construction: they follow
// from it by the lever rule on the operating line through the pole each pair
// of streams was aligned with. The column's basis is one kg of top vapour (the
// refrigerant leaving the top plate, D): the rectifying pole sits at
// (YTete, HTete + Qr), Qr in kJ per kg of D; the stripping pole at
// (XPied, HPied - Qb), Qb in kJ per kg of bottom solution B. Between plate n
// (liquid L(n) leaving it) and plate n + 1 (vapour V(n+1) rising from it):
//   rectifying section (x(n) > XAlimLiq, TColonne::PlateauSuivant):
//       V(n+1) - L(n) = D,  V(n+1).y(n+1) - L(n).x(n) = D.YTete
//   stripping section:
//       L(n) - V(n+1) = B,  L(n).x(n) - V(n+1).y(n+1) = B.XPied
// with B = (YTete - XAlim) / (XAlim - XPied) and F = D + B per kg of D (the
// three points on one line: the overall balance). The feed enters the plate
// where the sections change: the first plate whose liquid is as lean as the
// feed's, the one under the feed row of the column window (which that window
// never places above plate 1, even when the top plate's liquid is already as
// lean: the feed then enters the top plate here); that plate closes
// as the others do, since D + B = F and the feed point lies on the line of
// the poles. Below the minimum reflux the plates pinch above the feed and the
// sections never change: the feed then enters the bottom plate. The top plate's
// vapour leaves as D; the bottom plate's liquid leaves as the bottom solution
// (XPied, HPied), which is what the stripping pole balances: the last plate
// of the construction only passes that composition (by Ecart), and its own
// liquid (x, hl) would leave the ammonia balance open by B.Ecart.
//
// Each plate's balance: Sgen = sum out m.s - sum in m.s - Q/Tb. Adiabatic plates
// have Q = 0. The top plate (rectifier) gives Qr away, the bottom plate (boiler)
// takes Qb.B. The top plate is an equilibrium stage: both streams leaving it
// are at its temperature T(0), where its heat then leaves; what it destroys is
// the bringing of the vapour from below (hotter, leaner) to that equilibrium,
// and it cannot be negative for a consistent mixture model (out - in of
// h - T.s at the temperature of the streams leaving is never positive). The
// boiler's heat enters at the hotter of its vapour's temperature T(last) and
// the bottom solution's (that of HPied): the construction's last plate passes
// XPied, so its vapour leaves hotter than the bottom solution, and the heat
// that raises it there is at least that hot. (A boundary at the mean
// temperature dh/ds of the plate's own streams, as the cycle's second-law
// account takes for its rectifier and desorber, makes every exchange inside
// the plate reversible and its Sgen zero by construction: it would say
// nothing about these two plates.)
//
// Units: flows in kg per kg of top vapour, heats in kJ per kg of top vapour,
// Sgen in kJ/(K.kg of top vapour); ExD in kW for the cycle's refrigerant flow
// (one kg of top vapour is one kg of refrigerant), K.

#include <string>
#include <vector>

namespace kelvara {

class TColonne;
class TNH3H2O;

struct TPlateExergy {
    double V = 0;      // vapour leaving the plate (the top one: D = 1)
    double L = 0;      // liquid leaving it (the bottom one: the bottom solution B)
    double F = 0;      // feed entering it (0 but on the feed plate)
    double Q = 0;      // heat into the plate (< 0 at the top)
    double Tb = 0;     // K, where Q crosses (0 on the adiabatic plates)
    double dMass = 0;  // out - in of the mass
    double dNH3 = 0;   // out - in of the ammonia
    double dH = 0;     // out - in - Q of the enthalpy
    double Sgen = 0;   // kJ/K per kg of top vapour
    double ExD = 0;    // kW, T0.Sgen for the cycle's refrigerant flow
};

struct TColonneExergy {
    bool valid = false;
    std::string reason;                // why not, in the language in use ("" when valid)
    double B = 0, F = 0;               // bottom solution and feed per kg of top vapour
    std::size_t feedPlate = 0;         // the plate the feed enters
    std::vector<TPlateExergy> plates;  // as TColonne::Plateaux: 0 the top plate
    double total = 0;                  // kW, sum of the plates' ExD
};

// The balances of a column that holds a construction (ColonneConstruite) with
// debitRef kg/s of top vapour and the reference temperature T0 (K). mixture
// gives the entropies (not the column's own: the column is only read). Not
// valid, with the reason, for a column without plates, plates that are not
// numbers, a flow that is not positive (a plate past the pinch) or sections
// that change more than once.
TColonneExergy ColonneExergy(const TColonne& column, TNH3H2O& mixture, double T0, double debitRef);

}  // namespace kelvara
