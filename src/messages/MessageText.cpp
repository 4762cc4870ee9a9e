// SPDX-License-Identifier: GPL-3.0-or-later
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
    QT_TRANSLATE_NOOP("Message", "%1 = %2 : une teneur en LiBr est comprise entre 0 et 100 %."),
    QT_TRANSLATE_NOOP("Message", "Cristallisation : une solution à %1 % LiBr est solide en dessous de %2 ; le modèle H2O-LiBr s'arrête à %3 % LiBr."),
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
    QT_TRANSLATE_NOOP("Message", "Partage de la solution riche impossible : le désorbeur HP en demande %1 kg par "
                                 "kg de réfrigérant, l'absorbeur n'en donne que %2 ; monter la température sortie "
                                 "désorbeur HP."),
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
    // src/properties, src/cycles, src/column, src/rating, src/storage: the models' own
    // messages. A "\r" inside a message is kept by a marker around it.
    QT_TRANSLATE_NOOP("Message", "Fonction non disponible"),
    QT_TRANSLATE_NOOP("Message", "titre réfrigérant trop élevé sans colonne de rectification%1Le titre en réfrigérant doit être inférieur à %2(Reflux total)Le titre en réfrigérant va été corrigé ( = ymax) "),
    QT_TRANSLATE_NOOP("Message", " Rectifieur inutile%1titre vapeur 12\" : %2> titre Refrigérant : %3Le titre en réfrigérant va été corrigé ( = y12\") "),
    QT_TRANSLATE_NOOP("Message", "Ajustement du reflux interrompu : le titre du dernier plateau ne diminue pas régulièrement quand le reflux augmente.%1Les derniers plateaux calculés sont conservés."),
    QT_TRANSLATE_NOOP("Message", "Ajustement du reflux interrompu : le titre du dernier plateau n'est pas calculable (K = %1).%2Les derniers plateaux calculés sont conservés."),
    QT_TRANSLATE_NOOP("Message", "Ajustement du reflux interrompu : %1 plateaux n'atteignent pas le titre de pied (K = %2).%3Les derniers plateaux calculés sont conservés."),
    QT_TRANSLATE_NOOP("Message", "Aucun cycle à dimensionner."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : seuls les cycles eau-bromure de lithium (0 à 3) se dimensionnent ainsi."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le point de conception n'est pas valide."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le point de conception n'a pas de débit de frigorigène."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le partage de l'eau de refroidissement entre absorbeur et condenseur n'est pas défini."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le cycle de conception ne se calcule pas."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le bilan de récupération (%1 %) n'est pas équilibré : utiliser \"Equilibrer\" avant de dimensionner."),
    QT_TRANSLATE_NOOP("Message", "La machine n'est pas dimensionnée."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, la solution cristallise (marges %1 et %2)."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, la solution cristallise (marge %1)."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, les concentrations des solutions sont dans le mauvais ordre : le cycle ne fonctionne pas."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, le condenseur HP (%1) n'est plus au-dessus du désorbeur BP."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, le condenseur HP ne couvre pas le désorbeur BP."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, le cycle n'est pas valide."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, la solution n'est plus concentrée au désorbeur : le cycle ne fonctionne pas."),
    QT_TRANSLATE_NOOP("Message", "Au point de fonctionnement trouvé, le cycle calculé comme dans la fenêtre principale n'est pas valide (%1)."),
    QT_TRANSLATE_NOOP("Message", "Le solveur n'a pas trouvé de point de fonctionnement (%1 % du chemin depuis les conditions de conception). L'eau chaude (%2) est peut-être trop froide pour entraîner la machine."),
    QT_TRANSLATE_NOOP("Message", "Le solveur n'a pas trouvé de point de fonctionnement (%1 % du chemin depuis les conditions de conception)."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : avec l'eau chaude à %1, l'eau de refroidissement à %2 et l'eau glacée à %3, la machine ne produit pas de froid."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : l'absorbeur n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le condenseur BP n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le condenseur n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le désorbeur HP n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : le désorbeur n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : l'évaporateur n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : l'échangeur condenseur HP / désorbeur BP n'échange pas de chaleur au point de conception."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans l'absorbeur, l'eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans le condenseur BP, l'eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans le condenseur, l'eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans le désorbeur HP, l'eau chaude croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans le désorbeur, l'eau chaude croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans l'évaporateur, l'eau glacée croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : dans l'échangeur condenseur HP / désorbeur BP, le condensat HP croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d'entrée."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans l'absorbeur, l'eau de refroidissement croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans le condenseur BP, l'eau de refroidissement croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans le condenseur, l'eau de refroidissement croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans le désorbeur HP, l'eau chaude croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans le désorbeur, l'eau chaude croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans l'évaporateur, l'eau glacée croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement : dans l'échangeur condenseur HP / désorbeur BP, le condensat HP croise la température interne."),
    QT_TRANSLATE_NOOP("Message", "Pas de point de fonctionnement dans le domaine du cycle : %1"),
    QT_TRANSLATE_NOOP("Message", "Ecart à la cristallisation min (°C) : Le champ est vide : il attend un nombre."),
    QT_TRANSLATE_NOOP("Message", "Ecart à la cristallisation min (°C) : « %1 » n'est pas un nombre."),
    QT_TRANSLATE_NOOP("Message", "Pincement min. (°C) : Le champ est vide : il attend un nombre."),
    QT_TRANSLATE_NOOP("Message", "Pincement min. (°C) : « %1 » n'est pas un nombre."),
    QT_TRANSLATE_NOOP("Message", "Recirculation max. (-) : Le champ est vide : il attend un nombre."),
    QT_TRANSLATE_NOOP("Message", "Recirculation max. (-) : « %1 » n'est pas un nombre."),
    QT_TRANSLATE_NOOP("Message", "Tolérance Bilan d'énergie (%) : Le champ est vide : il attend un nombre."),
    QT_TRANSLATE_NOOP("Message", "Tolérance Bilan d'énergie (%) : « %1 » n'est pas un nombre."),
    QT_TRANSLATE_NOOP("Message", "Température de référence T0 (°C) : Le champ est vide : il attend un nombre."),
    QT_TRANSLATE_NOOP("Message", "Température de référence T0 (°C) : « %1 » n'est pas un nombre."),
    // src/storage: why a project file could not be read, inside the messages above.
    QT_TRANSLATE_NOOP("Message", "File not found"),
    QT_TRANSLATE_NOOP("Message", "Path not found"),
    QT_TRANSLATE_NOOP("Message", "Access denied"),
    QT_TRANSLATE_NOOP("Message", "Is a directory"),
    QT_TRANSLATE_NOOP("Message", "Disk full"),
    QT_TRANSLATE_NOOP("Message", "I/O error %1"),
    QT_TRANSLATE_NOOP("Message", "Read past end of file"),
    QT_TRANSLATE_NOOP("Message", "boucles d'eau illisibles (valeur non finie ou montage inconnu) : ignorées"),
    QT_TRANSLATE_NOOP("Message", "boucles d'eau illisibles (%1) : ignorées"),
    QT_TRANSLATE_NOOP("Message", "machine dimensionnée illisible (%1) : ignorée"),
    QT_TRANSLATE_NOOP("Message", "machine dimensionnée pour le cycle %1, pas pour celui du projet : ignorée"),
    QT_TRANSLATE_NOOP("Message", "%1 octets au lieu de %2"),
    QT_TRANSLATE_NOOP("Message", "cycle %1 sans machine (0 à 3)"),
    QT_TRANSLATE_NOOP("Message", "valeur non finie"),
    QT_TRANSLATE_NOOP("Message", "montage inconnu"),
    QT_TRANSLATE_NOOP("Message", "conductance UA de %1 non positive"),
    QT_TRANSLATE_NOOP("Message", "l'absorbeur"),
    QT_TRANSLATE_NOOP("Message", "le condenseur"),
    QT_TRANSLATE_NOOP("Message", "le désorbeur"),
    QT_TRANSLATE_NOOP("Message", "l'évaporateur"),
    QT_TRANSLATE_NOOP("Message", "le récupérateur"),
    QT_TRANSLATE_NOOP("Message", "débit de pompe non positif"),
    QT_TRANSLATE_NOOP("Message", "efficacité ou rendement hors de 0 à 1"),
    QT_TRANSLATE_NOOP("Message", "part de l'eau de refroidissement à l'absorbeur hors de 0 à 1"),
    QT_TRANSLATE_NOOP("Message", "en-tête de section tronqué"),
    QT_TRANSLATE_NOOP("Message", "section tronquée"),
    QT_TRANSLATE_NOOP("Message", "champ de section tronqué"),
    QT_TRANSLATE_NOOP("Message", "%1 octets après les entrées, sans en-tête de réglages : ignorés"),
    QT_TRANSLATE_NOOP("Message", "%1 octets après la section de réglages : ignorés"),
    QT_TRANSLATE_NOOP("Message", "réglages version 0 inconnue : ignorés"),
    QT_TRANSLATE_NOOP("Message", "section de réglages vide"),
    QT_TRANSLATE_NOOP("Message", "réglage inconnu (étiquette %1, %2 octets) : ignoré"),
    QT_TRANSLATE_NOOP("Message", "réglage « %1 » en double : le premier est gardé"),
    QT_TRANSLATE_NOOP("Message", "réglage « %1 » de %2 : ignoré"),
    QT_TRANSLATE_NOOP("Message", "option « %1 » : octet %2 au lieu de 0 ou 1 : ignorée"),
    QT_TRANSLATE_NOOP("Message", "boucles d'eau hors du domaine (%1) : ignorées"),
    QT_TRANSLATE_NOOP("Message", "boucles d'eau de dimensionnement hors du domaine (%1)"),
    QT_TRANSLATE_NOOP("Message", "nombre de plateaux %1 hors du domaine (0 à %2) : ignoré"),
    // The fields of a project's section, as the messages above name them.
    QT_TRANSLATE_NOOP("Message", "Colonne de rectification"),
    QT_TRANSLATE_NOOP("Message", "Récup Qrectification"),
    QT_TRANSLATE_NOOP("Message", "puissance évaporateur"),
    QT_TRANSLATE_NOOP("Message", "nombre de plateaux"),
    QT_TRANSLATE_NOOP("Message", "boucles d'eau"),
    QT_TRANSLATE_NOOP("Message", "machine dimensionnée"),
    // A value a project holds that its field refuses (the field's own message first).
    QT_TRANSLATE_NOOP("Message", "%1 : ignorée"),
    // src/windows: the files an export writes.
    QT_TRANSLATE_NOOP("Message", "Format d'image inconnu : « .%1 ». L'image s'enregistre en PNG, JPG, PDF ou SVG, "
                                 "selon l'extension du nom (.png, .jpg, .pdf, .svg)."),
    QT_TRANSLATE_NOOP("Message", "Rien n'a été écrit : « %1 » porte l'extension « .%2 », or ce fichier est au "
                                 "format %3. Donner un nom en .%4 ou sans extension."),
    // Last: a sizing refused for a reason written in the language in use (a
    // loop outside its domain); the refusals above are matched whole first.
    QT_TRANSLATE_NOOP("Message", "Dimensionnement impossible : %1"),
};

// Matches text against pattern, each marker taking the shortest text that lets
// the rest match; the values in the order of their markers' numbers.
bool Match(std::string_view pattern, std::string_view text, std::vector<std::string_view>& values) {
    // byNumber has one slot per marker digit: %1 goes in slot 0 and %9 in slot 8. A slot whose
    // number the pattern never uses stays an empty view. Every value is a view into text, so it
    // lives only as long as the caller's text.
    std::array<std::string_view, 9> byNumber{};
    // count is one more than the highest marker number seen. For example, a pattern with %1, %2
    // and %3 gives 3, so values gets exactly the slots up to the last number used.
    int count = 0;
    // p walks the pattern and t walks the text. Each step either matches one literal character or
    // consumes a marker together with the literal text that follows it.
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        // Only a '%' followed by a digit from 1 to 9 is a marker. The '%' in "% LiBr" or "100 %.",
        // and a '%' that ends the pattern, are compared as ordinary characters, so "à %1 % LiBr"
        // has one marker.
        if (pattern[p] == '%' && p + 1 < pattern.size() && pattern[p + 1] >= '1' && pattern[p + 1] <= '9') {
            // The digit picks the slot, not the order of appearance. Values therefore come out
            // ordered by number even when a translated pattern puts %2 before %1.
            const std::size_t number = static_cast<std::size_t>(pattern[p + 1] - '1');
            p += 2;
            // The literal text up to the next marker (or the end) must follow the value.
            std::size_t next = p;
            // next stops at the following marker or at the pattern's end. The characters between p
            // and next are what must come right after the value in the text.
            while (next < pattern.size() &&
                   !(pattern[next] == '%' && next + 1 < pattern.size() && pattern[next + 1] >= '1' &&
                     pattern[next + 1] <= '9'))
                ++next;
            // literal is empty when the marker ends the pattern or when another marker follows
            // immediately.
            const std::string_view literal = pattern.substr(p, next - p);
            std::size_t at;
            // A marker at the very end with nothing after it takes all the rest of the text. With
            // two adjacent markers, as in "%1%2", the first gets an empty value and the second
            // then takes what follows.
            if (literal.empty()) at = next == pattern.size() ? text.size() : t;
            else if (next == pattern.size()) {  // the pattern's end: the literal ends the text
                // The size check keeps the final literal from overlapping text already consumed.
                // Pattern "x%1xx" against text "xx" fails here even though "xx" ends with "xx",
                // because only one character remains after the leading x.
                if (text.size() < t + literal.size() || !text.ends_with(literal)) return false;
                // Worked example: "'%1' is an invalid float" against "'abc' is an invalid float".
                // The literal is 21 characters and the text 25, so at is 4 and the value is text
                // from 1 to 4, "abc".
                at = text.size() - literal.size();
            } else {
                // The first occurrence from t gives the shortest value. The rest of the pattern is
                // matched from that point only; no later occurrence is retried, so a value that
                // contains its own following literal is cut at that point.
                at = text.find(literal, t);
                // The literal never appears in the rest of the text, so this pattern cannot match.
                if (at == std::string_view::npos) return false;
            }
            // The value is the text between t and the literal's start. A marker number used twice
            // in one pattern keeps the later value.
            byNumber[number] = text.substr(t, at - t);
            count = std::max(count, static_cast<int>(number) + 1);
            // Both cursors move past the literal, and p lands on the next marker or the pattern's
            // end. The literal's characters are therefore never compared again one by one.
            t = at + literal.size();
            p = next;
        } else {
            // Literal characters must match one for one; running out of text first counts as a
            // mismatch.
            if (t >= text.size() || text[t] != pattern[p]) return false;
            ++p;
            ++t;
        }
    }
    // A pattern matched to its end must also have used the whole text: "Disk full" does not match
    // "Disk full again".
    if (t != text.size()) return false;
    // values is written only on success, so a failed match leaves the caller's vector as it was. A
    // pattern without markers gives an empty vector.
    values.assign(byNumber.begin(), byNumber.begin() + count);
    return true;
}

}  // namespace

