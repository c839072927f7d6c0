#pragma once

// Makes screen readers see every QLineEdit through LineEditAccessible instead of Qt's own
// interface, and lets a box entered with Tab select its text only once the focus is told.
// Call once the QApplication exists; calling it again does nothing.
void installLineEditAccessible();
