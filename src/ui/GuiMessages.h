// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages in the window: what one user action (a key, a click, a menu entry)
// shows is gathered and presented once, at the end of the action, in one modal
// box holding each distinct text once, in order, one per line.

#include <QString>
#include <functional>
#include <optional>

#include "messages/Messages.h"

class QWidget;

namespace kelvara::ui {

// Shows the gathered text of one action. The default opens a modal warning box;
// tests replace it to capture the texts without blocking.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

// Installs the window's sink for messages shown outside any action: each one is
// presented at once. Called once by the program's start (the base sink of the
// window's thread, under every scope).
void InstallGuiMessageSink(QWidget* parent);

// Makes the entries of every chart's menu (its export) actions of their own,
// whichever window shows the chart. Called once by the program's start.
void InstallChartActionMessages();

// Gathers the messages of one action for its lifetime. Nested actions (a
// handler run from another) belong to the outermost one; an action started in
// the event loop of a modal window opened by another is an action of its own,
// shown when it ends, while the window is still open.
class ActionMessages {
public:
    explicit ActionMessages(QWidget* parent);
    ~ActionMessages();
    ActionMessages(const ActionMessages&) = delete;
    ActionMessages& operator=(const ActionMessages&) = delete;

private:
    QWidget* parent_;
    std::optional<kelvara::ScopedMessageSink> held_;  // the outermost action's only
};

}  // namespace kelvara::ui
