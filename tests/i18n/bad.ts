<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sans traduction</source>
        <translation></translation>
    </message>
    <message>
        <source>Inachevé</source>
        <translation type="unfinished">Unfinished</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation><numerusform>%n point</numerusform><numerusform></numerusform></translation>
    </message>
    <message>
        <source>Disparu</source>
        <translation type="vanished"></translation>
    </message>
</context>
</TS>
