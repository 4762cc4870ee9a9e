// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PerformanceMapWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "mainwindow/MainFlow.h"
#include "ui/FieldCaption.h"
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

// Builds the form and the chart but fills no choices: the input and quantity lists stay empty
// until Start, and the title has no caption because flow_ is still null when Retranslate runs at
// the end.
TPerformanceMapWindow::TPerformanceMapWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FCarte"));
    resize(1150, 720);
    // The default asks for a CSV file through AskCsvFile; an empty file in the result means the
    // user cancelled, and OnExportCsv then does nothing.
    CsvDialog = [](QWidget* p) {
        return AskCsvFile(p, QCoreApplication::translate("PerformanceMapWindow", "Exporter la carte"));
    };

    // The run's news come from its threads, handled here through the event loop.
    HandRunToWindow(
        this, map_, [this](int done) { progress_->setValue(done); },
        [this](TMapOutcome outcome) { OnFinished(std::move(outcome)); });

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* form = form_ = new QFormLayout;
    // Axis 0 is the abscissa and axis 1 the ordinate; each adds two form rows (its list, then its
    // range), so rows 0 to 3 come out as abscissa, range, ordinate, range, and the order of rows
    // in Retranslate depends on this loop.
    for (int a = 0; a < 2; ++a) {
        input_[a] = new QComboBox(this);
        input_[a]->setObjectName(a == 0 ? QStringLiteral("Input1") : QStringLiteral("Input2"));
        // Picking another input writes that input's default bounds over whatever was typed for
        // this axis.
        connect(input_[a], &QComboBox::currentIndexChanged, this, [this, a](int i) { OnInput(a, i); });
        from_[a] = new QLineEdit(this);
        to_[a] = new QLineEdit(this);
        auto* range = new QHBoxLayout;
        range->addWidget(from_[a]);
        to_label_[a] = new QLabel(this);
        range->addWidget(to_label_[a]);
        range->addWidget(to_[a]);
        form->addRow(CaptionFor(input_[a]), input_[a]);
        // The range row gets an empty QLabel of its own so that Retranslate finds a label there
        // and can write "De" into it.
        form->addRow(new QLabel(this), range);
    }
    count_ = new QSpinBox(this);
    // The spin box never goes below 2 points per axis, whatever the model's maximum is.
    count_->setRange(2, TPerformanceMap::kMaxCount);
    count_->setValue(TPerformanceMap::kDefaultCount);
    form->addRow(CaptionFor(count_), count_);
    quantity_ = new QComboBox(this);
    quantity_->setObjectName(QStringLiteral("Quantity"));
    form->addRow(CaptionFor(quantity_), quantity_);
    side->addLayout(form);
    const TRunControls run = AddRunControls(this, side, QString());
    calc_ = run.calc;
    cancel_ = run.cancel;
    progress_ = run.progress;
    status_ = run.status;
    export_ = run.exportCsv;
    connect(calc_, &QPushButton::clicked, this, [this] { OnCalculer(); });
    // Cancel only asks the model to stop; the buttons are switched back when the run's outcome
    // arrives in OnFinished.
    connect(cancel_, &QPushButton::clicked, this, [this] { map_.Cancel(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExportCsv(); });
    auto* hint = hint_ = new QLabel(this);
    hint->setWordWrap(true);
    side->addWidget(hint);
    side->addStretch(1);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(360);
    layout->addWidget(sideWidget);

    chart_ = new TChartView(this);
    // The hover text is the text of the cell under the pointer, or empty when no cell lies there.
    chart_->PointText = [this](double x, double y) {
        const auto cell = map_.CellAt(x, y);
        return cell ? Q(map_.CellText(*cell)) : QString();
    };
    chart_->Clicked = [this](double x, double y) { OnClick(x, y); };
    layout->addWidget(chart_, 1);
    Retranslate();
}

