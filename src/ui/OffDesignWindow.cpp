// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OffDesignWindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/MainFlow.h"
#include "storage/Preferences.h"
#include "ui/FlagLooks.h"
#include "ui/QtText.h"
#include "ui/RunHandOver.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara::ui {

namespace {

const QString kRed = QStringLiteral("QLabel { color: rgb(255,0,0); }");

// A temperature difference in K, as shown in the units in use: "-20 K", "-36 °F".
QString DifferenceText(double kelvin) {
    const TUnitSystem units = UnitSystemInUse();
    const std::string number = FloatToStrShortest(ConvertShown(TQuantity::TemperatureDifference, TUnitSystem::SI, units, kelvin));
    return QStringLiteral("%1%2 %3").arg(kelvin > 0 ? QStringLiteral("+") : QString(), Q(number),
                                         Q(UnitText(TQuantity::TemperatureDifference, units)));
}

// Every table is built read-only with both scroll bars off and no row numbers, because FitTable
// later gives it exactly the size of its contents. ExtendedSelection lets several rows be selected
// at once.
QTableWidget* ReadOnlyTable(QWidget* parent, const QString& name, int columns) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->verticalHeader()->hide();
    t->setColumnCount(columns);
    return t;
}

// Numbers are right-aligned and captions and units left-aligned, all centred vertically, so values
// line up down the Valeur column.
QTableWidgetItem* Cell(const std::string& text, bool number) {
    auto* item = new QTableWidgetItem(Q(text));
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

// Used for tables of three columns: caption, value and unit. The row count is set first so that
// each setItem below has a row to go into. Each call replaces the cells the table held before, so
// a shorter list leaves no old rows behind.
void FillRows(QTableWidget* t, const std::vector<TOffDesignRow>& rows, bool previous) {
    t->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TOffDesignRow& row = rows[static_cast<std::size_t>(r)];
        t->setItem(r, 0, Cell(row.caption, false));
        t->setItem(r, 1, Cell(row.value, true));
        t->setItem(r, 2, Cell(row.unit, false));
        // Earlier results are greyed: they are not those of the loops typed now.
        if (previous)
            for (int c = 0; c < 3; ++c) t->item(r, c)->setForeground(QColor(128, 128, 128));
    }
}

// Every row and column in sight, none cut: the table takes the size of what it holds.
void FitTable(QTableWidget* t) {
    // Column widths come from the contents plus 12 px of padding each. Example: contents of 80, 50
    // and 30 px give columns of 92, 62 and 42, so the table is 196 px wide plus twice the frame
    // width.
    t->resizeColumnsToContents();
    for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, t->columnWidth(c) + 12);
    t->resizeRowsToContents();
    // The height is the two frame edges, the header and every row, so no row is cut or hidden
    // behind a scroll bar.
    int height = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
    int width = 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c) width += t->columnWidth(c);
    t->setFixedSize(width, height);
    // A table with no rows is hidden rather than shown as an empty header.
    t->setVisible(t->rowCount() > 0);
}

