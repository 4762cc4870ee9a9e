// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SecondLawWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "mainwindow/MainFlow.h"
#include "ui/FieldCaption.h"
#include "ui/FlagLooks.h"
#include "ui/QtText.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara::ui {

namespace {
// The ini group shared by the constructor, which reads the boundary texts, and Store, which writes
// them. The keys are each field's info.key.
const QString kGroup = QStringLiteral("SecondLaw");

// No editing, no scroll bars and size adjusted to the contents. FitTables then fixes each table to
// the exact size of its rows and columns, so no cell is ever hidden behind a scroll bar.
QTableWidget* ReadOnlyTable(QWidget* parent) {
    auto* t = new QTableWidget(parent);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->verticalHeader()->hide();
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return t;
}

// The caller owns the new item until it is handed to setItem. Show right-aligns every column but
// the first, which holds names.
QTableWidgetItem* Cell(const std::string& text, bool number) {
    auto* item = new QTableWidgetItem(Q(text));
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}
}  // namespace

// Order matters here. Every widget and copy action must exist before Retranslate captions them.
// The typed temperatures must reach the flow before the first Remplir computes with them.
TSecondLawWindow::TSecondLawWindow(TMainFlow& flow, QString settingsIni, QWidget* parent)
    : QWidget(parent, Qt::Window), flow_(flow), settingsIni_(std::move(settingsIni)) {
    setObjectName(QStringLiteral("SecondLawWindow"));
    // Why a field is red is in its tooltip.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("SecondLawCaption"));
    caption_->setWordWrap(true);
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("SecondLawStatus"));
    status_->setWordWrap(true);
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("SecondLawWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,0,0); }"));

    grid_ = ReadOnlyTable(this);
    grid_->setObjectName(QStringLiteral("SecondLawTable"));
    totals_ = ReadOnlyTable(this);
    totals_->setObjectName(QStringLiteral("SecondLawTotals"));
    totals_->setColumnCount(2);
    totals_->horizontalHeader()->hide();

    // "Copier" on a right click and Ctrl+C copy the whole table, as the
    // command line prints it.
    for (QTableWidget* t : {grid_, totals_}) {
        // One action per table with a WidgetShortcut context, so Ctrl+C only fires while that
        // table has the focus. The same action also serves as the "Copier" entry of its context
        // menu.
        auto* copy = new QAction(t);
        copyActions_.push_back(copy);
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutVisibleInContextMenu(true);
        copy->setShortcutContext(Qt::WidgetShortcut);
        connect(copy, &QAction::triggered, this, [this] { CopyToClipboard(); });
        t->addAction(copy);
        t->setContextMenuPolicy(Qt::ActionsContextMenu);
        // Lets eventFilter catch Ctrl+C before the table's own copying of a single cell.
        t->installEventFilter(this);
    }

    auto* outside = outside_ = new QGroupBox(this);
    auto* form = new QFormLayout(outside);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const TBoundaryFieldInfo& info : BoundaryFields()) {
        auto* edit = new QLineEdit(outside);
        edit->setObjectName(QStringLiteral("Boundary_") + QString::fromLatin1(info.key));
        // Wide enough for ten digits plus 16 px of margin. With the minimum set to the same value,
        // every field has one fixed width.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
        edit->setMinimumWidth(edit->maximumWidth());
        const TBoundaryField f = info.field;
        connect(edit, &QLineEdit::editingFinished, this, [this, f] { OnBoundary(f); });
        form->addRow(CaptionFor(edit), edit);
        // edits_ is indexed by the field's enum value, which Boundary(f) presumably reads back.
        edits_[static_cast<std::size_t>(f)] = edit;
    }
    auto* note = note_ = new QLabel(outside);
    note->setWordWrap(true);
    form->addRow(note);
    loops_ = new QPushButton(outside);
    loops_->setObjectName(QStringLiteral("SecondLawLoops"));
    connect(loops_, &QPushButton::clicked, this, [this] {
        // When the model refuses the loop temperatures, no field, stored text or result changes.
        // Otherwise the sequence is the same as in OnBoundary: show, mark, store, pass to the
        // flow, recompute.
        if (!model_.TakeLoopTemperatures(flow_)) return;
        for (const TBoundaryFieldInfo& info : BoundaryFields()) {
            Boundary(info.field)->setText(Q(model_.Text(info.field)));
            Mark(info.field);
        }
        Store();
        flow_.SetExergyBoundaries(model_.Boundaries());
        Remplir();
    });
    form->addRow(loops_);

    help_ = new QPushButton(this);
    help_->setObjectName(QStringLiteral("SecondLawHelp"));
    connect(help_, &QPushButton::clicked, this, [this] {
        // ShowHelp is a callback left to the owner; with none set, "Aide" and F1 do nothing.
        if (ShowHelp) ShowHelp(QString::fromLatin1(TSecondLaw::kHelpKeyword));
    });
    auto* close = close_ = new QPushButton(this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(help_);
    buttons->addWidget(close);

    chart_ = new TChartView(this);
    chart_->setObjectName(QStringLiteral("SecondLawChart"));
    chart_->setMinimumSize(460, 360);
    // The component under the cursor and what it destroys, in place of (x, y).
    chart_->PointText = [this](double, double y) -> QString {
        const auto& bars = model_.Bars();
        // The bars are counted from the top while y grows upward. Example: with 5 bars, y = 5
        // gives index 0 and y = 1 gives index 4. A y of 0 gives 5, which is out of range, so no
        // text is shown.
        const long i = static_cast<long>(bars.size()) - std::lround(y);
        if (i < 0 || i >= static_cast<long>(bars.size())) return {};
        const TExergyBar& b = bars[static_cast<std::size_t>(i)];
        return Q(b.name + " : " + b.label);
    };

    auto* left = new QVBoxLayout;
    left->addWidget(caption_);
    left->addWidget(status_);
    left->addWidget(warnings_);
    left->addWidget(grid_);
    left->addWidget(totals_);
    left->addWidget(outside);
    left->addStretch(1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addWidget(chart_, 1);

    // The temperatures typed in an earlier session, in force from the start.
    QSettings ini(settingsIni_, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    for (const TBoundaryFieldInfo& info : BoundaryFields()) {
        // A missing key reads as an empty text, which the note under the fields describes as the
        // internal boundary.
        const QString text = ini.value(QString::fromLatin1(info.key)).toString();
        model_.TypeText(info.field, text.toStdString());
        Boundary(info.field)->setText(text);
        Mark(info.field);
    }
    flow_.SetExergyBoundaries(model_.Boundaries());
    setTabOrder(grid_, totals_);
    Retranslate();
    Remplir();
}

// The grid's column count follows the header's length, so the model decides how many columns Show
// fills. The field labels were made by CaptionFor and are found again through the form's
// labelForField.
void TSecondLawWindow::Retranslate() {
    setWindowTitle(Q(TSecondLaw::Title()));
    const std::vector<std::string> header = TSecondLaw::Header();
    grid_->setColumnCount(static_cast<int>(header.size()));
    QStringList titles;
    for (const std::string& h : header) titles << Q(h);
    grid_->setHorizontalHeaderLabels(titles);
    for (QAction* copy : copyActions_) copy->setText(QCoreApplication::translate("SecondLawWindow", "Copier"));
    outside_->setTitle(Q(BoundaryGroupTitle()));
    auto* form = static_cast<QFormLayout*>(outside_->layout());
    for (const TBoundaryFieldInfo& info : BoundaryFields()) {
        QLineEdit* edit = Boundary(info.field);
        edit->setPlaceholderText(QCoreApplication::translate("SecondLawWindow", "interne"));
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(edit)))
            label->setText(QCoreApplication::translate("SecondLawWindow", "%1 :")
                               .arg(Q(BoundaryCaption(info.field))));
    }
    note_->setText(QCoreApplication::translate(
        "SecondLawWindow", "Champ vide : la frontière interne, là où le fluide du cycle est en équilibre."));
    loops_->setText(QCoreApplication::translate("SecondLawWindow", "Températures des boucles"));
    loops_->setToolTip(QCoreApplication::translate(
        "SecondLawWindow",
        "Les températures moyennes de l'eau chaude, de refroidissement et glacée du projet (fenêtre hors "
        "conception) aux puissances affichées."));
    help_->setText(QCoreApplication::translate("SecondLawWindow", "Aide"));
    close_->setText(QCoreApplication::translate("SecondLawWindow", "Fermer"));
}

