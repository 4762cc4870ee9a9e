// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six cycles the program computes, as the menu orders them.

#include <cstdint>
#include <optional>

namespace kelvara {

// The cycles of the menu, in its order. The index of a cycle (0..5), its
// place in the menu, is how the project file's cycle byte, the command line's
// --cycle and its output number it.
enum class TCycleKind : std::uint8_t {
    LiBrSingleEffect,      // 0 H2O-LiBr single effect
    LiBrDoubleParallel,    // 1 H2O-LiBr double effect, rich solution split between the desorbers
    LiBrDoubleSeriesHPMP,  // 2 H2O-LiBr double effect in series, HP desorber first
    LiBrDoubleSeriesMPHP,  // 3 H2O-LiBr double effect in series, MP desorber first
    NH3SingleEffect,       // 4 NH3-H2O single effect
    NH3GAX,                // 5 NH3-H2O GAX
};

inline constexpr int kCycleCount = 6;

constexpr int CycleIndex(TCycleKind cycle) { return static_cast<int>(cycle); }
// The cycle of an index; nullopt outside 0..5.
constexpr std::optional<TCycleKind> CycleFromIndex(int index) {
    if (index < 0 || index >= kCycleCount) return std::nullopt;
    return static_cast<TCycleKind>(index);
}

}  // namespace kelvara
