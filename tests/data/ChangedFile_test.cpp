// The database file changes while the program runs: it can no longer be read, something else
// takes its place, or it goes. Every routine, having opened the file well a moment before (so
// that its key is kept), reports the change through IsValidPath as for a file it never opened,
// and raises gbDBError.

#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabaseKey.h"
#include "data/DatabasePassword.h"
#include "data/Schema.h"
#include "data/Standings.h"
#include "data/TopTen.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kCrLf = "\r\n";

// One routine that opens the database, and the title its messages carry.
struct Routine {
    const char* title;
    std::function<void(MGlobal&, Messenger&)> run;
};

std::vector<Routine> Routines()
{
    return {
        {"GetNextUserID", [](MGlobal& g, Messenger& m) { GetNextUserID(g, m); }},
        {"GetPlayerData", [](MGlobal& g, Messenger& m) { GetPlayerData(g, m); }},
        {"Load User List", [](MGlobal& g, Messenger& m) { LoadUserList(g, m); }},
        {"UpdateDatabase", [](MGlobal& g, Messenger& m) { UpdateDatabase(g, m); }},
        {"SaveUserData", [](MGlobal& g, Messenger& m) { SaveUserData(g, 30, m); }},
        {"Load User Form", [](MGlobal& g, Messenger& m) { LoadUserForm(g, g.gUser.userid, m); }},
        {"Update Database", [](MGlobal& g, Messenger& m) { SaveEditedUser(g, g.gUser, m); }},
        {"Delete User", [](MGlobal& g, Messenger& m) { DeleteUser(g, 99, m); }},
        {"GetStandings", [](MGlobal& g, Messenger& m) { GetStandings(g, {180, 200, 210, 230}, m); }},
        {"TopTenLoad", [](MGlobal& g, Messenger& m) {
             TopTenList list;
             TopTenLoad(g, list, m);
         }},
        {"TopTenSave", [](MGlobal& g, Messenger& m) { TopTenSave(g, TopTenEntry{"Ann", 230, "2024-01-01 00:00:00"}, m); }},
        {"TopTenLoad", [](MGlobal& g, Messenger& m) { LoadList(g, m); }}, // the top-ten dialog's
        {"Clear Top Ten", [](MGlobal& g, Messenger& m) { ClearTopTen(g, m); }},
    };
}

