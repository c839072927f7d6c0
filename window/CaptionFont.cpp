#include "CaptionFont.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

constexpr qreal sizeStep = 0.5;
// QLineEdit keeps this many pixels clear on each side of its text, inside its contents, and
// scrolls its text once the cursor after the last character would not fit beside it.
constexpr int lineEditMargin = 2;
constexpr int cursorWidth = 1;

bool allFit(const QFont &font, const QList<QWidget *> &controls)
{
    return std::ranges::all_of(controls,
                               [&](const QWidget *control) { return captionFits(font, control); });
}

} // namespace

QRect textRoom(const QWidget *control)
{
    QStyle *style = control->style();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QMargins margins = box->textMargins();
        return style->subElementRect(QStyle::SE_LineEditContents, &option, box)
            .adjusted(margins.left() + lineEditMargin, 0,
                      -margins.right() - lineEditMargin - cursorWidth, 0);
    }
    return control->contentsRect();
}

int textRoomWidth(const QWidget *control)
{
    return textRoom(control).width();
}

bool captionFits(const QFont &font, const QWidget *control)
{
    // Labels, text boxes and buttons all show their "text" property.
    const QString text = control->property("text").toString();
    const QFontMetrics metrics(font);
    const QRect room = textRoom(control);
    if (metrics.horizontalAdvance(text) > room.width())
        return false;
    // A text box holds a number, and a line of its own height.
    if (text.isEmpty() || qobject_cast<const QLineEdit *>(control))
        return true;
    // Centred on its line in the room, as the styles draw it, and smoothed into a pixel more
    // above and below, it must lie inside the control and the window. (The styles' padding
    // above and below may be drawn over: Fusion's and Windows' are taller than the captions.)
    QRect shown = control->rect();
    if (const QWidget *parent = control->parentWidget())
        shown &= QRect(control->mapFromParent(QPoint()), parent->size());
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline).adjusted(0, -1, 0, 1);
    return ink.top() >= shown.top() && ink.bottom() <= shown.bottom();
}

QFont captionFont(QFont font, const QList<QWidget *> &controls)
{
    if (font.pointSizeF() <= 0) // sized in pixels: leave it as the desktop set it
        return font;
    while (!allFit(font, controls) && font.pointSizeF() - sizeStep >= readableCaptionSize)
        font.setPointSizeF(font.pointSizeF() - sizeStep);
    return font;
}
