#pragma once

#include <QtGlobal>

// The page's own words, besides the window's and the cost sheet's: English, the source texts
// of the translations (context "Page"), listed here for lupdate to gather. The site takes their
// translations from the translation files when it is made.
inline constexpr const char *pageWords[] = {
    QT_TRANSLATE_NOOP("Page", "OK"),
    QT_TRANSLATE_NOOP("Page", "Tallwick's calculations could not start in this browser: %1"),
};
