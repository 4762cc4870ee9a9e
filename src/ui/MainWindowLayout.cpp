// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets and menus of the main window, arranged as designed: input,
// control and result panels on the left, the schematic and the buttons in the
// middle, the diagram on the right taking whatever room the window gives.

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include "mainwindow/CycleTable.h"
#include "ui/FieldWidth.h"
#include "ui/GuiMessages.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/SchematicView.h"
#include "ui/charts/ChartView.h"

namespace kelvara::ui {

namespace {
// Fixed widths in pixels. Result and control fields only start from these: fitNumbers widens them
// further when the font needs it. Input fields keep kInputWidth exactly.
constexpr int kInputWidth = 64;    // input fields
constexpr int kResultWidth = 80;   // duties and flows
// The control panel's fields must also hold a warning text such as "Cristallisation !", so they
// are wider than the result fields.
constexpr int kControlWidth = 104; // control panel: room for "Cristallisation !"
// Vertical gap between grid rows. The loose grid in the ammonia-water panel sets it by hand, so
// its rows match the other grids.
constexpr int kRowSpacing = 2;


// A framed panel whose "helpKeyword" property holds its help anchor. RetranslateWidgets finds
// panels by this property to give them the F1 tooltip, so every panel built here needs a non-empty
// keyword.
QFrame* Panel(const char* name, const char* keyword, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setProperty("helpKeyword", QString::fromLatin1(keyword));
    return panel;
}

// A grid installed on parent with the shared margins (8 and 6 pixels) and row spacing, so all
// panels line up.
QGridLayout* Grid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(kRowSpacing);
    grid->setHorizontalSpacing(6);
    return grid;
}

// A caption label in the bold version of its own font. Its text is set later, in
// RetranslateWidgets.
QLabel* Title(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}
}  // namespace

