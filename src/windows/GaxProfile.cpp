// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/GaxProfile.h"

#include <cmath>
#include <limits>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"
#include "common/Units.h"
#include "cycles/NH3Cycle.h"

namespace kelvara {

namespace {
// The legend's names, for the translation tools.
[[maybe_unused]] constexpr const char* kLegends[] = {QT_TRANSLATE_NOOP("GaxProfile", "Solution pauvre (chaude)"),
                                                     QT_TRANSLATE_NOOP("GaxProfile", "Solution riche (froide)")};
}  // namespace

TGaxProfile::TGaxProfile() {
    series_[kSerieTChaud].name = "SerieTChaud";
    series_[kSerieTFroid].name = "SerieTFroid";
    series_[kSerieLegende].name = "SerieLegende";
}

void TGaxProfile::Afficher(const TProfilGAX& p, double debit) {
    profile_ = std::make_shared<const TProfilGAX>(p);
    debit_ = debit;
    Draw();
}

void TGaxProfile::RefreshTexts() {
    if (profile_) Draw();
}

void TGaxProfile::Draw() {
    for (TPlotSerie& s : series_) s.Clear();
    pinch_ = TGaxPinch{};
    const TProfilGAX& p = *profile_;
    const TUnitSystem system = UnitSystemInUse();
    const auto Q = [&](double q) { return ToShown(TQuantity::HeatRate, system, q * debit_); };
    const auto T = [&](double t) { return ToShown(TQuantity::Temperature, system, t); };
    for (std::size_t i = 0; i < kProfilGAXPoints; ++i) {
        const double q = Q(p.ProfilQ[i]);
        const double hot = T(p.ProfilTPauvre[i]), cold = T(p.ProfilTRiche[i]);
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
    labels.Add(Q(p.ProfilQ[0]), T(p.ProfilTPauvre[0]), "15");
    labels.Add(Q(p.ProfilQ[last]), T(p.ProfilTPauvre[last]), "16");
    labels.Add(Q(p.ProfilQ[last]), T(p.ProfilTRiche[last]), recupRect_ ? "11r" : "11");
    labels.Add(Q(p.ProfilQ[0]), T(p.ProfilTRiche[0]), "12");
}

std::string TGaxProfile::Legend(std::size_t serie) {
    if (serie == kSerieTChaud) return translate("GaxProfile", kTitreTChaud);
    if (serie == kSerieTFroid) return translate("GaxProfile", kTitreTFroid);
    return {};
}

std::string TGaxProfile::XTitle() {
    return WithUnit(translate("GaxProfile", "Puissance échangée"), TQuantity::HeatRate, UnitSystemInUse());
}

std::string TGaxProfile::YTitle() {
    return WithUnit(translate("GaxProfile", "Température"), TQuantity::Temperature, UnitSystemInUse());
}

std::string TGaxProfile::XUnit() {
    return std::string(UnitText(TQuantity::HeatRate, UnitSystemInUse()));
}

std::string TGaxProfile::YUnit() {
    return std::string(UnitText(TQuantity::Temperature, UnitSystemInUse()));
}

std::string TGaxProfile::PinchText() const {
    if (!std::isfinite(pinch_.DT)) return {};
    // The pinch has always been written "°C" in SI; IP writes a difference in °F.
    const TUnitSystem system = UnitSystemInUse();
    std::string value = FloatToStrF(pinch_.DT, 1);
    value += ' ';
    value += system == TUnitSystem::SI ? std::string_view("°C") : UnitText(TQuantity::TemperatureDifference, system);
    return Arg(translate("GaxProfile", "Pincement GAX %1"), {value});
}

}  // namespace kelvara
