// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RunControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara::ui {

// Builds the buttons before captioning them through RetranslateRunControls, so the captions are
// set in one place for creation and for a change of language. The side layout then gets the
// buttons' row, the progress bar, the status line and the export button, in that order. The caller
// decides when "Annuler" and the export become enabled; both start disabled here.
TRunControls AddRunControls(QWidget* owner, QVBoxLayout* side, const QString& exportText) {
    TRunControls c;
    auto* buttons = new QHBoxLayout;
    c.calc = new QPushButton(owner);
    c.cancel = new QPushButton(owner);
    RetranslateRunControls(c.calc, c.cancel);
    c.cancel->setEnabled(false);
    buttons->addWidget(c.calc);
    buttons->addWidget(c.cancel);
    side->addLayout(buttons);
    c.progress = new QProgressBar(owner);
    side->addWidget(c.progress);
    c.status = new QLabel(owner);
    c.status->setWordWrap(true);
    // Room for two lines, so that what follows does not move as the line changes.
    c.status->setMinimumHeight(2 * c.status->fontMetrics().lineSpacing());
    side->addWidget(c.status);
    c.exportCsv = new QPushButton(exportText, owner);
    c.exportCsv->setEnabled(false);
    side->addWidget(c.exportCsv);
    return c;
}

// Called again on a language change. The context "RunControls" must match what the translation
// files hold for these two texts.
void RetranslateRunControls(QPushButton* calc, QPushButton* cancel) {
    calc->setText(QCoreApplication::translate("RunControls", "Calculer"));
    cancel->setText(QCoreApplication::translate("RunControls", "Annuler"));
}

}  // namespace kelvara::ui
