// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two working pairs of the program. The values are the pair codes the
// program has always used (0 ammonia-water, 1 water-lithium bromide).

#include <cstdint>

#include "common/UnitSystem.h"

namespace kelvara {

enum class TWorkingPair : std::uint8_t {
    NH3H2O = 0,   // ammonia (refrigerant) and water (absorbent)
    H2OLiBr = 1,  // water (refrigerant) and lithium bromide (absorbent)
};

// The pressure kind the main window, diagram and calculator use for a pair:
// bar for ammonia-water, kPa for water-lithium bromide.
inline TQuantity PressureOf(TWorkingPair pair) {
    return pair == TWorkingPair::NH3H2O ? TQuantity::PressureBar : TQuantity::PressureKPa;
}

}  // namespace kelvara
