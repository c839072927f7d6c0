#include "ApplicationIdentity.h"
#include "CaptionFont.h"
#include "WindowTest.h"
#include "WindowsDesktop.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// The window as the user meets it, on the offscreen platform. Pixel positions are those of
// a 96-dpi screen, where 15 twips make one pixel.
class TestFormIngot : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void controls_data();
    void controls();
    void frame();
    void tabCycle();
    void stacking();
    void colours();
    void headingBorders();
    void nothingShowsThrough();
    void headingsCentred();
    void captionsFit();
    void readableOnAnyPalette_data();
    void readableOnAnyPalette();
    void followsTheDesktopFont_data();
    void followsTheDesktopFont();
    void captionFontBoundary_data();
    void captionFontBoundary();
    void iconForColourDepth_data();
    void iconForColourDepth();
    void clicks_data();
    void clicks();
    void messageBoxes_data();
    void messageBoxes();
    void messageBoxesInTurn();

private:
    QStringList fieldTexts() const;
};

namespace {

const QColor headingColour(0xFF, 0xC0, 0x80);

// Whether a control shows its whole text, told from what the widget does rather than from the
// code that sizes the font: a label's text must fit inside its frame; a text box that cannot
// show all of its text scrolls it, so its cursor at the end of the text stands nearer the
// start than the text is wide.
bool showsWholeText(QWidget *control)
{
    const QString text = control->property("text").toString();
    const int advance = control->fontMetrics().horizontalAdvance(text);
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        return advance <= control->contentsRect().width();
    const int cursorAt = box->cursorPosition();
    box->setCursorPosition(int(text.size()));
    box->grab(); // a text box scrolls its text as it paints
    const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    box->setCursorPosition(0);
    box->grab();
    const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    box->setCursorPosition(cursorAt);
    return end - start == advance;
}

// The contrast of two colours by the WCAG 2 formula, for the pixels a test reads.
double wcagContrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &c) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        const double channels[] = {c.redF(), c.greenF(), c.blueF()};
        for (int i = 0; i < 3; ++i) {
            const double v = channels[i];
            sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Sets the application's palette or font for one test and puts the old one back after it.
template <typename T> class AppSetting {
public:
    AppSetting(T (*get)(), void (*set)(const T &), const T &value)
        : m_old(get())
        , m_set(set)
    {
        set(value);
        QCoreApplication::processEvents(); // the widgets hear of it through posted events
    }
    ~AppSetting()
    {
        m_set(m_old);
        QCoreApplication::processEvents();
    }

private:
    T m_old;
    void (*m_set)(const T &);
};

} // namespace

void TestFormIngot::initTestCase()
{
    verifyWindowsDesktop();
    setApplicationIdentity();
}

QStringList TestFormIngot::fieldTexts() const
{
    QStringList texts;
    for (const auto &[field, name] : fieldNames)
        texts.append(control<QLineEdit>(QString::fromLatin1(name))->text());
    return texts;
}

void TestFormIngot::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("takesFocus");

    const auto row = [](const char *name, const char *className, QRect geometry,
                        const QString &text, const QString &toolTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << geometry << text << toolTip << (QByteArray(className) != "QLabel");
    };
    row("PreisIngot", "QLabel", {0, 0, 49, 17}, u"Price"_s, {});
    row("Label1", "QLabel", {48, 0, 97, 17}, u"Amount of Ingots"_s, {});
    row("GPIngot", "QLineEdit", {0, 16, 49, 19}, {}, u"Enter Price here."_s);
    row("AnzIngots", "QLineEdit", {48, 16, 97, 19}, {}, u"Enter Amount of Ingots here."_s);
    row("Kosten", "QLabel", {0, 32, 81, 17}, u"Costs"_s, {});
    row("Berechnen", "QPushButton", {80, 32, 65, 25}, u"Calculate"_s,
        u"Calculate Price with Amount of Ingots"_s);
    row("KostenAusgabe", "QLineEdit", {0, 48, 81, 19}, u"0 GP"_s, u"Displays the current Costs."_s);
    row("add", "QPushButton", {80, 56, 65, 25}, u"Add"_s, u"Add Costs to Total Costs"_s);
    row("Ggesamt", "QLabel", {0, 64, 81, 17}, u"Total Costs"_s, {});
    row("gkosten", "QLineEdit", {0, 80, 81, 19}, u"0"_s, u"Displays the Total Costs"_s);
    row("clear", "QPushButton", {80, 80, 65, 25}, u"Reset"_s, u"Resets all Datafields"_s);
    row("About", "QPushButton", {0, 104, 145, 17}, u"About"_s,
        u"Displays Information about the Program"_s);
}

