// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of a run on a thread of its own, under the inputs of the study
// and of the map: "Calculer" and "Annuler" side by side, the progress bar, a
// status line and the CSV export. Their actions are the window's.

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kelvara::ui {

struct TRunControls {
    QPushButton* calc = nullptr;
    QPushButton* cancel = nullptr;  // disabled until a run starts
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;
    QPushButton* exportCsv = nullptr;  // disabled until there is something to export
};

// Adds them to side, owned by owner, in that order.
TRunControls AddRunControls(QWidget* owner, QVBoxLayout* side, const QString& exportText);
// "Calculer" and "Annuler" in the language in use.
void RetranslateRunControls(QPushButton* calc, QPushButton* cancel);

}  // namespace kelvara::ui
