// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle table: the index of each cycle and what its row says, checked
// against the cycle object its driver makes.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "cycles/DoubleEffect.h"
#include "cycles/NH3Cycle.h"
#include "mainwindow/DriverFactory.h"
#include "properties/H2OLiBr.h"

namespace kelvara {
namespace {

TEST(CycleTable, OnlyTheMenuIndicesNameACycle) {
    for (int i = 0; i < kCycleCount; ++i) {
        ASSERT_TRUE(CycleFromIndex(i).has_value()) << i;
        EXPECT_EQ(CycleIndex(*CycleFromIndex(i)), i);
        EXPECT_EQ(CycleInfo(*CycleFromIndex(i)).cycle, *CycleFromIndex(i));
    }
    // The project file's cycle byte reaches 255; the command line any int.
    for (int i : {-1, 6, 9, 255}) EXPECT_FALSE(CycleFromIndex(i).has_value()) << i;
}

TEST(CycleTable, EachRowSaysWhatItsCycleIsAndMakesThatCycle) {
    struct Case {
        bool libr;
        std::uint8_t typeCycle;
        bool doubleEffect, series, gax;
        int picture, pictureRecupRect, rows;
        std::array<int, 2> absentRows;
    };
    // By menu index.
    const Case cases[kCycleCount] = {
        {true, 0, false, false, false, 0, 0, 10, {}},
        {true, kDoubleEffectParallel, true, false, false, 1, 1, 19, {}},
        {true, kDoubleEffectSerieHP, true, true, false, 2, 2, 19, {11, 12}},
        {true, kDoubleEffectSerieBP, true, true, false, 3, 3, 19, {4, 16}},
        {false, kNH3SimpleEffet, false, false, false, 4, 5, 15, {}},
        {false, kNH3GAX, false, false, true, 6, 7, 15, {}},
    };
    std::set<int> pictures;
    for (int i = 0; i < kCycleCount; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const TCycleInfo& row = CycleInfo(*CycleFromIndex(i));
        EXPECT_EQ(row.pair, c.libr ? TWorkingPair::H2OLiBr : TWorkingPair::NH3H2O);
        EXPECT_EQ(row.typeCycle, c.typeCycle);
        EXPECT_EQ(row.doubleEffect, c.doubleEffect);
        EXPECT_EQ(row.series, c.series);
        EXPECT_EQ(row.gax, c.gax);
        EXPECT_EQ(row.Picture(false), c.picture);
        EXPECT_EQ(row.Picture(true), c.pictureRecupRect);
        EXPECT_EQ(row.rows, c.rows);
        EXPECT_EQ(row.absentRows, c.absentRows);
        pictures.insert({row.Picture(false), row.Picture(true)});

        // The cycle object its driver makes: the pair's model, the arrangement.
        ASSERT_TRUE(CycleAvailable(row.cycle));
        const auto driver = MakeCycleDriver(row.cycle);
        ASSERT_NE(driver, nullptr);
        const TSingleEffect& cycle = driver->Cycle();
        EXPECT_EQ(dynamic_cast<const TH2OLiBr*>(cycle.Mixture.get()) != nullptr, c.libr);
        const auto* de = dynamic_cast<const Tdoubleeffect*>(&cycle);
        const auto* nh3 = dynamic_cast<const TNH3Cycle*>(&cycle);
        ASSERT_EQ(de != nullptr, c.doubleEffect);
        ASSERT_EQ(nh3 != nullptr, !c.libr);
        if (de) {
            EXPECT_EQ(de->TypeCycle, c.typeCycle);
        }
        if (nh3) {
            EXPECT_EQ(nh3->TypeCycle, c.typeCycle);
            EXPECT_EQ(nh3->GAX, c.gax);
        }
    }
    // Each of the eight schematics belongs to one cycle.
    EXPECT_EQ(pictures.size(), 8u);
}

}  // namespace
}  // namespace kelvara
