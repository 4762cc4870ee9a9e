<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;Calcul des cycles frigorifiques à absorption : eau-bromure de lithium en simple effet et en double effet (parallèle, série HP→MP, série MP→HP), ammoniac-eau en simple effet et en cycle GAX. Tous les points du cycle, les puissances, les débits, les taux de recirculation, le COP et les contrôles de faisabilité ; la colonne de rectification plateau par plateau.&lt;/p&gt;&lt;p&gt;Propriétés calculées à partir de modèles d&apos;énergie libre de Gibbs : solution eau-LiBr d&apos;après Yuan et Herold (2005) ; mélange ammoniac-eau, eau et ammoniac purs d&apos;après Ziegler et Trepp (1984).&lt;/p&gt;&lt;p&gt;Interface construite avec Qt 6 (LGPL v3) et QCustomPlot 2.1 (GPL v3).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Calculation of absorption refrigeration cycles: water-lithium bromide in single effect and in double effect (parallel, series HP→MP, series MP→HP), ammonia-water in single effect and in the GAX cycle. Every point of the cycle, the duties, the mass flows, the circulation ratios, the COP and the feasibility checks; the rectification column plate by plate.&lt;/p&gt;&lt;p&gt;Properties computed from Gibbs free energy models: water-LiBr solution after Yuan and Herold (2005); ammonia-water mixture, pure water and pure ammonia after Ziegler and Trepp (1984).&lt;/p&gt;&lt;p&gt;Interface built with Qt 6 (LGPL v3) and QCustomPlot 2.1 (GPL v3).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CalculetteWindow</name>
    <message>
        <source>Liquide</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Vapeur</source>
        <translation>Vapour</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Exporter l&apos;image</source>
        <translation>Export the image</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Image JPEG (*.jpg *.jpeg);;Document PDF (*.pdf);;Image SVG (*.svg)</source>
        <translation>PNG image (*.png);;JPEG image (*.jpg *.jpeg);;PDF document (*.pdf);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Exporter l&apos;image…</source>
        <translation>Export the image…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>FicheColonneWindow</name>
    <message>
        <source>Taux de reflux : excès sur le reflux minimal</source>
        <translation>Reflux ratio: excess over the minimum reflux</translation>
    </message>
</context>
<context>
    <name>GaxProfileWindow</name>
    <message>
        <source>Profil de température dans le GAX</source>
        <translation>Temperature profile in the GAX</translation>
    </message>
</context>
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
    <message>
        <source>fichier Kelvix (*.kvx)</source>
        <translation>Kelvix file (*.kvx)</translation>
    </message>
    <message>
        <source>tous les fichiers (*)</source>
        <translation>all files (*)</translation>
    </message>
    <message>
        <source>Les entrées de %1 ont changé depuis le dernier enregistrement. Les enregistrer ?</source>
        <translation>The inputs of %1 have changed since they were last saved. Save them?</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Exporter le rapport</source>
        <translation>Export the report</translation>
    </message>
    <message>
        <source>Exporter les points</source>
        <translation>Export the points</translation>
    </message>
    <message>
        <source>ce projet</source>
        <translation>this project</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Unités</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>F1 for Help</source>
        <translation>F1 for Help</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Températures</source>
        <translation>Temperatures</translation>
    </message>
    <message>
        <source>Efficacité échangeurs  [0..1]</source>
        <translation>Exchanger effectiveness  [0..1]</translation>
    </message>
    <message>
        <source>Puissance  (%1)</source>
        <translation>Duty  (%1)</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Flow</translation>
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
    <name>ModelCharts</name>
    <message>
        <source>Température de la solution</source>
        <translation>Solution temperature</translation>
    </message>
    <message>
        <source>Température de saturation du réfrigérant</source>
        <translation>Refrigerant saturation temperature</translation>
    </message>
    <message>
        <source>T solution</source>
        <translation>T solution</translation>
    </message>
    <message>
        <source>T saturation</source>
        <translation>T saturation</translation>
    </message>
    <message>
        <source>Puissance échangée</source>
        <translation>Heat exchanged</translation>
    </message>
    <message>
        <source>Température</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Pincement GAX %1 %2</source>
        <translation>GAX pinch %1 %2</translation>
    </message>
    <message>
        <source>Point de calcul</source>
        <translation>Design point</translation>
    </message>
    <message>
        <source>Exergie détruite</source>
        <translation>Exergy destroyed</translation>
    </message>
    <message>
        <source>Entrée eau chaude</source>
        <translation>Hot-water inlet</translation>
    </message>
    <message>
        <source>Puissance frigorifique</source>
        <translation>Cooling capacity</translation>
    </message>
    <message>
        <source>eau chaude</source>
        <translation>hot water</translation>
    </message>
    <message>
        <source>puissance</source>
        <translation>capacity</translation>
    </message>
    <message>
        <source>Cristallisation</source>
        <translation>Crystallisation</translation>
    </message>
    <message>
        <source>Refroidissement %1</source>
        <translation>Cooling %1</translation>
    </message>
