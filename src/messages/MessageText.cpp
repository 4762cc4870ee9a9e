#include "messages/MessageText.h"

#include <array>
#include <vector>

#include "common/Translate.h"

namespace kelvara {

namespace {

// Every message shown through ShowMessage whose text is written by the
// program's core, as a pattern: %1, %2 ... stand for the values in it.
constexpr std::array kPatterns = {
    QT_TRANSLATE_NOOP("Message", "Jacobian invverse calc failed"),
    QT_TRANSLATE_NOOP("Message", "Singular matrix prevents finding solution"),
    QT_TRANSLATE_NOOP("Message", "Residual tolerance not met in %1 iterations"),
    QT_TRANSLATE_NOOP("Message", "'%1' is an invalid float"),
    QT_TRANSLATE_NOOP("Message", "'%1' is an invalid integer"),
    QT_TRANSLATE_NOOP("Message", "File handling error occurred. Details: %1"),
    QT_TRANSLATE_NOOP("Message", "Unable to write file \"%1\": %2"),
    // src/mainwindow: the main window's flow, its drivers and its project file.
    QT_TRANSLATE_NOOP("Message", "Cycle non disponible dans cette version : %1"),
    QT_TRANSLATE_NOOP("Message", "Colonne de rectification non calculée : le cycle n'a pas été calculé"),
    QT_TRANSLATE_NOOP("Message", "Résultat non calculable : %1 n'est pas un nombre fini"),
    QT_TRANSLATE_NOOP("Message", "Bilan Récupération non calculable : le cycle n'est pas valide."),
    QT_TRANSLATE_NOOP("Message", "Bilan Récupération %1 % au-delà de la tolérance (%2 %) : le condenseur HP ne "
                                 "couvre pas le désorbeur BP, le cycle n'est pas valide. Utiliser \"Equilibrer\"."),
    QT_TRANSLATE_NOOP("Message", "Bilan Récupération %1 % au-delà de la tolérance (%2 %) : le condenseur HP ne "
                                 "couvre pas le désorbeur BP, le cycle n'est pas valide."),
    QT_TRANSLATE_NOOP("Message", "« %1 » n'est pas un projet Kelvara : %2 octets, un projet en compte au moins %3."),
    QT_TRANSLATE_NOOP("Message", "« %1 » n'est pas un projet Kelvara : cycle %2 inconnu (0 à 5)."),
    QT_TRANSLATE_NOOP("Message", "« %1 » : réglages après les entrées illisibles (%2) ; le cycle et ses entrées "
                                 "ont été lus, les réglages lus avant le défaut aussi."),
    QT_TRANSLATE_NOOP("Message", "« %1 » vient d'une version plus récente de Kelvara (réglages version %2) : les "
                                 "réglages connus ont été lus, %3 autre(s) ignoré(s)."),
    QT_TRANSLATE_NOOP("Message", "« %1 » : %2 ; le reste du projet a été lu."),
};

// Matches text against pattern, each marker taking the shortest text that lets
// the rest match; the values in the order of their markers' numbers.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& values) {
    std::array<std::string_view, 9> byNumber{};
    int count = 0;
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        if (pattern[p] == '%' && p + 1 < pattern.size() && pattern[p + 1] >= '1' && pattern[p + 1] <= '9') {
            const std::size_t number = static_cast<std::size_t>(pattern[p + 1] - '1');
            p += 2;
            // The literal text up to the next marker (or the end) must follow the value.
            std::size_t next = p;
            while (next < pattern.size() &&
                   !(pattern[next] == '%' && next + 1 < pattern.size() && pattern[next + 1] >= '1' &&
                     pattern[next + 1] <= '9'))
                ++next;
            const std::string_view literal = pattern.substr(p, next - p);
            std::size_t at;
            if (literal.empty()) at = next == pattern.size() ? text.size() : t;
            else if (next == pattern.size()) {  // the pattern's end: the literal ends the text
                if (text.size() < t + literal.size() || !text.ends_with(literal)) return false;
                at = text.size() - literal.size();
            } else {
                at = text.find(literal, t);
                if (at == std::string_view::npos) return false;
            }
            byNumber[number] = text.substr(t, at - t);
            count = std::max(count, static_cast<int>(number) + 1);
            t = at + literal.size();
            p = next;
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return false;
            ++p;
            ++t;
        }
    }
    if (t != text.size()) return false;
    values.assign(byNumber.begin(), byNumber.begin() + count);
    return true;
}

}  // namespace

std::string MessageText(std::string_view text) {
    const TTextLanguage language = TextLanguage();
    if (language == TTextLanguage::Source) return std::string(text);
    std::vector<std::string_view> values;
    for (const char* pattern : kPatterns) {
        if (!Match(pattern, text, values)) continue;
        const std::string translated = translate("Message", pattern, language);
        std::string out;
        switch (values.size()) {
            case 0: return translated;
            case 1: return Arg(translated, {values[0]});
            case 2: return Arg(translated, {values[0], values[1]});
            default: return Arg(translated, {values[0], values[1], values[2]});
        }
    }
    return std::string(text);
}

}  // namespace kelvara
