#pragma once
// Test fixtures over real files: a temporary program folder, and one that holds a fresh game
// database.

#include "RecordingMessenger.h"
#include "data/Database.h"
#include "engine/MGlobal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <optional>
#include <string>
#include <utility>

// A new empty folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return mPath; }
    std::string file(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Runs a shell command with the given standard input; its exit status and its output (standard
// output and error together).
std::pair<int, std::string> RunCommand(const std::string& command, const std::string& input);
// Text in single quotes as SQL and the shell's SQL reader take it.
std::string Quoted(const std::string& s);

// Root may write any file: for a while, look at files as an ordinary user.
class OrdinaryUserRights {
public:
    OrdinaryUserRights() { mDropped = geteuid() == 0 && seteuid(kNobody) == 0; }
    ~OrdinaryUserRights()
    {
        if (mDropped && seteuid(0) != 0)
            std::abort();
    }
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;

    bool ordinary() const { return geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool mDropped = false;
};

// The program folder is a temporary folder; settings start as the main window would set them.
class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest();

    TempFolder folder;
    MGlobal g;
    RecordingMessenger messenger;
};

// ... and it holds a fresh game database, which is also the current one.
class GameDatabaseTest : public ProgramFolderTest {
protected:
    GameDatabaseTest();
    ~GameDatabaseTest() override;

    // A new connection to the game database, as another copy of the game would have.
    Database connect() const;
    // The test's own connection, opened once.
    Database& db();
    void sql(const std::string& statement);
    long long count(const std::string& table);
    long long nextUserID();
    // Makes one table unreadable while the file still opens (see DamageTable).
    void damageTable(const std::string& table);

private:
    std::optional<Database> mDb;
};
