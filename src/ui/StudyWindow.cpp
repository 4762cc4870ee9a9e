// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StudyWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Translate.h"
#include "mainwindow/MainFlow.h"
#include "messages/MessageText.h"
#include "ui/FieldCaption.h"
#include "ui/FlagLooks.h"
#include "ui/CsvExport.h"
#include "ui/GuiMessages.h"
#include "ui/QtText.h"
#include "ui/ReportExport.h"
#include "ui/RunControls.h"
#include "ui/RunHandOver.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"
#include "windows/FieldLabels.h"

namespace kelvara::ui {

namespace {
// The flag colours of the main window's fields.
void Paint(QTableWidgetItem* item, const TControlState& st) {
    // The flag's look decides both colours; a colour that is not valid is skipped, so that side of
    // the cell keeps the table's default.
    const FlagLook look = FlagLookOf(st);
    if (const QColor back = FlagBackground(look); back.isValid()) item->setBackground(back);
    if (const QColor text = FlagText(look); text.isValid()) item->setForeground(text);
}
}  // namespace

// Until Start, flow_ and prefs_ are null and the study holds no inputs, so the window built here
// shows empty lists and a title without the cycle's caption.
TStudyWindow::TStudyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FEtude"));
    resize(1100, 680);
    // The default file dialog; tests swap CsvDialog for their own so no dialog opens.
    CsvDialog = [](QWidget* p) {
        return AskCsvFile(p, QCoreApplication::translate("StudyWindow", "Exporter l'étude"));
    };

    // The run's news come from its threads, handled here through the event loop.
    HandRunToWindow(
        this, study_, [this](int done) { progress_->setValue(done); },
        [this](TStudyOutcome outcome) { OnFinished(std::move(outcome)); });

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    // form_ is kept so that Retranslate can find each field's caption label through labelForField.
    auto* form = form_ = new QFormLayout;
    input_ = new QComboBox(this);
    input_->setObjectName(QStringLiteral("Input"));
    // Choosing another input replaces the typed bounds with that input's defaults.
    connect(input_, &QComboBox::currentIndexChanged, this, [this](int i) { OnInput(i); });
    form->addRow(CaptionFor(input_), input_);
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    count_ = new QSpinBox(this);
    // Wider than a study may be, so that a count typed above the maximum is
    // not dropped key by key but said.
    count_->setRange(TStudyRun::kMinPoints, 100 * TStudyRun::kMaxPoints);
    count_->setValue(21);
    // Every change of the count refreshes the status line, so a count outside the study's limits
    // is reported before Calculer is pressed.
    connect(count_, &QSpinBox::valueChanged, this, [this] { ShowStatus(); });
    form->addRow(CaptionFor(from_), from_);
    form->addRow(CaptionFor(to_), to_);
    form->addRow(CaptionFor(count_), count_);
    side->addLayout(form);
    plotted_ = new QLabel(this);
    side->addWidget(plotted_);
    quantities_ = new QListWidget(this);
    quantities_->setObjectName(QStringLiteral("Quantities"));
    // A check box toggled redraws the plot; ShowTextsAgain blocks this signal while it renames the
    // items.
    connect(quantities_, &QListWidget::itemChanged, this, [this] { Replot(); });
    side->addWidget(quantities_, 1);
    const TRunControls run = AddRunControls(this, side, QString());
    calc_ = run.calc;
    cancel_ = run.cancel;
    progress_ = run.progress;
    status_ = run.status;
    export_ = run.exportCsv;
    connect(calc_, &QPushButton::clicked, this, [this] { OnCalculer(); });
    // Cancelling only asks the run to stop; the buttons are reset when its outcome reaches
    // OnFinished.
    connect(cancel_, &QPushButton::clicked, this, [this] { study_.Cancel(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExportCsv(); });
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(380);
    layout->addWidget(sideWidget);

    auto* split = new QSplitter(Qt::Vertical, this);
    chart_ = new TChartView(split);
    table_ = new QTableWidget(split);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Only when ApplyValue is set and RowValue yields a field and a text; field starts at C::Count
    // and text empty, and are used only if RowValue succeeds.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        C field = C::Count;
        std::string text;
        if (ApplyValue && study_.RowValue(row, field, text)) ApplyValue(field, Q(text));
    });
    split->addWidget(chart_);
    split->addWidget(table_);
    // The chart takes three parts of the height, the table two.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    Retranslate();
}

