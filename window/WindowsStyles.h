#pragma once

class QWidget;

// Mends what Qt's two Windows styles do to the window's controls, each where that style is in
// use (Windows 10 and 11 pick one each); does nothing under any other style. Call once the
// window's controls exist.
void adjustToWindowsStyles(QWidget *window);
