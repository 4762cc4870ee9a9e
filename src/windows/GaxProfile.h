// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GAX temperature profile window ("Profil de température dans le GAX")
// without its chart: the temperatures of the poor solution that gives heat and
// of the rich solution that takes it, against the heat exchanged (kW or Btu/h,
// °C or °F: the units in use), with the cycle's point numbers at the ends of
// both streams, and where the two profiles come closest (the GAX pinch).

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "mainwindow/PlotSeries.h"

namespace kelvara {

struct TProfilGAX;

// Where the hot and cold profiles come closest.
struct TGaxPinch {
    std::size_t index = 0;  // profile point (0: hot end of the poor solution)
    // In the units in use, as the series: kW (Btu/h) and degC (degF).
    double Q = 0;           // exchanged up to there
    double TChaud = 0;      // poor solution
    double TFroid = 0;      // rich solution facing it
    // TChaud - TFroid (K or degF); negative when the profiles cross, NaN before any profile.
    double DT = std::numeric_limits<double>::quiet_NaN();
};

class TGaxProfile {
public:
    static constexpr std::size_t kSerieTChaud = 0;   // poor-solution (hot) profile
    static constexpr std::size_t kSerieTFroid = 1;   // rich-solution (cold) profile
    static constexpr std::size_t kSerieLegende = 2;  // the four end labels
    // Names of the two profiles in the legend, as written (translated by Legend).
    static constexpr const char* kTitreTChaud = "Solution pauvre (chaude)";
    static constexpr const char* kTitreTFroid = "Solution riche (froide)";
    // The legend of a profile's serie in the language in use.
    static std::string Legend(std::size_t serie);
    // The axes' titles, names and units in the language and units in use.
    static std::string XTitle();
    static std::string YTitle();
    static std::string XUnit();
    static std::string YUnit();
    // "Pincement GAX 3.2 °C" ("" before any pinch).
    std::string PinchText() const;

    TGaxProfile();

    // Clears the three series and draws the profile (kJ/kg of refrigerant, K)
    // for a refrigerant flow of debit kg/s.
    void Afficher(const TProfilGAX& profile, double debit);
    // With "Récup Qrectification" the rich solution reaches the GAX section
    // after taking the rectifier's heat: its cold end is point 11r, not 11.
    // Takes effect at the next Afficher.
    void SetRecupRect(bool recup) { recupRect_ = recup; }
    // The profile drawn again in the units in use (nothing computed).
    void RefreshTexts();

    const std::array<TPlotSerie, 3>& Series() const { return series_; }
    const TPlotSerie& Serie(std::size_t i) const { return series_[i]; }
    // The smallest temperature difference of the profile drawn. Undefined
    // (DT NaN) before the first drawing or when no point has finite temperatures.
    const TGaxPinch& Pinch() const { return pinch_; }

private:
    void Draw();

    std::shared_ptr<const TProfilGAX> profile_;  // the profile drawn, none before the first
    double debit_ = 0;
    std::array<TPlotSerie, 3> series_;
    bool recupRect_ = false;
    TGaxPinch pinch_;
};

}  // namespace kelvara
