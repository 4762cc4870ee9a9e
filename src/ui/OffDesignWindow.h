// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Hors dimensionnement": the external water loops typed, "Dimensionner" at
// the main window's design point, "Simuler" at the loops as typed now, and the
// performance curves computed away from the interface thread (the TOffDesign
// and TOffDesignCurve models). Not modal. The loops and the machine are kept
// in the main window's flow, so that the project holds them; the main window
// keeps showing its design point.

#include <QWidget>
#include <array>
#include <functional>

#include "common/UnitSystem.h"

#include "windows/OffDesign.h"
#include "windows/OffDesignCurve.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;

class QGroupBox;

namespace kelvara {
class TChartView;
class TMainFlow;
class TPreferences;
}  // namespace kelvara

namespace kelvara::ui {

class TOffDesignWindow : public QWidget {
    Q_OBJECT
public:
    TOffDesignWindow(TMainFlow& flow, const TPreferences& prefs, QWidget* parent = nullptr);
    ~TOffDesignWindow() override;

    // The window opened from the menu: the loops and the machine the flow
    // holds (loops suited to its design point when it holds none).
    void Start();
    // The main window computed or opened something: the button follows the
    // cycle on show; loops or a machine the flow was given (a project opened)
    // come in; loops never typed follow the design point (SuggestLoops).
    void Follow();
    // The loops typed, rewritten from one system of units to the other, and
    // every figure shown again in the system in use.
    void ChangeUnits(TUnitSystem from, TUnitSystem to);

    // Opens the help at a keyword; the main window sets it.
    std::function<void(const QString& keyword)> ShowHelp;

    const TOffDesign& Model() const { return model_; }
    const TOffDesignCurve& Curves() const { return curve_; }
    bool CurvesRunning() const { return curve_.Running(); }
    QLineEdit* Field(TLoopField f) const { return edits_[static_cast<std::size_t>(f)]; }
    QRadioButton* Series() const { return series_; }
    QRadioButton* Parallel() const { return parallel_; }
    QPushButton* Dimensionner() const { return size_; }
    QPushButton* Simuler() const { return rate_; }
    QPushButton* Tracer() const { return trace_; }
    QPushButton* Annuler() const { return cancel_; }
    QPushButton* HelpButton() const { return help_; }
    QLabel* SizingStatus() const { return sizing_; }
    QLabel* RateStatus() const { return rateStatus_; }
    QLabel* ResultCaption() const { return resultCaption_; }
    QLabel* CurveStatus() const { return curveStatus_; }
    QTableWidget* MachineTable() const { return machine_; }
    QTableWidget* ResultTable() const { return results_; }
    QTableWidget* FlagTable() const { return flags_; }
    QProgressBar* Progress() const { return progress_; }
    TChartView* CapacityChart() const { return capacityChart_; }
    TChartView* CopChart() const { return copChart_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A change of language: the window's own texts and the model's again.
    void changeEvent(QEvent* event) override;

private:
    void OnField(TLoopField f);
    void OnArrangement();
    void OnDimensionner();
    void OnSimuler();
    void OnTracer();
    void OnCurvesDone(TCurveOutcome outcome);
    void ShowFields();
    void Mark(TLoopField f);
    void ShowButtons();
    void ShowMachine();
    void ShowPoint();
    void ShowCurves();
    void KeepLoops();
    // The tables' column as wide as what it holds now.
    void FitColumns();
    // The window's own texts, in the language and units in use.
    void Retranslate();

    TMainFlow& flow_;
    const TPreferences& prefs_;
    TOffDesign model_;
    TOffDesignCurve curve_;
    std::array<QLineEdit*, kLoopFieldCount> edits_{};
    QRadioButton* series_ = nullptr;
    QRadioButton* parallel_ = nullptr;
    QButtonGroup* arrangement_ = nullptr;
    QPushButton* size_ = nullptr;
    QPushButton* rate_ = nullptr;
    QPushButton* trace_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
    QLabel* sizing_ = nullptr;
    QLabel* rateStatus_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* curveStatus_ = nullptr;
    QTableWidget* machine_ = nullptr;
    QTableWidget* results_ = nullptr;
    QTableWidget* flags_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* columns_ = nullptr;
    TChartView* capacityChart_ = nullptr;
    TChartView* copChart_ = nullptr;
    QGroupBox* loops_ = nullptr;
    std::array<QLabel*, 3> heads_{};
    std::array<QLabel*, 3> loopLabels_{};
    QLabel* arrangementLabel_ = nullptr;
    QLabel* pointTitle_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace kelvara::ui
