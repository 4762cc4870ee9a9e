// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeaderedGrid.h"

#include <QTableWidget>

#include "ui/QtText.h"

namespace kelvara::ui {

// Only the row count is set here; the column count is taken as the grid already has it, so the
// caller sets it before the first fill.
void FillHeaderedGrid(QTableWidget* grid, int rows, int columns,
                      const std::function<std::string_view(int row, int column)>& cell, bool boldHeaders) {
    grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            // An existing item keeps the alignment, background and font it got when it was made,
            // and only its text changes below, so refilling a 10 x 5 grid makes no new items.
            if (!item) {
                item = new QTableWidgetItem;
                // Row 0 and column 0 are headers, and so is the corner cell (0, 0). They are
                // centred on the button colour, while the other cells are right-aligned.
                const bool header = r == 0 || c == 0;
                item->setTextAlignment(header ? Qt::Alignment(Qt::AlignCenter)
                                              : (Qt::AlignRight | Qt::AlignVCenter));
                if (header) {
                    item->setBackground(grid->palette().button());
                    if (boldHeaders) {
                        QFont bold = grid->font();
                        bold.setBold(true);
                        item->setFont(bold);
                    }
                }
                grid->setItem(r, c, item);
            }
            // The view that cell returns is converted here at once, so it only needs to live until
            // this line.
            item->setText(Q(cell(r, c)));
        }
}

}  // namespace kelvara::ui
