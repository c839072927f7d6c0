#include "BundledPlugins.h"

// Where the program uses the system's Qt, its plugin folders are the user's to choose.
void useBundledPluginsOnly() {}
