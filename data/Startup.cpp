#include "data/Startup.h"

#include "data/DatabaseAccess.h"
#include "data/Messages.h"
#include "data/SettingsFile.h"
#include "engine/MGlobal.h"

#include <filesystem>
#include <string>

namespace {

constexpr const char* kCrLf = "\r\n";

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
    messenger.MessageBox(settings + " not found!" + kCrLf + "Loading SEVENS using defaults.",
                         "The Sevens Game", MessageIcon::Exclamation);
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
    const std::string missing =
        std::string("Unable to locate database file...") + kCrLf + DisplayPath(current) + "!" + kCrLf + kCrLf;
    if (SameFolder(g.gsDBPath, g.gsAppPath)) {
        messenger.MessageBox(missing + "Closing Sevens.", "Fatal Error", MessageIcon::Exclamation);
        return false;
    }
    if (!ExistsForStart(fallback)) {
        messenger.MessageBox(missing + "or application database file..." + kCrLf +
                                 DisplayPath(fallback) + ".",
                             "Database Path", MessageIcon::Exclamation);
        messenger.MessageBox("Closing Sevens.", "Fatal Error", MessageIcon::Exclamation);
        return false;
    }
    messenger.MessageBox(missing + "Switching to database file..." + kCrLf + DisplayPath(fallback) + ".",
                         "Database Path", MessageIcon::Exclamation);
    g.gsDBPath = g.gsAppPath;
    return true;
}
