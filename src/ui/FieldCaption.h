// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption of a field in a form, made before its text.

#include <QLabel>
#include <QWidget>

namespace kelvara::ui {

// An empty caption for field, its buddy; the text comes with the language.
inline QLabel* CaptionFor(QWidget* field) {
    auto* label = new QLabel(field->parentWidget());
    label->setBuddy(field);
    return label;
}

}  // namespace kelvara::ui