QLabel* Wrapped(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

// The constructor builds every widget and layout, sets the texts through Retranslate, and fills
// the fields, machine, point and curves from model_ as it stands at that moment.
TOffDesignWindow::TOffDesignWindow(TMainFlow& flow, const TPreferences& prefs, QWidget* parent)
    : QWidget(parent, Qt::Window), flow_(flow), prefs_(prefs) {
    setObjectName(QStringLiteral("OffDesignWindow"));
    // Why a field is red, or a button disabled, is in its tooltip.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // Connects curve_ runs to this window. The progress callback reads progress_ through this only
    // when it runs, although progress_ is assigned further down. The completion callback hands the
    // outcome to OnCurvesDone.
    HandRunToWindow(
        this, curve_, [this](int done) { progress_->setValue(done); },
        [this](TCurveOutcome outcome) { OnCurvesDone(std::move(outcome)); });

    // --- the loops ---
    auto* loops = loops_ = new QGroupBox(this);
    // Grid layout: row 0 holds the three column heads in columns 1 to 3. Rows 1 to 3 hold one loop
    // each, with its label in column 0. Row 4 holds the arrangement choice.
    auto* grid = new QGridLayout(loops);
    for (int c = 0; c < 3; ++c) {
        auto* head = heads_[static_cast<std::size_t>(c)] = new QLabel(loops);
        grid->addWidget(head, 0, c + 1, Qt::AlignLeft);
    }
    // Fields are sized to hold about ten digits, plus 16 px for frame and margins.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16;
    for (int loop = 0; loop < 3; ++loop) {
        loopLabels_[static_cast<std::size_t>(loop)] = new QLabel(loops);
        grid->addWidget(loopLabels_[static_cast<std::size_t>(loop)], loop + 1, 0);
        for (int q = 0; q < 3; ++q) {
            // LoopFields is read in loop-major order, three quantities per loop, so its entry
            // loop*3+q is quantity q of loop loop.
            const TLoopFieldInfo& info = LoopFields()[static_cast<std::size_t>(loop * 3 + q)];
            auto* edit = new QLineEdit(loops);
            edit->setObjectName(QString::fromLatin1(info.key));
            edit->setFixedWidth(fieldWidth);
            const TLoopField f = info.field;
            // The field is captured by value, so each edit reports its own TLoopField when editing
            // ends, whether through Enter or a change of focus.
            connect(edit, &QLineEdit::editingFinished, this, [this, f] { OnField(f); });
            grid->addWidget(edit, loop + 1, q + 1);
            // edits_ is indexed by the field's enum value, not by grid position. Field(f) depends
            // on this indexing to find the edit again.
            edits_[static_cast<std::size_t>(f)] = edit;
        }
    }
    auto* arrangementRow = new QHBoxLayout;
    arrangementLabel_ = new QLabel(loops);
    arrangementRow->addWidget(arrangementLabel_);
    series_ = new QRadioButton(loops);
    series_->setObjectName(QStringLiteral("Series"));
    parallel_ = new QRadioButton(loops);
    parallel_->setObjectName(QStringLiteral("Parallel"));
    // The group makes series and parallel exclusive. Any click goes through OnArrangement, which
    // reads parallel_ to decide.
    arrangement_ = new QButtonGroup(this);
    arrangement_->addButton(series_);
    arrangement_->addButton(parallel_);
    connect(arrangement_, &QButtonGroup::buttonClicked, this, [this] { OnArrangement(); });
    arrangementRow->addWidget(series_);
    arrangementRow->addWidget(parallel_);
    arrangementRow->addStretch(1);
    // The arrangement row spans all four grid columns under the loops.
    grid->addLayout(arrangementRow, 4, 0, 1, 4);

    size_ = new QPushButton(this);
    size_->setObjectName(QStringLiteral("Dimensionner"));
    connect(size_, &QPushButton::clicked, this, [this] { OnDimensionner(); });
    rate_ = new QPushButton(this);
    rate_->setObjectName(QStringLiteral("Simuler"));
    connect(rate_, &QPushButton::clicked, this, [this] { OnSimuler(); });
    auto* actions = new QHBoxLayout;
    actions->addWidget(size_);
    actions->addWidget(rate_);
    actions->addStretch(1);

    sizing_ = Wrapped(this, QStringLiteral("SizingStatus"));
    // The machine table uses three columns because FillRows fills caption, value and unit.
    machine_ = ReadOnlyTable(this, QStringLiteral("MachineTable"), 3);

    // --- the rated point ---
    auto* pointTitle = pointTitle_ = new QLabel(this);
    rateStatus_ = Wrapped(this, QStringLiteral("RateStatus"));
    resultCaption_ = Wrapped(this, QStringLiteral("ResultCaption"));
    results_ = ReadOnlyTable(this, QStringLiteral("ResultTable"), 3);
    // The flag table has only two columns, check and value. ShowPoint fills it itself instead of
    // through FillRows.
    flags_ = ReadOnlyTable(this, QStringLiteral("FlagTable"), 2);

    auto* first = new QVBoxLayout;
    first->addWidget(loops);
    first->addLayout(actions);
    first->addWidget(sizing_);
    first->addWidget(machine_);
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(pointTitle);
    second->addWidget(rateStatus_);
    second->addWidget(resultCaption_);
    second->addWidget(results_);
    second->addWidget(flags_);
    second->addStretch(1);
    // Both left-hand columns live in one widget inside a scroll area. The horizontal scroll bar is
    // off, so FitColumns sets the area's minimum width instead.
    auto* columns = columns_ = new QWidget(this);
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    columnsLayout->addLayout(first);
    columnsLayout->addLayout(second);
    auto* scroll = scroll_ = new QScrollArea(this);
    scroll->setWidget(columns);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // --- the curves ---
    trace_ = new QPushButton(this);
    trace_->setObjectName(QStringLiteral("Tracer"));
    connect(trace_, &QPushButton::clicked, this, [this] { OnTracer(); });
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Annuler"));
    cancel_->setEnabled(false);
    // Cancel goes straight to curve_. OnCurvesDone and ShowButtons then restore the buttons.
    connect(cancel_, &QPushButton::clicked, this, [this] { curve_.Cancel(); });
    progress_ = new QProgressBar(this);
    curveStatus_ = Wrapped(this, QStringLiteral("CurveStatus"));
    auto* curveRow = new QHBoxLayout;
    curveRow->addWidget(trace_);
    curveRow->addWidget(cancel_);
    curveRow->addWidget(progress_, 1);
    capacityChart_ = new TChartView(this);
    capacityChart_->setObjectName(QStringLiteral("CapacityChart"));
    copChart_ = new TChartView(this);
    copChart_->setObjectName(QStringLiteral("CopChart"));
    // Both charts are kept at least 380×280 px so the curves stay readable when the window
    // shrinks.
    for (TChartView* chart : {capacityChart_, copChart_}) chart->setMinimumSize(380, 280);
    auto* right = new QVBoxLayout;
    right->addLayout(curveRow);
    right->addWidget(curveStatus_);
    auto* note = note_ = new QLabel(this);
    note->setWordWrap(true);
    right->addWidget(note);
    right->addWidget(capacityChart_, 1);
    right->addWidget(copChart_, 1);

    help_ = new QPushButton(this);
    help_->setObjectName(QStringLiteral("OffDesignHelp"));
    connect(help_, &QPushButton::clicked, this, [this] {
        // ShowHelp is tested before the call, so the button does nothing when no help handler is
        // set.
        if (ShowHelp) ShowHelp(QString::fromLatin1(TOffDesign::kHelpKeyword));
    });
    auto* close = close_ = new QPushButton(this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(help_);
    bottom->addWidget(close);

    auto* body = new QHBoxLayout;
    // The scroll area gets no stretch and the right side gets stretch 1, so any extra window width
    // goes to the charts.
    body->addWidget(scroll, 0);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    Retranslate();
    ShowFields();
    ShowMachine();
    ShowPoint();
    ShowCurves();
    resize(1360, 730);
}

// Sets every fixed text in the window. It runs at construction, on a change of language and on a
// change of units, since the column heads carry the unit of their quantity through QWithUnit.
void TOffDesignWindow::Retranslate() {
    setWindowTitle(Q(TOffDesign::Title()));
    loops_->setTitle(QCoreApplication::translate("OffDesignWindow", "Boucles externes"));
    const QString heads[] = {
        QWithUnit(QCoreApplication::translate("OffDesignWindow", "Entrée"), TQuantity::Temperature),
        QWithUnit(QCoreApplication::translate("OffDesignWindow", "Débit"), TQuantity::MassFlow),
        QWithUnit(QCoreApplication::translate("OffDesignWindow", "Cp"), TQuantity::SpecificEntropy)};
    for (std::size_t c = 0; c < 3; ++c) {
        heads_[c]->setText(heads[c]);
        // The head tooltips take the captions of the first three LoopFields entries, which are the
        // three quantities of the first loop.
        heads_[c]->setToolTip(Q(kelvara::translate("OffDesign", LoopFields()[c].caption)));
    }
    for (std::size_t loop = 0; loop < 3; ++loop) {
        const QString caption = Q(kelvara::translate("OffDesign", LoopCaptions()[loop]));
        loopLabels_[loop]->setText(caption);
        for (std::size_t q = 0; q < 3; ++q) {
            const TLoopFieldInfo& info = LoopFields()[loop * 3 + q];
            // The accessible name joins the loop caption and the quantity caption, so a screen
            // reader tells apart the nine fields that share three column heads.
            Field(info.field)->setAccessibleName(QCoreApplication::translate("OffDesignWindow", "%1 : %2")
                                                     .arg(caption, Q(kelvara::translate("OffDesign", info.caption))));
        }
    }
    arrangementLabel_->setText(QCoreApplication::translate("OffDesignWindow", "Refroidissement absorbeur / condenseur :"));
    series_->setText(QCoreApplication::translate("OffDesignWindow", "série"));
    series_->setToolTip(
        QCoreApplication::translate("OffDesignWindow", "Toute l'eau de refroidissement traverse l'absorbeur puis le condenseur"));
    parallel_->setText(QCoreApplication::translate("OffDesignWindow", "parallèle"));
    parallel_->setToolTip(QCoreApplication::translate(
        "OffDesignWindow",
        "L'eau de refroidissement se partage entre absorbeur et condenseur (partage fixé au dimensionnement)"));
    size_->setText(QCoreApplication::translate("OffDesignWindow", "&Dimensionner"));
    rate_->setText(QCoreApplication::translate("OffDesignWindow", "&Simuler"));
    machine_->setHorizontalHeaderLabels({QCoreApplication::translate("OffDesignWindow", "Machine"),
                                         QCoreApplication::translate("OffDesignWindow", "Valeur"),
                                         QCoreApplication::translate("OffDesignWindow", "Unité")});
    pointTitle_->setText(QStringLiteral("<b>%1</b>").arg(QCoreApplication::translate("OffDesignWindow", "Point simulé")));
    results_->setHorizontalHeaderLabels({QCoreApplication::translate("OffDesignWindow", "Résultat"),
                                         QCoreApplication::translate("OffDesignWindow", "Valeur"),
                                         QCoreApplication::translate("OffDesignWindow", "Unité")});
    flags_->setHorizontalHeaderLabels({QCoreApplication::translate("OffDesignWindow", "Contrôle"),
                                       QCoreApplication::translate("OffDesignWindow", "Valeur")});
    trace_->setText(QCoreApplication::translate("OffDesignWindow", "&Tracer les courbes"));
    // The tooltip gives the spans the curves cover: hot-water inlet from −20 K to +10 K, and
    // cooling inlet from −4 K to +4 K. These are shown in the units in use through DifferenceText.
    trace_->setToolTip(QCoreApplication::translate("OffDesignWindow",
                                                   "Puissance et COP selon l'entrée d'eau chaude (de %1 à %2), une "
                                                   "courbe par entrée d'eau de refroidissement (%3 à %4)")
                           .arg(DifferenceText(-20), DifferenceText(10), DifferenceText(-4), DifferenceText(4)));
    cancel_->setText(QCoreApplication::translate("OffDesignWindow", "Annuler"));
    note_->setText(QCoreApplication::translate("OffDesignWindow",
                                               "Une courbe par entrée d'eau de refroidissement (légende) ; en rouge, les "
                                               "points où la solution cristallise."));
    help_->setText(QCoreApplication::translate("OffDesignWindow", "Aide"));
    close_->setText(QCoreApplication::translate("OffDesignWindow", "Fermer"));
}

// On a language change, the fixed texts are set first and model_ rebuilds its texts before any
// Show call reads them.
void TOffDesignWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        model_.RefreshTexts();
        ShowFields();
        ShowMachine();
        ShowPoint();
        ShowCurves();
        ShowButtons();
    }
    QWidget::changeEvent(event);
}

