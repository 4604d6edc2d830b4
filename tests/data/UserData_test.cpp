/*
 * Tests of the user-table routines against a real game database set up by GameDatabaseTest: the id
 * counter, the player dialog's read, the three writers of a user row and the editor's load, save
 * and delete. UserTable writes rows straight into the table with SQL and reads them back through
 * GetPlayerData, so each test sets up a state without the code under test and checks what that
 * code left behind. Every report goes to the recording messenger, so tests assert both the stored
 * row and which text was told under which title. A parameterized suite, UserWriter, runs the same
 * cases over the three writers through a table of wrappers.
 */
#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/Transaction.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace {

// Fixture that adds direct row writes, a read-back through the code under test, and a filled
// record whose values differ from the rows it writes.
class UserTable : public GameDatabaseTest {
protected:
    // Inserts a full row in table column order: id, name, three player names, skill, games,
    // winnings. The player names 'L', 'T', 'R' and skill 'Easy' are fixed, and later tests check
    // for them to tell a row's own columns from a record's.
    void addUser(std::int32_t id, const std::string& name, int games = 0, int winnings = 0)
    {
        Statement insert(db(), "INSERT INTO user VALUES (?, ?, 'L', 'T', 'R', 'Easy', ?, ?)");
        // Widened to 64 bits for the bind; brace initialization would reject a narrowing
        // conversion.
        insert.bind(1, std::int64_t{id});
        // Bound rather than pasted into the SQL, so names with quotes are stored as they are.
        insert.bind(2, name);
        insert.bind(3, std::int64_t{games});
        insert.bind(4, std::int64_t{winnings});
        insert.exec();
    }

    // Reads through GetPlayerData, so rows come back in the order the dialog sees them, which
    // later tests index by.
    std::vector<UserRecord> users()
    {
        PlayerData data = GetPlayerData(g, messenger);
        return data.mUsers;
    }

    // Totals 3 games and -60 differ from anything addUser writes, so a test can tell whether a
    // writer kept the row's totals or took the record's.
    UserRecord player(std::int32_t id, const std::string& name)
    {
        UserRecord user;
        user.userid = id;
        user.name = name;
        user.player1 = "Left";
        user.player2 = "Top";
        user.player3 = "Right";
        user.skilllevel = "Medium";
        user.numgames = 3;
        user.winnings = -60;
        return user;
    }
};

TEST_F(UserTable, NextUserIDCountsUp)
{
    sql("UPDATE system SET nextuserid = 7");

    // Returns the stored counter and leaves it one higher: 7 comes back and 8 is stored.
    EXPECT_EQ(GetNextUserID(g, messenger), 7);
    EXPECT_EQ(nextUserID(), 8);
    EXPECT_EQ(GetNextUserID(g, messenger), 8);
    EXPECT_EQ(nextUserID(), 9);
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_FALSE(g.gbDBError);
}

// 9999 is the player dialog's "<New User>": the counter steps over it.
TEST_F(UserTable, NextUserIDNeverHandsOutTheNewUserMarker)
{
    sql("UPDATE system SET nextuserid = 9999");

    // 9999 is skipped: 10000 is handed out and 10001 stored.
    EXPECT_EQ(GetNextUserID(g, messenger), 10000);
    EXPECT_EQ(nextUserID(), 10001);
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(UserTable, NextUserIDOfAnEmptySystemTableIsZero)
{
    sql("DELETE FROM system");

    // With no system row the call returns 0 and does not create a row; no message is shown and the
    // error flag stays clear.
    EXPECT_EQ(GetNextUserID(g, messenger), 0);
    EXPECT_EQ(count("system"), 0);
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_FALSE(g.gbDBError);
}

// Another copy of the game has read the counter and is about to store the next value: this
// copy must not hand out the same id.
TEST_F(UserTable, NextUserIDWaitsForAnotherCopysCounter)
{
    sql("UPDATE system SET nextuserid = 7");
    // Short wait, so the locked call below gives up quickly instead of waiting the default time.
    SetDatabaseBusyTimeout(std::chrono::milliseconds(50));
    Database other = connect();
    std::optional<Transaction> otherTransaction;
    // An immediate transaction takes the write lock at once, so this copy's update of the counter
    // must wait for it.
    otherTransaction.emplace(other, TransactionBehavior::Immediate);
    const auto otherID = Recordset(other, "SELECT nextuserid FROM system").integer("nextuserid");
    ASSERT_EQ(otherID, 7);

    // The lock outlasts the 50 ms wait: the call returns 0, tells "database is locked" under its
    // own name and leaves the error flag clear, since the database did open.
    const std::int32_t id = GetNextUserID(g, messenger);

    EXPECT_NE(id, otherID);
    EXPECT_EQ(id, 0);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"database is locked", "GetNextUserID", MessageIcon::Exclamation}));
    EXPECT_FALSE(g.gbDBError);

    // The other copy stores 8 and commits; this copy then gets 8 and leaves 9, so no id is given
    // twice.
    other.exec("UPDATE system SET nextuserid = 8");
    otherTransaction->commit();
    EXPECT_EQ(GetNextUserID(g, messenger), 8);
    EXPECT_EQ(nextUserID(), 9);
}

