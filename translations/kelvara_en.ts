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
    <message>
        <source>&lt;p&gt;Kelvara est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est distribué sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kelvara is free software: you can redistribute it and modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</translation>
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
    <name>CsvExport</name>
    <message>
        <source>CSV français : point-virgule et virgule décimale (*.csv)</source>
        <translation>French CSV: semicolon and decimal comma (*.csv)</translation>
    </message>
</context>
<context>
    <name>CycleTable</name>
    <message>
        <source>H20-LiBr, Simple Effet</source>
        <translation>H2O-LiBr, single effect</translation>
    </message>
    <message>
        <source>H20-LiBr, Double Effet parallèle</source>
        <translation>H2O-LiBr, double effect, parallel</translation>
    </message>
    <message>
        <source>H20-LiBr, Double Effet Serie HP--&gt;MP</source>
        <translation>H2O-LiBr, double effect, series HP--&gt;MP</translation>
    </message>
    <message>
        <source>H20-LiBr, Double Effet Serie MP--&gt;HP</source>
        <translation>H2O-LiBr, double effect, series MP--&gt;HP</translation>
    </message>
    <message>
        <source>NH3-H2O, Simple Effet</source>
        <translation>NH3-H2O, single effect</translation>
    </message>
    <message>
        <source>NH3-H2O, GAX</source>
        <translation>NH3-H2O, GAX</translation>
    </message>
    <message>
        <source>Efficacité échangeur [0..1]</source>
        <translation>Heat exchanger effectiveness [0..1]</translation>
    </message>
    <message>
        <source>Rendement pompe [0..1]</source>
        <translation>Pump efficiency [0..1]</translation>
    </message>
    <message>
        <source>Sortie évaporateur</source>
        <translation>Evaporator outlet</translation>
    </message>
    <message>
        <source>Glissement</source>
        <translation>Glide</translation>
    </message>
    <message>
        <source>Sortie condenseur</source>
        <translation>Condenser outlet</translation>
    </message>
    <message>
        <source>Sortie absorbeur</source>
        <translation>Absorber outlet</translation>
    </message>
    <message>
        <source>Sortie désorbeur</source>
        <translation>Desorber outlet</translation>
    </message>
    <message>
        <source>Liquide/Vapeur</source>
        <translation>Liquid/vapour</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Rendement Pompe</source>
        <translation>Pump efficiency</translation>
    </message>
    <message>
        <source>Titre Réfrigérant (% NH3)</source>
        <translation>Refrigerant purity (% NH3)</translation>
    </message>
    <message>
        <source>Rectifieur</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>L/V</source>
        <translation>L/V</translation>
    </message>
    <message>
        <source>Réfrigérant (Evaporateur)</source>
        <translation>Refrigerant (evaporator)</translation>
    </message>
    <message>
        <source>Ajuster GAX</source>
        <translation>Adjust GAX</translation>
    </message>
    <message>
        <source>Réfrigérant (Rosée)</source>
        <translation>Refrigerant (dew)</translation>
    </message>
    <message>
        <source>Réfrigérant (Bulle)</source>
        <translation>Refrigerant (bubble)</translation>
    </message>
    <message>
        <source>Réfrigérant (par étage)</source>
        <translation>Refrigerant (per stage)</translation>
    </message>
    <message>
        <source>Equilibrer</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Cristallisation</source>
        <translation>Crystallisation</translation>
    </message>
    <message>
        <source>Eau </source>
        <translation>Water </translation>
    </message>
    <message>
        <source>Température d&apos;évaporation (%1)</source>
        <translation>Evaporation temperature (%1)</translation>
    </message>
    <message>
        <source>Température de condensation (%1)</source>
        <translation>Condensation temperature (%1)</translation>
    </message>
    <message>
        <source>Température sortie absorbeur (%1)</source>
        <translation>Absorber outlet temperature (%1)</translation>
    </message>
    <message>
        <source>Température sortie désorbeur (%1)</source>
        <translation>Desorber outlet temperature (%1)</translation>
    </message>
    <message>
        <source>Pincement Rectif./Abs. (%1)</source>
        <translation>Rectifier/absorber pinch (%1)</translation>
    </message>
    <message>
        <source>Ecart à la cristallisation(%1)</source>
        <translation>Crystallisation margin (%1)</translation>
    </message>
    <message>
        <source>Pincement GAX (%1)</source>
        <translation>GAX pinch (%1)</translation>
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
    <name>Diagram</name>
    <message>
        <source>Refrigérant</source>
        <translation>Refrigerant</translation>
    </message>
    <message>
        <source>Iso-titres : % massique de NH3 dans la solution</source>
        <translation>Lines of constant composition: mass % of NH3 in the solution</translation>
    </message>
    <message>
        <source>Iso-titres : % massique d&apos;eau (H2O) dans la solution</source>
        <translation>Lines of constant composition: mass % of water (H2O) in the solution</translation>
    </message>
    <message>
        <source>Température de la solution (%1)</source>
        <translation>Solution temperature (%1)</translation>
    </message>
    <message>
        <source>Température de saturation du réfrigérant (%1)</source>
        <translation>Refrigerant saturation temperature (%1)</translation>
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
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Iso-titres : % massique de LiBr dans la solution</source>
        <translation>Lines of constant composition: mass % of LiBr in the solution</translation>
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
    <message>
        <source>Pas de rendement exergétique : le COP réversible entre les températures de la source, du rejet et du froid vaut %1 ; il faut une source plus chaude que le rejet, lui-même plus chaud que le froid.</source>
        <translation>No second-law efficiency: the reversible COP between the temperatures of the source, the heat rejection and the cooling is %1; the source must be warmer than the heat rejection, itself warmer than the cooling.</translation>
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
        <source>Part (%)</source>
        <translation>Share (%)</translation>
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
    <message>
        <source>COP réversible</source>
        <translation>Reversible COP</translation>
    </message>
    <message>
        <source>Rendement exergétique ηII</source>
        <translation>Second-law efficiency ηII</translation>
    </message>
    <message>
        <source>Exergie détruite, frontières internes (borne basse)</source>
        <translation>Exergy destroyed, internal boundaries (lower bound)</translation>
    </message>
