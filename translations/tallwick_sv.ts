<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Antal tackor</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Totalkostnad</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Ange antal tackor här.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Beräkna priset för antalet tackor</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Visar aktuell kostnad.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Ange pris här.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addera</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Lägg kostnaden till totalkostnaden</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Visar totalkostnaden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Återställer alla fält</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Visar information om programmet</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Skrivet av %1 -- %2</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Ange pris och antal tackor.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Ange pris.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Ange antal tackor.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Priset är inget giltigt tal.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Antalet tackor är inget giltigt tal.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Kostnaden är för stor.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Totalkostnaden är inget giltigt tal.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Totalkostnaden är för stor.</translation>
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
        <translation>Tallwicks beräkningar kunde inte starta i den här webbläsaren: %1</translation>
    </message>
</context>
</TS>
