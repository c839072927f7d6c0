#include "Language.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QString resourceFolder = u":/i18n"_s;
const QString ownPrefix = u"tallwick_"_s;

} // namespace

QString Language::chosen(const QStringList &uiLanguages, const QStringList &translations)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QLocale wanted(uiLanguage);
        if (wanted.language() == QLocale::English)
            return {};
        if (wanted.language() == QLocale::C) // "C", "POSIX", or a name no locale has
            continue;
        // Portuguese from Portugal reads the Brazilian words, Chinese written in traditional
        // characters does not read the simplified ones.
        for (const QString &name : translations) {
            const QLocale offered(name);
            if (offered.language() == wanted.language() && offered.script() == wanted.script())
                return name;
        }
    }
    return {};
}

QStringList Language::translations()
{
    QStringList names;
    const QStringList files = QDir(resourceFolder).entryList({ownPrefix + u"*.qm"_s});
    for (const QString &file : files)
        names.append(file.mid(ownPrefix.size()).chopped(3));
    return names;
}

QStringList Language::qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + u"/translations"_s};
}

QString Language::install(const QStringList &uiLanguages, const QStringList &qtFolders)
{
    const QString name = chosen(uiLanguages, translations());
    if (name.isEmpty())
        return {};
    auto *own = new QTranslator(qApp);
    if (!own->load(ownPrefix + name, resourceFolder)) {
        delete own;
        return {};
    }
    auto *qt = new QTranslator(qApp);
    const auto loaded = [&] {
        for (const QString &folder : qtFolders) {
            if (qt->load(u"qtbase_"_s + name, folder))
                return true;
        }
        return qt->load(u"qt_"_s + name, resourceFolder);
    };
    if (loaded())
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    // Set here, not left to Qt: Qt takes the direction from its own translations, which a
    // system may not have installed.
    QGuiApplication::setLayoutDirection(QLocale(name).textDirection());
    return name;
}
