// SPDX-License-Identifier: GPL-3.0-or-later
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

// A move of the evaporator temperature (K) from a cycle's defaults after which
// it is still computed: a warmer evaporator leaves the LP desorber of the series
// MP-HP arrangement short of heat (not valid until balanced), a colder one
// leaves its HP condenser a surplus.
inline double EvapStep(int index) { return index == 3 ? -1.0 : 1.0; }

}  // namespace kelvara::bench
