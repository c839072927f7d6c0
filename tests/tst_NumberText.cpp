/*
 * Data-driven Qt Test cases for NumberText, which writes a double as text in a QLocale and reads
 * such text back as an optional double. Each _data slot declares columns and adds named rows.
 * QTest then runs the slot of the same name once per row, and QFETCH takes each column by its
 * declared name. The write and read rows pin exact texts and values, and readRefuses lists texts
 * that must give no value. The last test round-trips a set of values through every locale Qt has.
 */
#include "NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void write_data();
    void write();
    void read_data();
    void read();
    void readRefuses_data();
    void readRefuses();
    void everyLocaleReadsBackWhatItWrites();
};

namespace {

// Each locale is fixed by language and territory, so the expected separators, signs and digits do
// not follow the locale of the machine running the tests.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
const QLocale persian(QLocale::Persian, QLocale::Iran);
const QLocale hebrew(QLocale::Hebrew, QLocale::Israel);
const QLocale arabic(QLocale::Arabic, QLocale::Egypt);

} // namespace

void TestNumberText::write_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole number, no grouping") << english << 1234567.0 << u"1234567"_s;
    // Six significant digits would give 1.23457e+06; the expected text keeps all ten digits and no
    // exponent.
    QTest::newRow("fifteen digits, not six") << english << 1234567.891 << u"1234567.891"_s;
    // As a double, 0.1 * 3 is 0.30000000000000004; at fifteen significant digits it writes as 0.3.
    QTest::newRow("binary noise rounded away") << english << 0.1 * 3 << u"0.3"_s;
    QTest::newRow("negative zero") << english << -0.0 << u"0"_s;
    QTest::newRow("German decimal comma") << german << 1.5 << u"1,5"_s;
    // Written out, 1e15 has sixteen digits, one more than fifteen, so it is expected with an
    // exponent instead.
    QTest::newRow("exponent from 1e15") << english << 1e15 << u"1E+15"_s;
    // Swedish writes the minus as U+2212 and the exponent as ×10^ rather than E.
    QTest::newRow("Swedish exponent") << swedish << -1e20 << u"\u22121\u00d710^+20"_s;
}

void TestNumberText::write()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(locale).write(value), text);
}

void TestNumberText::read_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("white space around") << english << u" 12 "_s << 12.0;
    QTest::newRow("leading zeros") << english << u"007"_s << 7.0;
    QTest::newRow("English grouping") << english << u"1,200"_s << 1200.0;
    QTest::newRow("German grouping") << german << u"1.200"_s << 1200.0;
    QTest::newRow("German decimal comma") << german << u"1,5"_s << 1.5;
    QTest::newRow("subnormal") << english << u"1e-310"_s << 1e-310;
    // denorm_min is about 4.94e-324, and half of it is about 2.47e-324, so 2.5e-324 rounds up to
    // it rather than down to zero.
    QTest::newRow("nearest subnormal")
        << english << u"2.5e-324"_s << std::numeric_limits<double>::denorm_min();
    // Underflow reads as zero with its sign kept, whereas overflow such as 1e400 is refused.
    QTest::newRow("too small for a double is zero") << english << u"1e-400"_s << 0.0;
    QTest::newRow("too small in German, negative") << german << u"-1,5e-400"_s << -0.0;
    // Underflow still reads as zero when the mantissa starts or ends at the decimal point.
    QTest::newRow("too small, from the point") << english << u".5e-400"_s << 0.0;
    QTest::newRow("too small, point before the exponent") << english << u"+3.e-400"_s << 0.0;
    QTest::newRow("Swedish ASCII exponent and minus") << swedish << u"-1e5"_s << -1e5;
    QTest::newRow("Swedish own exponent") << swedish << u"1,5\u00d710^\u22123"_s << 1.5e-3;
    // A no-break space, U+00A0, groups Swedish thousands, also in a mantissa before the exponent.
    QTest::newRow("Swedish exponent with grouping") << swedish << u"1\u00a0000\u00d710^3"_s << 1e6;
    QTest::newRow("English exponent with grouping") << english << u"1,000E3"_s << 1e6;
    // U+200E, a left-to-right mark, may precede the minus; the next row shows that a bare ASCII
    // minus is read too.
    QTest::newRow("Hebrew minus with its mark") << hebrew << u"\u200e-12.5"_s << -12.5;
    QTest::newRow("Hebrew ASCII minus") << hebrew << u"-12.5"_s << -12.5;
    // Arabic-Indic digits, with U+066B as the decimal separator and the U+061C mark before the
    // minus.
    QTest::newRow("Arabic native digits and mark")
        << arabic << u"\u061c-\u0661\u0662\u066b\u0665"_s << -12.5;
    QTest::newRow("Persian native exponent")
        << persian << u"\u06f1\u00d7\u06f1\u06f0^\u2212\u06f2"_s << 1e-2;
    // Fifteen digits round the largest double, about 1.7976931348623157e308, up to a text slightly
    // above it, which must still read as the largest double; the text ending in 233 under
    // readRefuses must not.
    QTest::newRow("largest double as written")
        << english << u"1.79769313486232E+308"_s << std::numeric_limits<double>::max();
}