// The model's texts are rebuilt and the fields marked again so that their tooltips change
// language. Show redisplays what is already computed; it does not run Remplir.
void TSecondLawWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        model_.RefreshTexts();
        for (const TBoundaryFieldInfo& info : BoundaryFields()) Mark(info.field);
        Show();
    }
    QWidget::changeEvent(event);
}

void TSecondLawWindow::ChangeUnits(TUnitSystem from, TUnitSystem to) {
    // The typed texts are rewritten in the new units before the fields show them. Results are only
    // redisplayed, since the stored values stay in SI.
    model_.ConvertTypedTexts(from, to);
    model_.RefreshTexts();
    for (const TBoundaryFieldInfo& info : BoundaryFields()) {
        Boundary(info.field)->setText(Q(model_.Text(info.field)));
        Mark(info.field);
    }
    Retranslate();
    Show();
}

TSecondLawWindow::~TSecondLawWindow() {
    // An edit that has the focus says "editing finished" as it is destroyed,
    // after this window's own part is gone: it must not reach OnBoundary.
    for (QLineEdit* edit : edits_)
        if (edit) edit->disconnect(this);
}

// Recomputes from the flow, then enables "Températures des boucles" only when the flow can supply
// them.
void TSecondLawWindow::Remplir() {
    model_.Remplir(flow_);
    loops_->setEnabled(TSecondLaw::LoopTemperaturesAvailable(flow_));
    Show();
}

