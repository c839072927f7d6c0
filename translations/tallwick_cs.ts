<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Počet slitků</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Náklady</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Sem zadejte počet slitků.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Vypočítat cenu pro počet slitků</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Zobrazuje aktuální náklady.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Sem zadejte cenu.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přičíst</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Přičíst náklady k celkovým nákladům</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Zobrazuje celkové náklady</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vynulovat</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Vynuluje všechna pole</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Zobrazuje informace o programu</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Autor: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Zadejte cenu a počet slitků.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Zadejte cenu.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Zadejte počet slitků.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Cena není platné číslo.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Počet slitků není platné číslo.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Náklady jsou příliš velké.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Celkové náklady nejsou platné číslo.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Celkové náklady jsou příliš velké.</translation>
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
        <translation>Výpočty aplikace Tallwick se v tomto prohlížeči nepodařilo spustit: %1</translation>
    </message>
</context>
</TS>
