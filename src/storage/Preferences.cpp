// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Preferences.h"

#include <cmath>

#include "common/NumberText.h"
#include "common/Translate.h"

namespace kelvara {

const std::array<TPrefFieldInfo, kPrefFieldCount>& PrefFields() {
    static const std::array<TPrefFieldInfo, kPrefFieldCount> fields = {{
        {PrefField::DTCristMin, "LEditDTCristMin",
         QT_TRANSLATE_NOOP("Preferences", "Ecart à la cristallisation min (°C)"), "DTcristMin", "2"},
        {PrefField::PinchMin, "LEditPinchMin", QT_TRANSLATE_NOOP("Preferences", "Pincement min. (°C)"), "PinchMin",
         "5"},
        {PrefField::RecirculMax, "LEditRecirculMax", QT_TRANSLATE_NOOP("Preferences", "Recirculation max. (-)"),
         "RCMax", "15"},
        {PrefField::ToleranceBilan, "LEditToleranceBilan",
         QT_TRANSLATE_NOOP("Preferences", "Tolérance Bilan d'énergie (%)"), "ToleranceBilan", "1"},
        {PrefField::T0, "LEditT0", QT_TRANSLATE_NOOP("Preferences", "Température de référence T0 (°C)"), "T0", "25"},
    }};
    return fields;
}

bool PrefFieldByKey(std::string_view key, PrefField& field) {
    for (const auto& f : PrefFields())
        if (f.key == key) {
            field = f.field;
            return true;
        }
    return false;
}

TQuantity PrefQuantity(PrefField field) {
    switch (field) {
        case PrefField::DTCristMin:
        case PrefField::PinchMin: return TQuantity::TemperatureDifference;
        case PrefField::RecirculMax: return TQuantity::Ratio;
        case PrefField::ToleranceBilan: return TQuantity::Percent;
        case PrefField::T0: break;
    }
    return TQuantity::Temperature;
}

TPrefDomain PrefDomain(PrefField field) {
    switch (field) {
        case PrefField::DTCristMin:
        case PrefField::PinchMin: return {0, 50};  // K
        case PrefField::RecirculMax: return {1, 1000};  // the rich solution is at least the refrigerant
        case PrefField::ToleranceBilan: return {0, 100};  // %
        case PrefField::T0: break;
    }
    return {-50, 60};  // °C: the environments machines work in
}

bool InPrefDomain(PrefField field, double value) {
    const TPrefDomain d = PrefDomain(field);
    return value >= d.lo && value <= d.hi;
}

double PrefValueKept(PrefField field, double typed, TUnitSystem system) {
    return NanoRounded(ConvertShown(PrefQuantity(field), system, TUnitSystem::SI, typed));
}

std::string PrefValueText(PrefField field, double value, TUnitSystem system) {
    const double v = ConvertShown(PrefQuantity(field), TUnitSystem::SI, system, value);
    return FloatToStrShortest(std::abs(v) < 1e9 ? std::round(v * 1e6) / 1e6 : v);
}

std::string PrefCaption(PrefField field, TUnitSystem system) {
    const TPrefFieldInfo& info = PrefFields()[static_cast<std::size_t>(field)];
    std::string caption = translate("Preferences", std::string(info.caption).c_str());
    if (system == TUnitSystem::SI) return caption;
    // The caption ends with its SI unit in brackets: the same caption, the unit of system.
    const std::size_t open = caption.rfind(" (");
    if (open != std::string::npos) caption.erase(open);
    return WithUnit(caption, PrefQuantity(field), system);
}

std::string TPreferences::ShownText(PrefField f, TUnitSystem system) const {
    double v = 0;
    if (system == TUnitSystem::SI || !TryStrToFloat(Text(f), v)) return Text(f);
    return FloatToStrShortest(ConvertShown(PrefQuantity(f), TUnitSystem::SI, system, v));
}

namespace {

// A text typed in system as the settings keep it: in SI, its number converted
// and rounded to the nano-unit (3.6 °F is the 2 K it stands for, not
// 2.0000000000000004), or the text as typed when it is no number.
std::string SiText(PrefField f, const std::string& text, TUnitSystem system) {
    double v = 0;
    if (system == TUnitSystem::SI || !TryStrToFloat(text, v)) return text;
    return FloatToStrShortest(PrefValueKept(f, v, system));
}

}  // namespace

void TPreferences::SetShownText(PrefField f, const std::string& text, TUnitSystem system) {
    SetText(f, SiText(f, text, system));
}

std::string TPreferences::TypeShownText(PrefField f, const std::string& text, TUnitSystem system) {
    return TypeText(f, SiText(f, text, system));
}

TPreferences::TPreferences() {
    for (const auto& f : PrefFields()) texts_[static_cast<std::size_t>(f.field)] = f.defaultText;
    LEditChange();
}

void TPreferences::SetText(PrefField f, std::string text) {
    texts_[static_cast<std::size_t>(f)] = std::move(text);
    LEditChange();
}

double& TPreferences::Value(PrefField f) {
    switch (f) {
        case PrefField::DTCristMin: return DTcristMin;
        case PrefField::PinchMin: return PinchMin;
        case PrefField::RecirculMax: return RCMax;
        case PrefField::T0: return T0;
        case PrefField::ToleranceBilan: break;
    }
    return ToleranceBilan;
}

namespace {

constexpr const char* kEmptyField = QT_TRANSLATE_NOOP("Preferences", "Le champ est vide : il attend un nombre.");
constexpr const char* kNoNumber = QT_TRANSLATE_NOOP("Preferences", "« %1 » n'est pas un nombre.");
constexpr const char* kOutside = QT_TRANSLATE_NOOP("Preferences", "« %1 » hors du domaine (%2 à %3 %4).");

// Why the text of f (kept in SI) is not in force, in language, its numbers in
// the units in use; "" when it is.
std::string ProblemIn(PrefField f, const std::string& text, TTextLanguage language) {
    double v = 0;
    if (TryStrToFloat(text, v)) {
        if (InPrefDomain(f, v)) return {};
        const TUnitSystem system = UnitSystemInUse();
        const TPrefDomain d = PrefDomain(f);
        return Arg(translate("Preferences", kOutside, language),
                   {PrefValueText(f, v, system), PrefValueText(f, d.lo, system), PrefValueText(f, d.hi, system),
                    std::string(UnitText(PrefQuantity(f), system))});
    }
    if (text.find_first_not_of(" \t") == std::string::npos) return translate("Preferences", kEmptyField, language);
    return Arg(translate("Preferences", kNoNumber, language), {text});
}

}  // namespace

std::string TPreferences::Problem(PrefField f) const { return ProblemIn(f, Text(f), TextLanguage()); }

bool TPreferences::FirstProblem(PrefField& field, std::string& message) const {
    for (const TPrefFieldInfo& info : PrefFields()) {
        // A message box's text: as written, translated where it is shown (messages/MessageText.cpp).
        std::string problem = ProblemIn(info.field, Text(info.field), TTextLanguage::Source);
        if (problem.empty()) continue;
        field = info.field;
        message = std::string(info.caption) + " : " + problem;
        return true;
    }
    return false;
}

std::string TPreferences::TypeText(PrefField f, std::string text) {
    texts_[static_cast<std::size_t>(f)] = std::move(text);
    double v = 0;
    if (!TryStrToFloat(Text(f), v) || !InPrefDomain(f, v)) return Problem(f);
    // The tolerance is typed in per cent and held as a fraction.
    Value(f) = f == PrefField::ToleranceBilan ? v / 100 : v;
    return {};
}

void TPreferences::LEditChange() {
    for (PrefField f : {PrefField::ToleranceBilan, PrefField::RecirculMax, PrefField::PinchMin, PrefField::DTCristMin,
                        PrefField::T0}) {
        const double v = StrToFloat(Text(f));
        if (InPrefDomain(f, v)) Value(f) = f == PrefField::ToleranceBilan ? v / 100 : v;
    }
}

void TPreferences::RestoreProperties(const std::array<std::string, kPrefFieldCount>& stored) {
    texts_ = stored;
    LEditChange();
}

}  // namespace kelvara
