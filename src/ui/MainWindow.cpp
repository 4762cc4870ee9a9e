// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWheelEvent>

#include "mainwindow/Diagram.h"
#include "messages/Messages.h"
#include "storage/RecentFiles.h"
#include "ui/AboutWindow.h"
#include "ui/CalculetteWindow.h"
#include "ui/FicheColonneWindow.h"
#include "ui/FlagLooks.h"
#include "ui/GuiMessages.h"
#include "ui/HelpWindow.h"
#include "ui/PerformanceMapWindow.h"
#include "ui/PointsTableWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/ReportExport.h"
#include "ui/SchematicView.h"
#include "ui/OffDesignWindow.h"
#include "ui/SecondLawWindow.h"
#include "ui/StudyWindow.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/GaxProfileWindow.h"
#include "ui/charts/ModelCharts.h"
#include "windows/Report.h"
#include "windows/SecondLaw.h"

namespace kelvara::ui {

namespace {
// An empty result means the user cancelled, which OnOpen treats as doing nothing. Projects are
// offered first and all files second.
QString DefaultOpen(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("MainWindow", "Ouvrir"), folder,
        TFMain::ProjectFilter() + QStringLiteral(";;") +
            QCoreApplication::translate("MainWindow", "tous les fichiers (*)"));
}
QString DefaultSave(QWidget* parent, const QString& folder) {
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("MainWindow", "Enregistrer"),
                                        folder, TFMain::ProjectFilter());
}
// Any outcome other than the save or discard button counts as Cancel, closing the box included,
// since clickedButton is then neither of them.
TFMain::TUnsaved DefaultAskUnsaved(QWidget* parent, const QString& project) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvara"),
                    QCoreApplication::translate("MainWindow",
                                                "Les entrées de %1 ont changé depuis le dernier enregistrement. "
                                                "Les enregistrer ?")
                        .arg(project),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QCoreApplication::translate("MainWindow", "Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("MainWindow", "Ne pas enregistrer"), QMessageBox::DestructiveRole);
    // "Annuler" here gives up the action; the menu's "Annuler" undoes an input.
    QPushButton* cancel = box.addButton(
        QCoreApplication::translate("MainWindow", "Annuler", "button: give up"), QMessageBox::RejectRole);
    // Enter saves and Escape gives up, so no single key throws away changes.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return TFMain::TUnsaved::Save;
    if (box.clickedButton() == discard) return TFMain::TUnsaved::Discard;
    return TFMain::TUnsaved::Cancel;
}
}  // namespace

QString TFMain::ProjectFilter() {
    return QCoreApplication::translate("MainWindow", "fichier Kelvara (*.kvx)");
}

