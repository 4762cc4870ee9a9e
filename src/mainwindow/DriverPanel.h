// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cycle driver may read and write of the main window: the controls of
// its panels, the option group of the ammonia-water panel, the limits of the
// preferences and the refrigerant flow that scales the results. The main
// window's flow implements it; a driver sees nothing else of the flow.

#include "mainwindow/Controls.h"

namespace kelvara {

class TDriverPanel {
public:
    // Flag of a value that must reach limit: a warning below it, an error at
    // or below zero (and for NaN).
    static constexpr Level PbTypeMin(double value, double limit) {
        if (value >= limit) return Level::Ok;
        return value > 0 ? Level::Warning : Level::Error;
    }
    // Flag of a value that must not exceed limit: a warning above it, an error
    // at or below -limit; NaN passes.
    static constexpr Level PbTypeMax(double value, double limit) {
        if (value <= -limit) return Level::Error;
        if (value > limit) return Level::Warning;
        return Level::Ok;
    }

    virtual TControlState& Ctl(C c) = 0;
    // The number in an input field in the panels' SI units (°C, K, %, kW,
    // kg/s), whatever the units it was typed in (ConversionError when it is
    // not one).
    virtual double Field(C c) const = 0;
    // Writes a number given in the panels' SI units into a control, in the
    // units in use, with the decimals it shows in SI (more in IP where the
    // unit is coarser).
    virtual void Put(C c, double value, int decimals) = 0;
    virtual void SetLevel(C c, Level level) = 0;
    // An item of the option group (0 "Colonne de rectification", 1 "Récup Qrectification").
    virtual TCheckItem& CheckItem(int item) = 0;

    // kg/s of refrigerant for the evaporator duty shown.
    virtual double DebitRef() const = 0;
    // The limits of the preferences that the flags are set against.
    virtual double DTcristMin() const = 0;
    virtual double RCMax() const = 0;
    virtual double PinchMin() const = 0;
    virtual double ToleranceBilan() const = 0;

protected:
    // Not deleted through this interface: the flow owns itself.
    ~TDriverPanel() = default;
};

}  // namespace kelvara