</context>
<context>
    <name>OffDesignWindow</name>
    <message>
        <source>Boucles externes</source>
        <translation>External loops</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Inlet</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Cp</source>
        <translation>Cp</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Refroidissement absorbeur / condenseur :</source>
        <translation>Absorber / condenser cooling:</translation>
    </message>
    <message>
        <source>série</source>
        <translation>series</translation>
    </message>
    <message>
        <source>Toute l&apos;eau de refroidissement traverse l&apos;absorbeur puis le condenseur</source>
        <translation>All the cooling water flows through the absorber, then the condenser</translation>
    </message>
    <message>
        <source>parallèle</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>L&apos;eau de refroidissement se partage entre absorbeur et condenseur (partage fixé au dimensionnement)</source>
        <translation>The cooling water is split between absorber and condenser (split set at sizing)</translation>
    </message>
    <message>
        <source>&amp;Dimensionner</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>&amp;Simuler</source>
        <translation>&amp;Rate</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Point simulé</source>
        <translation>Rated point</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Contrôle</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>&amp;Tracer les courbes</source>
        <translation>&amp;Plot the curves</translation>
    </message>
    <message>
        <source>Puissance et COP selon l&apos;entrée d&apos;eau chaude (de %1 à %2), une courbe par entrée d&apos;eau de refroidissement (%3 à %4)</source>
        <translation>Capacity and COP against the hot-water inlet (from %1 to %2), one curve per cooling-water inlet (%3 to %4)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Une courbe par entrée d&apos;eau de refroidissement (légende) ; en rouge, les points où la solution cristallise.</source>
        <translation>One curve per cooling-water inlet (legend); in red, the points where the solution crystallises.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rien n&apos;est dimensionné ni simulé tant que la valeur n&apos;est pas corrigée.</source>
        <translation>Nothing is sized or rated until the value is corrected.</translation>
    </message>
    <message>
        <source>Calcule les UA des échangeurs au point de conception de la fenêtre principale avec ces boucles</source>
        <translation>Computes the exchangers&apos; UA at the design point of the main window with these loops</translation>
    </message>
    <message>
        <source>Point de fonctionnement de la machine avec les boucles saisies</source>
        <translation>Operating point of the machine with the loops typed</translation>
    </message>
    <message>
        <source>La machine dimensionnée avant reste en vigueur. %1</source>
        <translation>The machine sized before stays in force. %1</translation>
    </message>
    <message>
        <source>Aucune machine dimensionnée.</source>
        <translation>No machine sized.</translation>
    </message>
    <message>
        <source>Aucun point simulé : « Simuler » calcule le point de fonctionnement avec les boucles saisies.</source>
        <translation>No point rated: “Rate” computes the operating point with the loops typed.</translation>
    </message>
    <message>
        <source>« Tracer les courbes » les calcule autour des boucles saisies.</source>
        <translation>“Plot the curves” computes them around the loops typed.</translation>
    </message>
    <message>
        <source>Dimensionner la machine pour tracer ses courbes.</source>
        <translation>Size the machine to plot its curves.</translation>
    </message>
</context>
<context>
    <name>PerformanceMapWindow</name>
    <message>
        <source>Exporter la carte</source>
        <translation>Export the map</translation>
    </message>
    <message>
        <source>Carte de performance - %1</source>
        <translation>Performance map - %1</translation>
    </message>
    <message>
        <source>Carte de performance</source>
        <translation>Performance map</translation>
    </message>
    <message>
        <source>Abscisse</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Ordonnée</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Points par axe</source>
        <translation>Points per axis</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Exporter les cellules (CSV)…</source>
        <translation>Export the cells (CSV)…</translation>
    </message>
    <message>
        <source>Clic sur une cellule : reporter ses deux valeurs dans la fenêtre principale et la recalculer.
Clic droit : exporter l&apos;image.</source>
        <translation>Click on a cell: copy its two values into the main window and compute it again.
Right click: export the image.</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Préférences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La valeur précédente reste en vigueur.</source>
        <translation>The previous value stays in force.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Impossible de créer le document PDF</source>
        <translation>Unable to create the PDF document</translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Calculer</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SecondLawWindow</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Températures extérieures</source>
        <translation>Outside temperatures</translation>
    </message>
    <message>
        <source>interne</source>
        <translation>internal</translation>
    </message>
    <message>
        <source>%1 :</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Champ vide : la température moyenne du fluide du cycle.</source>
        <translation>Empty field: the mean temperature of the cycle&apos;s fluid.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>La valeur précédente (%1 %2) reste en vigueur.</source>
        <translation>The previous value (%1 %2) stays in force.</translation>
    </message>
    <message>
        <source>La température du fluide du cycle reste en vigueur.</source>
        <translation>The temperature of the cycle&apos;s fluid stays in force.</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>Exporter l&apos;étude</source>
        <translation>Export the study</translation>
    </message>
    <message>
        <source>Étude paramétrique - %1</source>
        <translation>Parametric study - %1</translation>
    </message>
    <message>
        <source>Étude paramétrique</source>
        <translation>Parametric study</translation>
    </message>
    <message>
        <source>Donnée variée</source>
        <translation>Input varied</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Nombre de points</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>De %1 à %2 points</source>
        <translation>From %1 to %2 points</translation>
    </message>
    <message>
        <source>Grandeurs tracées</source>
        <translation>Quantities plotted</translation>
    </message>
    <message>
        <source>Exporter (CSV)…</source>
        <translation>Export (CSV)…</translation>
    </message>
    <message>
        <source>Double-clic : reporter la valeur dans la fenêtre principale</source>
        <translation>Double click: copy the value into the main window</translation>
    </message>
</context>
</TS>
