<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Anzahl Barren</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Hier die Anzahl der Barren eingeben.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Preis mit der Anzahl der Barren berechnen</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Zeigt die aktuellen Kosten.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Hier den Preis eingeben.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Kosten zu den Gesamtkosten addieren</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Zeigt die Gesamtkosten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Setzt alle Datenfelder zurück</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Zeigt Informationen über das Programm</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Geschrieben von %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Bitte Preis und Anzahl der Barren eingeben.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Bitte Preis eingeben.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Bitte Anzahl der Barren eingeben.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Der Preis ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Die Anzahl der Barren ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Die Kosten sind zu groß.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Die Gesamtkosten sind keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Die Gesamtkosten sind zu groß.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>Tallwicks Berechnungen konnten in diesem Browser nicht starten: %1</translation>
    </message>
</context>
</TS>
