#include "ui/StudyWindow.h"

#include <QComboBox>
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

#include "common/NumberText.h"
#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"
#include "ui/FlagLooks.h"
#include "ui/GuiMessages.h"
#include "ui/QtText.h"
#include "ui/ReportExport.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara::ui {

namespace {
// The flag colours of the main window's fields.
void Paint(QTableWidgetItem* item, const TControlState& st) {
    const FlagLook look = FlagLookOf(st);
    if (const QColor back = FlagBackground(look); back.isValid()) item->setBackground(back);
    if (const QColor text = FlagText(look); text.isValid()) item->setForeground(text);
}
}  // namespace

TStudyWindow::TStudyWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FEtude"));
    setWindowTitle(QStringLiteral("Étude paramétrique"));
    resize(1100, 680);
    CsvDialog = [](QWidget* p) {
        return QFileDialog::getSaveFileName(p, QStringLiteral("Exporter l'étude"), QString(),
                                            QStringLiteral("CSV (*.csv)"));
    };

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* form = new QFormLayout;
    input_ = new QComboBox(this);
    input_->setObjectName(QStringLiteral("Input"));
    connect(input_, &QComboBox::currentIndexChanged, this, [this](int i) { OnInput(i); });
    form->addRow(QStringLiteral("Donnée variée"), input_);
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    count_ = new QSpinBox(this);
    count_->setRange(2, 1000);
    count_->setValue(21);
    form->addRow(QStringLiteral("De"), from_);
    form->addRow(QStringLiteral("à"), to_);
    form->addRow(QStringLiteral("Nombre de points"), count_);
    side->addLayout(form);
    side->addWidget(new QLabel(QStringLiteral("Grandeurs tracées"), this));
    quantities_ = new QListWidget(this);
    quantities_->setObjectName(QStringLiteral("Quantities"));
    connect(quantities_, &QListWidget::itemChanged, this, [this] { Replot(); });
    side->addWidget(quantities_, 1);
    auto* buttons = new QHBoxLayout;
    calc_ = new QPushButton(QStringLiteral("Calculer"), this);
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setEnabled(false);
    connect(calc_, &QPushButton::clicked, this, [this] { OnCalculer(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { OnAnnuler(); });
    buttons->addWidget(calc_);
    buttons->addWidget(cancel_);
    side->addLayout(buttons);
    progress_ = new QProgressBar(this);
    side->addWidget(progress_);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    side->addWidget(status_);
    export_ = new QPushButton(QStringLiteral("Exporter (CSV)…"), this);
    export_->setEnabled(false);
    connect(export_, &QPushButton::clicked, this, [this] { OnExportCsv(); });
    side->addWidget(export_);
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
    table_->setToolTip(QStringLiteral("Double-clic : reporter la valeur dans la fenêtre principale"));
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(points_.size()) && ApplyValue && field_ != C::Count)
            ApplyValue(field_, Q(points_[static_cast<std::size_t>(row)].text));
    });
    split->addWidget(chart_);
    split->addWidget(table_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
}

TStudyWindow::~TStudyWindow() { Stop(); }

