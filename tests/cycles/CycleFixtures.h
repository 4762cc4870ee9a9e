// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inputs of the water-lithium bromide cycles in the units the user types them
// (degrees Celsius, fractions), and helpers that run a cycle the way the main
// window does.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/Units.h"
#include "cycles/DoubleEffect.h"
#include "cycles/SingleEffect.h"

namespace kelvara::test {

struct SingleInputs {
    double TEvap = 2.0, TCond = 34.0, TAbs = 34.0, TDes = 89.1;  // degC
    double Eff = 0.8, RdtPompe = 0.6;
};

struct DoubleInputs {
    double TEvap = 2.0, TCond = 34.0, TAbs = 34.0, TDes = 89.1;  // degC
    double Eff = 0.8, RdtPompe = 0.6;
    double TCond_HP = 94.1, TDes_HP = 168.0;  // degC
    double Eff_HP = 0.8, RdtPompe_HP = 0.6;
};

// The defaults a cycle selection writes into the input fields.
inline DoubleInputs DoubleDefaults(std::uint8_t type) {
    DoubleInputs in;
    if (type == 2) in.TDes_HP = 149.2;
    if (type == 3) {
        in.TDes = 77.9;
        in.RdtPompe_HP = 0.8;
        in.TCond_HP = 82.9;
        in.TDes_HP = 146.8;
    }
    return in;
}

// The defaults of arrangement type with one change applied.
template <class Change>
DoubleInputs DoubleDefaultsWith(std::uint8_t type, Change change) {
    DoubleInputs in = DoubleDefaults(type);
    change(in);
    return in;
}

inline void Apply(TSingleEffect& c, const SingleInputs& in) {
    c.SetTEvap(in.TEvap + kZeroCelsius);
    c.SetTCond(in.TCond + kZeroCelsius);
    c.SetTAbs(in.TAbs + kZeroCelsius);
    c.SetTDes(in.TDes + kZeroCelsius);
    c.SetEff(in.Eff);
    c.SetRdtPompe(in.RdtPompe);
}

inline void Apply(Tdoubleeffect& c, const DoubleInputs& in) {
    c.SetTEvap(in.TEvap + kZeroCelsius);
    c.SetTCond(in.TCond + kZeroCelsius);
    c.SetTAbs(in.TAbs + kZeroCelsius);
    c.SetTDes(in.TDes + kZeroCelsius);
    c.SetEff(in.Eff);
    c.SetRdtPompe(in.RdtPompe);
    c.SetTCond_HP(in.TCond_HP + kZeroCelsius);
    c.SetTDes_HP(in.TDes_HP + kZeroCelsius);
    c.SetEff_HP(in.Eff_HP);
    c.SetRdtPompe_HP(in.RdtPompe_HP);
}

// Setters, InitCycle and Verifier; Calculer only when the check passed.
template <class Cycle, class Inputs>
bool Run(Cycle& c, const Inputs& in) {
    Apply(c, in);
    c.InitCycle();
    c.Verifier();
    const bool passed = c.Valide;
    // A double effect computed out of balance loses Valide in Calculer; the
    // point and balance checks still apply to it.
    if (passed) c.Calculer();
    return passed;
}

// Relative closeness for balances whose terms are of size `scale`.
inline bool Near(double a, double b, double rel, double scale) {
    return std::abs(a - b) <= rel * std::max(scale, 1.0);
}

// Wall-clock seconds taken by f().
template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// What the point table of a cycle fixes for point i; NaN where T or q comes from a
// state calculation instead.
struct PointRow {
    int i;
    double T, P, x, q;
};

inline void ExpectPointRows(const Tcycle& points, std::initializer_list<PointRow> rows) {
    for (const PointRow& r : rows) {
        SCOPED_TRACE("point " + std::to_string(r.i));
        const TEtat& e = points[static_cast<std::size_t>(r.i)];
        if (!std::isnan(r.T)) {
            EXPECT_DOUBLE_EQ(e.T, r.T);
        }
        EXPECT_DOUBLE_EQ(e.P, r.P);
        EXPECT_DOUBLE_EQ(e.x, r.x);
        if (!std::isnan(r.q)) {
            EXPECT_DOUBLE_EQ(e.q, r.q);
        }
    }
}

}  // namespace kelvara::test
