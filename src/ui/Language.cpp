// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "common/Translate.h"

namespace kelvara::ui {

namespace {
const QString kKey = QStringLiteral("Interface/language");
const QString kUnitsKey = QStringLiteral("Interface/units");
const QString kCompositionKey = QStringLiteral("Interface/composition");

// The translators live as children of the application: they go with it.
struct TTranslators {
    QPointer<QTranslator> kelvara;
    QPointer<QTranslator> qt;
    TLanguage current = TLanguage::French;
};
TTranslators& Translators() {
    static TTranslators t;
    return t;
}

void Remove(QPointer<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    delete t;
    t = nullptr;
}

// A translator loaded from file in folder, installed; false when it could not be loaded.
bool Install(QPointer<QTranslator>& slot, const QString& file, const QString& folder) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(file, folder) || !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    slot = t;
    return true;
}
}  // namespace

TLanguage SystemLanguage(const QLocale& locale) {
    return locale.language() == QLocale::French ? TLanguage::French : TLanguage::English;
}

std::optional<TLanguage> StoredLanguage(const QString& settingsIni) {
    const QSettings s(settingsIni, QSettings::IniFormat);
    const QString v = s.value(kKey).toString();
    if (v == QLatin1String("fr")) return TLanguage::French;
    if (v == QLatin1String("en")) return TLanguage::English;
    return std::nullopt;
}

void StoreLanguage(const QString& settingsIni, TLanguage language) {
    QSettings s(settingsIni, QSettings::IniFormat);
    s.setValue(kKey, language == TLanguage::French ? QStringLiteral("fr") : QStringLiteral("en"));
}

TLanguage ChosenLanguage(const QString& settingsIni, const QLocale& system) {
    return StoredLanguage(settingsIni).value_or(SystemLanguage(system));
}

bool ApplyLanguage(TLanguage language) {
    TTranslators& t = Translators();
    Remove(t.kelvara);
    Remove(t.qt);
    t.current = TLanguage::French;
    bool ok = true;
    // The models' texts (panels, messages, charts) follow, before the windows hear of it.
    SetTextLanguage(language == TLanguage::English ? TTextLanguage::English : TTextLanguage::French);
    if (language == TLanguage::English) {
        // Qt's own texts are English without a translator.
        ok = Install(t.kelvara, QStringLiteral("kelvara_en"), QStringLiteral(":/i18n"));
        if (ok) t.current = TLanguage::English;
    } else {
        // Kelvara's texts are French in the source; Qt's own dialogs and buttons need theirs.
        ok = Install(t.qt, QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // A failed English translation leaves the models in French as well.
    if (!ok) SetTextLanguage(TTextLanguage::French);
    if (!t.kelvara && !t.qt) {
        // Nothing installed or removed sends no event: the windows still need to hear of it.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return ok;
}

TLanguage CurrentLanguage() { return Translators().current; }

namespace {
// A display choice kept by its name in the window settings (units,
// composition): none when the file holds no name byName knows.
template <typename T, typename ByName>
std::optional<T> StoredChoice(const QString& settingsIni, const QString& key, ByName byName) {
    const QSettings s(settingsIni, QSettings::IniFormat);
    T choice{};
    if (byName(s.value(key).toString().toStdString(), choice)) return choice;
    return std::nullopt;
}

void StoreChoice(const QString& settingsIni, const QString& key, std::string_view name) {
    QSettings s(settingsIni, QSettings::IniFormat);
    s.setValue(key, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}
}  // namespace

std::optional<TUnitSystem> StoredUnits(const QString& settingsIni) {
    return StoredChoice<TUnitSystem>(settingsIni, kUnitsKey, UnitSystemByName);
}

void StoreUnits(const QString& settingsIni, TUnitSystem system) {
    StoreChoice(settingsIni, kUnitsKey, UnitSystemName(system));
}

TUnitSystem ChosenUnits(const QString& settingsIni) { return StoredUnits(settingsIni).value_or(TUnitSystem::SI); }

std::optional<TComposition> StoredComposition(const QString& settingsIni) {
    return StoredChoice<TComposition>(settingsIni, kCompositionKey, CompositionByName);
}

void StoreComposition(const QString& settingsIni, TComposition composition) {
    StoreChoice(settingsIni, kCompositionKey, CompositionName(composition));
}

TComposition ChosenComposition(const QString& settingsIni) {
    return StoredComposition(settingsIni).value_or(TComposition::WaterFraction);
}

}  // namespace kelvara::ui
