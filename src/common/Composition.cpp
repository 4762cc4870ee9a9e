// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Composition.h"

#include <atomic>
#include <cmath>

#include "common/NumberText.h"

namespace kelvara {

namespace {
// Starts as the water fraction. Relaxed order gives every reader a whole value but orders nothing
// else around it, which is enough for one setting read on its own.
std::atomic<TComposition> gComposition{TComposition::WaterFraction};
}  // namespace

void SetCompositionInUse(TComposition c) {
    gComposition.store(c, std::memory_order_relaxed);
}

TComposition CompositionInUse() {
    return gComposition.load(std::memory_order_relaxed);
}

// The water fraction is written as the windows have always computed it,
// (100 - x) / 100, so that its texts keep every digit.
double LiBrShown(TComposition c, double x) {
    // A model x of 60 (% LiBr) shows as (100 - 60) / 100 = 0.4 as a water fraction and as 60 in
    // per cent; LiBrFromShown takes 0.4 back to (1 - 0.4) * 100 = 60.
    return c == TComposition::LiBrPercent ? x : (100 - x) / 100;
}

double LiBrFromShown(TComposition c, double shown) {
    return c == TComposition::LiBrPercent ? shown : (1 - shown) * 100;
}

double LiBrShownMax(TComposition c) {
    return c == TComposition::LiBrPercent ? 100 : 1;
}

int LiBrDecimals(TComposition c) {
    return c == TComposition::LiBrPercent ? 2 : 4;
}

std::string LiBrText(TComposition c, double x) {
    // For x = 60: "0.4000" as a water fraction, "60.00" in per cent.
    return FloatToStrF(LiBrShown(c, x), LiBrDecimals(c));
}

std::string LiBrLineLabel(TComposition c, double x) {
    // lround rounds halves away from zero, so 39.5 % LiBr labels as "  61%" in the water form.
    const double percent = c == TComposition::LiBrPercent ? x : 100 - x;
    return "  " + std::to_string(static_cast<int>(std::lround(percent))) + "%";
}

std::string_view CompositionName(TComposition c) {
    return c == TComposition::LiBrPercent ? "libr" : "water";
}

// Only these exact lower-case spellings match; c is left as it was on false.
bool CompositionByName(std::string_view name, TComposition& c) {
    if (name == "water") {
        c = TComposition::WaterFraction;
        return true;
    }
    if (name == "libr") {
        c = TComposition::LiBrPercent;
        return true;
    }
    return false;
}

}  // namespace kelvara
