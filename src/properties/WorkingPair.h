#pragma once
// The two working pairs of the program. The values are the pair codes the
// program has always used (0 ammonia-water, 1 water-lithium bromide).

#include <cstdint>

namespace kelvara {

enum class TWorkingPair : std::uint8_t {
    NH3H2O = 0,   // ammonia (refrigerant) and water (absorbent)
    H2OLiBr = 1,  // water (refrigerant) and lithium bromide (absorbent)
};

}  // namespace kelvara