TEST_F(UserTable, TwoCopiesNeverShareAnID)
{
    constexpr int kCalls = 8;
    // Each thread gets its own globals holding only the two paths and its own messenger, so the
    // threads share nothing but the database file.
    auto takeIDs = [this](std::vector<std::int32_t>& ids) {
        MGlobal copy;
        copy.gsAppPath = g.gsAppPath;
        copy.gsDBPath = g.gsDBPath;
        RecordingMessenger quiet;
        for (int i = 0; i < kCalls; ++i)
            ids.push_back(GetNextUserID(copy, quiet));
    };
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    std::thread a(takeIDs, std::ref(first));
    std::thread b(takeIDs, std::ref(second));
    a.join();
    b.join();

    std::set<std::int32_t> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    // 16 distinct ids; none is 0, the value a failed call returns, and the counter ends at 1 + 16
    // = 17, so every call stored its step.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(2 * kCalls));
    EXPECT_EQ(all.count(0), 0u);
    EXPECT_EQ(nextUserID(), 1 + 2 * kCalls);
}

TEST_F(UserTable, PlayerDataOfAnEmptyTable)
{
    const PlayerData data = GetPlayerData(g, messenger);
    // An empty table sets the no-users flag without any message.
    EXPECT_TRUE(data.mbNoUsers);
    EXPECT_TRUE(data.mUsers.empty());
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(UserTable, PlayerDataReadsEveryColumnInTableOrder)
{
    addUser(5, "Zoe", 2, 40);
    addUser(3, "Al", 1, -20);
    sql("INSERT INTO user (name) VALUES ('Nobody')");

    // Rows come back in insert order, not id order: id 5 before id 3. The row inserted with only a
    // name reads as userid 0.
    const PlayerData data = GetPlayerData(g, messenger);

    EXPECT_FALSE(data.mbNoUsers);
    ASSERT_EQ(data.mUsers.size(), 3u);
    const UserRecord& zoe = data.mUsers[0];
    EXPECT_EQ(zoe.userid, 5);
    EXPECT_EQ(zoe.name, "Zoe");
    EXPECT_EQ(zoe.player1, "L");
    EXPECT_EQ(zoe.player2, "T");
    EXPECT_EQ(zoe.player3, "R");
    EXPECT_EQ(zoe.skilllevel, "Easy");
    EXPECT_EQ(zoe.numgames, 2);
    EXPECT_EQ(zoe.winnings, 40);
    EXPECT_EQ(data.mUsers[1].winnings, -20);
    EXPECT_EQ(data.mUsers[2].userid, 0); // a row that never got an id
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(UserTable, UnreadableTableIsReportedUnderTheRoutinesName)
{
    // The table is made unreadable; the error text is shown under the routine's name, the no-users
    // flag is set, and the error flag stays clear.
    damageTable("user");

    const PlayerData data = GetPlayerData(g, messenger);

    EXPECT_TRUE(data.mbNoUsers);
    EXPECT_FALSE(g.gbDBError);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"database disk image is malformed", "GetPlayerData",
                               MessageIcon::Exclamation}));
}

