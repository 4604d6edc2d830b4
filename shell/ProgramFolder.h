#pragma once
// The program's own folder: where the settings file and the game database live.

#include <string>

#include "engine/UiText.h"

struct ProgramFolderResult {
    std::string folder; // the program's folder, no trailing separator; empty on failure
    UiText error;  // on failure: what could not be done, naming the path and the system's reason
};

// The folder of the running program when it can be written to and holds the database (a build
// tree or a portable copy). An installed copy keeps its files in the player's own data folder
// instead, seeded on first start with the database and settings shipped with the program.
ProgramFolderResult ProgramFolder();

// The same choice for a program in exeFolder, with userFolder as the player's data folder. The
// shipped MoxBil.mdb and sevens.ini are looked for beside the program, then in the installation's
// folder for them (../share/moxbil-sevens from bin/, ../share/games/moxbil-sevens from games/);
// each is copied only when the player's folder has none, so the player's
// own files are never replaced. A shipped file that is not there is no failure here: the
// program's start-up tells the player about the file it then misses.
ProgramFolderResult ProgramFolderFor(const std::string& exeFolder, const std::string& userFolder);
