#pragma once
// The player's choices that sevens.ini does not hold: the window's size and place, full screen,
// the four-colour deck and the language. They live in the desktop's own settings store (QSettings), so the
// settings file keeps exactly its eight lines and other copies of the program read it unchanged.

#include <QByteArray>
#include <QString>

struct Preferences {
    // QWidget::saveGeometry() of the main window in its normal (not full-screen) state; empty
    // until the first run ends.
    QByteArray windowGeometry;
    bool fullScreen = false;
    // Diamonds blue and Clubs green, so the four suits differ by colour as well as by shape.
    bool fourColourDeck = false;
    // The language chosen in the Options menu: a translation's code, "en", or empty for the
    // desktop's own.
    QString language;
};

// What was stored, or the defaults for anything missing or unreadable.
Preferences LoadPreferences();
void SavePreferences(const Preferences& preferences);

// The file they are kept in: preferences.ini in the desktop's settings folder for the program
// (XDG_CONFIG_HOME/moxbil-sevens).
QString PreferencesFile();
