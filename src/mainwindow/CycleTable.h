#pragma once
// The cycles of the menu and what each selection sets: caption, working pair,
// schematic, rows of the points table, default inputs, which controls are
// shown; and the input fields of the two input panels.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "mainwindow/Controls.h"

namespace kelvara {

// Values of Fluide, the working pair in force.
inline constexpr std::uint8_t kFluideNH3H2O = 0;
inline constexpr std::uint8_t kFluideH2OLiBr = 1;
// Fluide before the first selection: neither pair, so that the first selection
// always sets the pair up.
inline constexpr std::uint8_t kFluideUnset = 0xFF;

inline constexpr int kCycleCount = 6;

struct TCycleInfo {
    std::string_view caption;  // window caption
    std::uint8_t fluide;       // working pair
    int picture;               // schematic shown in Image1
    int rows;                  // rows of the points table
};

// Cycle index 0..5 (checked by the caller).
const TCycleInfo& CycleInfo(int index);
inline bool IsDoubleEffect(int index) { return index >= 1 && index <= 3; }
inline bool IsSeries(int index) { return index == 2 || index == 3; }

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
// Defaults of cycle index (0..5); the offsets not listed are left as they are.
std::span<const TDefault> CycleDefaults(int index);

// One input field of a pair's panel.
struct TInputField {
    C control;
    std::string_view key;         // name on the command line ("TEvap")
    std::string_view caption;     // label in the window ("" when blank)
    std::string_view designText;  // text before the first selection
    int offset;                   // record offset of its value
    int decimals;                 // decimals written by Init_Data
    double scale;                 // field = record value x scale (the purity in per cent)
};
// The fields of the pair's panel, in the window's order.
std::span<const TInputField> InputFields(std::uint8_t fluide);
// The field of that command-line key in the pair's panel.
const TInputField* InputFieldByKey(std::uint8_t fluide, std::string_view key);
// The description of an input field of either panel, or nullptr.
const TInputField* InputFieldOf(C control);

// Whether the selection of cycle index shows control c (the controls that the
// selections show or hide); nullopt for a control the selections leave alone.
std::optional<bool> VisibleForCycle(C c, int index);

// Texts set with the pair (FluidInit).
struct TPairLabels {
    std::string_view dt1, dt2, qdesHP, qhxHP, flowRefBP, flowRefHP, buttonEq;
    bool btnColVisible;
    std::string_view vapRefSerie, liqRefSerie;  // titles of two diagram series
};
const TPairLabels& PairLabels(std::uint8_t fluide);

}  // namespace kelvara
