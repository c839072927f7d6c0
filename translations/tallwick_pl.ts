<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Liczba sztabek</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Suma kosztów</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Tutaj wpisz liczbę sztabek.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Oblicz cenę dla liczby sztabek</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Pokazuje bieżący koszt.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Tutaj wpisz cenę.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Dodaj koszt do sumy kosztów</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Pokazuje sumę kosztów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Czyści wszystkie pola</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Pokazuje informacje o programie</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Autor: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Wpisz cenę i liczbę sztabek.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Wpisz cenę.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Wpisz liczbę sztabek.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Cena nie jest prawidłową liczbą.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Liczba sztabek nie jest prawidłową liczbą.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Koszt jest zbyt duży.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Suma kosztów nie jest prawidłową liczbą.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Suma kosztów jest zbyt duża.</translation>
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
        <translation>Obliczenia Tallwicka nie mogły się uruchomić w tej przeglądarce: %1</translation>
    </message>
</context>
</TS>