</context>
<context>
    <name>FicheColonne</name>
    <message>
        <source>Rectifieur (plateau de tête)</source>
        <translation>Rectifier (top plate)</translation>
    </message>
    <message>
        <source>Plateaux</source>
        <translation>Plates</translation>
    </message>
    <message>
        <source>Bouilleur (plateau de pied)</source>
        <translation>Reboiler (bottom plate)</translation>
    </message>
    <message>
        <source>Liquide et vapeur saturés</source>
        <translation>Saturated liquid and vapour</translation>
    </message>
    <message>
        <source>Vapeur en équilibre avec le liquide</source>
        <translation>Vapour in equilibrium with the liquid</translation>
    </message>
    <message>
        <source>Alimentation 12, pied 14, tête 2</source>
        <translation>Feed 12, bottom 14, top 2</translation>
    </message>
    <message>
        <source>Pôles Pr, Pa</source>
        <translation>Poles Pr, Pa</translation>
    </message>
    <message>
        <source>Bulle et rosée</source>
        <translation>Bubble and dew</translation>
    </message>
    <message>
        <source>Alimentation</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Taux de Reflux</source>
        <translation>Reflux ratio</translation>
    </message>
    <message>
        <source>Nbre Plateau</source>
        <translation>Number of plates</translation>
    </message>
    <message>
        <source>Rectifieur</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Bouilleur</source>
        <translation>Reboiler</translation>
    </message>
    <message>
        <source>Droites opératoires</source>
        <translation>Operating lines</translation>
    </message>
    <message>
        <source>Nbre Plateau : %1 impossible, ramené au plus grand nombre de plateaux possible, %2 (reflux de 1.001 à 3 fois le reflux minimal).</source>
        <translation>Number of plates: %1 impossible, lowered to the largest possible number of plates, %2 (reflux from 1.001 to 3 times the minimum reflux).</translation>
    </message>
    <message>
        <source>Nbre Plateau : %1 impossible, relevé au plus petit nombre de plateaux possible, %2 (reflux de 1.001 à 3 fois le reflux minimal).</source>
        <translation>Number of plates: %1 impossible, raised to the smallest possible number of plates, %2 (reflux from 1.001 to 3 times the minimum reflux).</translation>
    </message>
    <message>
        <source>Exergie détruite dans la colonne : %1</source>
        <translation>Exergy destroyed in the column: %1</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Bouilleur : dernier étage de la construction à ce reflux (%1 %2, x %3), plus pauvre que la solution qui sort du désorbeur (14 : %4 %2, x %5) ; taper le nombre de plateaux ajuste le reflux pour y arriver juste.</source>
        <translation>Reboiler: the last stage of the construction at this reflux (%1 %2, x %3), leaner than the solution leaving the desorber (14: %4 %2, x %5); typing the number of plates adjusts the reflux to land on it.</translation>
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
    <name>FieldLabels</name>
    <message>
        <source>Efficacité échangeur %1</source>
        <translation>Heat exchanger effectiveness %1</translation>
    </message>
    <message>
        <source>Réfrigérant</source>
        <translation>Refrigerant</translation>
    </message>
</context>
<context>
    <name>GaxProfile</name>
    <message>
        <source>Solution pauvre (chaude)</source>
        <translation>Weak solution (hot)</translation>
    </message>
    <message>
        <source>Solution riche (froide)</source>
        <translation>Strong solution (cold)</translation>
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
        <source>Pincement GAX %1</source>
        <translation>GAX pinch %1</translation>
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
    <name>ImageFile</name>
    <message>
        <source>La largeur et la hauteur vont de %1 à %2 pixels.</source>
        <translation>Width and height range from %1 to %2 pixels.</translation>
    </message>
    <message>
        <source>La résolution va de %1 à %2 ppp.</source>
        <translation>The resolution ranges from %1 to %2 dpi.</translation>
    </message>
    <message>
        <source>À %1 ppp, le graphique demande au moins %2 × %2 pixels : ses textes seraient sinon coupés. Agrandir l&apos;image ou baisser la résolution.</source>
        <translation>At %1 dpi, the chart needs at least %2 × %2 pixels, or its texts would be cut. Enlarge the picture or lower the resolution.</translation>
    </message>
</context>
<context>
    <name>ImageSizeDialog</name>
    <message>
        <source>Taille de l&apos;image</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>ppp</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Hauteur :</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Résolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Imprimée à cette résolution : %1.</source>
        <translation>Printed at this resolution: %1.</translation>
    </message>
</context>
<context>
    <name>InputDomains</name>
    <message>
        <source>Température d&apos;évaporation</source>
        <translation>Evaporation temperature</translation>
    </message>
    <message>
        <source>Température de condensation</source>
        <translation>Condensation temperature</translation>
    </message>
    <message>
        <source>Température sortie absorbeur</source>
        <translation>Absorber outlet temperature</translation>
    </message>
    <message>
        <source>Température sortie désorbeur</source>
        <translation>Desorber outlet temperature</translation>
    </message>
    <message>
        <source>Efficacité échangeur</source>
        <translation>Heat exchanger effectiveness</translation>
    </message>
    <message>
        <source>Rendement pompe</source>
        <translation>Pump efficiency</translation>
    </message>
    <message>
        <source>Température de condensation HP</source>
        <translation>HP condensation temperature</translation>
    </message>
    <message>
        <source>Température sortie désorbeur HP</source>
        <translation>HP desorber outlet temperature</translation>
    </message>
    <message>
        <source>Efficacité échangeur HP</source>
        <translation>HP heat exchanger effectiveness</translation>
    </message>
    <message>
        <source>Rendement pompe HP</source>
        <translation>HP pump efficiency</translation>
    </message>
    <message>
        <source>Température sortie évaporateur</source>
        <translation>Evaporator outlet temperature</translation>
    </message>
    <message>
        <source>Glissement</source>
        <translation>Glide</translation>
    </message>
    <message>
        <source>Température sortie condenseur</source>
        <translation>Condenser outlet temperature</translation>
    </message>
    <message>
        <source>Efficacité échangeur liquide/vapeur</source>
        <translation>Liquid/vapour heat exchanger effectiveness</translation>
    </message>
    <message>
        <source>Efficacité échangeur solution</source>
        <translation>Solution heat exchanger effectiveness</translation>
    </message>
    <message>
        <source>Titre réfrigérant</source>
        <translation>Refrigerant purity</translation>
    </message>
    <message>
        <source>Puissance évaporateur</source>
        <translation>Evaporator duty</translation>
    </message>
    <message>
        <source>sous la %1</source>
        <translation>below the %1</translation>
    </message>
    <message>
        <source>au-dessus de la %1</source>
        <translation>above the %1</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 exclu</source>
        <translation>%1 excluded</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 : %2 hors du domaine (%3)</source>
        <translation>%1: %2 outside the domain (%3)</translation>
    </message>
    <message>
        <source>avec l&apos;entrée évaporateur (sortie moins glissement) à %1 au moins</source>
        <translation>with the evaporator inlet (outlet less glide) at %1 at least</translation>
    </message>
