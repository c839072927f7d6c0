/*
 * Drives IngotKosten through FakeFields with scripted steps and checks what the user would see:
 * the four field texts, each error prompt, the numbers the sheet keeps, and the exact order of
 * reads, writes and messages. Every test builds a fresh FakeFields and sheet, then hands a step
 * list to play, which turns "Field=text" into a setText and a bare word into a button click. The
 * commands rows check outcomes, the failedCommandLeavesNoTrace rows check that a rejected command
 * changes nothing, and the readsAndWritesInOrder rows clear the log before the one command under
 * test.
 */
#include "FakeFields.h"
#include "IngotKosten.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Each row is a little session: "Field=text" types into a box (the four names as in the
// window), "Berechnen", "add" and "clear" click a button.
class TestIngotKosten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commands_data();
    void commands();
    void failedCommandLeavesNoTrace_data();
    void failedCommandLeavesNoTrace();
    void storedNumbers();
    void readsAndWritesInOrder_data();
    void readsAndWritesInOrder();

private:
    // A failing QVERIFY2 or QFAIL here returns only from play. QTest still records the failure,
    // but the calling test keeps running into its own checks.
    static void play(IngotKosten &sheet, FakeFields &fields, const QStringList &steps);
};

namespace {

// The en_US locale writes '.' as the decimal point and ',' for grouping, which the "grouped price
// in English" row relies on.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// The argument order matches FakeFields::texts() and the texts[0..3] indexing below: price entry,
// amount entry, cost display, total.
QStringList fields(const QString &price, const QString &amount, const QString &cost,
                   const QString &total)
{
    return {price, amount, cost, total};
}

} // namespace

