// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How wide a line edit must be to show a text whole: the text, the edit's own
// margins and the style's frame, as the edit itself reckons its size.

#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kelvara::ui {

inline int WidthToShow(const QLineEdit* edit, const QString& text) {
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
    const QMargins m = edit->textMargins();
    constexpr int kEditMargin = 2;  // the line edit's own margin on each side of its text
    const QSize content(edit->fontMetrics().horizontalAdvance(text) + 2 * kEditMargin + m.left() + m.right(),
                        edit->fontMetrics().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, content, edit).width();
}

}  // namespace kelvara::ui
