// MOX BIL! Sevens: the program's entry.

#include "data/SettingsFile.h"
#include "dialogs/DesktopShortcut.h"
#include "dialogs/FCopyIcon.h"
#include "dialogs/QtMessenger.h"
#include "engine/MGlobal.h"
#include "platform/FixedPaths.h"
#include "platform/SystemInfo.h"
#include "platform/WavePlayer.h"
#include "resources/Resources.h"
#include "shell/FSevens.h"
#include "shell/ProgramEntry.h"
#include "shell/ProgramFolder.h"
#include "shell/SignalClose.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr char kProgramName[] = "MOX BIL! Sevens";

// Runs the entry's steps up to showing the table; false when the program cannot go on (the user
// has been told why).
bool StartProgram(MGlobal& g, std::unique_ptr<FSevens>& window)
{
    const ProgramFolderResult folder = ProgramFolder();
    if (!folder.error.empty()) {
        QMessageBox::warning(nullptr, QStringLiteral("Error Loading Program"), QString::fromStdString(folder.error));
        return false;
    }
    g.gsAppPath = folder.folder;

    g.gbScreen640 = ScreenSizePixels() == QSize(640, 480);
    const bool olderSystem = IsOlderDesktopSystem();
    QtMessenger messenger(nullptr);
    g.gbCopyLink = GetCopyLinkSetting(g, InstallFolders(), messenger);
    const DesktopShortcutPaths shortcut = DesktopShortcut();
    if (OfferShortcut(olderSystem, g.gbCopyLink, [&] { return DesktopLinkExists(shortcut); })) {
        FCopyIcon offer(g, messenger, ShippedShortcutPath(g.gsAppPath), shortcut.target);
        offer.exec();
    }

    window = std::make_unique<FSevens>(g);
    if (!window->Load()) {
        return false;
    }
    window->show();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MoxBilSevens"));
    QApplication::setWindowIcon(QIcon(kAppIconPath));
    // Ties the window to its desktop entry, for the desktops that group windows by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEVENS_APP_ID));

    MGlobal g;
    std::unique_ptr<FSevens> window;
    try {
        if (!StartProgram(g, window)) {
            return 1;
        }
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramName),
                        QString::fromStdString(EntryErrorText(error)), QMessageBox::Ok);
        box.exec();
        return 1;
    }
    // From here on a logout, a shutdown or Ctrl+C closes the window as the player would, so the
    // settings are kept. Before, there is nothing to keep.
    std::optional<SignalClose> closeOnSignal;
    try {
        closeOnSignal.emplace(*window);
    } catch (const std::system_error& error) {
        // The program still runs; the signals just end it without saving.
        qWarning("The program will not save its settings when it is signalled to end: %s", error.what());
    }
    const int status = QApplication::exec();
    // The settings were saved as the window closed. A sound device that stopped answering holds
    // the wave player's thread inside SDL, and the normal end would wait for that thread for as
    // long as the device hangs: then the program ends without it. Only our own output is flushed:
    // flushing every stream would wait for the lock of the one the hanging device writes to.
    constexpr std::chrono::milliseconds kSoundEndAllowance{300};
    if (!EndWavePlayer(kSoundEndAllowance)) {
        std::fflush(stdout);
        std::_Exit(status);
    }
    return status;
}
