#pragma once
// What the program asks of the system before any window exists: the screen's size and whether
// this is one of the older desktop systems that get the desktop-shortcut offer.

#include <QSize>

#include <string_view>

// The primary screen's size in pixels (the whole screen, panels included); empty without one.
QSize ScreenSizePixels();

// The older desktop systems report their system folder as "C:\WINDOWS\SYSTEM" (blanks around it
// and letter case do not matter).
bool IsOlderSystemFolder(std::string_view sSystemFolder);

// Whether this system gets the desktop-shortcut offer. On Windows: the system folder names an
// older desktop system. Elsewhere every system does: a desktop without a desktop folder is
// turned away later, when the shortcut is looked for.
bool IsOlderDesktopSystem();