TEST_F(UserTable, UpdateDatabaseAddsThenEditsByID)
{
    g.gUser = player(4, "O'Brien");
    // The first call adds row 4; the second finds it by id and edits it, storing the quoted name
    // as plain text while the row's 3 games replace the 4 held in memory.
    EXPECT_TRUE(UpdateDatabase(g, messenger));
    g.gUser.name = "x' OR '1'='1";
    g.gUser.numgames = 4; // the row's own totals win: only the end of a game adds to them
    EXPECT_TRUE(UpdateDatabase(g, messenger));
    EXPECT_EQ(g.gUser.numgames, 3);

    const auto all = users();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].userid, 4);
    EXPECT_EQ(all[0].name, "x' OR '1'='1");
    EXPECT_EQ(all[0].player1, "Left");
    EXPECT_EQ(all[0].skilllevel, "Medium");
    EXPECT_EQ(all[0].numgames, 3);
    EXPECT_EQ(all[0].winnings, -60);
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(UserTable, SaveUserDataFindsTheUserByID)
{
    // Two rows share the name Bob; the id picks row 5, whose totals go from 1 and 0 to 2 and 0 +
    // -60 = -60, while row 3 keeps 10 and 100.
    addUser(3, "Bob", 10, 100);
    addUser(5, "Bob", 1, 0);
    g.gUser = player(5, "Bob");

    EXPECT_TRUE(SaveUserData(g, -60, messenger));

    const auto all = users();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].numgames, 10); // the other Bob is untouched
    EXPECT_EQ(all[0].winnings, 100);
    EXPECT_EQ(all[1].numgames, 2); // the game is added to the row's totals
    EXPECT_EQ(all[1].winnings, -60);
    EXPECT_EQ(all[1].skilllevel, "Medium");
}

TEST_F(UserTable, SaveUserDataWithAnUnknownIDAddsTheUserWithIt)
{
    addUser(3, "Bob", 10, 100);
    // No row has id 6, so a new row is added under that id.
    g.gUser = player(6, "Bob");

    EXPECT_TRUE(SaveUserData(g, 0, messenger));

    const auto all = users();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].numgames, 10);
    EXPECT_EQ(all[1].userid, 6);
    EXPECT_EQ(all[1].name, "Bob");
}

TEST_F(UserTable, SaveUserDataWithoutAnIDFindsTheTrimmedName)
{
    addUser(3, "Ann");
    addUser(4, "x' OR '1'='1");
    // With id 0 the row is found by name after trimming the spaces around it, so row 4 gains a
    // game while Ann keeps 0.
    g.gUser = player(0, "  x' OR '1'='1 ");

    EXPECT_TRUE(SaveUserData(g, 0, messenger));

    const auto all = users();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].numgames, 0); // Ann is untouched
    EXPECT_EQ(all[1].numgames, 1);
    EXPECT_EQ(all[1].name, "x' OR '1'='1"); // a found row keeps its name
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(UserTable, SaveUserDataWithoutAnIDAddsANewRowAsHeld)
{
    addUser(3, "Ann");
    // No id and no match for the trimmed name: the new row keeps the untrimmed name and userid 0,
    // and reads winnings -60 with a game worth 0.
    g.gUser = player(0, " O'Brien ");

    EXPECT_TRUE(SaveUserData(g, 0, messenger));

    const auto all = users();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].name, " O'Brien ");
    EXPECT_EQ(all[1].userid, 0);
    EXPECT_EQ(all[1].winnings, -60);
}

