#include "WindowTest.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The window as a screen reader meets it. Qt sends accessibility events only while an
// accessibility bus is listening, so this runs on a real X server with the bus (see
// with-desktop.sh), with QT_LINUX_ACCESSIBILITY_ALWAYS_ON set.
class TestAccessibility : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void controls_data();
    void controls();
    void textItems_data();
    void textItems();
    void selectionAndAttributes();
    void tabIntoBoxTellsFocusBeforeSelection();
    void focusToldWhenAccessibilityStarts();
    void resultsAreAnnounced_data();
    void resultsAreAnnounced();
};

namespace {

// While a test listens: each event as "Type object", and what notifications said.
QStringList events;
QStringList notified;

void recordEvent(QAccessibleEvent *event)
{
    // Newer Qt (6.11) also tells of an object being destroyed, by then without its object.
    const QObject *object = event->object();
    events.append(
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type()))
        + u' ' + (object ? object->objectName() : QString()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        notified.append(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
#else
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && accessible
        && accessible->role() == QAccessible::Notification)
        notified.append(accessible->text(QAccessible::Name));
#endif
}

// The items a box's text falls into, by hand: words and the blanks between them are
// separate items, as are the characters; a one-line box has one sentence, line and paragraph.
struct Item {
    QString text;
    int start = -1;
    int end = -1;

    friend bool operator==(const Item &, const Item &) = default;
};

QString describe(const Item &item)
{
    return u"'%1' (%2, %3)"_s.arg(item.text).arg(item.start).arg(item.end);
}

enum class Where { Before, At, After };

// What a screen reader should get for the item before, at or after offset, given the items
// that tile the text. The end of the text is in no character, word or sentence (the one
// before it is the last); it is in the line.
Item expectedItem(const QStringList &items, const QString &text, int offset, Where where,
                  bool wholeLine)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {};
    QList<Item> ranges;
    int start = 0;
    for (const QString &piece : items) {
        ranges.append({piece, start, start + int(piece.size())});
        start += int(piece.size());
    }
    qsizetype index = ranges.size();
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        if (offset >= ranges[i].start && offset < ranges[i].end)
            index = i;
    }
    if (offset == length && wholeLine)
        return where == Where::At ? Item{text, 0, length} : Item{};
    if (where == Where::Before)
        return index > 0 ? ranges[index - 1] : Item{};
    if (where == Where::After)
        return index + 1 < ranges.size() ? ranges[index + 1] : Item{};
    return index < ranges.size() ? ranges[index] : Item{QString(), length, length};
}

QAccessibleTextInterface *textOf(QWidget *box)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->textInterface() : nullptr;
}

} // namespace

void TestAccessibility::initTestCase()
{
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus");
}

void TestAccessibility::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    events.clear();
    notified.clear();
    WindowTest::cleanup();
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("price box") << u"GPIngot"_s << u"Price"_s << QAccessible::EditableText;
    QTest::newRow("amount box") << u"AnzIngots"_s << u"Amount of Ingots"_s
                                << QAccessible::EditableText;
    QTest::newRow("cost display") << u"KostenAusgabe"_s << u"Costs"_s << QAccessible::EditableText;
    QTest::newRow("total display") << u"gkosten"_s << u"Total Costs"_s << QAccessible::EditableText;
    QTest::newRow("Calculate") << u"Berechnen"_s << u"Calculate"_s << QAccessible::Button;
    QTest::newRow("About") << u"About"_s << u"About"_s << QAccessible::Button;
    QTest::newRow("heading") << u"Ggesamt"_s << u"Total Costs"_s << QAccessible::StaticText;
}

// Each box is named by the heading above it, and its tooltip is its description.
void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QAccessible::Role, role);

    QWidget *widget = control<QWidget>(name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), widget->toolTip());
    QCOMPARE(accessible->role(), role);
    if (qobject_cast<QLineEdit *>(widget)) {
        QVERIFY(accessible->state().editable);
        QCOMPARE(accessible->text(QAccessible::Value), widget->property("text").toString());
    }
}

void TestAccessibility::textItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one word") << u"12"_s << QStringList{u"12"_s};
    QTest::newRow("two words") << u"12 34"_s << QStringList{u"12"_s, u" "_s, u"34"_s};
    QTest::newRow("blanks around") << u" 12 "_s << QStringList{u" "_s, u"12"_s, u" "_s};
    QTest::newRow("exponent") << u"1,5E+20"_s << QStringList{u"1,5E"_s, u"+"_s, u"20"_s};
    QTest::newRow("Arabic-Indic digits")
        << u"\u0661\u066c\u0662\u0663\u0664\u066b\u0665"_s
        << QStringList{u"\u0661\u066c\u0662\u0663\u0664\u066b\u0665"_s};
    QTest::newRow("a cost") << u"1200 GP"_s << QStringList{u"1200"_s, u" "_s, u"GP"_s};
}

