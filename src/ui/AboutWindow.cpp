// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "common/Version.h"
#include "ui/SchematicView.h"

namespace kelvara::ui {

// Builds the icon and version title above the sketch and the text; the sketch and text widgets
// stay empty until Retranslate fills them at the end.
TFAPropos::TFAPropos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FAPropos"));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* icon = new QSvgWidget(QStringLiteral(":/kelvara.svg"), this);
    icon->setFixedSize(64, 64);
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* title = new QLabel(QStringLiteral("Kelvara - Version ") + QString::fromLatin1(VersionNumber()), this);
    title->setObjectName(QStringLiteral("LabelVersion"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    top->addWidget(title, 1, Qt::AlignVCenter);
    layout->addLayout(top);

    // Kept in sketch_ because Retranslate loads its picture, not this constructor.
    auto* sketch = sketch_ = new QSvgWidget(this);
    sketch->setFixedSize(240, 160);
    layout->addWidget(sketch, 0, Qt::AlignHCenter);

    auto* text = text_ = new QLabel(this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // Links in the rich text are not handed to the system browser.
    text->setOpenExternalLinks(false);
    text->setMinimumWidth(420);
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // The dialog takes the size its content asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Retranslate();
}

void TFAPropos::Retranslate() {
    // The sketch is loaded again through LabelledSvg on every change of language, as well as once
    // at construction.
    sketch_->load(LabelledSvg(QStringLiteral(":/about_sketch.svg")));
    setWindowTitle(QCoreApplication::translate("AboutWindow", "A propos"));
    // Two separately translated paragraphs joined, so each is translated as its own unit.
    text_->setText(QCoreApplication::translate("AboutWindow",
        "<p>Calcul des cycles frigorifiques à absorption : eau-bromure de lithium en simple effet et "
        "en double effet (parallèle, série HP→MP, série MP→HP), ammoniac-eau en simple effet et en "
        "cycle GAX. Tous les points du cycle, les puissances, les débits, les taux de recirculation, "
        "le COP et les contrôles de faisabilité ; la colonne de rectification plateau par plateau.</p>"
        "<p>Propriétés calculées à partir de modèles d'énergie libre de Gibbs : solution eau-LiBr "
        "d'après Yuan et Herold (2005) ; mélange ammoniac-eau, eau et ammoniac purs d'après Ziegler et "
        "Trepp (1984).</p>"
        "<p>Interface construite avec Qt 6 (LGPL v3) et QCustomPlot 2.1 (GPL v3).</p>") +
        QCoreApplication::translate("AboutWindow",
        "<p>Kelvara est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes "
        "de la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure "
        "(GPL-3.0-or-later). Il est distribué sans aucune garantie.</p>"));
}

// Retranslate runs before the base class sees the event; other kinds of change only reach QDialog.
void TFAPropos::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

}  // namespace kelvara::ui
