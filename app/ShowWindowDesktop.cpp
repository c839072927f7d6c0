/*
 * Shows the window the way Qt shows any top-level widget, with nothing added.
 */
#include "ShowWindow.h"

#include <QWidget>

void showWindow(QWidget &window)
{
    window.show();
}
