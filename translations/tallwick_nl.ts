<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Aantal baren</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Totale kosten</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Voer hier het aantal baren in.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Prijs met het aantal baren berekenen</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Toont de huidige kosten.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Voer hier de prijs in.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Kosten bij de totale kosten optellen</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Toont de totale kosten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Zet alle velden terug</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Toont informatie over het programma</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Geschreven door %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Voer de prijs en het aantal baren in.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Voer de prijs in.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Voer het aantal baren in.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>De prijs is geen geldig getal.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Het aantal baren is geen geldig getal.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>De kosten zijn te hoog.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>De totale kosten zijn geen geldig getal.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>De totale kosten zijn te hoog.</translation>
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
        <translation>De berekeningen van Tallwick konden in deze browser niet starten: %1</translation>
    </message>
</context>
</TS>
