#include "windows/GaxProfile.h"

#include <cmath>
#include <limits>

#include "common/Units.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

TGaxProfile::TGaxProfile() {
    series_[kSerieTChaud].name = "SerieTChaud";
    series_[kSerieTFroid].name = "SerieTFroid";
    series_[kSerieLegende].name = "SerieLegende";
}

void TGaxProfile::Afficher(const TProfilGAX& p, double debit) {
    for (TPlotSerie& s : series_) s.Clear();
    pinch_ = TGaxPinch{};
    for (std::size_t i = 0; i < kProfilGAXPoints; ++i) {
        const double q = p.ProfilQ[i] * debit;
        const double hot = p.ProfilTPauvre[i] - kZeroCelsius, cold = p.ProfilTRiche[i] - kZeroCelsius;
        series_[kSerieTChaud].Add(q, hot);
        series_[kSerieTFroid].Add(q, cold);
        const double dt = hot - cold;
        if (std::isfinite(dt) && (std::isnan(pinch_.DT) || dt < pinch_.DT)) pinch_ = {i, q, hot, cold, dt};
    }
    // The cycle's point numbers at the ends of the two streams: the poor
    // solution enters hot at 15 and leaves at 16, the rich one meets it at 11
    // (11r once the rectifier's heat has warmed it) and leaves at 12.
    constexpr std::size_t last = kProfilGAXPoints - 1;
    TPlotSerie& labels = series_[kSerieLegende];
    labels.Add(p.ProfilQ[0] * debit, p.ProfilTPauvre[0] - kZeroCelsius, "15");
    labels.Add(p.ProfilQ[last] * debit, p.ProfilTPauvre[last] - kZeroCelsius, "16");
    labels.Add(p.ProfilQ[last] * debit, p.ProfilTRiche[last] - kZeroCelsius, recupRect_ ? "11r" : "11");
    labels.Add(p.ProfilQ[0] * debit, p.ProfilTRiche[0] - kZeroCelsius, "12");
}

}  // namespace kelvara
