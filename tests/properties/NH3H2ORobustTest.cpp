// SPDX-License-Identifier: GPL-3.0-or-later
// Ammonia-water model driven far outside its range (pure components, extreme
// temperatures and pressures, non-numbers): every operation returns, in bounded
// time, without crashing; and the operations do not allocate.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "properties/NH3H2O.h"

// Counts the allocations of this test program.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kelvara {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const double kTemperatures[] = {0, 150, 250, 330, 420, 700, 1e4, -50, kNaN, kInf};
const double kPressures[] = {0, 1e-9, 1e-3, 1, 1000, 1e5, 1e9, -10, kNaN, kInf};
const double kFractions[] = {0, 1e-6, 0.05, 0.5, 0.999999, 1, -0.5, 1.5, kNaN, kInf, -kInf};

TEST(NH3H2ORobust, EveryOperationReturnsInBoundedTimeOnAnyInput) {
    test::CapturedMessages msgs;
    TNH3H2O m;
    double slowest = 0;
    // At most a few messages per solve: a dozen for one operation, and for a curve
    // a dozen for each of its points.
    auto timed = [&](auto&& call, std::size_t maxMessages = 12) {
        msgs.Discard();
        const auto t0 = std::chrono::steady_clock::now();
        call();
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        slowest = std::fmax(slowest, dt);
        // A bounded number of solves, each with its few messages.
        EXPECT_LE(msgs.texts.size(), maxMessages);
    };
    double a = 0, b = 0, c = 0, d = 0;
    for (double w : kFractions) {
        for (double T : kTemperatures) {
            timed([&] { m.SatTX(T, w, a, b); });
            timed([&] { m.SatTY(T, w, a, b); });
            for (double p : kPressures) {
                timed([&] { m.SatTP(T, p, a, b); });
                timed([&] { m.EtatTPW(T, p, w, a, b, c); });
                timed([&] { (void)m.HLiq(T, p, w), (void)m.HVap(T, p, w), (void)m.SLiq(T, p, w); });
                timed([&] { (void)m.SVap(T, p, w), (void)m.RhoLiq(T, p, w); });
            }
            for (double h : {-1e4, -50.0, 200.0, 1600.0, 1e5, kNaN}) timed([&] { m.EtatTHW(T, h, w, a, b, c, d); });
        }
        for (double p : kPressures) {
            timed([&] { m.SatPX(p, w, a, b); });
            timed([&] { m.SatPY(p, w, a, b); });
            for (double h : {-1e4, -50.0, 200.0, 1600.0, 1e5, kNaN, kInf})
                timed([&] { m.EtatPHW(p, h, w, a, b, c, d); });
            for (double s : {-10.0, 1.0, 5.0, 50.0, kNaN}) timed([&] { m.EtatPSW(p, s, w, a, b, c, d); });
        }
        for (char kind : {'L', 'V', '?'}) {
            TLigneIsoTitre line{};
            timed([&] { m.LigneIsoTitre(kind, w, line); }, 11 * 12);
        }
    }
    for (double T : kTemperatures) {
        TIsothermeHW iso{};
        timed([&] { m.IsothermeHW(T, iso); }, 101 * 12);
    }
    for (double p : kPressures) {
        TIsobareHW iso{};
        timed([&] { m.IsobareHW(p, iso); }, 101 * 12);
    }
    EXPECT_LT(slowest, 0.5) << "slowest call " << slowest << " s";
}

// Compositions 0 and 1 are the pure fluids: the phase properties are theirs.
TEST(NH3H2ORobust, PureComponentsGiveThePureFluidProperties) {
    TNH3H2O m;
    TPureFluid nh3("NH3"), h2o("H2O");
    EXPECT_DOUBLE_EQ(m.HLiq(300, 1000, 1), nh3.HrLiq(3, 1) * 0.8314 / 0.017);
    EXPECT_DOUBLE_EQ(m.HLiq(300, 1000, 0), h2o.HrLiq(3, 1) * 0.8314 / 0.018);
    EXPECT_DOUBLE_EQ(m.SVap(400, 100, 1), nh3.EntropyVap(400, 100));
    EXPECT_DOUBLE_EQ(m.SVap(400, 100, 0), h2o.EntropyVap(400, 100));
    EXPECT_DOUBLE_EQ(m.HVap(400, 100, 0), h2o.EnthalpyVap(400, 100));
    EXPECT_TRUE(std::isfinite(m.SLiq(300, 1000, 0)));
    EXPECT_TRUE(std::isfinite(m.SLiq(300, 1000, 1)));
}

TEST(NH3H2ORobust, OperationsDoNotAllocate) {
    TNH3H2O m;
    double a = 0, b = 0, c = 0, d = 0;
    auto count = [&](auto&& call) {
        call();  // first call outside the count (nothing is cached, but be fair)
        const long before = g_allocations.load();
        call();
        return g_allocations.load() - before;
    };
    TIsobareHW isobare{};
    TIsothermeHW isotherme{};
    TLigneIsoTitre line{};
    EXPECT_EQ(count([&] { m.SatTP(350, 1000, a, b); }), 0);
    EXPECT_EQ(count([&] { m.SatTX(350, 0.5, a, b); }), 0);
    EXPECT_EQ(count([&] { m.SatPX(1000, 0.5, a, b); }), 0);
    EXPECT_EQ(count([&] { m.SatPX(381.1615, 0.0879209, a, b); }), 0);  // retried from the ideal start
    EXPECT_EQ(count([&] { m.SatTY(350, 0.5, a, b); }), 0);
    EXPECT_EQ(count([&] { m.SatTY(390, 0.9, a, b); }), 0);  // retried from the ideal start
    EXPECT_EQ(count([&] { m.SatPY(1000, 0.9, a, b); }), 0);
    EXPECT_EQ(count([&] { m.EtatPHW(1000, -50, 0.5, a, b, c, d); }), 0);
    EXPECT_EQ(count([&] { m.EtatPHW(1000, 200, 0.5, a, b, c, d); }), 0);
    EXPECT_EQ(count([&] { m.EtatPHW(1000, 3000, 0.5, a, b, c, d); }), 0);
    EXPECT_EQ(count([&] { m.EtatTHW(350, 200, 0.5, a, b, c, d); }), 0);
    EXPECT_EQ(count([&] { m.EtatPSW(1000, 1.0, 0.5, a, b, c, d); }), 0);
    EXPECT_EQ(count([&] { m.EtatTPW(350, 1000, 0.5, a, b, c); }), 0);
    EXPECT_EQ(count([&] { (void)m.HLiq(320, 1000, 0.5), (void)m.RhoLiq(300, 1000, 0.3); }), 0);
    EXPECT_EQ(count([&] { m.IsobareHW(1000, isobare); }), 0);
    EXPECT_EQ(count([&] { m.IsothermeHW(350, isotherme); }), 0);
    EXPECT_EQ(count([&] { m.LigneIsoTitre('L', 0.4, line); }), 0);
}

}  // namespace
}  // namespace kelvara
