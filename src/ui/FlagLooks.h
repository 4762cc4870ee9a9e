// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a field shows its flag: level 1 a yellow background with red text, level 2
// a red background with white text, and the recovery duties of the double
// effect red text on the usual background.

#include <QColor>
#include <QString>

#include "mainwindow/Controls.h"

namespace kelvara::ui {

enum FlagLook : int { kPlain = 0, kWarning = 1, kError = 2, kRedText = 3 };

inline FlagLook FlagLookOf(const TControlState& st) {
    if (st.level != Level::Ok) return static_cast<FlagLook>(st.level);
    return st.redText ? kRedText : kPlain;
}

// The background and the text colour of a look; an invalid colour keeps the widget's own.
inline QColor FlagBackground(FlagLook look) {
    return look == kWarning ? QColor(255, 255, 0) : look == kError ? QColor(255, 0, 0) : QColor();
}
inline QColor FlagText(FlagLook look) {
    return look == kError ? QColor(255, 255, 255) : look == kPlain ? QColor() : QColor(255, 0, 0);
}

// The style sheet of a line edit with that look ("" for the plain one).
inline QString FlagStyleSheet(FlagLook look) {
    if (look == kPlain) return {};
    const QColor back = FlagBackground(look), text = FlagText(look);
    QString sheet = QStringLiteral("QLineEdit { ");
    if (back.isValid())
        sheet += QStringLiteral("background-color: rgb(%1,%2,%3); ")
                     .arg(back.red())
                     .arg(back.green())
                     .arg(back.blue());
    sheet += QStringLiteral("color: rgb(%1,%2,%3); }").arg(text.red()).arg(text.green()).arg(text.blue());
    return sheet;
}

}  // namespace kelvara::ui
