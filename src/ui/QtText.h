// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The models' UTF-8 texts as Qt strings.

#include <QString>
#include <string_view>

#include "common/UnitSystem.h"

namespace kelvara::ui {

inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A view's own caption with the unit of q in the system in use: "Débit (kg/s)", "Flow (lb/min)".
inline QString QWithUnit(const QString& caption, TQuantity q) {
    return Q(WithUnit(caption.toStdString(), q, UnitSystemInUse()));
}

}  // namespace kelvara::ui