// Builds three columns: the scrolling panels, the schematic with its buttons, and the diagram.
// Each control's widget and caption go into widgets_ and labels_ at Index(c), which is how Edit,
// Button, Widget and Refresh find them. Hidden-state fields keep their size so panels never
// reflow.
void TFMain::BuildWidgets() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(8, 8, 8, 4);
    columns->setSpacing(10);

    // One labelled field: caption in its own cell so that the fields line up,
    // before the field or (captionAfter) after it.
    auto field = [this](C c, QWidget* parent, QGridLayout* grid, int row, int col, int width,
                        Qt::Alignment captionAlign = Qt::AlignLeft, bool captionAfter = false) {
        // The object name comes from ControlName(c). The caption gets the same name plus "Label",
        // so both can be found by name.
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(Q(ControlName(c)));
        edit->setFixedWidth(width);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* label = new QLabel(parent);
        label->setObjectName(Q(ControlName(c)) + QStringLiteral("Label"));
        // Being the field's buddy lets the caption's mnemonic, if it has one, move focus to the
        // field.
        label->setBuddy(edit);
        // With captionAfter the two cells swap. For example, Reflux placed at column 3 puts its
        // field in column 3 and its caption in column 4.
        grid->addWidget(label, row, captionAfter ? col + 1 : col, captionAlign | Qt::AlignVCenter);
        grid->addWidget(edit, row, captionAfter ? col : col + 1);
        // A hidden field keeps its place, as in the designed window: the panels do
        // not reflow from one cycle to the next.
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(label)}) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
        // Any later call for the same control overwrites these slots. Each control is therefore
        // built exactly once.
        widgets_[Index(c)] = edit;
        labels_[Index(c)] = label;
        return edit;
    };
    // An input field reports only typing by the user. textEdited is not sent when Refresh sets the
    // text programmatically, so writing results back never looks like a new edit.
    auto input = [&](C c, QWidget* parent, QGridLayout* grid, int row, int col) {
        QLineEdit* edit = field(c, parent, grid, row, col, kInputWidth);
        connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& t) { OnEdited(c, t); });
        // Enter is what makes the flow compute. Typing alone only hands the text to OnEdited.
        connect(edit, &QLineEdit::returnPressed, this, [this, c] { OnEnter(c); });
        // The window's eventFilter sees this field's key and wheel events: stepping with Up/Down
        // or the wheel, and window-level undo on Ctrl+Z or Ctrl+Y. Only fields built through input
        // get this.
        edit->installEventFilter(this);
    };
    // The longest number the flow writes into a field (TMainFlow::kFieldChars
    // characters, in exponent form past them), in its widest glyphs.
    const QString widest[] = {QString(static_cast<qsizetype>(TMainFlow::kFieldChars), QLatin1Char('8')),
                              QStringLiteral("-8.888e+88")};
    // Wide enough for any number the flow writes, whatever the font: never cut.
    auto fitNumbers = [&](QLineEdit* edit, int width) {
        // The width can grow but never shrink below the one passed in. With kResultWidth 80 and a
        // font in which the ten-character exponent sample needs 86 pixels, the field becomes 86
        // pixels wide.
        for (const QString& w : widest) width = std::max(width, WidthToShow(edit, w));
        edit->setFixedWidth(width);
    };
    // A result field: laid out like an input and widened for the longest number, but with no
    // signal connections and no event filter.
    auto output = [&](C c, QWidget* parent, QGridLayout* grid, int row, int col, int width,
                      Qt::Alignment captionAlign = Qt::AlignLeft, bool captionAfter = false) {
        QLineEdit* edit = field(c, parent, grid, row, col, width, captionAlign, captionAfter);
        fitNumbers(edit, width);
        // Results are read, selected and copied, not typed; Tab skips them.
        edit->setReadOnly(true);
        // With ClickFocus a mouse click can still focus the field to select text, while Tab passes
        // it by.
        edit->setFocusPolicy(Qt::ClickFocus);
    };

    // --- left: the three panels ------------------------------------------------------
    auto* scroll = new QScrollArea(central);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* left = new QWidget(scroll);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(6);

    // Water-lithium bromide inputs: the BP column, and the HP column beside it.
    QFrame* h2o = Panel("PanelCycleH2O", "html/singleeffect.html#Def", left);
    // Registered under its control so that Widget(C::PanelCycleH2O) returns it, like every other
    // control.
    widgets_[Index(C::PanelCycleH2O)] = h2o;
    {
        QGridLayout* g = Grid(h2o);
        QLabel* label3 = Title(h2o);
        label3->setObjectName(QStringLiteral("Label3"));
        // Label3 sits in column 1, above the BP fields. Fields given column 0 put their caption in
        // 0 and the edit in 1. Label4 sits in column 3 above the HP fields, which are given column
        // 2.
        g->addWidget(label3, 0, 1, Qt::AlignHCenter);
        auto* label4 = Title(h2o);
        label4->setObjectName(QStringLiteral("Label4"));
        g->addWidget(label4, 0, 3, Qt::AlignHCenter);
        // Unlike Label3, Label4 is a control with its own slot, so the flow's state can reach it
        // through Widget. Label3 is reached only by name, in RetranslateWidgets.
        widgets_[Index(C::Label4)] = label4;
        input(C::LeditTEvap, h2o, g, 1, 0);
        input(C::LeditTCond, h2o, g, 2, 0);
        input(C::LeditTCond_HP, h2o, g, 2, 2);
        input(C::LeditTAbs, h2o, g, 3, 0);
        input(C::LeditTDes, h2o, g, 4, 0);
        input(C::LeditTDes_HP, h2o, g, 4, 2);
        input(C::LeditEff, h2o, g, 5, 0);
        input(C::LeditEff_HP, h2o, g, 5, 2);
        input(C::LeditRdtPompe, h2o, g, 6, 0);
        input(C::LeditRdtPompe_HP, h2o, g, 6, 2);
        // Column 4 is empty and takes any extra width, so the HP column stays next to the BP one.
        g->setColumnStretch(4, 1);
    }
    leftLayout->addWidget(h2o);

    // Ammonia-water inputs: temperatures, exchanger efficiencies, pump, purity, options.
    QFrame* nh3 = Panel("PanelCycleNH3", "html/singleeffect.html#Def", left);
    widgets_[Index(C::PanelCycleNH3)] = nh3;
    {
        auto* row = new QHBoxLayout(nh3);
        row->setContentsMargins(6, 4, 6, 4);
        row->setSpacing(8);
        // "Panel3" and "Panel4" are looked up by name in RetranslateWidgets to set their titles.
        // If one is renamed, that lookup skips it silently.
        auto* temps = new QGroupBox(nh3);
        temps->setObjectName(QStringLiteral("Panel3"));
        QGridLayout* gt = Grid(temps);
        input(C::LeditTEvap1, temps, gt, 0, 0);
        input(C::LeditDTEvap, temps, gt, 1, 0);
        input(C::LeditTCond1, temps, gt, 2, 0);
        input(C::LeditTAbs1, temps, gt, 3, 0);
        input(C::LeditTDes1, temps, gt, 4, 0);
        // An empty stretching row pushes the temperature fields to the top of their box when the
        // right-hand side is taller.
        gt->setRowStretch(5, 1);
        row->addWidget(temps);

        auto* right = new QVBoxLayout;
        right->setSpacing(3);
        auto* effs = new QGroupBox(nh3);
        effs->setObjectName(QStringLiteral("Panel4"));
        QGridLayout* ge = Grid(effs);
        input(C::LeditEff_LV, effs, ge, 0, 0);
        input(C::LeditEff_Sol, effs, ge, 1, 0);
        right->addWidget(effs);
        // This grid has no widget of its own. Its fields are parented to nh3 but laid out in the
        // right-hand column under the efficiency box.
        auto* rest = new QGridLayout;
        rest->setContentsMargins(8, 0, 8, 0);
        rest->setVerticalSpacing(kRowSpacing);
        input(C::LeditRdtPompe1, nh3, rest, 0, 0);
        input(C::LeditWRef1, nh3, rest, 1, 0);
        right->addLayout(rest);
        auto* group = new QGroupBox(nh3);
        group->setObjectName(QStringLiteral("CheckGroup1"));
        auto* gl = new QVBoxLayout(group);
        gl->setContentsMargins(8, 4, 8, 4);
        gl->setSpacing(2);
        // The two option boxes are reached through Option(i) by the same index i that OnOption
        // receives.
        for (int i = 0; i < 2; ++i) {
            auto* box = new QCheckBox(group);
            box->setObjectName(QStringLiteral("CheckGroup1Item%1").arg(i));
            // clicked, not toggled, is sent only on user action. Refresh can set the check state
            // without calling OnOption again.
            connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { OnOption(i, checked); });
            gl->addWidget(box);
            options_[static_cast<std::size_t>(i)] = box;
        }
        right->addWidget(group);
        row->addLayout(right);
    }
    leftLayout->addWidget(nh3);

    // Control panel: the feasibility quantities and the COP.
    QFrame* control = Panel("PanelControl", "html/singleeffect.html#Pp", left);
    widgets_[Index(C::PanelControl)] = control;
    {
        QGridLayout* g = Grid(control);
        output(C::LEditDT1, control, g, 0, 0, kControlWidth);
        // DT2 given column 2 takes cells 2 and 3, with its caption right-aligned against its
        // field. ButtonEq later takes cell (4,3) below these HP-side fields.
        output(C::LEditDT2, control, g, 0, 2, kControlWidth, Qt::AlignRight);
        output(C::LEditRC, control, g, 1, 0, kControlWidth);
        output(C::LEditRC_HP, control, g, 1, 2, kControlWidth, Qt::AlignRight);
        output(C::LEditPinchAbs_Cond, control, g, 2, 0, kControlWidth);
        output(C::LEditBilan, control, g, 3, 0, kControlWidth);
        output(C::LEditCOP, control, g, 4, 0, kControlWidth);
        auto* eq = new QPushButton(control);
        eq->setObjectName(QStringLiteral("ButtonEq"));
        eq->setMinimumWidth(110);
        connect(eq, &QPushButton::clicked, this, [this] { OnButtonEq(); });
        g->addWidget(eq, 4, 3);
        widgets_[Index(C::ButtonEq)] = eq;
        // Extra width goes to an empty last column: the HP fields stay beside the BP ones.
        g->setColumnStretch(4, 1);
        // The COP is the panel's headline value. It is drawn in a bold copy of the field's own
        // font.
        QFont bold = Edit(C::LEditCOP)->font();
        bold.setBold(true);
        Edit(C::LEditCOP)->setFont(bold);
    }
    leftLayout->addWidget(control);

    // Result panel: duties in kW, flows in kg/s.
    QFrame* res = Panel("PanelCycleRes", "html/singleeffect.html#Res", left);
    widgets_[Index(C::PanelCycleRes)] = res;
    {
        QGridLayout* g = Grid(res);
        auto* label1 = Title(res);
        label1->setObjectName(QStringLiteral("Label1"));
        g->addWidget(label1, 0, 0, 1, 2);
        // The evaporator duty is typed: it takes effect on Enter or when the field is left.
        QLineEdit* qevap = field(C::LEditQEvap, res, g, 1, 0, kResultWidth);
        fitNumbers(qevap, kResultWidth);
        // editingFinished fires both on Enter and when focus leaves the field. OnQEvapDone
        // therefore runs once per finished edit, not per keystroke.
        connect(qevap, &QLineEdit::editingFinished, this, [this] { OnQEvapDone(); });
        output(C::LEditQAbs, res, g, 2, 0, kResultWidth);
        output(C::LEditQCond, res, g, 3, 0, kResultWidth);
        output(C::LEditQCond_HP, res, g, 3, 2, kResultWidth, Qt::AlignRight);
        output(C::LEditQdes, res, g, 4, 0, kResultWidth);
        output(C::LEditQDes_HP, res, g, 4, 2, kResultWidth, Qt::AlignRight);
        output(C::LEditQHX_BP, res, g, 5, 0, kResultWidth);
        output(C::LEditQHX_HP, res, g, 5, 2, kResultWidth, Qt::AlignRight);
        output(C::LEditWp, res, g, 6, 0, kResultWidth);
        output(C::LEditWp_HP, res, g, 6, 2, kResultWidth, Qt::AlignRight);
        auto* label2 = Title(res);
        label2->setObjectName(QStringLiteral("Label2"));
        // The flow title spans columns 0–1 of row 7. Rows 8 to 11 below it hold the flows.
        g->addWidget(label2, 7, 0, 1, 2);
        output(C::LEditFlowRef, res, g, 8, 0, kResultWidth);
        output(C::LEditFlowPauvre, res, g, 9, 0, kResultWidth);
        output(C::LEditFlowPauvre_HP, res, g, 9, 2, kResultWidth, Qt::AlignRight);
        output(C::LEditFlowRiche, res, g, 10, 0, kResultWidth);
        output(C::LEditFlowRiche_HP, res, g, 10, 2, kResultWidth, Qt::AlignRight);
        output(C::LEditFlowRef_BP, res, g, 11, 0, kResultWidth);
        output(C::LEditFlowRef_HP, res, g, 11, 2, kResultWidth, Qt::AlignRight);
        // "Reflux" beside the refrigerant flow, its label on the right.
        output(C::LEditReflux, res, g, 8, 3, kResultWidth, Qt::AlignLeft, true);
        // The stretch is in column 5, past the Reflux caption in column 4. Stretching column 4
        // instead would push that caption away from its field.
        g->setColumnStretch(5, 1);
    }
    leftLayout->addWidget(res);
    leftLayout->addStretch(1);
    scroll->setWidget(left);
    leftScroll_ = scroll;
    // Stretch factor 0 for the left and middle columns; only the diagram column below gets 1, so
    // it alone takes the extra room.
    columns->addWidget(scroll, 0);

    // --- middle: the schematic and the buttons -----------------------------------------
    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    // The fixed 40-pixel gap sets where the schematic starts below the top of the window.
    middle->addSpacing(40);
    auto* pictureFrame = new QFrame(central);
    pictureFrame->setObjectName(QStringLiteral("Image1"));
    pictureFrame->setFrameShape(QFrame::StyledPanel);
    auto* pictureLayout = new QVBoxLayout(pictureFrame);
    pictureLayout->setContentsMargins(1, 1, 1, 1);
    schematic_ = new SchematicView(pictureFrame);
    pictureLayout->addWidget(schematic_);
    middle->addWidget(pictureFrame, 0, Qt::AlignHCenter);
    middle->addSpacing(24);
    // Each middle button has the same fixed size and is centred. It is registered under its
    // control so that Button(c) finds it.
    auto button = [&](C c, auto handler) {
        auto* b = new QPushButton(central);
        b->setObjectName(Q(ControlName(c)));
        b->setFixedSize(170, 25);
        connect(b, &QPushButton::clicked, this, handler);
        middle->addWidget(b, 0, Qt::AlignHCenter);
        widgets_[Index(c)] = b;
    };
    button(C::ButtonTab, [this] { OnButtonTab(); });
    button(C::BtnCol, [this] { OnBtnCol(); });
    button(C::BtnGAX, [this] { OnBtnGAX(); });
    // Kept from the design, hidden and disabled: nothing shows them.
    button(C::ButtonCalc, [] {});
    button(C::Button1, [] {});
    middle->addStretch(1);
    columns->addLayout(middle, 0);

    // --- right: the diagram ----------------------------------------------------------------
    auto* chartArea = new QFrame(central);
    chartArea->setObjectName(QStringLiteral("Chart1"));
    chartArea->setFrameShape(QFrame::StyledPanel);
    chartArea->setMinimumSize(360, 360);
    // A white background behind the chart view. Without autoFillBackground the palette colour
    // would not be painted.
    chartArea->setAutoFillBackground(true);
    QPalette white = chartArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    chartArea->setPalette(white);
    auto* chartLayout = new QVBoxLayout(chartArea);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chart_ = new TChartView(chartArea);
    chart_->setObjectName(QStringLiteral("Chart1View"));
    chartLayout->addWidget(chart_);
    // Stretch factor 1: every pixel of width the window gains goes to the diagram.
    columns->addWidget(chartArea, 1);

    // The status bar label takes the bar's whole width (stretch 1). statusFile_ keeps it for the
    // project file's name.
    statusFile_ = new QLabel(this);
    statusFile_->setObjectName(QStringLiteral("StatusFile"));
    statusBar()->addWidget(statusFile_, 1);
}

