// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/GaxProfileWindow.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "cycles/NH3Cycle.h"
#include "ui/charts/ChartView.h"
#include "ui/charts/ModelCharts.h"

namespace kelvara {

// The window flags leave only a title, system menu and close button, and the chart view is the
// dialog's only content.
TFProfilGAX::TFProfilGAX(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QCoreApplication::translate("GaxProfileWindow", "Profil de température dans le GAX"));
    setModal(true);
    chart_ = new TChartView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(chart_);
    // A fixed border: the window keeps its designed size.
    setFixedSize(593, 394);
}

TFProfilGAX::~TFProfilGAX() = default;

// The model takes the profile and flow first, because GaxProfileChart reads the series and pinch
// from model_.
void TFProfilGAX::Tracer(const TProfilGAX& profile, double debit) {
    model_.Afficher(profile, debit);
    chart_->Draw(GaxProfileChart(model_));
}

// Draws before exec so that the chart is in place when the window opens; exec blocks until it
// closes.
int TFProfilGAX::Afficher(const TProfilGAX& profile, double debit) {
    Tracer(profile, debit);
    return exec();
}

}  // namespace kelvara