</context>
<context>
    <name>KelvaraCli</name>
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
    <message>
        <source>note: %1</source>
        <translation>note: %1</translation>
    </message>
</context>
<context>
    <name>Loops</name>
    <message>
        <source>Eau chaude</source>
        <translation>Hot water</translation>
    </message>
    <message>
        <source>Eau de refroidissement</source>
        <translation>Cooling water</translation>
    </message>
    <message>
        <source>Eau glacée</source>
        <translation>Chilled water</translation>
    </message>
    <message>
        <source>%1 : température d&apos;entrée %2 hors du domaine (%3 à %4 %5 exclus).</source>
        <translation>%1: inlet temperature %2 out of range (%3 to %4 %5 excluded).</translation>
    </message>
    <message>
        <source>%1 : débit %2 hors du domaine (positif, au plus %3).</source>
        <translation>%1: flow %2 out of range (positive, at most %3).</translation>
    </message>
    <message>
        <source>%1 : chaleur massique %2 hors du domaine (positive, au plus %3).</source>
        <translation>%1: specific heat %2 out of range (positive, at most %3).</translation>
    </message>
</context>
<context>
    <name>MainFlow</name>
    <message>
        <source>Cristallisation !</source>
        <translation>Crystallisation!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Taux de recirculation (-)</source>
        <translation>Circulation ratio (-)</translation>
    </message>
    <message>
        <source>Bilan Récupération (%)</source>
        <translation>Recovery balance (%)</translation>
    </message>
    <message>
        <source>COP</source>
        <translation>COP</translation>
    </message>
    <message>
        <source>Equilibrer ?</source>
        <translation>Balance?</translation>
    </message>
    <message>
        <source>Evaporateur</source>
        <translation>Evaporator</translation>
    </message>
    <message>
        <source>Absorbeur</source>
        <translation>Absorber</translation>
    </message>
    <message>
        <source>Condenseur</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Désorbeur </source>
        <translation>Desorber </translation>
    </message>
    <message>
        <source>Echangeur solution</source>
        <translation>Solution heat exchanger</translation>
    </message>
    <message>
        <source>Pompe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Refrigérant </source>
        <translation>Refrigerant </translation>
    </message>
    <message>
        <source>Solution pauvre</source>
        <translation>Poor solution</translation>
    </message>
    <message>
        <source>Solution riche </source>
        <translation>Rich solution </translation>
    </message>
    <message>
        <source>Reflux</source>
        <translation>Reflux</translation>
    </message>
    <message>
        <source>propriétés thermo.</source>
        <translation>thermo. properties</translation>
    </message>
    <message>
        <source>Colonne de Rectification</source>
        <translation>Rectification column</translation>
    </message>
    <message>
        <source>Profil Gax</source>
        <translation>GAX profile</translation>
    </message>
    <message>
        <source>calculette</source>
        <translation>calculator</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>Pincement Cond. HP/Des. BP (%1)</source>
        <translation>HP cond./LP des. pinch (%1)</translation>
    </message>
    <message>
        <source>Colonne de rectification</source>
        <translation>Rectification column</translation>
    </message>
    <message>
        <source>Récup Qrectification</source>
        <translation>Rectifier heat recovery</translation>
    </message>
    <message>
        <source>Pincement rectifieur/absorbeur sous le minimum (%1) : le rectifieur est trop froid pour rendre sa chaleur à la solution riche ; décocher « Récup Qrectification » ou baisser la température sortie absorbeur.</source>
        <translation>Rectifier/absorber pinch below the minimum (%1): the rectifier is too cold to return its heat to the rich solution; untick “Rectifier heat recovery” or lower the absorber outlet temperature.</translation>
    </message>
    <message>
        <source>Trop près de la cristallisation : baisser la température sortie désorbeur, ou monter celle de l&apos;absorbeur ou du condenseur.</source>
        <translation>Too close to crystallisation: lower the desorber outlet temperature, or raise the absorber or condenser temperature.</translation>
    </message>
    <message>
        <source>Pincement GAX sous le minimum (%1 ; négatif : les profils se croisent) : baisser l&apos;efficacité « Solution » ou utiliser « Ajuster GAX ».</source>
        <translation>GAX pinch below the minimum (%1; negative: the profiles cross): lower the “Solution” effectiveness or use “Adjust GAX”.</translation>
    </message>
    <message>
        <source>L&apos;étage HP est trop près de la cristallisation : baisser la température sortie désorbeur HP.</source>
        <translation>The HP stage is too close to crystallisation: lower the HP desorber outlet temperature.</translation>
    </message>
    <message>
        <source>Taux de recirculation trop grand ou négatif : l&apos;écart de concentration entre solutions riche et pauvre est trop faible ; monter la température sortie désorbeur ou baisser celle de l&apos;absorbeur.</source>
        <translation>Circulation ratio too large or negative: the concentration difference between the rich and poor solutions is too small; raise the desorber outlet temperature or lower the absorber&apos;s.</translation>
    </message>
    <message>
        <source>Taux de recirculation HP trop grand ou négatif : monter la température sortie désorbeur HP.</source>
        <translation>HP circulation ratio too large or negative: raise the HP desorber outlet temperature.</translation>
    </message>
    <message>
        <source>Pincement condenseur HP / désorbeur BP sous le minimum (%1) : monter la température de condensation HP ou baisser la température sortie désorbeur BP.</source>
        <translation>HP condenser / LP desorber pinch below the minimum (%1): raise the HP condensation temperature or lower the LP desorber outlet temperature.</translation>
    </message>
    <message>
        <source>Cycle non calculé</source>
        <translation>Cycle not computed</translation>
    </message>
    <message>
        <source>Cycle non calculé : %1</source>
        <translation>Cycle not computed: %1</translation>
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
        <source>F1 pour l&apos;aide</source>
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
    <message>
        <source>fichier Kelvara (*.kvx)</source>
        <translation>Kelvara file (*.kvx)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <comment>button: give up</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Composition H2O-LiBr</source>
        <translation>H2O-LiBr composition</translation>
    </message>
    <message>
        <source>Fraction massique d&apos;eau (kg H2O/kg)</source>
        <translation>Water mass fraction (kg H2O/kg)</translation>
    </message>
    <message>
        <source>Pourcentage massique de LiBr (% LiBr)</source>
        <translation>LiBr mass percentage (% LiBr)</translation>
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
        <source>%1 : %2 n&apos;est pas un nombre fini.</source>
        <translation>%1: %2 is not a finite number.</translation>
    </message>
    <message>
        <source>T = %1 hors du domaine du modèle H2O-LiBr (%2 à %3).</source>
        <translation>T = %1 outside the range of the H2O-LiBr model (%2 to %3).</translation>
    </message>
    <message>
        <source>T = %1 hors du domaine du modèle NH3-H2O (%2 à %3).</source>
        <translation>T = %1 outside the range of the NH3-H2O model (%2 to %3).</translation>
    </message>
    <message>
        <source>p = %1 hors du domaine du modèle (0 à %2, 0 exclu).</source>
        <translation>p = %1 outside the range of the model (0 to %2, 0 excluded).</translation>
    </message>
    <message>
        <source>%1 = %2 : une fraction massique est comprise entre 0 et 1.</source>
        <translation>%1 = %2: a mass fraction lies between 0 and 1.</translation>
    </message>
    <message>
        <source>Cristallisation : une solution à %1 % LiBr (w = %2 kgH2O/kg) est solide en dessous de %3 ; le modèle H2O-LiBr s&apos;arrête à %4 % LiBr.</source>
        <translation>Crystallisation: a solution at %1 % LiBr (w = %2 kgH2O/kg) is solid below %3; the H2O-LiBr model stops at %4 % LiBr.</translation>
    </message>
    <message>
        <source>Cristallisation : à %1 % LiBr la solution cristallise en dessous de %2 (T = %3).</source>
        <translation>Crystallisation: at %1 % LiBr the solution crystallises below %2 (T = %3).</translation>
    </message>
    <message>
        <source>%1 : pas de solution dans le domaine du modèle.</source>
        <translation>%1: no solution within the range of the model.</translation>
    </message>
    <message>
        <source>%1 : la solution obtenue à %2 % LiBr dépasse %3 % LiBr, limite du modèle H2O-LiBr.</source>
        <translation>%1: the solution found at %2 % LiBr exceeds %3 % LiBr, the limit of the H2O-LiBr model.</translation>
    </message>
    <message>
        <source>%1 : la vapeur obtenue (y = %2) est plus pauvre en ammoniac que le liquide (x = %3) : pas d&apos;équilibre physique.</source>
        <translation>%1: the vapour found (y = %2) is leaner in ammonia than the liquid (x = %3): no physical equilibrium.</translation>
    </message>
    <message>
        <source>Nombre de points : %1 dépasse le maximum de %2 points par étude.</source>
        <translation>Number of points: %1 exceeds the maximum of %2 points per study.</translation>
    </message>
    <message>
        <source>Nombre de points : %1 ; une étude en compte au moins %2.</source>
        <translation>Number of points: %1; a study has at least %2.</translation>
    </message>
    <message>
        <source>Les deux données variées doivent être différentes.</source>
        <translation>The two inputs varied must be different.</translation>
    </message>
    <message>
        <source>Nombre de points par axe : de 2 à %1.</source>
        <translation>Number of points per axis: from 2 to %1.</translation>
    </message>
    <message>
        <source>La machine dimensionnée est fixée : une carte de ses boucles varie deux températures d&apos;entrée d&apos;eau, pas une donnée du cycle.</source>
        <translation>The sized machine is fixed: a map of its loops varies two water inlet temperatures, not a cycle input.</translation>
    </message>
    <message>
        <source>Nbre Plateau : « %1 » n&apos;est pas un nombre entier de plateaux ; le nombre reste %2.</source>
        <translation>Number of plates: &quot;%1&quot; is not a whole number of plates; the number stays %2.</translation>
    </message>
    <message>
        <source>Reflux trop faible, augmenter k</source>
        <translation>Reflux too low, increase k</translation>
    </message>
    <message>
        <source>Cycle non disponible dans cette version : %1</source>
        <translation>Cycle not available in this version: %1</translation>
    </message>
    <message>
        <source>Colonne de rectification non calculée : le cycle n&apos;a pas été calculé</source>
        <translation>Rectification column not computed: the cycle was not computed</translation>
    </message>
    <message>
        <source>Résultat non calculable : %1 n&apos;est pas un nombre fini</source>
        <translation>Result cannot be computed: %1 is not a finite number</translation>
    </message>
    <message>
        <source>Bilan Récupération non calculable : le cycle n&apos;est pas valide.</source>
        <translation>Recovery balance cannot be computed: the cycle is not valid.</translation>
    </message>
    <message>
        <source>Bilan Récupération %1 % au-delà de la tolérance (%2 %) : le condenseur HP ne couvre pas le désorbeur BP, le cycle n&apos;est pas valide. Utiliser &quot;Equilibrer&quot;.</source>
        <translation>Recovery balance %1 % beyond the tolerance (%2 %): the HP condenser does not cover the LP desorber, the cycle is not valid. Use &quot;Balance&quot;.</translation>
    </message>
    <message>
        <source>Bilan Récupération %1 % au-delà de la tolérance (%2 %) : le condenseur HP ne couvre pas le désorbeur BP, le cycle n&apos;est pas valide.</source>
        <translation>Recovery balance %1 % beyond the tolerance (%2 %): the HP condenser does not cover the LP desorber, the cycle is not valid.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un projet Kelvara : %2 octets, un projet en compte au moins %3.</source>
        <translation>“%1” is not a Kelvara project: %2 bytes, a project has at least %3.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un projet Kelvara : cycle %2 inconnu (0 à 5).</source>
        <translation>“%1” is not a Kelvara project: unknown cycle %2 (0 to 5).</translation>
    </message>
    <message>
        <source>« %1 » : réglages après les entrées illisibles (%2) ; le cycle et ses entrées ont été lus, les réglages lus avant le défaut aussi.</source>
        <translation>“%1”: settings after the inputs unreadable (%2); the cycle and its inputs were read, and so were the settings before the fault.</translation>
    </message>
    <message>
        <source>« %1 » vient d&apos;une version plus récente de Kelvara (réglages version %2) : les réglages connus ont été lus, %3 autre(s) ignoré(s).</source>
        <translation>“%1” comes from a newer version of Kelvara (settings version %2): the known settings were read, %3 other(s) ignored.</translation>
    </message>
    <message>
        <source>« %1 » : %2 ; le reste du projet a été lu.</source>
        <translation>“%1”: %2; the rest of the project was read.</translation>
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
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Read past end of file</source>
        <translation>Read past end of file</translation>
    </message>
    <message>
        <source>boucles d&apos;eau illisibles (valeur non finie ou montage inconnu) : ignorées</source>
        <translation>unreadable water loops (a value not finite or an unknown arrangement): ignored</translation>
    </message>
    <message>
        <source>boucles d&apos;eau illisibles (%1) : ignorées</source>
        <translation>unreadable water loops (%1): ignored</translation>
    </message>
    <message>
        <source>machine dimensionnée illisible (%1) : ignorée</source>
        <translation>unreadable sized machine (%1): ignored</translation>
    </message>
    <message>
        <source>%1 octets au lieu de %2</source>
        <translation>%1 bytes instead of %2</translation>
    </message>
    <message>
        <source>cycle %1 sans machine (0 à 3)</source>
        <translation>cycle %1 has no machine (0 to 3)</translation>
    </message>
    <message>
        <source>valeur non finie</source>
        <translation>a value not finite</translation>
    </message>
    <message>
        <source>montage inconnu</source>
        <translation>unknown arrangement</translation>
    </message>
    <message>
        <source>conductance UA de %1 non positive</source>
        <translation>UA of %1 not positive</translation>
    </message>
    <message>
        <source>l&apos;absorbeur</source>
        <translation>the absorber</translation>
    </message>
    <message>
        <source>le condenseur</source>
        <translation>the condenser</translation>
    </message>
    <message>
        <source>le désorbeur</source>
        <translation>the desorber</translation>
    </message>
    <message>
        <source>l&apos;évaporateur</source>
        <translation>the evaporator</translation>
    </message>
    <message>
        <source>le récupérateur</source>
        <translation>the recovery exchanger</translation>
    </message>
    <message>
        <source>débit de pompe non positif</source>
        <translation>pump flow not positive</translation>
    </message>
    <message>
        <source>efficacité ou rendement hors de 0 à 1</source>
        <translation>an effectiveness or efficiency outside 0 to 1</translation>
    </message>
    <message>
        <source>part de l&apos;eau de refroidissement à l&apos;absorbeur hors de 0 à 1</source>
        <translation>share of the cooling water to the absorber outside 0 to 1</translation>
    </message>
    <message>
        <source>en-tête de section tronqué</source>
        <translation>truncated section header</translation>
    </message>
    <message>
        <source>section tronquée</source>
        <translation>truncated section</translation>
    </message>
    <message>
        <source>champ de section tronqué</source>
        <translation>truncated section field</translation>
    </message>
    <message>
        <source>Partage de la solution riche impossible : le désorbeur HP en demande %1 kg par kg de réfrigérant, l&apos;absorbeur n&apos;en donne que %2 ; monter la température sortie désorbeur HP.</source>
        <translation>Rich solution split impossible: the HP desorber asks for %1 kg per kg of refrigerant, the absorber gives only %2; raise the HP desorber outlet temperature.</translation>
    </message>
    <message>
        <source>machine dimensionnée pour le cycle %1, pas pour celui du projet : ignorée</source>
        <translation>machine sized for cycle %1, not for the project&apos;s: ignored</translation>
    </message>
    <message>
        <source>%1 octets après les entrées, sans en-tête de réglages : ignorés</source>
        <translation>%1 bytes after the inputs without a settings header: ignored</translation>
    </message>
    <message>
        <source>%1 octets après la section de réglages : ignorés</source>
        <translation>%1 bytes after the settings section: ignored</translation>
    </message>
    <message>
        <source>réglages version 0 inconnue : ignorés</source>
        <translation>unknown settings version 0: ignored</translation>
    </message>
    <message>
        <source>section de réglages vide</source>
        <translation>empty settings section</translation>
    </message>
    <message>
        <source>réglage inconnu (étiquette %1, %2 octets) : ignoré</source>
        <translation>unknown setting (tag %1, %2 bytes): ignored</translation>
    </message>
    <message>
        <source>réglage « %1 » en double : le premier est gardé</source>
        <translation>setting “%1” given twice: the first is kept</translation>
    </message>
    <message>
        <source>réglage « %1 » de %2 : ignoré</source>
        <translation>setting “%1” of %2: ignored</translation>
    </message>
    <message>
        <source>option « %1 » : octet %2 au lieu de 0 ou 1 : ignorée</source>
        <translation>option “%1”: byte %2 instead of 0 or 1: ignored</translation>
    </message>
    <message>
        <source>boucles d&apos;eau hors du domaine (%1) : ignorées</source>
        <translation>water loops out of range (%1): ignored</translation>
    </message>
    <message>
        <source>boucles d&apos;eau de dimensionnement hors du domaine (%1)</source>
        <translation>design water loops out of range (%1)</translation>
    </message>
    <message>
        <source>nombre de plateaux %1 hors du domaine (0 à %2) : ignoré</source>
        <translation>plate count %1 out of range (0 to %2): ignored</translation>
    </message>
    <message>
        <source>Colonne de rectification</source>
        <translation>Rectification column</translation>
    </message>
    <message>
        <source>Récup Qrectification</source>
        <translation>Rectifier heat recovery</translation>
    </message>
    <message>
        <source>puissance évaporateur</source>
        <translation>evaporator duty</translation>
    </message>
    <message>
        <source>nombre de plateaux</source>
        <translation>plate count</translation>
    </message>
    <message>
        <source>boucles d&apos;eau</source>
        <translation>water loops</translation>
    </message>
    <message>
        <source>machine dimensionnée</source>
        <translation>sized machine</translation>
    </message>
    <message>
        <source>%1 : ignorée</source>
        <translation>%1: ignored</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : %1</source>
        <translation>Sizing impossible: %1</translation>
    </message>
    <message>
        <source>Format d&apos;image inconnu : « .%1 ». L&apos;image s&apos;enregistre en PNG, JPG, PDF ou SVG, selon l&apos;extension du nom (.png, .jpg, .pdf, .svg).</source>
        <translation>Unknown image format: “.%1”. The picture is saved as PNG, JPG, PDF or SVG, as the extension of its name says (.png, .jpg, .pdf, .svg).</translation>
    </message>
    <message>
        <source>Rien n&apos;a été écrit : « %1 » porte l&apos;extension « .%2 », or ce fichier est au format %3. Donner un nom en .%4 ou sans extension.</source>
        <translation>Nothing was written: “%1” has the extension “.%2”, but this file is in %3 format. Give a name ending in .%4, or no extension.</translation>
    </message>
    <message>
        <source>%1 = %2 : une teneur en LiBr est comprise entre 0 et 100 %.</source>
        <translation>%1 = %2: a LiBr content lies between 0 and 100 %.</translation>
    </message>
    <message>
        <source>Cristallisation : une solution à %1 % LiBr est solide en dessous de %2 ; le modèle H2O-LiBr s&apos;arrête à %3 % LiBr.</source>
        <translation>Crystallisation: a solution at %1 % LiBr is solid below %2; the H2O-LiBr model stops at %3 % LiBr.</translation>
    </message>
