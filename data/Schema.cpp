#include "data/Schema.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Statement.h"
#include "data/Transaction.h"

#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTables[] = {
    // One statement over two lines: the brackets tell the reader (and clang) it is meant.
    ("CREATE TABLE user (userid INTEGER, name TEXT, player1 TEXT, player2 TEXT, player3 TEXT, "
     "skilllevel TEXT, numgames INTEGER, winnings INTEGER)"),
    // date is local time as "YYYY-MM-DD HH:MM:SS", so that it sorts as text.
    "CREATE TABLE topten (name TEXT, score INTEGER, date TEXT)",
    "CREATE TABLE player (name TEXT, funds INTEGER)",
    "CREATE TABLE system (nextuserid INTEGER)",
};

fs::path TemporaryBeside(const fs::path& target)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".new" + std::to_string(random() % 1000000u);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec)
            return candidate;
    }
    throw fs::filesystem_error("no free temporary name", target,
                               std::make_error_code(std::errc::file_exists));
}

void WriteTables(const fs::path& file, const std::string& password)
{
    Database db(file.string(), password, OpenMode::Create);
    Transaction transaction(db);
    for (const char* sql : kTables)
        db.exec(sql);
    Statement first(db, "INSERT INTO system (nextuserid) VALUES (?)");
    first.bind(1, std::int64_t{kFirstUserID});
    first.exec();
    transaction.commit();
}

} // namespace

void CreateGameDatabase(const std::string& sPath, const std::string& password)
{
    const fs::path target(sPath);
    if (fs::exists(target))
        throw fs::filesystem_error("database file exists already", target,
                                   std::make_error_code(std::errc::file_exists));
    const fs::path temporary = TemporaryBeside(target);
    try {
        WriteTables(temporary, password);
        // A hard link appears whole and, unlike a rename, never replaces a file that turned
        // up in the meantime.
        std::error_code linkError;
        fs::create_hard_link(temporary, target, linkError);
        if (linkError == std::errc::file_exists)
            throw fs::filesystem_error("database file exists already", target, linkError);
        if (linkError) // a file system without hard links
            fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    fs::remove(temporary);
}