void TestNumberText::read()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    // An empty optional means the text was refused.
    const std::optional<double> read = NumberText(locale).read(text);
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
}

void TestNumberText::readRefuses_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << english << QString();
    QTest::newRow("blanks") << english << u"   "_s;
    QTest::newRow("word") << english << u"abc"_s;
    QTest::newRow("trailing letters") << english << u"12abc"_s;
    QTest::newRow("blank inside") << english << u"1 2"_s;
    QTest::newRow("hexadecimal") << english << u"0x10"_s;
    QTest::newRow("infinity") << english << u"inf"_s;
    QTest::newRow("minus infinity") << english << u"-inf"_s;
    QTest::newRow("not a number") << english << u"nan"_s;
    QTest::newRow("beyond a double") << english << u"1e400"_s;
    // Texts whose exponent would underflow must still be whole numbers: these are refused, not
    // read as zero.
    QTest::newRow("a tiny number's exponent cut short") << english << u"1e-"_s;
    QTest::newRow("a word with a tiny exponent") << english << u"x1e-400"_s;
    QTest::newRow("a tiny exponent after a point alone") << english << u".e-400"_s;
    QTest::newRow("a tiny exponent, then more") << english << u"1e-400.5"_s;
    QTest::newRow("a tiny exponent, two signs") << english << u"+-1e-400"_s;
    QTest::newRow("just beyond the largest written") << english << u"1.79769313486233E+308"_s;
    // Separators do not swap: in German '.' groups thousands, so "1.5" is a bad group, and in
    // English "1,5" is a group of one digit.
    QTest::newRow("English decimal point in German") << german << u"1.5"_s;
    QTest::newRow("English comma in English") << english << u"1,5"_s;
    // Groups after the first must hold three digits; here the group has two.
    QTest::newRow("Swedish exponent, grouping astray") << swedish << u"1\u00a000\u00d710^3"_s;
    // Grouping is accepted only before the decimal comma.
    QTest::newRow("Swedish exponent, grouped after the comma")
        << swedish << u"1,000\u00a0000\u00d710^3"_s;
    QTest::newRow("German grouping in an ASCII exponent") << german << u"1.00e3"_s;
}

void TestNumberText::readRefuses()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    const std::optional<double> read = NumberText(locale).read(text);
    // The failure message shows what was wrongly read, with 17 significant digits, enough to tell
    // any two doubles apart.
    QVERIFY2(!read.has_value(), qPrintable(QString::number(read.value_or(0), 'g', 17)));
}

// The total display is read back at every Add, so every text written in any locale Qt knows
// must read back as a number that writes the same text.
void TestNumberText::everyLocaleReadsBackWhatItWrites()
{
    // Zero, grouping, binary noise, fifteen digits, exponents of both signs, subnormals and both
    // ends of the double range.
    const double values[] = {0,
                             -1234.5,
                             0.5,
                             1200,
                             0.1 * 3,
                             123456789012345,
                             -2.5e20,
                             1e300,
                             -1e-133,
                             1e-310,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest()};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a locale list so short that the loop would prove little.
    QVERIFY(locales.size() > 500);

    // Failures are gathered so that one run names every failing locale and text, not only the
    // first.
    QStringList failures;
    for (const QLocale &locale : locales) {
        const NumberText numberText(locale);
        for (const double value : values) {
            const QString text = numberText.write(value);
            const std::optional<double> read = numberText.read(text);
            // The text is compared, not the value: a fifteen-digit text may read as a neighbouring
            // double, which passes as long as it writes the same text again.
            if (!read || numberText.write(*read) != text)
                failures.append(locale.name() + u": "_s + text);
        }
    }
    QCOMPARE(failures, QStringList());
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_NumberText.moc"
