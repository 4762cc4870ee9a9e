// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFProfilGAX: the modal window "Profil de température dans le GAX" opened by
// "Profil Gax". It draws the GAX exchanger's two temperature profiles against
// the heat exchanged (kW), the cycle's point numbers at their ends, and marks
// the pinch with its value.

#include <QDialog>

#include "windows/GaxProfile.h"

namespace kelvara {

class TChartView;
struct TProfilGAX;

class TFProfilGAX : public QDialog {
    Q_OBJECT

public:
    explicit TFProfilGAX(QWidget* parent = nullptr);
    ~TFProfilGAX() override;

    // Draws the profile (kJ/kg of refrigerant, K) for a refrigerant flow of
    // debit kg/s, then shows the window modally; returns when it is closed.
    int Afficher(const TProfilGAX& profile, double debit);
    // Draws without showing (the window may then be shown as the caller likes).
    void Tracer(const TProfilGAX& profile, double debit);
    // The rich solution's cold end is 11r (see TGaxProfile::SetRecupRect).
    void SetRecupRect(bool recup) { model_.SetRecupRect(recup); }

    const TGaxProfile& Model() const { return model_; }
    TChartView* Chart() const { return chart_; }

private:
    TGaxProfile model_;
    TChartView* chart_ = nullptr;
};

}  // namespace kelvara
