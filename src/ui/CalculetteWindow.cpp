// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CalculetteWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages/Messages.h"
#include "ui/GuiMessages.h"
#include "ui/QtText.h"

namespace kelvara::ui {

namespace {
using F = TCalculette::F;
}

// Builds the grid of boxes and the nine operation buttons, then binds the model to the main
// window's mixture and shows the model's state; the column titles are set only after SetFluid so
// that they follow the pair.
TFCalculette::TFCalculette(const QString& caption, TMixture* model, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FCalculette"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // The column titles come from the model once it knows its pair.
    for (int c = 0; c < 6; ++c) {
        titles_[static_cast<std::size_t>(c)] = new QLabel(this);
        grid->addWidget(titles_[static_cast<std::size_t>(c)], 0, c + 1, Qt::AlignHCenter);
    }
    grid->addWidget(new QLabel(QCoreApplication::translate("CalculetteWindow", "Liquide"), this), 2, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("CalculetteWindow", "Vapeur"), this), 3, 0);
    // "qv" sits under its box.
    grid->addWidget(new QLabel(QStringLiteral("qv"), this), 4, 1, Qt::AlignHCenter | Qt::AlignTop);
    // (field, row, column) in the grid.
    const struct {
        F f;
        int row, col;
    } places[] = {
        {F::EditTsol, 1, 1}, {F::EditPsol, 1, 2}, {F::Editwsol, 1, 3}, {F::Edithsol, 1, 4}, {F::Editssol, 1, 5},
        {F::Editx, 2, 3},    {F::Edithl, 2, 4},   {F::Editsl, 2, 5},   {F::Editrhol, 2, 6},
        {F::Editqv, 3, 1},   {F::Edity, 3, 3},    {F::Edithv, 3, 4},   {F::Editsv, 3, 5},
    };
    for (const auto& p : places) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Q(TCalculette::FieldName(p.f)));
        e->setFixedWidth(80);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(e, p.row, p.col);
        edits_[static_cast<std::size_t>(p.f)] = e;
    }
    layout->addLayout(grid);

    const struct {
        const char* text;
        void (TCalculette::*click)();
    } actions[] = {
        {"Sat(T,p)", &TCalculette::ButtonPTClick},     {"Sat(p,x)", &TCalculette::ButtonpxClick},
        {"Sat(T,x)", &TCalculette::ButtonTxClick},     {"Sat(p,y)", &TCalculette::ButtonpyClick},
        {"Sat(T,y)", &TCalculette::ButtonTyClick},     {"hliq (T,p,x)", &TCalculette::ButtonhliqClick},
        {"hvap (T,p,y)", &TCalculette::ButtonVapClick}, {"Etat(p,h,w)", &TCalculette::ButtonPhwClick},
        {"Etat(p,s,w)", &TCalculette::ButtonPswClick},
    };
    auto* row1 = new QHBoxLayout;
    auto* row2 = new QHBoxLayout;
    // The first seven actions go on the upper row and the last two on the lower one, which
    // addStretch then keeps to the left.
    for (std::size_t i = 0; i < 9; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(actions[i].text), this);
        // With autoDefault off, no button becomes the dialog's default on focus, so Enter in a box
        // does not run an operation.
        b->setAutoDefault(false);
        auto click = actions[i].click;
        // The member pointer is captured by value; every button goes through Run.
        connect(b, &QPushButton::clicked, this, [this, click] { Run(click); });
        (i < 7 ? row1 : row2)->addWidget(b);
        buttons_[i] = b;
    }
    row2->addStretch(1);
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ActionMessages messages(this);
    // If SetFluid throws, its message is shown and construction goes on, so the window still opens
    // with whatever state model_ holds.
    try {
        model_.SetFluid(model);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    // Same order as titles_: temperature, pressure, composition, enthalpy, entropy, density.
    const std::string* titles[] = {&model_.TemperatureTitle(), &model_.PressureTitle(), &model_.CompositionTitle(),
                                   &model_.EnthalpyTitle(),    &model_.EntropyTitle(),  &model_.DensityTitle()};
    for (std::size_t c = 0; c < titles_.size(); ++c) titles_[c]->setText(QString::fromStdString(*titles[c]));
    // Buttons 3 and 4 are Sat(p,y) and Sat(T,y), the two operations that start from the vapour
    // composition.
    buttons_[3]->setEnabled(model_.VapourButtonsEnabled());
    buttons_[4]->setEnabled(model_.VapourButtonsEnabled());
    Show();
}

// Every box is copied into the model before the operation, so it reads what is on screen; Show
// runs even after an exception, so the boxes show the model's state either way.
void TFCalculette::Run(void (TCalculette::*click)()) {
    ActionMessages messages(this);
    for (std::size_t i = 0; i < TCalculette::kFieldCount; ++i)
        model_.SetText(static_cast<F>(i), edits_[i]->text().toStdString());
    try {
        (model_.*click)();
    } catch (const std::exception& e) {
        // A box that is not a number: nothing was computed.
        ShowMessage(e.what());
    }
    Show();
}

void TFCalculette::Show() {
    for (std::size_t i = 0; i < TCalculette::kFieldCount; ++i) {
        const F f = static_cast<F>(i);
        const QString text = QString::fromStdString(model_.Text(f));
        // setText runs only on a change, since it would reset the box's undo history; the cursor
        // then goes to the start so a long number shows its leading digits.
        if (edits_[i]->text() != text) edits_[i]->setText(text);
        edits_[i]->setCursorPosition(0);
        edits_[i]->setEnabled(model_.Enabled(f));
    }
    // Of the three compositions, the one the last operation read keeps the
    // normal text; the others (its results, or left over) are greyed, still
    // open to typing for the next operation.
    for (F f : {F::Editwsol, F::Editx, F::Edity}) {
        QLineEdit* e = Edit(f);
        // A fresh copy of the dialog's palette each time, so a box greyed by an earlier operation
        // looks normal again once it is read.
        QPalette look = palette();
        if (!model_.Read(f)) look.setColor(QPalette::Text, look.color(QPalette::Disabled, QPalette::Text));
        e->setPalette(look);
    }
}

}  // namespace kelvara::ui
