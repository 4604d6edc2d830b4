#include "shell/Preferences.h"

#include <QSettings>

namespace {

// One store for the program wherever it is installed: the desktop's user settings folder
// (XDG_CONFIG_HOME), under the program's own name.
QSettings Store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("MoxBil"),
                     QStringLiteral("Sevens"));
}

constexpr auto kGeometry = "window/geometry";
constexpr auto kFullScreen = "window/fullScreen";
constexpr auto kFourColours = "table/fourColourDeck";

} // namespace

Preferences LoadPreferences()
{
    const QSettings store = Store();
    Preferences p;
    p.windowGeometry = store.value(kGeometry).toByteArray();
    p.fullScreen = store.value(kFullScreen, false).toBool();
    p.fourColourDeck = store.value(kFourColours, false).toBool();
    return p;
}

void SavePreferences(const Preferences& preferences)
{
    QSettings store = Store();
    store.setValue(kGeometry, preferences.windowGeometry);
    store.setValue(kFullScreen, preferences.fullScreen);
    store.setValue(kFourColours, preferences.fourColourDeck);
}