// Typed texts are converted from the old units to the new ones before the model's texts are
// refreshed and shown. Doing it the other way round would show old-unit numbers under new-unit
// heads.
void TOffDesignWindow::ChangeUnits(TUnitSystem from, TUnitSystem to) {
    model_.ConvertTypedTexts(from, to);
    model_.RefreshTexts();
    Retranslate();
    ShowFields();
    ShowMachine();
    ShowPoint();
    ShowCurves();
    ShowButtons();
}

// edits_ may hold null entries, hence the check. disconnect(this) removes every link from an edit
// to this window, so OnField cannot run while the window is being torn down.
TOffDesignWindow::~TOffDesignWindow() {
    // An edit that has the focus says "editing finished" as it is destroyed.
    for (QLineEdit* edit : edits_)
        if (edit) edit->disconnect(this);
}

// Start shows whatever Take leaves in model_, whatever Take returns. Follow then calls Take again
// and refreshes only when that call returns true.
void TOffDesignWindow::Start() {
    model_.Take(flow_, prefs_);
    ShowFields();
    ShowMachine();
    ShowPoint();
    Follow();
}

void TOffDesignWindow::Follow() {
    // When Take returns true, curve_ is cleared, since its curves were drawn for the earlier
    // state, and every section is shown again.
    if (model_.Take(flow_, prefs_)) {
        curve_.Clear();
        ShowFields();
        ShowMachine();
        ShowPoint();
        ShowCurves();
    }
    model_.Follow(flow_);
    // Loops the user never typed follow the design point on show.
    if (!TOffDesign::Typed(flow_.Loops()) && !model_.Machine() && model_.CanSize()) {
        model_.LoadLoops(TOffDesign::SuggestLoops(flow_));
        ShowFields();
    }
    ShowButtons();
}

