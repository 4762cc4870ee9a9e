// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Points caractéristiques": the state points of the current cycle, one row
// each, as the points table model holds them. Not modal; refilled after every
// calculation. Cells are read-only and can be selected and copied.

#include <QWidget>

class QTableWidget;

namespace kelvara {
class TPointsTable;
}

namespace kelvara::ui {

class TFTab : public QWidget {
    Q_OBJECT
public:
    explicit TFTab(QWidget* parent = nullptr);

    // Copies the model's caption, rows and cells into the grid.
    void Remplir(const TPointsTable& table);
    QTableWidget* Grid() const { return grid_; }
    // The selected cells as tab-separated text (what Ctrl+C puts on the clipboard).
    QString SelectionText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of language: the title (the main window refills the grid).
    void changeEvent(QEvent* event) override;

private:
    void FitToGrid();
    QTableWidget* grid_;
    const TPointsTable* table_ = nullptr;
};

}  // namespace kelvara::ui
