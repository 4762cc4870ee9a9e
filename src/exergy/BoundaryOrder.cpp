// SPDX-License-Identifier: GPL-3.0-or-later
#include "exergy/BoundaryOrder.h"

#include <cmath>
#include <limits>

#include "common/NumberText.h"
#include "common/Translate.h"

namespace kelvara {

std::optional<TBoundaryPair> MisorderedBoundaries(const TExergyBoundaries& b) {
    using S = TBoundarySide;
    // Pairs are checked in this order, so the pair reported is the first misordered one in this
    // list; source against chilled comes last, for when a cooling water is not given.
    constexpr TBoundaryPair kOrder[] = {
        {S::Source, S::Absorber}, {S::Source, S::Condenser}, {S::Absorber, S::Chilled},
        {S::Condenser, S::Chilled}, {S::Source, S::Chilled},
    };
    for (const TBoundaryPair& p : kOrder) {
        const std::optional<double>& warmer = b.At(p.warmer);
        const std::optional<double>& colder = b.At(p.colder);
        // A pair missing either temperature is skipped; equal temperatures, or a NaN, fail the
        // strict test and count as misordered.
        if (warmer && colder && !(*warmer > *colder)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> NoSecondLawEfficiency(const TExergy& e) {
    // A NaN or infinite COPrev, as when Tr equals Te, also yields a reason.
    if (std::isfinite(e.COPrev) && e.COPrev > 0) return std::nullopt;
    return Arg(translate("Exergy", "Pas de rendement exergétique : le COP réversible entre les températures de la "
                                   "source, du rejet et du froid vaut %1 ; il faut une source plus chaude que le "
                                   "rejet, lui-même plus chaud que le froid."),
               {FloatToStrF(e.COPrev, 3)});
}

double SecondLawEfficiency(const TExergy& e) {
    // Builds the message only to test whether there is one.
    return NoSecondLawEfficiency(e) ? std::numeric_limits<double>::quiet_NaN() : e.etaII;
}

}  // namespace kelvara
