// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message layer. Models report what the user must see (solver failures,
// unavailable operations, purity corrections) through ShowMessage; what happens
// to the text is decided by the thread's sink: the GUI shows a modal box, the
// command line collects the texts into its output, tests capture them.
//
// The sink is a stack: a ScopedMessageSink takes the messages shown while it
// lives and gives the sink back, exactly as it found it, when it ends. Under
// the scopes lies the base sink of the thread (standard error when none).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

using MessageSink = std::function<void(std::string_view)>;

// Sends text to the thread's innermost scope, or to the base sink when no scope is alive.
void ShowMessage(std::string_view text);

// Tells the user that file could not be written, and why.
void ShowWriteFailure(std::string_view file, std::string_view why);

// Installs the base sink of the thread (an empty one restores standard error) and
// returns the previous one. Live scopes keep their messages: the base sink gets
// what reaches the bottom of the stack. Only the program's entry points install
// one (the window's message box, and clearing it before the window goes away);
// everything else takes a ScopedMessageSink, which restores what it replaced.
MessageSink SetMessageSink(MessageSink sink);

// Takes the messages shown on its thread while it lives, and then gives the sink
// back to what it replaced. Scopes nest; one that ends before a scope opened after
// it (through End()) leaves the later one passing on to what it replaced.
class ScopedMessageSink {
public:
    // Distinct exists for calculations that meet the same failure over and over:
    // a column count through plates the model cannot compute repeats one solver
    // message for every plate of every trial, which the user must see once.
    enum class Policy {
        Capture,   // holds every text, in order
        Drop,      // holds nothing and passes nothing on, without allocating
        Distinct,  // holds each distinct text once, in order of first appearance
        PassOn,    // notes every text, in order, and passes each on at once
    };
    // What becomes of the held texts when the scope ends: they stay with the
    // scope (Messages() still reads them), or they are released to the sink the
    // scope replaced (an operation that shows what it met once it is over).
    enum class AtEnd { Hold, Release };

    explicit ScopedMessageSink(Policy policy, AtEnd atEnd = AtEnd::Hold) noexcept;
    // Ends the scope; a sink that throws while the held texts are released is ignored.
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

    // The texts held (Capture, Distinct) or noted (PassOn) so far.
    const std::vector<std::string>& Messages() const { return held_; }
    bool Empty() const { return held_.empty(); }

    // Passes the held texts on to the sink this scope replaced, in order, and
    // forgets them; the scope goes on taking messages. PassOn has passed each
    // on already: it only forgets them.
    void Release();
    // Forgets the held texts.
    void Discard() { held_.clear(); }
    // Gives the sink back now (then releases the held texts with AtEnd::Release);
    // what follows reaches the sink this scope replaced. Later calls do nothing.
    void End();

private:
    friend void ShowMessage(std::string_view text);
    void Take(std::string_view text);
    // Passes text to scope, or to the base sink when scope is null.
    static void Deliver(ScopedMessageSink* scope, std::string_view text);

    Policy policy_;
    AtEnd atEnd_;
    bool active_ = true;
    ScopedMessageSink* previous_;  // what this scope replaced; null: the base sink
    std::vector<std::string> held_;
};

}  // namespace kelvara
