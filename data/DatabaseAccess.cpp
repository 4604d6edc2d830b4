#include "data/DatabaseAccess.h"

#include "data/DatabaseError.h"
#include "data/DatabasePassword.h"
#include "data/Messages.h"
#include "engine/MGlobal.h"

#include <atomic>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::atomic<std::chrono::milliseconds::rep> gBusyTimeoutMs{
    Database::kDefaultBusyTimeout.count()};


} // namespace

std::string JoinPath(const std::string& sFolder, std::string_view sName)
{
    std::string path = sFolder;
    path += kPathSeparator;
    path += sName;
    return path;
}

std::string DatabaseFilePath(const std::string& sFolder)
{
    return JoinPath(sFolder, kDatabaseFileName);
}

bool OrdinaryFileExists(const std::string& sPath)
{
    std::error_code ec;
    const fs::file_status status = fs::status(sPath, ec);
    // Not found (the path or one of its folders is missing) is an answer, not a failure.
    if (status.type() == fs::file_type::not_found)
        return false;
    if (ec)
        throw fs::filesystem_error("cannot look up the file", sPath, ec);
    return status.type() == fs::file_type::regular;
}

std::string UpperCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string DisplayPath(std::string_view sPath)
{
#ifdef _WIN32
    return UpperCase(sPath);
#else
    return std::string(sPath);
#endif
}

bool SameFolder(std::string_view sFolder, std::string_view sOther)
{
#ifdef _WIN32
    return UpperCase(TrimBlanks(sFolder)) == UpperCase(TrimBlanks(sOther));
#else
    const auto normal = [](std::string_view folder) {
        fs::path path = fs::path(folder).lexically_normal();
        return path.has_filename() || path == path.root_path() ? path : path.parent_path();
    };
    return normal(sFolder) == normal(sOther);
#endif
}

std::string TrimBlanks(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

void SetDatabaseBusyTimeout(std::chrono::milliseconds timeout)
{
    gBusyTimeoutMs = timeout.count();
}

std::chrono::milliseconds DatabaseBusyTimeout()
{
    return std::chrono::milliseconds(gBusyTimeoutMs.load());
}

void IsValidPath(MGlobal& g, std::int32_t lErrNumber, std::string sErrDesc, std::string sProcName,
                 Messenger& messenger)
{
    try {
        const bool sameFolder = SameFolder(g.gsDBPath, g.gsAppPath);
        const std::string current = DatabaseFilePath(g.gsDBPath);

        if (OrdinaryFileExists(current)) {
            // The file is there: the open failed for another reason (locked, damaged, wrong
            // password).
            messenger.MessageBox(std::to_string(lErrNumber) + ": " + sErrDesc, sProcName,
                                 MessageIcon::Exclamation);
            g.gbDBSwitch = false;
            return;
        }
        const UiText fatalError("DatabaseAccess", QT_TRANSLATE_NOOP("DatabaseAccess", "Fatal Error"));
        if (sameFolder) {
            messenger.MessageBox(
                UiText("DatabaseAccess",
                       QT_TRANSLATE_NOOP("DatabaseAccess",
                                         "Cannot locate the current database...\r\n%1!\r\n\r\nClosing Sevens"),
                       {DisplayPath(current)}),
                fatalError, MessageIcon::Exclamation);
            g.gbDBSwitch = false;
            return;
        }
        const std::string fallback = DatabaseFilePath(g.gsAppPath);
        if (!OrdinaryFileExists(fallback)) {
            messenger.MessageBox(UiText("DatabaseAccess",
                                        QT_TRANSLATE_NOOP("DatabaseAccess",
                                                          "Cannot locate the current database...\r\n%1!\r\n\r\n"
                                                          "or the default database...\r\n%2"),
                                        {DisplayPath(current), DisplayPath(fallback)}),
                                 sProcName, MessageIcon::Exclamation);
            messenger.MessageBox(UiText("DatabaseAccess",
                                        QT_TRANSLATE_NOOP("DatabaseAccess",
                                                          "Sevens cannot operate unless it has\r\n"
                                                          "access to the database file MoxBil.mdb!\r\n\r\nClosing Sevens.")),
                                 fatalError, MessageIcon::Exclamation);
            g.gbDBSwitch = false;
            return;
        }
        // The program folder's database will be used instead. It holds other users and ids, so
        // the player is told, as when the start finds the database missing.
        messenger.MessageBox(UiText("DatabaseAccess",
                                    QT_TRANSLATE_NOOP("DatabaseAccess",
                                                      "Cannot locate the current database...\r\n%1!\r\n\r\n"
                                                      "Switching to the default database...\r\n%2"),
                                    {DisplayPath(current), DisplayPath(fallback)}),
                             sProcName, MessageIcon::Exclamation);
        g.gbDBSwitch = true;
    } catch (const fs::filesystem_error& e) {
        messenger.MessageBox(std::to_string(e.code().value()) + ": " + e.code().message(),
                             "IsValidPath", MessageIcon::Exclamation);
        g.gbDBSwitch = false;
    }
}

bool RecoverDatabase(MGlobal& g)
{
    if (!g.gbDBSwitch)
        return false;
    g.gbDBError = false;
    g.gbDBSwitch = false;
    g.gsDBPath = g.gsAppPath;
    return true;
}

std::optional<Database> OpenGameDatabase(MGlobal& g, const std::string& sProcName,
                                         Messenger& messenger)
{
    int number = 0;
    std::string description;
    try {
        return Database(DatabaseFilePath(g.gsDBPath), GameDatabasePassword(),
                        OpenMode::ExistingReadWrite, DatabaseBusyTimeout());
    } catch (const DatabaseError& e) {
        number = e.number();
        description = e.description();
    }
    IsValidPath(g, number, description, sProcName, messenger);
    g.gbDBError = true;
    return std::nullopt;
}
