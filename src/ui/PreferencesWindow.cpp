// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "messages/Messages.h"
#include "ui/FieldCaption.h"
#include "ui/FlagLooks.h"
#include "ui/GuiMessages.h"
#include "ui/QtText.h"

namespace kelvara::ui {

namespace {
// QSettings group under which the preferences are read in the constructor and written in
// SaveProperties.
const QString kSection = QStringLiteral("TApplication.FPref");
}  // namespace

// One line edit per entry of PrefFields, stored in edits_ at the index of its field.
TFPref::TFPref(QString iniPath, QWidget* parent) : QDialog(parent), iniPath_(std::move(iniPath)) {
    setObjectName(QStringLiteral("FPref"));
    auto* column = new QVBoxLayout(this);
    auto* form = form_ = new QFormLayout;
    column->addLayout(form);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const TPrefFieldInfo& info : PrefFields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Q(info.control));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(80);
        const PrefField f = info.field;
        // textEdited fires only on typing, not on setText, so ShowTexts filling the fields does
        // not pass them through Typed.
        connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& t) { Typed(f, t); });
        form->addRow(CaptionFor(edit), edit);
        edits_[static_cast<std::size_t>(f)] = edit;
    }

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFPref::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFPref::reject);
    column->addWidget(buttons);

    // The stored texts, then their conversion; a stored text that does not read
    // is reported once and its field marked.
    std::array<std::string, kPrefFieldCount> stored;
    {
        // A key missing from the file reads as the field's default text.
        QSettings ini(iniPath_, QSettings::IniFormat);
        ini.beginGroup(kSection);
        for (const TPrefFieldInfo& info : PrefFields())
            stored[static_cast<std::size_t>(info.field)] =
                ini.value(Q(info.key), Q(info.defaultText)).toString().toStdString();
    }
    ActionMessages messages(parentWidget());
    try {
        // A failure here is not reported on its own; FirstProblem below names the first field that
        // did not read.
        prefs_.RestoreProperties(stored);
    } catch (const std::exception&) {
        // Said below, in the window's words.
    }
    PrefField bad{};
    // Only the first problem is shown, even when several stored texts fail.
    if (std::string why; prefs_.FirstProblem(bad, why)) ShowMessage(why);
    ShowTexts();
    // The preferences as read become what Annuler returns to.
    inForce_ = prefs_;
    Retranslate();
}

void TFPref::Retranslate() {
    setWindowTitle(QCoreApplication::translate("PreferencesWindow", "Préférences"));
    for (const TPrefFieldInfo& info : PrefFields())
        if (auto* label = qobject_cast<QLabel*>(form_->labelForField(Edit(info.field))))
            label->setText(Q(PrefCaption(info.field, UnitSystemInUse())));
    cancel_->setText(QCoreApplication::translate("PreferencesWindow", "Annuler"));
}

void TFPref::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        // The marks are set again because their tooltips hold translated text.
        for (const TPrefFieldInfo& info : PrefFields()) Mark(info.field, prefs_.Problem(info.field));
    }
    QDialog::changeEvent(event);
}

void TFPref::ShowTexts() {
    for (const TPrefFieldInfo& info : PrefFields()) {
        Edit(info.field)->setText(Q(prefs_.ShownText(info.field, UnitSystemInUse())));
        Mark(info.field, prefs_.Problem(info.field));
    }
}

void TFPref::showEvent(QShowEvent* event) {
    // What Annuler comes back to.
    inForce_ = prefs_;
    // The units may have changed since the window was last shown.
    Retranslate();
    ShowTexts();
    ok_->setDefault(true);
    QDialog::showEvent(event);
}

// Writes prefs_ as it stands when the window is destroyed, whatever was done with Annuler before.
TFPref::~TFPref() { SaveProperties(); }

void TFPref::SaveProperties() {
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.beginGroup(kSection);
    for (const TPrefFieldInfo& info : PrefFields()) ini.setValue(Q(info.key), Q(prefs_.Text(info.field)));
    ini.endGroup();
    ini.sync();
}

void TFPref::Typed(PrefField f, const QString& text) {
    // The model reads the text in the units on screen and returns its problem, empty when the text
    // was accepted.
    Mark(f, prefs_.TypeShownText(f, text.toStdString(), UnitSystemInUse()));
}

void TFPref::Mark(PrefField f, const std::string& problem) {
    QLineEdit* edit = Edit(f);
    if (problem.empty()) {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
    } else {
        // A refused text keeps the old value in force, which the tooltip says under the problem.
        edit->setStyleSheet(FlagStyleSheet(kError));
        edit->setToolTip(QString::fromStdString(problem) +
                         QLatin1Char('\n') +
                         QCoreApplication::translate("PreferencesWindow", "La valeur précédente reste en vigueur."));
    }
}

// OK is refused while any field has a problem: the first bad field is reported, focused and
// selected, and the dialog stays open.
void TFPref::accept() {
    PrefField bad{};
    std::string why;
    if (prefs_.FirstProblem(bad, why)) {
        ActionMessages messages(this);
        ShowMessage(why);
        Edit(bad)->setFocus();
        Edit(bad)->selectAll();
        return;
    }
    QDialog::accept();
}

void TFPref::reject() {
    // The texts are shown again from the restored values, which also clears the marks on fields
    // whose typing was undone.
    prefs_ = inForce_;
    ShowTexts();
    QDialog::reject();
}

}  // namespace kelvara::ui