void TSecondLawWindow::Show() {
    caption_->setText(Q(model_.Caption()));
    status_->setText(Q(model_.Status()));
    status_->setVisible(!model_.Status().empty());
    QStringList warnings;
    for (const std::string& w : model_.Warnings()) warnings << Q(w);
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    warnings_->setVisible(!warnings.isEmpty());

    const TExergyTable& t = model_.Table();
    // A grid with no rows has never been filled. Only then is the current cell cleared, so a
    // refill keeps the cell the user picked.
    const bool fresh = grid_->rowCount() == 0;
    grid_->setRowCount(static_cast<int>(t.rows.size()));
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t c = 0; c < t.rows[r].size(); ++c)
            grid_->setItem(static_cast<int>(r), static_cast<int>(c), Cell(t.rows[r][c], c > 0));
    totals_->setRowCount(static_cast<int>(t.totals.size()));
    for (std::size_t r = 0; r < t.totals.size(); ++r) {
        totals_->setItem(static_cast<int>(r), 0, Cell(t.totals[r].first, false));
        totals_->setItem(static_cast<int>(r), 1, Cell(t.totals[r].second, true));
    }
    totals_->setVisible(!t.totals.empty());
    // No cell is current until the user picks one.
    if (fresh) {
        grid_->setCurrentItem(nullptr);
        totals_->setCurrentItem(nullptr);
    }
    FitTables();
    chart_->Draw(SecondLawChart(model_));
    // A longer table or a warning more: the window grows rather than let them overlap.
    layout()->activate();
    const int width = std::max(this->width(), minimumSizeHint().width());
    const int height = std::max({this->height(), minimumSizeHint().height(),
                                 layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : 0});
    if (width != this->width() || height != this->height()) resize(width, height);
}