</context>
<context>
    <name>ModelCharts</name>
    <message>
        <source>Point de calcul</source>
        <translation>Design point</translation>
    </message>
    <message>
        <source>Exergie détruite</source>
        <translation>Exergy destroyed</translation>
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
</context>
<context>
    <name>OffDesign</name>
    <message>
        <source>Eau de refroidissement</source>
        <translation>Cooling water</translation>
    </message>
    <message>
        <source>Eau glacée</source>
        <translation>Chilled water</translation>
    </message>
    <message>
        <source>Eau chaude (désorbeur)</source>
        <translation>Hot water (desorber)</translation>
    </message>
    <message>
        <source>Température d&apos;entrée</source>
        <translation>Inlet temperature</translation>
    </message>
    <message>
        <source>Débit</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Chaleur massique</source>
        <translation>Specific heat</translation>
    </message>
    <message>
        <source>%1 : valeur manquante.</source>
        <translation>%1: value missing.</translation>
    </message>
    <message>
        <source>%1 : « %2 » n&apos;est pas un nombre.</source>
        <translation>%1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>Dimensionnement impossible : %1</source>
        <translation>Sizing impossible: %1</translation>
    </message>
    <message>
        <source>Les cycles ammoniac-eau ne se dimensionnent pas ici : choisir un cycle eau-bromure de lithium.</source>
        <translation>Ammonia-water cycles are not sized here: choose a water-lithium bromide cycle.</translation>
    </message>
    <message>
        <source>Cycle non calculé.</source>
        <translation>Cycle not computed.</translation>
    </message>
    <message>
        <source>Cycle non calculé : %1</source>
        <translation>Cycle not computed: %1</translation>
    </message>
    <message>
        <source>Cycle non valide : le point de conception ne passe pas le contrôle de la fenêtre principale.</source>
        <translation>Cycle not valid: the design point does not pass the main window&apos;s check.</translation>
    </message>
    <message>
        <source>UA absorbeur</source>
        <translation>UA absorber</translation>
    </message>
    <message>
        <source>UA condenseur BP</source>
        <translation>UA LP condenser</translation>
    </message>
    <message>
        <source>UA condenseur</source>
        <translation>UA condenser</translation>
    </message>
    <message>
        <source>UA désorbeur HP</source>
        <translation>UA HP desorber</translation>
    </message>
    <message>
        <source>UA désorbeur</source>
        <translation>UA desorber</translation>
    </message>
    <message>
        <source>UA évaporateur</source>
        <translation>UA evaporator</translation>
    </message>
    <message>
        <source>UA condenseur HP / désorbeur BP</source>
        <translation>UA HP condenser / LP desorber</translation>
    </message>
    <message>
        <source>Échangeur de solution BP : efficacité (gardée)</source>
        <translation>LP solution heat exchanger: effectiveness (kept)</translation>
    </message>
    <message>
        <source>Échangeur de solution : efficacité (gardée)</source>
        <translation>Solution heat exchanger: effectiveness (kept)</translation>
    </message>
    <message>
        <source>Échangeur de solution BP : UA (information)</source>
        <translation>LP solution heat exchanger: UA (information)</translation>
    </message>
    <message>
        <source>Échangeur de solution : UA (information)</source>
        <translation>Solution heat exchanger: UA (information)</translation>
    </message>
    <message>
        <source>Échangeur de solution HP : efficacité (gardée)</source>
        <translation>HP solution heat exchanger: effectiveness (kept)</translation>
    </message>
    <message>
        <source>Échangeur de solution HP : UA (information)</source>
        <translation>HP solution heat exchanger: UA (information)</translation>
    </message>
    <message>
        <source>Débit de la pompe de solution</source>
        <translation>Solution pump flow</translation>
    </message>
    <message>
        <source>Eau de refroidissement vers l&apos;absorbeur</source>
        <translation>Cooling water to the absorber</translation>
    </message>
    <message>
        <source>Solution riche vers le désorbeur HP</source>
        <translation>Strong solution to the HP desorber</translation>
    </message>
    <message>
        <source>Bilan récupération (gardé)</source>
        <translation>Recovery balance (kept)</translation>
    </message>
    <message>
        <source>Puissance frigorifique de conception</source>
        <translation>Design cooling capacity</translation>
    </message>
    <message>
        <source>COP de conception</source>
        <translation>Design COP</translation>
    </message>
    <message>
        <source>Machine dimensionnée : %1. Eau chaude %2 ; eau de refroidissement %3 (parallèle) ; eau glacée %4.</source>
        <translation>Machine sized: %1. Hot water %2; cooling water %3 (parallel); chilled water %4.</translation>
    </message>
    <message>
        <source>Machine dimensionnée : %1. Eau chaude %2 ; eau de refroidissement %3 (série) ; eau glacée %4.</source>
        <translation>Machine sized: %1. Hot water %2; cooling water %3 (series); chilled water %4.</translation>
    </message>
    <message>
        <source>Dimensionner d&apos;abord la machine.</source>
        <translation>Size the machine first.</translation>
    </message>
    <message>
        <source>Point valide.</source>
        <translation>Point valid.</translation>
    </message>
    <message>
        <source>Point non valide (%1) :</source>
        <translation>Point not valid (%1):</translation>
    </message>
    <message>
        <source>Point non valide :</source>
        <translation>Point not valid:</translation>
    </message>
    <message>
        <source>Eau chaude %1 ; eau de refroidissement %2 ; eau glacée %3</source>
        <translation>Hot water %1; cooling water %2; chilled water %3</translation>
    </message>
    <message>
        <source> (résultats précédents)</source>
        <translation> (previous results)</translation>
    </message>
    <message>
        <source>Puissance frigorifique</source>
        <translation>Cooling capacity</translation>
    </message>
    <message>
        <source>COP</source>
        <translation>COP</translation>
    </message>
    <message>
        <source>Absorbeur</source>
        <translation>Absorber</translation>
    </message>
    <message>
        <source>Condenseur BP</source>
        <translation>LP condenser</translation>
    </message>
    <message>
        <source>Condenseur</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Désorbeur BP</source>
        <translation>LP desorber</translation>
    </message>
    <message>
        <source>Désorbeur</source>
        <translation>Desorber</translation>
    </message>
    <message>
        <source>Désorbeur HP (chaleur motrice)</source>
        <translation>HP desorber (driving heat)</translation>
    </message>
    <message>
        <source>Condenseur HP</source>
        <translation>HP condenser</translation>
    </message>
    <message>
        <source>Échangeur de solution BP</source>
        <translation>LP solution heat exchanger</translation>
    </message>
    <message>
        <source>Échangeur de solution</source>
        <translation>Solution heat exchanger</translation>
    </message>
    <message>
        <source>Échangeur de solution HP</source>
        <translation>HP solution heat exchanger</translation>
    </message>
    <message>
        <source>Pompe BP</source>
        <translation>LP pump</translation>
    </message>
    <message>
        <source>Pompe</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Pompe HP</source>
        <translation>HP pump</translation>
    </message>
    <message>
        <source>Sortie eau chaude</source>
        <translation>Hot water outlet</translation>
    </message>
    <message>
        <source>Sortie eau de refroidissement (mélange)</source>
        <translation>Cooling water outlet (mixed)</translation>
    </message>
    <message>
        <source>Sortie eau de refroidissement</source>
        <translation>Cooling water outlet</translation>
    </message>
    <message>
        <source>Sortie de la branche absorbeur</source>
        <translation>Absorber branch outlet</translation>
    </message>
    <message>
        <source>Eau de refroidissement entre absorbeur et condenseur</source>
        <translation>Cooling water between absorber and condenser</translation>
    </message>
    <message>
        <source>Sortie eau glacée</source>
        <translation>Chilled water outlet</translation>
    </message>
    <message>
        <source>Température d&apos;évaporation</source>
        <translation>Evaporation temperature</translation>
    </message>
    <message>
        <source>Température de condensation BP</source>
        <translation>LP condensation temperature</translation>
    </message>
    <message>
        <source>Température de condensation</source>
        <translation>Condensation temperature</translation>
    </message>
    <message>
        <source>Température sortie absorbeur</source>
        <translation>Absorber outlet temperature</translation>
    </message>
    <message>
        <source>Température sortie désorbeur BP</source>
        <translation>LP desorber outlet temperature</translation>
    </message>
    <message>
        <source>Température sortie désorbeur</source>
        <translation>Desorber outlet temperature</translation>
    </message>
    <message>
        <source>Température de condensation HP</source>
        <translation>HP condensation temperature</translation>
    </message>
    <message>
        <source>Température sortie désorbeur HP</source>
        <translation>HP desorber outlet temperature</translation>
    </message>
    <message>
        <source>Débit de frigorigène</source>
        <translation>Refrigerant flow</translation>
    </message>
    <message>
        <source>Hors dimensionnement</source>
        <translation>Off-design</translation>
    </message>
