// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only grid whose first row and first column are headers, drawn apart
// like fixed cells (the points table, the column's plate table).

#include <functional>
#include <string_view>

class QTableWidget;

namespace kelvara::ui {

// Gives the grid rows x columns cells holding cell(row, column). Cells are
// made and styled once; a refill only changes their texts.
void FillHeaderedGrid(QTableWidget* grid, int rows, int columns,
                      const std::function<std::string_view(int row, int column)>& cell, bool boldHeaders);

}  // namespace kelvara::ui
