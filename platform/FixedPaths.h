#pragma once
// The fixed folders and files the game was written for, and what stands for each of them here.
// This is the one place that knows them:
//
//   what                          on Windows                             on Linux
//   the desktop's shortcuts       C:\Windows\Desktop\MOXBI*.lnk          <desktop>/net.moxbil.Sevens*.desktop
//   the shortcut the copy writes  C:\WINDOWS\DESKTOP\MOX BIL! Sevens.LNK <desktop>/net.moxbil.Sevens.desktop
//   the shipped shortcut          <program folder>\MOXBIL.lnx            <prefix>/share/moxbil-sevens/MOXBIL.lnx
//   the outgoing-mail folder      C:\EMAIL\OUT                           <home>/EMAIL/OUT
//   the install folders           C:\PROGRAM FILES\MOX BIL! SEVENS,      the player's data folder, which is
//                                 C:\MYPROGS\MOXBIL                      the program folder of every installed
//                                                                        copy and never that of a build tree
//
// <desktop> is the player's desktop folder (XDG_DESKTOP_DIR); <prefix> the folder above the
// program's own. On Linux the desktop's shortcut is a desktop entry, found by the name the copy
// gives it, so a shortcut once copied stops the offer.

#include <string>
#include <vector>

struct DesktopShortcutPaths {
    std::string folder;  // where the desktop's files are
    std::string pattern; // the names of the game's shortcuts there, '*' for any run of characters
    std::string target;  // the file the copy writes
};

DesktopShortcutPaths DesktopShortcut();

// The ready-made shortcut shipped with the program in sAppPath.
std::string ShippedShortcutPath(const std::string& sAppPath);

// The folder a copy of the database goes to for e-mailing.
std::string OutgoingMailFolder();

// The program folders of an installed copy: only there is the shortcut offer made.
std::vector<std::string> InstallFolders();
