// The key derived at a file's first open is used again by later opens, and never lets a file
// open that the password itself would not open.

#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabaseError.h"
#include "data/DatabaseKey.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kNotADatabase = "file is encrypted or is not a database";

class KeyCacheTest : public GameDatabaseTest {
protected:
    KeyCacheTest() { ForgetDatabaseKeys(); }

    std::string file() const { return DatabaseFilePath(folder.path()); }
    static std::string password() { return GameDatabasePassword(); }

    static long long nextUserIDIn(Database& db)
    {
        return Recordset(db, "SELECT nextuserid FROM system").integer("nextuserid");
    }
    static void setNextUserID(Database& db, long long id)
    {
        Statement update(db, "UPDATE system SET nextuserid = ?");
        update.bind(1, std::int64_t{id});
        update.exec();
    }

    // How an open with this password ends: the counter it reads, or the error's number.
    std::string openWith(const std::string& key)
    {
        try {
            Database db(file(), key);
            return "opens, id " + std::to_string(nextUserIDIn(db));
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.description(), kNotADatabase);
            return "fails with " + std::to_string(e.number());
        }
    }
};

TEST_F(KeyCacheTest, TheFirstOpenDerivesTheKeyAndLaterOnesUseIt)
{
    const std::size_t before = DatabaseKeyDerivations();
    {
        Database first(file(), password());
    }
    EXPECT_EQ(DatabaseKeyDerivations(), before + 1);
    for (int i = 0; i < 3; ++i) {
        Database later(file(), password());
        setNextUserID(later, nextUserIDIn(later) + 1);
    }
    EXPECT_EQ(DatabaseKeyDerivations(), before + 1);

    // The kept key is the engine's own: handed over as a raw key it opens the file.
    const auto salt = ReadDatabaseSalt(file());
    ASSERT_TRUE(salt.has_value());
    const auto key = CachedDatabaseKey(file(), *salt, password());
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(IsRawDatabaseKey(key->text()));
    EXPECT_EQ(openWith(key->text()), "opens, id 4");

    // It is kept for this file, this salt and this password only.
    DatabaseSalt otherSalt = *salt;
    otherSalt[15] ^= 1;
    EXPECT_FALSE(CachedDatabaseKey(file(), otherSalt, password()).has_value());
    EXPECT_FALSE(CachedDatabaseKey(file(), *salt, password() + "x").has_value());
    EXPECT_FALSE(CachedDatabaseKey(folder.file("Other.mdb"), *salt, password()).has_value());
    ForgetDatabaseKey(file());
    EXPECT_FALSE(CachedDatabaseKey(file(), *salt, password()).has_value());
}

