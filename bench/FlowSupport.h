#pragma once
// A main window flow started as the program starts it, its messages (there
// should be none) held so that a benchmark can tell whether any were shown.

#include "mainwindow/MainFlow.h"
#include "messages/Messages.h"

namespace kelvara::bench {

struct StartedFlow {
    // Before the flow: the start-up's messages are held too.
    ScopedMessageSink quiet{ScopedMessageSink::Policy::Capture};
    TMainFlow flow;

    StartedFlow() { flow.FormCreate(TPreferences()); }
    // Then on cycle index, as chosen from the menu.
    explicit StartedFlow(int index) : StartedFlow() { flow.SelectCycle(index); }
};

}  // namespace kelvara::bench
