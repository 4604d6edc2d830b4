#include "data/Database.h"

#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/Schema.h"
#include "data/Statement.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace {

// How often a connection that waits for a lock looks again, in milliseconds.
constexpr int kBusyPollMs = 1;

// True when the folder that holds the file takes new files. Every write puts a rollback
// journal beside the file first, so a writable file in a folder that does not would fail
// each write. Checked with the effective ids, as the engine's own file calls are.
bool FolderTakesNewFiles(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = "."; // a bare file name lives in the current folder
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// How many of the game's tables the file holds; names compare without regard to case, as
// the engine's own look-up of a table does.
std::int64_t GameTablesPresent(Database& db)
{
    Statement tables(db, "SELECT count(*) FROM sqlite_master "
                         "WHERE type = 'table' AND name COLLATE NOCASE IN (?, ?, ?, ?)");
    static_assert(kGameTables.size() == 4, "one parameter a table");
    int index = 1;
    for (std::string_view table : kGameTables)
        tables.bind(index++, std::string(table));
    tables.executeStep();
    return std::get<std::int64_t>(tables.column(0));
}

} // namespace

struct Database::BusyWait {
    std::chrono::milliseconds timeout;
    std::chrono::steady_clock::time_point since;

    // The engine's own wait looks again after longer and longer pauses, up to a tenth of a
    // second. While another copy of the game writes again and again, with only a moment
    // between its writes, such a wait finds the lock taken each time it looks and gives up
    // ("database is locked"). Looking every millisecond, it finds the lock free between two of
    // the other's writes.
    static int wait(void* self, int count)
    {
        auto& busy = *static_cast<BusyWait*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (count == 0)
            busy.since = now;
        if (now - busy.since >= busy.timeout)
            return 0;
        sqlite3_sleep(kBusyPollMs);
        return 1;
    }
};

Database::Database(const std::string& path, const std::string& password, OpenMode mode,
                   std::chrono::milliseconds busyTimeout)
{
    // A new file gets a new salt from the engine; a raw key needs no deriving.
    if (mode == OpenMode::Create || IsRawDatabaseKey(password)) {
        open(path, password, mode, busyTimeout);
        return;
    }
    // A file whose salt cannot be read (missing, unreadable, too short) goes to the engine with
    // the password, which reports it as it always did; so does a key that could not be derived.
    const std::optional<DatabaseSalt> salt = ReadDatabaseSalt(path);
    if (!salt) {
        open(path, password, mode, busyTimeout);
        return;
    }
    std::optional<RawDatabaseKey> key = CachedDatabaseKey(path, *salt, password);
    const bool derivedNow = !key;
    if (derivedNow)
        key = DeriveDatabaseKey(password, *salt);
    if (!key) {
        open(path, password, mode, busyTimeout);
        return;
    }
    try {
        open(path, key->text(), mode, busyTimeout);
    } catch (const DatabaseError& e) {
        if (e.number() != SQLITE_NOTADB)
            throw;
        // A kept key that no longer opens the file is of no further use.
        if (!derivedNow)
            ForgetDatabaseKey(path);
        // With the salt unchanged the key is exactly the password's: the failure stands. A
        // file replaced between the reading of its salt and the engine's leaves the answer to
        // the password itself.
        if (ReadDatabaseSalt(path) == salt)
            throw;
        open(path, password, mode, busyTimeout);
        return;
    }
    if (derivedNow)
        RememberDatabaseKey(path, *salt, password, *key);
}

void Database::open(const std::string& path, const std::string& keyText, OpenMode mode,
                    std::chrono::milliseconds busyTimeout)
{
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (mode == OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &mDb, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The handle holds the message even when the open failed.
        DatabaseError error(rc, mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc));
        close();
        throw error;
    }
    try {
        check(sqlite3_key(mDb, keyText.data(), static_cast<int>(keyText.size())));
        mBusyWait = std::make_unique<BusyWait>(BusyWait{busyTimeout, {}});
        check(sqlite3_busy_handler(mDb, &BusyWait::wait, mBusyWait.get()));
        if (mode == OpenMode::ExistingReadWrite) {
            // Neither the open nor the key looks at the file. Reading once makes a wrong
            // password, a file that is no database or a lock held elsewhere fail here. A file
            // without the game's tables (an empty file reads as a new, empty database) would
            // fail every later step with "no such table": it is no game database either.
            if (GameTablesPresent(*this) != static_cast<std::int64_t>(kGameTables.size()))
                throw DatabaseError(SQLITE_NOTADB, sqlite3_errstr(SQLITE_NOTADB));
            // A file the engine could only open for reading, or one in a folder where its
            // journal cannot be made, would fail every later write, and those failures go
            // unreported; refuse it now.
            if (sqlite3_db_readonly(mDb, "main") == 1 || !FolderTakesNewFiles(path))
                throw DatabaseError(SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY));
        }
    } catch (...) {
        close();
        throw;
    }
}

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept
    : mBusyWait(std::move(other.mBusyWait)), mDb(std::exchange(other.mDb, nullptr))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        mBusyWait = std::move(other.mBusyWait);
        mDb = std::exchange(other.mDb, nullptr);
    }
    return *this;
}

void Database::close() noexcept
{
    if (mDb) {
        // Every statement is finalised by its own destructor before the database goes.
        sqlite3_close_v2(mDb);
        mDb = nullptr;
    }
}

void Database::exec(std::string_view sql)
{
    // Statements go through Statement so that the one translation of the older SQL forms
    // applies to them too.
    Statement statement(*this, sql);
    while (statement.executeStep()) {
    }
}

int Database::changes() const
{
    return sqlite3_changes(mDb);
}

void Database::check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw DatabaseError(code, mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(code));
}
