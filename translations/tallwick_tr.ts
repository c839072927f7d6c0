<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Külçe sayısı</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Maliyet</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Külçe sayısını buraya girin.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Fiyatı külçe sayısıyla hesapla</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Geçerli maliyeti gösterir.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Fiyatı buraya girin.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Maliyeti toplam maliyete ekle</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Toplam maliyeti gösterir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Tüm alanları sıfırlar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Program hakkında bilgi gösterir</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Yazan: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Lütfen fiyatı ve külçe sayısını girin.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Lütfen fiyatı girin.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Lütfen külçe sayısını girin.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>Fiyat geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>Külçe sayısı geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>Maliyet çok büyük.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>Toplam maliyet geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>Toplam maliyet çok büyük.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>Tallwick&apos;in hesaplamaları bu tarayıcıda başlatılamadı: %1</translation>
    </message>
</context>
</TS>
