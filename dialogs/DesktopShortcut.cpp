#include "dialogs/DesktopShortcut.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QtGlobal>
#include <QString>

#include "data/Messages.h"

namespace fs = std::filesystem;

bool DesktopLinkExists(const DesktopShortcutPaths& paths)
{
    const QDir desktop(QString::fromStdString(paths.folder));
    if (paths.folder.empty() || !desktop.exists() || !desktop.isReadable())
        return true;
    return !desktop.entryList({QString::fromStdString(paths.pattern)}, QDir::Files | QDir::Hidden | QDir::System)
                .isEmpty();
}

void CopyLinkToDeskTop(const std::string& sSource, const std::string& sTarget, Messenger& messenger)
{
    std::error_code error;
    const fs::file_status source = fs::status(sSource, error);
    if (source.type() == fs::file_type::not_found || (!error && !fs::is_regular_file(source)))
        return; // nothing was shipped to copy
    if (!error && fs::copy_file(sSource, sTarget, fs::copy_options::overwrite_existing, error)) {
#ifndef _WIN32
        // A desktop starts only the launchers it may execute.
        fs::permissions(sTarget, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, error);
#endif
    }
    // The title is the routine's name, kept as it is in every language.
    if (error)
        messenger.MessageBox(
            //: A failed copy of the game's desktop shortcut: %1 is the error's number, %2 the system's
            //: description of it.
            UiText("DesktopShortcut", QT_TRANSLATE_NOOP("DesktopShortcut", "%1: %2"),
                   {std::to_string(error.value()), error.message()}),
            "CopyLinkToDeskTop", MessageIcon::Exclamation);
}
