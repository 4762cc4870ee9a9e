#include "ui/GuiMessages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>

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

int depth = 0;  // actions in progress (one thread runs the window)
}  // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
    MessagePresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

void InstallGuiMessageSink(QWidget* parent) {
    SetMessageSink([parent](std::string_view text) {
        Present(parent, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
}

ActionMessages::ActionMessages(QWidget* parent) : parent_(parent), outermost_(depth == 0) {
    ++depth;
    if (!outermost_) return;
    previous_ = SetMessageSink([this](std::string_view text) {
        if (std::find(held_.begin(), held_.end(), text) == held_.end()) held_.emplace_back(text);
    });
}

ActionMessages::~ActionMessages() {
    --depth;
    if (!outermost_) return;
    SetMessageSink(std::move(previous_));
    if (held_.empty()) return;
    QStringList lines;
    for (const std::string& t : held_) lines << QString::fromStdString(t);
    try {
        Present(parent_, lines.join('\n'));
    } catch (...) {
        // Showing a message must never take the program down.
    }
}

}  // namespace kelvara::ui
