#include "ShowWindow.h"

#include "WebAccessibility.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// In a browser the page is the desktop and its tab the title bar. Qt's wasm platform (Qt 6.8.2)
// shows every window that show() is asked for over the whole page, which would stretch the
// fixed-size window; it is shown as it is instead, at the page's top left, without a title bar
// of Qt's own (whose close button would leave an empty page). And as the window first becomes
// active there, Qt moves the focus one control on from where the window put it (to the amount
// box); it goes back to where the window put it.
void showWindow(QWidget &window)
{
    const QPointer<QWidget> first = window.focusWidget();
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &window,
        [first] {
            QTimer::singleShot(0, first, [first] { first->setFocus(Qt::ActiveWindowFocusReason); });
        },
        Qt::SingleShotConnection);
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.move(0, 0);
    window.setVisible(true);
    installWebAccessibility(&window);
}
