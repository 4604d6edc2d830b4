#pragma once
// The program's own folder: where the settings file and the default database live.

#include <string>

// The folder of the executable, without a trailing separator, when it holds the database and can be
// written to (a build tree or a portable copy). An installed copy uses a per-user data folder
// instead, seeded on first start with the database shipped with the program.
struct ProgramFolderResult {
    std::string folder;
    std::string error;
};
ProgramFolderResult ProgramFolder();
