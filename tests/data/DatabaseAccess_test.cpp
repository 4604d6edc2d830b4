#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabasePassword.h"
#include "data/Schema.h"
#include "data/Startup.h"
#include "data/TopTen.h"
#include "data/Transaction.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::string kCrLf = "\r\n";

std::string Upper(const std::string& s)
{
    return UpperCase(s);
}

// Folders are compared as the file system tells them apart: here letter case counts, and the
// messages name a file as it is held.

// A failed open whose file is there: the error itself, under the routine's name.
TEST_F(ProgramFolderTest, IsValidPathWithTheFilePresentShowsTheError)
{
    WriteFile(folder.file("MoxBil.mdb"), "not a database");
    g.gbDBSwitch = true;

    IsValidPath(g, 3024, "Could not find file", "TopTenLoad", messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"3024: Could not find file", "TopTenLoad", MessageIcon::Exclamation}));
    EXPECT_FALSE(g.gbDBSwitch);
}

TEST_F(ProgramFolderTest, IsValidPathMissingInTheProgramFolderClosesSevens)
{
    // The database folder is the program folder, written with a trailing separator.
    g.gsDBPath = folder.path() + "/";
    g.gbDBSwitch = true;

    IsValidPath(g, 14, "unable to open database file", "GetStandings", messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"Cannot locate the current database..." + kCrLf +
                                   g.gsDBPath + "/MoxBil.mdb!" + kCrLf + kCrLf +
                                   "Closing Sevens",
                               "Fatal Error", MessageIcon::Exclamation}));
    EXPECT_FALSE(g.gbDBSwitch);
}

TEST_F(ProgramFolderTest, IsValidPathMissingEverywhereSaysSoTwice)
{
    g.gsDBPath = folder.file("games");
    fs::create_directory(g.gsDBPath);

    IsValidPath(g, 14, "unable to open database file", "SaveUserData", messenger);

    ASSERT_EQ(messenger.messages.size(), 2u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"Cannot locate the current database..." + kCrLf +
                                   folder.path() + "/games/MoxBil.mdb" + "!" + kCrLf +
                                   kCrLf + "or the default database..." + kCrLf +
                                   folder.path() + "/MoxBil.mdb",
                               "SaveUserData", MessageIcon::Exclamation}));
    EXPECT_EQ(messenger.messages[1],
              (RecordedMessage{"Sevens cannot operate unless it has" + kCrLf +
                                   "access to the database file MoxBil.mdb!" + kCrLf + kCrLf +
                                   "Closing Sevens.",
                               "Fatal Error", MessageIcon::Exclamation}));
    EXPECT_FALSE(g.gbDBSwitch);
}

// A database that went away while the program ran is replaced by the program folder's, which
// holds other users: the player is told, in one box.
TEST_F(GameDatabaseTest, IsValidPathPreparesTheSwitchAndSaysSo)
{
    g.gsDBPath = folder.file("games"); // no such folder

    IsValidPath(g, 14, "unable to open database file", "TopTenLoad", messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].text, "Cannot locate the current database..." + kCrLf +
                                              folder.file("games/MoxBil.mdb") + "!" + kCrLf + kCrLf +
                                              "Switching to the default database..." + kCrLf +
                                              folder.file("MoxBil.mdb"));
    EXPECT_EQ(messenger.messages[0].title, "TopTenLoad");
    EXPECT_TRUE(g.gbDBSwitch);
    EXPECT_EQ(g.gsDBPath, folder.file("games")); // the switch is RecoverDatabase's
}

TEST_F(ProgramFolderTest, AFolderNamedLikeTheDatabaseIsMissing)
{
    fs::create_directory(folder.file("MoxBil.mdb"));
    EXPECT_FALSE(OrdinaryFileExists(folder.file("MoxBil.mdb")));

    IsValidPath(g, 14, "unable to open database file", "TopTenLoad", messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "Fatal Error");
}

TEST_F(GameDatabaseTest, ARoutineOnAMissingFileSwitchesThenRecovers)
{
    g.gsDBPath = folder.file("games");
    TopTenList list;

    TopTenLoad(g, list, messenger);

    EXPECT_EQ(messenger.messages.size(), 1u);
    EXPECT_TRUE(g.gbDBError);
    EXPECT_TRUE(g.gbDBSwitch);

    ASSERT_TRUE(RecoverDatabase(g));
    EXPECT_FALSE(g.gbDBError);
    EXPECT_FALSE(g.gbDBSwitch);
    EXPECT_EQ(g.gsDBPath, folder.path());

    TopTenLoad(g, list, messenger);
    EXPECT_FALSE(g.gbDBError);
    EXPECT_EQ(messenger.messages.size(), 1u);
}

TEST_F(ProgramFolderTest, RecoverDatabaseWithoutTheSwitchEndsTheProgram)
{
    g.gbDBError = true;
    g.gsDBPath = "/elsewhere";
    EXPECT_FALSE(RecoverDatabase(g));
    EXPECT_TRUE(g.gbDBError);
    EXPECT_EQ(g.gsDBPath, "/elsewhere");
}

