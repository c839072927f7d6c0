#include "WindowsStyles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QWidget>
#include <qdrawutil.h>

using namespace Qt::StringLiterals;

// Measured with Qt 6.8.2, the Qt of the Windows release, under Wine 10 told it is Windows 10
// (the windowsvista style) or Windows 11 (windows11), light and dark.
//
// windows11 draws a heading's plain box frame as an outline rounded by 4 pixels in a fixed
// grey, not in the heading's text colour, around a fill that stays square: the outline stood
// at 2.0:1 against the orange on a light desktop and 1.1:1 on a dark one, and the orange
// showed outside its corners. And it turns every button's own background off, so a heading
// under a button's rounded corner showed through it. Under that style the program's style
// becomes one that draws a plain box square in the widget's text colour (as every other style
// of Qt does) and lets a widget that paints its own background keep it. Everything else is the
// windows11 style's own, and it follows the desktop from light to dark as that style does.
//
// windowsvista draws a text box square, from the theme's pictures; a box that paints its own
// background first there shows its frame's left line one pixel inside the Amount box, where
// the price box covers the box's own. Its boxes go without one.
//
// Both can go when Qt's styles draw these as every other style does.

namespace {

class SquareFrames final : public QProxyStyle {
public:
    using QProxyStyle::polish;

    SquareFrames()
        : QProxyStyle(QStyleFactory::create(u"windows11"_s))
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::Box
            && !(frame->state & (State_Sunken | State_Raised))) {
            const auto role = widget ? widget->foregroundRole() : QPalette::WindowText;
            qDrawPlainRect(painter, frame->rect, frame->palette.color(role), frame->lineWidth);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void polish(QWidget *widget) override
    {
        const bool ownBackground = widget->autoFillBackground();
        QProxyStyle::polish(widget);
        widget->setAutoFillBackground(ownBackground);
    }
};

} // namespace

void adjustToWindowsStyles(QWidget *window)
{
    const QString style = QApplication::style()->name();
    if (style == u"windows11"_s) {
        QApplication::setStyle(new SquareFrames);
    } else if (style == u"windowsvista"_s) {
        for (QLineEdit *box : window->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
            box->setAutoFillBackground(false);
    }
}
