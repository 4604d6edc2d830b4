#include "shell/ProgramFolder.h"

#include "data/DatabaseAccess.h"
#include "data/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kShippedFiles[] = {kDatabaseFileName, kSettingsFileName};

std::string WithoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Where an installed copy finds a file it ships: beside the program, or in the shared data
// folder of its installation prefix.
std::optional<fs::path> ShippedFile(const fs::path& exeFolder, const char* name)
{
    for (const fs::path& candidate :
         {exeFolder / name, (exeFolder / SEVENS_SHIPPED_FROM_BINDIR / name).lexically_normal()}) {
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

// Copies shipped to target under a passing name first, so that a copy cut short (a full disk)
// never leaves a damaged file that a later start would take for the player's own. The copy
// belongs to the player, readable and writable, whatever the shipped file's permissions were.
std::optional<UiText> Seed(const fs::path& shipped, const fs::path& target)
{
    fs::path partial = target;
    partial += ".part" + std::to_string(::getpid());
    std::error_code ec;
    const fs::perms playersOwn = fs::perms::owner_read | fs::perms::owner_write;
    if (fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, ec))
        fs::permissions(partial, playersOwn, fs::perm_options::replace, ec);
    if (!ec)
        fs::rename(partial, target, ec);
    if (!ec)
        return std::nullopt;
    std::error_code ignored;
    fs::remove(partial, ignored);
    return UiText("ProgramFolder", QT_TRANSLATE_NOOP("ProgramFolder", "Cannot copy %1 to %2: %3."),
                  {shipped.string(), target.string(), ec.message()});
}

ProgramFolderResult Failure(UiText error)
{
    return {{}, std::move(error)};
}

} // namespace

ProgramFolderResult ProgramFolderFor(const std::string& exeFolder, const std::string& userFolder)
{
    const fs::path exe(exeFolder);
    std::error_code ec;
    if (::access(exeFolder.c_str(), W_OK) == 0 && fs::exists(exe / kDatabaseFileName, ec))
        return {WithoutTrailingSeparator(exeFolder), {}};

    if (userFolder.empty())
        return Failure(UiText("ProgramFolder",
                              QT_TRANSLATE_NOOP("ProgramFolder", "Cannot keep the game's settings and database: "
                                                                 "the system names no data folder for this user.")));
    const fs::path user(userFolder);
    // Also fails, "Not a directory", when a file has the folder's name.
    fs::create_directories(user, ec);
    if (ec)
        return Failure(UiText("ProgramFolder",
                              QT_TRANSLATE_NOOP("ProgramFolder",
                                                "Cannot create the folder %1 for the game's settings and database: %2."),
                              {userFolder, ec.message()}));
    for (const char* name : kShippedFiles) {
        const fs::path target = user / name;
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        if (const std::optional<fs::path> shipped = ShippedFile(exe, name)) {
            if (std::optional<UiText> error = Seed(*shipped, target))
                return Failure(std::move(*error));
        }
    }
    return {WithoutTrailingSeparator(userFolder), {}};
}

ProgramFolderResult ProgramFolder()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ProgramFolderFor(QDir::toNativeSeparators(exeFolder).toStdString(),
                            QDir::toNativeSeparators(userFolder).toStdString());
}