TFMain::TFMain(TAppPaths paths, QWidget* parent) : QMainWindow(parent), paths_(std::move(paths)) {
    // Why a field is red or a button greyed is in its tooltip: shown also while
    // another window (a message box just closed, the calculator) has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setObjectName(QStringLiteral("FMain"));
    setWindowIcon(QIcon(QStringLiteral(":/kelvara.svg")));
    // The file dialogs, the unsaved-inputs question, the export dialog and the way modal windows
    // run are members given defaults here. The handlers call them rather than the dialogs, so each
    // can be replaced after construction.
    Dialogs.open = DefaultOpen;
    Dialogs.save = DefaultSave;
    AskUnsaved = DefaultAskUnsaved;
    ExportDialog = AskSaveFile;
    ExecModal = [](QDialog* d) { d->exec(); };
    // -1 marks that no look has been applied yet, so the first Refresh finds each field's look
    // different and sets its style sheet.
    styles_.fill(-1);
    // The window starts in SI, the units of the project and settings files;
    // the units chosen last time are applied once it is built, as the menu does.
    SetUnitSystemInUse(TUnitSystem::SI);
    // A composition is only shown: the one chosen last time from the start.
    SetCompositionInUse(ChosenComposition(paths_.userSettings));
    // The size of the charts' pictures, kept from one export to the next.
    TChartView::SetImageSettings(paths_.userSettings);

    // Widgets come before menus and both before RetranslateWidgets, which sets the texts of what
    // they built.
    BuildWidgets();
    BuildMenus();
    RetranslateWidgets();

    // The diagram follows the flow: redrawn once per action, in Refresh.
    flow_.Hooks.ConstruireOldham = [this] { diagramChanged_ = true; };
    flow_.Hooks.TracerCycle = [this] { diagramChanged_ = true; };
    flow_.Hooks.BusyCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };

    // Messages from creating the windows and from FormCreate are gathered into one box, shown when
    // the constructor returns.
    ActionMessages messages(this);
    // The preferences window reads the limits; the other windows wait hidden.
    pref_ = new TFPref(paths_.preferencesIni, this);
    tab_ = new TFTab(this);
    about_ = new TFAPropos(this);
    help_ = new HelpWindow(this);
    // Puts the outside temperatures of the second-law figures stored last time into the flow.
    secondLaw_ = new TSecondLawWindow(flow_, paths_.userSettings, this);
    secondLaw_->ShowHelp = [this](const QString& keyword) { help_->ShowTopic(keyword); };
    // FormCreate reads the limits from pref_, so the preferences window has to exist before this
    // call.
    flow_.FormCreate(pref_->Prefs());
    Refresh();
    RestoreGeometry();
    // The stored units are applied last, converting the SI values just loaded. With SI stored
    // nothing needs converting.
    if (ChosenUnits(paths_.userSettings) != TUnitSystem::SI) ApplyUnits(ChosenUnits(paths_.userSettings));
}

// --- units -------------------------------------------------------------------------------------

void TFMain::ChooseUnits(TUnitSystem system) {
    // The choice is stored before it is applied, so it is remembered even when it matches the
    // units in use.
    StoreUnits(paths_.userSettings, system);
    ApplyUnits(system);
}

// from is read before flow_.ChangeUnits, because each other window converts its own values from
// the old system to the new one. Windows not created yet have nothing to convert and are skipped.
void TFMain::ApplyUnits(TUnitSystem system) {
    const TUnitSystem from = UnitSystemInUse();
    if (from != system) {
        ActionMessages messages(this);
        flow_.ChangeUnits(system);
        secondLaw_->ChangeUnits(from, system);
        if (offDesign_) offDesign_->ChangeUnits(from, system);
        if (study_) study_->ChangeUnits(from, system);
        if (map_) map_->ChangeUnits(from, system);
        diagramChanged_ = true;
        RetranslateWidgets();
        Refresh();
    }
    // The menu checks are set even when the system did not change, so the menu always shows the
    // one chosen.
    actSI_->setChecked(system == TUnitSystem::SI);
    actIP_->setChecked(system == TUnitSystem::IP);
}

void TFMain::ChooseComposition(TComposition composition) {
    StoreComposition(paths_.userSettings, composition);
    // A composition only changes how values are shown: the texts are rebuilt from the cycle as it
    // stands, with no new computation.
    if (composition != CompositionInUse()) {
        ActionMessages messages(this);
        SetCompositionInUse(composition);
        // The points table and the diagram from what the cycle holds, computing nothing.
        flow_.RefreshTexts();
        diagramChanged_ = true;
        Refresh();
    }
    actWater_->setChecked(composition == TComposition::WaterFraction);
    actLiBr_->setChecked(composition == TComposition::LiBrPercent);
}

TFMain::~TFMain() = default;

// qobject_cast gives null when control c is not a line edit; TypeAndEnter and StepInput test for
// that.
QLineEdit* TFMain::Edit(C c) const { return qobject_cast<QLineEdit*>(widgets_[Index(c)]); }
QPushButton* TFMain::Button(C c) const { return qobject_cast<QPushButton*>(widgets_[Index(c)]); }

