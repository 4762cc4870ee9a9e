// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the windows. The texts are written in French; English comes
// from the translation compiled into the program (translations/kelvara_en.ts).
// The user's choice ("Fichier > Langue") is kept in the window settings and
// wins over the system locale; without one, a French locale gives French and
// any other gives English.

#include <QLocale>
#include <QString>
#include <optional>

#include "common/Composition.h"
#include "common/UnitSystem.h"

namespace kelvara::ui {

enum class TLanguage { French, English };

// The language a system locale asks for: French for fr*, English otherwise.
TLanguage SystemLanguage(const QLocale& locale);

// The choice stored in the settings file, if any (an unknown value counts as none).
std::optional<TLanguage> StoredLanguage(const QString& settingsIni);
void StoreLanguage(const QString& settingsIni, TLanguage language);

// The stored choice, or else the one of the system locale.
TLanguage ChosenLanguage(const QString& settingsIni, const QLocale& system = QLocale::system());

// Installs the translators of language in the running application (Kelvara's
// texts and Qt's own); every widget receives a QEvent::LanguageChange. False
// when a translation could not be loaded: the texts stay in French then.
bool ApplyLanguage(TLanguage language);
// The language last applied (French before any).
TLanguage CurrentLanguage();

// The units of the windows ("Fichier > Unités": SI or IP), kept beside the
// language in the settings file (key Interface/units, "si" or "ip"); SI when
// none is stored or the stored one is unknown.
std::optional<TUnitSystem> StoredUnits(const QString& settingsIni);
void StoreUnits(const QString& settingsIni, TUnitSystem system);
TUnitSystem ChosenUnits(const QString& settingsIni);

// How the windows show a water-lithium bromide composition ("Fichier >
// Composition H2O-LiBr": water fraction or % LiBr), kept beside the units in
// the settings file (key Interface/composition, "water" or "libr"); the water
// fraction when none is stored or the stored one is unknown.
std::optional<TComposition> StoredComposition(const QString& settingsIni);
void StoreComposition(const QString& settingsIni, TComposition composition);
TComposition ChosenComposition(const QString& settingsIni);

}  // namespace kelvara::ui