</context>
<context>
    <name>OffDesignCurve</name>
    <message>
        <source>Entrée eau chaude</source>
        <translation>Hot water inlet</translation>
    </message>
    <message>
        <source>Puissance frigorifique</source>
        <translation>Cooling capacity</translation>
    </message>
    <message>
        <source>Refroidissement %1</source>
        <translation>Cooling water %1</translation>
    </message>
    <message>
        <source>Courbes non calculées : %1</source>
        <translation>Curves not computed: %1</translation>
    </message>
    <message>
        <source>Calcul des courbes en cours…</source>
        <translation>Computing the curves…</translation>
    </message>
    <message>
        <source>%1 points calculés sur %2, %3 valides</source>
        <translation>%1 points computed out of %2, %3 valid</translation>
    </message>
    <message>
        <source>, %1 en cristallisation</source>
        <translation>, %1 crystallising</translation>
    </message>
    <message>
        <source> (calcul annulé)</source>
        <translation> (calculation cancelled)</translation>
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
    <name>PerformanceMap</name>
    <message>
        <source>marge de cristallisation insuffisante</source>
        <translation>crystallisation margin too small</translation>
    </message>
    <message>
        <source>taux de recirculation hors limite</source>
        <translation>circulation ratio out of limit</translation>
    </message>
    <message>
        <source>pincement insuffisant</source>
        <translation>pinch too small</translation>
    </message>
    <message>
        <source>bilan non bouclé</source>
        <translation>balance not closed</translation>
    </message>
    <message>
        <source>titre de l&apos;ammoniac corrigé ou refusé</source>
        <translation>ammonia purity corrected or refused</translation>
    </message>
    <message>
        <source>le calcul n&apos;a pas convergé</source>
        <translation>the calculation did not converge</translation>
    </message>
    <message>
        <source>hors du domaine des propriétés</source>
        <translation>outside the range of the properties</translation>
    </message>
    <message>
        <source>contrôle non passé</source>
        <translation>check not passed</translation>
    </message>
    <message>
        <source>DT crist. = %1</source>
        <translation>DT cryst. = %1</translation>
    </message>
    <message>
        <source>RC max = %1</source>
        <translation>CR max = %1</translation>
    </message>
    <message>
        <source>Pincement = %1</source>
        <translation>Pinch = %1</translation>
    </message>
    <message>
        <source>Bilan = %1 %</source>
        <translation>Balance = %1 %</translation>
    </message>
    <message>
        <source>non calculé (annulé)</source>
        <translation>not computed (cancelled)</translation>
    </message>
    <message>
        <source>non valide : %1</source>
        <translation>not valid: %1</translation>
    </message>
    <message>
        <source>Calcul en cours…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>%1 cellules calculées sur %2, %3 valides</source>
        <translation>%1 cells computed out of %2, %3 valid</translation>
    </message>
    <message>
        <source> (carte annulée)</source>
        <translation> (map cancelled)</translation>
    </message>
    <message>
        <source>%1 selon %2 et %3 ; %4 × %5 cellules : %6.</source>
        <translation>%1 against %2 and %3; %4 × %5 cells: %6.</translation>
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
    <name>PointsTable</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Points caractéristiques</source>
        <translation>State points</translation>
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
    <message>
        <source>« %1 » hors du domaine (%2 à %3 %4).</source>
        <translation>&quot;%1&quot; outside the domain (%2 to %3 %4).</translation>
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
    <name>Report</name>
    <message>
        <source>avertissement</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>bilan</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Projet : %1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>Cycle calculé.</source>
        <translation>Cycle computed.</translation>
    </message>
    <message>
        <source>Cycle non calculé : les entrées ne passent pas les contrôles.</source>
        <translation>Cycle not computed: the inputs do not pass the checks.</translation>
    </message>
    <message>
        <source>Données</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Contrôles</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>%1 avertissement : limite dépassée, valeur physiquement possible ; %2 erreur ; %3 bilan HP/BP hors tolérance. Limites : écart à la cristallisation %4, recirculation %5, pincement %6, tolérance bilan %7 %.</source>
        <translation>%1 warning: limit exceeded, value physically possible; %2 error; %3 HP/LP balance out of tolerance. Limits: crystallisation margin %4, circulation ratio %5, pinch %6, balance tolerance %7 %.</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Points caractéristiques</source>
        <translation>State points</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Colonne de rectification</source>
        <translation>Rectification column</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Second principe</source>
        <translation>Second law</translation>
    </message>
    <message>
        <source>Exergie détruite par composant :</source>
        <translation>Exergy destroyed per component:</translation>
    </message>
    <message>
        <source>Carte de performance</source>
        <translation>Performance map</translation>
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
    <message>
        <source>--boundary loops: no water loops in the project (--project), or the cycle is not computed; the figures keep the internal boundaries</source>
        <translation>--boundary loops: no water loops in the project (--project), or the cycle is not computed; the figures keep the internal boundaries</translation>
    </message>
