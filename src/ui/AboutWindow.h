#pragma once
// "A propos": the program's name and version, its icon, a sketch of an
// absorption cycle, and what it computes with which models and libraries.

#include <QDialog>

namespace kelvara::ui {

class TFAPropos : public QDialog {
    Q_OBJECT
public:
    explicit TFAPropos(QWidget* parent = nullptr);
};

}  // namespace kelvara::ui