// Every action is created with an empty text. RetranslateMenus, called at the end, fills them in,
// so it must run only after all the pointers it uses exist.
void TFMain::BuildMenus() {
    // Texts are set by RetranslateMenus, again at each change of language.
    fileMenu_ = menuBar()->addMenu(QString());
    QMenu* file = fileMenu_;
    actOpen_ = file->addAction(QString(), this, [this] { OnOpen(); });
    actOpen_->setShortcut(QKeySequence::Open);
    recentMenu_ = file->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("MenuRecent"));
    // The recent-files submenu is rebuilt each time it is about to open, so it always shows the
    // current list.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    actSave_ = file->addAction(QString(), this, [this] { OnSave(); });
    actSave_->setShortcut(QKeySequence::Save);
    actSaveAs_ = file->addAction(QString(), this, [this] { OnSaveAs(); });
    // Not QKeySequence::SaveAs: outside a few desktops it is no key at all.
    actSaveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    actReport_ = file->addAction(QString(), this, [this] { OnReport(); });
    actCsv_ = file->addAction(QString(), this, [this] { OnPointsCsv(); });
    file->addSeparator();
    actOptions_ = file->addAction(QString(), this, [this] { OnOptions(); });
    languageMenu_ = file->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("MenuLanguage"));
    // An exclusive group keeps exactly one language checked. The same is done below for units and
    // composition.
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    // Each language is named in its own words, whatever the language in force.
    actFrench_ = languageMenu_->addAction(QStringLiteral("Français"));
    actEnglish_ = languageMenu_->addAction(QStringLiteral("English"));
    for (QAction* a : {actFrench_, actEnglish_}) {
        a->setCheckable(true);
        languages->addAction(a);
    }
    // triggered fires only from the menu. The check marks that RetranslateMenus sets do not call
    // ChooseLanguage back.
    connect(actFrench_, &QAction::triggered, this, [this] { ChooseLanguage(TLanguage::French); });
    connect(actEnglish_, &QAction::triggered, this, [this] { ChooseLanguage(TLanguage::English); });
    // The units of every number shown and typed; the numbers underneath stay the same.
    unitsMenu_ = file->addMenu(QString());
    unitsMenu_->setObjectName(QStringLiteral("MenuUnits"));
    auto* units = new QActionGroup(this);
    units->setExclusive(true);
    // "SI" and "IP" are the systems' names in every language.
    actSI_ = unitsMenu_->addAction(QStringLiteral("SI"));
    actIP_ = unitsMenu_->addAction(QStringLiteral("IP"));
    for (QAction* a : {actSI_, actIP_}) {
        a->setCheckable(true);
        units->addAction(a);
    }
    connect(actSI_, &QAction::triggered, this, [this] { ChooseUnits(TUnitSystem::SI); });
    connect(actIP_, &QAction::triggered, this, [this] { ChooseUnits(TUnitSystem::IP); });
    // How a water-lithium bromide composition is shown; the models keep their % LiBr.
    compositionMenu_ = file->addMenu(QString());
    compositionMenu_->setObjectName(QStringLiteral("MenuComposition"));
    auto* compositions = new QActionGroup(this);
    compositions->setExclusive(true);
    actWater_ = compositionMenu_->addAction(QString());
    actLiBr_ = compositionMenu_->addAction(QString());
    for (QAction* a : {actWater_, actLiBr_}) {
        a->setCheckable(true);
        compositions->addAction(a);
    }
    connect(actWater_, &QAction::triggered, this, [this] { ChooseComposition(TComposition::WaterFraction); });
    connect(actLiBr_, &QAction::triggered, this, [this] { ChooseComposition(TComposition::LiBrPercent); });
    file->addSeparator();
    actQuit_ = file->addAction(QString(), this, [this] { close(); });
    actQuit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    editMenu_ = menuBar()->addMenu(QString());
    actUndo_ = editMenu_->addAction(QString(), this, [this] {
        // The ActionMessages object lives until the lambda returns, so it spans both the flow call
        // and the Refresh after it. The same pattern is used for Redo and Defaults.
        ActionMessages messages(this);
        flow_.Undo();
        Refresh();
    });
    actUndo_->setShortcut(QKeySequence::Undo);
    actRedo_ = editMenu_->addAction(QString(), this, [this] {
        ActionMessages messages(this);
        flow_.Redo();
        Refresh();
    });
    // Ctrl+Y comes first and is always bound. The platform's own Redo key is added as a second
    // shortcut.
    actRedo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});

    cycleMenu_ = menuBar()->addMenu(QString());
    QMenu* cycle = cycleMenu_;
    // The working pairs and GAX are names, the same in every language.
    QMenu* libr = cycle->addMenu(QStringLiteral("H2O-LiBr"));
    // Each cycle action stores its index in cycleActions_, and OnSelect receives the same index.
    // RetranslateMenus names the actions by these indices, so a change to the numbering here must
    // be matched there.
    auto entry = [this](QMenu* menu, int index) {
        QAction* a = menu->addAction(QString(), this, [this, index] { OnSelect(index); });
        cycleActions_[static_cast<std::size_t>(index)] = a;
    };
    entry(libr, 0);
    doubleEffectMenu_ = libr->addMenu(QString());
    entry(doubleEffectMenu_, 1);
    entry(doubleEffectMenu_, 2);
    entry(doubleEffectMenu_, 3);
    QMenu* nh3 = cycle->addMenu(QStringLiteral("NH3-H2O"));
    entry(nh3, 4);
    entry(nh3, 5);
    // Listed but disabled and given no slot, so choosing it does nothing.
    actCompression_ = nh3->addAction(QString());
    actCompression_->setEnabled(false);

    cycle->addSeparator();
    actDefaults_ = cycle->addAction(QString(), this, [this] {
        ActionMessages messages(this);
        flow_.MenuDefaultsClick();
        Refresh();
    });

    toolsMenu_ = menuBar()->addMenu(QString());
    actCalc_ = toolsMenu_->addAction(QString(), this, [this] { OnCalculette(); });
    actStudy_ = toolsMenu_->addAction(QString(), this, [this] { OnStudy(); });
    actMap_ = toolsMenu_->addAction(QString(), this, [this] { OnMap(); });
    actSecondLaw_ = toolsMenu_->addAction(QString(), this, [this] { OnSecondLaw(); });
    actOffDesign_ = toolsMenu_->addAction(QString(), this, [this] { OnOffDesign(); });

    helpMenu_ = menuBar()->addMenu(QString());
    actAbout_ = helpMenu_->addAction(QString(), this, [this] { OnAbout(); });
    // With nullptr, ShowHelpFor opens the help at its top rather than at a panel's keyword.
    actHelp_ = helpMenu_->addAction(QString(), this, [this] { ShowHelpFor(nullptr); });

    RetranslateMenus();
}

