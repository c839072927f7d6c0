<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>FormIngot</name>
    <message>
        <source>Amount of Ingots</source>
        <translation>주괴 수</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>비용</translation>
    </message>
    <message>
        <source>Total Costs</source>
        <translation>총 비용</translation>
    </message>
    <message>
        <source>Enter Amount of Ingots here.</source>
        <translation>여기에 주괴 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Calculate Price with Amount of Ingots</source>
        <translation>주괴 수로 가격을 계산합니다</translation>
    </message>
    <message>
        <source>Displays the current Costs.</source>
        <translation>현재 비용을 표시합니다.</translation>
    </message>
    <message>
        <source>Enter Price here.</source>
        <translation>여기에 가격을 입력하십시오.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Add Costs to Total Costs</source>
        <translation>비용을 총 비용에 더합니다</translation>
    </message>
    <message>
        <source>Displays the Total Costs</source>
        <translation>총 비용을 표시합니다</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Resets all Datafields</source>
        <translation>모든 데이터 필드를 초기화합니다</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Displays Information about the Program</source>
        <translation>프로그램 정보를 표시합니다</translation>
    </message>
    <message>
        <source>Written by %1 -- %2</source>
        <translation>작성자: %1 -- %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>IngotKosten</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Please enter Price and Amount of Ingots.</source>
        <translation>가격과 주괴 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter Price.</source>
        <translation>가격을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter Amount of Ingots.</source>
        <translation>주괴 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Price is not a valid number.</source>
        <translation>가격이 올바른 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>Amount of Ingots is not a valid number.</source>
        <translation>주괴 수가 올바른 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The Costs are too large.</source>
        <translation>비용이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Total Costs is not a valid number.</source>
        <translation>총 비용이 올바른 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>The Total Costs are too large.</source>
        <translation>총 비용이 너무 큽니다.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Tallwick&apos;s calculations could not start in this browser: %1</source>
        <translation>이 브라우저에서 Tallwick의 계산을 시작할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
