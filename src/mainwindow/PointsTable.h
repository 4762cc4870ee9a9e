// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of characteristic points ("Points caractéristiques"): one row per
// state point of the current cycle, as texts. Column 0 holds the point's name,
// row 0 the headers.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/Translate.h"
#include "cycles/SingleEffect.h"
#include "mainwindow/CycleTable.h"

namespace kelvara {

class TPointsTable {
public:
    static constexpr int kColumns = 7;
    using Row = std::array<std::string, kColumns>;

    TPointsTable();

    // Number of data rows of the cycle's layout (the grid has one more, the
    // headers); Remplir drops those of the points the cycle does not have.
    void SetNb_lignes(int n);
    // Fills every data row from the cycle's points. The cycle's pair decides
    // which point a row shows, the row names and the units of columns 2 and 3
    // (a water-lithium bromide composition as CompositionInUse shows it);
    // its row of the cycle table the points an arrangement does not have, whose
    // rows are left out (as is point 11r when it is point 1 itself).
    void Remplir(const Tcycle& points, TCycleKind cycle);

    int RowCount() const { return static_cast<int>(rows_.size()); }  // headers included
    const Row& RowAt(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
    const std::string& Cell(int col, int row) const { return RowAt(row).at(static_cast<std::size_t>(col)); }

    // The texts of the selected cells as a spreadsheet takes them: the rows and
    // columns spanned by the selection, cells separated by tabs, rows ended by a
    // line feed; a cell inside that span but not selected is left empty. Cells
    // are (row, column) of the grid, headers included.
    std::string SelectionText(const std::vector<std::pair<int, int>>& cells) const;

    // The table as comma-separated values, one line per row, the headers first
    // ("Point" above the names); a cell holding a comma or a quote is quoted.
    std::string Csv() const;

    // The window's title (translated where shown).
    static constexpr const char* kTitle = QT_TRANSLATE_NOOP("PointsTable", "Points caractéristiques");
    // The caption of the cycle shown, in the language in use.
    std::string Caption;
    bool Visible = false;

private:
    int lines_ = 0;
    std::vector<Row> rows_;
};

}  // namespace kelvara
