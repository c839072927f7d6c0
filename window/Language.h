#pragma once

#include <QString>
#include <QStringList>

// The language of the program's words: the first of the user's interface languages that the
// program has a translation for, else English, the language its words are written in. Numbers
// are none of its business: they follow the user's number format whatever the words are in.
namespace Language {

// The name of the translation ("de", "pt_BR") for the first of uiLanguages that has one among
// translations, or an empty name for English: English comes first, or no language has one.
QString chosen(const QStringList &uiLanguages, const QStringList &translations);

// The translations the program carries, by name.
QStringList translations();

// Where Qt's own translations are: Qt's folder for them, and one beside the program, where a
// Windows release carries them.
QStringList qtTranslationFolders();

// Puts the program's words, and Qt's own, in the language chosen for uiLanguages, and lays the
// application out right to left where that language is written so. Qt's words come from the
// first of qtFolders that has Qt's file for the language, else from the program's own file of
// them where Qt has none. Returns the translation's name, or an empty name for English (also
// where the program's translation cannot be read).
QString install(const QStringList &uiLanguages,
                const QStringList &qtFolders = qtTranslationFolders());

} // namespace Language
