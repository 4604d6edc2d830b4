#include "shell/ProgramEntry.h"

#include <system_error>

bool OfferShortcut(bool bOlderSystem, bool bCopyLink, const std::function<bool()>& desktopLinkExists)
{
    if (!bOlderSystem)
        return false;
    const bool linkExists = desktopLinkExists ? desktopLinkExists() : true;
    return !linkExists && bCopyLink;
}

std::string EntryErrorText(const std::exception& error)
{
    if (const auto* systemError = dynamic_cast<const std::system_error*>(&error))
        return std::to_string(systemError->code().value()) + ": " + systemError->code().message();
    return "0: " + std::string(error.what());
}
