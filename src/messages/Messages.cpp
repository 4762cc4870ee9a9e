// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/Messages.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kelvara {
namespace {

// Where messages go, per thread, so that concurrently running tests or sweep
// points never see each other's messages: the innermost live scope, and under
// all scopes the base sink. A plain pointer makes opening and closing a scope
// (once per solve on hot paths) two stores, with nothing to allocate or copy.
thread_local MessageSink g_base;
thread_local ScopedMessageSink* g_innermost = nullptr;

}  // namespace

void ShowMessage(std::string_view text) { ScopedMessageSink::Deliver(g_innermost, text); }

void ShowWriteFailure(std::string_view file, std::string_view why) {
    ShowMessage("Unable to write file \"" + std::string(file) + "\": " + std::string(why));
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(g_base);
    g_base = std::move(sink);
    return previous;
}

ScopedMessageSink::ScopedMessageSink(Policy policy, AtEnd atEnd) noexcept
    : policy_(policy), atEnd_(atEnd), previous_(g_innermost) {
    g_innermost = this;
}

ScopedMessageSink::~ScopedMessageSink() {
    try {
        End();
    } catch (...) {
        // The sink this scope released its texts to failed. The scope may be
        // ending because of an exception already: a second one would end the program.
    }
}

void ScopedMessageSink::End() {
    if (!active_) return;
    active_ = false;
    // Unlink this scope: usually it is the innermost one; otherwise the scope
    // opened right after it now passes on to what this one replaced.
    ScopedMessageSink** link = &g_innermost;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
    if (atEnd_ == AtEnd::Release) Release();
}

void ScopedMessageSink::Release() {
    std::vector<std::string> texts = std::move(held_);
    held_.clear();
    if (policy_ == Policy::PassOn) return;
    // Once the scope has ended, the sink it replaced is the current one again.
    for (const std::string& t : texts) Deliver(active_ ? previous_ : g_innermost, t);
}

void ScopedMessageSink::Take(std::string_view text) {
    switch (policy_) {
        case Policy::Drop:
            return;
        case Policy::Capture:
            held_.emplace_back(text);
            return;
        case Policy::Distinct:
            // The distinct texts of one operation are few: a linear search is enough.
            if (std::find(held_.begin(), held_.end(), text) == held_.end()) held_.emplace_back(text);
            return;
        case Policy::PassOn:
            held_.emplace_back(text);
            Deliver(previous_, text);
            return;
    }
}

void ScopedMessageSink::Deliver(ScopedMessageSink* scope, std::string_view text) {
    if (scope) {
        scope->Take(text);
    } else if (g_base) {
        g_base(text);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

}  // namespace kelvara