void TestIngotKosten::play(IngotKosten &sheet, FakeFields &fakeFields, const QStringList &steps)
{
    for (const QString &step : steps) {
        // The step is split at the first '=', so "GPIngot=" writes an empty text and "GPIngot=a=b"
        // writes "a=b".
        const qsizetype equals = step.indexOf(u'=');
        if (equals >= 0) {
            // The text before '=' must equal a second member of fieldNames exactly, including
            // case. The matching first member is the field that setText receives.
            const auto named = std::find_if(fieldNames.begin(), fieldNames.end(), [&](auto f) {
                return step.left(equals) == QLatin1StringView(f.second);
            });
            QVERIFY2(named != fieldNames.end(), qPrintable(step));
            fakeFields.setText(named->first, step.mid(equals + 1));
        } else if (step == u"Berechnen") {
            sheet.Berechnen_Click();
        } else if (step == u"add") {
            sheet.add_Click();
        } else if (step == u"clear") {
            sheet.clear_Click();
        } else {
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

void TestIngotKosten::commands_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("prompts");

    // A null QString compares equal to an empty text, so it stands for an emptied box.
    const QString none;
    const QStringList noMessage;
    // Shared prefix of many rows: a price of 12 times an amount of 100 gives a cost of 1200.
    const QStringList calc1200{u"GPIngot=12"_s, u"AnzIngots=100"_s, u"Berechnen"_s};

    // A new sheet is expected to show "0 GP" in the cost display and "0" in the total. The "reset"
    // rows expect clear to write a bare "0" to the cost display instead.
    QTest::newRow("both entries empty")
        << english << QStringList{u"Berechnen"_s} << fields(none, none, u"0 GP"_s, u"0"_s)
        << QStringList{u"Please enter Price and Amount of Ingots."_s};
    QTest::newRow("price empty keeps the amount")
        << english << QStringList{u"AnzIngots=5"_s, u"Berechnen"_s}
        << fields(none, u"5"_s, u"0 GP"_s, u"0"_s) << QStringList{u"Please enter Price."_s};
    QTest::newRow("amount empty keeps the price")
        << english << QStringList{u"GPIngot=3"_s, u"Berechnen"_s}
        << fields(u"3"_s, none, u"0 GP"_s, u"0"_s)
        << QStringList{u"Please enter Amount of Ingots."_s};
    // A single blank does not count as an empty entry. It is parsed, and fails as not a number.
    QTest::newRow("blanks are not empty")
        << english << QStringList{u"GPIngot= "_s, u"AnzIngots=5"_s, u"Berechnen"_s}
        << fields(u" "_s, u"5"_s, u"0 GP"_s, u"0"_s)
        << QStringList{u"Price is not a valid number."_s};
    QTest::newRow("12 times 100 empties the entries")
        << english << calc1200 << fields(none, none, u"1200 GP"_s, u"0"_s) << noMessage;
    QTest::newRow("calculate again finds both entries empty")
        << english << calc1200 + QStringList{u"Berechnen"_s}
        << fields(none, none, u"1200 GP"_s, u"0"_s)
        << QStringList{u"Please enter Price and Amount of Ingots."_s};
    // Add uses the stored cost, not the displayed text: 0 + 1200 + 1200 = 2400.
    QTest::newRow("add twice adds the same cost again")
        << english << calc1200 + QStringList{u"add"_s, u"add"_s}
        << fields(none, none, u"1200 GP"_s, u"2400"_s) << noMessage;
    // Clear writes "0" to the cost display and the total but keeps the stored cost 1200, so the
    // next add gives 0 + 1200.
    QTest::newRow("reset keeps the last cost for the next add")
        << english << calc1200 + QStringList{u"add"_s, u"add"_s, u"clear"_s, u"add"_s}
        << fields(none, none, u"0"_s, u"1200"_s) << noMessage;
    QTest::newRow("reset clears typed entries")
        << english << QStringList{u"GPIngot=4"_s, u"AnzIngots=x"_s, u"clear"_s}
        << fields(none, none, u"0"_s, u"0"_s) << noMessage;
    QTest::newRow("add before any calculate")
        << english << QStringList{u"add"_s} << fields(none, none, u"0 GP"_s, u"0"_s) << noMessage;
    // The typed total "007" is read as 7, and 7 + 0 is written back as "7".
    QTest::newRow("add rewrites a typed total")
        << english << QStringList{u"gkosten=007"_s, u"add"_s}
        << fields(none, none, u"0 GP"_s, u"7"_s) << noMessage;
    // The typed total 50 plus the stored cost 1200 gives 1250.
    QTest::newRow("add continues from a typed total")
        << english << calc1200 + QStringList{u"gkosten=50"_s, u"add"_s}
        << fields(none, none, u"1200 GP"_s, u"1250"_s) << noMessage;
    // The cost display is never read. "abc" there does not stop add, which adds the cost 0, and
    // the later calculate overwrites it.
    QTest::newRow("typed cost display is ignored")
        << english << QStringList{u"KostenAusgabe=abc"_s, u"add"_s} + calc1200
        << fields(none, none, u"1200 GP"_s, u"0"_s) << noMessage;
    // With the German decimal comma, 0,5 × 3 = 1,5, both in the cost display and, after add, in
    // the total.
    QTest::newRow("half times three in German")
        << QLocale(QLocale::German, QLocale::Germany)
        << QStringList{u"GPIngot=0,5"_s, u"AnzIngots=3"_s, u"Berechnen"_s, u"add"_s}
        << fields(none, none, u"1,5 GP"_s, u"1,5"_s) << noMessage;
    // In doubles, 0.1 × 3 is 0.30000000000000004. Shown with 15 significant digits, it becomes
    // 0.3.
    QTest::newRow("fifteen digits hide binary noise")
        << english << QStringList{u"GPIngot=0.1"_s, u"AnzIngots=3"_s, u"Berechnen"_s}
        << fields(none, none, u"0.3 GP"_s, u"0"_s) << noMessage;
    // The product 1e-200 × 1e-200 = 1e-400 falls below the smallest double and becomes 0 without a
    // message.
    QTest::newRow("underflow is no error")
        << english << QStringList{u"GPIngot=1e-200"_s, u"AnzIngots=1e-200"_s, u"Berechnen"_s}
        << fields(none, none, u"0 GP"_s, u"0"_s) << noMessage;
    // A price of 1e-400 parses to zero, unlike 1e400, which the failure rows reject. Then 0 × 5 =
    // 0.
    QTest::newRow("a price too small for a double is zero")
        << english << QStringList{u"GPIngot=1e-400"_s, u"AnzIngots=5"_s, u"Berechnen"_s}
        << fields(none, none, u"0 GP"_s, u"0"_s) << noMessage;
    // -2.5 × 4 = -10, which add carries into the total.
    QTest::newRow("negative price gives a negative cost")
        << english << QStringList{u"GPIngot=-2.5"_s, u"AnzIngots=4"_s, u"Berechnen"_s, u"add"_s}
        << fields(none, none, u"-10 GP"_s, u"-10"_s) << noMessage;
    // English grouping is accepted, so "1,200" reads as 1200, and 1200 × 2 = 2400.
    QTest::newRow("grouped price in English")
        << english << QStringList{u"GPIngot=1,200"_s, u"AnzIngots=2"_s, u"Berechnen"_s}
        << fields(none, none, u"2400 GP"_s, u"0"_s) << noMessage;
    // The Swedish locale still accepts "2e3" as 2000. 2000 × -1 = -2000, written with U+2212, the
    // minus sign that locale uses.
    QTest::newRow("Swedish user types an ASCII exponent")
        << QLocale(QLocale::Swedish, QLocale::Sweden)
        << QStringList{u"GPIngot=2e3"_s, u"AnzIngots=-1"_s, u"Berechnen"_s}
        << fields(none, none, u"\u22122000 GP"_s, u"0"_s) << noMessage;
    // The first add writes the largest double rounded to 15 digits. The second add has to parse
    // that text back; the only message is "too large", so it parsed, the sum overflowed, and the
    // total stayed as it was.
    QTest::newRow("largest total reads back")
        << english
        << QStringList{u"GPIngot=1.7976931348623157e308"_s, u"AnzIngots=1"_s, u"Berechnen"_s,
                       u"add"_s, u"add"_s}
        << fields(none, none, u"1.79769313486232E+308 GP"_s, u"1.79769313486232E+308"_s)
        << QStringList{u"The Total Costs are too large."_s};
}

void TestIngotKosten::commands()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, prompts);

    FakeFields fakeFields;
    IngotKosten sheet(fakeFields, NumberText(locale));
    play(sheet, fakeFields, steps);

    // A single QCOMPARE on texts() checks all four fields, in order.
    QCOMPARE(fakeFields.texts(), texts);
    QStringList asked;
    // Every message must carry the title "Error" and the plain style. The prompts are then
    // compared as a list, in the order they were raised.
    for (const MessageRequest &request : fakeFields.messages) {
        QCOMPARE(request.title, u"Error"_s);
        QCOMPARE(request.style, MessageRequest::Style::Plain);
        asked.append(request.prompt);
    }
    QCOMPARE(asked, prompts);
}

