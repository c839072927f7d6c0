#pragma once

// Makes Qt tell screen readers where the focus is at the moment it joins the accessibility
// bus, for a window that took the focus before that. Call once the QApplication exists;
// calling it again does nothing.
void installFocusOnActivation();
