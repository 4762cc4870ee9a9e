// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main window's flow drives one family of cycle objects: which input
// fields it reads into the cycle, what the control and result panels show of
// it, what its balancing button does. The flow (MainFlow) owns one driver,
// which owns the cycle object; a new family of cycles is a new driver and a
// line in MakeCycleDriver (DriverFactory), the flow itself stays as it is. A
// driver reaches the window only through its panels (TDriverPanel).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cycles/SingleEffect.h"
#include "mainwindow/DriverPanel.h"

namespace kelvara {

class TColonne;
struct TProfilGAX;

// One numeric field of a cycle object, named as in its class.
struct TNamedValue {
    std::string_view name;
    double value;
};

// The fields every cycle inherits from the single effect, in declaration order.
void ListSingleEffectFields(const TSingleEffect& c, std::vector<TNamedValue>& out);

class TCycleDriver {
public:
    virtual ~TCycleDriver() = default;

    virtual TSingleEffect& Cycle() = 0;
    const TSingleEffect& Cycle() const { return const_cast<TCycleDriver*>(this)->Cycle(); }

    // Reads the pair's input fields in the window's reading order and passes
    // each value to its setter as it is read. Process_Init runs it once the
    // inputs the cycle uses have passed their domains (InputDomains): every
    // value it reads is a number the cycle can work with.
    virtual void ReadInputs(TDriverPanel& panel) = 0;
    // The control panel from the cycle, after the circulation ratio and the COP
    // that every cycle shows alike.
    virtual void UpdateControl(TDriverPanel& panel) = 0;
    // The result fields particular to the cycle, after the common ones; the
    // refrigerant flow is panel.DebitRef().
    virtual void UpdateResults(TDriverPanel& panel) = 0;
    // The cycle's part of the balancing button: moves its input and writes the
    // moved value back into its field. Nothing for the cycles without it.
    virtual void Balance(TDriverPanel& panel) { (void)panel; }
    // Whether the balancing button repairs what made the cycle not valid: it
    // then stays enabled on a cycle that is not computed.
    virtual bool BalanceRepairs() const { return false; }
    // Why a calculation that showed no message left the cycle not valid; ""
    // when the driver knows no reason of its own.
    virtual std::string WhyNotValid(double toleranceBilan) const {
        (void)toleranceBilan;
        return {};
    }
    // Every numeric field of the cycle object, in declaration order.
    virtual void ListFields(std::vector<TNamedValue>& out) const = 0;
    // The options of the ammonia-water cycles as the cycle holds them.
    virtual bool OptColonne() const { return false; }
    virtual bool OptRecupRect() const { return false; }
    // The rectification column of the ammonia-water cycles; nullptr for the others.
    virtual TColonne* Colonne() { return nullptr; }
    // The column's plate count (0 without a column).
    virtual int PlateCount() const { return 0; }
    // The temperature profile of the GAX exchanger; nullptr for the cycles without it.
    virtual const TProfilGAX* ProfilGAX() const { return nullptr; }
    // Whether ProfilGAX() was computed from the inputs in force.
    virtual bool ProfileComputed() const { return false; }
};

// A value that the cycle cannot work with, refused before the inputs are read.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kelvara
