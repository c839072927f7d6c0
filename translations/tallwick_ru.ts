<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Число слитков</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Введите здесь число слитков.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Вычислить цену для числа слитков</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Показывает текущую стоимость.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Введите здесь цену.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Добавить стоимость к общей стоимости</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Показывает общую стоимость</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Сбрасывает все поля</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Показывает сведения о программе</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Автор: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Введите цену и число слитков.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Введите цену.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Введите число слитков.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Цена не является допустимым числом.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Число слитков не является допустимым числом.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Стоимость слишком велика.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Общая стоимость не является допустимым числом.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Общая стоимость слишком велика.</translation>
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
        <translation>Не удалось запустить расчёты Tallwick в этом браузере: %1</translation>
    </message>
</context>
</TS>
