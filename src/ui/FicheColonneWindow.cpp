// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FicheColonneWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/GuiMessages.h"
#include "ui/HeaderedGrid.h"
#include "ui/QtText.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara::ui {

namespace {
// Least widths in pixels of the five grid columns; Refresh widens any column whose content needs
// more.
constexpr int kGridWidths[TFicheColonneModel::kGridColumns] = {80, 58, 58, 60, 66};
}  // namespace

// Lays out the two charts, the reflux track bar, the field form, the plate grid with its exergy
// total and a status line; texts, values and charts stay empty until Afficher calls Refresh.
TFicheColonne::TFicheColonne(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FicheColonne"));
    setWindowTitle(Q(TFicheColonneModel::Title()));
    // Wide enough for two legend entries a row under each chart, within a small laptop screen.
    resize(1360, 493);
    auto* window = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    window->addLayout(row, 1);

    merckel_ = new TChartView(this);
    merckel_->setObjectName(QStringLiteral("Chart_Merckel"));
    tx_ = new TChartView(this);
    tx_->setObjectName(QStringLiteral("Chart_TX"));
    row->addWidget(merckel_, 1);
    row->addWidget(tx_, 1);

    // The reflux: the top of the bar is the smallest excess over the minimum reflux.
    slider_ = new QSlider(Qt::Vertical, this);
    slider_->setObjectName(QStringLiteral("alphafactor"));
    // Inverted, so kAlphaMin is drawn at the top; a page step of 1 makes a click on the groove
    // move one position.
    slider_->setRange(TFicheColonneModel::kAlphaMin, TFicheColonneModel::kAlphaMax);
    slider_->setPageStep(1);
    slider_->setInvertedAppearance(true);
    slider_->setCursor(Qt::PointingHandCursor);
    slider_->setToolTip(QCoreApplication::translate("FicheColonneWindow", "Taux de reflux : excès sur le reflux minimal"));
    // Each move by the user recomputes the column through OnTrack; Refresh blocks this signal when
    // it sets the value itself.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { OnTrack(v); });
    row->addWidget(slider_);

    auto* right = new QVBoxLayout;
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(3);
    // One caption, box and unit per field, each field on its own grid row in field order, the
    // caption being the box's buddy.
    for (std::size_t i = 0; i < kColonneFieldCount; ++i) {
        const auto f = static_cast<ColonneField>(i);
        auto* caption = new QLabel(this);
        auto* edit = new QLineEdit(this);
        auto* unit = new QLabel(this);
        edit->setObjectName(Q(ColonneFieldName(f)));
        edit->setFixedWidth(80);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(edit);
        fields->addWidget(caption, static_cast<int>(i), 0);
        fields->addWidget(edit, static_cast<int>(i), 1);
        fields->addWidget(unit, static_cast<int>(i), 2);
        edits_[i] = edit;
        captions_[i] = caption;
        units_[i] = unit;
    }
    QLineEdit* np = Edit(ColonneField::LabeledEditNp);
    // textEdited fires only on the user's typing, not on Refresh's setText, so the model keeps the
    // typed plate count without a loop back.
    connect(np, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetNpText(t.toStdString()); });
    // The search for a reflux runs only when editing ends, on Enter or loss of focus.
    connect(np, &QLineEdit::editingFinished, this, [this] { OnPlatesDone(); });
    right->addLayout(fields);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setColumnCount(TFicheColonneModel::kGridColumns);
    // The grid is read-only; its headers are hidden and its rows take the model's fixed height.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(TFicheColonneModel::kGridRowHeight);
    // No horizontal scroll bar: Refresh sizes the grid to the sum of its columns instead.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < TFicheColonneModel::kGridColumns; ++c) grid_->setColumnWidth(c, kGridWidths[c]);
    right->addWidget(grid_, 1);
    // The exergy the plates destroy together, under their column.
    exergyTotal_ = new QLabel(this);
    exergyTotal_->setObjectName(QStringLiteral("LabelExD"));
    exergyTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(exergyTotal_);
    row->addLayout(right);

    // What an action changed that the user did not ask for.
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    status_->setSizeGripEnabled(false);
    window->addWidget(status_);
    // No bottom margin, so the status line sits on the window's edge.
    window->setContentsMargins(9, 9, 9, 0);
}

TFicheColonne::~TFicheColonne() = default;

// Each action follows the same order: hand the input to the model, then Refresh the whole window
// from the model's state.
void TFicheColonne::Afficher(TColonne& column, double debitRef, double T0) {
    ActionMessages messages(this);
    model_.Afficher(column, debitRef, T0);
    Refresh();
}

void TFicheColonne::FormClose() { model_.FormClose(); }

void TFicheColonne::OnTrack(int position) {
    ActionMessages messages(this);
    model_.MoveAlphafactor(position);
    Refresh();
}

void TFicheColonne::OnPlatesDone() {
    ActionMessages messages(this);
    // The text is passed again before the search so the model uses exactly what the box holds when
    // editing ends.
    model_.SetNpText(Edit(ColonneField::LabeledEditNp)->text().toStdString());
    model_.LabeledEditNpEditingDone();
    Refresh();
}

void TFicheColonne::Refresh() {
    setWindowTitle(Q(TFicheColonneModel::Title()));  // the language may have changed since the last time
    for (std::size_t i = 0; i < kColonneFieldCount; ++i) {
        const TColonneFieldState& st = model_.Field(static_cast<ColonneField>(i));
        captions_[i]->setText(Q(st.caption));
        units_[i]->setText(Q(st.unit));
        // Only a changed text is set, so a box the user is editing is not reset; setText does not
        // emit textEdited, so the plate count is not fed back.
        if (const QString text = Q(st.text); edits_[i]->text() != text) edits_[i]->setText(text);
        edits_[i]->setEnabled(st.enabled);
        // Fields that are not tab stops can still take focus by a click.
        edits_[i]->setFocusPolicy(st.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (model_.Status().empty())
        status_->clearMessage();
    else
        status_->showMessage(Q(model_.Status()));
    {
        // The window moves its own track bar: no move of the user's.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(model_.Alphafactor());
    }

    const auto& rows = model_.Grid();
    // The grid and the exergy total appear or hide together, by the same flag.
    grid_->setVisible(model_.GridVisible());
    FillHeaderedGrid(
        grid_, static_cast<int>(rows.size()), TFicheColonneModel::kGridColumns,
        [&](int r, int c) -> std::string_view { return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; },
        false);
    // No text is cut: the row names ("Alimentation") and the headers with
    // their units ("ExD (Btu/h)") widen their column.
    int width = 0;
    // Each column fits its content plus 6 pixels, never below its least width: content 70 wide
    // gives max(80, 76) = 80 for the first column, content 90 wide gives 96.
    for (int c = 0; c < TFicheColonneModel::kGridColumns; ++c) {
        grid_->resizeColumnToContents(c);
        const int w = std::max(kGridWidths[c], grid_->columnWidth(c) + 6);
        grid_->setColumnWidth(c, w);
        width += w;
    }
    // The grid is fixed to the columns' sum plus the vertical scroll bar's width and 4 pixels, so
    // no column is clipped while horizontal scrolling is off.
    grid_->setFixedWidth(width + grid_->verticalScrollBar()->sizeHint().width() + 4);
    exergyTotal_->setText(Q(model_.ExergyTotal()));
    exergyTotal_->setVisible(model_.GridVisible());
    // Both charts are redrawn on every refresh from the model's current chart data.
    merckel_->Draw(ColonneChart(model_.ChartMerckel()));
    tx_->Draw(ColonneChart(model_.ChartTX()));
}

}  // namespace kelvara::ui
