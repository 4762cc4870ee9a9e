#include "storage/Preferences.h"

#include "common/NumberText.h"

namespace kelvara {

const std::array<TPrefFieldInfo, kPrefFieldCount>& PrefFields() {
    static const std::array<TPrefFieldInfo, kPrefFieldCount> fields = {{
        {PrefField::DTCristMin, "LEditDTCristMin", "Ecart à la cristallisation min (°C)", "DTcristMin", "2"},
        {PrefField::PinchMin, "LEditPinchMin", "Pincement min. (°C)", "PinchMin", "5"},
        {PrefField::RecirculMax, "LEditRecirculMax", "Recirculation max. (-)", "RCMax", "15"},
        {PrefField::ToleranceBilan, "LEditToleranceBilan", "Tolérance Bilan d'énergie (%)", "ToleranceBilan", "1"},
        {PrefField::T0, "LEditT0", "Température de référence T0 (°C)", "T0", "25"},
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

std::string TPreferences::Problem(PrefField f) const {
    double v = 0;
    if (TryStrToFloat(Text(f), v)) return {};
    if (Text(f).find_first_not_of(" \t") == std::string::npos)
        return "Le champ est vide : il attend un nombre.";
    return "« " + Text(f) + " » n'est pas un nombre.";
}

bool TPreferences::FirstProblem(PrefField& field, std::string& message) const {
    for (const TPrefFieldInfo& info : PrefFields()) {
        std::string problem = Problem(info.field);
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
    if (!TryStrToFloat(Text(f), v)) return Problem(f);
    // The tolerance is typed in per cent and held as a fraction.
    Value(f) = f == PrefField::ToleranceBilan ? v / 100 : v;
    return {};
}

void TPreferences::LEditChange() {
    ToleranceBilan = StrToFloat(Text(PrefField::ToleranceBilan)) / 100;
    RCMax = StrToFloat(Text(PrefField::RecirculMax));
    PinchMin = StrToFloat(Text(PrefField::PinchMin));
    DTcristMin = StrToFloat(Text(PrefField::DTCristMin));
    T0 = StrToFloat(Text(PrefField::T0));
}

void TPreferences::RestoreProperties(const std::array<std::string, kPrefFieldCount>& stored) {
    texts_ = stored;
    LEditChange();
}

}  // namespace kelvara