// --- the model into the widgets ----------------------------------------------------------

void TFMain::Refresh() {
    // Refresh copies the whole model state into the widgets after each action. Only the diagram
    // waits for its flag.
    setWindowTitle(QString::fromStdString(flow_.WindowTitle()));
    statusFile_->setText(QDir::toNativeSeparators(QString::fromStdString(ProjectFileText(flow_))));
    if (map_) map_->FollowMainWindow();
    actUndo_->setEnabled(flow_.CanUndo());
    actRedo_->setEnabled(flow_.CanRedo());
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const C c = static_cast<C>(i);
        const TControlState& st = flow_.Control(c);
        QWidget* w = widgets_[i];
        // Controls without a widget in this window have a null slot and are skipped.
        if (!w) continue;
        const QString text = QString::fromStdString(st.text);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // An unchanged text is left alone: the cursor stays where the user put it.
            if (edit->text() != text) {
                edit->setText(text);
                // Cursor at 0 so a long value shows its first digits.
                edit->setCursorPosition(0);
            }
            // Why the field is flagged; the models break their lines with a carriage return.
            QString hint = QString::fromStdString(st.hint);
            hint.replace(QChar('\r'), QChar('\n'));
            if (edit->toolTip() != hint) edit->setToolTip(hint);
            const FlagLook look = FlagLookOf(st);
            // styles_ remembers the look last applied to each field, so setStyleSheet runs only
            // when the look changes.
            if (styles_[i] != look) {
                edit->setStyleSheet(FlagStyleSheet(look));
                styles_[i] = look;
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setText(text);
            // A disabled button says why (Qt shows tooltips on disabled widgets).
            const QString hint = QString::fromStdString(st.hint);
            if (button->toolTip() != hint) button->setToolTip(hint);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        }
        w->setVisible(st.visible);
        w->setEnabled(st.enabled);
        // labels_[i] is the caption beside control i, if any; it is hidden together with the
        // control.
        if (QLabel* caption = labels_[i]) {
            caption->setText(QString::fromStdString(st.caption));
            caption->setVisible(st.visible);
        }
    }
    // The i-th check box shows the i-th item of CheckGroup1, so options_ must not have more
    // entries than that group.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const TCheckItem& item = flow_.CheckGroup1()[i];
        options_[i]->setText(QString::fromStdString(item.caption));
        options_[i]->setChecked(item.checked);
        options_[i]->setEnabled(item.enabled);
    }
    schematic_->SetPicture(flow_.Picture());
    // The points table is refilled while it is open (and when it opens).
    if (tab_->isVisible()) tab_->Remplir(flow_.PointsTable());
    if (secondLaw_->isVisible()) secondLaw_->Remplir();
    if (offDesign_ && offDesign_->isVisible()) offDesign_->Follow();
    if (diagramChanged_) {
        chart_->Draw(DiagramChart(flow_.Oldham()));
        diagramChanged_ = false;
    }
    // Last, because the panels shown or hidden above change the width the column needs.
    FitLeftColumn();
}

void TFMain::FitLeftColumn() {
    // Laid out afresh for the cycle shown: the panels just shown or hidden
    // have posted their new sizes; take them before measuring.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* left = leftScroll_->widget();
    // The two input panels take the same place: same height whichever is shown.
    QWidget* h2o = Widget(C::PanelCycleH2O);
    QWidget* nh3 = Widget(C::PanelCycleNH3);
    // The minima are cleared first so the heights measured are the panels' own and not those set
    // on the last pass.
    h2o->setMinimumHeight(0);
    nh3->setMinimumHeight(0);
    // For example, hints of 400 and 460 pixels give both panels a minimum of 460, so switching
    // cycles does not move what lies below.
    const int height = std::max(h2o->sizeHint().height(), nh3->sizeHint().height());
    h2o->setMinimumHeight(height);
    nh3->setMinimumHeight(height);
    left->layout()->activate();
    // As wide as this cycle's panels ask: no caption cut, no empty band left
    // by the other pair's wider panel.
    const int width = left->sizeHint().width() + leftScroll_->verticalScrollBar()->sizeHint().width();
    if (width != leftScroll_->minimumWidth()) leftScroll_->setMinimumWidth(width);
}

