// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the input panel of the pair in force, the control and result
// panels, the cycle's schematic and buttons, and the diagram. It is bound to a
// TMainFlow: a handler pushes what the user typed into the flow, runs the
// flow's operation, then copies every control's state back into the widgets.

#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/MainFlow.h"
#include "ui/AppSettings.h"
#include "ui/CsvExport.h"
#include "ui/Language.h"

class QAction;
class QMenu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace kelvara::ui {

class HelpWindow;
class SchematicView;
class TFAPropos;
class TFPref;
class TFTab;
class TPerformanceMapWindow;
class TSecondLawWindow;
class TOffDesignWindow;
class TStudyWindow;
}  // namespace kelvara::ui

namespace kelvara {
class TChartView;
}

namespace kelvara::ui {

class TFMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFMain(TAppPaths paths, QWidget* parent = nullptr);
    ~TFMain() override;

    // Where the window asks the user for a project file; tests replace them.
    // An empty answer means the user cancelled.
    struct TFileDialogs {
        std::function<QString(QWidget* parent, const QString& folder)> open;
        std::function<QString(QWidget* parent, const QString& folder)> save;
    };
    TFileDialogs Dialogs;
    // The project files' filter of those dialogs, in the language in use.
    static QString ProjectFilter();
    // Asked before the inputs changed since the last save are left behind
    // (quitting, opening, choosing a cycle): Enregistrer, Ne pas enregistrer
    // or Annuler. Tests replace it.
    enum class TUnsaved { Save, Discard, Cancel };
    std::function<TUnsaved(QWidget* parent, const QString& project)> AskUnsaved;
    // Where the window asks for a file to export to (title, suggested path,
    // filters), and the filter chosen; tests replace it. Empty file: cancelled.
    std::function<TChosenFile(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter)>
        ExportDialog;
    // Opens a modal window and returns when it closes; tests replace it.
    std::function<void(QDialog*)> ExecModal;

    TMainFlow& Flow() { return flow_; }
    const TMainFlow& Flow() const { return flow_; }