// The menus' texts go through the context "MainWindow" (a tr() of this class would carry its
// namespace, which lupdate does not follow).
void TFMain::RetranslateMenus() {
    // Each call reads the translation in force at that moment. The function therefore serves both
    // the first build and every change of language.
    fileMenu_->setTitle(QCoreApplication::translate("MainWindow", "Fichier"));
    actOpen_->setText(QCoreApplication::translate("MainWindow", "Ouvrir"));
    recentMenu_->setTitle(QCoreApplication::translate("MainWindow", "Fichiers récents"));
    actSave_->setText(QCoreApplication::translate("MainWindow", "Enregistrer"));
    actSaveAs_->setText(QCoreApplication::translate("MainWindow", "Enregistrer sous…"));
    actReport_->setText(QCoreApplication::translate("MainWindow", "Exporter le rapport…"));
    actCsv_->setText(QCoreApplication::translate("MainWindow", "Exporter les points (CSV)…"));
    actOptions_->setText(QCoreApplication::translate("MainWindow", "Options"));
    languageMenu_->setTitle(QCoreApplication::translate("MainWindow", "Langue"));
    // Check marks are set from the language, units and composition in use. At start-up and after a
    // failed change, the menus show what is actually in force.
    actFrench_->setChecked(CurrentLanguage() == TLanguage::French);
    actEnglish_->setChecked(CurrentLanguage() == TLanguage::English);
    unitsMenu_->setTitle(QCoreApplication::translate("MainWindow", "Unités"));
    actSI_->setChecked(UnitSystemInUse() == TUnitSystem::SI);
    actIP_->setChecked(UnitSystemInUse() == TUnitSystem::IP);
    compositionMenu_->setTitle(QCoreApplication::translate("MainWindow", "Composition H2O-LiBr"));
    actWater_->setText(QCoreApplication::translate("MainWindow", "Fraction massique d'eau (kg H2O/kg)"));
    actLiBr_->setText(QCoreApplication::translate("MainWindow", "Pourcentage massique de LiBr (% LiBr)"));
    actWater_->setChecked(CompositionInUse() == TComposition::WaterFraction);
    actLiBr_->setChecked(CompositionInUse() == TComposition::LiBrPercent);
    actQuit_->setText(QCoreApplication::translate("MainWindow", "Quitter"));

    editMenu_->setTitle(QCoreApplication::translate("MainWindow", "Edition"));
    actUndo_->setText(QCoreApplication::translate("MainWindow", "Annuler"));
    actRedo_->setText(QCoreApplication::translate("MainWindow", "Rétablir"));

    cycleMenu_->setTitle(QCoreApplication::translate("MainWindow", "Cycle"));
    cycleActions_[0]->setText(QCoreApplication::translate("MainWindow", "Simple Effet"));
    doubleEffectMenu_->setTitle(QCoreApplication::translate("MainWindow", "Double Effet"));
    cycleActions_[1]->setText(QCoreApplication::translate("MainWindow", "Parallèle"));
    cycleActions_[2]->setText(QCoreApplication::translate("MainWindow", "Serie HP-MP"));
    cycleActions_[3]->setText(QCoreApplication::translate("MainWindow", "Serie MP-HP"));
    cycleActions_[4]->setText(QCoreApplication::translate("MainWindow", "Simple Effet"));
    // GAX is shown as it is in every language and does not go through translate.
    cycleActions_[5]->setText(QStringLiteral("GAX"));
    actCompression_->setText(QCoreApplication::translate("MainWindow", "Compression Vapeur"));
    actDefaults_->setText(QCoreApplication::translate("MainWindow", "Valeurs par défaut"));

    toolsMenu_->setTitle(QCoreApplication::translate("MainWindow", "Outils"));
    actCalc_->setText(QCoreApplication::translate("MainWindow", "Calculette"));
    actStudy_->setText(QCoreApplication::translate("MainWindow", "Étude paramétrique…"));
    actMap_->setText(QCoreApplication::translate("MainWindow", "Carte de performance…"));
    actSecondLaw_->setText(QCoreApplication::translate("MainWindow", "Second principe…"));
    actOffDesign_->setText(QCoreApplication::translate("MainWindow", "Hors dimensionnement…"));

    helpMenu_->setTitle(QCoreApplication::translate("MainWindow", "?"));
    actAbout_->setText(QCoreApplication::translate("MainWindow", "A propos"));
    actHelp_->setText(QCoreApplication::translate("MainWindow", "Aide"));
}

