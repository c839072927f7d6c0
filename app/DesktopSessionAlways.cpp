#include "DesktopSession.h"

// Windows and macOS always have a desktop for a program the user starts.
bool desktopSessionFound(int, char *[])
{
    return true;
}
