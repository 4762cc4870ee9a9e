// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/ImageSizeDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvara {

namespace {
// The range is set before the value because QSpinBox clamps setValue to its current range (0 to 99
// by default), so a width of 800 set first would become 99.
QSpinBox* Box(QWidget* parent, const char* name, int lo, int hi, int value, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box takes any number the fields' ranges allow; the note says why a
    // combination cannot be made.
    box->setRange(lo, hi);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignRight);
    return box;
}
}  // namespace

// The boxes start from initial, and each takes an object name.
TImageSizeDialog::TImageSizeDialog(const TImageSize& initial, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ImageSize"));
    setWindowTitle(QCoreApplication::translate("ImageSizeDialog", "Taille de l'image"));
    const QString px = QStringLiteral(" px");
    width_ = Box(this, "Largeur", kImageSideMin, kImageSideMax, initial.width, px);
    height_ = Box(this, "Hauteur", kImageSideMin, kImageSideMax, initial.height, px);
    dpi_ = Box(this, "Resolution", kImageDpiMin, kImageDpiMax, initial.dpi,
               QLatin1Char(' ') + QCoreApplication::translate("ImageSizeDialog", "ppp"));
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("ImageSizeDialog", "Largeur :"), width_);
    form->addRow(QCoreApplication::translate("ImageSizeDialog", "Hauteur :"), height_);
    form->addRow(QCoreApplication::translate("ImageSizeDialog", "Résolution :"), dpi_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Note"));
    note_->setWordWrap(true);
    note_->setMinimumWidth(300);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("ImageSizeDialog", "Annuler"),
                       QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(note_);
    column->addWidget(buttons);
    for (QSpinBox* box : {width_, height_, dpi_})
        connect(box, &QSpinBox::valueChanged, this, [this] { Update(); });
    // Run once here so the note and the OK button match the initial size before any edit; an
    // initial size with a problem starts with OK disabled.
    Update();
}

TImageSize TImageSizeDialog::Size() const {
    return {width_->value(), height_->value(), dpi_->value()};
}

// OK is enabled only when ImageSizeProblem returns an empty text; the note then shows the printed
// size, and otherwise shows the problem in red.
void TImageSizeDialog::Update() {
    const TImageSize size = Size();
    const std::string problem = ImageSizeProblem(size);
    ok_->setEnabled(problem.empty());
    if (problem.empty()) {
        // Clearing the style sheet removes the red left over from an earlier problem.
        note_->setStyleSheet(QString());
        note_->setText(QCoreApplication::translate("ImageSizeDialog", "Imprimée à cette résolution : %1.")
                           .arg(QString::fromStdString(PrintedSize(size))));
    } else {
        note_->setStyleSheet(QStringLiteral("color: #c00000"));
        note_->setText(QString::fromStdString(problem));
    }
}

// The dialog lives on the stack, and its size is read after exec while the boxes still exist;
// Annuler or closing the window gives nothing.
std::optional<TImageSize> TImageSizeDialog::Ask(QWidget* parent, const TImageSize& initial) {
    TImageSizeDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Size();
}

}  // namespace kelvara
