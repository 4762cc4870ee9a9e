#pragma once
// The models' UTF-8 texts as Qt strings.

#include <QString>
#include <string_view>

namespace kelvara::ui {

inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace kelvara::ui
