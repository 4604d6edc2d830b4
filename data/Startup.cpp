#include "data/Startup.h"

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "data/SettingsFile.h"
#include "engine/MGlobal.h"

#include <filesystem>
#include <string>

namespace {


bool ExistsForStart(const std::string& sPath)
{
    try {
        return OrdinaryFileExists(sPath);
    } catch (const std::filesystem::filesystem_error&) {
        return false; // a folder that cannot be looked at holds no database we could open
    }
}

} // namespace

void LoadSettingsAtStart(MGlobal& g, Messenger& messenger)
{
    const std::string settings = SettingsFilePath(g);
    if (ExistsForStart(settings)) {
        Ini_Load(g, settings, messenger);
        return;
    }
    messenger.Beep();
    messenger.MessageBox(UiText("Startup", QT_TRANSLATE_NOOP("Startup", "%1 not found!\r\nLoading SEVENS using defaults."),
                                {settings}),
                         UiText("Startup", QT_TRANSLATE_NOOP("Startup", "The Sevens Game")), MessageIcon::Exclamation);
    g.gsDBPath = g.gsAppPath;
    g.glUserID = 0;
    g.gbSoundOn = true;
    g.glAnimSpeed = 80000;
}

bool CheckDatabaseAtStart(MGlobal& g, Messenger& messenger)
{
    const std::string current = DatabaseFilePath(g.gsDBPath);
    if (ExistsForStart(current))
        return true;

    const std::string fallback = DatabaseFilePath(g.gsAppPath);
    const UiText fatalError("Startup", QT_TRANSLATE_NOOP("Startup", "Fatal Error"));
    const UiText databasePath("Startup", QT_TRANSLATE_NOOP("Startup", "Database Path"));
    if (SameFolder(g.gsDBPath, g.gsAppPath)) {
        messenger.MessageBox(
            UiText("Startup", QT_TRANSLATE_NOOP("Startup", "Unable to locate database file...\r\n%1!\r\n\r\nClosing Sevens."),
                   {DisplayPath(current)}),
            fatalError, MessageIcon::Exclamation);
        return false;
    }
    if (!ExistsForStart(fallback)) {
        messenger.MessageBox(UiText("Startup",
                                    QT_TRANSLATE_NOOP("Startup", "Unable to locate database file...\r\n%1!\r\n\r\n"
                                                                 "or application database file...\r\n%2."),
                                    {DisplayPath(current), DisplayPath(fallback)}),
                             databasePath, MessageIcon::Exclamation);
        messenger.MessageBox(UiText("Startup", QT_TRANSLATE_NOOP("Startup", "Closing Sevens.")), fatalError,
                             MessageIcon::Exclamation);
        return false;
    }
    messenger.MessageBox(UiText("Startup",
                                QT_TRANSLATE_NOOP("Startup", "Unable to locate database file...\r\n%1!\r\n\r\n"
                                                             "Switching to database file...\r\n%2."),
                                {DisplayPath(current), DisplayPath(fallback)}),
                         databasePath, MessageIcon::Exclamation);
    g.gsDBPath = g.gsAppPath;
    return true;
}