// Every question a screen reader may ask of a box's text gets its answer, and at once: a
// call that never returned would hold the test until its timeout.
void TestAccessibility::textItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    auto *box = control<QLineEdit>(u"GPIngot"_s);
    box->setText(text);
    QAccessibleTextInterface *textInterface = textOf(box);
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), text.size());

    QStringList characters;
    for (const QChar c : text)
        characters.append(c);
    const QStringList whole = text.isEmpty() ? QStringList() : QStringList{text};
    const struct {
        QAccessible::TextBoundaryType boundary;
        const char *name;
        QStringList items;
        bool wholeLine;
    } kinds[] = {
        {QAccessible::CharBoundary, "character", characters, false},
        {QAccessible::WordBoundary, "word", words, false},
        {QAccessible::SentenceBoundary, "sentence", whole, false},
        {QAccessible::LineBoundary, "line", whole, true},
        {QAccessible::ParagraphBoundary, "paragraph", whole, true},
        {QAccessible::NoBoundary, "whole text", whole, true},
    };
    const struct {
        Where where;
        const char *name;
        QString (QAccessibleTextInterface::*ask)(int, QAccessible::TextBoundaryType, int *,
                                                 int *) const;
    } questions[] = {
        {Where::Before, "before", &QAccessibleTextInterface::textBeforeOffset},
        {Where::At, "at", &QAccessibleTextInterface::textAtOffset},
        {Where::After, "after", &QAccessibleTextInterface::textAfterOffset},
    };

    QStringList wrong;
    for (const auto &kind : kinds) {
        for (const auto &question : questions) {
            for (int offset = -3; offset <= text.size() + 1; ++offset) {
                // By Qt's convention, -1 asks about the end of the text and -2 about the
                // cursor, which stands at the end after setText().
                const int meant = offset == -1 || offset == -2 ? int(text.size()) : offset;
                const Item expected =
                    expectedItem(kind.items, text, meant, question.where, kind.wholeLine);
                Item answer;
                answer.text = (textInterface->*question.ask)(offset, kind.boundary, &answer.start,
                                                             &answer.end);
                if (answer != expected)
                    wrong.append(u"%1 %2 %3: %4, expected %5"_s.arg(QLatin1StringView(kind.name))
                                     .arg(QLatin1StringView(question.name))
                                     .arg(offset)
                                     .arg(describe(answer), describe(expected)));
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
}

// A value read on focus is read in full: the selection ends where the text does, and the
// whole text is one run of attributes.
void TestAccessibility::selectionAndAttributes()
{
    auto *box = control<QLineEdit>(u"KostenAusgabe"_s);
    box->setText(u"1200 GP"_s);
    QAccessibleTextInterface *textInterface = textOf(box);
    QVERIFY(textInterface);
    int start = -1, end = -1;

    box->selectAll();
    textInterface->selection(0, &start, &end);
    QCOMPARE(textInterface->selectionCount(), 1);
    QCOMPARE(std::pair(start, end), std::pair(0, 7));
    QCOMPARE(textInterface->text(start, end), u"1200 GP"_s);

    box->setSelection(5, -3); // made backwards, from the cursor at 2
    textInterface->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 5));

    box->deselect();
    QCOMPARE(textInterface->selectionCount(), 0);
    textInterface->setSelection(0, 1, 4);
    QCOMPARE(box->selectedText(), u"200"_s);

    for (int offset : {0, 6, 7}) {
        textInterface->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 7));
    }
}

// Tab into a box selects its text, as usual; a screen reader hears of the focus first, so
// that it reads the box and its selected value once instead of the value, then the box.
void TestAccessibility::tabIntoBoxTellsFocusBeforeSelection()
{
    control<QLineEdit>(u"gkosten"_s)->setText(u"1200"_s);
    control<QPushButton>(u"clear"_s)->setFocus(Qt::TabFocusReason);
    QAccessible::installUpdateHandler(recordEvent);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(control<QLineEdit>(u"gkosten"_s)->selectedText(), u"1200"_s);

    const QStringList told =
        events.filter(QRegularExpression(u"^(Focus|TextSelectionChanged) gkosten$"_s));
    QCOMPARE(told, (QStringList{u"Focus gkosten"_s, u"TextSelectionChanged gkosten"_s}));
}

// Qt joins the accessibility bus when the bus answers; on a busy machine that is after the
// window took the focus, and the screen reader must still hear where the focus is.
void TestAccessibility::focusToldWhenAccessibilityStarts()
{
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(u"GPIngot"_s));
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(recordEvent);
    QAccessible::setActive(true);
    QCOMPARE(events.filter(u"Focus "_s), QStringList{u"Focus GPIngot"_s});
}

// Steps: "Name=text" types into a box, "Name" presses Space on a button, which keeps the
// focus; a message box that a step opens is closed with OK.
void TestAccessibility::resultsAreAnnounced_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("notifications");

    const QStringList calc{u"GPIngot=12"_s, u"AnzIngots=100"_s, u"Berechnen"_s};
    QTest::newRow("Calculate tells the cost") << calc << QStringList{u"1200 GP"_s};
    QTest::newRow("each Add tells the total") << calc + QStringList{u"add"_s, u"add"_s}
                                              << QStringList{u"1200 GP"_s, u"1200"_s, u"2400"_s};
    QTest::newRow("the same cost again is told again")
        << calc + QStringList{u"clear"_s} + calc << QStringList{u"1200 GP"_s, u"1200 GP"_s};
    QTest::newRow("Reset tells nothing") << QStringList{u"clear"_s} << QStringList();
    QTest::newRow("a refused Calculate tells nothing")
        << QStringList{u"AnzIngots=5"_s, u"Berechnen"_s} << QStringList();
}

void TestAccessibility::resultsAreAnnounced()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, notifications);

    QAccessible::installUpdateHandler(recordEvent);
    for (const QString &step : steps) {
        if (const qsizetype equals = step.indexOf(u'='); equals >= 0) {
            control<QLineEdit>(step.left(equals))->setText(step.mid(equals + 1));
            continue;
        }
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        auto *button = control<QPushButton>(step);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), button);
    }
    QCOMPARE(notified, notifications);
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
