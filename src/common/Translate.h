// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the texts the models write. The program is written in
// French; a few messages of the numerical core are written in English, as the
// command line has always printed them. Translations come from the same .ts
// files as the windows' (translations/kelvara_en.ts, kelvara_fr.ts), compiled
// into a table at build time, so the models need no toolkit.
//
// A text is translated where it is produced, by its context and French text:
//     translate("Panneau", "Cristallisation !")
// and a text with values is a pattern whose arguments are put in after the
// translation, never halves glued together:
//     Arg(translate("Conversion", "'%1' est ..."), {typed})
// Texts listed in static tables are marked with QT_TRANSLATE_NOOP so the
// translation tools find them, and translated where they are shown.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kelvara {

enum class TTextLanguage {
    Source,   // the texts as written: French, and the core's messages in English (the command line's default)
    French,   // French throughout (the French window)
    English,  // English throughout
};

// The language in use, for the whole program (the window's choice, or the
// command line's --lang). Read by every thread; set between runs.
void SetTextLanguage(TTextLanguage language);
TTextLanguage TextLanguage();

// The text of source in the language in use; source itself when it has no
// finished translation.
std::string translate(const char* context, const char* source);
std::string translate(const char* context, std::string_view source, TTextLanguage language);

// pattern with %1 ... %9 replaced by args (a missing argument leaves its
// marker; "%%" is not special).
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

// The command line's names: "fr" (the texts as they stand) and "en".
bool TextLanguageByName(std::string_view name, TTextLanguage& language);

}  // namespace kelvara
