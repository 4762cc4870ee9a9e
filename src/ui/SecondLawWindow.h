// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Second principe": the second-law figures of the main window's cycle (the
// TSecondLaw model): the component table and its totals, the exergy destroyed
// per component as bars, and the four outside temperatures, which are kept
// in the user's settings file. Not modal; refilled after every calculation
// while it is open.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/UnitSystem.h"

#include "windows/SecondLaw.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class QGroupBox;

namespace kelvara {
class TChartView;
class TMainFlow;
}  // namespace kelvara

namespace kelvara::ui {

class TSecondLawWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the outside temperatures stored in settingsIni and puts them
    // into flow at once (the window may never be opened).
    TSecondLawWindow(TMainFlow& flow, QString settingsIni, QWidget* parent = nullptr);
    ~TSecondLawWindow() override;

    // Copies the figures of the flow's cycle into the widgets.
    void Remplir();
    // The outside temperatures typed, rewritten from one system of units to
    // the other, and every figure shown again in the system in use.
    void ChangeUnits(TUnitSystem from, TUnitSystem to);

    // Opens the help at a keyword; the main window sets it.
    std::function<void(const QString& keyword)> ShowHelp;

    const TSecondLaw& Model() const { return model_; }
    QLabel* Caption() const { return caption_; }
    QLabel* Status() const { return status_; }
    QLabel* Warnings() const { return warnings_; }
    QTableWidget* Grid() const { return grid_; }
    QTableWidget* Totals() const { return totals_; }
    QLineEdit* Boundary(TBoundaryField f) const { return edits_[static_cast<std::size_t>(f)]; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* LoopsButton() const { return loops_; }
    TChartView* Chart() const { return chart_; }
    // What Ctrl+C on the tables copies.
    QString CopyText() const;

protected:
    // A change of language: the window's own texts and the model's again.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnBoundary(TBoundaryField f);
    void Mark(TBoundaryField f);
    void Store() const;
    void CopyToClipboard() const;
    void FitTables();
    // The window's own texts, in the language and units in use.
    void Retranslate();
    // The model's figures into the widgets, computing nothing.
    void Show();

    TMainFlow& flow_;
    QString settingsIni_;
    TSecondLaw model_;
    QLabel* caption_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* warnings_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QTableWidget* totals_ = nullptr;
    std::array<QLineEdit*, kBoundaryFieldCount> edits_{};
    QPushButton* help_ = nullptr;
    QPushButton* close_ = nullptr;
    QGroupBox* outside_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* loops_ = nullptr;  // "Températures des boucles"
    std::vector<QAction*> copyActions_;
    TChartView* chart_ = nullptr;
};

}  // namespace kelvara::ui
