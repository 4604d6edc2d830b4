#pragma once
// The languages the program speaks, and which one it speaks now. English is the program's own
// and needs no translation; the others travel inside the program as Qt resources.

#include <functional>
#include <vector>

#include <QString>

struct Language {
    QString code;    // "de", "pt_BR": the translation files' suffix
    QString ownName; // as its speakers write it: "Deutsch", "Português (Brasil)"
};

// The translations the program carries, in the order the Options menu lists them.
const std::vector<Language>& Languages();

// The language the desktop asks for, by the variables gettext reads: LANGUAGE (a list of
// choices in order) first, then the first of LC_ALL, LC_MESSAGES and LANG that is set. Empty for
// English, and when none of them names a language the program speaks.
QString DesktopLanguage(const std::function<QString(const char*)>& environment);

// The code of a carried translation that fits a locale name such as "de_AT.UTF-8" or "pt"; empty
// when none fits.
QString CarriedLanguage(const QString& localeName);

// The language to speak for the player's choice in the Options menu: the chosen one ("en" for
// English), or the desktop's when the choice is "System default" (empty).
QString LanguageForChoice(const QString& choice);

// Makes the program speak `code` (empty for English) from now on: the program's own texts and,
// where the system has them, Qt's (the buttons of a message box). Every window is told, so that the open ones change at once.
void UseLanguage(const QString& code);

// The language in use: empty for English.
QString LanguageInUse();
