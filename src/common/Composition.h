// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a water-lithium bromide composition is shown. The model works in mass
// per cent of LiBr (0..100); the windows have always shown the water mass
// fraction (kg H2O/kg, 0..1), and the trade's tables and charts give % LiBr.
// The choice is a display setting, like the unit system: the models, the
// project file and the JSON numbers of the command line keep the model's
// percentage whatever it is.

#include <string>
#include <string_view>

namespace kelvara {

enum class TComposition {
    WaterFraction,  // kg H2O/kg of solution, 0..1 (the default)
    LiBrPercent,    // % LiBr by mass, 0..100 (the model's own number)
};

// The choice in force for the whole program (the window's "Composition
// H2O-LiBr", or the command line's --composition). Set between runs.
void SetCompositionInUse(TComposition c);
TComposition CompositionInUse();

// The number shown for a model composition x (% LiBr), and the model's x of a
// number shown.
double LiBrShown(TComposition c, double x);
double LiBrFromShown(TComposition c, double shown);
// The largest number shown (a pure salt): 1 kg/kg of water is pure water, so
// each form runs from 0 to its bound.
double LiBrShownMax(TComposition c);
// The text of a model composition: the water fraction with four decimals
// (0.4000 for 60 % LiBr), or the percentage with two (60.00): the same step,
// 1e-4 kg/kg.
std::string LiBrText(TComposition c, double x);
// The decimals of that text.
int LiBrDecimals(TComposition c);
// The label of a line of constant composition on the cycle diagram: two
// blanks, the whole per cent and a per cent sign ("  60%" for the 40 % LiBr
// line as a water fraction, "  40%" as % LiBr).
std::string LiBrLineLabel(TComposition c, double x);

// The name of a choice as the command line and the settings file spell it
// (--composition water|libr), and back; false for another text.
std::string_view CompositionName(TComposition c);
bool CompositionByName(std::string_view name, TComposition& c);

}  // namespace kelvara
