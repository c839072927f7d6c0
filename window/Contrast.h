#pragma once

#include <QColor>

// The contrast of two colours by the WCAG 2 formula: from 1 (none) to 21 (black on white).
double contrastRatio(const QColor &one, const QColor &other);

// The colour to draw text in on a background: the preferred one where it reaches 4.5:1, the
// least that WCAG asks of text; else black or white, whichever stands out more. The desktop's
// own text colour is kept wherever it can be read.
QColor readableTextColour(const QColor &preferred, const QColor &background);
