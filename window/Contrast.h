#pragma once

#include <QColor>

// The colour to draw text in on a background: the preferred one where it reaches a contrast
// of 4.5:1 by the WCAG 2 formula, the least that WCAG asks of text; else black or white,
// whichever stands out more. The desktop's own text colour is kept wherever it can be read.
QColor readableTextColour(const QColor &preferred, const QColor &background);