void TOffDesignWindow::ShowFields() {
    for (const TLoopFieldInfo& info : LoopFields()) {
        QLineEdit* edit = Field(info.field);
        // setText runs only when the text differs, so an unchanged field keeps its cursor position
        // and its undo history.
        if (edit->text().toStdString() != model_.Text(info.field)) edit->setText(Q(model_.Text(info.field)));
        Mark(info.field);
    }
    (model_.Arrangement() == TCoolingArrangement::Parallel ? parallel_ : series_)->setChecked(true);
}

// A field with a problem gets the error style and a tooltip made of the problem plus a note that
// nothing is sized or simulated until it is corrected. An empty problem clears both the style and
// the tooltip.
void TOffDesignWindow::Mark(TLoopField f) {
    QLineEdit* edit = Field(f);
    const std::string& problem = model_.Problem(f);
    edit->setStyleSheet(problem.empty() ? QString() : FlagStyleSheet(kError));
    edit->setToolTip(problem.empty() ? QString()
                                     : Q(problem) + QLatin1Char('\n') +
                                           QCoreApplication::translate("OffDesignWindow",
                                                                       "Rien n'est dimensionné ni simulé tant que "
                                                                       "la valeur n'est pas corrigée."));
}

// Each action button's tooltip gives either what the button does or the model's reason why it is
// disabled.
void TOffDesignWindow::ShowButtons() {
    size_->setEnabled(model_.CanSize());
    size_->setToolTip(model_.CanSize() ? QCoreApplication::translate("OffDesignWindow",
                                                                     "Calcule les UA des échangeurs au point de "
                                                                     "conception de la fenêtre principale avec ces "
                                                                     "boucles")
                                       : Q(model_.SizeWhy()));
    rate_->setEnabled(model_.CanRate());
    rate_->setToolTip(model_.CanRate() ? QCoreApplication::translate("OffDesignWindow",
                                                                     "Point de fonctionnement de la machine avec les "
                                                                     "boucles saisies")
                                       : Q(model_.RateWhy()));
    // Tracing needs rating to be possible and no run already going. Cancel is enabled only while a
    // run is going, so exactly one of the two is usable during a run.
    const bool curves = model_.CanRate() && !curve_.Running();
    trace_->setEnabled(curves);
    cancel_->setEnabled(curve_.Running());
}

