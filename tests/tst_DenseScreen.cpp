#include "ApplicationIdentity.h"
#include "CaptionFont.h"
#include "FormIngot.h"
#include "WindowsDesktop.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <cstdlib>

using namespace Qt::StringLiterals;

// The window on a denser screen than the usual 96 dpi (run with QT_SCALE_FACTOR set: 1.25, 1.5,
// 1.75, 2): the same physical size, every control scaled, captions still whole and a sharp
// icon picture for the scale.
class TestDenseScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scaledPixels();
    void captionsFit();
    void sharpIcon();

private:
    FormIngot m_window;
    const qreal m_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
};

void TestDenseScreen::initTestCase()
{
    verifyWindowsDesktop();
    setApplicationIdentity();
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QVERIFY2(m_scale > 1, "run with QT_SCALE_FACTOR set above 1");
    QCOMPARE(m_window.windowHandle()->devicePixelRatio(), m_scale);
}

// Points in the window's own pixels at 96 dpi, placed on the dense screen's pixels.
void TestDenseScreen::scaledPixels()
{
    const QImage image = m_window.grab().toImage();
    QCOMPARE(image.size(), (QSizeF(145, 119) * m_scale).toSize());

    const auto at = [&](qreal x, qreal y) { return QPointF(x * m_scale, y * m_scale).toPoint(); };
    const QColor heading(0xFF, 0xC0, 0x80);
    for (const QPoint inside : {at(2, 2), at(142, 3), at(2, 45), at(78, 78)})
        QCOMPARE(image.pixelColor(inside), heading);
    QVERIFY(image.pixelColor(QPoint(0, 0)) != heading); // the heading's border
    QCOMPARE(image.pixelColor(at(40, 101.5)), m_window.palette().color(QPalette::Window));
}

void TestDenseScreen::captionsFit()
{
    for (const QWidget *widget : m_window.findChildren<QWidget *>()) {
        const QString text = widget->property("text").toString();
        QVERIFY2(widget->fontMetrics().horizontalAdvance(text) <= textRoomWidth(widget),
                 qPrintable(widget->objectName()));
    }
}

// The icon is drawn from the 64-pixel picture, never blown up from the 32-pixel one: what is
// shown is nearer to the larger picture brought to its size than to the smaller one.
void TestDenseScreen::sharpIcon()
{
    QImage shown = m_window.windowIcon().pixmap(QSize(32, 32), m_scale).toImage();
    shown.setDevicePixelRatio(1);
    const QSize size = (QSizeF(32, 32) * m_scale).toSize();
    QCOMPARE(shown.size(), size);

    const auto distance = [&](const QString &picture) {
        const QImage drawn = QImage(picture)
                                 .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage seen = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        qint64 sum = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = seen.pixel(x, y), b = drawn.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                       + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        return double(sum) / (size.width() * size.height());
    };
    const double fromLarger = distance(u":/icons/tallwick-64.png"_s);
    const double fromSmaller = distance(u":/icons/tallwick-32.png"_s);
    QVERIFY2(fromLarger < fromSmaller,
             qPrintable(u"%1 from the 64-pixel picture, %2 from the 32-pixel one"_s.arg(fromLarger)
                            .arg(fromSmaller)));
}

QTEST_MAIN(TestDenseScreen)
#include "tst_DenseScreen.moc"
