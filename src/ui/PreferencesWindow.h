// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Préférences": the four limits against which the main window flags a cycle.
// The window edits a TPreferences; it reads the preferences file when it is
// created and writes it when it is destroyed, at the end of the program.
// "OK" keeps what was typed (only when all four fields read as numbers);
// "Annuler", Escape and the close control put back the values in force when
// the window opened.

#include <QDialog>
#include <array>

#include "storage/Preferences.h"

class QLineEdit;
class QPushButton;

class QFormLayout;

namespace kelvara::ui {

class TFPref : public QDialog {
    Q_OBJECT
public:
    // Reads the four texts from the ini file at iniPath (a missing file or key
    // gives the default text).
    TFPref(QString iniPath, QWidget* parent = nullptr);
    // Writes the four texts as typed.
    ~TFPref() override;

    const TPreferences& Prefs() const { return prefs_; }
    QLineEdit* Edit(PrefField f) const { return edits_[static_cast<std::size_t>(f)]; }
    const QString& IniPath() const { return iniPath_; }

    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // OK: closes only with four readable fields; otherwise one box says which
    // field is wrong and why, and that field takes the focus.
    void accept() override;
    // Annuler: the values in force when the window opened come back.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // A change of language: the title, the captions and the buttons in the new one.
    void changeEvent(QEvent* event) override;

private:
    void Typed(PrefField f, const QString& text);
    void Mark(PrefField f, const std::string& problem);
    void SaveProperties();
    void ShowTexts();
    void Retranslate();

    QString iniPath_;
    TPreferences prefs_;
    TPreferences inForce_;  // as the window opened
    std::array<QLineEdit*, kPrefFieldCount> edits_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QFormLayout* form_ = nullptr;
};

}  // namespace kelvara::ui