// Each row types all four texts and then runs a command that must fail. The expected texts are the
// typed ones, so a failure must write to no field.
void TestIngotKosten::failedCommandLeavesNoTrace_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("prompt");

    const QString notPrice = u"Price is not a valid number."_s;
    const QString notAmount = u"Amount of Ingots is not a valid number."_s;
    const QString notTotal = u"Total Costs is not a valid number."_s;
    const QString cost = u"6 GP"_s;
    const QString total = u"6"_s;

    QTest::newRow("price a word") << fields(u"abc"_s, u"3"_s, cost, total) << u"Berechnen"_s
                                  << notPrice;
    QTest::newRow("price blanks only")
        << fields(u"   "_s, u"3"_s, cost, total) << u"Berechnen"_s << notPrice;
    // The price is checked before the amount, so only the price prompt appears.
    QTest::newRow("price and amount both bad: price first")
        << fields(u"x"_s, u"y"_s, cost, total) << u"Berechnen"_s << notPrice;
    QTest::newRow("price infinity")
        << fields(u"inf"_s, u"3"_s, cost, total) << u"Berechnen"_s << notPrice;
    QTest::newRow("price not a number")
        << fields(u"nan"_s, u"3"_s, cost, total) << u"Berechnen"_s << notPrice;
    // 1e400 is beyond the range of a double and is rejected as not a number, not as too large.
    QTest::newRow("price beyond a double")
        << fields(u"1e400"_s, u"3"_s, cost, total) << u"Berechnen"_s << notPrice;
    QTest::newRow("amount a word")
        << fields(u"3"_s, u"12abc"_s, cost, total) << u"Berechnen"_s << notAmount;
    QTest::newRow("amount minus infinity")
        << fields(u"3"_s, u"-inf"_s, cost, total) << u"Berechnen"_s << notAmount;
    // 1e200 × -1e200 = -1e400, which overflows a double, so the costs are reported as too large.
    QTest::newRow("product overflows") << fields(u"1e200"_s, u"-1e200"_s, cost, total)
                                       << u"Berechnen"_s << u"The Costs are too large."_s;
    QTest::newRow("total a word") << fields(u""_s, u""_s, cost, u"lots"_s) << u"add"_s << notTotal;
    // An emptied total is not treated as 0 and is reported as not a number.
    QTest::newRow("total emptied") << fields(u""_s, u""_s, cost, u""_s) << u"add"_s << notTotal;
    // The stored cost of 1e308 from the setup, added to the largest double, overflows.
    QTest::newRow("sum overflows") << fields(u""_s, u""_s, cost, u"1.7976931348623157e308"_s)
                                   << u"add"_s << u"The Total Costs are too large."_s;
}