// Bytes that are no database, the same in every run.
std::string Garbage(std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

enum class Where {
    ProgramFolder,     // the database is the program folder's own
    OtherFolder,       // a database folder of its own; the program folder has none
    OtherWithFallback, // a database folder of its own; the program folder has one too
};

struct ChangeCase {
    const char* name;
    Where where;
    // Changes the file; true when it could be done here (the unreadable file needs a user who
    // cannot read everything).
    void (*change)(const std::string& file);
    bool asOrdinaryUser;
    // What the user is told: the text of the one message under the routine's name, or, when
    // empty, the missing-file messages for this place.
    const char* error;
    bool switches; // the switch to the program folder's database is prepared
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChangedFile : public ProgramFolderTest, public ::testing::WithParamInterface<ChangeCase> {
protected:
    void SetUp() override
    {
        const ChangeCase& c = GetParam();
        if (c.where != Where::ProgramFolder) {
            g.gsDBPath = folder.file("games");
            fs::create_directory(g.gsDBPath);
        }
        if (c.where == Where::OtherWithFallback)
            CreateGameDatabase(DatabaseFilePath(g.gsAppPath), GameDatabasePassword());
        // The ordinary user must reach the folders to find the file there.
        fs::permissions(folder.path(), fs::perms(0755));
        CreateGameDatabase(pristine(), GameDatabasePassword());
        g.gUser = UserRecord{5, "Ann", "Left", "Top", "Right", "Easy", 2, 30};
    }
    void TearDown() override { chmod(file().c_str(), 0600); }

    std::string file() const { return DatabaseFilePath(g.gsDBPath); }
    std::string pristine() const { return folder.file("pristine.mdb"); }

    // The messages of a file that is missing, for a routine.
    std::vector<RecordedMessage> missing(const std::string& title) const
    {
        const std::string current = DatabaseFilePath(g.gsDBPath);
        const std::string fallback = DatabaseFilePath(g.gsAppPath);
        switch (GetParam().where) {
        case Where::ProgramFolder:
            return {{"Cannot locate the current database..." + kCrLf + current + "!" + kCrLf + kCrLf +
                         "Closing Sevens",
                     "Fatal Error", MessageIcon::Exclamation}};
        case Where::OtherFolder:
            return {{"Cannot locate the current database..." + kCrLf + current + "!" + kCrLf + kCrLf +
                         "or the default database..." + kCrLf + fallback,
                     title, MessageIcon::Exclamation},
                    {"Sevens cannot operate unless it has" + kCrLf +
                         "access to the database file MoxBil.mdb!" + kCrLf + kCrLf + "Closing Sevens.",
                     "Fatal Error", MessageIcon::Exclamation}};
        case Where::OtherWithFallback:
            return {{"Cannot locate the current database..." + kCrLf + current + "!" + kCrLf + kCrLf +
                         "Switching to the default database..." + kCrLf + fallback,
                     title, MessageIcon::Exclamation}};
        }
        return {};
    }
};

TEST_P(ChangedFile, EveryRoutineReportsItThroughIsValidPath)
{
    const ChangeCase& c = GetParam();
    for (const Routine& routine : Routines()) {
        SCOPED_TRACE(routine.title);
        // The file as it was, opened well by this very routine: its key is kept.
        fs::copy_file(pristine(), file(), fs::copy_options::overwrite_existing);
        chmod(file().c_str(), 0644);
        routine.run(g, messenger);
        ASSERT_TRUE(messenger.messages.empty()) << messenger.messages[0].text;
        ASSERT_FALSE(g.gbDBError);
        const auto salt = ReadDatabaseSalt(file());
        ASSERT_TRUE(salt && CachedDatabaseKey(file(), *salt, GameDatabasePassword()));

        c.change(file());
        g.gbDBSwitch = !c.switches; // the routine must set it either way
        {
            std::optional<OrdinaryUserRights> rights;
            if (c.asOrdinaryUser && !rights.emplace().ordinary()) {
                GTEST_SKIP() << "cannot take an ordinary user's rights, and root reads every file";
            }
            routine.run(g, messenger);
        }

        EXPECT_TRUE(g.gbDBError);
        EXPECT_EQ(g.gbDBSwitch, c.switches);
        const std::vector<RecordedMessage> expected =
            *c.error ? std::vector<RecordedMessage>{{c.error, routine.title, MessageIcon::Exclamation}}
                     : missing(routine.title);
        EXPECT_EQ(messenger.messages, expected);

        messenger.messages.clear();
        g.gbDBError = false;
        g.gbDBSwitch = false;
        chmod(file().c_str(), 0644);
    }
}

const char kCannotOpen[] = "14: unable to open database file";
const char kNotADatabase[] = "26: file is encrypted or is not a database";

void MakeUnreadable(const std::string& file)
{
    chmod(file.c_str(), 0);
}
void ReplaceWithGarbage(const std::string& file)
{
    const std::string garbage = file + ".garbage";
    WriteFile(garbage, Garbage(8192));
    fs::rename(garbage, file);
}
// The file keeps its first 16 bytes, the salt its kept key was derived from.
void DamageAfterTheSalt(const std::string& file)
{
    WriteFile(file, ReadFile(file).substr(0, 16) + Garbage(8192 - 16));
}
void Empty(const std::string& file)
{
    WriteFile(file, "");
}
void Remove(const std::string& file)
{
    fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFile,
    ::testing::Values(
        ChangeCase{"Unreadable", Where::ProgramFolder, MakeUnreadable, true, kCannotOpen, false},
        ChangeCase{"ReplacedByGarbage", Where::ProgramFolder, ReplaceWithGarbage, false, kNotADatabase, false},
        ChangeCase{"DamagedAfterTheSalt", Where::ProgramFolder, DamageAfterTheSalt, false, kNotADatabase, false},
        ChangeCase{"Emptied", Where::ProgramFolder, Empty, false, kNotADatabase, false},
        ChangeCase{"GoneFromTheProgramFolder", Where::ProgramFolder, Remove, false, "", false},
        ChangeCase{"GoneWithNoDefault", Where::OtherFolder, Remove, false, "", false},
        ChangeCase{"GoneWithTheDefaultThere", Where::OtherWithFallback, Remove, false, "", true},
        ChangeCase{"GarbageWithTheDefaultThere", Where::OtherWithFallback, ReplaceWithGarbage, false,
                   kNotADatabase, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
