#pragma once

// Whether the window has a desktop session to open in. Where it has none, says so in one line
// on standard error. Qt would abort there with a core dump and a hint to reinstall.
bool desktopSessionFound(int argc, char *argv[]);
