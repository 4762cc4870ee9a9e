// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PointsTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Translate.h"
#include "mainwindow/PointsTable.h"
#include "ui/HeaderedGrid.h"
#include "ui/QtText.h"

namespace kelvara::ui {

namespace {
// Pixel widths, one per column; their sum of 591 gives the window's width in FitToGrid.
constexpr int kWidths[TPointsTable::kColumns] = {110, 80, 80, 80, 80, 80, 81};
constexpr int kRowHeight = 30;
}  // namespace

// Headers and scroll bars are hidden because FitToGrid sizes the window to the whole grid instead.
TFTab::TFTab(QWidget* parent) : QWidget(parent, Qt::Window), grid_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("FTab"));
    setWindowTitle(Q(kelvara::translate("PointsTable", TPointsTable::kTitle)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    grid_->setColumnCount(TPointsTable::kColumns);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->setFrameShape(QFrame::NoFrame);
    for (int c = 0; c < TPointsTable::kColumns; ++c) grid_->setColumnWidth(c, kWidths[c]);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The filter catches the copy key on the grid so that the whole selection is copied rather
    // than the current cell only.
    grid_->installEventFilter(this);
}

void TFTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(Q(kelvara::translate("PointsTable", TPointsTable::kTitle)));
    QWidget::changeEvent(event);
}

void TFTab::Remplir(const TPointsTable& table) {
    table_ = &table;
    // Only the first fill clears the current cell; later refills keep the cell the user picked.
    const bool fresh = grid_->rowCount() == 0;
    FillHeaderedGrid(grid_, table.RowCount(), TPointsTable::kColumns,
                     [&](int r, int c) -> std::string_view { return table.Cell(c, r); }, true);
    // No cell is current until the user picks one.
    if (fresh) grid_->setCurrentItem(nullptr);
    FitToGrid();
}

// Width is the sum of the column widths plus 2, height is the row count times 30 plus 2; with 5
// rows the window becomes 593 by 152.
void TFTab::FitToGrid() {
    int width = 0;
    for (int w : kWidths) width += w;
    const int height = grid_->rowCount() * kRowHeight;
    setFixedSize(width + 2, height + 2);
}

QString TFTab::SelectionText() const {
    // Empty before the first Remplir; after that table_ points to the model given there, which
    // must outlive this window.
    if (!table_) return {};
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& i : grid_->selectionModel()->selectedIndexes()) cells.emplace_back(i.row(), i.column());
    return QString::fromStdString(table_->SelectionText(cells));
}

bool TFTab::eventFilter(QObject* watched, QEvent* event) {
    // The grid would copy its current cell only: the whole selection is copied.
    if (watched == grid_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) QApplication::clipboard()->setText(SelectionText());
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvara::ui