</context>
<context>
    <name>Schematic</name>
    <message>
        <source>Désorbeur</source>
        <translation>Desorber</translation>
    </message>
    <message>
        <source>Condenseur</source>
        <translation>Condenser</translation>
    </message>
    <message>
        <source>Evaporateur</source>
        <translation>Evaporator</translation>
    </message>
    <message>
        <source>Absorbeur</source>
        <translation>Absorber</translation>
    </message>
    <message>
        <source>Echangeur</source>
        <translation>Heat exch.</translation>
    </message>
    <message>
        <source>Ech. HP</source>
        <translation>HP exch.</translation>
    </message>
    <message>
        <source>Ech. BP</source>
        <translation>LP exch.</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Rectifieur</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>sol. riche</source>
        <translation>rich sol.</translation>
    </message>
    <message>
        <source>sol. pauvre</source>
        <translation>poor sol.</translation>
    </message>
    <message>
        <source>sol. interm.</source>
        <translation>interm. sol.</translation>
    </message>
    <message>
        <source>chaleur</source>
        <translation>heat</translation>
    </message>
    <message>
        <source>vapeur d&apos;eau</source>
        <translation>water vapour</translation>
    </message>
    <message>
        <source>eau liquide</source>
        <translation>liquid water</translation>
    </message>
    <message>
        <source>vapeur NH3</source>
        <translation>NH3 vapour</translation>
    </message>
    <message>
        <source>NH3 liquide</source>
        <translation>liquid NH3</translation>
    </message>
    <message>
        <source>option Récup Qrectification</source>
        <translation>option rectifier heat recovery</translation>
    </message>
    <message>
        <source>H2O-LiBr · simple effet</source>
        <translation>H2O-LiBr · single effect</translation>
    </message>
    <message>
        <source>H2O-LiBr · double effet</source>
        <translation>H2O-LiBr · double effect</translation>
    </message>
    <message>
        <source>NH3-H2O · simple effet</source>
        <translation>NH3-H2O · single effect</translation>
    </message>
    <message>
        <source>parallèle</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>série HP → MP</source>
        <translation>series HP → MP</translation>
    </message>
    <message>
        <source>série MP → HP</source>
        <translation>series MP → HP</translation>
    </message>
    <message>
        <source>haute pression</source>
        <translation>high pressure</translation>
    </message>
    <message>
        <source>basse pression</source>
        <translation>low pressure</translation>
    </message>
