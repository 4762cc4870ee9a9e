<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
