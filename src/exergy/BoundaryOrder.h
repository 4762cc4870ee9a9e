// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order the outside temperatures of the second-law figures must keep. A
// heat-driven cooler takes heat from its source, gives heat to its cooling
// water and takes heat from its chilled water; its reversible COP,
// (1 - Tr/Ts) · Te / (Tr - Te), is a positive number only when the source is
// warmer than the cooling water and the cooling water warmer than the chilled
// water. Outside temperatures in another order leave no reversible COP and no
// second-law efficiency (η_II = COP / COPrev): they are refused where they are
// typed (the second-law window, --boundary), with this one check.

#include <optional>
#include <string>

#include "exergy/Exergy.h"

namespace kelvara {

// Two outside temperatures, given both, that are not in the order the figures
// need: warmer should be above colder.
struct TBoundaryPair {
    TBoundarySide warmer, colder;
};

// The first pair of the temperatures given (source above each cooling water,
// each cooling water above the chilled water, source above the chilled water)
// that is out of order; nothing when every one given is in order.
std::optional<TBoundaryPair> MisorderedBoundaries(const TExergyBoundaries& b);

// The temperatures the figures take where no outside one is given are the
// cycle's own (its desorber, absorber, condenser, evaporator), so outside
// temperatures in order can still stand on the wrong side of those (chilled
// water typed warmer than the cycle's condenser): then, too, the reversible
// COP is not a positive number. Why the figures have no second-law
// efficiency then, in the language in use; nothing when they have one. Their
// etaII is no result then: every front end shows none (SecondLawEfficiency).
std::optional<std::string> NoSecondLawEfficiency(const TExergy& e);
// The figures' etaII, NaN when they have none.
double SecondLawEfficiency(const TExergy& e);

}  // namespace kelvara
