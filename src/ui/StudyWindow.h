#pragma once
// "Étude paramétrique": one input of the main window's cycle over a range of
// values, each point computed on its own flow away from the interface thread;
// a table of the points with their flags and a plot of chosen quantities.

#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "windows/Study.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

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
    // Where the table is exported (empty: cancelled); tests replace it.
    std::function<QString(QWidget* parent)> CsvDialog;

    bool Running() const { return worker_.joinable(); }
    const std::vector<TSweepPoint>& Points() const { return points_; }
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

private:
    void OnInput(int index);
    void OnCalculer();
    void OnAnnuler();
    void OnFinished(int run, std::vector<TSweepPoint> points, QString error);
    void OnExportCsv();
    void FillTable();
    void Replot();
    void Stop();

    ScenarioArgs base_;
    std::vector<TStudyInput> inputs_;
    std::vector<TStudyQuantity> quantities_list_;
    std::vector<TSweepPoint> points_;
    std::string key_;      // the input of the points shown
    C field_ = C::Count;   // its control
    std::string caption_;  // its caption
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    // Counts the runs and the restarts: what an earlier run sends back once the
    // window has moved on is dropped.
    int run_ = 0;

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
};

}  // namespace kelvara::ui
