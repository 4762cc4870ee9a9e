// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cycles of the menu and what each selection sets: caption, working pair,
// schematic, rows of the points table, default inputs, which controls are
// shown; and the input fields of the two input panels.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cycles/CycleKind.h"
#include "mainwindow/Controls.h"
#include "properties/WorkingPair.h"

namespace kelvara {

// Record offsets of the project file's values (degrees Celsius, fractions, K).
namespace offset {
inline constexpr int TEvap = 8;
inline constexpr int TCond = 16;
inline constexpr int TAbs = 24;
inline constexpr int TDes = 32;
inline constexpr int Eff = 40;       // H2O-LiBr: solution exchanger; NH3-H2O: liquid/vapour
inline constexpr int RdtPompe = 48;
inline constexpr int Eff_HP = 56;    // H2O-LiBr: HP solution exchanger; NH3-H2O: solution exchanger
inline constexpr int RdtPompe_HP = 64;
inline constexpr int TCond_HP = 72;
inline constexpr int TDes_HP = 80;
inline constexpr int WRef = 88;      // purity as a fraction
inline constexpr int Glissement = 96;
}  // namespace offset

// The default a selection writes into one record value.
struct TDefault {
    int offset;
    double value;
};

// What a cycle of the menu is and what its selection sets.
struct TCycleInfo {
    TCycleKind cycle;
    std::string_view caption;  // window caption
    TWorkingPair pair;
    // Arrangement code of the cycle object (TypeCycle of Tdoubleeffect or of
    // TNH3Cycle); 0 for the water-lithium bromide single effect, which has none.
    std::uint8_t typeCycle;
    bool doubleEffect;
    bool series;  // a double effect in series: shown balanced when selected
    bool gax;
    int picture;           // schematic shown in Image1
    int pictureRecupRect;  // the schematic once the rectifier heat is returned ("Récup Qrectification")
    int rows;              // rows of the points table
    // Rows of the points table for points the arrangement does not have,
    // shown blank (0: none).
    std::array<int, 2> absentRows;
    // Defaults written into the record; the offsets not listed are left as they are.
    std::span<const TDefault> defaults;

    // The schematic for the state of "Récup Qrectification".
    int Picture(bool recupRect) const { return recupRect ? pictureRecupRect : picture; }
};

const TCycleInfo& CycleInfo(TCycleKind cycle);

// One input field of a pair's panel.
struct TInputField {
    C control;
    std::string_view key;         // name on the command line ("TEvap")
    std::string_view caption;     // label in the window ("" when blank); %1: the unit in use
    std::string_view designText;  // text before the first selection
    int offset;                   // record offset of its value
    int decimals;                 // decimals written by Init_Data
    double scale;                 // field = record value x scale (the purity in per cent)
};
// The fields of the pair's panel, in the window's order.
std::span<const TInputField> InputFields(TWorkingPair pair);
// The field of that command-line key in the pair's panel.
const TInputField* InputFieldByKey(TWorkingPair pair, std::string_view key);
// The description of an input field of either panel, or nullptr.
const TInputField* InputFieldOf(C control);

// The caption of an input field in the language and units in use ("" when
// blank): the temperatures' unit follows the system, the rest is translated.
std::string InputCaption(const TInputField& f);
// A text of the cycle table (caption, pair label, series title) in the
// language in use.
std::string CycleText(std::string_view text);

// Whether the selection of a cycle shows control c (the controls that the
// selections show or hide); nullopt for a control the selections leave alone.
std::optional<bool> VisibleForCycle(C c, TCycleKind cycle);

// Texts set with the pair (FluidInit).
struct TPairLabels {
    std::string_view dt1, dt2;  // captions of LEditDT1 and LEditDT2, %1: the unit in use
    std::string_view qdesHP, qhxHP, flowRefBP, flowRefHP, buttonEq;
    bool btnColVisible;
    std::string_view vapRefSerie, liqRefSerie;  // titles of two diagram series
};
const TPairLabels& PairLabels(TWorkingPair pair);
// The caption of LEditDT1 or LEditDT2 for a pair in the language and units in
// use (the labels above, the unit put in).
std::string MarginCaption(TWorkingPair pair, C c);

}  // namespace kelvara
