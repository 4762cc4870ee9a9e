// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ammonia-water cycles as a selection sets them up, for the benchmarks.

#include <cstdint>
#include <memory>

#include "column/Colonne.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"

namespace kelvara::bench {

struct Options {
    bool colonne = false;
    bool recup = false;
    double eff = -1;  // < 0: the selection's default
};

// A cycle with the inputs a selection writes (column of 4 plates).
inline std::unique_ptr<kelvara::TNH3Cycle> NewCycle(std::uint8_t type, const Options& o) {
    const bool gax = type == kelvara::kNH3GAX;
    auto c = std::make_unique<kelvara::TNH3Cycle>(type);
    c->Colonne->SetNp(4);
    c->SetTEvap((gax ? 2.0 : -10.0) + kelvara::kZeroCelsius);
    c->SetTCond(30.0 + kelvara::kZeroCelsius);
    c->SetTAbs(30.0 + kelvara::kZeroCelsius);
    c->SetTDes((gax ? 160.0 : 140.0) + kelvara::kZeroCelsius);
    c->SetEff(o.eff >= 0 ? o.eff : 0.8);
    c->SetEff_LV(0.8);
    c->SetRdtPompe(0.6);
    c->SetWRef(0.995);
    c->SetGlissement(gax ? 5.0 : 10.0);
    c->SetColonne(o.colonne);
    c->SetRecupRect(o.recup);
    return c;
}

// What a recompute does with the cycle: check, then compute when valid.
inline void Recompute(kelvara::TNH3Cycle& c) {
    c.InitCycle();
    c.Verifier();
    if (c.Valide) c.Calculer();
}

}  // namespace kelvara::bench