// --- handlers ------------------------------------------------------------------------------

void TFMain::OnSelect(int index) {
    // Choosing another cycle first offers to save changed inputs; Cancel keeps the current cycle.
    if (!MaybeSave()) return;
    ActionMessages messages(this);
    flow_.SelectCycle(index);
    Refresh();
}

// Each keystroke only records the text: nothing is computed, refreshed or gathered until Enter or
// the end of editing.
void TFMain::OnEdited(C c, const QString& text) { flow_.SetFieldText(c, text.toStdString()); }

void TFMain::OnEnter(C c) {
    ActionMessages messages(this);
    flow_.SetFieldText(c, Edit(c)->text().toStdString());
    // The reference field has a key handler of its own in the flow.
    if (c == C::LeditWRef1)
        flow_.LeditWRef1KeyPress('\r');
    else
        flow_.LeditKeyPress(c, '\r');
    Refresh();
}

void TFMain::OnQEvapDone() {
    QLineEdit* edit = Edit(C::LEditQEvap);
    // A read-only or disabled field is skipped, so leaving it changes nothing.
    if (edit->isReadOnly() || !flow_.EffectiveEnabled(C::LEditQEvap)) return;
    ActionMessages messages(this);
    flow_.TypeQEvap(edit->text().toStdString());
    Refresh();
}

void TFMain::OnButtonEq() {
    ActionMessages messages(this);
    flow_.ButtonEqClick();
    Refresh();
}

void TFMain::OnOption(int item, bool checked) {
    ActionMessages messages(this);
    flow_.CheckGroup1ItemClick(item, checked);
    Refresh();
}

// No messages are gathered and no Refresh is done: opening the table only fills and shows it.
void TFMain::OnButtonTab() {
    flow_.ButtonTabClick();
    tab_->Remplir(flow_.PointsTable());
    tab_->show();
    tab_->raise();
}

void TFMain::OnBtnCol() {
    ActionMessages messages(this);
    // When no column is returned, only the Refresh below runs.
    if (TColonne* column = flow_.BtnColClick()) {
        TFicheColonne window(this);
        window.Afficher(*column, flow_.DebitRef(), flow_.T0());
        // The column window lives on the stack for the duration of the modal run. FormClose and
        // BtnColClosed follow once it is closed, in that order.
        ExecModal(&window);
        window.FormClose();
        flow_.BtnColClosed();
    }
    Refresh();
}

void TFMain::OnBtnGAX() {
    ActionMessages messages(this);
    const TProfilGAX* profile = flow_.BtnGAXClick();
    // Without a profile the handler returns before making a window, and with no Refresh.
    if (!profile) return;
    auto* window = new TFProfilGAX(this);
    // The window deletes itself when closed, so nothing here keeps a pointer to it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetRecupRect(flow_.RecupRect());
    window->Tracer(*profile, flow_.DebitRef());
    ExecModal(window);
}

void TFMain::OnOptions() {
    ExecModal(pref_);
    // The preferences are read back however the window was closed.
    flow_.MenuOptionClick(pref_->Prefs());
    // T0 may have changed.
    if (secondLaw_->isVisible()) secondLaw_->Remplir();
}

void TFMain::OnAbout() { ExecModal(about_); }

void TFMain::OnStudy() {
    // The study window is made on first use; each later call restarts it from the cycle as it
    // stands.
    if (!study_) {
        study_ = new TStudyWindow(this);
        // A value chosen in the study is typed into the main field and entered, as if the user had
        // done it.
        study_->ApplyValue = [this](C c, const QString& text) { TypeAndEnter(c, text); };
    }
    study_->Start(flow_, pref_->Prefs());
    study_->show();
    study_->raise();
}

