#pragma once
// The decisions of the program's entry, kept apart from the window code so they can be tested.

#include <exception>
#include <functional>
#include <string>

// Whether to offer the desktop shortcut: only on a system that gets the offer, with the copy-link
// setting on, and when the desktop holds no shortcut to the game yet. The desktop is looked at
// only on such a system.
bool OfferShortcut(bool bOlderSystem, bool bCopyLink, const std::function<bool()>& desktopLinkExists);

// An error that stopped the entry, as it is shown: its number, ": " and its description. Errors
// of the system carry their own number; any other has number 0.
std::string EntryErrorText(const std::exception& error);
