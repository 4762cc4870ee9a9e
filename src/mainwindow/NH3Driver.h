// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ammonia-water cycles in the main window: the single effect (cycle 4) and
// the GAX cycle (cycle 5), with their options "Colonne de rectification" and
// "Récup Qrectification" and the GAX adjustment.

#include <cstdint>

#include "cycles/NH3Cycle.h"
#include "mainwindow/CycleDriver.h"

namespace kelvara {

class TNH3Driver : public TCycleDriver {
public:
    // typeCycle 1 single effect, 2 GAX. The column starts with 4 plates, as the
    // menu entries set it right after creating the cycle.
    explicit TNH3Driver(std::uint8_t typeCycle);
    TSingleEffect& Cycle() override { return cycle_; }
    TNH3Cycle& NH3Cycle() { return cycle_; }
    void ReadInputs(TDriverPanel& panel) override;
    void UpdateControl(TDriverPanel& panel) override;
    void UpdateResults(TDriverPanel& panel) override;
    // "Ajuster GAX": the efficiency of the GAX exchange for the minimum pinch.
    void Balance(TDriverPanel& panel) override;
    void ListFields(std::vector<TNamedValue>& out) const override;
    bool OptColonne() const override { return cycle_.OptColonne; }
    bool OptRecupRect() const override { return cycle_.OptRecupRect; }
    TColonne* Colonne() override { return cycle_.Colonne.get(); }
    int PlateCount() const override { return cycle_.Colonne->Np; }
    const TProfilGAX* ProfilGAX() const override { return cycle_.GAX ? &cycle_.ProfilGAX : nullptr; }
    bool ProfileComputed() const override { return cycle_.GAX && cycle_.ProfileComputed; }
    // Profiles that cross are what "Ajuster GAX" mends: it stays enabled on a
    // GAX cycle that failed that check alone.
    bool BalanceRepairs() const override;

private:
    TNH3Cycle cycle_;
};

}  // namespace kelvara