void TFMain::OnMap() {
    if (!map_) {
        map_ = new TPerformanceMapWindow(this);
        map_->ApplyValues = [this](C c1, const QString& t1, C c2, const QString& t2) {
            TypeBothAndEnter(c1, t1, c2, t2);
        };
    }
    map_->Start(flow_, pref_->Prefs());
    map_->show();
    map_->raise();
}

void TFMain::OnSecondLaw() {
    secondLaw_->Remplir();
    // The size is fitted only when the window is hidden, so a window the user resized keeps its
    // size while open.
    if (!secondLaw_->isVisible()) secondLaw_->adjustSize();
    secondLaw_->show();
    secondLaw_->raise();
    secondLaw_->activateWindow();
}

void TFMain::OnOffDesign() {
    if (!offDesign_) {
        offDesign_ = new TOffDesignWindow(flow_, pref_->Prefs(), this);
        offDesign_->ShowHelp = [this](const QString& keyword) { help_->ShowTopic(keyword); };
    }
    offDesign_->Start();
    offDesign_->show();
    offDesign_->raise();
    offDesign_->activateWindow();
}

void TFMain::TypeBothAndEnter(C c1, const QString& text1, C c2, const QString& text2) {
    QLineEdit* edit = Edit(c1);
    // A field without a widget, or one hidden by the cycle in use, takes nothing, and the second
    // value is then not typed either.
    if (!edit || !edit->isVisible()) return;
    // The first typed without Enter, so that the cycle is computed once, with both.
    edit->setText(text1);
    // The first text is recorded with SetFieldText and no Enter, so it only counts when the second
    // field's Enter computes the cycle.
    flow_.SetFieldText(c1, text1.toStdString());
    TypeAndEnter(c2, text2);
}

void TFMain::TypeAndEnter(C c, const QString& text) {
    QLineEdit* edit = Edit(c);
    if (!edit || !edit->isVisible()) return;
    edit->setText(text);
    OnEnter(c);
}

void TFMain::OnCalculette() {
    // On the window's own property model, captioned after the pair in force.
    const QString caption =
        flow_.Fluide() == TWorkingPair::NH3H2O ? QStringLiteral("NH3-H2O") : QStringLiteral("H2O-LiBr");
    // The calculator works on the flow's own property model. It deletes itself when closed.
    auto* calc = new TFCalculette(caption, flow_.FluidModel(), this);
    calc->setAttribute(Qt::WA_DeleteOnClose);
    ExecModal(calc);
}

// --- project files ---------------------------------------------------------------------------

QString TFMain::LastFolder() const {
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    const QString folder = s.value(QStringLiteral("Projects/folder")).toString();
    // The stored folder is used only if it exists; otherwise, or when none is stored, the home
    // folder.
    if (!folder.isEmpty() && QDir(folder).exists()) return folder;
    // Never a folder that is not there ("Documents" on a machine without one).
    return QDir::homePath();
}

void TFMain::RememberFolder(const QString& file) {
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    // The folder of the file, not the file itself, is what the next dialogs open in.
    s.setValue(QStringLiteral("Projects/folder"), QFileInfo(file).absolutePath());
}

void TFMain::AddRecentFile(const QString& file) {
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    std::vector<std::string> stored;
    for (const QString& f : s.value(QStringLiteral("Projects/recent")).toStringList()) stored.push_back(f.toStdString());
    // The stored list goes through TRecentFiles, which takes the file's absolute path; its result
    // replaces the stored list.
    TRecentFiles recent(stored);
    recent.Add(QFileInfo(file).absoluteFilePath().toStdString());
    QStringList list;
    for (const std::string& f : recent.Files()) list << QString::fromStdString(f);
    s.setValue(QStringLiteral("Projects/recent"), list);
}

