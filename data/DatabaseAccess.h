#pragma once
// Where the game database is, how every routine opens it, and what a failed open means.
//
// Each routine opens the database, does its work and closes it again. A failed open is handed
// to IsValidPath, which tells the user what went wrong, and raises gbDBError; the main window
// then calls RecoverDatabase.

#include "data/Database.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct MGlobal;
class Messenger;

inline constexpr char kDatabaseFileName[] = "MoxBil.mdb";

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// folder + separator + name, plain concatenation (the folder has no trailing separator).
std::string JoinPath(const std::string& sFolder, std::string_view sName);

// The database file in a folder: folder + "/MoxBil.mdb".
std::string DatabaseFilePath(const std::string& sFolder);

// True when sPath names an ordinary file (a folder or other special file counts as missing).
// Throws std::filesystem::filesystem_error when the look-up itself fails.
bool OrdinaryFileExists(const std::string& sPath);

// ASCII upper case, as the program compares paths.
std::string UpperCase(std::string_view s);
// A path as the messages show it: upper case where the file system ignores case (the way the
// program always showed it there), and as it is where case tells two files apart, so that the
// message names the file that was looked for.
std::string DisplayPath(std::string_view sPath);
// True when the two folders are the same as the file system tells folders apart: ignoring
// letter case and surrounding blanks where it does (Windows), exactly as written, but for a
// trailing separator and "." steps, where it does not.
bool SameFolder(std::string_view sFolder, std::string_view sOther);
// Without the surrounding blanks.
std::string TrimBlanks(std::string_view s);

// How long an open or a write waits for another running copy of the game to let go of the
// file before it fails with "database is locked". The default is a few seconds.
void SetDatabaseBusyTimeout(std::chrono::milliseconds timeout);
std::chrono::milliseconds DatabaseBusyTimeout();

// Decides what a failed open means and tells the user: the error itself when the file is
// there, "Closing Sevens" when it is missing, and prepares the switch to the program folder's
// database (gbDBSwitch), saying so, when only that one exists.
void IsValidPath(MGlobal& g, std::int32_t lErrNumber, std::string sErrDesc, std::string sProcName,
                 Messenger& messenger);

// After a routine left gbDBError set. When the switch to the program folder's database was
// prepared, clears both flags, points gsDBPath at the program folder and returns true: the
// caller shows the player dialog again (ChangeUser(True)). Otherwise returns false: the caller
// ends the program at once, saving nothing.
bool RecoverDatabase(MGlobal& g);

// Opens the database at gsDBPath for the routine sProcName. On failure calls IsValidPath,
// raises gbDBError and returns nothing.
std::optional<Database> OpenGameDatabase(MGlobal& g, const std::string& sProcName,
                                         Messenger& messenger);
