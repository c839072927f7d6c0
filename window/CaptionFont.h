#pragma once

#include <QFont>
#include <QList>
#include <QRect>

class QWidget;

// The smallest size captions shrink to: at 7.5 points the lowercase letters of Debian's default
// font (DejaVu Sans) are 6 pixels tall at 96 dpi, at 7 points 5, as small as at 6.
inline constexpr qreal readableCaptionSize = 7.5;

// The largest size of the given font, not above its own and not below the readable size, at
// which every control's text fits inside the control. The default desktop font is often too
// wide for the window's small headings ("Amount of Ingots" in 97 pixels, "Nb de lingots" in
// French), and a cut caption is worse than a small one.
QFont captionFont(QFont font, const QList<QWidget *> &controls);

// Where a control draws its text, and its width: inside the frame, padding and margins. Text
// beyond it is cut off.
QRect textRoom(const QWidget *control);
int textRoomWidth(const QWidget *control);

// Whether a control's text is drawn whole in this font: as wide as its room at most, and for a
// caption, its marks above and below inside the control and inside the window, which cuts off
// what lies beyond it (the About button's last two pixels).
bool captionFits(const QFont &font, const QWidget *control);
