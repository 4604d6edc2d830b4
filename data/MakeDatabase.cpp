// sevens_make_database: writes a fresh game database, encrypted with the game's password.
//
//   sevens_make_database [--keep-existing] <file>
//
// An existing file is never replaced: it is an error, or with --keep-existing nothing to do
// (the build uses that, so a player's data survives a rebuild).

#include "data/DatabaseAccess.h"
#include "data/DatabaseError.h"
#include "data/DatabasePassword.h"
#include "data/Schema.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    bool keepExisting = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--keep-existing" && path.empty())
            keepExisting = true;
        else if (path.empty() && !arg.empty() && arg.front() != '-')
            path = arg;
        else {
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: sevens_make_database [--keep-existing] <file>\n";
        return 2;
    }

    try {
        if (keepExisting && std::filesystem::exists(path))
            return 0;
        CreateGameDatabase(path, GameDatabasePassword());
    } catch (const DatabaseError& e) {
        std::cerr << "sevens_make_database: " << path << ": " << e.number() << ": "
                  << e.description() << '\n';
        return 1;
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "sevens_make_database: " << path << ": " << e.code().message() << '\n';
        return 1;
    }
    return 0;
}