// Copies the model's loops into flow_ through SetLoops. Every change to a field or to the
// arrangement calls this.
void TOffDesignWindow::KeepLoops() { flow_.SetLoops(model_.Loops()); }

void TOffDesignWindow::OnField(TLoopField f) {
    const QString text = Field(f)->text();
    // Returns early when the text equals the model's. OnDimensionner, OnSimuler and OnTracer call
    // this for all nine fields, and the check leaves unchanged fields untouched.
    if (text.toStdString() == model_.Text(f)) return;
    model_.TypeText(f, text.toStdString());
    Mark(f);
    KeepLoops();
    ShowButtons();
}

void TOffDesignWindow::OnArrangement() {
    // The arrangement is read from the checked state after the click: parallel_ checked gives
    // Parallel, anything else gives Series.
    model_.SetArrangement(parallel_->isChecked() ? TCoolingArrangement::Parallel : TCoolingArrangement::Series);
    KeepLoops();
}

void TOffDesignWindow::OnDimensionner() {
    // What is being typed counts, as when Enter was pressed.
    for (const TLoopFieldInfo& info : LoopFields()) OnField(info.field);
    KeepLoops();
    // Only a successful sizing hands the machine to flow_ and clears the curves, which belonged to
    // the earlier machine. A refused sizing keeps both.
    if (model_.Dimensionner(flow_, prefs_)) {
        flow_.SetMachine(model_.Machine());
        curve_.Clear();
        sizing_->setStyleSheet(QString());
    }
    ShowMachine();
    ShowPoint();
    ShowCurves();
    ShowButtons();
}

