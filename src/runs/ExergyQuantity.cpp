// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ExergyQuantity.h"

#include <limits>

#include "exergy/BoundaryOrder.h"

namespace kelvara {

namespace {

// NaN marks a figure the figures do not hold, so it can be told apart from any computed value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::vector<std::string> ExergyQuantityNames(const std::vector<std::string>& components) {
    // The three whole-cycle names come first, then one prefixed name per component in the given
    // order: {"Absorbeur"} gives etaII, COPrev, ExD, ExD:Absorbeur.
    std::vector<std::string> names{"etaII", "COPrev", "ExD"};
    for (const std::string& c : components) names.push_back(std::string(kExDPrefix) + c);
    return names;
}

// A component is matched exactly after the prefix; its index and name are both kept, so
// ExergyValue can confirm the index still points at that name.
std::optional<TExergyQuantity> ExergyQuantityByName(std::string_view name, const std::vector<std::string>& components) {
    if (name == "etaII") return TExergyQuantity{TExergyFigure::EtaII, 0, {}};
    if (name == "COPrev") return TExergyQuantity{TExergyFigure::COPrev, 0, {}};
    if (name == "ExD") return TExergyQuantity{TExergyFigure::Destroyed, 0, {}};
    if (!name.starts_with(kExDPrefix)) return std::nullopt;
    const std::string_view component = name.substr(kExDPrefix.size());
    for (std::size_t k = 0; k < components.size(); ++k)
        if (components[k] == component) return TExergyQuantity{TExergyFigure::Component, k, components[k]};
    return std::nullopt;
}

double ExergyValue(const TExergy& e, const TExergyQuantity& q) {
    switch (q.figure) {
        case TExergyFigure::EtaII:
            return SecondLawEfficiency(e);
        case TExergyFigure::COPrev:
            return e.COPrev;
        case TExergyFigure::Destroyed:
            return e.destroyed;
        case TExergyFigure::Component:
            break;
    }
    // Where the names were read from, or else wherever the figures list it.
    if (q.component < e.components.size() && e.components[q.component].name == q.componentName)
        return e.components[q.component].ExD;
    // Figures listing components in another order still find the component by name; with duplicate
    // names the first wins.
    for (const TExergyComponent& c : e.components)
        if (c.name == q.componentName) return c.ExD;
    return kNaN;
}

double ExergyValue(const TExergy& e, std::string_view name) {
    // No component list is given here, so prefixed names are searched directly among the figures'
    // own components.
    if (name.starts_with(kExDPrefix)) {
        const std::string_view component = name.substr(kExDPrefix.size());
        for (const TExergyComponent& c : e.components)
            if (c.name == component) return c.ExD;
        return kNaN;
    }
    // The empty list suffices, since only the three fixed names reach this lookup.
    const std::optional<TExergyQuantity> q = ExergyQuantityByName(name, {});
    return q ? ExergyValue(e, *q) : kNaN;
}

}  // namespace kelvara
