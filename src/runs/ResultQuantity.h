// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kind of number behind each name a study, a map or the command line
// prints in model units: the cycle's fields (CycleFields), the rating's
// results and the second-law figures. Used to write them in the units in use.

#include <optional>
#include <string_view>

#include "common/UnitSystem.h"

namespace kelvara {

// The kind of the cycle field or figure called name ("TEvap", "QDes",
// "FlowRiche", "ExD:Absorbeur", "Colonne.Qr" ...); none for a number without
// a unit (fractions, ratios, counts, COP, the flows per kilogram of
// refrigerant) or a name not known. The cycle's duties are per kilogram of
// refrigerant (SpecificEnthalpy); the second-law figures are kW (HeatRate).
std::optional<TQuantity> ResultQuantity(std::string_view name);

// A model value of the field called name as written in system (the model
// value itself in SI, where the command line prints model units).
double ResultInSystem(std::string_view name, double model, TUnitSystem system);

}  // namespace kelvara
