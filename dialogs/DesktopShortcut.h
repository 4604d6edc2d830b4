#pragma once
// The desktop shortcut to the game: whether the desktop holds one, and the copy of the ready-made
// one that the program ships.

#include <string>

#include "platform/FixedPaths.h"

class Messenger;

// True when the desktop folder holds a file whose name matches the game's shortcut pattern, or
// when the folder cannot be searched (a desktop without a desktop folder gets no offer).
bool DesktopLinkExists(const DesktopShortcutPaths& paths);

// Copies the shipped shortcut sSource over sTarget. A missing shipped shortcut does nothing; a
// failed copy shows its number and description (title "CopyLinkToDeskTop").
void CopyLinkToDeskTop(const std::string& sSource, const std::string& sTarget, Messenger& messenger);
