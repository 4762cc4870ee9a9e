// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The water-lithium bromide cycles in the main window: the single effect
// (cycle 0) and the three double-effect arrangements (cycles 1 to 3).

#include <cstdint>

#include "cycles/DoubleEffect.h"
#include "mainwindow/CycleDriver.h"

namespace kelvara {

// What the water-lithium bromide cycles share in the panels.
class TLiBrDriver : public TCycleDriver {
protected:
    // The six fields of the first column, in the window's reading order.
    static void ReadCommon(TDriverPanel& panel, TSingleEffect& cycle);
    // A crystallisation margin (LEditDT1, LEditDT2): flagged against the
    // minimum, "Cristallisation !" when the solution has crystallised.
    static void ShowDTCrist(TDriverPanel& panel, C field, double margin);
};

class TSingleEffectDriver : public TLiBrDriver {
public:
    TSingleEffectDriver();
    TSingleEffect& Cycle() override { return cycle_; }
    void ReadInputs(TDriverPanel& panel) override;
    void UpdateControl(TDriverPanel& panel) override;
    void UpdateResults(TDriverPanel& panel) override;
    void ListFields(std::vector<TNamedValue>& out) const override;

private:
    TSingleEffect cycle_;
};

class TDoubleEffectDriver : public TLiBrDriver {
public:
    explicit TDoubleEffectDriver(std::uint8_t typeCycle);
    TSingleEffect& Cycle() override { return cycle_; }
    void ReadInputs(TDriverPanel& panel) override;
    void UpdateControl(TDriverPanel& panel) override;
    void UpdateResults(TDriverPanel& panel) override;
    void Balance(TDriverPanel& panel) override;
    bool BalanceRepairs() const override;
    std::string WhyNotValid(double toleranceBilan) const override;
    void ListFields(std::vector<TNamedValue>& out) const override;

private:
    Tdoubleeffect cycle_;
    bool unbalanceShown_ = false;  // the message of the present unbalance was shown
};

}  // namespace kelvara