    // Widgets by control (nullptr where the control is of another kind).
    QLineEdit* Edit(C c) const;
    QPushButton* Button(C c) const;
    QWidget* Widget(C c) const { return widgets_[Index(c)]; }
    QLabel* CaptionLabel(C c) const { return labels_[Index(c)]; }
    QCheckBox* Option(int item) const { return options_.at(static_cast<std::size_t>(item)); }
    QAction* CycleAction(int index) const { return cycleActions_.at(static_cast<std::size_t>(index)); }
    QAction* ActionOpen() const { return actOpen_; }
    QAction* ActionSave() const { return actSave_; }
    QAction* ActionSaveAs() const { return actSaveAs_; }
    QAction* ActionUndo() const { return actUndo_; }
    QAction* ActionRedo() const { return actRedo_; }
    QAction* ActionDefaults() const { return actDefaults_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    // Opens a project as "Ouvrir" does once a file is chosen (the command
    // line's file, a recent file). False when it could not be opened.
    bool OpenProject(const QString& file);
    QAction* ActionOptions() const { return actOptions_; }
    QAction* ActionQuit() const { return actQuit_; }
    // "Fichier > Langue": Français, English.
    QMenu* LanguageMenu() const { return languageMenu_; }
    QAction* ActionFrench() const { return actFrench_; }
    QAction* ActionEnglish() const { return actEnglish_; }
    // "Fichier > Unités": SI, IP.
    QMenu* UnitsMenu() const { return unitsMenu_; }
    QAction* ActionSI() const { return actSI_; }
    QAction* ActionIP() const { return actIP_; }
    // "Fichier > Composition H2O-LiBr": water fraction, % LiBr.
    QMenu* CompositionMenu() const { return compositionMenu_; }
    QAction* ActionWaterFraction() const { return actWater_; }
    QAction* ActionLiBrPercent() const { return actLiBr_; }
    QAction* ActionAbout() const { return actAbout_; }
    QAction* ActionHelp() const { return actHelp_; }
    QAction* ActionCalculette() const { return actCalc_; }
    QAction* ActionReport() const { return actReport_; }
    QAction* ActionStudy() const { return actStudy_; }
    TStudyWindow* Study() const { return study_; }
    QAction* ActionMap() const { return actMap_; }
    TPerformanceMapWindow* PerformanceMapWindow() const { return map_; }
    QAction* ActionSecondLaw() const { return actSecondLaw_; }
    TSecondLawWindow* SecondLawWindow() const { return secondLaw_; }
    QAction* ActionOffDesign() const { return actOffDesign_; }
    // nullptr until "Hors dimensionnement…" was first chosen.
    TOffDesignWindow* OffDesignWindow() const { return offDesign_; }
    // Types text into an input field and presses Enter there, as the user does.
    void TypeAndEnter(C c, const QString& text);
    // Types two input fields, then presses Enter in the second: the cycle is computed once, with both.
    void TypeBothAndEnter(C c1, const QString& text1, C c2, const QString& text2);
    QAction* ActionPointsCsv() const { return actCsv_; }
    TChartView* Chart() const { return chart_; }
    SchematicView* Schematic() const { return schematic_; }
    TFPref* Preferences() const { return pref_; }
    TFTab* PointsWindow() const { return tab_; }
    TFAPropos* AboutWindow() const { return about_; }
    HelpWindow* Help() const { return help_; }

    // Copies the flow's state into every widget.
    void Refresh();
    // Opens the help at the keyword of the panel holding widget w (the top of
    // the help when none).
    void ShowHelpFor(QWidget* w);
    // The help keyword of the panel holding w, or "".
    static QString HelpKeyword(QWidget* w);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Up/Down and the wheel over an input field step it; Ctrl+Z and Ctrl+Y in
    // a field undo the window's inputs rather than the field's text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of language gives the menus their texts in the new one.
    void changeEvent(QEvent* event) override;

private:
    static std::size_t Index(C c) { return static_cast<std::size_t>(c); }
    void BuildWidgets();
    void BuildMenus();
    void RetranslateMenus();
    void RetranslateWidgets();
    // "Langue": stores the choice and applies it at once.
    void ChooseLanguage(TLanguage language);
    // "Unités": stores the choice and applies it at once.
    void ChooseUnits(TUnitSystem system);
    // Every number typed or shown, here and in the open windows, in system.
    void ApplyUnits(TUnitSystem system);
    // "Composition H2O-LiBr": stores the choice and shows it at once in the
    // points table, the diagram and what is opened next (calculator, report).
    void ChooseComposition(TComposition composition);
    void RestoreGeometry();
    void FitLeftColumn();

    // Handlers: each is one user action, showing at most one message box.
    void OnSelect(int index);
    void OnEdited(C c, const QString& text);
    void OnEnter(C c);
    void OnQEvapDone();
    void OnButtonEq();
    void OnOption(int item, bool checked);
    void OnButtonTab();
    void OnBtnCol();
    void OnBtnGAX();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    bool SaveTo(QString file);
    // Before the inputs are left behind: true to go on.
    bool MaybeSave();
    void FillRecentMenu();
    void StepInput(C c, int steps, bool large);
    void OnOptions();
    void OnAbout();
    void OnCalculette();
    void OnStudy();
    void OnMap();
    void OnSecondLaw();
    void OnOffDesign();
    void OnReport();
    void OnPointsCsv();
    QString AskExport(const QString& title, const QString& suffix, const QString& filter,
                      QString* chosenFilter = nullptr);
    void OnHelpKey();
    QString LastFolder() const;
    void RememberFolder(const QString& file);
    void AddRecentFile(const QString& file);

    TAppPaths paths_;
    TMainFlow flow_;
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<QLabel*, kControlCount> labels_{};
    std::array<int, kControlCount> styles_{};  // style applied to each field (see Refresh)
    std::array<QCheckBox*, 2> options_{};
    std::array<QAction*, kCycleCount> cycleActions_{};
    QAction *actOpen_ = nullptr, *actSave_ = nullptr, *actOptions_ = nullptr, *actQuit_ = nullptr;
    QAction *actAbout_ = nullptr, *actHelp_ = nullptr, *actCalc_ = nullptr;
    QAction *actReport_ = nullptr, *actCsv_ = nullptr, *actStudy_ = nullptr, *actMap_ = nullptr;
    QAction* actSecondLaw_ = nullptr;
    QAction* actOffDesign_ = nullptr;
    QAction *actSaveAs_ = nullptr, *actUndo_ = nullptr, *actRedo_ = nullptr, *actDefaults_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu *fileMenu_ = nullptr, *editMenu_ = nullptr, *cycleMenu_ = nullptr, *toolsMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr, *languageMenu_ = nullptr, *doubleEffectMenu_ = nullptr;
    QAction *actFrench_ = nullptr, *actEnglish_ = nullptr, *actCompression_ = nullptr;
    QMenu* unitsMenu_ = nullptr;
    QAction *actSI_ = nullptr, *actIP_ = nullptr;
    QMenu* compositionMenu_ = nullptr;
    QAction *actWater_ = nullptr, *actLiBr_ = nullptr;
    int wheelRest_ = 0;  // wheel angle not yet turned into steps (eighths of a degree)
    TStudyWindow* study_ = nullptr;
    TPerformanceMapWindow* map_ = nullptr;
    TSecondLawWindow* secondLaw_ = nullptr;
    TOffDesignWindow* offDesign_ = nullptr;
    TChartView* chart_ = nullptr;
    bool diagramChanged_ = false;  // the flow redrew the diagram since the chart was drawn
    QScrollArea* leftScroll_ = nullptr;
    SchematicView* schematic_ = nullptr;
    QLabel* statusFile_ = nullptr;
    TFPref* pref_ = nullptr;
    TFTab* tab_ = nullptr;
    TFAPropos* about_ = nullptr;
    HelpWindow* help_ = nullptr;
};

}  // namespace kelvara::ui
