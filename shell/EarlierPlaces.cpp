#include "shell/EarlierPlaces.h"

#include "shell/Preferences.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string MoveEarlierPlace(const std::string& earlier, const std::string& now)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(earlier, ec)) || fs::exists(fs::symlink_status(now, ec)))
        return {};
    fs::create_directories(fs::path(now).parent_path(), ec);
    if (!ec)
        fs::rename(earlier, now, ec);
    if (!ec)
        return {};
    return "Cannot move " + earlier + " to " + now + ": " + ec.message() + ".";
}

void MoveEarlierPlaces()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (data.isEmpty() || config.isEmpty())
        return;
    const std::string moves[][2] = {
        {QDir(data).filePath(QStringLiteral("MoxBilSevens")).toStdString(),
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()},
        {QDir(config).filePath(QStringLiteral("MoxBil/Sevens.ini")).toStdString(), PreferencesFile().toStdString()},
    };
    for (const auto& [earlier, now] : moves) {
        if (const std::string error = MoveEarlierPlace(earlier, now); !error.empty())
            qWarning("%s", error.c_str());
    }
}
