#pragma once
// Holds back the messages shown during one operation (of the column or of the
// ammonia-water cycle, say) and passes each distinct text on once, in the order of
// first appearance, when the operation ends.
//
// A column count that runs through plates the property model cannot compute
// (a construction gone past pure water, a bottom composition that is not a
// number) repeats the same solver message for every plate of every trial: left
// alone that is hundreds or thousands of message boxes for one key press.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Messages.h"

namespace kelvara {

class DistinctMessages {
public:
    DistinctMessages() {
        previous_ = SetMessageSink([this](std::string_view text) {
            if (std::find(held_.begin(), held_.end(), text) == held_.end()) held_.emplace_back(text);
        });
    }
    ~DistinctMessages() {
        SetMessageSink(std::move(previous_));
        try {
            for (const std::string& text : held_) ShowMessage(text);
        } catch (...) {
            // A sink that fails must not take the program down while unwinding.
        }
    }
    DistinctMessages(const DistinctMessages&) = delete;
    DistinctMessages& operator=(const DistinctMessages&) = delete;

    // The distinct texts held so far, in order of first appearance.
    const std::vector<std::string>& Held() const { return held_; }

private:
    MessageSink previous_;
    std::vector<std::string> held_;
};

}  // namespace kelvara
