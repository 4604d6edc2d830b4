#pragma once
// The key of an encrypted game database, derived once a run.
//
// SQLCipher turns the password and the file's salt (its first 16 bytes) into the key with
// 64,000 rounds of PBKDF2-HMAC-SHA1: tens of milliseconds, and the program opens the file for
// every routine, on the window's thread. So the key is derived here once for each file and kept
// in memory only; an open hands SQLCipher the raw key, which costs about a millisecond, and the
// file itself is unchanged (the password still opens it anywhere). The salt is read again at
// every open: a key is used only for the salt and the password it was derived from.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

using DatabaseSalt = std::array<unsigned char, 16>;

// The salt at the start of the file; nothing when the file cannot be read or is shorter.
std::optional<DatabaseSalt> ReadDatabaseSalt(const std::string& path);

// True when SQLCipher takes the text itself as a raw key (x'<64 or 96 hex digits>'), not as a
// password to derive a key from.
bool IsRawDatabaseKey(const std::string& keyText);

// A derived key as SQLCipher takes it: x'<64 hex digits>'. The text is wiped when it goes.
class RawDatabaseKey {
public:
    explicit RawDatabaseKey(const std::array<unsigned char, 32>& key);
    ~RawDatabaseKey();
    RawDatabaseKey(const RawDatabaseKey& other);
    RawDatabaseKey& operator=(const RawDatabaseKey& other);

    const std::string& text() const { return mText; }

private:
    std::string mText;
};

// The key SQLCipher derives from the password and the salt (the slow step); nothing when the
// library could not derive it.
std::optional<RawDatabaseKey> DeriveDatabaseKey(const std::string& password,
                                                const DatabaseSalt& salt);

// The run's keys, one a file path, shared by every thread.
// The key kept for the file, when it was derived from this salt and this password.
std::optional<RawDatabaseKey> CachedDatabaseKey(const std::string& path, const DatabaseSalt& salt,
                                                const std::string& password);
// Keeps the key of a file that opened with it (replacing what was kept for the path).
void RememberDatabaseKey(const std::string& path, const DatabaseSalt& salt,
                         const std::string& password, const RawDatabaseKey& key);
void ForgetDatabaseKey(const std::string& path);
void ForgetDatabaseKeys();
// How many keys DeriveDatabaseKey has derived in this run.
std::size_t DatabaseKeyDerivations();