// The window's own captions; those of the fields come from the flow.
void TFMain::RetranslateWidgets() {
    // Every panel says how to reach its help.
    for (QFrame* panel : findChildren<QFrame*>())
        if (!panel->property("helpKeyword").toString().isEmpty())
            panel->setToolTip(QCoreApplication::translate("MainWindow", "F1 pour l'aide"));
    // The captions show units through QWithUnit or UnitText for the system in use, so they must be
    // redone when the units change as well as the language.
    const TUnitSystem units = UnitSystemInUse();
    // Each caption is looked up by object name and skipped if absent. A widget renamed in
    // BuildWidgets silently keeps its old text.
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label3"))) l->setText(QCoreApplication::translate("MainWindow", "BP"));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("Panel3")))
        g->setTitle(QWithUnit(QCoreApplication::translate("MainWindow", "Températures"), TQuantity::Temperature));
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("Panel4")))
        g->setTitle(QCoreApplication::translate("MainWindow", "Efficacité échangeurs  [0..1]"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label1")))
        l->setText(QCoreApplication::translate("MainWindow", "Puissance  (%1)").arg(Q(UnitText(TQuantity::HeatRate, units))));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label2")))
        l->setText(QWithUnit(QCoreApplication::translate("MainWindow", "Débit"), TQuantity::MassFlow));
    // A hidden panel does not hear that its captions changed size: its layouts
    // measure again, so that both input panels keep the same height.
    QWidget* left = leftScroll_->widget();
    // The layouts inside the left column are invalidated first, then the column's own layout. A
    // hidden panel whose captions grew is measured again, and both input panels keep the same
    // height.
    for (QLayout* l : left->findChildren<QLayout*>()) l->invalidate();
    left->layout()->invalidate();
}

// The choice is stored before it is applied. A language that fails to load is still saved as the
// user's choice.
void TFMain::ChooseLanguage(TLanguage language) {
    StoreLanguage(paths_.userSettings, language);
    if (!ApplyLanguage(language)) {
        // Told in the language that stays in force, French.
        ActionMessages messages(this);
        kelvara::ShowMessage("La traduction anglaise n'a pas pu être chargée.");
    }
    // This also restores the check marks to CurrentLanguage(). When loading fails, the menu shows
    // the language still in force, not the one clicked.
    RetranslateMenus();
}

void TFMain::changeEvent(QEvent* event) {
    // Sent when the application's translation changes. The menus, the window's captions and the
    // flow's texts are all redone, with no new computation.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateMenus();
        RetranslateWidgets();
        // The panels, the points table and the diagram in the new language, computing nothing.
        flow_.RefreshTexts();
        // The flag is set before Refresh so that Refresh redraws the chart with its new captions,
        // even though the cycle did not change.
        diagramChanged_ = true;
        Refresh();
    }
    // The base class still handles every event type, LanguageChange included.
    QMainWindow::changeEvent(event);
}

}  // namespace kelvara::ui
