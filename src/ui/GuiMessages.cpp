// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuiMessages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <string>
#include <vector>

#include "messages/MessageText.h"
#include "ui/charts/ChartView.h"

namespace kelvara::ui {

namespace {
MessagePresenter& Presenter() {
    static MessagePresenter presenter;
    return presenter;
}

void Present(QWidget* parent, const QString& text) {
    if (Presenter()) {
        Presenter()(parent, text);
        return;
    }
    QMessageBox::warning(parent, QCoreApplication::applicationName(), text);
}

// Event-loop levels of the actions that gather their own messages, innermost
// last (one thread runs the window). A modal window runs an event loop of its
// own: what the user does there is a new action, whose box must show while
// the window is open rather than once the action that opened it is over.
std::vector<int> gathering;

int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}
}  // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    MessagePresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

void InstallGuiMessageSink(QWidget* parent) {
    SetMessageSink([parent](std::string_view text) {
        Present(parent, QString::fromStdString(MessageText(text)));
    });
}

void InstallChartActionMessages() {
    TChartView::SetActionRunner([](QWidget* view, const std::function<void()>& action) {
        ActionMessages messages(view);
        action();
    });
}

ActionMessages::ActionMessages(QWidget* parent) : parent_(parent) {
    const int level = LoopLevel();
    if (gathering.empty() || level > gathering.back()) {
        held_.emplace(ScopedMessageSink::Policy::Distinct);
        gathering.push_back(level);
    }
}

ActionMessages::~ActionMessages() {
    if (!held_) return;
    gathering.pop_back();
    held_->End();
    if (held_->Empty()) return;
    QStringList lines;
    for (const std::string& t : held_->Messages()) lines << QString::fromStdString(MessageText(t));
    try {
        Present(parent_, lines.join('\n'));
    } catch (...) {
        // Showing a message must never take the program down.
    }
}

}  // namespace kelvara::ui