void TStudyWindow::Retranslate() {
    setWindowTitle(flow_ ? QCoreApplication::translate("StudyWindow", "Étude paramétrique - %1").arg(Q(flow_->Caption()))
                         : QCoreApplication::translate("StudyWindow", "Étude paramétrique"));
    // Sets the text of the label that addRow made for a field; a field without a label, or no
    // form, is skipped.
    auto label = [form = form_](QWidget* field, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(form ? form->labelForField(field) : nullptr)) l->setText(text);
    };
    label(input_, QCoreApplication::translate("StudyWindow", "Donnée variée"));
    label(from_, QCoreApplication::translate("StudyWindow", "De"));
    label(to_, QCoreApplication::translate("StudyWindow", "à"));
    label(count_, QCoreApplication::translate("StudyWindow", "Nombre de points"));
    count_->setToolTip(QCoreApplication::translate("StudyWindow", "De %1 à %2 points")
                           .arg(TStudyRun::kMinPoints)
                           .arg(TStudyRun::kMaxPoints));
    plotted_->setText(QCoreApplication::translate("StudyWindow", "Grandeurs tracées"));
    RetranslateRunControls(calc_, cancel_);
    export_->setText(QCoreApplication::translate("StudyWindow", "Exporter (CSV)…"));
    table_->setToolTip(QCoreApplication::translate("StudyWindow", "Double-clic : reporter la valeur dans la fenêtre principale"));
}

void TStudyWindow::changeEvent(QEvent* event) {
    // The base handler still runs after the texts are redone.
    if (event->type() == QEvent::LanguageChange) ShowTextsAgain();
    QWidget::changeEvent(event);
}

void TStudyWindow::ShowTextsAgain() {
    // The model's texts are redone first, since the combo, list, table and plot below read them.
    study_.RefreshTexts();
    Retranslate();
    // The inputs and quantities keep their places: only their texts change.
    const std::vector<TStudyInput>& inputs = study_.Inputs();
    // Bounded by both counts, so a model list shorter than the widget list is never read past its
    // end.
    for (int i = 0; i < input_->count() && i < static_cast<int>(inputs.size()); ++i)
        input_->setItemText(i, Q(inputs[static_cast<std::size_t>(i)].caption));
    const std::vector<TStudyQuantity>& quantities = study_.Quantities();
    {
        // Blocked so that renaming items does not trigger one Replot per item; Replot runs once at
        // the end.
        QSignalBlocker block(quantities_);
        for (int i = 0; i < quantities_->count() && i < static_cast<int>(quantities.size()); ++i)
            quantities_->item(i)->setText(Q(StudyLabel(quantities[static_cast<std::size_t>(i)])));
    }
    ShowStatus();
    // An empty table, as left by Start, stays empty rather than getting headers and no rows.
    if (table_->rowCount() > 0) FillTable();
    Replot();
}

void TStudyWindow::ChangeUnits(TUnitSystem from, TUnitSystem to) {
    // Nothing to convert before Start or when the system does not change.
    if (!flow_ || !prefs_ || from == to) return;
    // A run under way is computing in the old units: the study starts again.
    if (study_.Running()) {
        // Start resets the whole study: its points go and the bounds return to the input's
        // defaults in the new units.
        Start(*flow_, *prefs_);
        return;
    }
    // The bounds typed, the points shown and what they replay, in the new units.
    const std::vector<TStudyInput>& inputs = study_.Inputs();
    const int index = input_->currentIndex();
    // currentIndex is -1 when the combo is empty, and the bounds are then left as typed.
    if (index >= 0 && index < static_cast<int>(inputs.size())) {
        const TQuantity kind = inputs[static_cast<std::size_t>(index)].kind;
        from_->setText(Q(ConvertNumberText(kind, from, to, from_->text().toStdString())));
        to_->setText(Q(ConvertNumberText(kind, from, to, to_->text().toStdString())));
    }
    // The study converts its own copies of the typed texts, then every text and the plot are shown
    // again.
    study_.ConvertTypedTexts(from, to);
    ShowTextsAgain();
}

TStudyWindow::~TStudyWindow() = default;