TEST_F(UserTable, EditorLoadsSavesAndDeletes)
{
    addUser(3, "Ann", 5, 50);
    g.gUser = player(3, "Ann");

    // LoadUserForm finds a row by id and returns nothing for an id not in the table.
    const auto ann = LoadUserForm(g, 3, messenger);
    ASSERT_TRUE(ann.has_value());
    EXPECT_EQ(ann->name, "Ann");
    EXPECT_FALSE(LoadUserForm(g, 9, messenger).has_value());

    UserRecord renamed = *ann;
    renamed.name = "Anne";
    renamed.player1 = "Lou";
    renamed.numgames = 99; // the editor never changes the totals
    EXPECT_TRUE(SaveEditedUser(g, renamed, messenger));
    // A new id through the editor adds a row; it reads skill Easy and 0 games although this record
    // sets neither.
    UserRecord fresh;
    fresh.userid = 8;
    fresh.name = "Cy";
    fresh.player1 = "A";
    fresh.player2 = "B";
    fresh.player3 = "C";
    EXPECT_TRUE(SaveEditedUser(g, fresh, messenger));

    auto all = users();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "Anne");
    EXPECT_EQ(all[0].player1, "Lou");
    EXPECT_EQ(all[0].numgames, 5);
    EXPECT_EQ(all[1].userid, 8);
    EXPECT_EQ(all[1].skilllevel, "Easy");
    EXPECT_EQ(all[1].numgames, 0);

    // DeleteUser removes by id, leaving only Cy; LoadUserList then lists that one row.
    EXPECT_TRUE(DeleteUser(g, 3, messenger));
    all = users();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, "Cy");
    EXPECT_TRUE(messenger.messages.empty());

    const PlayerData list = LoadUserList(g, messenger);
    EXPECT_EQ(list.mUsers.size(), 1u);
}

TEST_F(UserTable, EditorFailuresCarryTheirTitles)
{
    // Each editor routine fails on the damaged table and tells it under its own title, in call
    // order; the editor's save uses "Update Database", with a space, unlike UpdateDatabase's
    // title.
    damageTable("user");

    EXPECT_FALSE(SaveEditedUser(g, player(1, "A"), messenger));
    EXPECT_FALSE(DeleteUser(g, 1, messenger));
    EXPECT_FALSE(LoadUserForm(g, 1, messenger).has_value());

    ASSERT_EQ(messenger.messages.size(), 3u);
    EXPECT_EQ(messenger.messages[0].title, "Update Database");
    EXPECT_EQ(messenger.messages[1].title, "Delete User");
    EXPECT_EQ(messenger.messages[2].title, "Load User Form");
    EXPECT_FALSE(g.gbDBError);
}

