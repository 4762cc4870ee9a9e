#include "messages/Messages.h"

#include <cstdio>
#include <utility>

namespace kelvara {
namespace {

// The one global of the program: where messages go. One sink per thread keeps
// concurrently running tests from seeing each other's messages.
thread_local MessageSink g_sink;

}  // namespace

void ShowMessage(std::string_view text) {
    if (g_sink) {
        g_sink(text);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void ShowWriteFailure(std::string_view file, std::string_view why) {
    ShowMessage("Unable to write file \"" + std::string(file) + "\": " + std::string(why));
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

ScopedMessageCapture::ScopedMessageCapture()
    : previous_(SetMessageSink([this](std::string_view t) { held_.emplace_back(t); })) {}

ScopedMessageCapture::~ScopedMessageCapture() { SetMessageSink(std::move(previous_)); }

void ScopedMessageCapture::Release() {
    std::vector<std::string> texts = std::move(held_);
    held_.clear();
    // Pass the held texts on through the sink that was current before this capture.
    MessageSink mine = SetMessageSink(previous_);
    for (const auto& t : texts) ShowMessage(t);
    SetMessageSink(std::move(mine));
}

}  // namespace kelvara