// Message choice: a refusal with a machine already sized shows the message, a note that the
// earlier machine stays, and that machine's caption. A refusal with no machine shows only the
// message. With no refusal, the caption is shown, or "Aucune machine dimensionnée" if the caption
// is empty.
void TOffDesignWindow::ShowMachine() {
    const bool refused = !model_.SizingMessage().empty();
    QString text = refused ? Q(model_.SizingMessage()) : Q(model_.MachineCaption());
    if (refused && model_.Machine())
        text += QLatin1Char('\n') +
                QCoreApplication::translate("OffDesignWindow", "La machine dimensionnée avant reste en vigueur. %1")
                    .arg(Q(model_.MachineCaption()));
    if (text.isEmpty()) text = QCoreApplication::translate("OffDesignWindow", "Aucune machine dimensionnée.");
    sizing_->setText(text);
    // The red style applies only to a refusal, and any other case clears it.
    sizing_->setStyleSheet(refused ? kRed : QString());
    FillRows(machine_, model_.MachineRows(), false);
    FitTable(machine_);
    FitColumns();
}

// Activates the layout first so the size hint reflects tables that were just resized. The vertical
// scroll bar's width is added so that, when the bar appears, it does not cover the columns.
void TOffDesignWindow::FitColumns() {
    columns_->layout()->activate();
    const int width = columns_->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width();
    // The minimum width is set only when it changes, which avoids a needless relayout.
    if (width != scroll_->minimumWidth()) scroll_->setMinimumWidth(width);
}

// Like OnDimensionner, the text still being typed in a field counts before simulating.
void TOffDesignWindow::OnSimuler() {
    for (const TLoopFieldInfo& info : LoopFields()) OnField(info.field);
    KeepLoops();
    model_.Simuler();
    ShowPoint();
    ShowButtons();
}

