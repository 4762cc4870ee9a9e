// SPDX-License-Identifier: GPL-3.0-or-later
// The reflux search by leaps and what the column keeps between calls, against the
// search trial after trial with nothing kept: the same K, plates, poles and
// messages, bit for bit, over columns taken from the ammonia-water cycles at
// ordinary and extreme inputs (plates pinched short of the bottom composition,
// plates that cannot be computed, the trial limit).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "column/Colonne.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {
namespace {

// Bit for bit (a NaN equals a NaN of the same bits).
bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

::testing::AssertionResult SameColumn(const TColonne& a, const TColonne& b) {
    const std::pair<const char*, std::pair<double, double>> fields[] = {
        {"K", {a.K, b.K}},
        {"Pente", {a.Pente, b.Pente}},
        {"XAlimLiq", {a.XAlimLiq, b.XAlimLiq}},
        {"XPoleTete", {a.XPoleTete, b.XPoleTete}},
        {"HPoleTete", {a.HPoleTete, b.HPoleTete}},
        {"XPolePied", {a.XPolePied, b.XPolePied}},
        {"HPolePied", {a.HPolePied, b.HPolePied}},
        {"XPole", {a.XPole, b.XPole}},
        {"HPole", {a.HPole, b.HPole}},
        {"Qr", {a.Qr, b.Qr}},
        {"Qb", {a.Qb, b.Qb}},
        {"TauxReflux", {a.TauxReflux, b.TauxReflux}},
        {"Ecart", {a.Ecart, b.Ecart}},
    };
    for (const auto& [name, v] : fields)
        if (!Same(v.first, v.second))
            return ::testing::AssertionFailure() << name << ": " << v.first << " vs " << v.second;
    if (a.Np != b.Np) return ::testing::AssertionFailure() << "Np " << int(a.Np) << " vs " << int(b.Np);
    if (a.Plateaux.size() != b.Plateaux.size()) return ::testing::AssertionFailure() << "plate count";
    for (std::size_t n = 0; n < a.Plateaux.size(); ++n) {
        const TPlateau &p = a.Plateaux[n], &q = b.Plateaux[n];
        if (!Same(p.T, q.T) || !Same(p.y, q.y) || !Same(p.hv, q.hv) || !Same(p.x, q.x) || !Same(p.hl, q.hl))
            return ::testing::AssertionFailure() << "plate " << n;
    }
    return ::testing::AssertionSuccess();
}

struct Feed {
    double P, xAlim, hAlim, xPied, hPied, yTete, hTete;
};

struct CycleCase {
    std::uint8_t type;
    double TEvap, TCond, TDes, WRef, Eff;
    const char* why;
};

// The column's inputs as the cycle hands them over (one pass without the column).
Feed FeedOf(const CycleCase& k) {
    test::CapturedMessages quiet;
    TNH3Cycle c(k.type);
    c.SetTEvap(k.TEvap + kZeroCelsius);
    c.SetTCond(k.TCond + kZeroCelsius);
    c.SetTAbs(k.TCond + kZeroCelsius);
    c.SetTDes(k.TDes + kZeroCelsius);
    c.SetEff(k.Eff);
    c.SetEff_LV(0.8);
    c.SetRdtPompe(0.6);
    c.SetWRef(k.WRef);
    c.SetGlissement(k.type == kNH3GAX ? 5 : 10);
    c.InitCycle();
    c.Verifier();
    c.CalculCycle();
    const auto& p = c.Points;
    return {c.PCond, p[2].x, p[2].h, p[4].x, p[4].h, p[8].x, p[8].h};
}

void Initialise(TColonne& c, const Feed& f) {
    c.Initialiser(f.P, f.xAlim, f.hAlim, f.xPied, f.hPied, f.yTete, f.hTete);
}

// A checked build runs the trials many times slower: every other case there.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kEvery = 2;
#else
constexpr int kEvery = 1;
#endif

TEST(ColonneRecherche, LeapsFindWhatTheSearchTrialAfterTrialFinds) {
    const CycleCase cases[] = {
        {kNH3SimpleEffet, -10, 30, 140, 0.995, 0.8, "single effect at its defaults"},
        {kNH3GAX, 2, 30, 160, 0.995, 0.7, "GAX, computed"},
        {kNH3GAX, -30, 45, 200, 0.9999, 1.0, "GAX, hot desorber, nearly pure refrigerant"},
        {kNH3SimpleEffet, -30, 20, 120, 0.99, 0.1, "cold evaporator"},
        {kNH3SimpleEffet, 15, 30, 80, 0.99, 0.1, "plates pinched short of the bottom: the trial limit"},
        {kNH3GAX, 15, 45, 200, 0.995, 1.0, "warm evaporator, hot desorber"},
        {kNH3SimpleEffet, 2, 45, 160, 0.9, 0.7, "poor refrigerant purity"},
        {kNH3GAX, -10, 20, 80, 0.995, 0.1, "cool desorber"},
    };
    // One column serves every case and every number of plates: what it keeps from
    // one call must never stand in for a call that differs.
    TColonne fast;
    int index = 0;
    for (const CycleCase& k : cases) {
        if (index++ % kEvery != 0) continue;
        SCOPED_TRACE(k.why);
        const Feed f = FeedOf(k);
        for (int n : {0, 1, 2, 4, 7, 100}) {
            SCOPED_TRACE("plates asked for: " + std::to_string(n));
            TColonne direct;
            direct.SearchTrialByTrial = true;
            direct.RefluxTrialsMax = 300;  // the limit in a fraction of a second
            fast.RefluxTrialsMax = 300;
            std::vector<std::string> expected;
            {
                test::CapturedMessages m;
                Initialise(direct, f);
                direct.AjusterReflux(n);
                expected = m.texts;
            }
            // Twice: the second time the column has the answer already.
            for (int time = 0; time < 2; ++time) {
                test::CapturedMessages m;
                Initialise(fast, f);
                fast.AjusterReflux(n);
                EXPECT_TRUE(SameColumn(fast, direct)) << "call " << time;
                EXPECT_EQ(m.texts, expected) << "call " << time;
            }
        }
    }
}

// The trial limit, the gap that is not a number and the number of plates that
// comes back from the count: each ends the search where trial after trial ends it.
TEST(ColonneRecherche, LimitsAndGapsThatAreNotNumbers) {
    const Feed f = FeedOf({kNH3SimpleEffet, -10, 30, 140, 0.995, 0.8, ""});
    struct Case {
        Feed feed;
        int n, limit;
        const char* why;
    };
    Feed nanBottom = f;
    nanBottom.xPied = std::numeric_limits<double>::quiet_NaN();
    // The trial of the first level (steps of 0.001 from 1.001) that passes the
    // bottom with 2 plates: a limit there falls on the next level's first trial.
    int premier = 0;
    {
        TColonne c;
        c.SearchTrialByTrial = true;
        Initialise(c, f);
        c.AjusterReflux(2);
        premier = static_cast<int>((c.K - 1.001) / 0.001) + 1;
        ASSERT_GT(premier, 25);
    }
    const Case cases[] = {
        {nanBottom, 4, TColonne::kMaxRefluxTrials, "bottom composition not a number"},
        {f, 2, 20, "the limit falls on the first level"},
        {f, 2, premier, "the limit falls just after the first level"},
        {f, 4, 1, "a limit of one trial"},
        {f, 4, 0, "no trial allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TColonne direct, fast;
        direct.SearchTrialByTrial = true;
        direct.RefluxTrialsMax = fast.RefluxTrialsMax = c.limit;
        std::vector<std::string> expected;
        {
            test::CapturedMessages m;
            Initialise(direct, c.feed);
            direct.AjusterReflux(c.n);
            expected = m.texts;
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(expected.back().rfind("Ajustement du reflux interrompu", 0), 0u) << expected.back();
        test::CapturedMessages m;
        Initialise(fast, c.feed);
        fast.AjusterReflux(c.n);
        EXPECT_TRUE(SameColumn(fast, direct));
        EXPECT_EQ(m.texts, expected);
    }
}

}  // namespace
}  // namespace kelvara
