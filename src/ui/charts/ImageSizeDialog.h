// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Taille de l'image": the width, height and resolution of a chart exported as
// a picture of pixels, with its size once printed; "OK" only for a size that
// can be made (windows/ImageFile.h says which and why).

#include <QDialog>
#include <optional>

#include "windows/ImageFile.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace kelvara {

class TImageSizeDialog : public QDialog {
    Q_OBJECT
public:
    TImageSizeDialog(const TImageSize& initial, QWidget* parent = nullptr);

    TImageSize Size() const;
    QSpinBox* WidthBox() const { return width_; }
    QSpinBox* HeightBox() const { return height_; }
    QSpinBox* DpiBox() const { return dpi_; }
    QLabel* Note() const { return note_; }
    QPushButton* OkButton() const { return ok_; }

    // Shows the dialog; the size chosen, or nothing when cancelled.
    static std::optional<TImageSize> Ask(QWidget* parent, const TImageSize& initial);

private:
    void Update();

    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QSpinBox* dpi_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace kelvara
