// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main window's fields are named away from the window, where no group
// box or neighbouring field tells which one is meant: the design report and
// the parametric study list the same inputs and panel fields under the same
// labels.

#include <string>
#include <vector>

#include "common/UnitSystem.h"
#include "mainwindow/Controls.h"

namespace kelvara {

class TMainFlow;
struct TInputField;

// The input fields of the pair's panel that the current cycle uses, in the window's order.
std::vector<const TInputField*> UsedInputFields(const TMainFlow& flow);

// The caption of a field as the other windows name it (the report, the study,
// the map): the window's, a blank one named after the field beside it
// ("Condenseur HP"), the refrigerant flow spelled "Réfrigérant".
std::string FieldCaption(const TMainFlow& flow, C control);

// The label of an input field: its caption completed with the group title or
// the stage it belongs to ("Sortie évaporateur (°C)", "Température de
// condensation HP (°C)").
std::string InputLabel(const TMainFlow& flow, C control);


// A number written in one system written again in the other, with the
// decimals the same field shows there (from the decimals it was written
// with); a text that is no number comes back as it is.
std::string ConvertNumberText(TQuantity q, TUnitSystem from, TUnitSystem to, const std::string& text);

}  // namespace kelvara
