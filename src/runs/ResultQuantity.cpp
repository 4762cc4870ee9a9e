// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ResultQuantity.h"

#include <array>
#include <utility>

namespace kelvara {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<TQuantity> ResultQuantity(std::string_view name) {
    // Exact names first: those a prefix rule would misread.
    static constexpr std::array<std::pair<std::string_view, TQuantity>, 12> kNamed = {{
        {"Glissement", TQuantity::TemperatureDifference},
        {"Colonne.Qr", TQuantity::SpecificEnthalpy},
        {"Colonne.Qb", TQuantity::SpecificEnthalpy},
        {"ColAlim.h", TQuantity::SpecificEnthalpy},
        {"ColPied.h", TQuantity::SpecificEnthalpy},
        {"ColTete.h", TQuantity::SpecificEnthalpy},
        {"DebitRef", TQuantity::MassFlow},
        {"pumpFlow", TQuantity::MassFlow},
        {"ExD", TQuantity::HeatRate},
        {"TypeCycle", TQuantity::Ratio},
        {"WRef", TQuantity::Ratio},
        {"Bilan", TQuantity::Ratio},
    }};
    for (const auto& [n, q] : kNamed)
        if (n == name) return q == TQuantity::Ratio ? std::nullopt : std::optional<TQuantity>(q);
    if (StartsWith(name, "ExD:")) return TQuantity::HeatRate;
    if (StartsWith(name, "DTCrist") || StartsWith(name, "Pincement")) return TQuantity::TemperatureDifference;
    // The cycle object works for 1 kg/s of refrigerant: its flows (Flow*,
    // Reflux) are kilograms per kilogram of refrigerant, the same number in
    // both systems, and its duties (Q*, Wp*) are per kilogram of refrigerant.
    if (StartsWith(name, "Flow") || name == "Reflux") return std::nullopt;
    if (StartsWith(name, "Wp")) return TQuantity::SpecificEnthalpy;
    if (name.size() >= 2) {
        const char c0 = name[0], c1 = name[1];
        const bool upper = c1 >= 'A' && c1 <= 'Z';
        if (c0 == 'T' && upper) return TQuantity::Temperature;   // TEvap, TDes_HP, TRosee
        if (c0 == 'P' && upper) return TQuantity::PressureKPa;   // PCond, PEvap, PCond_BP
        if (c0 == 'Q' && upper) return TQuantity::SpecificEnthalpy;  // QDes, QHX_LV, QRect
    }
    return std::nullopt;
}

double ResultInSystem(std::string_view name, double model, TUnitSystem system) {
    if (system == TUnitSystem::SI) return model;
    const std::optional<TQuantity> q = ResultQuantity(name);
    return q ? ToShown(*q, system, model) : model;
}

}  // namespace kelvara