void TPerformanceMapWindow::Retranslate() {
    // The flow's caption shows in the title only once Start has stored the flow.
    setWindowTitle(flow_ ? QCoreApplication::translate("PerformanceMapWindow", "Carte de performance - %1")
                               .arg(Q(flow_->Caption()))
                         : QCoreApplication::translate("PerformanceMapWindow", "Carte de performance"));
    // Rows: abscissa, its range, ordinate, its range, points per axis, quantity.
    const QString rows[] = {QCoreApplication::translate("PerformanceMapWindow", "Abscisse"),
                            QCoreApplication::translate("PerformanceMapWindow", "De"),
                            QCoreApplication::translate("PerformanceMapWindow", "Ordonnée"),
                            QCoreApplication::translate("PerformanceMapWindow", "De"),
                            QCoreApplication::translate("PerformanceMapWindow", "Points par axe"),
                            QCoreApplication::translate("PerformanceMapWindow", "Grandeur")};
    // Stops at the form's row count, so a form with fewer rows than the six texts is still
    // handled.
    for (int r = 0; r < 6 && r < form_->rowCount(); ++r)
        if (QLayoutItem* item = form_->itemAt(r, QFormLayout::LabelRole))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) l->setText(rows[r]);
    for (QLabel* l : to_label_) l->setText(QCoreApplication::translate("PerformanceMapWindow", "à"));
    RetranslateRunControls(calc_, cancel_);
    export_->setText(QCoreApplication::translate("PerformanceMapWindow", "Exporter les cellules (CSV)…"));
    hint_->setText(QCoreApplication::translate("PerformanceMapWindow",
                                               "Clic sur une cellule : reporter ses deux valeurs dans la fenêtre "
                                               "principale et la recalculer.\nClic droit : exporter l'image."));
}

void TPerformanceMapWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ShowTextsAgain();
    QWidget::changeEvent(event);
}

// The model's texts are refreshed first so that the captions read below are already in the new
// language. List entries are renamed in place by index, which leaves the current choices, and the
// bounds OnInput wrote for them, as they are.
void TPerformanceMapWindow::ShowTextsAgain() {
    map_.RefreshTexts();
    Retranslate();
    const std::vector<TStudyInput>& inputs = map_.Inputs();
    for (QComboBox* box : input_)
        for (int i = 0; i < box->count() && i < static_cast<int>(inputs.size()); ++i)
            box->setItemText(i, Q(inputs[static_cast<std::size_t>(i)].caption));
    const std::vector<TStudyQuantity>& quantities = map_.Quantities();
    for (int i = 0; i < quantity_->count() && i < static_cast<int>(quantities.size()); ++i)
        quantity_->setItemText(i, Q(StudyLabel(quantities[static_cast<std::size_t>(i)])));
    // An empty status stays empty, so a window that has not run yet shows no status after a change
    // of language.
    if (!status_->text().isEmpty()) status_->setText(Q(map_.StatusText()));
    Redraw();
}

void TPerformanceMapWindow::ChangeUnits(TUnitSystem from, TUnitSystem to) {
    // Nothing is converted before Start has given a flow and preferences, or when the system does
    // not change.
    if (!flow_ || !prefs_ || from == to) return;
    // A run under way is computing in the old units: the map starts again.
    if (map_.Running()) {
        // Start resets the map and puts every axis back to its default input and bounds, so what
        // was typed is lost.
        Start(*flow_, *prefs_);
        return;
    }
    // The bounds typed on both axes, the map shown and what it replays, in the new units.
    const std::vector<TStudyInput>& inputs = map_.Inputs();
    for (int a = 0; a < 2; ++a) {
        // An axis with no valid choice, for example index -1 in an empty list, is left untouched.
        const int index = input_[a]->currentIndex();
        if (index < 0 || index >= static_cast<int>(inputs.size())) continue;
        const TQuantity kind = inputs[static_cast<std::size_t>(index)].kind;
        // Each bound is converted according to the kind of quantity of the input chosen on that
        // axis.
        from_[a]->setText(Q(ConvertNumberText(kind, from, to, from_[a]->text().toStdString())));
        to_[a]->setText(Q(ConvertNumberText(kind, from, to, to_[a]->text().toStdString())));
    }
    map_.ConvertTypedTexts(from, to);
    ShowTextsAgain();
}

TPerformanceMapWindow::~TPerformanceMapWindow() = default;

