<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>N.º de lingotes</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Introduzca aquí la cantidad de lingotes.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Calcular el precio por la cantidad de lingotes</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Muestra el coste actual.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Introduzca aquí el precio.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Sumar el coste al coste total</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Muestra el coste total</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Restablece todos los campos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Muestra información sobre el programa</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Escrito por %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Introduzca el precio y la cantidad de lingotes.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Introduzca el precio.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Introduzca la cantidad de lingotes.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>El precio no es un número válido.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>La cantidad de lingotes no es un número válido.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>El coste es demasiado grande.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>El coste total no es un número válido.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>El coste total es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>Los cálculos de Tallwick no pudieron iniciarse en este navegador: %1</translation>
    </message>
</context>
</TS>
