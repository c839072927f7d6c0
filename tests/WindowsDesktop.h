#pragma once

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

// Under Wine the window tests run again as Windows 11 and with a dark theme
// (dist/windows/wine-run.sh sets TALLWICK_WINDOWS_VERSION and TALLWICK_WINDOWS_THEME). A run
// that did not get the Windows it asked for would prove nothing: Qt must have chosen that
// version's style (beneath the window's own adjustments to it), and on Windows 11 the theme's
// palette (Windows 10's style keeps a light one).
inline void verifyWindowsDesktop()
{
    using namespace Qt::StringLiterals;
    const QString version = qEnvironmentVariable("TALLWICK_WINDOWS_VERSION");
    if (version.isEmpty())
        return;
    const QStyle *style = QApplication::style();
    if (const auto *adjusted = qobject_cast<const QProxyStyle *>(style))
        style = adjusted->baseStyle();
    QCOMPARE(style->name(), version == u"windows11"_s ? u"windows11"_s : u"windowsvista"_s);
    if (version == u"windows11"_s) {
        const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
        QCOMPARE(dark, qEnvironmentVariable("TALLWICK_WINDOWS_THEME") == u"dark"_s);
    }
}
