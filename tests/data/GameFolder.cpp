/*
 * Implements the test helpers: temporary folders, whole-file reads and writes, shell commands with
 * captured output, SQL quoting, and fixtures that point the game's settings at a temporary folder
 * holding a fresh game database. GameDatabaseTest opens its own connection on first use and
 * restores the default busy timeout when the test ends.
 */
#include "GameFolder.h"

#include "DamagedTable.h"

#include "data/DatabaseAccess.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern goes into a writable,
    // null-terminated buffer.
    std::string pattern = (fs::temp_directory_path() / "sevens-data-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    mPath = buffer.data();
}

TempFolder::~TempFolder()
{
    // Errors during removal are ignored, because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Truncates any old contents. A failed open or write leaves the stream failed and throws.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing file yields no characters and reads as empty text.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::pair<int, std::string> RunCommand(const std::string& command, const std::string& input)
{
    TempFolder scratch;
    const std::string out = scratch.file("out");
    const std::string in = scratch.file("in");
    WriteFile(in, input);
    // Input and output pass through files in a scratch folder that is removed on return. The paths
    // are single-quoted, so they must not contain a single quote.
    const int status = std::system((command + " < '" + in + "' > '" + out + "' 2>&1").c_str());
    // A command that doesn't exit normally, such as one killed by a signal, reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
}

std::string Quoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

ProgramFolderTest::ProgramFolderTest()
{
    // The program path and the database path both point at the same temporary folder.
    g.gsAppPath = folder.path();
    g.gsDBPath = folder.path();
}

GameDatabaseTest::GameDatabaseTest()
{
    CreateGameDatabase(DatabaseFilePath(folder.path()), GameDatabasePassword());
}

GameDatabaseTest::~GameDatabaseTest()
{
    // Tests may change the busy timeout through SetDatabaseBusyTimeout, so the default is put back
    // for the next test.
    SetDatabaseBusyTimeout(Database::kDefaultBusyTimeout);
}

Database GameDatabaseTest::connect() const
{
    return Database(DatabaseFilePath(g.gsDBPath), GameDatabasePassword());
}

Database& GameDatabaseTest::db()
{
    // Opened on first use and kept for as long as the fixture lives.
    if (!mDb)
        mDb.emplace(connect());
    return *mDb;
}

void GameDatabaseTest::sql(const std::string& statement)
{
    db().exec(statement);
}

long long GameDatabaseTest::count(const std::string& table)
{
    // count(*) always yields one row, and the recordset is already on it when it opens.
    Recordset rs(db(), "SELECT count(*) AS n FROM " + table);
    return rs.integer("n");
}

long long GameDatabaseTest::nextUserID()
{
    Recordset rs(db(), "SELECT nextuserid FROM system");
    return rs.integer("nextuserid");
}

void GameDatabaseTest::damageTable(const std::string& table)
{
    DamageTable(db(), DatabaseFilePath(folder.path()), table);
}
