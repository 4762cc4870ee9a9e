// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the characteristic points table.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/Units.h"
#include "mainwindow/PointsTable.h"
#include "windows/LanguageUnits.h"

namespace kelvara {
namespace {

// Points whose fields tell their index: T = i degC, x = 60 (% LiBr or as is).
Tcycle Numbered(std::size_t n) {
    Tcycle pts(n);
    for (std::size_t i = 0; i < n; ++i)
        pts[i] = {kZeroCelsius + double(i), 1.5 + double(i), 60, 100.0 + double(i), 0.25, 0};
    return pts;
}

std::vector<std::string> Names(const TPointsTable& t) {
    std::vector<std::string> names;
    for (int r = 1; r < t.RowCount(); ++r) names.push_back(t.Cell(0, r));
    return names;
}

TEST(PointsTable, WaterLithiumBromideRowsShowPointsFromOneWithTheWaterFraction) {
    TPointsTable t;
    EXPECT_EQ(t.Cell(1, 0), "T (°C)");
    EXPECT_EQ(t.Cell(6, 0), "s (kJ/kg/K)");
    t.SetNb_lignes(10);
    t.Remplir(Numbered(11), TCycleKind::LiBrSingleEffect);
    ASSERT_EQ(t.RowCount(), 11);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(t.RowAt(1), (TPointsTable::Row{"1", "1.0", "2.5000", "0.4000", "0.0000", "101.0", "0.2500"}));
    EXPECT_EQ(t.Cell(1, 10), "10.0");

    t.SetNb_lignes(19);
    t.Remplir(Numbered(21), TCycleKind::LiBrDoubleParallel);
    const auto names = Names(t);
    EXPECT_EQ(names[10], "1'");
    EXPECT_EQ(names[18], "9'");
    EXPECT_EQ(t.Cell(1, 19), "19.0");  // point 20 is not shown
}

// Engineers read % LiBr: the choice changes the water-lithium bromide column
// only, in either unit system; the ammonia fraction stays as it is.
TEST(PointsTable, CompositionColumnAsWaterFractionOrLiBrPercent) {
    struct Case {
        TComposition shown;
        TUnitSystem units;
        TCycleKind cycle;
        const char* header;
        const char* cell;  // point 1's, x = 60
    };
    using enum TComposition;
    const Case cases[] = {
        {WaterFraction, TUnitSystem::SI, TCycleKind::LiBrSingleEffect, "w (-)", "0.4000"},
        {LiBrPercent, TUnitSystem::SI, TCycleKind::LiBrSingleEffect, "w (% LiBr)", "60.00"},
        {LiBrPercent, TUnitSystem::IP, TCycleKind::LiBrDoubleSeriesHPMP, "w (% LiBr)", "60.00"},
        {LiBrPercent, TUnitSystem::SI, TCycleKind::NH3SingleEffect, "w (-)", "60.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CompositionName(c.shown)) + " " + std::to_string(CycleIndex(c.cycle)));
        test::LanguageUnits units(TTextLanguage::Source, c.units);
        test::ShownComposition composition(c.shown);
        TPointsTable t;
        t.SetNb_lignes(CycleInfo(c.cycle).pair == TWorkingPair::H2OLiBr ? 19 : 15);
        t.Remplir(Numbered(21), c.cycle);
        EXPECT_EQ(t.Cell(3, 0), c.header);
        EXPECT_EQ(t.Cell(3, 1), c.cell);
        // The other columns do not move.
        EXPECT_EQ(t.Cell(4, 1), "0.0000");
        EXPECT_NE(t.Csv().find(c.header), std::string::npos);
    }
}

TEST(PointsTable, ArrangementsLeaveOutThePointsTheyDoNotHave) {
    struct Case {
        TCycleKind cycle;
        std::vector<std::string> missing;
    };
    using enum TCycleKind;
    const std::vector<std::string> all{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                                       "1'", "2'", "3'", "4'", "5'", "6'", "7'", "8'", "9'"};
    for (const Case& c : {Case{LiBrDoubleParallel, {}}, Case{LiBrDoubleSeriesHPMP, {"1'", "2'"}},
                          Case{LiBrDoubleSeriesMPHP, {"4", "6'"}}}) {
        SCOPED_TRACE(CycleIndex(c.cycle));
        TPointsTable t;
        t.SetNb_lignes(19);
        // Twice: a second fill after a calculation keeps the same rows.
        for (int fill = 0; fill < 2; ++fill) t.Remplir(Numbered(21), c.cycle);
        std::vector<std::string> expected;
        for (const std::string& name : all)
            if (std::find(c.missing.begin(), c.missing.end(), name) == c.missing.end())
                expected.push_back(name);
        EXPECT_EQ(Names(t), expected);
        // No empty row, and each row still shows its own point (3' is point 13).
        for (int r = 1; r < t.RowCount(); ++r) EXPECT_FALSE(t.Cell(1, r).empty()) << "row " << r;
        const auto at = std::find(expected.begin(), expected.end(), "3'") - expected.begin() + 1;
        EXPECT_EQ(t.Cell(1, static_cast<int>(at)), "13.0");
    }
}

TEST(PointsTable, AmmoniaWaterRowsAndThePointElevenR) {
    TPointsTable t;
    t.SetNb_lignes(15);
    Tcycle pts = Numbered(15);
    t.Remplir(pts, TCycleKind::NH3GAX);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "2'", "2", "3", "4",
                                                  "5", "6", "1", "11r"}));
    EXPECT_EQ(t.RowAt(1), (TPointsTable::Row{"10", "0.0", "1.5", "60.0000", "0.0000", "100.0", "0.2500"}));
    EXPECT_EQ(t.Cell(1, 15), "14.0");

    // Without returned heat point 11r is point 1: its row is left out, and
    // comes back when the heat is returned again.
    pts[14].T = pts[1].T;
    t.Remplir(pts, TCycleKind::NH3SingleEffect);
    EXPECT_EQ(t.RowCount(), 15);
    EXPECT_EQ(t.Cell(0, 14), "1");
    pts[14].T += 1;
    t.Remplir(pts, TCycleKind::NH3SingleEffect);
    EXPECT_EQ(t.RowCount(), 16);
    EXPECT_EQ(t.Cell(0, 15), "11r");
}

TEST(PointsTable, FewerPointsThanRowsLeaveEmptyCells) {
    TPointsTable t;
    t.SetNb_lignes(19);
    t.Remplir(Numbered(11), TCycleKind::LiBrDoubleParallel);
    EXPECT_EQ(t.Cell(1, 10), "10.0");
    EXPECT_EQ(t.Cell(0, 11), "1'");
    EXPECT_EQ(t.Cell(1, 11), "");
}

}  // namespace
}  // namespace kelvara
