// The rows of the characteristic points table.

#include <gtest/gtest.h>

#include "common/Units.h"
#include "mainwindow/PointsTable.h"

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

TEST(PointsTable, ArrangementsBlankThePointsTheyDoNotHave) {
    struct Case {
        TCycleKind cycle;
        std::vector<int> blank;
    };
    using enum TCycleKind;
    for (const Case& c : {Case{LiBrDoubleParallel, {}}, Case{LiBrDoubleSeriesHPMP, {11, 12}},
                          Case{LiBrDoubleSeriesMPHP, {4, 16}}}) {
        SCOPED_TRACE(CycleIndex(c.cycle));
        TPointsTable t;
        t.SetNb_lignes(19);
        t.Remplir(Numbered(21), c.cycle);
        for (int r = 1; r < t.RowCount(); ++r) {
            const bool blank = std::find(c.blank.begin(), c.blank.end(), r) != c.blank.end();
            for (int col = 0; col < TPointsTable::kColumns; ++col)
                EXPECT_EQ(t.Cell(col, r).empty(), blank) << "row " << r << " col " << col;
        }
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

    // Without returned heat point 11r is point 1: its row stays, all empty.
    pts[14].T = pts[1].T;
    t.Remplir(pts, TCycleKind::NH3SingleEffect);
    EXPECT_EQ(t.RowCount(), 16);
    for (int col = 0; col < TPointsTable::kColumns; ++col) EXPECT_EQ(t.Cell(col, 15), "");
    EXPECT_EQ(t.Cell(0, 14), "1");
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