// Only the addresses are kept: flow and prefs must stay alive for as long as this window uses them
// (ChangeUnits, Retranslate).
void TPerformanceMapWindow::Start(const TMainFlow& flow, const TPreferences& prefs) {
    flow_ = &flow;
    prefs_ = &prefs;
    map_.Reset(flow, prefs);
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    Retranslate();
    for (int a = 0; a < 2; ++a) {
        // The blocker stops clear and addItem from calling OnInput with passing indices; OnInput
        // is called once afterwards for the default input.
        QSignalBlocker block(input_[a]);
        input_[a]->clear();
        for (const TStudyInput& in : map_.Inputs()) input_[a]->addItem(Q(in.caption));
        const int first = map_.DefaultInput(a);
        input_[a]->setCurrentIndex(first);
        OnInput(a, first);
    }
    quantity_->clear();
    for (const TStudyQuantity& q : map_.Quantities()) quantity_->addItem(Q(StudyLabel(q)));
    quantity_->setCurrentIndex(map_.DefaultQuantity());
    progress_->setValue(0);
    status_->clear();
    export_->setEnabled(false);
    Redraw();
}

void TPerformanceMapWindow::OnInput(int axis, int index) {
    std::string from, to;
    if (!map_.DefaultBounds(index, from, to)) return;
    from_[axis]->setText(Q(from));
    to_[axis]->setText(Q(to));
}

// When the model refuses to start, the buttons, progress and status keep their previous state.
void TPerformanceMapWindow::OnCalculer() {
    ActionMessages messages(this);
    if (!map_.Start(input_[0]->currentIndex(), from_[0]->text().toStdString(), to_[0]->text().toStdString(),
                    input_[1]->currentIndex(), from_[1]->text().toStdString(), to_[1]->text().toStdString(),
                    count_->value(), quantity_->currentIndex()))
        return;
    // The bar runs from 0 to the model's total; the progress callback set in the constructor moves
    // it with the count done.
    progress_->setRange(0, map_.Total());
    progress_->setValue(0);
    status_->setText(Q(map_.StatusText()));
    // Export stays off during a run, even if an earlier map exists, until OnFinished decides
    // again.
    calc_->setEnabled(false);
    cancel_->setEnabled(true);
    export_->setEnabled(false);
    Redraw();
}

void TPerformanceMapWindow::OnFinished(TMapOutcome outcome) {
    ActionMessages messages(this);
    // When Finish returns false the window is left as it is, buttons included.
    if (!map_.Finish(std::move(outcome))) return;
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    status_->setText(Q(map_.StatusText()));
    // Export is offered only when the run left a map, so a run that ends without a map keeps it
    // disabled.
    export_->setEnabled(map_.Map().has_value());
    Redraw();
}

void TPerformanceMapWindow::OnClick(double x, double y) {
    const auto cell = map_.CellAt(x, y);
    // Both fields start at C::Count and are used only when CellValues fills them.
    C f1 = C::Count, f2 = C::Count;
    std::string t1, t2;
    // A click outside every cell, with no ApplyValues set, or on a cell that gives no values does
    // nothing.
    if (!cell || !ApplyValues || !map_.CellValues(*cell, f1, t1, f2, t2)) return;
    ApplyValues(f1, Q(t1), f2, Q(t2));
}

void TPerformanceMapWindow::Redraw() {
    // The design values drawn are kept so that FollowMainWindow can tell whether the marker has
    // moved.
    for (int a = 0; a < 2; ++a) designDrawn_[a] = map_.DesignValue(a);
    chart_->Draw(MapChart(map_));
}

void TPerformanceMapWindow::FollowMainWindow() {
    // NaN counts as equal to NaN, so a design value that stays NaN does not cause a redraw on
    // every call, which a plain == would do.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!same(map_.DesignValue(0), designDrawn_[0]) || !same(map_.DesignValue(1), designDrawn_[1])) Redraw();
}

void TPerformanceMapWindow::OnExportCsv() {
    TChosenFile chosen = CsvDialog(this);
    if (chosen.file.isEmpty()) return;
    ActionMessages messages(this);
    // A name with another format's extension writes nothing, and says so.
    chosen.file = ExportPath(chosen.file, "csv");
    // ExportPath returns an empty path for a name with another format's extension, and then
    // nothing is written.
    if (!chosen.file.isEmpty()) WriteCsvExport(chosen, map_.Csv());
}

}  // namespace kelvara::ui