void TSecondLawWindow::FitTables() {
    // Every row and column in sight, none cut: the tables take the size of
    // what they hold.
    for (QTableWidget* t : {grid_, totals_}) {
        t->resizeColumnsToContents();
        // 12 px of padding per column. Example: with frames of width 1 and columns of 80 and 60
        // px, the fixed width is 92 + 72 + 2 = 166.
        for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, t->columnWidth(c) + 12);
        t->resizeRowsToContents();
        QHeaderView* header = t->horizontalHeader();
        int height = 2 * t->frameWidth() + (header->isHidden() ? 0 : header->sizeHint().height());
        for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
        int width = 2 * t->frameWidth();
        for (int c = 0; c < t->columnCount(); ++c) width += t->columnWidth(c);
        t->setFixedSize(width, height);
    }
}

void TSecondLawWindow::OnBoundary(TBoundaryField f) {
    const QString text = Boundary(f)->text();
    // editingFinished also fires on a mere loss of focus. Unchanged, accepted text is ignored. A
    // refused text goes through again even when unchanged.
    if (text.toStdString() == model_.Text(f) && model_.Problem(f).empty()) return;
    model_.TypeText(f, text.toStdString());
    Mark(f);
    Store();
    flow_.SetExergyBoundaries(model_.Boundaries());
    Remplir();
}

void TSecondLawWindow::Mark(TBoundaryField f) {
    QLineEdit* edit = Boundary(f);
    const std::string& problem = model_.Problem(f);
    // No problem clears both the red style and the tooltip that an earlier refusal left.
    if (problem.empty()) {
        edit->setStyleSheet(QString());
        edit->setToolTip(QString());
        return;
    }
    // The tooltip says what stays in force. That is either the last accepted value, kept in SI and
    // shown converted into the units in use, or the cycle fluid's temperature when no value is
    // kept.
    const std::optional<double> kept = model_.Value(f);
    edit->setStyleSheet(FlagStyleSheet(kError));
    edit->setToolTip(Q(problem) + QLatin1Char('\n') +
                     (kept ? QCoreApplication::translate("SecondLawWindow", "La valeur précédente (%1 %2) reste en vigueur.")
                                 .arg(Q(FloatToStrShortest(ConvertShown(TQuantity::Temperature, TUnitSystem::SI,
                                                                        UnitSystemInUse(), *kept))),
                                      Q(UnitText(TQuantity::Temperature, UnitSystemInUse())))
                           : QCoreApplication::translate("SecondLawWindow",
                                                         "La température du fluide du cycle reste en vigueur.")));
}

void TSecondLawWindow::Store() const {
    // As typed, refused texts included: nothing the user typed is lost.
    QSettings ini(settingsIni_, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    // In °C whatever the units shown, as the project and settings files are.
    for (const TBoundaryFieldInfo& info : BoundaryFields()) {
        std::string text = model_.Text(info.field);
        double v = 0;
        // Only texts that read as numbers are converted. A refused, non-numeric text is stored
        // unchanged.
        if (UnitSystemInUse() != TUnitSystem::SI && TryStrToFloat(text, v))
            text = FloatToStrShortest(ConvertShown(TQuantity::Temperature, UnitSystemInUse(), TUnitSystem::SI, v));
        ini.setValue(QString::fromLatin1(info.key), Q(text));
    }
    ini.endGroup();
    // Writes to the file now rather than when the settings object goes out of scope.
    ini.sync();
}

QString TSecondLawWindow::CopyText() const {
    return Q(model_.CopyText());
}

void TSecondLawWindow::CopyToClipboard() const {
    QApplication::clipboard()->setText(CopyText());
}

// Ctrl+C first arrives as a ShortcutOverride. Accepting it makes the key come as a KeyPress
// instead of triggering a shortcut, and the copy happens only then, so one press copies once.
bool TSecondLawWindow::eventFilter(QObject* watched, QEvent* event) {
    // The tables would copy their current cell only: the whole table is copied.
    if ((watched == grid_ || watched == totals_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) CopyToClipboard();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// F1 opens the same help as "Aide". Escape closes the window, since a plain widget window does not
// do so by itself.
void TSecondLawWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (ShowHelp) ShowHelp(QString::fromLatin1(TSecondLaw::kHelpKeyword));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kelvara::ui