// Two running copies of the game play the same user; each read the user's totals when it was
// chosen. Every game counts in the row, and each copy then holds what the row holds. A reset
// of the statistics in the second copy zeroes the row when its game ends, first.
TEST_F(UserTable, TwoCopiesPlayingTheSameUserLoseNoGame)
{
    // Name of the case, whether the second copy reset its statistics, and the totals both copies
    // and the row hold after the second game.
    struct Case {
        const char* what;
        bool secondReset;
        UserTotals afterSecond;
    };
    const Case cases[] = {
        {"both games add up", false, {2, -75}},
        {"the second copy's reset comes first", true, {1, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM user");
        addUser(3, "Ann");
        // Both copies start from the same globals and read Ann's row with 0 games and 0 winnings.
        MGlobal first = g;
        MGlobal second = g;
        first.gUser = GetPlayerData(first, messenger).mUsers.at(0);
        second.gUser = GetPlayerData(second, messenger).mUsers.at(0);
        // A reset zeroes the held totals and raises the flag that tells the next save to zero the
        // row.
        if (c.secondReset) {
            second.gUser.numgames = 0;
            second.gUser.winnings = 0;
            second.gbTotalsReset = true;
        }

        // The first game is added to the row: 0 + 1 games and 0 + 25 winnings.
        ASSERT_TRUE(SaveUserData(first, 25, messenger));
        EXPECT_EQ(first.gUser.numgames, 1);
        EXPECT_EQ(first.gUser.winnings, 25);
        // Without a reset the row goes to 2 games and 25 - 100 = -75; with one it is zeroed first,
        // giving 1 game and -100, and the reset flag is cleared.
        ASSERT_TRUE(SaveUserData(second, -100, messenger));

        EXPECT_EQ(second.gUser.numgames, c.afterSecond.numgames);
        EXPECT_EQ(second.gUser.winnings, c.afterSecond.winnings);
        EXPECT_FALSE(second.gbTotalsReset);
        // The first copy's player dialog writes the user's choices, not its old totals.
        ASSERT_TRUE(UpdateDatabase(first, messenger));
        // The first copy's write leaves it holding the row's totals, not the 1 and 25 it held
        // before.
        EXPECT_EQ(first.gUser.numgames, c.afterSecond.numgames);
        EXPECT_EQ(first.gUser.winnings, c.afterSecond.winnings);
        const UserRecord stored = users().at(0);
        EXPECT_EQ(stored.numgames, c.afterSecond.numgames);
        EXPECT_EQ(stored.winnings, c.afterSecond.winnings);
        EXPECT_TRUE(messenger.messages.empty());
    }
}

TEST_F(UserTable, TotalsAtTheEndsOfTheirRangesStayThere)
{
    struct Case {
        // The row's stored games and winnings, one game's winnings, and the totals expected
        // afterwards.
        std::int64_t games;
        std::int64_t winnings;
        std::int32_t game;
        UserTotals expected;
    };
    const Case cases[] = {
        {32767, 2147483600, 100, {32767, 2147483647}},
        {32766, -2147483600, -200, {32767, -2147483647 - 1}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM user");
        addUser(3, "Ann");
        // Set with SQL because addUser takes int values.
        sql("UPDATE user SET numgames = " + std::to_string(c.games) + ", winnings = " + std::to_string(c.winnings));
        g.gUser = player(3, "Ann");
        ASSERT_TRUE(SaveUserData(g, c.game, messenger));
        EXPECT_EQ(g.gUser.numgames, c.expected.numgames);
        EXPECT_EQ(g.gUser.winnings, c.expected.winnings);
        EXPECT_EQ(users().at(0).winnings, c.expected.winnings);
    }
}

// A hand-edited row whose numbers do not fit the game's 16- and 32-bit fields is never read or
// written as other numbers: the player dialog leaves it out and says so, the writers that add
// to its totals leave it as it is and say so, and the editor changes only its names.
TEST_F(UserTable, NumbersBeyondTheFieldsAreKeptAndTold)
{
    addUser(3, "Ann");
    addUser(4, "Bea", 2, 10);
    // Ann's totals are set past 16 and 32 bits; untouched checks afterwards that both stay exactly
    // as written.
    sql("UPDATE user SET numgames = 99999999, winnings = 9999999999 WHERE userid = 3");
    const auto untouched = [&] {
        Recordset row(db(), "SELECT * FROM user WHERE userid = 3");
        return row.integer("numgames") == 99999999 && row.integer("winnings") == 9999999999;
    };

    // The dialog's list leaves Ann out and tells her name and both numbers in one message.
    const PlayerData data = GetPlayerData(g, messenger);
    ASSERT_EQ(data.mUsers.size(), 1u);
    EXPECT_EQ(data.mUsers[0].name, "Bea");
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "GetPlayerData");
    EXPECT_NE(messenger.messages[0].text.find("Ann"), std::string::npos);
    EXPECT_NE(messenger.messages[0].text.find("numgames 99999999"), std::string::npos);
    EXPECT_NE(messenger.messages[0].text.find("winnings 9999999999"), std::string::npos);

    struct Writer {
        const char* title;
        std::function<bool()> write;
    };
    // Both writers must refuse Ann's row, return false, leave the row as it is and tell the
    // numbers under their own title.
    const Writer writers[] = {
        {"UpdateDatabase", [&] { return UpdateDatabase(g, messenger); }},
        {"SaveUserData", [&] { return SaveUserData(g, 50, messenger); }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.title);
        messenger.messages.clear();
        // Reset each pass so the held 3 games show that the refused writer did not take the row's
        // numbers.
        g.gUser = player(3, "Ann");
        EXPECT_FALSE(w.write());
        EXPECT_TRUE(untouched());
        EXPECT_EQ(g.gUser.numgames, 3); // as it was
        ASSERT_EQ(messenger.messages.size(), 1u);
        EXPECT_EQ(messenger.messages[0].title, w.title);
        EXPECT_NE(messenger.messages[0].text.find("numgames 99999999"), std::string::npos);
    }

    messenger.messages.clear();
    // The editor changes only the names, so it succeeds without touching Ann's numbers;
    // LoadUserList lists both rows and tells nothing.
    EXPECT_TRUE(SaveEditedUser(g, player(3, "Anna"), messenger));
    EXPECT_TRUE(untouched());
    EXPECT_EQ(LoadUserList(g, messenger).mUsers.size(), 2u);
    EXPECT_TRUE(messenger.messages.empty());
}

// The three writers of a user row share one routine; each keeps its own title and its own
// choice of the columns it changes on a row that is there.
struct WriterCase {
    const char* name;
    // One signature for all three; the first two pass the record through g.gUser, the way their
    // routines take it.
    bool (*write)(MGlobal& g, const UserRecord& user, Messenger& messenger);
    const char* title;
    // Expected row once player(3, "Anne") is written over Ann's 5 games and 50 winnings.
    UserRecord storedOverAnn; // Ann's row after writing player(3, "Anne") over it
};

const WriterCase kWriters[] = {
    {"UpdateDatabase",
     [](MGlobal& g, const UserRecord& user, Messenger& messenger) {
         g.gUser = user;
         return UpdateDatabase(g, messenger);
     },
     "UpdateDatabase", UserRecord{3, "Anne", "Left", "Top", "Right", "Medium", 5, 50}},
    {"SaveUserData",
     [](MGlobal& g, const UserRecord& user, Messenger& messenger) {
         g.gUser = user;
         return SaveUserData(g, -60, messenger);
     },
     "SaveUserData", UserRecord{3, "Ann", "Left", "Top", "Right", "Medium", 6, -10}},
    {"SaveEditedUser", &SaveEditedUser, "Update Database",
     UserRecord{3, "Anne", "Left", "Top", "Right", "Easy", 5, 50}},
};

std::string WriterName(const ::testing::TestParamInfo<WriterCase>& info)
{
    // Names each instance after its writer.
    return info.param.name;
}

class UserWriter : public UserTable, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(UserWriter, ChangesItsOwnColumnsOfAFoundRow)
{
    const WriterCase& c = GetParam();
    addUser(3, "Ann", 5, 50);

    // Ann's row has id 3, so each writer finds it and changes only its own columns.
    EXPECT_TRUE(c.write(g, player(3, "Anne"), messenger));

    const auto all = users();
    ASSERT_EQ(all.size(), 1u);
    const UserRecord& stored = all[0];
    const UserRecord& expected = c.storedOverAnn;
    EXPECT_EQ(stored.userid, expected.userid);
    EXPECT_EQ(stored.name, expected.name);
    EXPECT_EQ(stored.player1, expected.player1);
    EXPECT_EQ(stored.player2, expected.player2);
    EXPECT_EQ(stored.player3, expected.player3);
    EXPECT_EQ(stored.skilllevel, expected.skilllevel);
    EXPECT_EQ(stored.numgames, expected.numgames);
    EXPECT_EQ(stored.winnings, expected.winnings);
    EXPECT_TRUE(messenger.messages.empty());
}

// A failed open raises the database error; a record set that cannot be opened, and a row that
// cannot be stored, are shown under the writer's title, and the writer says so.
TEST_P(UserWriter, TellsWhetherTheRowWasStored)
{
    const WriterCase& c = GetParam();
    addUser(3, "Ann", 5, 50);
    const UserRecord anne = player(3, "Anne");

    // The trigger makes every update of the user table fail with the text 'refused', which must be
    // shown under the writer's title while the row keeps its name.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(c.write(g, anne, messenger));
    EXPECT_EQ(messenger.messages, (std::vector<RecordedMessage>{{"refused", c.title, MessageIcon::Exclamation}}));
    EXPECT_EQ(users()[0].name, "Ann");
    sql("DROP TRIGGER refuse");
    messenger.messages.clear();

    // A path here makes the open fail, which raises the error flag rather than showing the error
    // under the writer's title.
    g.gsDBPath = folder.file("games");
    EXPECT_FALSE(c.write(g, anne, messenger));
    EXPECT_TRUE(g.gbDBError);
    ASSERT_EQ(messenger.messages.size(), 1u); // the switch to the program folder is told
    // Must succeed before the damaged-table step, which needs the database reachable again.
    ASSERT_TRUE(RecoverDatabase(g));
    messenger.messages.clear();

    // An unreadable table is told under the writer's title and leaves the error flag clear.
    damageTable("user");
    EXPECT_FALSE(c.write(g, anne, messenger));
    EXPECT_FALSE(g.gbDBError);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, c.title);
}

// Runs both UserWriter tests once for each of the three writers.
INSTANTIATE_TEST_SUITE_P(Writers, UserWriter, ::testing::ValuesIn(kWriters), WriterName);

} // namespace