namespace {

// A message's values may be messages themselves (the reason a file could not be
// read, inside the message that names the file): each is read again, a few
// levels deep at most.
std::string Translated(std::string_view text, TTextLanguage language, int depth) {
    // One vector is reused for every pattern tried. Match fills it only when it returns true, and
    // it is read only in that case.
    std::vector<std::string_view> values;
    // Patterns are tried in array order and the first match wins. That is why the catch-all
    // "Dimensionnement impossible : %1" must stay last, after the refusals matched whole.
    for (const char* pattern : kPatterns) {
        if (!Match(pattern, text, values)) continue;
        // shown owns its strings because each value may be replaced by its own translation instead
        // of remaining a view into text.
        std::vector<std::string> shown;
        shown.reserve(values.size());
        // Each non-empty value is looked up again as a message, recursing until depth 3. At depth
        // 3 values are copied as written. A value that is no known message, such as a number,
        // comes back unchanged from the final return; empty values are copied without a lookup.
        for (std::string_view v : values)
            shown.push_back(depth < 3 && !v.empty() ? Translated(v, language, depth + 1) : std::string(v));
        // The translation is looked up with the pattern, not the filled text, as its key. Arg then
        // puts the shown values in place of the markers.
        const std::string translated = translate("Message", pattern, language);
        // The value count picks an Arg call with a list of that size. No pattern in kPatterns has
        // more than four markers, which is the most the default case passes on.
        switch (shown.size()) {
            // A pattern without markers: its translation is the whole message.
            case 0: return translated;
            case 1: return Arg(translated, {shown[0]});
            case 2: return Arg(translated, {shown[0], shown[1]});
            case 3: return Arg(translated, {shown[0], shown[1], shown[2]});
            default: return Arg(translated, {shown[0], shown[1], shown[2], shown[3]});
        }
    }
    // No pattern matched, so the text is returned exactly as written, whatever the language.
    return std::string(text);
}

}  // namespace

std::string MessageText(std::string_view text) {
    // The language is read once per call, so the message and all its nested values come out in the
    // same language.
    const TTextLanguage language = TextLanguage();
    // In the source language the patterns already read as the text does, so no matching is
    // attempted and the text is copied as is.
    if (language == TTextLanguage::Source) return std::string(text);
    // The lookup starts at depth 0, which allows values nested up to three levels below the outer
    // message to be translated as well.
    return Translated(text, language, 0);
}

}  // namespace kelvara
