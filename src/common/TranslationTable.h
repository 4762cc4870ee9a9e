// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finished translations compiled from translations/*.ts at build time
// (see TsToCpp.cpp). Each table ends with an entry of null pointers.

namespace kelvara::detail {

struct TTranslationEntry {
    const char* context;
    const char* source;
    const char* translation;
};

// English for every text (translations/kelvara_en.ts).
extern const TTranslationEntry kEnglishTexts[];
// Plain French for the few texts the numerical core writes in English
// (translations/kelvara_fr.ts).
extern const TTranslationEntry kFrenchTexts[];

}  // namespace kelvara::detail
