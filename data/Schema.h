#pragma once
// The tables of the game database and a fresh file that holds them. The program itself never
// creates tables: a new installation gets its file from the build (sevens_make_database).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game's tables: a file without any one of them is not the game's database.
inline constexpr std::array<std::string_view, 4> kGameTables{"user", "topten", "player", "system"};

// The id the first user of a fresh database gets.
inline constexpr std::int32_t kFirstUserID = 1;

// Writes a new database at sPath, encrypted with the password: the four tables, `system`
// holding its one row. The file appears whole or not at all, and an existing file is never
// replaced (that throws). Throws DatabaseError or std::filesystem::filesystem_error.
void CreateGameDatabase(const std::string& sPath, const std::string& password);