// Before each row the sheet has worked out 1e308 and added it once, so that every stored
// number is set and a failed command that overwrote one would show.
void TestIngotKosten::failedCommandLeavesNoTrace()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, command);
    QFETCH(QString, prompt);

    FakeFields fakeFields;
    IngotKosten sheet(fakeFields, NumberText(english));
    // 1e300 × 1e8 = 1e308, and add brings the total to 1e308. Neither step may raise a message, so
    // the setup itself must succeed.
    play(sheet, fakeFields, {u"GPIngot=1e300"_s, u"AnzIngots=1e8"_s, u"Berechnen"_s, u"add"_s});
    QCOMPARE(fakeFields.messages.size(), 0);
    const IngotKosten::StoredNumbers before = sheet.storedNumbers();

    // The total rows also type empty price and amount entries. Add ignores those entries, and they
    // must come back unchanged.
    play(sheet, fakeFields,
         {u"GPIngot="_s + texts[0], u"AnzIngots="_s + texts[1], u"KostenAusgabe="_s + texts[2],
          u"gkosten="_s + texts[3], command});

    QCOMPARE(fakeFields.texts(), texts);
    QVERIFY(sheet.storedNumbers() == before);
    QCOMPARE(fakeFields.messages.size(), 1);
    QCOMPARE(fakeFields.messages.first(),
             (MessageRequest{prompt, u"Error"_s, MessageRequest::Style::Plain}));
}

void TestIngotKosten::storedNumbers()
{
    FakeFields fakeFields;
    IngotKosten sheet(fakeFields, NumberText(english));
    // A fresh sheet compares equal to a value-initialized StoredNumbers.
    QVERIFY(sheet.storedNumbers() == IngotKosten::StoredNumbers{});

    play(sheet, fakeFields,
         {u"GPIngot=12"_s, u"AnzIngots=100"_s, u"Berechnen"_s, u"gkosten=50"_s, u"add"_s});
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    // The values 12, 100, 1200 and 1250 show the order: price, amount, cost, total (total = 50 +
    // 1200).
    QVERIFY((sheet.storedNumbers() == IngotKosten::StoredNumbers{12, 100, 1200, 1250}));

    play(sheet, fakeFields, {u"clear"_s});
    // Clear rewrites the texts but leaves every stored number as it was.
    QVERIFY((sheet.storedNumbers() == IngotKosten::StoredNumbers{12, 100, 1200, 1250}));
}

