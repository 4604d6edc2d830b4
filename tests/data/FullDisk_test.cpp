// A full disk: every routine that writes says so once, under its own name, with the engine's
// description, and leaves the tables and what the game holds in memory as they were.

#include "GameFolder.h"
#include "data/Recordset.h"
#include "data/SimulatedFullDisk.h"
#include "data/Standings.h"
#include "data/Statement.h"
#include "data/TopTen.h"
#include "data/UserData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Puts one row in each table and an in-memory user whose names and skill differ from the stored
// row, so a write that reached the disk or memory would show.
class FullDisk : public GameDatabaseTest {
protected:
    FullDisk()
    {
        sql("INSERT INTO user VALUES (3, 'Ann', 'L', 'T', 'R', 'Easy', 4, 40)");
        sql("INSERT INTO topten VALUES ('Old', 300, '2001-01-01 00:00:00')");
        sql("INSERT INTO player VALUES ('Old', 100)");
        sql("UPDATE system SET nextuserid = 7");
        g.gUser = UserRecord{3, "Ann", "Lou", "Tia", "Rex", "Hard", 4, 40};
        g.glUserID = 3;
    }
    // Turns the simulation off even when a test fails midway, so later tests write normally.
    ~FullDisk() override { SimulateFullDisk(false); }

    // Every table's rows, for seeing that nothing changed.
    std::string tables()
    {
        // Joins each table's rows into one text column r, with rows separated by | and tables by
        // newlines, so a single string comparison covers every table.
        std::string all;
        for (const char* query :
             {"SELECT userid || name || player1 || skilllevel || numgames || winnings AS r FROM user",
              "SELECT name || score || date AS r FROM topten", "SELECT name || funds AS r FROM player",
              "SELECT nextuserid AS r FROM system"}) {
            Recordset rs(db(), query);
            for (; !rs.eof(); rs.moveNext())
                all += rs.text("r") + "|";
            all += "\n";
        }
        return all;
    }
};

struct WriteCase {
    const char* title;
    std::function<bool(MGlobal&, Messenger&)> write; // true when it said it stored
};

TEST_F(FullDisk, EveryFailedWriteIsToldOnceAndChangesNothing)
{
    const WriteCase cases[] = {
        {"UpdateDatabase", [](MGlobal& global, Messenger& m) { return UpdateDatabase(global, m); }},
        {"SaveUserData", [](MGlobal& global, Messenger& m) { return SaveUserData(global, 50, m); }},
        {"Update Database", [](MGlobal& global, Messenger& m) { return SaveEditedUser(global, global.gUser, m); }},
        {"Delete User", [](MGlobal& global, Messenger& m) { return DeleteUser(global, 3, m); }},
        {"GetNextUserID", [](MGlobal& global, Messenger& m) { return GetNextUserID(global, m) != 0; }},
        {"GetStandings",
         [](MGlobal& global, Messenger& m) {
             // GetStandings returns nothing, so this case checks only its message and that nothing
             // changed.
             GetStandings(global, {150, 95, 260, 295}, m);
             return false;
         }},
        {"TopTenSave",
         [](MGlobal& global, Messenger& m) { return TopTenSave(global, TopTenEntry{"Ann", 295, "2024-01-01 00:00:00"}, m); }},
    };
    const std::string before = tables();
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.title);
        messenger.messages.clear();
        const UserRecord user = g.gUser;
        // The full disk is on only around the write, so the checks below can still read the
        // tables.
        SimulateFullDisk(true);
        EXPECT_FALSE(c.write(g, messenger));
        SimulateFullDisk(false);

        // Exactly one message, carrying the engine's text, the routine's title and an exclamation
        // icon.
        EXPECT_EQ(messenger.messages, (std::vector<RecordedMessage>{
                                          {"database or disk is full", c.title, MessageIcon::Exclamation}}));
        EXPECT_FALSE(g.gbDBError);
        // The game totals held in memory must stay as they were.
        EXPECT_EQ(g.gUser.numgames, user.numgames);
        EXPECT_EQ(g.gUser.winnings, user.winnings);
        EXPECT_EQ(tables(), before);
    }
}

} // namespace
