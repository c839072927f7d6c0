<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>عدد السبائك</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>التكلفة</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>إجمالي التكلفة</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>أدخل عدد السبائك هنا.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>احسب السعر بعدد السبائك</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>يعرض التكلفة الحالية.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>أدخل السعر هنا.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>أضف التكلفة إلى إجمالي التكلفة</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>يعرض إجمالي التكلفة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>يعيد تعيين كل حقول البيانات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>يعرض معلومات عن البرنامج</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>كتبه %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>الرجاء إدخال السعر وعدد السبائك.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>الرجاء إدخال السعر.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>الرجاء إدخال عدد السبائك.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>السعر ليس رقمًا صالحًا.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>عدد السبائك ليس رقمًا صالحًا.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>التكلفة كبيرة جدًا.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>إجمالي التكلفة ليس رقمًا صالحًا.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>إجمالي التكلفة كبير جدًا.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>تعذّر بدء حسابات Tallwick في هذا المتصفح: %1</translation>
    </message>
</context>
</TS>
