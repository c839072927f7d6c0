<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>מספר מטילים</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>מחיר</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>עלות</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>עלות כוללת</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>הזן כאן את מספר המטילים.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חשב</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>חשב את המחיר לפי מספר המטילים</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>מציג את העלות הנוכחית.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>הזן כאן את המחיר.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>הוסף את העלות לעלות הכוללת</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>מציג את העלות הכוללת</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>מאפס את כל שדות הנתונים</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>מציג מידע על התוכנה</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>נכתב על ידי %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>נא להזין מחיר ומספר מטילים.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>נא להזין מחיר.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>נא להזין מספר מטילים.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>המחיר אינו מספר תקין.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>מספר המטילים אינו מספר תקין.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>העלות גדולה מדי.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>העלות הכוללת אינה מספר תקין.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>העלות הכוללת גדולה מדי.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>לא ניתן היה להפעיל את החישובים של Tallwick בדפדפן זה: %1</translation>
    </message>
</context>
</TS>
