<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>N. di lingotti</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Inserisci qui il numero di lingotti.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Calcola il prezzo per il numero di lingotti</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Mostra il costo attuale.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Inserisci qui il prezzo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Aggiungi il costo al costo totale</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Mostra il costo totale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Azzera tutti i campi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Mostra informazioni sul programma</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Scritto da %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Inserisci il prezzo e il numero di lingotti.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Inserisci il prezzo.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Inserisci il numero di lingotti.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Il prezzo non è un numero valido.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Il numero di lingotti non è un numero valido.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Il costo è troppo grande.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Il costo totale non è un numero valido.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Il costo totale è troppo grande.</translation>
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
        <translation>I calcoli di Tallwick non sono potuti partire in questo browser: %1</translation>
    </message>
</context>
</TS>