void TFMain::FillRecentMenu() {
    recentMenu_->clear();
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    const QStringList files = s.value(QStringLiteral("Projects/recent")).toStringList();
    // An empty list shows a single disabled "(aucun)" entry, so the menu is never blank.
    if (files.isEmpty()) recentMenu_->addAction(QCoreApplication::translate("MainWindow", "(aucun)"))->setEnabled(false);
    int n = 0;
    for (const QString& f : files) {
        // The "&" makes the number a keyboard accelerator. The first file becomes "&1 " followed
        // by its path in native separators.
        const QString text = QStringLiteral("&%1 %2").arg(++n).arg(QDir::toNativeSeparators(f));
        recentMenu_->addAction(text, this, [this, f] {
            // The path is captured by value, and unsaved inputs are offered for saving before the
            // file is opened.
            if (MaybeSave()) OpenProject(f);
        });
    }
}

// --- exports ------------------------------------------------------------------------------------

QString TFMain::AskExport(const QString& title, const QString& suffix, const QString& filter,
                          QString* chosenFilter) {
    // Named after the project when there is one, in the folder used last.
    const std::filesystem::path& project = flow_.ProjectPath();
    // For example, a project "pump.v2.kvx" offers "pump.v2.pdf", since completeBaseName drops only
    // the last suffix; with no project the name is "kelvara.pdf".
    const QString base = project.empty()
                             ? QStringLiteral("kelvara")
                             : QFileInfo(QString::fromStdString(project.string())).completeBaseName();
    const TChosenFile chosen =
        ExportDialog(this, title, QDir(LastFolder()).filePath(base + QLatin1Char('.') + suffix), filter);
    // The filter is handed back even when the user cancelled; callers check the file first.
    if (chosenFilter) *chosenFilter = chosen.filter;
    if (chosen.file.isEmpty()) return {};
    RememberFolder(chosen.file);
    // A name with another format's extension writes nothing, and says so.
    ActionMessages messages(this);
    return ExportPath(chosen.file, suffix.toLatin1().constData());
}

void TFMain::OnReport() {
    const QString file = AskExport(QCoreApplication::translate("MainWindow", "Exporter le rapport"), QStringLiteral("pdf"),
                                   QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty()) return;
    ActionMessages messages(this);
    TReportExtras extras;
    extras.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    // The performance map, when one was computed and its run is over.
    if (map_) extras.mapCaption = map_->Model().Caption();
    // The second-law bars drawn apart from the window, which may be closed.
    TSecondLaw secondLaw;
    secondLaw.Remplir(flow_);
    TChartView bars;
    if (secondLaw.Computed()) bars.Draw(SecondLawChart(secondLaw));
    const std::vector<TReportPicture> pictures = ReportPictures(
        *chart_, flow_.Picture(), extras, map_ ? map_->Chart() : nullptr, secondLaw.Computed() ? &bars : nullptr);
    extras.plates = ReportPlateRows(flow_);
    const QString why = WriteReportPdf(file, QString::fromStdString(ReportHtml(flow_, extras)), pictures);
    // An empty reason means the PDF was written.
    if (!why.isEmpty()) ShowWriteFailure(file.toStdString(), why.toStdString());
}

void TFMain::OnPointsCsv() {
    QString filter;
    const QString file = AskExport(QCoreApplication::translate("MainWindow", "Exporter les points"), QStringLiteral("csv"),
                                   CsvFilters(), &filter);
    if (file.isEmpty()) return;
    ActionMessages messages(this);
    WriteCsvExport({file, filter}, flow_.PointsTable().Csv());
}

void TFMain::OnOpen() {
    if (!MaybeSave()) return;
    const QString file = Dialogs.open(this, LastFolder());
    if (file.isEmpty()) return;
    OpenProject(file);
}

