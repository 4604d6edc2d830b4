// MOX BIL! Sevens: the program's entry.

#include "engine/MGlobal.h"
#include "resources/Resources.h"
#include "shell/FSevens.h"
#include "shell/ProgramFolder.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MoxBilSevens"));
    QApplication::setWindowIcon(QIcon(kAppIconPath));

    MGlobal g;
    const QSize screen = QApplication::primaryScreen()->size();
    g.gbScreen640 = screen == QSize(640, 480);
    const ProgramFolderResult folder = ProgramFolder();
    if (folder.folder.empty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Error Loading Program"), QString::fromStdString(folder.error));
        return 1;
    }
    g.gsAppPath = folder.folder;

    FSevens window(g);
    if (!window.Load()) {
        return 1;
    }
    window.show();
    return QApplication::exec();
}
