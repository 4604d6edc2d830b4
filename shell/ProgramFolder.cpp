#include "shell/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr char kDatabaseName[] = "MoxBil.mdb";
}

std::string ProgramFolder()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeFolder).isWritable()) {
        return QDir::toNativeSeparators(exeFolder).toStdString();
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    const QString database = QDir(userFolder).filePath(kDatabaseName);
    if (!QFileInfo::exists(database)) {
        QFile::copy(QDir(exeFolder).filePath(kDatabaseName), database);
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    }
    return QDir::toNativeSeparators(userFolder).toStdString();
}
