<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Aide - Kelvara</source>
        <translation>Help - Kelvara</translation>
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
</TS>
