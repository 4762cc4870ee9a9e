#include "ui/PreferencesWindow.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "messages/Messages.h"
#include "ui/FlagLooks.h"
#include "ui/GuiMessages.h"
#include "ui/QtText.h"

namespace kelvara::ui {

namespace {
const QString kSection = QStringLiteral("TApplication.FPref");
}  // namespace

TFPref::TFPref(QString iniPath, QWidget* parent) : QDialog(parent), iniPath_(std::move(iniPath)) {
    setObjectName(QStringLiteral("FPref"));
    setWindowTitle(QStringLiteral("Préférences"));
    auto* form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const TPrefFieldInfo& info : PrefFields()) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Q(info.control));
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(80);
        const PrefField f = info.field;
        connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& t) { Typed(f, t); });
        form->addRow(Q(info.caption), edit);
        edits_[static_cast<std::size_t>(f)] = edit;
    }

    // The stored texts, then their conversion; a stored text that does not read
    // is reported once and its field marked.
    std::array<std::string, 4> stored;
    {
        QSettings ini(iniPath_, QSettings::IniFormat);
        ini.beginGroup(kSection);
        for (const TPrefFieldInfo& info : PrefFields())
            stored[static_cast<std::size_t>(info.field)] =
                ini.value(Q(info.key), Q(info.defaultText)).toString().toStdString();
    }
    ActionMessages messages(parentWidget());
    for (const TPrefFieldInfo& info : PrefFields()) {
        const auto i = static_cast<std::size_t>(info.field);
        edits_[i]->setText(QString::fromStdString(stored[i]));
    }
    try {
        prefs_.RestoreProperties(stored);
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
    for (const TPrefFieldInfo& info : PrefFields()) Mark(info.field, prefs_.Problem(info.field));
}

TFPref::~TFPref() { SaveProperties(); }

void TFPref::SaveProperties() {
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.beginGroup(kSection);
    for (const TPrefFieldInfo& info : PrefFields()) ini.setValue(Q(info.key), Q(prefs_.Text(info.field)));
    ini.endGroup();
    ini.sync();
}

void TFPref::Typed(PrefField f, const QString& text) { Mark(f, prefs_.TypeText(f, text.toStdString())); }

void TFPref::Mark(PrefField f, const std::string& problem) {
    QLineEdit* edit = Edit(f);
    if (problem.empty()) {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
    } else {
        edit->setStyleSheet(FlagStyleSheet(kError));
        edit->setToolTip(QString::fromStdString(problem) +
                         QStringLiteral("\nLa valeur précédente reste en vigueur."));
    }
}

bool TFPref::CanClose() {
    for (const TPrefFieldInfo& info : PrefFields()) {
        const std::string problem = prefs_.Problem(info.field);
        if (problem.empty()) continue;
        ActionMessages messages(this);
        ShowMessage(std::string(info.caption) + " : " + problem);
        Edit(info.field)->setFocus();
        return false;
    }
    return true;
}

void TFPref::reject() {
    if (CanClose()) QDialog::reject();
}

void TFPref::closeEvent(QCloseEvent* event) {
    if (CanClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

}  // namespace kelvara::ui