bool TFMain::OpenProject(const QString& file) {
    // The folder is remembered even when opening fails.
    RememberFolder(file);
    bool opened = false;
    {
        // The block ends the gathering, so the messages of the opening are shown before the recent
        // list is touched.
        ActionMessages messages(this);
        opened = flow_.MenuOpenClick(file.toStdString());
        Refresh();
    }
    if (opened) {
        AddRecentFile(file);
    } else {
        // A file that cannot be opened leaves the recent files.
        QSettings s(paths_.userSettings, QSettings::IniFormat);
        QStringList list = s.value(QStringLiteral("Projects/recent")).toStringList();
        // Removed by the absolute path, the form in which AddRecentFile stores it, so the entry
        // matches.
        list.removeAll(QFileInfo(file).absoluteFilePath());
        s.setValue(QStringLiteral("Projects/recent"), list);
    }
    return opened;
}

void TFMain::OnSave() {
    // To the project's own file once it has one; the first time, as "Enregistrer sous…".
    const std::filesystem::path& current = flow_.ProjectPath();
    // A project without a path has never been saved; OnSaveAs asks for one.
    if (current.empty()) {
        OnSaveAs();
        return;
    }
    SaveTo(QString::fromStdString(current.string()));
}

void TFMain::OnSaveAs() {
    const QString file = Dialogs.save(this, LastFolder());
    if (!file.isEmpty()) SaveTo(file);
}

bool TFMain::SaveTo(QString file) {
    // "pump" becomes "pump.kvx", while a name with any suffix, such as "pump.txt", is kept as
    // typed.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".kvx");
    RememberFolder(file);
    bool saved = false;
    {
        ActionMessages messages(this);
        saved = flow_.MenuEnregistrerClick(file.toStdString());
    }
    if (saved) AddRecentFile(file);
    // Refresh runs whether or not saving worked, so the title and status bar show the file and
    // state now in force.
    Refresh();
    return saved;
}

bool TFMain::MaybeSave() {
    // True means the caller may go on. It returns at once when nothing changed, and otherwise
    // after saving or discarding; Cancel or a failed save returns false.
    if (!flow_.Modified()) return true;
    const std::filesystem::path& current = flow_.ProjectPath();
    const QString name = current.empty() ? QCoreApplication::translate("MainWindow", "ce projet")
                                         : QCoreApplication::translate("MainWindow", "« %1 »").arg(QString::fromStdString(current.filename().string()));
    switch (AskUnsaved(this, name)) {
        case TUnsaved::Discard: return true;
        case TUnsaved::Cancel: return false;
        case TUnsaved::Save: break;
    }
    if (current.empty()) {
        const QString file = Dialogs.save(this, LastFolder());
        // A cancelled save dialog returns false, so the action that asked gives up as with Cancel.
        return !file.isEmpty() && SaveTo(file);
    }
    return SaveTo(QString::fromStdString(current.string()));
}

// --- live inputs ------------------------------------------------------------------------------

void TFMain::StepInput(C c, int steps, bool large) {
    QLineEdit* edit = Edit(c);
    // Zero steps, such as a wheel turned less than one notch, does nothing and gathers nothing.
    if (!edit || steps == 0) return;
    ActionMessages messages(this);
    // The field's text is recorded first, so a value typed but not entered is the one stepped.
    flow_.SetFieldText(c, edit->text().toStdString());
    flow_.StepField(c, steps, large);
    Refresh();
}

