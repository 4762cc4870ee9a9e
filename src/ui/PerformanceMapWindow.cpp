#include "ui/PerformanceMapWindow.h"

#include <QComboBox>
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

#include "mainwindow/MainFlow.h"
#include "ui/GuiMessages.h"
#include "ui/RunControls.h"
#include "ui/QtText.h"
#include "ui/ReportExport.h"
#include "ui/RunHandOver.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara::ui {

TPerformanceMapWindow::TPerformanceMapWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FCarte"));
    setWindowTitle(QStringLiteral("Carte de performance"));
    resize(1150, 720);
    CsvDialog = [](QWidget* p) {
        return QFileDialog::getSaveFileName(p, QStringLiteral("Exporter la carte"), QString(),
                                            QStringLiteral("CSV (*.csv)"));
    };

    // The run's news come from its threads, handled here through the event loop.
    HandRunToWindow(
        this, map_, [this](int done) { progress_->setValue(done); },
        [this](TMapOutcome outcome) { OnFinished(std::move(outcome)); });

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* form = new QFormLayout;
    const QString names[2] = {QStringLiteral("Abscisse"), QStringLiteral("Ordonnée")};
    for (int a = 0; a < 2; ++a) {
        input_[a] = new QComboBox(this);
        input_[a]->setObjectName(a == 0 ? QStringLiteral("Input1") : QStringLiteral("Input2"));
        connect(input_[a], &QComboBox::currentIndexChanged, this, [this, a](int i) { OnInput(a, i); });
        from_[a] = new QLineEdit(this);
        to_[a] = new QLineEdit(this);
        auto* range = new QHBoxLayout;
        range->addWidget(from_[a]);
        range->addWidget(new QLabel(QStringLiteral("à"), this));
        range->addWidget(to_[a]);
        form->addRow(names[a], input_[a]);
        form->addRow(QStringLiteral("De"), range);
    }
    count_ = new QSpinBox(this);
    count_->setRange(2, TPerformanceMap::kMaxCount);
    count_->setValue(TPerformanceMap::kDefaultCount);
    form->addRow(QStringLiteral("Points par axe"), count_);
    quantity_ = new QComboBox(this);
    quantity_->setObjectName(QStringLiteral("Quantity"));
    form->addRow(QStringLiteral("Grandeur"), quantity_);
    side->addLayout(form);
    const TRunControls run = AddRunControls(this, side, QStringLiteral("Exporter les cellules (CSV)…"));
    calc_ = run.calc;
    cancel_ = run.cancel;
    progress_ = run.progress;
    status_ = run.status;
    export_ = run.exportCsv;
    connect(calc_, &QPushButton::clicked, this, [this] { OnCalculer(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { map_.Cancel(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExportCsv(); });
    auto* hint = new QLabel(QStringLiteral("Clic sur une cellule : reporter ses deux valeurs dans la fenêtre "
                                           "principale et la recalculer.\nClic droit : exporter l'image."),
                            this);
    hint->setWordWrap(true);
    side->addWidget(hint);
    side->addStretch(1);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(360);
    layout->addWidget(sideWidget);

    chart_ = new TChartView(this);
    chart_->PointText = [this](double x, double y) {
        const auto cell = map_.CellAt(x, y);
        return cell ? Q(map_.CellText(*cell)) : QString();
    };
    chart_->Clicked = [this](double x, double y) { OnClick(x, y); };
    layout->addWidget(chart_, 1);
}

TPerformanceMapWindow::~TPerformanceMapWindow() = default;

void TPerformanceMapWindow::Start(const TMainFlow& flow, const TPreferences& prefs) {
    map_.Reset(flow, prefs);
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    setWindowTitle(QStringLiteral("Carte de performance - ") + Q(flow.Caption()));
    for (int a = 0; a < 2; ++a) {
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

void TPerformanceMapWindow::OnCalculer() {
    ActionMessages messages(this);
    if (!map_.Start(input_[0]->currentIndex(), from_[0]->text().toStdString(), to_[0]->text().toStdString(),
                    input_[1]->currentIndex(), from_[1]->text().toStdString(), to_[1]->text().toStdString(),
                    count_->value(), quantity_->currentIndex()))
        return;
    progress_->setRange(0, map_.Total());
    progress_->setValue(0);
    status_->setText(Q(map_.StatusText()));
    calc_->setEnabled(false);
    cancel_->setEnabled(true);
    export_->setEnabled(false);
    Redraw();
}

void TPerformanceMapWindow::OnFinished(TMapOutcome outcome) {
    ActionMessages messages(this);
    if (!map_.Finish(std::move(outcome))) return;
    calc_->setEnabled(true);
    cancel_->setEnabled(false);
    status_->setText(Q(map_.StatusText()));
    export_->setEnabled(map_.Map().has_value());
    Redraw();
}

void TPerformanceMapWindow::OnClick(double x, double y) {
    const auto cell = map_.CellAt(x, y);
    C f1 = C::Count, f2 = C::Count;
    std::string t1, t2;
    if (!cell || !ApplyValues || !map_.CellValues(*cell, f1, t1, f2, t2)) return;
    ApplyValues(f1, Q(t1), f2, Q(t2));
}

void TPerformanceMapWindow::Redraw() {
    chart_->Draw(MapChart(map_));
}

void TPerformanceMapWindow::OnExportCsv() {
    QString file = CsvDialog(this);
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
    ActionMessages messages(this);
    WriteExportFile(file, QByteArray::fromStdString(map_.Csv()));
}

}  // namespace kelvara::ui
