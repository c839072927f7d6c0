<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>铸锭数量</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>总费用</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>在此输入铸锭数量。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>按铸锭数量计算价格</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>显示当前费用。</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>在此输入价格。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>累加</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>将费用累加到总费用</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>显示总费用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>重置所有数据字段</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>显示关于本程序的信息</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>作者：%1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>请输入价格和铸锭数量。</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>请输入价格。</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>请输入铸锭数量。</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>价格不是有效的数字。</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>铸锭数量不是有效的数字。</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>费用太大。</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>总费用不是有效的数字。</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>总费用太大。</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>Tallwick 的计算无法在此浏览器中启动：%1</translation>
    </message>
</context>
</TS>