</context>
<context>
    <name>SecondLaw</name>
    <message>
        <source>Source chaude (désorbeur)</source>
        <translation>Heat source (desorber)</translation>
    </message>
    <message>
        <source>Eau de refroidissement absorbeur</source>
        <translation>Absorber cooling water</translation>
    </message>
    <message>
        <source>Eau de refroidissement condenseur</source>
        <translation>Condenser cooling water</translation>
    </message>
    <message>
        <source>Eau glacée (évaporateur)</source>
        <translation>Chilled water (evaporator)</translation>
    </message>
    <message>
        <source>Températures extérieures</source>
        <translation>Outside temperatures</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>La température doit être supérieure à %1.</source>
        <translation>The temperature must be above %1.</translation>
    </message>
    <message>
        <source>Cycle non calculé</source>
        <translation>Cycle not computed</translation>
    </message>
    <message>
        <source>Cycle non calculé : %1</source>
        <translation>Cycle not computed: %1</translation>
    </message>
    <message>
        <source>Second principe</source>
        <translation>Second law</translation>
    </message>
    <message>
        <source>La température doit être supérieure à celle de « %1 » (%2) : sinon pas de COP réversible ni de rendement exergétique.</source>
        <translation>The temperature must be above that of “%1” (%2): otherwise there is no reversible COP and no second-law efficiency.</translation>
    </message>
    <message>
        <source>La température doit être inférieure à celle de « %1 » (%2) : sinon pas de COP réversible ni de rendement exergétique.</source>
        <translation>The temperature must be below that of “%1” (%2): otherwise there is no reversible COP and no second-law efficiency.</translation>
    </message>
