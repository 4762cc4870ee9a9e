// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second-law figures a study or a map shows by name, beside the cycle's
// results and the panel's fields: "etaII", "COPrev", "ExD" (the exergy
// destroyed in the whole cycle) and "ExD:<component>" (in one component, named
// as the figures name it: "ExD:Absorbeur", "ExD:Echangeur GAX").

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exergy/Exergy.h"

namespace kelvara {

enum class TExergyFigure {
    EtaII,      // second-law efficiency, -
    COPrev,     // reversible COP, -
    Destroyed,  // exergy destroyed in the cycle, kW
    Component,  // exergy destroyed in one component, kW
};

struct TExergyQuantity {
    TExergyFigure figure = TExergyFigure::EtaII;
    std::size_t component = 0;  // index among the figures' components (Component)
    std::string componentName;
};

// What "ExD:<component>" starts with.
inline constexpr std::string_view kExDPrefix = "ExD:";

// Every name that asks for a figure of a cycle with these components.
std::vector<std::string> ExergyQuantityNames(const std::vector<std::string>& components);
// The figure a name asks for, among these components; none for any other name.
std::optional<TExergyQuantity> ExergyQuantityByName(std::string_view name, const std::vector<std::string>& components);
// Its value among the figures; NaN for a component they do not list.
double ExergyValue(const TExergy& exergy, const TExergyQuantity& quantity);
// The value of a name among the figures; NaN for a name that asks for none of them.
double ExergyValue(const TExergy& exergy, std::string_view name);

}  // namespace kelvara
