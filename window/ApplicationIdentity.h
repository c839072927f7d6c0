#pragma once

class QIcon;

// Gives the running program its name, version, desktop entry and icon, so that the desktop
// shows the window as Tallwick's. Call once, after the QApplication exists.
void setApplicationIdentity();

// The program's icon for a screen of the given colour depth in bits: the picture drawn for 256
// colours on a screen of 8 bits or fewer, else true colour at 32 and 64 pixels.
QIcon applicationIcon(int screenDepth);
