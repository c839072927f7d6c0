<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>インゴット数</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>合計費用</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>ここにインゴット数を入力します。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>価格とインゴット数から費用を計算します</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>現在の費用を表示します。</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>ここに価格を入力します。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>費用を合計費用に加算します</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>合計費用を表示します</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>すべての欄をリセットします</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>プログラムの情報を表示します</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>作者: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>価格とインゴット数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>価格を入力してください。</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>インゴット数を入力してください。</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>価格が有効な数値ではありません。</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>インゴット数が有効な数値ではありません。</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>費用が大きすぎます。</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>合計費用が有効な数値ではありません。</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>合計費用が大きすぎます。</translation>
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
        <translation>このブラウザーでは Tallwick の計算を開始できませんでした: %1</translation>
    </message>
</context>
</TS>