void TestFormIngot::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, takesFocus);

    QWidget *widget = control<QWidget>(name);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->focusPolicy() != Qt::NoFocus, takesFocus);
    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestFormIngot::frame()
{
    QCOMPARE(m_window->windowTitle(), u"Tallwick"_s);
    QCOMPARE(m_window->geometry(), QRect(37, 372, 145, 119));
    QCOMPARE(m_window->minimumSize(), QSize(145, 119));
    QCOMPARE(m_window->maximumSize(), QSize(145, 119));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!m_window->windowIcon().isNull());
    // A title bar that offers to maximise it (Qt's own, on Wayland) leaves it as it is.
    m_window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(m_window->size(), QSize(145, 119));
    // The About button runs two pixels past the bottom of the window.
    QCOMPARE(control<QWidget>(u"About"_s)->geometry().bottom() - m_window->height() + 1, 2);
}

void TestFormIngot::tabCycle()
{
    const QStringList forward{u"GPIngot"_s,       u"AnzIngots"_s, u"Berechnen"_s,
                              u"add"_s,           u"clear"_s,     u"gkosten"_s,
                              u"KostenAusgabe"_s, u"About"_s,     u"GPIngot"_s};
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, forward);

    QStringList backward{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.append(QApplication::focusWidget()->objectName());
    }
    QStringList reversed(forward.rbegin(), forward.rend());
    QCOMPARE(backward, reversed);
}

// Wherever two controls overlap, a click at a point inside both reaches the one the stacking
// rule puts on top: text boxes and buttons over the headings, and among each, the earlier in
// these lists.
void TestFormIngot::stacking()
{
    const QStringList boxesAndButtonsTopFirst{u"About"_s,     u"clear"_s,    u"gkosten"_s,
                                              u"add"_s,       u"GPIngot"_s,  u"KostenAusgabe"_s,
                                              u"Berechnen"_s, u"AnzIngots"_s};
    const QStringList headingsTopFirst{u"Ggesamt"_s, u"Kosten"_s, u"PreisIngot"_s, u"Label1"_s};
    const auto rank = [&](const QWidget *control) {
        const QString name = control->objectName();
        return qobject_cast<const QLabel *>(control)
                   ? boxesAndButtonsTopFirst.size() + headingsTopFirst.indexOf(name)
                   : boxesAndButtonsTopFirst.indexOf(name);
    };

    QList<QWidget *> controls;
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            controls.append(child);
    }
    QCOMPARE(controls.size(), 12);
    int overlaps = 0;
    for (QWidget *one : controls) {
        for (QWidget *other : controls) {
            const QRect both = one->geometry().intersected(other->geometry());
            if (one >= other || both.isEmpty())
                continue;
            ++overlaps;
            const QPoint at = both.center();
            const QWidget *onTop = nullptr;
            for (QWidget *control : controls) {
                if (control->geometry().contains(at) && (!onTop || rank(control) < rank(onTop)))
                    onTop = control;
            }
            const QWidget *reached = m_window->childAt(at);
            QVERIFY2(reached == onTop,
                     qPrintable(u"%1 and %2 at (%3, %4): %5 is on top"_s
                                    .arg(one->objectName(), other->objectName())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(reached ? reached->objectName() : u"nothing"_s)));
        }
    }
    QCOMPARE(overlaps, 22);
    QCOMPARE(m_window->childAt(QPoint(40, 101)), nullptr); // the one uncovered strip
}

void TestFormIngot::colours()
{
    const QImage image = m_window->grab().toImage();
    for (const QPoint inside : {QPoint(2, 2), QPoint(140, 3), QPoint(2, 45), QPoint(78, 78)})
        QCOMPARE(image.pixelColor(inside), headingColour);
    QVERIFY(image.pixelColor(QPoint(0, 0)) != headingColour); // the heading's border
    QCOMPARE(image.pixelColor(QPoint(40, 101)), m_window->palette().color(QPalette::Window));
}

