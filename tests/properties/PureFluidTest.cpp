// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "properties/Mixture.h"

namespace kelvara {
namespace {

struct SatCase {
    const char* fluid;
    double arg, expected, tol;
    const char* why;
};

// Recorded from these equations at 7191d87 (the commit that brought them), rounded
// to the tolerances, as a regression guard. For comparison, IAPWS-95 gives water
// 101.42 kPa at 100 C, 12.35 at 50 C and 3.170 at 25 C, and has it boil at 373.12 K
// under one atmosphere; ammonia tables give 429.4 kPa at 0 C and 71.7 at -40 C. The
// Ziegler-Trepp equations lie 0.2 to 0.4 % below for water (0.06 K above in
// temperature) and within 0.1 % for ammonia. The water row at 273.15 K, just below
// the triple point, is the spurious high-pressure root, kept to record which root the
// search finds there; it is no property of water.
TEST(PureFluid, SaturationPressureAndTemperature) {
    test::CapturedMessages msgs;
    const SatCase psat[] = {
        {"H2O", 373.15, 101.2, 0.1, "water at the normal boiling point"},
        {"H2O", 323.15, 12.31, 0.01, "water at 50 C"},
        {"H2O", 298.15, 3.16, 0.01, "two sign changes: the lowest pressure wins"},
        {"H2O", 273.15, 11780, 10, "below the triple point the only sign change is at high pressure"},
        {"NH3", 273.15, 429.2, 0.1, "ammonia at 0 C"},
        {"NH3", 233.15, 71.65, 0.01, "ammonia at -40 C"},
    };
    for (const auto& c : psat) {
        SCOPED_TRACE(c.why);
        TPureFluid f(c.fluid);
        EXPECT_NEAR(f.PSat(c.arg), c.expected, c.tol);
    }
    const SatCase tsat[] = {
        {"H2O", 101.325, 373.19, 0.01, "water at one atmosphere"},
        {"NH3", 429.4, 273.16, 0.01, "ammonia near 0 C"},
        {"NH3", 5000, 362.1, 0.05, "two sign changes: the highest temperature wins"},
    };
    for (const auto& c : tsat) {
        SCOPED_TRACE(c.why);
        TPureFluid f(c.fluid);
        EXPECT_NEAR(f.TSat(c.arg), c.expected, c.tol);
    }
    EXPECT_TRUE(msgs.texts.empty());
}

TEST(PureFluid, SaturationRoundTripsAndEqualGibbsEnergies) {
    for (const char* name : {"H2O", "NH3"}) {
        TPureFluid f(name);
        const double lo = std::string(name) == "H2O" ? 280 : 200;
        const double hi = std::string(name) == "H2O" ? 600 : 400;
        for (double T = lo; T <= hi; T += 20) {
            SCOPED_TRACE(std::string(name) + " T=" + std::to_string(T));
            const double p = f.PSat(T);
            EXPECT_NEAR(f.GrLiq(T / 100, p / 1000), f.GrVap(T / 100, p / 1000), 1e-6);
            EXPECT_NEAR(f.TSat(p), T, 1e-4 * T);
        }
    }
}

// Every property is a derivative of the two Gibbs functions: check them by
// central differences at a few states of each phase.
TEST(PureFluid, PropertiesAreTheDerivativesOfTheGibbsFunctions) {
    const double h = 1e-5;
    for (const char* name : {"H2O", "NH3"}) {
        TPureFluid f(name);
        for (double Tr : {2.5, 3.2, 4.1}) {
            for (double Pr : {0.05, 1.0, 3.0}) {
                SCOPED_TRACE(std::string(name) + " Tr=" + std::to_string(Tr) + " Pr=" + std::to_string(Pr));
                const double dGl_dT = (f.GrLiq(Tr + h, Pr) - f.GrLiq(Tr - h, Pr)) / (2 * h);
                const double dGv_dT = (f.GrVap(Tr + h, Pr) - f.GrVap(Tr - h, Pr)) / (2 * h);
                EXPECT_NEAR(f.SrLiq(Tr, Pr), -dGl_dT, 1e-6);
                EXPECT_NEAR(f.SrVap(Tr, Pr), -dGv_dT, 1e-6);
                EXPECT_NEAR(f.HrLiq(Tr, Pr), f.GrLiq(Tr, Pr) + Tr * f.SrLiq(Tr, Pr), 1e-10);
                EXPECT_NEAR(f.HrVap(Tr, Pr), f.GrVap(Tr, Pr) + Tr * f.SrVap(Tr, Pr), 1e-9);
                EXPECT_NEAR(f.VrLiq(Tr, Pr), (f.GrLiq(Tr, Pr + h) - f.GrLiq(Tr, Pr - h)) / (2 * h), 1e-6);
                EXPECT_NEAR(f.VrVap(Tr, Pr), (f.GrVap(Tr, Pr + h) - f.GrVap(Tr, Pr - h)) / (2 * h),
                            1e-6 * std::fabs(f.VrVap(Tr, Pr)) + 1e-6);
                EXPECT_NEAR(f.CprLiq(Tr, Pr), (f.HrLiq(Tr + h, Pr) - f.HrLiq(Tr - h, Pr)) / (2 * h), 1e-5);
                EXPECT_NEAR(f.CprVap(Tr, Pr), (f.HrVap(Tr + h, Pr) - f.HrVap(Tr - h, Pr)) / (2 * h), 1e-4);
                EXPECT_NEAR(f.dHrLiqdPr(Tr, Pr), (f.HrLiq(Tr, Pr + h) - f.HrLiq(Tr, Pr - h)) / (2 * h), 1e-6);
                EXPECT_NEAR(f.dHrVapdPr(Tr, Pr), (f.HrVap(Tr, Pr + h) - f.HrVap(Tr, Pr - h)) / (2 * h), 1e-5);
                EXPECT_NEAR(f.dSrLiqdTr(Tr, Pr), (f.SrLiq(Tr + h, Pr) - f.SrLiq(Tr - h, Pr)) / (2 * h), 1e-5);
                EXPECT_NEAR(f.dSrVapdTr(Tr, Pr), (f.SrVap(Tr + h, Pr) - f.SrVap(Tr - h, Pr)) / (2 * h), 1e-4);
            }
        }
    }
}

TEST(PureFluid, DimensionalVapourPropertiesUseTheStatedFactors) {
    TPureFluid w("H2O");
    const double T = 350, p = 20;
    EXPECT_DOUBLE_EQ(w.EnthalpyVap(T, p), w.HrVap(3.5, 0.02) * 0.8314 / 0.018);
    EXPECT_DOUBLE_EQ(w.GibbsVap(T, p), w.GrVap(3.5, 0.02) * 0.8314 / 0.018);
    EXPECT_DOUBLE_EQ(w.EntropyVap(T, p), w.SrVap(3.5, 0.02) * 0.008314 / 0.018);
    EXPECT_DOUBLE_EQ(w.CpVap(T, p), w.CprVap(3.5, 0.02) * 0.008314 / 0.018);
    EXPECT_NEAR(w.VolumeVap(T, p), w.VrVap(3.5, 0.02) * 0.008314 * 100 / (1000 * 0.018), 1e-15);
    // Ideal-gas limit: v close to RT/(Mp).
    EXPECT_NEAR(w.VolumeVap(T, p), 8.314 * T / (18 * p), 0.02 * 8.314 * T / (18 * p));
}

TEST(PureFluid, UnknownNameHasAllCoefficientsZero) {
    TPureFluid f("CO2");
    const double fields[] = {f.Ttriple, f.ptriple, f.Tcrit, f.pcrit, f.A1, f.A2, f.A3, f.A4, f.B1, f.B2, f.B3,
                             f.C1, f.C2, f.C3, f.C4, f.D1, f.D2, f.D3, f.hL0, f.hG0, f.sL0, f.sG0, f.Tr0,
                             f.Pr0, f.MolarMass};
    for (double v : fields) EXPECT_EQ(v, 0.0);
}

// The clamped forms stay on the stretch of the saturation line the searches find:
// every point of it round-trips, and an argument beyond it gives the line's end
// instead of a spurious root (ammonia's PSat lands near 2320 kPa at its triple
// temperature, water's TSat near 306 K at the pressure of its critical point).
TEST(PureFluid, ClampedSaturationStaysOnTheLine) {
    for (const char* name : {"H2O", "NH3"}) {
        SCOPED_TRACE(name);
        TPureFluid f(name);
        const double lo = f.TSatMin(), hi = f.Tcrit;
        EXPECT_GT(lo, f.Ttriple);
        EXPECT_LT(lo, f.Ttriple + 1);
        EXPECT_GT(f.PSatMin(), f.ptriple);
        EXPECT_LT(f.PSatMin(), 1.1 * f.ptriple);
        for (int i = 0; i <= 400; ++i) {
            const double T = lo + (hi - lo) * i / 400;
            SCOPED_TRACE(T);
            const double p = f.PSatClamped(T);
            EXPECT_EQ(p, f.PSat(T));
            EXPECT_NEAR(f.GrLiq(T / 100, p / 1000), f.GrVap(T / 100, p / 1000), 1e-9);
            if (p <= f.PSatMax()) {
                EXPECT_NEAR(f.TSatClamped(p), T, 1e-7);
            }
        }
        EXPECT_NEAR(f.TSatClamped(f.PSatMax()), f.Tcrit - 0.01, 1e-7);
        // Beyond the ends.
        EXPECT_EQ(f.PSatClamped(f.Ttriple - 0.1), f.PSatMin());
        EXPECT_EQ(f.PSatClamped(150), f.PSatMin());
        EXPECT_EQ(f.PSatClamped(f.Tcrit + 50), f.PSat(f.Tcrit));
        EXPECT_NEAR(f.TSatClamped(f.ptriple / 2), lo, 1e-7);
        EXPECT_NEAR(f.TSatClamped(f.pcrit * 1.5), f.Tcrit - 0.01, 1e-7);
        EXPECT_TRUE(std::isnan(f.PSatClamped(NAN)));
    }
}

// Each search is a ten-step scan and at most a hundred Newton steps, whatever it is
// given: the grid of one fluid takes a fraction of a millisecond (about one under the
// sanitizers). The bound leaves room for a loaded machine and still catches a search
// that runs away. The fluid then answers an ordinary argument as a fresh one does (the
// kept last answers are not spoilt by the bad ones).
TEST(PureFluid, AnyArgumentReturnsInBoundedTime) {
    test::CapturedMessages msgs;
    const double args[] = {0, -10, 1e-300, 1e300, NAN, INFINITY, -INFINITY, 1, 5e4};
    for (const char* name : {"H2O", "NH3", "other"}) {
        SCOPED_TRACE(name);
        TPureFluid f(name);
        const auto start = std::chrono::steady_clock::now();
        for (double a : args) {
            (void)f.PSat(a);
            (void)f.TSat(a);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed.count(), 5.0) << "seconds";
        TPureFluid fresh(name);
        if (f.Tcrit > 0) {
            EXPECT_EQ(f.PSat(300), fresh.PSat(300));
            EXPECT_EQ(f.TSat(100), fresh.TSat(100));
        }
    }
}

}  // namespace
}  // namespace kelvara
