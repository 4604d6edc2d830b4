#pragma once
// The settings file sevens.ini in the program's folder: eight lines, each "key=value" and
// ending in CR LF, read when the main window loads and written whole when it closes.

#include <string>
#include <vector>

struct MGlobal;
class Messenger;

inline constexpr char kSettingsFileName[] = "sevens.ini";

// The program folder's settings file.
std::string SettingsFilePath(const MGlobal& g);

// Reads the settings file sFName into g: user_id, db_path ("APPPATH" is the program folder),
// soundon, animspd (x 1000) and animals. A key is the first seven characters of a line, the
// value what follows the first "=", without surrounding blanks; the last of several lines
// with one key wins; missing keys leave their setting alone. A value that does not fit its
// setting beeps and shows the error (title "Ini File"), and the setting keeps its old value.
// The sound and animals menu entries follow gbSoundOn and gbAnimalsOn: the window sets them.
void Ini_Load(MGlobal& g, const std::string& sFName, Messenger& messenger);

// Writes the settings file in the program folder, replacing the old one whole. A failure beeps
// and shows the error (title "Ini Save Error"); the old file is then left as it was.
void Ini_Save(const MGlobal& g, bool bMaximised, Messenger& messenger);

// Whether this start may offer the desktop shortcut: only for a program installed in one of
// its standard folders (installFolders), with a settings file there whose copylnk lines (if any)
// say exactly "TRUE". Errors show their description (title "Ini File") and give false.
bool GetCopyLinkSetting(const MGlobal& g, const std::vector<std::string>& installFolders, Messenger& messenger);

// True when the program folder is one of the install folders, letter case aside.
bool IsShortcutOfferFolder(const std::string& sAppPath, const std::vector<std::string>& installFolders);

// The copylnk setting of the file sFName: true unless the file is missing or a copylnk line
// (key compared in upper case) says anything but exactly "TRUE".
bool ReadCopyLinkSetting(const std::string& sFName, Messenger& messenger);