</context>
<context>
    <name>SecondLawWindow</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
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
    <message>
        <source>Champ vide : la frontière interne, là où le fluide du cycle est en équilibre.</source>
        <translation>Empty field: the internal boundary, where the cycle fluid is in equilibrium.</translation>
    </message>
    <message>
        <source>Températures des boucles</source>
        <translation>Loop temperatures</translation>
    </message>
    <message>
        <source>Les températures moyennes de l&apos;eau chaude, de refroidissement et glacée du projet (fenêtre hors conception) aux puissances affichées.</source>
        <translation>The mean temperatures of the project&apos;s hot, cooling and chilled water (off-design window) at the duties shown.</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Eau chaude entrée</source>
        <translation>Hot water inlet</translation>
    </message>
    <message>
        <source>Eau de refroidissement entrée</source>
        <translation>Cooling water inlet</translation>
    </message>
    <message>
        <source>Eau glacée entrée</source>
        <translation>Chilled water inlet</translation>
    </message>
    <message>
        <source>COP réversible</source>
        <translation>Reversible COP</translation>
    </message>
    <message>
        <source>Exergie détruite</source>
        <translation>Exergy destroyed</translation>
    </message>
    <message>
        <source>ExD %1</source>
        <translation>ExD %1</translation>
    </message>
</context>
<context>
    <name>StudyRun</name>
    <message>
        <source>Calcul en cours…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>%1 points calculés sur %2, %3 valides</source>
        <translation>%1 points computed out of %2, %3 valid</translation>
    </message>
    <message>
        <source>, %1 refusés</source>
        <translation>, %1 refused</translation>
    </message>
    <message>
        <source> (étude annulée)</source>
        <translation> (study cancelled)</translation>
    </message>
    <message>
        <source>non calculé (annulé)</source>
        <translation>not computed (cancelled)</translation>
    </message>
    <message>
        <source>✖ non calculé (entrée refusée)</source>
        <translation>✖ not computed (input refused)</translation>
    </message>
    <message>
        <source>calculé</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>✖ échec : %1</source>
        <translation>✖ failed: %1</translation>
    </message>
    <message>
        <source>✖ contrôle non passé</source>
        <translation>✖ check not passed</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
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
