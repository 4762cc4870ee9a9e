// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Carte de performance": two inputs of the main window's cycle over a grid,
// the chosen quantity in colour with its iso-lines and the limits' lines,
// computed away from the interface thread. A click on a cell puts its two
// values into the main window.

#include <QWidget>
#include <functional>

#include "common/UnitSystem.h"
#include "ui/CsvExport.h"
#include "windows/PerformanceMap.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

class QFormLayout;

namespace kelvara {
class TChartView;
class TMainFlow;
}  // namespace kelvara

namespace kelvara::ui {

class TPerformanceMapWindow : public QWidget {
    Q_OBJECT
public:
    explicit TPerformanceMapWindow(QWidget* parent = nullptr);
    ~TPerformanceMapWindow() override;

    // Starts from the main window as it stands; forgets the previous map.
    void Start(const TMainFlow& flow, const TPreferences& prefs);

    // Puts a cell's two values into the main window's fields and recomputes there.
    std::function<void(C field1, const QString& text1, C field2, const QString& text2)> ApplyValues;
    // Where the cells are exported and in which kind (empty file: cancelled); tests replace it.
    std::function<TChosenFile(QWidget* parent)> CsvDialog;

    const TPerformanceMap& Model() const { return map_; }
    bool Running() const { return map_.Running(); }
    QComboBox* Input(int axis) const { return input_[axis]; }
    QLineEdit* From(int axis) const { return from_[axis]; }
    QLineEdit* To(int axis) const { return to_[axis]; }
    QSpinBox* Count() const { return count_; }
    QComboBox* Quantity() const { return quantity_; }
    QPushButton* Calculer() const { return calc_; }
    QPushButton* Annuler() const { return cancel_; }
    QPushButton* ExportCsv() const { return export_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* Status() const { return status_; }
    TChartView* Chart() const { return chart_; }
    // The design point's marker moved to where the main window stands now
    // (the map redrawn only when it moved).
    void FollowMainWindow();
    // The map in the units now in use: the bounds typed, the cells, axes and
    // lines converted (a run under way starts again).
    void ChangeUnits(TUnitSystem from, TUnitSystem to);

protected:
    // A change of language: the window's own texts and the model's again.
    void changeEvent(QEvent* event) override;

private:
    void OnInput(int axis, int index);
    void OnCalculer();
    void OnFinished(TMapOutcome outcome);
    void OnClick(double x, double y);
    void OnExportCsv();
    void Redraw();
    // The window's own texts, in the language in use.
    void Retranslate();
    // Every text again from the model, in the language and units in use.
    void ShowTextsAgain();

    TPerformanceMap map_;

    QComboBox* input_[2] = {};
    QLineEdit* from_[2] = {};
    QLineEdit* to_[2] = {};
    QSpinBox* count_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QPushButton* calc_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    TChartView* chart_ = nullptr;
    QFormLayout* form_ = nullptr;
    QLabel* to_label_[2] = {};
    QLabel* hint_ = nullptr;
    double designDrawn_[2] = {};  // the design point as last drawn
    const TMainFlow* flow_ = nullptr;
    const TPreferences* prefs_ = nullptr;
};

}  // namespace kelvara::ui
