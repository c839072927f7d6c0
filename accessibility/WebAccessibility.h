#pragma once

class QWidget;

// In a browser: tells the page's accessibility tree, which a browser's screen reader reads,
// what the window shows and where its focus is. Call once the window is shown.
void installWebAccessibility(QWidget *window);
