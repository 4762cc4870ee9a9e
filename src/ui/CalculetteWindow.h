// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The property calculator: single property operations of the pair in force,
// through a TCalculette. Modal; created for each use.

#include <QDialog>
#include <array>

#include "windows/Calculette.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvara::ui {

class TFCalculette : public QDialog {
    Q_OBJECT
public:
    // caption: "NH3-H2O" or "H2O-LiBr"; model: the main window's property model.
    TFCalculette(const QString& caption, TMixture* model, QWidget* parent = nullptr);

    QLineEdit* Edit(TCalculette::F f) const { return edits_[static_cast<std::size_t>(f)]; }
    // The buttons in the window's order: "Sat(T,p)" ... "Etat(p,s,w)".
    QPushButton* ButtonAt(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    const TCalculette& Model() const { return model_; }

private:
    void Run(void (TCalculette::*click)());
    void Show();

    TCalculette model_;
    std::array<QLineEdit*, TCalculette::kFieldCount> edits_{};
    std::array<QPushButton*, 9> buttons_{};
    // T, p, w, h, s, rho.
    std::array<QLabel*, 6> titles_{};
};

}  // namespace kelvara::ui
