/*
 * Gives each fixed location the game names its form on this platform. On Windows these are literal
 * drive paths. Elsewhere they are found through Qt's standard locations, the home folder and the
 * running program's own folder, and each is turned to native separators before it is returned as a
 * std::string.
 */
#include "platform/FixedPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// Converts to the platform's separators first, so every path built below reaches callers in one
// form.
std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

} // namespace

#ifdef _WIN32

DesktopShortcutPaths DesktopShortcut()
{
    return {"C:\\Windows\\Desktop", "MOXBI*.lnk", "C:\\WINDOWS\\DESKTOP\\MOX BIL! Sevens.LNK"};
}

std::string ShippedShortcutPath(const std::string& sAppPath) { return sAppPath + "\\MOXBIL.lnx"; }

std::string OutgoingMailFolder() { return "C:\\EMAIL\\OUT"; }

std::vector<std::string> InstallFolders() { return {"C:\\PROGRAM FILES\\MOX BIL! SEVENS", "C:\\MYPROGS\\MOXBIL"}; }

#else

namespace {
// The shortcut is named after the program's desktop entry.
constexpr char kShortcutName[] = SEVENS_APP_ID;
}

DesktopShortcutPaths DesktopShortcut()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The pattern and the target both start from kShortcutName, so the file the copy writes is one
    // the pattern matches.
    return {Native(desktop), std::string(kShortcutName) + "*.desktop",
            Native(QDir(desktop).filePath(QStringLiteral("%1.desktop").arg(QLatin1String(kShortcutName))))};
}

// The parameter is ignored here: the path comes from the running executable's folder joined with
// SEVENS_SHIPPED_FROM_BINDIR.
std::string ShippedShortcutPath(const std::string&)
{
    // An installed copy's program folder is the player's own; the shortcut stays with the
    // program's shipped files.
    return Native(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(SEVENS_SHIPPED_FROM_BINDIR "/MOXBIL.lnx")));
}

std::string OutgoingMailFolder() { return Native(QDir(QDir::homePath()).filePath(QStringLiteral("EMAIL/OUT"))); }

std::vector<std::string> InstallFolders()
{
    // A single folder, the per-user application data location that QStandardPaths reports.
    return {Native(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))};
}

#endif
