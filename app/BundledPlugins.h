#pragma once

// Makes Qt load its platform and style plugins from where the program's own Qt keeps them and
// nowhere else. Call before the QApplication is made.
void useBundledPluginsOnly();