// Each heading is one square shape: its fill inside a border that can be told from it (3:1 at
// least, the least WCAG asks of a control's edge) at every pixel of its edge that no other
// control covers, corners included.
void TestFormIngot::headingBorders()
{
    const QImage image = m_window->grab().toImage();
    for (const QLabel *label : m_window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QRect heading = label->geometry();
        int edge = 0;
        for (int y = heading.top(); y <= heading.bottom(); ++y) {
            for (int x = heading.left(); x <= heading.right(); ++x) {
                const bool onEdge = x == heading.left() || x == heading.right()
                                    || y == heading.top() || y == heading.bottom();
                if (!onEdge || m_window->childAt(x, y) != label)
                    continue;
                ++edge;
                const QColor pixel = image.pixelColor(x, y);
                QVERIFY2(wcagContrast(pixel, headingColour) >= 3,
                         qPrintable(u"%1's edge at (%2, %3) is %4, %5:1 against its fill"_s
                                        .arg(label->objectName())
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel.name())
                                        .arg(wcagContrast(pixel, headingColour), 0, 'f', 1)));
            }
        }
        QVERIFY2(edge > 0, qPrintable(label->objectName()));
    }
}

// Where a text box or a button lies over a heading, nothing of the heading shows through it,
// not even at its corners.
void TestFormIngot::nothingShowsThrough()
{
    const QImage image = m_window->grab().toImage();
    const QList<QLabel *> headings = m_window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    int overHeadings = 0;
    for (QWidget *control : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel *>(control))
            continue;
        for (const QLabel *heading : headings) {
            const QRect both = control->geometry().intersected(heading->geometry());
            for (int y = both.top(); y <= both.bottom(); ++y) {
                for (int x = both.left(); x <= both.right(); ++x) {
                    if (m_window->childAt(x, y) != control)
                        continue;
                    ++overHeadings;
                    const QColor pixel = image.pixelColor(x, y);
                    const int fromHeading = std::abs(pixel.red() - headingColour.red())
                                            + std::abs(pixel.green() - headingColour.green())
                                            + std::abs(pixel.blue() - headingColour.blue());
                    QVERIFY2(fromHeading > 48,
                             qPrintable(u"%1 shows %2's colour at (%3, %4): %5"_s
                                            .arg(control->objectName(), heading->objectName())
                                            .arg(x)
                                            .arg(y)
                                            .arg(pixel.name())));
                }
            }
        }
    }
    QVERIFY(overHeadings > 0);
}

// Each heading's caption stands in the middle of it: as much of the heading's colour shows
// left of the caption as right of it, on the rows no other control covers. Within two pixels:
// one for rounding, one for where a font's ink starts within the letters' advance (Tahoma
// under Wine: "Amount of Ingots" shows 5 pixels left, 7 right).
void TestFormIngot::headingsCentred()
{
    const QImage image = m_window->grab().toImage();
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        const int frame = label->frameWidth();
        const QRect inside = label->geometry().adjusted(frame, frame, -frame, -frame);
        int left = inside.right(), right = inside.left();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const bool ink = std::abs(pixel.red() - headingColour.red())
                                     + std::abs(pixel.green() - headingColour.green())
                                     + std::abs(pixel.blue() - headingColour.blue())
                                 > 96;
                if (ink && m_window->childAt(x, y) == label) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left <= right, qPrintable(label->objectName() + u": no caption drawn"_s));
        const int marginLeft = left - inside.left();
        const int marginRight = inside.right() - right;
        QVERIFY2(
            std::abs(marginLeft - marginRight) <= 2,
            qPrintable(u"%1: %2 pixels left of the caption, %3 right"_s.arg(label->objectName())
                           .arg(marginLeft)
                           .arg(marginRight)));
    }
}

// Every caption and text shows whole, at the largest size that lets them (in steps of half
// a point, not above the desktop's font).
void TestFormIngot::captionsFit()
{
    const QList<QWidget *> controls = m_window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        QVERIFY2(showsWholeText(control), qPrintable(control->objectName()));

    if (m_window->font().pointSizeF() == QApplication::font().pointSizeF())
        return;
    QFont larger = m_window->font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    m_window->setFont(larger);
    bool largerShowsAll = true;
    for (QWidget *control : controls)
        largerShowsAll = largerShowsAll && showsWholeText(control);
    QVERIFY2(!largerShowsAll, "a larger font would show every caption whole");
}

