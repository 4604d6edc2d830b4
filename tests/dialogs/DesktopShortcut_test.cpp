// The desktop-shortcut offer: finding a shortcut on the desktop, copying the shipped one, and the
// window that asks, on real folders in a temporary directory.

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/DesktopShortcut.h"
#include "dialogs/FCopyIcon.h"
#include "tests/data/RecordingMessenger.h"
#include "tests/support/WidgetTestSupport.h"

namespace {

// QVERIFY returns from this helper only, so a failed open records the failure and the test goes
// on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// An unreadable or missing file gives an empty array, which compares unequal to any expected
// content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every test works on real folders inside one temporary directory, kept for the object's lifetime.
class DesktopShortcutTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString path(const QString& name) const { return QDir(mDir.path()).filePath(name); }
    // A desktop folder, a file pattern matching the copied shortcut and any renamed copy such as
    // "(2)", and the target the copy writes.
    DesktopShortcutPaths paths() const
    {
        return {path(QStringLiteral("Desktop")).toStdString(), "net.moxbil.Sevens*.desktop",
                path(QStringLiteral("Desktop/net.moxbil.Sevens.desktop")).toStdString()};
    }

private slots:
    // An empty list means no desktop folder, which counts as a shortcut being there; a list
    // holding only "" makes the folder with nothing in it.
    void desktopSearch_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no desktop folder") << QStringList{} << true;
        QTest::newRow("empty desktop") << QStringList{""} << false;
        QTest::newRow("other files only") << QStringList{"notes.txt", "sevens.desktop"} << false;
        QTest::newRow("the copied shortcut") << QStringList{"net.moxbil.Sevens.desktop"} << true;
        QTest::newRow("a renamed copy") << QStringList{"net.moxbil.Sevens (2).desktop"} << true;
    }

    void desktopSearch()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, exists);
        // The directory is rebuilt for each row, so no row sees another's files.
        QDir(mDir.path()).removeRecursively();
        QDir().mkpath(mDir.path());
        if (!files.isEmpty())
            QDir().mkpath(path(QStringLiteral("Desktop")));
        for (const QString& file : files)
            if (!file.isEmpty())
                WriteFile(path(QStringLiteral("Desktop/") + file), "x");
        QCOMPARE(DesktopLinkExists(paths()), exists);
    }

    void theSearchFindsWhatTheCopyWrites()
    {
        // Otherwise the offer would come back at every start.
        const DesktopShortcutPaths real = DesktopShortcut();
        // The written file name must match the search pattern and sit in the searched folder;
        // appending "/x" to the folder makes absolutePath return the folder itself.
        const QString written = QFileInfo(QString::fromStdString(real.target)).fileName();
        QVERIFY(QDir::match(QString::fromStdString(real.pattern), written));
        QCOMPARE(QFileInfo(QString::fromStdString(real.target)).absolutePath(),
                 QFileInfo(QString::fromStdString(real.folder) + QStringLiteral("/x")).absolutePath());
    }

    void onlyAnInstalledCopyIsInAnInstallFolder()
    {
        // An installed copy keeps its files in the player's data folder; a build tree never does.
        QCoreApplication::setApplicationName(QStringLiteral("moxbil-sevens"));
        // With this application name the only install folder is the writable app-data location,
        // never the folder the test program runs from.
        const std::vector<std::string> folders = InstallFolders();
        QCOMPARE(folders.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(folders[0]),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(std::find(folders.begin(), folders.end(), QCoreApplication::applicationDirPath().toStdString()) ==
                folders.end());
    }

    void copyTheShippedShortcut()
    {
        QDir().mkpath(path(QStringLiteral("Desktop")));
        // The shipped shortcut is looked for in the temporary directory.
        const std::string shipped = path(QStringLiteral("MOXBIL.lnx")).toStdString();
        RecordingMessenger messenger;

        // Nothing shipped: nothing happens, nothing is said.
        CopyLinkToDeskTop(shipped, paths().target, messenger);
        QVERIFY(!QFile::exists(QString::fromStdString(paths().target)));
        QVERIFY(messenger.messages.empty());

        // Copied byte for byte, replacing an older copy, and startable by the desktop.
        WriteFile(QString::fromStdString(shipped), "[Desktop Entry]\nName=one\n");
        CopyLinkToDeskTop(shipped, paths().target, messenger);
        WriteFile(QString::fromStdString(shipped), "[Desktop Entry]\nName=two\n");
        CopyLinkToDeskTop(shipped, paths().target, messenger);
        const QString target = QString::fromStdString(paths().target);
        QCOMPARE(ReadFile(target), QByteArray("[Desktop Entry]\nName=two\n"));
        QVERIFY(QFileInfo(target).isExecutable());
        QVERIFY(messenger.messages.empty());

        // A desktop folder that is gone: the failure is told with its number.
        CopyLinkToDeskTop(shipped, path(QStringLiteral("gone/x.desktop")).toStdString(), messenger);
        QCOMPARE(messenger.messages.size(), std::size_t(1));
        QCOMPARE(messenger.messages[0].text, std::string("2: No such file or directory"));
        QCOMPARE(messenger.messages[0].title, std::string("CopyLinkToDeskTop"));
    }

    void theQuestion_data()
    {
        // Button 0 is yes and 1 is no; the check box only controls whether the offer is made
        // again.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("dontAsk");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("askAgain");
        QTest::newRow("yes") << 0 << false << true << true;
        QTest::newRow("yes, don't ask") << 0 << true << true << false;
        QTest::newRow("no") << 1 << false << false << true;
        QTest::newRow("no, don't ask") << 1 << true << false << false;
    }

    void theQuestion()
    {
        QFETCH(int, button);
        QFETCH(bool, dontAsk);
        QFETCH(bool, copied);
        QFETCH(bool, askAgain);
        QDir().mkpath(path(QStringLiteral("Desktop")));
        // Removed so copied reflects this row's answer alone.
        QFile::remove(QString::fromStdString(paths().target));
        const QString shipped = path(QStringLiteral("MOXBIL.lnx"));
        WriteFile(shipped, "[Desktop Entry]\n");
        MGlobal g;
        g.gsAppPath = mDir.path().toStdString();
        // Starts true, so askAgain false shows the dialog cleared it.
        g.gbCopyLink = true;
        RecordingMessenger messenger;

        FCopyIcon dialog(g, messenger, shipped.toStdString(), paths().target);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add BIL! Seven's Icon to Desktop"));
        QCOMPARE(LabelText(dialog, "lblCopyIcon1") + " " + LabelText(dialog, "lblCopyIcon2"),
                 QStringLiteral("We couldn't find an icon for MOX BIL! Sevens on your desktop."));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkDontAsk"));
        QVERIFY(!box->isChecked());
        box->setChecked(dontAsk);
        // The button is found by object name, cmdYesNo0 or cmdYesNo1.
        dialog.findChild<QPushButton*>(QStringLiteral("cmdYesNo%1").arg(button))->click();

        QCOMPARE(g.gbCopyLink, askAgain);
        QCOMPARE(QFile::exists(QString::fromStdString(paths().target)), copied);
        // Either answer hides the dialog.
        QVERIFY(dialog.isHidden());
    }
};

// QTEST_MAIN runs each private slot, once per data row where there is one; the moc include is
// needed because Q_OBJECT is in this source file.
QTEST_MAIN(DesktopShortcutTest)
#include "DesktopShortcut_test.moc"
