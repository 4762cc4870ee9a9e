// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the test suites.

#include <string>
#include <vector>

#include "messages/Messages.h"

namespace kelvara::test {

// Captures every message shown while it lives; texts reads them, Discard() forgets them.
class CapturedMessages : public ScopedMessageSink {
public:
    CapturedMessages() : ScopedMessageSink(Policy::Capture) {}
    const std::vector<std::string>& texts = Messages();
};

}  // namespace kelvara::test
