#pragma once

class QWidget;

// Shows the program's one window as the platform has windows shown.
void showWindow(QWidget &window);
