#include "shell/Preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// One store for the program wherever it is installed.
QSettings Store() { return QSettings(PreferencesFile(), QSettings::IniFormat); }

constexpr auto kGeometry = "window/geometry";
constexpr auto kFullScreen = "window/fullScreen";
constexpr auto kFourColours = "table/fourColourDeck";
constexpr auto kLanguage = "interface/language";

} // namespace

QString PreferencesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.ini");
}

Preferences LoadPreferences()
{
    const QSettings store = Store();
    Preferences p;
    p.windowGeometry = store.value(kGeometry).toByteArray();
    p.fullScreen = store.value(kFullScreen, false).toBool();
    p.fourColourDeck = store.value(kFourColours, false).toBool();
    p.language = store.value(kLanguage).toString();
    return p;
}

void SavePreferences(const Preferences& preferences)
{
    QSettings store = Store();
    store.setValue(kGeometry, preferences.windowGeometry);
    store.setValue(kFullScreen, preferences.fullScreen);
    store.setValue(kFourColours, preferences.fourColourDeck);
    store.setValue(kLanguage, preferences.language);
}
