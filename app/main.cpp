/*
 * Starts the program: returns 1 without a window when desktopSessionFound refuses the arguments;
 * otherwise it sets up the application, its identity and its language, then shows a FormIngot and
 * runs the event loop until it ends.
 */
#include "ApplicationIdentity.h"
#include "BundledPlugins.h"
#include "DesktopSession.h"
#include "FontWarmUp.h"
#include "FormIngot.h"
#include "Language.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    if (!desktopSessionFound(argc, argv))
        return 1;
    useBundledPluginsOnly();
    // The font warm-up starts before the QApplication exists and is finished only after the
    // language is installed.
    FontWarmUp fonts;
    QApplication app(argc, argv);
    setApplicationIdentity();
    Language::install(QLocale::system().uiLanguages());
    fonts.finish();
    FormIngot window;
    window.show();
    return QApplication::exec();
}
