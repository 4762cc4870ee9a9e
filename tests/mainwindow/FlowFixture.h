// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window flow started as the program starts it, with its messages
// captured and its drawing calls counted.

#include <string>
#include <vector>

#include "TestSupport.h"
#include "mainwindow/MainFlow.h"

namespace kelvara::test {

struct StartedFlow {
    CapturedMessages messages;  // before the flow: the start-up's messages are caught too
    TMainFlow flow;
    int oldham = 0;  // background redraws (pair set up)
    int tracer = 0;  // cycle redraws
    int busyOn = 0, busyOff = 0;

    explicit StartedFlow(const TPreferences& prefs = TPreferences()) {
        flow.Hooks.ConstruireOldham = [this] { ++oldham; };
        flow.Hooks.TracerCycle = [this] { ++tracer; };
        flow.Hooks.BusyCursor = [this](bool on) { ++(on ? busyOn : busyOff); };
        flow.FormCreate(prefs);
    }

    // Types text into an input field and presses Enter there.
    void Enter(C field, const std::string& text) {
        flow.SetFieldText(field, text);
        flow.LeditKeyPress(field, '\r');
    }
    const std::string& Text(C c) const { return flow.Text(c); }
    Level LevelOf(C c) const { return flow.Control(c).level; }
    bool Valide() const { return flow.CurrentCycle()->Valide; }
};

}  // namespace kelvara::test
