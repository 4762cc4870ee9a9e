// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constants of the units the program works in.

namespace kelvara {

// 0 degC in kelvin: the models work in kelvin, the windows and charts show degrees Celsius.
inline constexpr double kZeroCelsius = 273.15;

}  // namespace kelvara
