// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Étude paramétrique": one input of the main window's cycle over a range of
// values, each point computed on its own flow away from the interface thread;
// a table of the points with their flags and a plot of chosen quantities.

#include <QWidget>
#include <functional>

#include "common/UnitSystem.h"
#include "ui/CsvExport.h"
#include <vector>

#include "windows/StudyRun.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

class QFormLayout;

namespace kelvara {
class TChartView;
class TMainFlow;
}  // namespace kelvara

namespace kelvara::ui {

class TStudyWindow : public QWidget {
    Q_OBJECT
public:
    explicit TStudyWindow(QWidget* parent = nullptr);
    ~TStudyWindow() override;

    // Starts from the main window as it stands: its cycle, inputs, options and
    // limits. Forgets the previous study.
    void Start(const TMainFlow& flow, const TPreferences& prefs);

    // Puts a point's value into the main window's field and recomputes there.
    std::function<void(C field, const QString& text)> ApplyValue;
    // Where the table is exported and in which kind (empty file: cancelled); tests replace it.
    std::function<TChosenFile(QWidget* parent)> CsvDialog;

    bool Running() const { return study_.Running(); }
    const std::vector<TSweepPoint>& Points() const { return study_.Points(); }
    QComboBox* Input() const { return input_; }
    QLineEdit* From() const { return from_; }
    QLineEdit* To() const { return to_; }
    QSpinBox* Count() const { return count_; }
    QListWidget* Quantities() const { return quantities_; }
    QPushButton* Calculer() const { return calc_; }
    QPushButton* Annuler() const { return cancel_; }
    QPushButton* ExportCsv() const { return export_; }
    QTableWidget* Table() const { return table_; }
    TChartView* Chart() const { return chart_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* Status() const { return status_; }
    // The study in the units now in use: the bounds typed, the points shown and
    // the plot converted (a run under way starts again).
    void ChangeUnits(TUnitSystem from, TUnitSystem to);

protected:
    // A change of language: the window's own texts and the model's again.
    void changeEvent(QEvent* event) override;

private:
    void OnInput(int index);
    void OnCalculer();
    void OnFinished(TStudyOutcome outcome);
    void OnExportCsv();
    void FillTable();
    // The status line: the study's, or what is wrong with the number of points.
    void ShowStatus();
    void Replot();
    // The window's own texts, in the language in use.
    void Retranslate();
    // Every text again from the model, in the language and units in use.
    void ShowTextsAgain();

    TStudyRun study_;

    QComboBox* input_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QSpinBox* count_ = nullptr;
    QListWidget* quantities_ = nullptr;
    QPushButton* calc_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* export_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    TChartView* chart_ = nullptr;
    QLabel* plotted_ = nullptr;
    QFormLayout* form_ = nullptr;
    // The main window's flow and limits the study started from (none before Start).
    const TMainFlow* flow_ = nullptr;
    const TPreferences* prefs_ = nullptr;
};

}  // namespace kelvara::ui