namespace {
bool IsUndoKey(const QKeyEvent* key) { return key->matches(QKeySequence::Undo); }
bool IsRedoKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Redo) || (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
}
}  // namespace

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    C c{};
    bool input = false;
    // The control of a watched line edit is found by searching widgets_. Only controls for which
    // InputFieldOf is true get the keys and the wheel below.
    if (edit)
        for (std::size_t i = 0; i < kControlCount; ++i)
            if (widgets_[i] == edit && InputFieldOf(static_cast<C>(i))) {
                c = static_cast<C>(i);
                input = true;
            }
    if (input) {
        switch (event->type()) {
            case QEvent::ShortcutOverride: {
                // Ctrl+Z / Ctrl+Y in a field are the window's undo and redo, taken
                // here as keys (below) rather than by the field for its own text.
                if (IsUndoKey(static_cast<QKeyEvent*>(event)) || IsRedoKey(static_cast<QKeyEvent*>(event))) {
                    // Accepting the override makes the key arrive as a KeyPress, rather than being
                    // used by the field to undo its own text.
                    event->accept();
                    return true;
                }
                break;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (IsUndoKey(key) || IsRedoKey(key)) {
                    (IsUndoKey(key) ? actUndo_ : actRedo_)->trigger();
                    return true;
                }
                if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                    // Up steps by +1 and Down by -1; Shift asks for the large step.
                    StepInput(c, key->key() == Qt::Key_Up ? 1 : -1, key->modifiers() & Qt::ShiftModifier);
                    return true;
                }
                break;
            }
            case QEvent::Wheel: {
                auto* wheel = static_cast<QWheelEvent*>(event);
                // One step per notch (120 eighths of a degree); a fine wheel adds up.
                wheelRest_ += wheel->angleDelta().y();
                const int steps = wheelRest_ / 120;
                wheelRest_ -= steps * 120;
                StepInput(c, steps, wheel->modifiers() & Qt::ShiftModifier);
                // The wheel event is consumed even when steps is 0, so turning it over a field
                // never scrolls the column.
                return true;
            }
            default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- help ------------------------------------------------------------------------------------

QString TFMain::HelpKeyword(QWidget* w) {
    // Walks from w up through its parents and returns the first non-empty helpKeyword property. A
    // null w, or no keyword anywhere, gives an empty keyword, which shows the top of the help.
    for (; w; w = w->parentWidget()) {
        const QString keyword = w->property("helpKeyword").toString();
        if (!keyword.isEmpty()) return keyword;
    }
    return {};
}

void TFMain::ShowHelpFor(QWidget* w) { help_->ShowTopic(HelpKeyword(w)); }

void TFMain::OnHelpKey() {
    // The panel holding the keyboard focus, else the one under the mouse.
    QWidget* w = QApplication::focusWidget();
    // When the focus widget and its parents carry no keyword, the widget under the mouse is used
    // instead.
    if (HelpKeyword(w).isEmpty()) w = QApplication::widgetAt(QCursor::pos());
    ShowHelpFor(w);
}

// --- size and place --------------------------------------------------------------------------

void TFMain::RestoreGeometry() {
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    // Stored geometry is used when it restores; otherwise, as when none was stored, the default
    // size below applies.
    if (restoreGeometry(s.value(QStringLiteral("Window/geometry")).toByteArray())) return;
    // The designed size, within the screen, centred.
    QSize size(1372, 686 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        size = size.boundedTo(avail.size() - QSize(16, 40));
        resize(size);
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    } else {
        resize(size);
    }
}

void TFMain::keyPressEvent(QKeyEvent* event) {
    // F1 reaches the window from whichever field has the focus (fields do not take it).
    if (event->key() == Qt::Key_F1) {
        OnHelpKey();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFMain::closeEvent(QCloseEvent* event) {
    if (!MaybeSave()) {
        // Cancel in MaybeSave keeps the window open and saves no geometry.
        event->ignore();
        return;
    }
    QSettings s(paths_.userSettings, QSettings::IniFormat);
    s.setValue(QStringLiteral("Window/geometry"), saveGeometry());
    // The help, table and second-law windows are closed with the main window, as is the off-design
    // window when it exists.
    help_->close();
    tab_->close();
    secondLaw_->close();
    if (offDesign_) offDesign_->close();
    QMainWindow::closeEvent(event);
}

}  // namespace kelvara::ui
