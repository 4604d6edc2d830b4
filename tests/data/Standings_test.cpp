#include "GameFolder.h"
#include "data/Recordset.h"
#include "data/Standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Found by argument lookup, so they live beside PlayerStanding.
bool operator==(const PlayerStanding& a, const PlayerStanding& b)
{
    return a.Name == b.Name && a.Funds == b.Funds;
}

void PrintTo(const PlayerStanding& s, std::ostream* os)
{
    *os << s.Name << " " << s.Funds;
}

namespace {

class StandingsTest : public GameDatabaseTest {
protected:
    StandingsTest()
    {
        g.gUser.player1 = "Left";
        g.gUser.player2 = "Top";
        g.gUser.player3 = "Right";
        g.gUser.name = "Me";
    }

    std::vector<PlayerStanding> standings() const
    {
        return {g.gStandings.begin(), g.gStandings.end()};
    }

    std::vector<PlayerStanding> playerRows()
    {
        Recordset rs(db(), "SELECT * FROM player ORDER BY rowid");
        std::vector<PlayerStanding> rows;
        for (; !rs.eof(); rs.moveNext())
            rows.push_back({rs.text("name"), static_cast<std::int16_t>(rs.integer("funds"))});
        return rows;
    }
};

TEST_F(StandingsTest, HighestFundsFirst)
{
    GetStandings(g, {150, 95, 260, 295}, messenger);

    EXPECT_EQ(standings(), (std::vector<PlayerStanding>{
                               {"Me", 295}, {"Right", 260}, {"Left", 150}, {"Top", 95}}));
    EXPECT_TRUE(messenger.messages.empty());
    EXPECT_FALSE(g.gbDBError);
}

TEST_F(StandingsTest, TiesKeepTheSeatOrderAndDebtComesLast)
{
    GetStandings(g, {200, -15, 200, 200}, messenger);

    EXPECT_EQ(standings(), (std::vector<PlayerStanding>{
                               {"Left", 200}, {"Right", 200}, {"Me", 200}, {"Top", -15}}));
}

TEST_F(StandingsTest, TableHoldsExactlyTheFourSeats)
{
    sql("INSERT INTO player VALUES ('Old1', 1), ('Old2', 2), ('Old3', 3), ('Old4', 4), ('Old5', 5)");

    GetStandings(g, {10, 20, 30, 40}, messenger);
    GetStandings(g, {40, 30, 20, 10}, messenger);

    EXPECT_EQ(playerRows(), (std::vector<PlayerStanding>{
                                {"Left", 40}, {"Top", 30}, {"Right", 20}, {"Me", 10}}));
    EXPECT_EQ(standings()[0], (PlayerStanding{"Left", 40}));
}

TEST_F(StandingsTest, AFailedRowIsToldLeavesTheOldTableAndStillOrdersTheGame)
{
    sql("INSERT INTO player VALUES ('Old1', 1), ('Old2', 2), ('Old3', 3), ('Old4', 4)");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON player WHEN NEW.name = 'Right' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    GetStandings(g, {150, 95, 260, 295}, messenger);

    EXPECT_EQ(playerRows(), (std::vector<PlayerStanding>{
                                {"Old1", 1}, {"Old2", 2}, {"Old3", 3}, {"Old4", 4}}));
    EXPECT_EQ(standings(), (std::vector<PlayerStanding>{
                               {"Me", 295}, {"Right", 260}, {"Left", 150}, {"Top", 95}}));
    // The write that failed is told, once.
    EXPECT_EQ(messenger.messages,
              (std::vector<RecordedMessage>{{"refused", "GetStandings", MessageIcon::Exclamation}}));
    EXPECT_FALSE(g.gbDBError);
}

TEST_F(StandingsTest, UnreadableTableIsReportedAndStandingsKept)
{
    g.gStandings[0] = {"Before", 5};
    damageTable("player");

    GetStandings(g, {1, 2, 3, 4}, messenger);

    // The emptying of the table meets the damage first; the record set then finds the
    // transaction unusable, and the last error is the one shown.
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0], (RecordedMessage{"SQL logic error or missing database", "GetStandings",
                                                      MessageIcon::Exclamation}));
    EXPECT_EQ(standings()[0], (PlayerStanding{"Before", 5}));
    EXPECT_FALSE(g.gbDBError);
}

TEST_F(StandingsTest, MissingFileRaisesTheFlag)
{
    g.gsDBPath = folder.file("games");

    GetStandings(g, {1, 2, 3, 4}, messenger);

    EXPECT_TRUE(g.gbDBError);
    EXPECT_TRUE(g.gbDBSwitch);
    EXPECT_EQ(standings()[0], PlayerStanding{});
}

} // namespace
