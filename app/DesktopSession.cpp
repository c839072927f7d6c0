#include "DesktopSession.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// On X11 and Wayland desktops the session is named by DISPLAY or WAYLAND_DISPLAY. A Qt platform
// chosen by the user (offscreen, vnc, ...) needs neither, and is left to Qt.
bool desktopSessionFound(int argc, char *argv[])
{
    const auto isSet = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform"
            || argument.starts_with("-platform=") || argument.starts_with("--platform="))
            return true;
    }
    std::fputs("tallwick: Tallwick is a desktop program and needs a desktop session, but neither "
               "DISPLAY nor WAYLAND_DISPLAY is set\n",
               stderr);
    return false;
}