void TStudyWindow::Stop() {
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

void TStudyWindow::Start(const TMainFlow& flow, const TPreferences& prefs) {
    Stop();
    ++run_;
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    base_ = StudyBase(flow, prefs);
    inputs_ = StudyInputs(flow);
    quantities_list_ = StudyQuantities(flow);
    points_.clear();
    setWindowTitle(QStringLiteral("Étude paramétrique - ") + Q(flow.Caption()));

    QSignalBlocker block(input_);
    input_->clear();
    for (const TStudyInput& in : inputs_) input_->addItem(Q(in.caption));
    // The desorber temperature first: what engineers vary most.
    int first = 0;
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        if (inputs_[i].key == "TDes") first = static_cast<int>(i);
    input_->setCurrentIndex(first);
    OnInput(first);

    QSignalBlocker blockList(quantities_);
    quantities_->clear();
    for (const TStudyQuantity& q : quantities_list_) {
        auto* item = new QListWidgetItem(Q(StudyLabel(q)), quantities_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(q.control == C::LEditCOP ? Qt::Checked : Qt::Unchecked);
    }
    table_->clear();
    table_->setRowCount(0);
    progress_->setValue(0);
    status_->clear();
    export_->setEnabled(false);
    Replot();
}

void TStudyWindow::OnInput(int index) {
    if (index < 0 || index >= static_cast<int>(inputs_.size())) return;
    double v = 0, from = 0, to = 0;
    if (!TryStrToFloat(inputs_[static_cast<std::size_t>(index)].text, v)) v = 0;
    DefaultRange(v, from, to);
    from_->setText(Q(FloatToStrShortest(from)));
    to_->setText(Q(FloatToStrShortest(to)));
}

void TStudyWindow::OnCalculer() {
    if (Running() || inputs_.empty()) return;
    ActionMessages messages(this);
    double from = 0, to = 0;
    try {
        from = StrToFloat(from_->text().toStdString());
        to = StrToFloat(to_->text().toStdString());
    } catch (const ConversionError& e) {
        ShowMessage(e.what());
        return;
    }
    const TStudyInput& in = inputs_[static_cast<std::size_t>(input_->currentIndex())];
    const std::vector<double> values = SweepValues(from, to, count_->value());
    key_ = in.key;
    field_ = in.control;
    caption_ = in.caption;
    cancelled_ = false;
    progress_->setRange(0, static_cast<int>(values.size()));
    progress_->setValue(0);
    status_->setText(QStringLiteral("Calcul en cours…"));
    calc_->setEnabled(false);
    cancel_->setEnabled(true);
    // The points run on their own threads; what they give comes back through
    // the event loop, so the window stays responsive.
    const int run = ++run_;
    worker_ = std::thread([this, run, base = base_, key = key_, values] {
        TSweepControl control;
        control.cancel = &cancelled_;
        control.progress = [this, run](int done) {
            QMetaObject::invokeMethod(
                this, [this, run, done] { if (run == run_) progress_->setValue(done); }, Qt::QueuedConnection);
        };
        std::vector<TSweepPoint> points;
        QString error;
        try {
            points = RunSweep(base, key, values, control);
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, run, points = std::move(points), error]() mutable { OnFinished(run, std::move(points), error); },
            Qt::QueuedConnection);
    });
}

void TStudyWindow::OnAnnuler() { cancelled_ = true; }

void TStudyWindow::OnFinished(int run, std::vector<TSweepPoint> points, QString error) {
    if (run != run_) return;  // a run the window was restarted over
    if (worker_.joinable()) worker_.join();
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    if (!error.isEmpty()) {
        ActionMessages messages(this);
        ShowMessage(error.toStdString());
        status_->clear();
        return;
    }
    points_ = std::move(points);
    int done = 0, valid = 0;
    for (const TSweepPoint& p : points_) done += p.computed, valid += p.computed && p.valide;
    status_->setText(QStringLiteral("%1 points calculés sur %2, %3 valides%4")
                         .arg(done)
                         .arg(points_.size())
                         .arg(valid)
                         .arg(cancelled_ ? QStringLiteral(" (étude annulée)") : QString()));
    export_->setEnabled(done > 0);
    FillTable();
    Replot();
}

void TStudyWindow::FillTable() {
    table_->clear();
    QStringList headers{Q(caption_), QStringLiteral("État")};
    for (const TStudyQuantity& q : quantities_list_) headers << Q(StudyLabel(q));
    table_->setColumnCount(headers.size());
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(points_.size()));
    // Where each quantity stands among a point's panel fields.
    std::vector<std::size_t> columns;
    for (const TStudyQuantity& q : quantities_list_) columns.push_back(PanelIndex(q.control));
    for (int r = 0; r < static_cast<int>(points_.size()); ++r) {
        const TSweepPoint& p = points_[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(Q(p.text)));
        const QString state = !p.computed ? QStringLiteral("non calculé (annulé)")
                              : p.valide  ? QStringLiteral("calculé")
                                          : QStringLiteral("✖ contrôle non passé");
        auto* stateItem = new QTableWidgetItem(state);
        if (p.computed && !p.valide) stateItem->setForeground(QColor(255, 0, 0));
        if (!p.messages.empty()) stateItem->setToolTip(Q(p.messages.front()));
        table_->setItem(r, 1, stateItem);
        if (!p.computed) continue;
        for (std::size_t q = 0; q < columns.size(); ++q) {
            if (columns[q] >= p.panel.size()) continue;
            const TControlState& st = p.panel[columns[q]];
            auto* item = new QTableWidgetItem(Q(st.text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Paint(item, st);
            table_->setItem(r, static_cast<int>(q) + 2, item);
        }
    }
    table_->resizeColumnsToContents();
}

void TStudyWindow::Replot() {
    std::vector<TStudyQuantity> plotted;
    for (int i = 0; i < quantities_->count() && i < static_cast<int>(quantities_list_.size()); ++i)
        if (quantities_->item(i)->checkState() == Qt::Checked)
            plotted.push_back(quantities_list_[static_cast<std::size_t>(i)]);
    chart_->Draw(StudyChart(caption_, points_, plotted));
}

void TStudyWindow::OnExportCsv() {
    QString file = CsvDialog(this);
    if (file.isEmpty()) return;
    // A dot in a folder's name is no extension.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
    ActionMessages messages(this);
    WriteExportFile(file, QByteArray::fromStdString(SweepCsv(key_, points_)));
}

}  // namespace kelvara::ui
