// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inputs of the ammonia-water cycles as the user types them (degrees Celsius,
// fractions, glide in K), and helpers that run a cycle the way the main window
// does, plus the balances every computed cycle must close.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "common/Units.h"
#include "cycles/NH3Cycle.h"

namespace kelvara::test {

struct NH3Inputs {
    double TEvap = -10.0, Glissement = 10.0, TCond = 30.0, TAbs = 30.0, TDes = 140.0;  // degC, K
    double Eff_LV = 0.8, Eff = 0.8, RdtPompe = 0.6, WRef = 0.995;
    bool Colonne = false, RecupRect = false;
};

// The defaults of the two menu selections.
inline NH3Inputs NH3Defaults(std::uint8_t type) {
    NH3Inputs in;
    if (type == kNH3GAX) {
        in.TEvap = 2.0;
        in.Glissement = 5.0;
        in.TDes = 160.0;
    }
    return in;
}

// A cycle as the main window creates it: the column starts with 4 plates.
inline std::unique_ptr<TNH3Cycle> NewNH3Cycle(std::uint8_t type, const NH3Inputs& in) {
    auto c = std::make_unique<TNH3Cycle>(type);
    c->Colonne->SetNp(4);
    c->SetTEvap(in.TEvap + kZeroCelsius);
    c->SetTCond(in.TCond + kZeroCelsius);
    c->SetTAbs(in.TAbs + kZeroCelsius);
    c->SetTDes(in.TDes + kZeroCelsius);
    c->SetEff(in.Eff);
    c->SetEff_LV(in.Eff_LV);
    c->SetRdtPompe(in.RdtPompe);
    c->SetWRef(in.WRef);
    c->SetGlissement(in.Glissement);
    c->SetColonne(in.Colonne);
    c->SetRecupRect(in.RecupRect);
    return c;
}

// Check, then compute when the check passes (the main window's order).
inline void Run(TNH3Cycle& c) {
    c.InitCycle();
    c.Verifier();
    if (c.Valide) c.Calculer();
}

// Mass, ammonia and energy balances of a computed cycle.
inline void ExpectBalancesClose(const TNH3Cycle& c) {
    const auto& p = c.Points;
    EXPECT_NEAR(c.FlowRiche - c.FlowPauvre, 1.0, 1e-12);
    EXPECT_NEAR(c.FlowVap - c.Reflux, 1.0, 1e-12);
    // Rectifier: ammonia in with the desorber vapour, out with the reflux and the refrigerant.
    EXPECT_NEAR(c.FlowVap * p[3].x - c.Reflux * p[7].x, c.WRef, 1e-12);
    // Absorber/desorber: ammonia of the solutions and the refrigerant.
    EXPECT_NEAR(c.FlowRiche * c.XRiche - c.FlowPauvre * c.XPauvre, c.WRef, 1e-12);
    // Energy: with the recovery option the rectifier heat stays inside the cycle.
    const double outside = c.OptRecupRect ? 0.0 : c.QRect;
    const double sum = c.QDes + c.QEvap + c.QAbs + c.QCond + c.Wp + outside;
    const double tol = c.OptRecupRect ? 0.02 : 1e-9 * std::fabs(c.QDes);
    EXPECT_NEAR(sum, 0.0, tol) << "energy balance";
    EXPECT_DOUBLE_EQ(c.COP, c.QEvap / c.QDes);
}

}  // namespace kelvara::test
