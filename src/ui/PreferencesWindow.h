#pragma once
// "Préférences": the four limits against which the main window flags a cycle.
// The window edits a TPreferences; it reads the preferences file when it is
// created and writes it when it is destroyed, at the end of the program.

#include <QDialog>
#include <array>

#include "storage/Preferences.h"

class QLineEdit;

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

    // The window can be left only with four readable fields; otherwise one box
    // says which field is wrong and the window stays. Returns whether it may close.
    bool CanClose();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Typed(PrefField f, const QString& text);
    void Mark(PrefField f, const std::string& problem);
    void SaveProperties();

    QString iniPath_;
    TPreferences prefs_;
    std::array<QLineEdit*, 4> edits_{};
};

}  // namespace kelvara::ui
