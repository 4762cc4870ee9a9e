// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translate.h"

#include <atomic>
#include <unordered_map>

#include "common/TranslationTable.h"

namespace kelvara {

namespace {

// Starts as Source, so translate returns the source text until a language is set.
std::atomic<TTextLanguage> gLanguage{TTextLanguage::Source};

using TTable = std::unordered_map<std::string, std::string_view>;

std::string Key(std::string_view context, std::string_view source) {
    std::string key;
    key.reserve(context.size() + source.size() + 1);
    // The 0x04 byte keeps context "ab" with source "c" apart from "a" with "bc", as long as
    // neither text holds that byte.
    key.append(context).push_back('\x04');
    key.append(source);
    return key;
}

TTable MakeTable(const detail::TTranslationEntry* entries) {
    TTable table;
    // A null context ends the list. emplace keeps the first entry of a repeated key, and the
    // translations are views of the entries' own text.
    for (const detail::TTranslationEntry* e = entries; e->context != nullptr; ++e)
        table.emplace(Key(e->context, e->source), e->translation);
    return table;
}

const TTable& TableOf(TTextLanguage language) {
    // Both statics lie on the first call's path, so both tables are built on that call, once; any
    // language but English gets the French table.
    static const TTable english = MakeTable(detail::kEnglishTexts);
    static const TTable french = MakeTable(detail::kFrenchTexts);
    return language == TTextLanguage::English ? english : french;
}

}  // namespace

void SetTextLanguage(TTextLanguage language) { gLanguage.store(language, std::memory_order_relaxed); }

TTextLanguage TextLanguage() { return gLanguage.load(std::memory_order_relaxed); }

std::string translate(const char* context, std::string_view source, TTextLanguage language) {
    if (language == TTextLanguage::Source) return std::string(source);
    const TTable& table = TableOf(language);
    const auto found = table.find(Key(context, source));
    // A text with no entry for its context falls back to the source text.
    return found == table.end() ? std::string(source) : std::string(found->second);
}

std::string translate(const char* context, const char* source) {
    return translate(context, std::string_view(source), TextLanguage());
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit is read, so "%10" is the first argument followed by "0". "%0", "%%" and
        // placeholders past the last argument are copied as they stand, and inserted arguments are
        // never scanned again.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out.append(*(args.begin() + n));
                ++i;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

bool TextLanguageByName(std::string_view name, TTextLanguage& language) {
    // "fr" selects the untranslated source texts. Only these four spellings match, and language is
    // left as it was on false.
    if (name == "fr" || name == "FR") {
        language = TTextLanguage::Source;
        return true;
    }
    if (name == "en" || name == "EN") {
        language = TTextLanguage::English;
        return true;
    }
    return false;
}

}  // namespace kelvara
