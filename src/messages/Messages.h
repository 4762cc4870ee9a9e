#pragma once
// The message layer. Models report what the user must see (solver failures,
// unavailable operations, purity corrections) through ShowMessage; what happens
// to the text is decided by the installed sink: the GUI shows a modal box, the
// command line collects the texts into its output, tests capture them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

using MessageSink = std::function<void(std::string_view)>;

// Sends text to the installed sink (standard error when none is installed).
void ShowMessage(std::string_view text);

// Tells the user that file could not be written, and why.
void ShowWriteFailure(std::string_view file, std::string_view why);

// Installs sink (an empty one restores the default) and returns the previous one.
MessageSink SetMessageSink(MessageSink sink);

// Collects every message shown during its lifetime instead of passing it on,
// then puts the previous sink back. Release() hands the held texts to the
// previous sink (in order) and empties the capture; Discard() forgets them.
class ScopedMessageCapture {
public:
    ScopedMessageCapture();
    ~ScopedMessageCapture();
    ScopedMessageCapture(const ScopedMessageCapture&) = delete;
    ScopedMessageCapture& operator=(const ScopedMessageCapture&) = delete;

    const std::vector<std::string>& Messages() const { return held_; }
    bool Empty() const { return held_.empty(); }
    void Release();
    void Discard() { held_.clear(); }

private:
    MessageSink previous_;
    std::vector<std::string> held_;
};

}  // namespace kelvara
