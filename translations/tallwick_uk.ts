<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>К-сть злитків</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Вартість</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Введіть тут кількість злитків.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Обчислити ціну для кількості злитків</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Показує поточну вартість.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Введіть тут ціну.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Додати вартість до загальної вартості</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Показує загальну вартість</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Скидає всі поля</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Показує відомості про програму</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Автор: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Введіть ціну і кількість злитків.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Введіть ціну.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Введіть кількість злитків.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Ціна не є коректним числом.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Кількість злитків не є коректним числом.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Вартість надто велика.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Загальна вартість не є коректним числом.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Загальна вартість надто велика.</translation>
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
        <translation>Не вдалося запустити обчислення Tallwick у цьому браузері: %1</translation>
    </message>
</context>
</TS>
