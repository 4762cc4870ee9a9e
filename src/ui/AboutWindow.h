// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "A propos": the program's name and version, its icon, a sketch of an
// absorption cycle, and what it computes with which models and libraries.

#include <QDialog>

class QLabel;
class QSvgWidget;

namespace kelvara::ui {

class TFAPropos : public QDialog {
    Q_OBJECT
public:
    explicit TFAPropos(QWidget* parent = nullptr);

protected:
    // A change of language: the title and the text in the new one.
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QLabel* text_ = nullptr;
    QSvgWidget* sketch_ = nullptr;
};

}  // namespace kelvara::ui
