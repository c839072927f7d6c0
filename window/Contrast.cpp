/*
 * Chooses a text colour by the WCAG 2 contrast ratio. Each colour's sRGB channels are linearised
 * and weighted into a relative luminance, and two luminances give a ratio. The preferred colour is
 * kept if it reaches 4.5.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double readableContrast = 4.5;

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
           + 0.0722 * linear(rgb.blueF());
}

// From 1 (none) to 21 (black on white).
double contrastRatio(const QColor &one, const QColor &other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    // The 0.05 offsets keep black from dividing by zero: white on black gives 1.05 / 0.05.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QColor readableTextColour(const QColor &preferred, const QColor &background)
{
    if (contrastRatio(preferred, background) >= readableContrast)
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