// A file that is there but cannot be opened: its error under the routine's name, then the end.
class OpenFailure : public GameDatabaseTest {
protected:
    void expectOpenFailure(int number, const std::string& description)
    {
        const std::int32_t id = GetNextUserID(g, messenger);
        EXPECT_EQ(id, 0);
        EXPECT_TRUE(g.gbDBError);
        EXPECT_FALSE(g.gbDBSwitch);
        ASSERT_EQ(messenger.messages.size(), 1u);
        EXPECT_EQ(messenger.messages[0],
                  (RecordedMessage{std::to_string(number) + ": " + description, "GetNextUserID",
                                   MessageIcon::Exclamation}));
        EXPECT_FALSE(RecoverDatabase(g));
    }
};

TEST_F(OpenFailure, FileThatIsNoDatabase)
{
    WriteFile(folder.file("MoxBil.mdb"), std::string(4096, 'x'));
    expectOpenFailure(26, "file is encrypted or is not a database");
}

TEST_F(OpenFailure, FileWithoutTheGamesTables)
{
    WriteFile(folder.file("MoxBil.mdb"), "");
    expectOpenFailure(26, "file is encrypted or is not a database");
}

TEST_F(OpenFailure, WrongPassword)
{
    fs::remove(folder.file("MoxBil.mdb"));
    CreateGameDatabase(folder.file("MoxBil.mdb"), GameDatabasePassword() + "x");
    expectOpenFailure(26, "file is encrypted or is not a database");
}

TEST_F(OpenFailure, FileLockedByAnotherCopy)
{
    Database other = connect();
    other.exec("BEGIN EXCLUSIVE");
    SetDatabaseBusyTimeout(std::chrono::milliseconds(50));

    expectOpenFailure(5, "database is locked");
}

// Every write needs the file and, for its rollback journal, the folder: a file the user may
// only read, or one in a folder the user may not write, fails at open with the same message.
struct RightsCase {
    const char* name;
    mode_t fileMode;
    mode_t folderMode;
    bool opens;
};

class OpenWithOrdinaryRights : public GameDatabaseTest,
                               public ::testing::WithParamInterface<RightsCase> {
protected:
    // Without this an ordinary user running the suite could not empty the folder.
    void TearDown() override { chmod(folder.path().c_str(), 0700); }
};

TEST_P(OpenWithOrdinaryRights, RefusesWhatCouldNotBeWritten)
{
    const RightsCase& c = GetParam();
    ASSERT_EQ(chmod(folder.file("MoxBil.mdb").c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), c.folderMode), 0);
    std::int32_t id = -1;
    {
        OrdinaryUserRights rights;
        if (!rights.ordinary()) {
            GTEST_SKIP() << "cannot take an ordinary user's rights";
        }
        id = GetNextUserID(g, messenger);
    }

    if (c.opens) {
        EXPECT_EQ(id, 1);
        EXPECT_FALSE(g.gbDBError);
        EXPECT_TRUE(messenger.messages.empty());
        return;
    }
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(g.gbDBError);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].text, "8: attempt to write a readonly database");
    EXPECT_EQ(messenger.messages[0].title, "GetNextUserID");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OpenWithOrdinaryRights,
    ::testing::Values(RightsCase{"ReadOnlyFile", 0444, 0755, false},
                      RightsCase{"FolderThatCannotBeWritten", 0666, 0555, false},
                      RightsCase{"WritableFileAndFolder", 0666, 0777, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(GameDatabaseTest, StartCheckFindsTheDatabase)
{
    EXPECT_TRUE(CheckDatabaseAtStart(g, messenger));
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(GameDatabaseTest, StartCheckSwitchesToTheProgramFolder)
{
    g.gsDBPath = folder.file("games");

    EXPECT_TRUE(CheckDatabaseAtStart(g, messenger));

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"Unable to locate database file..." + kCrLf +
                                   folder.path() + "/games/MoxBil.mdb" + "!" + kCrLf +
                                   kCrLf + "Switching to database file..." + kCrLf +
                                   folder.path() + "/MoxBil.mdb.",
                               "Database Path", MessageIcon::Exclamation}));
    EXPECT_EQ(g.gsDBPath, folder.path());
}

TEST_F(ProgramFolderTest, StartCheckWithNoDatabaseAnywhereEnds)
{
    g.gsDBPath = folder.file("games");

    EXPECT_FALSE(CheckDatabaseAtStart(g, messenger));

    ASSERT_EQ(messenger.messages.size(), 2u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"Unable to locate database file..." + kCrLf +
                                   folder.path() + "/games/MoxBil.mdb" + "!" + kCrLf +
                                   kCrLf + "or application database file..." + kCrLf +
                                   folder.path() + "/MoxBil.mdb.",
                               "Database Path", MessageIcon::Exclamation}));
    EXPECT_EQ(messenger.messages[1],
              (RecordedMessage{"Closing Sevens.", "Fatal Error", MessageIcon::Exclamation}));
}

// The program folder in other letter case is another folder here: its database is missing, and
// the program folder's own is taken instead.
TEST_F(GameDatabaseTest, StartCheckOnTheProgramFolderInOtherCaseSwitches)
{
    const std::string otherCase = Upper(folder.path());
    ASSERT_NE(otherCase, folder.path());
    g.gsDBPath = otherCase;

    EXPECT_TRUE(CheckDatabaseAtStart(g, messenger));

    EXPECT_EQ(g.gsDBPath, folder.path());
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "Database Path");
}

} // namespace
