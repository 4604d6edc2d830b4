#pragma once
// One open connection to an SQLCipher database file. The connection is closed when the object
// goes away; every failure is thrown as a DatabaseError. An existing file's key is derived from
// the password once a run and kept in memory (see DatabaseKey.h), so that later opens are quick.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

enum class OpenMode {
    // The game's database file: it must exist and hold the four game tables; it is opened for
    // reading and writing and shared with other connections. A wrong password, a file that is
    // no database or lacks a game table (SQLITE_NOTADB for both), a lock held too long, a file
    // that cannot be written or one in a folder that takes no new files (SQLITE_READONLY for
    // both) all fail here, not at the first statement.
    ExistingReadWrite,
    // A new, empty file (used only to make a fresh game database).
    Create,
};

class Database {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{3000};

    Database(const std::string& path, const std::string& password,
             OpenMode mode = OpenMode::ExistingReadWrite,
             std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~Database();

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement to its end (rows it returns are dropped).
    void exec(std::string_view sql);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;

    // Throws the connection's last error when code is not a success code.
    void check(int code) const;

    sqlite3* handle() const noexcept { return mDb; }

private:
    // Opens the file and hands the engine the password or raw key; the checks of the mode.
    void open(const std::string& path, const std::string& keyText, OpenMode mode,
              std::chrono::milliseconds busyTimeout);
    void close() noexcept;

    // How long this connection waits for a lock held by another; apart from the connection so
    // that it stays where the engine's wait looks for it when the connection is moved.
    struct BusyWait;
    std::unique_ptr<BusyWait> mBusyWait;
    sqlite3* mDb = nullptr;
};