void TOffDesignWindow::ShowPoint() {
    const bool attempted = model_.Attempt().has_value();
    rateStatus_->setText(attempted ? Q(model_.AttemptStatus())
                                   : QCoreApplication::translate("OffDesignWindow",
                                                                 "Aucun point simulé : « Simuler » calcule le point "
                                                                 "de fonctionnement avec les boucles saisies."));
    // Status text turns red only for an attempt that was made and is not valid.
    rateStatus_->setStyleSheet(attempted && !model_.AttemptValid() ? kRed : QString());
    resultCaption_->setText(Q(model_.ResultCaption()));
    resultCaption_->setVisible(model_.HasResult());
    // Rows from an earlier result are greyed through FillRows.
    FillRows(results_, model_.ResultRows(), model_.ResultIsPrevious());
    FitTable(results_);
    // Without a result, the flag table gets an empty list and therefore no rows.
    const std::vector<TOffDesignFlag>& flags = model_.HasResult() ? model_.Flags() : std::vector<TOffDesignFlag>{};
    flags_->setRowCount(static_cast<int>(flags.size()));
    for (int r = 0; r < static_cast<int>(flags.size()); ++r) {
        const TOffDesignFlag& f = flags[static_cast<std::size_t>(r)];
        flags_->setItem(r, 0, Cell(f.state.caption, false));
        auto* value = Cell(f.state.text, true);
        // Flags of an earlier result get the plain look and grey text, so no colour suggests they
        // apply to the loops typed now.
        const FlagLook look = model_.ResultIsPrevious() ? kPlain : FlagLookOf(f.state);
        if (const QColor back = FlagBackground(look); back.isValid()) value->setBackground(back);
        if (const QColor fore = FlagText(look); fore.isValid()) value->setForeground(fore);
        if (model_.ResultIsPrevious()) value->setForeground(QColor(128, 128, 128));
        QString hint = Q(f.state.hint);
        // Carriage returns in the hint become newlines so the tooltip breaks its lines there.
        hint.replace(QChar('\r'), QChar('\n'));
        value->setToolTip(hint);
        flags_->setItem(r, 1, value);
    }
    FitTable(flags_);
    FitColumns();
}

void TOffDesignWindow::OnTracer() {
    for (const TLoopFieldInfo& info : LoopFields()) OnField(info.field);
    KeepLoops();
    // Tracing needs both a machine and a point that can be rated. Otherwise the click does nothing
    // beyond folding in the typed texts.
    if (!model_.CanRate() || !model_.Machine()) return;
    // When Start refuses, the progress bar and buttons stay as they were.
    if (!curve_.Start(*model_.Machine(), model_.Base(), model_.Loops())) return;
    // The progress range spans the run's total steps, which the progress callback then advances.
    progress_->setRange(0, curve_.Total());
    progress_->setValue(0);
    ShowCurves();
    ShowButtons();
}

void TOffDesignWindow::OnCurvesDone(TCurveOutcome outcome) {
    // When Finish returns false, nothing is redrawn and the buttons stay as they are.
    if (!curve_.Finish(std::move(outcome))) return;
    ShowCurves();
    ShowButtons();
}

void TOffDesignWindow::ShowCurves() {
    QString status = Q(curve_.StatusText());
    // With no status from curve_, the fallback text depends on whether a machine exists: it says
    // how to trace the curves, or that the machine must be sized first.
    if (status.isEmpty())
        status = model_.Machine() ? QCoreApplication::translate("OffDesignWindow",
                                                                "« Tracer les courbes » les calcule autour des "
                                                                "boucles saisies.")
                                  : QCoreApplication::translate("OffDesignWindow",
                                                                "Dimensionner la machine pour tracer ses courbes.");
    curveStatus_->setText(status);
    // Both charts draw the same curves. The flag picks capacity (false) or COP (true).
    capacityChart_->Draw(OffDesignChart(curve_.Curves(), false));
    copChart_->Draw(OffDesignChart(curve_.Curves(), true));
}

// F1 opens the help as the button does. Escape closes the window. Every other key goes to QWidget.
void TOffDesignWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (ShowHelp) ShowHelp(QString::fromLatin1(TOffDesign::kHelpKeyword));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TOffDesignWindow::closeEvent(QCloseEvent* event) {
    // A run under way stops with the window; what it computed so far is shown next time.
    curve_.Cancel();
    QWidget::closeEvent(event);
}

}  // namespace kelvara::ui
