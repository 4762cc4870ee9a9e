// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Colonne": the rectification column of the current ammonia-water cycle,
// plate by plate, bound to a TFicheColonneModel. The track bar trades reflux
// against plates live; "Nbre Plateau" searches the reflux for a plate count.

#include <QDialog>
#include <array>

#include "windows/FicheColonneModel.h"

class QLabel;
class QLineEdit;
class QSlider;
class QStatusBar;
class QTableWidget;

namespace kelvara {
class TChartView;
}

namespace kelvara::ui {

class TFicheColonne : public QDialog {
    Q_OBJECT
public:
    explicit TFicheColonne(QWidget* parent = nullptr);
    ~TFicheColonne() override;

    // Fills the window from the cycle's column (which must outlive the window's
    // use of it) with the cycle's refrigerant flow (kg/s) and the reference
    // temperature (K) of the plates' destruction; the caller then shows it modally.
    void Afficher(TColonne& column, double debitRef, double T0);
    // The window has closed: the plate count goes back into the column.
    void FormClose();

    const TFicheColonneModel& Model() const { return model_; }
    QSlider* TrackBar() const { return slider_; }
    QLineEdit* Edit(ColonneField f) const { return edits_[static_cast<std::size_t>(f)]; }
    QTableWidget* Grid() const { return grid_; }
    QLabel* ExergyTotal() const { return exergyTotal_; }
    TChartView* ChartMerckel() const { return merckel_; }
    TChartView* ChartTX() const { return tx_; }
    QStatusBar* StatusLine() const { return status_; }

private:
    void Refresh();
    void OnTrack(int position);
    void OnPlatesDone();

    TFicheColonneModel model_;
    TChartView* merckel_ = nullptr;
    TChartView* tx_ = nullptr;
    QSlider* slider_ = nullptr;
    std::array<QLineEdit*, kColonneFieldCount> edits_{};
    std::array<QLabel*, kColonneFieldCount> captions_{};
    std::array<QLabel*, kColonneFieldCount> units_{};
    QTableWidget* grid_ = nullptr;
    QLabel* exergyTotal_ = nullptr;
    QStatusBar* status_ = nullptr;
};

}  // namespace kelvara::ui