// Each heading keeps its colour, and its caption can be read on it (4.5:1 at least), whatever
// the desktop's colours, whether they were set before the window opened or while it is open.
// Measured from the pixels: the caption's most distinct pixel against the heading's colour.
void TestFormIngot::readableOnAnyPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("whileOpen");

    QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black) << true;
    QTest::newRow("dark, before the window opens")
        << QColor(0x2D, 0x2D, 0x2D) << QColor(0xF0, 0xF0, 0xF0) << false;
    QTest::newRow("dark, while the window is open")
        << QColor(0x2D, 0x2D, 0x2D) << QColor(0xF0, 0xF0, 0xF0) << true;
    QTest::newRow("mid-grey text") << QColor(0xEF, 0xEF, 0xEF) << QColor(0x80, 0x80, 0x80) << true;
    QTest::newRow("dark blue text, kept")
        << QColor(0xEF, 0xEF, 0xEF) << QColor(0x00, 0x00, 0x8B) << true;
}

void TestFormIngot::readableOnAnyPalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(bool, whileOpen);

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    const AppSetting<QPalette> desktop(
        &QGuiApplication::palette, [](const QPalette &p) { QApplication::setPalette(p); }, palette);
    if (!whileOpen) {
        m_window = std::make_unique<FormIngot>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    const QImage image = m_window->grab().toImage();
    QCOMPARE(image.pixelColor(QPoint(40, 101)), window); // the window's own background
    for (const QLabel *label : m_window->findChildren<QLabel *>()) {
        const int frame = label->frameWidth();
        const QRect inside = label->geometry().adjusted(frame, frame, -frame, -frame);
        double best = 1;
        int headingPixels = 0, shown = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (m_window->childAt(x, y) != label)
                    continue;
                ++shown;
                headingPixels += image.pixelColor(x, y) == headingColour;
                best = std::max(best, wcagContrast(image.pixelColor(x, y), headingColour));
            }
        }
        QVERIFY2(headingPixels * 2 > shown, qPrintable(label->objectName() + u": colour"_s));
        QVERIFY2(best >= 4.5, qPrintable(u"%1: %2:1"_s.arg(label->objectName()).arg(best)));
        // A text colour that can be read is the desktop's, and the caption is drawn in it.
        if (wcagContrast(text, headingColour) >= 4.5)
            QVERIFY2(
                std::abs(best - wcagContrast(text, headingColour)) < 0.5,
                qPrintable(u"%1: not in the desktop's text colour"_s.arg(label->objectName())));
    }
}

// A new desktop font while the window is open: the captions are fitted again.
void TestFormIngot::followsTheDesktopFont_data()
{
    QTest::addColumn<qreal>("pointSize");

    QTest::newRow("larger") << 14.0;
    QTest::newRow("smaller") << 6.0;
}

void TestFormIngot::followsTheDesktopFont()
{
    QFETCH(qreal, pointSize);

    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    const AppSetting<QFont> desktop(
        &QGuiApplication::font, [](const QFont &f) { QApplication::setFont(f); }, font);

    QVERIFY(m_window->font().pointSizeF() <= pointSize);
    QFont larger = m_window->font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    bool largerShowsAll = true;
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        QVERIFY2(showsWholeText(control), qPrintable(control->objectName()));
        QFont kept = control->font();
        control->setFont(larger);
        largerShowsAll = largerShowsAll && showsWholeText(control);
        control->setFont(kept);
    }
    QVERIFY(m_window->font().pointSizeF() == pointSize || !largerShowsAll);
}

// A single control whose text just fits at the desktop's font size, and one a pixel narrower:
// the font keeps its size for the first and shrinks for the second.
void TestFormIngot::captionFontBoundary_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("narrower");

    QTest::newRow("heading, just fits") << u"label"_s << 0;
    QTest::newRow("heading, a pixel short") << u"label"_s << 1;
    QTest::newRow("text box, just fits") << u"box"_s << 0;
    QTest::newRow("text box, a pixel short") << u"box"_s << 1;
}

