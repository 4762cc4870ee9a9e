<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<!-- Plain French for the messages the program's core writes in English (the command
     line prints them as they stand by default). The French window reads these. -->
<context>
    <name>Message</name>
    <message>
        <source>Jacobian invverse calc failed</source>
        <translation>Échec du calcul de l&apos;inverse de la jacobienne</translation>
    </message>
    <message>
        <source>Singular matrix prevents finding solution</source>
        <translation>Matrice singulière : pas de solution</translation>
    </message>
    <message>
        <source>Residual tolerance not met in %1 iterations</source>
        <translation>Tolérance sur les résidus non atteinte en %1 itérations</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid float</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre réel valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an invalid integer</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>File handling error occurred. Details: %1</source>
        <translation>Erreur de lecture ou d&apos;écriture du fichier. Détails : %1</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée-sortie %1</translation>
    </message>
    <message>
        <source>Read past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
</context>
</TS>
