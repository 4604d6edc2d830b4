#include "data/DatabaseKey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// SQLCipher 3's defaults, which the game's files use.
constexpr int kKdfIterations = 64000;
constexpr std::size_t kKeyBytes = 32;

// Enough for the game's file and the program folder's, with room for a few more; the oldest
// goes first.
constexpr std::size_t kKeptFiles = 8;

std::atomic<std::size_t> gDerivations{0};

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void Wipe(std::string& s)
{
    if (!s.empty())
        OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

// A password compared without an early exit, so that how long the look-up takes tells nothing
// about it.
bool SamePassword(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

struct KeptKey {
    std::string path;
    DatabaseSalt salt{};
    std::string password;
    RawDatabaseKey key;

    KeptKey(std::string p, const DatabaseSalt& s, std::string pw, const RawDatabaseKey& k)
        : path(std::move(p)), salt(s), password(std::move(pw)), key(k)
    {
    }
    ~KeptKey() { Wipe(password); }
    KeptKey(const KeptKey&) = default;
    KeptKey& operator=(const KeptKey&) = default;
};

// Routines may run on test threads as well as on the window's: every use takes the lock.
std::mutex gKeptMutex;
std::vector<KeptKey> gKept;

void EraseLocked(const std::string& path)
{
    gKept.erase(std::remove_if(gKept.begin(), gKept.end(),
                               [&](const KeptKey& kept) { return kept.path == path; }),
                gKept.end());
}

} // namespace

std::optional<DatabaseSalt> ReadDatabaseSalt(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    DatabaseSalt salt{};
    const ssize_t got = pread(fd, salt.data(), salt.size(), 0);
    close(fd);
    if (got != static_cast<ssize_t>(salt.size()))
        return std::nullopt;
    return salt;
}

bool IsRawDatabaseKey(const std::string& keyText)
{
    // x'...' with the key alone, or with the key and the salt.
    const std::size_t digits = keyText.size() >= 3 ? keyText.size() - 3 : 0;
    if (digits != 2 * kKeyBytes && digits != 2 * (kKeyBytes + sizeof(DatabaseSalt)))
        return false;
    if ((keyText[0] != 'x' && keyText[0] != 'X') || keyText[1] != '\'' || keyText.back() != '\'')
        return false;
    return std::all_of(keyText.begin() + 2, keyText.end() - 1, IsHexDigit);
}

RawDatabaseKey::RawDatabaseKey(const std::array<unsigned char, 32>& key)
{
    static constexpr char kHex[] = "0123456789abcdef";
    mText.reserve(3 + 2 * key.size());
    mText += "x'";
    for (unsigned char byte : key) {
        mText += kHex[byte >> 4];
        mText += kHex[byte & 0x0f];
    }
    mText += '\'';
}

RawDatabaseKey::~RawDatabaseKey()
{
    Wipe(mText);
}

RawDatabaseKey::RawDatabaseKey(const RawDatabaseKey& other) = default;

RawDatabaseKey& RawDatabaseKey::operator=(const RawDatabaseKey& other)
{
    if (this != &other) {
        Wipe(mText);
        mText = other.mText;
    }
    return *this;
}

std::optional<RawDatabaseKey> DeriveDatabaseKey(const std::string& password,
                                                const DatabaseSalt& salt)
{
    std::array<unsigned char, kKeyBytes> key{};
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), kKdfIterations,
                               static_cast<int>(key.size()), key.data()) != 1)
        return std::nullopt;
    ++gDerivations;
    std::optional<RawDatabaseKey> raw(std::in_place, key);
    OPENSSL_cleanse(key.data(), key.size());
    return raw;
}

std::optional<RawDatabaseKey> CachedDatabaseKey(const std::string& path, const DatabaseSalt& salt,
                                                const std::string& password)
{
    const std::lock_guard<std::mutex> lock(gKeptMutex);
    for (const KeptKey& kept : gKept) {
        if (kept.path == path && kept.salt == salt && SamePassword(kept.password, password))
            return kept.key;
    }
    return std::nullopt;
}

void RememberDatabaseKey(const std::string& path, const DatabaseSalt& salt,
                         const std::string& password, const RawDatabaseKey& key)
{
    const std::lock_guard<std::mutex> lock(gKeptMutex);
    EraseLocked(path);
    if (gKept.size() >= kKeptFiles)
        gKept.erase(gKept.begin());
    gKept.emplace_back(path, salt, password, key);
}

void ForgetDatabaseKey(const std::string& path)
{
    const std::lock_guard<std::mutex> lock(gKeptMutex);
    EraseLocked(path);
}

void ForgetDatabaseKeys()
{
    const std::lock_guard<std::mutex> lock(gKeptMutex);
    gKept.clear();
}

std::size_t DatabaseKeyDerivations()
{
    return gDerivations.load();
}
