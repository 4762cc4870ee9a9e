// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets the language and the units in use for one test, and puts back the
// program's defaults (the texts as written, SI) whatever the test leaves.

#include "common/Composition.h"
#include "common/Translate.h"
#include "common/UnitSystem.h"

namespace kelvara::test {

class LanguageUnits {
public:
    LanguageUnits(TTextLanguage language, TUnitSystem units) {
        SetTextLanguage(language);
        SetUnitSystemInUse(units);
    }
    ~LanguageUnits() {
        SetTextLanguage(TTextLanguage::Source);
        SetUnitSystemInUse(TUnitSystem::SI);
    }
    LanguageUnits(const LanguageUnits&) = delete;
    LanguageUnits& operator=(const LanguageUnits&) = delete;
};

// Shows water-lithium bromide compositions as composition for one test, and
// puts back the water fraction whatever the test leaves.
class ShownComposition {
public:
    explicit ShownComposition(TComposition composition) { SetCompositionInUse(composition); }
    ~ShownComposition() { SetCompositionInUse(TComposition::WaterFraction); }
    ShownComposition(const ShownComposition&) = delete;
    ShownComposition& operator=(const ShownComposition&) = delete;
};

}  // namespace kelvara::test