// Each row: a locale, steps that set the scene, one command, and every read, write and message
// of that command in order. Arabic writes native digits, so a zero written by the number
// formatter instead of the literal "0" shows there.
void TestIngotKosten::readsAndWritesInOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("scene");
    QTest::addColumn<QString>("command");
    // Log entries read "read Name", "write Name=text" or "message prompt".
    QTest::addColumn<QStringList>("log");

    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QStringList readEntries{u"read GPIngot"_s, u"read AnzIngots"_s};
    const QStringList emptyEntries{u"write GPIngot="_s, u"write AnzIngots="_s};
    // The same steps as calc1200, typed in the locale's own digits.
    const QStringList arabicCalc{u"GPIngot=\u0661\u0662"_s, u"AnzIngots=\u0661\u0660\u0660"_s,
                                 u"Berechnen"_s};

    // Both entries are read first, then the cost is written, then the entries are emptied.
    QTest::newRow("Calculate writes the cost, then empties the entries")
        << english << QStringList{u"GPIngot=12"_s, u"AnzIngots=100"_s} << u"Berechnen"_s
        << readEntries + QStringList{u"write KostenAusgabe=1200 GP"_s} + emptyEntries;
    QTest::newRow("Calculate in German")
        << german << QStringList{u"GPIngot=0,5"_s, u"AnzIngots=3"_s} << u"Berechnen"_s
        << readEntries + QStringList{u"write KostenAusgabe=1,5 GP"_s} + emptyEntries;
    QTest::newRow("Calculate in Arabic digits")
        << arabic << arabicCalc.mid(0, 2) << u"Berechnen"_s
        << readEntries + QStringList{u"write KostenAusgabe=\u0661\u0662\u0660\u0660 GP"_s}
               + emptyEntries;
    // After clear the price is empty. The command reads both entries, raises one message and
    // writes nothing.
    QTest::newRow("an empty price after Reset leaves the cost display alone")
        << english << QStringList{u"clear"_s, u"AnzIngots=5"_s} << u"Berechnen"_s
        << readEntries + QStringList{u"message Please enter Price."_s};
    QTest::newRow("a word for an amount writes nothing")
        << english << QStringList{u"GPIngot=3"_s, u"AnzIngots=lots"_s} << u"Berechnen"_s
        << readEntries + QStringList{u"message Amount of Ingots is not a valid number."_s};
    // Add reads only the total, never the cost display. 50 + 1200 = 1250, written in native
    // digits.
    QTest::newRow("Add reads the total, then writes the sum")
        << arabic << arabicCalc + QStringList{u"gkosten=\u0665\u0660"_s} << u"add"_s
        << QStringList{u"read gkosten"_s, u"write gkosten=\u0661\u0662\u0665\u0660"_s};
    QTest::newRow("an Add that overflows writes nothing")
        << english
        << QStringList{u"GPIngot=1e308"_s, u"AnzIngots=1"_s, u"Berechnen"_s, u"gkosten=1e308"_s}
        << u"add"_s << QStringList{u"read gkosten"_s, u"message The Total Costs are too large."_s};
    // Clear writes without reading anything, in the order total, price, amount, cost. Its zeros
    // stay an ASCII "0" rather than native digits.
    QTest::newRow("Reset writes its zeros as they are, in its order")
        << arabic << arabicCalc << u"clear"_s
        << QStringList{u"write gkosten=0"_s, u"write GPIngot="_s, u"write AnzIngots="_s,
                       u"write KostenAusgabe=0"_s};
}

void TestIngotKosten::readsAndWritesInOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, scene);
    QFETCH(QString, command);
    QFETCH(QStringList, log);

    FakeFields fakeFields;
    IngotKosten sheet(fakeFields, NumberText(locale));
    play(sheet, fakeFields, scene);
    // Clearing the log here leaves only the command's own reads, writes and messages to compare.
    fakeFields.forget();
    play(sheet, fakeFields, {command});
    QCOMPARE(fakeFields.log, log);
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication. These tests need no widgets, since
// FakeFields stands in for the window.
QTEST_GUILESS_MAIN(TestIngotKosten)
#include "tst_IngotKosten.moc"