void TestFormIngot::captionFontBoundary()
{
    QFETCH(QString, kind);
    QFETCH(int, narrower);

    const QString text = u"Amount of Ingots"_s;
    QWidget parent;
    QWidget *control = nullptr;
    if (kind == u"label") {
        auto *label = new QLabel(text, &parent);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        control = label;
    } else {
        control = new QLineEdit(text, &parent);
    }
    const QFont font = QApplication::font();
    control->setFont(font);
    control->resize(control->fontMetrics().horizontalAdvance(text), 25);
    while (!showsWholeText(control))
        control->resize(control->width() + 1, 25);
    control->resize(control->width() - narrower, 25);

    const QFont chosen = captionFont(font, {control});
    if (narrower == 0) {
        QCOMPARE(chosen.pointSizeF(), font.pointSizeF());
    } else {
        QCOMPARE(chosen.pointSizeF(), font.pointSizeF() - 0.5);
        control->setFont(chosen);
        QVERIFY(showsWholeText(control));
    }
}

// The picture drawn for 256 colours goes to screens of 8 bits or fewer, true colour above.
void TestFormIngot::iconForColourDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("fewColours");

    QTest::newRow("1 bit") << 1 << true;
    QTest::newRow("8 bits") << 8 << true;
    QTest::newRow("15 bits") << 15 << false;
    QTest::newRow("16 bits") << 16 << false;
    QTest::newRow("24 bits") << 24 << false;
}

void TestFormIngot::iconForColourDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, fewColours);

    const QIcon icon = applicationIcon(depth);
    const QImage drawn(fewColours ? u":/icons/tallwick-32-256colours.png"_s
                                  : u":/icons/tallwick-32.png"_s);
    const QImage shown = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(icon.availableSizes().contains(QSize(64, 64)), !fewColours);
}

// Steps: "Name=text" types into a box that has been emptied first, "Name" clicks a button,
// "Name<Enter>" presses Enter in a box.
void TestFormIngot::clicks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("texts");

    const QStringList calc{u"GPIngot=12"_s, u"AnzIngots=100"_s, u"Berechnen"_s};
    QTest::newRow("calculate") << calc << QStringList{{}, {}, u"1200 GP"_s, u"0"_s};
    QTest::newRow("add twice") << calc + QStringList{u"add"_s, u"add"_s}
                               << QStringList{{}, {}, u"1200 GP"_s, u"2400"_s};
    QTest::newRow("reset then add") << calc + QStringList{u"add"_s, u"clear"_s, u"add"_s}
                                    << QStringList{{}, {}, u"0"_s, u"1200"_s};
    // Every command would change something here: Calculate and Reset the entries, Add the
    // total ("007" becomes "7"), About opens a box.
    const QStringList filled{u"GPIngot=12"_s, u"AnzIngots=100"_s, u"gkosten=007"_s};
    for (const auto &[field, name] : fieldNames) {
        const QString box = QString::fromLatin1(name);
        QTest::addRow("Enter in %s does nothing", name)
            << filled + QStringList{box + u"<Enter>"_s}
            << QStringList{u"12"_s, u"100"_s, u"0 GP"_s, u"007"_s};
    }
    QTest::newRow("typed total") << calc + QStringList{u"gkosten=50"_s, u"add"_s}
                                 << QStringList{{}, {}, u"1200 GP"_s, u"1250"_s};
}

void TestFormIngot::clicks()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, texts);

    QStringList boxesOpened;
    for (const QString &step : steps) {
        QTimer::singleShot(0, this, [&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                boxesOpened.append(box->windowTitle());
                box->close();
            }
        });
        if (step.endsWith(u"<Enter>")) {
            QTest::keyClick(control<QLineEdit>(step.chopped(7)), Qt::Key_Return);
        } else if (const qsizetype equals = step.indexOf(u'='); equals >= 0) {
            auto *box = control<QLineEdit>(step.left(equals));
            box->clear();
            QTest::keyClicks(box, step.mid(equals + 1));
        } else {
            QTest::mouseClick(control<QPushButton>(step), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(fieldTexts(), texts);
    QCOMPARE(boxesOpened, QStringList());
}

void TestFormIngot::messageBoxes_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("informationIcon");
    QTest::addColumn<QString>("dismissal");

    const QString about = u"Written by tallwick@example.org -- https://tallwick.example.org"_s;
    for (const QString &dismissal : {u"OK"_s, u"Escape"_s, u"close button"_s}) {
        QTest::addRow("About, %s", qPrintable(dismissal))
            << u"7"_s << QString() << u"About"_s << u"Version 1.1"_s << about << true << dismissal;
        QTest::addRow("empty amount, %s", qPrintable(dismissal))
            << u"7"_s << QString() << u"Berechnen"_s << u"Error"_s
            << u"Please enter Amount of Ingots."_s << false << dismissal;
    }
    QTest::newRow("price not a number")
        << u"<b>seven</b>"_s << u"3"_s << u"Berechnen"_s << u"Error"_s
        << u"Price is not a valid number."_s << false << u"OK"_s;
}

