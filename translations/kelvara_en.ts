<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
        <source>avec l&apos;entrée évaporateur (sortie moins glissement) à %1 au moins</source>
        <translation>with the evaporator inlet (outlet less glide) at %1 at least</translation>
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
</TS>
