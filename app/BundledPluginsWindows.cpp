#include "BundledPlugins.h"

#include <QtGlobal>

// On Windows the program ships its own Qt, plugins beside the program. Another Qt program may
// have left its own plugin folders in the user's environment; Qt would look there first, load
// plugins built for another Qt, and stop with "no Qt platform plugin could be initialized".
void useBundledPluginsOnly()
{
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
}
