#include "ui/GuiMessages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <string>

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

ActionMessages::ActionMessages(QWidget* parent) : parent_(parent) {
    if (depth++ == 0) held_.emplace(ScopedMessageSink::Policy::Distinct);
}

ActionMessages::~ActionMessages() {
    --depth;
    if (!held_) return;
    held_->End();
    if (held_->Empty()) return;
    QStringList lines;
    for (const std::string& t : held_->Messages()) lines << QString::fromStdString(t);
    try {
        Present(parent_, lines.join('\n'));
    } catch (...) {
        // Showing a message must never take the program down.
    }
}

}  // namespace kelvara::ui