void TStudyWindow::Start(const TMainFlow& flow, const TPreferences& prefs) {
    flow_ = &flow;
    prefs_ = &prefs;
    study_.Reset(flow, prefs);
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    Retranslate();

    // Held until the end of Start, so filling the combo and choosing the default do not reach
    // OnInput through the signal; OnInput is called once explicitly instead.
    QSignalBlocker block(input_);
    input_->clear();
    for (const TStudyInput& in : study_.Inputs()) input_->addItem(Q(in.caption));
    const int first = study_.DefaultInput();
    input_->setCurrentIndex(first);
    OnInput(first);

    // Held until the end of Start as well, so the new check boxes do not each call Replot before
    // the single Replot at the end.
    QSignalBlocker blockList(quantities_);
    quantities_->clear();
    for (const TStudyQuantity& q : study_.Quantities()) {
        auto* item = new QListWidgetItem(Q(StudyLabel(q)), quantities_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only the COP starts checked; every other quantity starts unplotted.
        item->setCheckState(q.control == C::LEditCOP ? Qt::Checked : Qt::Unchecked);
    }
    table_->clear();
    table_->setRowCount(0);
    progress_->setValue(0);
    ShowStatus();
    // Export stays off until a run finishes with at least one computed point.
    export_->setEnabled(false);
    Replot();
}

void TStudyWindow::OnInput(int index) {
    std::string from, to;
    // When the study gives no default bounds for this index, the texts typed stay.
    if (!study_.DefaultBounds(index, from, to)) return;
    from_->setText(Q(from));
    to_->setText(Q(to));
}

void TStudyWindow::OnCalculer() {
    // Held for the whole method, so whatever study_.Start reports while refusing the bounds or the
    // count is handled by it.
    ActionMessages messages(this);
    if (!study_.Start(from_->text().toStdString(), to_->text().toStdString(), count_->value(),
                      input_->currentIndex()))
        return;
    // The range is the study's total of points; the run's progress callback then moves the value
    // within it.
    progress_->setRange(0, study_.Total());
    progress_->setValue(0);
    ShowStatus();
    calc_->setEnabled(false);
    cancel_->setEnabled(true);
    // The earlier results go while the new ones are computed.
    export_->setEnabled(false);
    // The table and plot show the new points at once; rows not yet computed get only their text
    // and state.
    FillTable();
    Replot();
}

void TStudyWindow::ShowStatus() {
    // A count problem wins over the study's own status and is shown in red; otherwise the style
    // sheet is cleared.
    const std::string problem = TStudyRun::CountProblem(count_->value());
    status_->setText(Q(problem.empty() ? study_.StatusText() : problem));
    status_->setStyleSheet(problem.empty() ? QString() : QStringLiteral("color: rgb(255,0,0);"));
}

void TStudyWindow::OnFinished(TStudyOutcome outcome) {
    ActionMessages messages(this);  // a failed run's message, once the window is updated
    // If Finish rejects the outcome, the buttons, table and plot are left untouched.
    if (!study_.Finish(std::move(outcome))) return;
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    ShowStatus();
    // After a failed run the buttons and status are restored but the table and plot keep what they
    // showed.
    if (study_.Failed()) return;
    export_->setEnabled(study_.Done() > 0);
    FillTable();
    Replot();
}

void TStudyWindow::FillTable() {
    const std::vector<TSweepPoint>& points = study_.Points();
    table_->clear();
    QStringList headers;
    for (const std::string& h : study_.TableHeaders()) headers << Q(h);
    table_->setColumnCount(headers.size());
    table_->setHorizontalHeaderLabels(headers);
    // Columns: 0 the varied value, 1 the row's state, then one per quantity from column 2 on.
    table_->setRowCount(static_cast<int>(points.size()));
    // Where each quantity stands among a point's panel fields.
    std::vector<std::size_t> columns;
    // An index at or past a point's panel size marks a quantity that is not a panel field, and
    // therefore has no flag colours.
    for (const TStudyQuantity& q : study_.Quantities()) columns.push_back(PanelIndex(q.control));
    for (int r = 0; r < static_cast<int>(points.size()); ++r) {
        const TSweepPoint& p = points[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(Q(p.text)));
        auto* stateItem = new QTableWidgetItem(Q(TStudyRun::RowState(p)));
        // Red only for a point that was computed and found not valid, not for one still waiting.
        if (p.computed && !p.valide) stateItem->setForeground(QColor(255, 0, 0));
        // The whole state in the tooltip: the column may show only its start.
        stateItem->setToolTip(p.messages.empty() ? stateItem->text()
                                                 : stateItem->text() + QLatin1Char('\n') +
                                                       Q(MessageText(p.messages.front())));
        table_->setItem(r, 1, stateItem);
        // Points not yet computed keep their value cells empty.
        if (!p.computed) continue;
        for (std::size_t q = 0; q < columns.size(); ++q) {
            // A panel field keeps its flag's colours; a second-law figure has none.
            const bool panel = columns[q] < p.panel.size();
            auto* item = new QTableWidgetItem(Q(StudyText(p, study_.Quantities()[q])));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (panel) Paint(item, p.panel[columns[q]]);
            table_->setItem(r, static_cast<int>(q) + 2, item);
        }
    }
    table_->resizeColumnsToContents();
    // A long reason of failure does not push the values off to the right:
    // the state column is as wide as the usual states, the rest in its tooltip.
    const int state =
        table_->fontMetrics().horizontalAdvance(Q(translate("StudyRun", "✖ contrôle non passé"))) + 16;
    if (table_->columnWidth(1) > state) table_->setColumnWidth(1, state);
}

void TStudyWindow::Replot() {
    const std::vector<TStudyQuantity>& all = study_.Quantities();
    std::vector<TStudyQuantity> plotted;
    // Check boxes and quantities are matched by position, so both lists must stay in the same
    // order.
    for (int i = 0; i < quantities_->count() && i < static_cast<int>(all.size()); ++i)
        if (quantities_->item(i)->checkState() == Qt::Checked)
            plotted.push_back(all[static_cast<std::size_t>(i)]);
    chart_->Draw(StudyChart(study_.Caption(), study_.Points(), plotted));
}

void TStudyWindow::OnExportCsv() {
    TChosenFile chosen = CsvDialog(this);
    // An empty file name means the dialog was cancelled, and nothing is written.
    if (chosen.file.isEmpty()) return;
    ActionMessages messages(this);
    // A name with another format's extension writes nothing, and says so.
    chosen.file = ExportPath(chosen.file, "csv");
    if (!chosen.file.isEmpty()) WriteCsvExport(chosen, study_.Csv());
}

}  // namespace kelvara::ui
