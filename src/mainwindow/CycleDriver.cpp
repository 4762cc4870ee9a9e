// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CycleDriver.h"

namespace kelvara {

// Appends the 22 single-effect fields to out without clearing it, so fields already in out are
// kept ahead of them. The names are string literals, so the string_views stay valid after the
// call.
void ListSingleEffectFields(const TSingleEffect& c, std::vector<TNamedValue>& out) {
    out.insert(out.end(), {{"WRef", c.WRef},
                           {"TDes", c.TDes},
                           {"TAbs", c.TAbs},
                           {"TCond", c.TCond},
                           {"TEvap", c.TEvap},
                           {"Eff", c.Eff},
                           {"RdtPompe", c.RdtPompe},
                           {"PCond", c.PCond},
                           {"PEvap", c.PEvap},
                           {"XPauvre", c.XPauvre},
                           {"XRiche", c.XRiche},
                           {"QDes", c.QDes},
                           {"QAbs", c.QAbs},
                           {"QEvap", c.QEvap},
                           {"QCond", c.QCond},
                           {"QHX", c.QHX},
                           {"Wp", c.Wp},
                           {"FlowPauvre", c.FlowPauvre},
                           {"FlowRiche", c.FlowRiche},
                           {"DTCrist", c.DTCrist},
                           {"RC", c.RC},
                           {"COP", c.COP}});
}

}  // namespace kelvara
