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
    // windows
    QT_TRANSLATE_NOOP("Message", "%1 : %2 n'est pas un nombre fini."),
    QT_TRANSLATE_NOOP("Message", "T = %1 hors du domaine du modèle H2O-LiBr (%2 à %3)."),
    QT_TRANSLATE_NOOP("Message", "T = %1 hors du domaine du modèle NH3-H2O (%2 à %3)."),
    QT_TRANSLATE_NOOP("Message", "p = %1 hors du domaine du modèle (0 à %2, 0 exclu)."),
    QT_TRANSLATE_NOOP("Message", "%1 = %2 : une fraction massique est comprise entre 0 et 1."),
    QT_TRANSLATE_NOOP("Message", "Cristallisation : une solution à %1 % LiBr (w = %2 kgH2O/kg) est solide en dessous de %3 ; le modèle H2O-LiBr s'arrête à %4 % LiBr."),
    QT_TRANSLATE_NOOP("Message", "Cristallisation : à %1 % LiBr la solution cristallise en dessous de %2 (T = %3)."),
    QT_TRANSLATE_NOOP("Message", "%1 : pas de solution dans le domaine du modèle."),
    QT_TRANSLATE_NOOP("Message", "%1 : la solution obtenue à %2 % LiBr dépasse %3 % LiBr, limite du modèle H2O-LiBr."),
    QT_TRANSLATE_NOOP("Message", "%1 : la vapeur obtenue (y = %2) est plus pauvre en ammoniac que le liquide (x = %3) : pas d'équilibre physique."),
    QT_TRANSLATE_NOOP("Message", "Nombre de points : %1 dépasse le maximum de %2 points par étude."),
    QT_TRANSLATE_NOOP("Message", "Nombre de points : %1 ; une étude en compte au moins %2."),
    QT_TRANSLATE_NOOP("Message", "Les deux données variées doivent être différentes."),
    QT_TRANSLATE_NOOP("Message", "Nombre de points par axe : de 2 à %1."),
    QT_TRANSLATE_NOOP("Message", "La machine dimensionnée est fixée : une carte de ses boucles varie deux températures d'entrée d'eau, pas une donnée du cycle."),
    QT_TRANSLATE_NOOP("Message", "Nbre Plateau : « %1 » n'est pas un nombre entier de plateaux ; le nombre reste %2."),
    QT_TRANSLATE_NOOP("Message", "Reflux trop faible, augmenter k"),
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
        switch (values.size()) {
            case 0: return translated;
            case 1: return Arg(translated, {values[0]});
            case 2: return Arg(translated, {values[0], values[1]});
            case 3: return Arg(translated, {values[0], values[1], values[2]});
            default: return Arg(translated, {values[0], values[1], values[2], values[3]});
        }
    }
    return std::string(text);
}

}  // namespace kelvara
