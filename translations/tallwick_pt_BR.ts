<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>Qtd. de lingotes</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>Digite aqui a quantidade de lingotes.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>Calcular o preço pela quantidade de lingotes</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>Mostra o custo atual.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>Digite aqui o preço.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>Somar o custo ao custo total</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>Mostra o custo total</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>Redefine todos os campos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>Mostra informações sobre o programa</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>Escrito por %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>Digite o preço e a quantidade de lingotes.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>Digite o preço.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>Digite a quantidade de lingotes.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>O preço não é um número válido.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>A quantidade de lingotes não é um número válido.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>O custo é grande demais.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>O custo total não é um número válido.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>O custo total é grande demais.</translation>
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
        <translation>Os cálculos do Tallwick não puderam começar neste navegador: %1</translation>
    </message>
</context>
</TS>
