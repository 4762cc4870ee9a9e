<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ColonneExergy</name>
    <message>
        <source>colonne non calculée</source>
        <translation>column not computed</translation>
    </message>
    <message>
        <source>plateau %1 non calculé</source>
        <translation>plate %1 not computed</translation>
    </message>
    <message>
        <source>chaleurs de la colonne non calculées</source>
        <translation>column heats not computed</translation>
    </message>
    <message>
        <source>température de référence ou débit de réfrigérant non valable</source>
        <translation>reference temperature or refrigerant flow not valid</translation>
    </message>
    <message>
        <source>débit de pied non positif</source>
        <translation>bottom flow not positive</translation>
    </message>
    <message>
        <source>débits non positifs entre les plateaux %1 et %2</source>
        <translation>flows not positive between plates %1 and %2</translation>
    </message>
    <message>
        <source>la colonne change de section plus d&apos;une fois</source>
        <translation>the column changes section more than once</translation>
    </message>
    <message>
        <source>entropies des plateaux non calculables</source>
        <translation>plate entropies cannot be computed</translation>
    </message>
    <message>
        <source>plateau %1 hors de sa droite opératoire</source>
        <translation>plate %1 off its operating line</translation>
    </message>
</context>
<context>
    <name>CycleText</name>
    <message>
        <source>attention</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>écart bilan</source>
        <translation>balance off</translation>
    </message>
    <message>
        <source>Puissance</source>
        <translation>Duty</translation>
    </message>
    <message>
        <source>%1 (%2, évaporateur en %3)</source>
        <translation>%1 (%2, evaporator in %3)</translation>
    </message>
    <message>
        <source>Entrées</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Contrôle</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>inactif</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>cycle non calculé</source>
        <translation>cycle not computed</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Points caractéristiques</source>
        <translation>Characteristic points</translation>
    </message>
    <message>
        <source>Second principe</source>
        <translation>Second law</translation>
    </message>
</context>
<context>
    <name>Exergy</name>
    <message>
        <source>Absorbeur</source>
        <translation>Absorber</translation>
    </message>
    <message>
        <source>Pompe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Echangeur</source>
        <translation>Solution heat exchanger</translation>
    </message>
    <message>
        <source>Désorbeur</source>
        <translation>Desorber</translation>
    </message>
    <message>
        <source>Condenseur</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Détendeur</source>
        <translation>Expansion valve</translation>
    </message>
    <message>
        <source>Evaporateur</source>
        <translation>Evaporator</translation>
    </message>
    <message>
        <source>Vanne solution</source>
        <translation>Solution valve</translation>
    </message>
    <message>
        <source>Pompe BP</source>
        <translation>LP pump</translation>
    </message>
    <message>
        <source>Echangeur BP</source>
        <translation>LP solution heat exchanger</translation>
    </message>
    <message>
        <source>Condenseur BP</source>
        <translation>LP condenser</translation>
    </message>
    <message>
        <source>Détendeur BP</source>
        <translation>LP expansion valve</translation>
    </message>
    <message>
        <source>Désorbeur HP</source>
        <translation>HP desorber</translation>
    </message>
    <message>
        <source>Echangeur HP</source>
        <translation>HP solution heat exchanger</translation>
    </message>
    <message>
        <source>Détendeur HP</source>
        <translation>HP expansion valve</translation>
    </message>
    <message>
        <source>Pompe HP</source>
        <translation>HP pump</translation>
    </message>
    <message>
        <source>Transfert HP</source>
        <translation>HP transfer</translation>
    </message>
    <message>
        <source>Vanne HP</source>
        <translation>HP valve</translation>
    </message>
    <message>
        <source>Condenseur HP / Désorbeur BP</source>
        <translation>HP condenser / LP desorber</translation>
    </message>
    <message>
        <source>Partage solution riche</source>
        <translation>Rich solution split</translation>
    </message>
    <message>
        <source>Echangeur GAX</source>
        <translation>GAX heat exchanger</translation>
    </message>
    <message>
        <source>Rectifieur</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Echangeur L/V</source>
        <translation>Liquid/vapour heat exchanger</translation>
    </message>
    <message>
        <source>Température extérieure %1 %2 (%3) du mauvais côté de celle du fluide (%4 %2) : destruction négative</source>
        <translation>Outside temperature %1 %2 (%3) on the wrong side of the fluid&apos;s (%4 %2): negative destruction</translation>
    </message>
