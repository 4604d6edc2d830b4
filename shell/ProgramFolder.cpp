#include "shell/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr char kDatabaseName[] = "MoxBil.mdb";
}

ProgramFolderResult ProgramFolder()
{
    const QString exeFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeFolder).isWritable() && QFileInfo::exists(QDir(exeFolder).filePath(kDatabaseName))) {
        return {QDir::toNativeSeparators(exeFolder).toStdString(), {}};
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    const QString database = QDir(userFolder).filePath(kDatabaseName);
    if (!QFileInfo::exists(database)) {
        // The installed database lies beside the program or in the shared data folder.
        for (const QString& shipped : {QDir(exeFolder).filePath(kDatabaseName),
                                       QDir(exeFolder).filePath(QStringLiteral("../share/moxbil-sevens/%1").arg(kDatabaseName))}) {
            if (QFile::copy(shipped, database)) {
                QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
                break;
            }
        }
    }
    return {QDir::toNativeSeparators(userFolder).toStdString(), {}};
}
