// MOX BIL! Sevens: the program's entry.

#include "data/SettingsFile.h"
#include "dialogs/ComboBoxAccessible.h"
#include "dialogs/DesktopShortcut.h"
#include "dialogs/FCopyIcon.h"
#include "dialogs/QtMessenger.h"
#include "engine/MGlobal.h"
#include "platform/FixedPaths.h"
#include "platform/SystemInfo.h"
#include "platform/WavePlayer.h"
#include "resources/Resources.h"
#include "shell/CommandLine.h"
#include "shell/EarlierPlaces.h"
#include "shell/FSevens.h"
#include "shell/FocusRing.h"
#include "shell/ProgramEntry.h"
#include "shell/ProgramFolder.h"
#include "shell/Preferences.h"
#include "shell/SignalClose.h"
#include "translations/Language.h"
#include "translations/ShownText.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr char kProgramName[] = "MOX BIL! Sevens";

enum class Start {
    Running,  // the table is up
    Failed,   // the program cannot go on; the user has been told why
    Signalled // a signal came while the program started: it ends as if the user had closed it
};

// Runs the entry's steps up to showing the table. A signal stops them after the step it came in.
Start StartProgram(MGlobal& g, std::unique_ptr<FSevens>& window, const bool& signalled,
                   const CommandLineAnswer& commandLine)
{
    const ProgramFolderResult folder = ProgramFolder();
    if (!folder.error.form.empty()) {
        QMessageBox::warning(nullptr, QCoreApplication::translate("FSevens", "Error Loading Program"),
                             ShownText(folder.error));
        return Start::Failed;
    }
    g.gsAppPath = folder.folder;

    g.gbScreen640 = ScreenSizePixels() == QSize(640, 480);
    const bool olderSystem = IsOlderDesktopSystem();
    QtMessenger messenger(nullptr);
    g.gbCopyLink = GetCopyLinkSetting(g, InstallFolders(), messenger);
    if (signalled) {
        return Start::Signalled;
    }
    const DesktopShortcutPaths shortcut = DesktopShortcut();
    if (OfferShortcut(olderSystem, g.gbCopyLink, [&] { return DesktopLinkExists(shortcut); })) {
        FCopyIcon offer(g, messenger, ShippedShortcutPath(g.gsAppPath), shortcut.target);
        offer.exec();
    }
    if (signalled) {
        return Start::Signalled;
    }

    window = std::make_unique<FSevens>(g);
    window->StartNetworkPlay(commandLine);
    if (!window->Load()) {
        return Start::Failed;
    }
    if (signalled) {
        // Loaded: the window's close keeps the settings, as when the player closes it.
        window->close();
        return Start::Signalled;
    }
    window->show();
    return Start::Running;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version and mistakes are answered before anything needs a display or a file.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineAnswer answer = ReadCommandLine(arguments);
    if (answer.action == CommandLineAnswer::Action::Print) {
        std::fputs(answer.text.toLocal8Bit().constData(), answer.status == 0 ? stdout : stderr);
        if (answer.status != 0) {
            std::fputc('\n', stderr);
        }
        return answer.status;
    }

    QApplication app(argc, argv);
    // The one name of the program's places: its data and settings folders.
    QApplication::setApplicationName(QStringLiteral(SEVENS_NAME));
    QApplication::setApplicationVersion(QStringLiteral(SEVENS_VERSION));
    MoveEarlierPlaces();
    // The player's language, before the first box can open.
    UseLanguage(LanguageForChoice(LoadPreferences().language));
    QApplication::setWindowIcon(QIcon(kAppIconPath));
    ShowKeyboardFocusClearly();
    // Ties the window to its desktop entry, for the desktops that group windows by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEVENS_APP_ID));
    // Before any box is made: a screen reader that is already listening asks at once.
    InstallComboBoxAccessibility();

    MGlobal g;
    std::unique_ptr<FSevens> window;
    // From the very start a logout, a shutdown or Ctrl+C ends the program as the player would:
    // an open box closes, the start stops, and a loaded window closes keeping the settings.
    // Nobody answers a box after that: what the closing has to report goes to standard error.
    bool signalled = false;
    std::optional<SignalClose> closeOnSignal;
    try {
        closeOnSignal.emplace([&] {
            signalled = true;
            NobodyAnswersFromNowOn();
            if (window && window->IsLoaded()) {
                window->close();
            }
        });
    } catch (const std::system_error& error) {
        // The program still runs; the signals just end it without saving.
        qWarning("The program will not save its settings when it is signalled to end: %s", error.what());
    }

    Start start = Start::Failed;
    try {
        start = StartProgram(g, window, signalled, answer);
    } catch (const std::exception& error) {
        if (NobodyAnswers()) {
            std::fprintf(stderr, "%s: %s\n", kProgramName, EntryErrorText(error).c_str());
        } else {
            QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramName),
                            QString::fromStdString(EntryErrorText(error)), QMessageBox::Ok);
            box.exec();
        }
    }
    int status = 1;
    if (start == Start::Running) {
        status = QApplication::exec();
    } else if (start == Start::Signalled) {
        status = 0;
    }
    // A save the close had to leave to the work it was waiting for.
    if (window) {
        window->FinishClose();
    }
    // Something went wrong after a signal, with nobody there to see it.
    if (status == 0 && UnansweredReports() > 0) {
        status = 1;
    }
    // Everything has been saved by now. A sound device that stopped answering holds the wave
    // player's thread inside SDL, and the normal end would wait for that thread for as long as
    // the device hangs: then the program ends without it. Only our own output is flushed:
    // flushing every stream would wait for the lock of the one the hanging device writes to.
    constexpr std::chrono::milliseconds kSoundEndAllowance{300};
    if (!EndWavePlayer(kSoundEndAllowance)) {
        std::fflush(stdout);
        std::_Exit(status);
    }
    return status;
}