// While the box is open, a click on Reset reaches nothing; OK, Escape and the close button
// each close it, and then the window is as before.
void TestFormIngot::messageBoxes()
{
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(bool, informationIcon);
    QFETCH(QString, dismissal);

    QTest::keyClicks(control<QLineEdit>(u"GPIngot"_s), price);
    QTest::keyClicks(control<QLineEdit>(u"AnzIngots"_s), amount);
    const QStringList before = fieldTexts();

    QPointer<QMessageBox> seen;
    QString seenTitle, seenPrompt;
    bool promptFocusable = true;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    bool modal = false;
    bool closable = false;
    QStringList whileOpen;
    QTimer::singleShot(0, this, [&] {
        seen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!seen)
            return;
        seenTitle = seen->windowTitle();
        seenPrompt = seen->text();
        // Screen readers read a box's labels that do not take the focus.
        for (QLabel *label : seen->findChildren<QLabel *>()) {
            if (label->text() == seenPrompt)
                promptFocusable = QAccessible::queryAccessibleInterface(label)->state().focusable;
        }
        seenIcon = seen->icon();
        format = seen->textFormat();
        buttons = int(seen->buttons().size());
        modal = seen->windowModality() == Qt::ApplicationModal && seen->parent() == m_window.get();
        const Qt::WindowFlags flags = seen->windowFlags();
        closable =
            !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
        // Through the window, as the desktop would deliver it, so that modality applies.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          control<QPushButton>(u"clear"_s)->geometry().center());
        whileOpen = fieldTexts();
        if (dismissal == u"OK")
            seen->button(QMessageBox::Ok)->click();
        else if (dismissal == u"Escape")
            QTest::keyClick(seen, Qt::Key_Escape);
        else
            seen->close(); // what the close button in its title bar does
    });
    // A box that would not close is closed here, so that the test fails instead of hanging.
    bool stuck = false;
    QTimer::singleShot(2000, this, [&] {
        if (seen && seen->isVisible()) {
            stuck = true;
            seen->done(0);
        }
    });
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);

    QVERIFY(!seenTitle.isEmpty());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenPrompt, prompt);
    QVERIFY(!promptFocusable);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(seenIcon, informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QVERIFY(closable);
    QVERIFY2(!stuck, qPrintable(dismissal + u" left the box open"_s));
    QCOMPARE(whileOpen, before);
    QCOMPARE(fieldTexts(), before);
    QVERIFY(!QApplication::activeModalWidget());
}

// Each box shows its own title, prompt and icon, whatever box came before it. A closed box
// stays until the window goes: screen readers ask about it after it has closed.
void TestFormIngot::messageBoxesInTurn()
{
    QStringList seen;
    QPointer<QMessageBox> first;
    for (const QString &button : {u"About"_s, u"Berechnen"_s, u"About"_s}) {
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!first)
                first = box;
            seen.append(box->windowTitle() + u": "_s + box->text()
                        + (box->icon() == QMessageBox::Information ? u" (i)"_s : u""_s));
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    const QString about =
        u"Version 1.1: Written by tallwick@example.org -- https://tallwick.example.org (i)"_s;
    QCOMPARE(seen,
             QStringList({about, u"Error: Please enter Price and Amount of Ingots."_s, about}));
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    m_window.reset();
    QVERIFY(!first);
}

QTEST_MAIN(TestFormIngot)
#include "tst_FormIngot.moc"
