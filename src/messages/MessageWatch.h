#pragma once
// Notes the messages shown while it lives, in order, and either passes them on or drops them: a calculation whose
// outcome may be thrown away and done again for the user to see shows nothing of
// its own, and one whose outcome is kept can show its messages again later.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages/Messages.h"

namespace kelvara {

class MessageWatch {
public:
    enum class Mode { PassOn, Drop };

    explicit MessageWatch(Mode mode) : mode_(mode) {
        previous_ = SetMessageSink([this](std::string_view text) { Note(text); });
    }
    ~MessageWatch() { SetMessageSink(std::move(previous_)); }
    MessageWatch(const MessageWatch&) = delete;
    MessageWatch& operator=(const MessageWatch&) = delete;

    const std::vector<std::string>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    void Note(std::string_view text) {
        texts_.emplace_back(text);
        if (mode_ == Mode::Drop) return;
        // Through the sink that was current before this watch (or the default).
        MessageSink mine = SetMessageSink(std::move(previous_));
        ShowMessage(text);
        previous_ = SetMessageSink(std::move(mine));
    }

    MessageSink previous_;
    Mode mode_;
    std::vector<std::string> texts_;
};

}  // namespace kelvara
