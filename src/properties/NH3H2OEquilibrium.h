// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phase-equilibrium residuals of the ammonia-water model, apart from the model
// so that the sources that evaluate them need not see the whole of it.

#include <array>

namespace kelvara {

// Equilibrium residuals of liquid x and vapour y at (Tr, Pr):
// R1 = x - y.K1, R2 = (1 - x) - (1 - y).K2, and their partial derivatives
// dR1[j], dR2[j] with respect to j = 0 Tr, 1 Pr, 2 x, 3 y.
struct TNH3H2OEquilibrium {
    double R1 = 0, R2 = 0;
    std::array<double, 4> dR1{}, dR2{};
};

}  // namespace kelvara
