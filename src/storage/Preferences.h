// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four limits against which the main window flags a cycle's feasibility:
// the values, the texts of the preferences window's fields and their conversion.
// Where the texts are stored between runs is the window's business.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/UnitSystem.h"

namespace kelvara {

// The fields of the preferences window, in the window's order.
enum class PrefField { DTCristMin = 0, PinchMin = 1, RecirculMax = 2, ToleranceBilan = 3, T0 = 4 };
inline constexpr std::size_t kPrefFieldCount = 5;

struct TPrefFieldInfo {
    PrefField field;
    std::string_view control;      // LEditDTCristMin, ...
    std::string_view caption;      // "Ecart à la cristallisation min (°C)", ...
    std::string_view key;          // stored-value name (ini key): "DTcristMin", ...
    std::string_view defaultText;  // text when nothing is stored
};
const std::array<TPrefFieldInfo, kPrefFieldCount>& PrefFields();
// The field of a stored-value name ("RCMax"); false when there is none.
bool PrefFieldByKey(std::string_view key, PrefField& field);
// The kind of number a field holds: the margins are temperature differences,
// T0 a temperature, the tolerance a percentage, the circulation a ratio.
TQuantity PrefQuantity(PrefField field);
// The field's caption in the language in use with the unit of system
// ("Pincement min. (°C)" in SI as it has always read, "Minimum pinch (°F)").
std::string PrefCaption(PrefField field, TUnitSystem system);

// The values a field takes, in the units the settings keep (K for the
// margins, °C for T0, per cent for the tolerance), both ends included. Beyond
// them a limit means nothing (a negative margin, a circulation ratio below 1,
// T0 of an environment no machine sees), and the field refuses the number as
// it refuses a text that is no number.
struct TPrefDomain {
    double lo, hi;
};
TPrefDomain PrefDomain(PrefField field);
// Whether a value, in the units the settings keep, lies in the field's domain.
bool InPrefDomain(PrefField field, double value);
// A number typed in system, in the units the settings keep (rounded to the
// nano-unit: 3.6 °F is the 2 K it stands for, not 2.0000000000000004).
double PrefValueKept(PrefField field, double typed, TUnitSystem system);
// A value in the units the settings keep, written in system to the millionth
// (-10 °F typed comes back as -10, not -10.000000001).
std::string PrefValueText(PrefField field, double value, TUnitSystem system);

class TPreferences {
public:
    // The default texts, converted.
    TPreferences();

    // The values the main window copies.
    double DTcristMin = 2;       // K, minimum margin to crystallisation
    double RCMax = 15;           // -, maximum circulation ratio
    double PinchMin = 5;         // K, minimum pinch
    double ToleranceBilan = 0.01;  // fraction, energy-balance tolerance (the per cent typed / 100)
    double T0 = 25;                // degC, reference temperature of the second-law figures

    const std::string& Text(PrefField f) const { return texts_[static_cast<std::size_t>(f)]; }

    // Typing in a field: sets its text, then converts all four (LEditChange).
    // A text that is not a number raises ConversionError from LEditChange.
    void SetText(PrefField f, std::string text);

    // The field's text as shown in system: the stored text itself in SI (the
    // texts are kept in SI, as the settings store them); in another system
    // its number converted, or the text as it stands when it is no number.
    std::string ShownText(PrefField f, TUnitSystem system) const;
    // A text typed in system: kept in SI (its number converted, or the text
    // as typed when it is no number), then SetText.
    void SetShownText(PrefField f, const std::string& text, TUnitSystem system);
    // Typing in the window in system: TypeText with the text kept in SI.
    std::string TypeShownText(PrefField f, const std::string& text, TUnitSystem system);

    // Typing in the window: sets the field's text and converts that field alone;
    // a text that is not a number leaves its value as it was (the window marks
    // the field instead of interrupting the typing). Returns Problem(f).
    std::string TypeText(PrefField f, std::string text);
    // Why a field's text is not in force, in the window's language and the
    // units in use ("« abc » n'est pas un nombre.", "« -300 » hors du domaine
    // (-50 à 60 °C)."), or "" when it is.
    std::string Problem(PrefField f) const;
    // The first field, in the window's order, whose text does not read, with
    // its caption and the reason ("Pincement min. (°C) : « 5x » n'est pas un
    // nombre."); false when all four read.
    bool FirstProblem(PrefField& field, std::string& message) const;

    // Converts the texts in the order tolerance, circulation, pinch,
    // crystallisation margin, reference temperature; the first text that is not a number raises
    // ConversionError and the values after it keep their previous numbers. A
    // number outside its field's domain leaves the value as it was (Problem says why).
    void LEditChange();

    // The stored values were read (a missing one given as its default text):
    // copies them into the fields, then converts.
    void RestoreProperties(const std::array<std::string, kPrefFieldCount>& stored);

private:
    double& Value(PrefField f);
    std::array<std::string, kPrefFieldCount> texts_;
};

}  // namespace kelvara