</context>
<context>
    <name>ExergyTable</name>
    <message>
        <source>T0 = %1 %2, températures de frontière extérieures (sources et puits saisis)</source>
        <translation>T0 = %1 %2, outside boundary temperatures (sources and sinks as typed)</translation>
    </message>
    <message>
        <source>T0 = %1 %2, températures de frontière internes (fluide du cycle)</source>
        <translation>T0 = %1 %2, internal boundary temperatures (cycle fluid)</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Part (%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <source>COP réversible</source>
        <translation>Reversible COP</translation>
    </message>
    <message>
        <source>Rendement exergétique ηII</source>
        <translation>Second-law efficiency ηII</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Tb</source>
        <translation>Tb</translation>
    </message>
    <message>
        <source>Sgen</source>
        <translation>Sgen</translation>
    </message>
    <message>
        <source>ExD</source>
        <translation>ExD</translation>
    </message>
    <message>
        <source>Exergie fournie</source>
        <translation>Exergy supplied</translation>
    </message>
    <message>
        <source>Exergie du froid produit</source>
        <translation>Exergy of the cooling produced</translation>
    </message>
    <message>
        <source>Exergie rejetée</source>
        <translation>Exergy rejected</translation>
    </message>
    <message>
        <source>Exergie détruite</source>
        <translation>Exergy destroyed</translation>
    </message>
</context>
<context>
    <name>KelvaraCli</name>
    <message>
        <source>note: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>gax-profile: &quot;Profil Gax&quot; is disabled (cycle not computed); the window did not open</source>
        <translation>gax-profile: &quot;GAX profile&quot; is disabled (cycle not computed); the window did not open</translation>
    </message>
    <message>
        <source>column: the project was not opened; the window did not open</source>
        <translation>column: the project was not opened; the window did not open</translation>
    </message>
    <message>
        <source>column: the window did not open; the actions after it were not done</source>
        <translation>column: the window did not open; the actions after it were not done</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fichiers récents</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Exporter le rapport…</source>
        <translation>Export the report…</translation>
    </message>
    <message>
        <source>Exporter les points (CSV)…</source>
        <translation>Export the points (CSV)…</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Simple Effet</source>
        <translation>Single Effect</translation>
    </message>
    <message>
        <source>Double Effet</source>
        <translation>Double Effect</translation>
    </message>
    <message>
        <source>Parallèle</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Serie HP-MP</source>
        <translation>Series HP-MP</translation>
    </message>
    <message>
        <source>Serie MP-HP</source>
        <translation>Series MP-HP</translation>
    </message>
    <message>
        <source>Compression Vapeur</source>
        <translation>Vapour Compression</translation>
    </message>
    <message>
        <source>Valeurs par défaut</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Calculette</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Étude paramétrique…</source>
        <translation>Parametric study…</translation>
    </message>
    <message>
        <source>Carte de performance…</source>
        <translation>Performance map…</translation>
    </message>
    <message>
        <source>Second principe…</source>
        <translation>Second law…</translation>
    </message>
    <message>
        <source>Hors dimensionnement…</source>
        <translation>Off-design…</translation>
    </message>
    <message>
        <source>?</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help contents</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Jacobian invverse calc failed</source>
        <translation>Jacobian inverse calculation failed</translation>
    </message>
    <message>
        <source>Singular matrix prevents finding solution</source>
        <translation>Singular matrix prevents finding solution</translation>
    </message>
    <message>
        <source>Residual tolerance not met in %1 iterations</source>
        <translation>Residual tolerance not met in %1 iterations</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid float</source>
        <translation>&apos;%1&apos; is an invalid float</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid integer</source>
        <translation>&apos;%1&apos; is an invalid integer</translation>
    </message>
    <message>
        <source>File handling error occurred. Details: %1</source>
        <translation>File handling error occurred. Details: %1</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Unable to write file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Fonction non disponible</source>
        <translation>Function not available</translation>
    </message>
    <message>
        <source>titre réfrigérant trop élevé sans colonne de rectification%1Le titre en réfrigérant doit être inférieur à %2(Reflux total)Le titre en réfrigérant va été corrigé ( = ymax) </source>
        <translation>refrigerant purity too high without a rectification column%1The refrigerant purity must be below %2(total reflux)The refrigerant purity has been corrected ( = ymax) </translation>
    </message>
    <message>
        <source> Rectifieur inutile%1titre vapeur 12&quot; : %2&gt; titre Refrigérant : %3Le titre en réfrigérant va été corrigé ( = y12&quot;) </source>
        <translation> Rectifier not needed%1vapour purity 12&quot; : %2&gt; refrigerant purity : %3The refrigerant purity has been corrected ( = y12&quot;) </translation>
    </message>
    <message>
        <source>Colonne de rectification non calculée : le cycle n&apos;a pas été calculé</source>
        <translation>Rectification column not computed: the cycle has not been computed</translation>
    </message>
    <message>
        <source>Ajustement du reflux interrompu : le titre du dernier plateau ne diminue pas régulièrement quand le reflux augmente.%1Les derniers plateaux calculés sont conservés.</source>
        <translation>Reflux adjustment stopped: the purity of the last plate does not fall steadily as the reflux rises.%1The last plates computed are kept.</translation>
    </message>
    <message>
        <source>Ajustement du reflux interrompu : le titre du dernier plateau n&apos;est pas calculable (K = %1).%2Les derniers plateaux calculés sont conservés.</source>
        <translation>Reflux adjustment stopped: the purity of the last plate cannot be computed (K = %1).%2The last plates computed are kept.</translation>
    </message>
    <message>
        <source>Ajustement du reflux interrompu : %1 plateaux n&apos;atteignent pas le titre de pied (K = %2).%3Les derniers plateaux calculés sont conservés.</source>
        <translation>Reflux adjustment stopped: %1 plates do not reach the bottom purity (K = %2).%3The last plates computed are kept.</translation>
    </message>
    <message>
        <source>Aucun cycle à dimensionner.</source>
        <translation>No cycle to size.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : seuls les cycles eau-bromure de lithium (0 à 3) se dimensionnent ainsi.</source>
        <translation>Sizing impossible: only the water-lithium bromide cycles (0 to 3) are sized this way.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le point de conception n&apos;est pas valide.</source>
        <translation>Sizing impossible: the design point is not valid.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le point de conception n&apos;a pas de débit de frigorigène.</source>
        <translation>Sizing impossible: the design point has no refrigerant flow.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le partage de l&apos;eau de refroidissement entre absorbeur et condenseur n&apos;est pas défini.</source>
        <translation>Sizing impossible: the split of the cooling water between absorber and condenser is not defined.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le cycle de conception ne se calcule pas.</source>
        <translation>Sizing impossible: the design cycle does not compute.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le bilan de récupération (%1 %) n&apos;est pas équilibré : utiliser &quot;Equilibrer&quot; avant de dimensionner.</source>
        <translation>Sizing impossible: the recovery balance (%1 %) is not balanced: use &quot;Balance&quot; before sizing.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : Boucle eau chaude : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Sizing impossible: hot water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : Boucle eau de refroidissement : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Sizing impossible: cooling water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : Boucle eau glacée : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Sizing impossible: chilled water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>Boucle eau chaude : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Hot water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>Boucle eau de refroidissement : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Cooling water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>Boucle eau glacée : il faut une température d&apos;entrée, un débit positif et une chaleur massique positive.</source>
        <translation>Chilled water loop: an inlet temperature, a positive flow and a positive specific heat are needed.</translation>
    </message>
    <message>
        <source>La machine n&apos;est pas dimensionnée.</source>
        <translation>The machine is not sized.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, la solution cristallise (marges %1 et %2).</source>
        <translation>At the operating point found, the solution crystallises (margins %1 and %2).</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, la solution cristallise (marge %1).</source>
        <translation>At the operating point found, the solution crystallises (margin %1).</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, les concentrations des solutions sont dans le mauvais ordre : le cycle ne fonctionne pas.</source>
        <translation>At the operating point found, the solution concentrations are in the wrong order: the cycle does not work.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, le condenseur HP (%1) n&apos;est plus au-dessus du désorbeur BP.</source>
        <translation>At the operating point found, the HP condenser (%1) is no longer above the LP desorber.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, le condenseur HP ne couvre pas le désorbeur BP.</source>
        <translation>At the operating point found, the HP condenser does not cover the LP desorber.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, le cycle n&apos;est pas valide.</source>
        <translation>At the operating point found, the cycle is not valid.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, la solution n&apos;est plus concentrée au désorbeur : le cycle ne fonctionne pas.</source>
        <translation>At the operating point found, the solution is no longer concentrated in the desorber: the cycle does not work.</translation>
    </message>
    <message>
        <source>Au point de fonctionnement trouvé, le cycle calculé comme dans la fenêtre principale n&apos;est pas valide (%1).</source>
        <translation>At the operating point found, the cycle computed as in the main window is not valid (%1).</translation>
    </message>
    <message>
        <source>Le solveur n&apos;a pas trouvé de point de fonctionnement (%1 % du chemin depuis les conditions de conception). L&apos;eau chaude (%2) est peut-être trop froide pour entraîner la machine.</source>
        <translation>The solver found no operating point (%1 % of the way from the design conditions). The hot water (%2) may be too cold to drive the machine.</translation>
    </message>
    <message>
        <source>Le solveur n&apos;a pas trouvé de point de fonctionnement (%1 % du chemin depuis les conditions de conception).</source>
        <translation>The solver found no operating point (%1 % of the way from the design conditions).</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : avec l&apos;eau chaude à %1, l&apos;eau de refroidissement à %2 et l&apos;eau glacée à %3, la machine ne produit pas de froid.</source>
        <translation>No operating point: with the hot water at %1, the cooling water at %2 and the chilled water at %3, the machine produces no cooling.</translation>
    </message>
    <message>
        <source>Ecart à la cristallisation min (°C) : Le champ est vide : il attend un nombre.</source>
        <translation>Minimum crystallisation margin (°C): the field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>Ecart à la cristallisation min (°C) : « %1 » n&apos;est pas un nombre.</source>
        <translation>Minimum crystallisation margin (°C): “%1” is not a number.</translation>
    </message>
    <message>
        <source>Pincement min. (°C) : Le champ est vide : il attend un nombre.</source>
        <translation>Minimum pinch (°C): the field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>Pincement min. (°C) : « %1 » n&apos;est pas un nombre.</source>
        <translation>Minimum pinch (°C): “%1” is not a number.</translation>
    </message>
    <message>
        <source>Recirculation max. (-) : Le champ est vide : il attend un nombre.</source>
        <translation>Maximum circulation ratio (-): the field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>Recirculation max. (-) : « %1 » n&apos;est pas un nombre.</source>
        <translation>Maximum circulation ratio (-): “%1” is not a number.</translation>
    </message>
    <message>
        <source>Tolérance Bilan d&apos;énergie (%) : Le champ est vide : il attend un nombre.</source>
        <translation>Energy balance tolerance (%): the field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>Tolérance Bilan d&apos;énergie (%) : « %1 » n&apos;est pas un nombre.</source>
        <translation>Energy balance tolerance (%): “%1” is not a number.</translation>
    </message>
    <message>
        <source>Température de référence T0 (°C) : Le champ est vide : il attend un nombre.</source>
        <translation>Reference temperature T0 (°C): the field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>Température de référence T0 (°C) : « %1 » n&apos;est pas un nombre.</source>
        <translation>Reference temperature T0 (°C): “%1” is not a number.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : l&apos;absorbeur n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the absorber exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le condenseur BP n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the LP condenser exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le condenseur n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the condenser exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le désorbeur HP n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the HP desorber exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : le désorbeur n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the desorber exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : l&apos;évaporateur n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the evaporator exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : l&apos;échangeur condenseur HP / désorbeur BP n&apos;échange pas de chaleur au point de conception.</source>
        <translation>Sizing impossible: the HP condenser / LP desorber exchanger exchanges no heat at the design point.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans l&apos;absorbeur, l&apos;eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the absorber, the cooling water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans le condenseur BP, l&apos;eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the LP condenser, the cooling water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans le condenseur, l&apos;eau de refroidissement croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the condenser, the cooling water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans le désorbeur HP, l&apos;eau chaude croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the HP desorber, the hot water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans le désorbeur, l&apos;eau chaude croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the desorber, the hot water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans l&apos;évaporateur, l&apos;eau glacée croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the evaporator, the chilled water crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : dans l&apos;échangeur condenseur HP / désorbeur BP, le condensat HP croise la température interne (écarts aux extrémités %1 et %2) : ΔT_lm non défini. Revoir le débit ou la température d&apos;entrée.</source>
        <translation>Sizing impossible: in the HP condenser / LP desorber exchanger, the HP condensate crosses the internal temperature (end differences %1 and %2): LMTD not defined. Review the flow or the inlet temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans l&apos;absorbeur, l&apos;eau de refroidissement croise la température interne.</source>
        <translation>No operating point: in the absorber, the cooling water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans le condenseur BP, l&apos;eau de refroidissement croise la température interne.</source>
        <translation>No operating point: in the LP condenser, the cooling water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans le condenseur, l&apos;eau de refroidissement croise la température interne.</source>
        <translation>No operating point: in the condenser, the cooling water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans le désorbeur HP, l&apos;eau chaude croise la température interne.</source>
        <translation>No operating point: in the HP desorber, the hot water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans le désorbeur, l&apos;eau chaude croise la température interne.</source>
        <translation>No operating point: in the desorber, the hot water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans l&apos;évaporateur, l&apos;eau glacée croise la température interne.</source>
        <translation>No operating point: in the evaporator, the chilled water crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement : dans l&apos;échangeur condenseur HP / désorbeur BP, le condensat HP croise la température interne.</source>
        <translation>No operating point: in the HP condenser / LP desorber exchanger, the HP condensate crosses the internal temperature.</translation>
    </message>
    <message>
        <source>Pas de point de fonctionnement dans le domaine du cycle : %1</source>
        <translation>No operating point within the cycle&apos;s domain: %1</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Ecart à la cristallisation min (°C)</source>
        <translation>Minimum crystallisation margin (°C)</translation>
    </message>
    <message>
        <source>Pincement min. (°C)</source>
        <translation>Minimum pinch (°C)</translation>
    </message>
    <message>
        <source>Recirculation max. (-)</source>
        <translation>Maximum circulation ratio (-)</translation>
    </message>
    <message>
        <source>Tolérance Bilan d&apos;énergie (%)</source>
        <translation>Energy balance tolerance (%)</translation>
    </message>
    <message>
        <source>Température de référence T0 (°C)</source>
        <translation>Reference temperature T0 (°C)</translation>
    </message>
    <message>
        <source>Le champ est vide : il attend un nombre.</source>
        <translation>The field is empty: it expects a number.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre.</source>
        <translation>“%1” is not a number.</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>--option %1: the option group belongs to the ammonia-water cycles; nothing done</source>
        <translation>--option %1: the option group belongs to the ammonia-water cycles; nothing done</translation>
    </message>
    <message>
        <source>--qevap: &quot;Evaporateur&quot; is disabled (cycle not computed); nothing typed</source>
        <translation>--qevap: &quot;Evaporator&quot; is disabled (cycle not computed); nothing typed</translation>
    </message>
    <message>
        <source>--equilibrer: &quot;%1&quot; is not shown for this cycle; nothing done</source>
        <translation>--equilibrer: &quot;%1&quot; is not shown for this cycle; nothing done</translation>
    </message>
    <message>
        <source>--equilibrer: &quot;%1&quot; is disabled (cycle not computed); nothing done</source>
        <translation>--equilibrer: &quot;%1&quot; is disabled (cycle not computed); nothing done</translation>
    </message>
</context>
</TS>
