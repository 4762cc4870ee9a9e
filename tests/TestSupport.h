#pragma once
// Helpers shared by the test suites.

#include <string>
#include <vector>

#include "messages/Messages.h"

namespace kelvara::test {

// Captures every message shown while it lives.
class CapturedMessages {
public:
    CapturedMessages() {
        previous_ = SetMessageSink([this](std::string_view t) { texts.emplace_back(t); });
    }
    ~CapturedMessages() { SetMessageSink(std::move(previous_)); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;
    std::vector<std::string> texts;

private:
    MessageSink previous_;
};

}  // namespace kelvara::test