// With the right key kept, every other password or key still fails at the open, and none of
// them disturbs the kept key.
TEST_F(KeyCacheTest, AWrongPasswordFailsAtOpenWithAKeyKept)
{
    ASSERT_EQ(openWith(password()), "opens, id 1");
    const auto salt = ReadDatabaseSalt(file());
    ASSERT_TRUE(salt.has_value());
    const auto rightKey = DeriveDatabaseKey(password(), *salt);
    const auto otherKey = DeriveDatabaseKey(password() + "x", *salt);
    ASSERT_TRUE(rightKey && otherKey);

    const struct {
        const char* name;
        std::string key;
        const char* outcome;
    } cases[] = {
        {"TheRightPassword", password(), "opens, id 1"},
        {"AnotherPassword", password() + "x", "fails with 26"},
        {"ThePasswordCutShort", password().substr(0, password().size() - 1), "fails with 26"},
        {"NoPassword", "", "fails with 26"},
        {"AnotherPasswordsRawKey", otherKey->text(), "fails with 26"},
        {"TheRightRawKey", rightKey->text(), "opens, id 1"},
        {"TheRightPasswordAgain", password(), "opens, id 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openWith(c.key), c.outcome) << c.name;

    const std::size_t derived = DatabaseKeyDerivations();
    EXPECT_EQ(openWith(password()), "opens, id 1");
    EXPECT_EQ(DatabaseKeyDerivations(), derived);
}

// The file is replaced while a key for it is kept: the salt is read again at every open, so
// the answer is always the password's.
struct ReplacementCase {
    const char* name;
    enum { OlderCopy, NewFile } replacement;
    const char* passwordSuffix; // the new file's password: the game's with this added
    const char* outcome;
    bool newSalt;
};

class ReplacedFile : public KeyCacheTest, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(ReplacedFile, OpensAsThePasswordDecides)
{
    const ReplacementCase& c = GetParam();
    const std::string older = folder.file("older.mdb");
    fs::copy_file(file(), older);
    {
        Database kept(file(), password());
        setNextUserID(kept, 20);
    }
    ASSERT_EQ(openWith(password()), "opens, id 20");
    const auto saltBefore = ReadDatabaseSalt(file());

    const std::string replacement = folder.file("replacement.mdb");
    if (c.replacement == ReplacementCase::OlderCopy) {
        fs::rename(older, replacement);
    } else {
        CreateGameDatabase(replacement, password() + c.passwordSuffix);
        Database made(replacement, password() + c.passwordSuffix);
        setNextUserID(made, 50);
    }
    fs::rename(replacement, file());
    EXPECT_EQ(ReadDatabaseSalt(file()) != saltBefore, c.newSalt);

    EXPECT_EQ(openWith(password()), c.outcome);
    EXPECT_EQ(openWith(password()), c.outcome); // and again, with whatever was kept
}

INSTANTIATE_TEST_SUITE_P(
    Replacements, ReplacedFile,
    ::testing::Values(
        ReplacementCase{"AnOlderCopyOfTheFile", ReplacementCase::OlderCopy, "", "opens, id 1", false},
        ReplacementCase{"ANewFileWithThePassword", ReplacementCase::NewFile, "", "opens, id 50", true},
        ReplacementCase{"ANewFileWithAnotherPassword", ReplacementCase::NewFile, "x", "fails with 26",
                        true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A file written through a kept key is the same file as ever: the shell opens it with the
// password and not without, and neither the password nor the key is in it.
TEST_F(KeyCacheTest, TheShellOpensAFileWrittenWithTheKeptKey)
{
    {
        Database first(file(), password());
    }
    const std::size_t derived = DatabaseKeyDerivations();
    {
        Database later(file(), password());
        setNextUserID(later, 77);
        later.exec("INSERT INTO topten VALUES ('Ann', 345, '2024-01-02 03:04:05')");
    }
    ASSERT_EQ(DatabaseKeyDerivations(), derived);

    const auto salt = ReadDatabaseSalt(file());
    ASSERT_TRUE(salt.has_value());
    const auto key = CachedDatabaseKey(file(), *salt, password());
    ASSERT_TRUE(key.has_value());
    const std::string bytes = ReadFile(file());
    EXPECT_EQ(bytes.find(password()), std::string::npos);
    EXPECT_EQ(bytes.find(key->text().substr(2, 64)), std::string::npos);
    EXPECT_EQ(bytes.find("Ann"), std::string::npos);

    const std::string shell = SEVENS_SQLCIPHER_SHELL;
    if (shell.empty()) {
        GTEST_SKIP() << "no sqlcipher shell";
    }
    const auto [withPassword, rows] =
        RunCommand(shell + " '" + file() + "'", "PRAGMA key=" + Quoted(password()) +
                                                    ";\nSELECT nextuserid FROM system;\n"
                                                    "SELECT name, score FROM topten;\n"
                                                    "PRAGMA integrity_check;\n");
    EXPECT_EQ(withPassword, 0);
    EXPECT_EQ(rows, "77\nAnn|345\nok\n");

    const auto [withAnother, error] = RunCommand(
        shell + " '" + file() + "'", "PRAGMA key=" + Quoted(password() + "x") + ";\nSELECT nextuserid FROM system;\n");
    EXPECT_NE(withAnother, 0);
    EXPECT_NE(error.find(kNotADatabase), std::string::npos) << error;
}

// Routines run on other threads too: opens of two files, with right and wrong passwords, while
// the kept keys are forgotten now and then.
TEST_F(KeyCacheTest, ThreadsShareTheKeptKeys)
{
    TempFolder otherFolder;
    const std::string second = DatabaseFilePath(otherFolder.path());
    CreateGameDatabase(second, password());

    constexpr int kOpens = 10;
    std::atomic<int> failures{0};
    auto counter = [&](const std::string& path) {
        for (int i = 0; i < kOpens; ++i) {
            try {
                Database db(path, password());
                db.exec("UPDATE system SET nextuserid = nextuserid + 1");
            } catch (const DatabaseError&) {
                ++failures;
            }
        }
    };
    std::atomic<int> refused{0};
    auto intruder = [&] {
        for (int i = 0; i < 3; ++i) {
            try {
                Database db(file(), password() + "x");
            } catch (const DatabaseError& e) {
                if (e.number() == 26)
                    ++refused;
            }
        }
    };
    std::vector<std::thread> threads;
    for (const std::string& path : {file(), file(), second, second})
        threads.emplace_back(counter, path);
    threads.emplace_back(intruder);
    for (int i = 0; i < 3; ++i)
        ForgetDatabaseKeys();
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(refused, 3);
    Database first(file(), password());
    Database other(second, password());
    EXPECT_EQ(nextUserIDIn(first), 1 + 2 * kOpens);
    EXPECT_EQ(nextUserIDIn(other), 1 + 2 * kOpens);
}

} // namespace
