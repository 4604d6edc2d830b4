#include "GameFolder.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/TopTen.h"
#include "data/DatabaseAccess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// A full list: 900, 800, ... 100, 50.
TopTenList FullList()
{
    TopTenList full;
    const int scores[] = {900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
    for (std::size_t i = 0; i < 10; ++i)
        full[i] = {"P" + std::to_string(i), static_cast<std::int16_t>(scores[i]),
                   "2001-01-01 00:00:0" + std::to_string(i)};
    return full;
}

class TopTenTest : public GameDatabaseTest {
protected:
    void addRow(const std::string& name, int score, const std::string& date)
    {
        Statement insert(db(), "INSERT INTO topten VALUES (?, ?, ?)");
        insert.bind(1, name);
        insert.bind(2, std::int64_t{score});
        insert.bind(3, date);
        insert.exec();
    }

    std::vector<std::pair<std::string, int>> tableRows()
    {
        Recordset rs(db(), "SELECT * FROM topten ORDER BY rowid");
        std::vector<std::pair<std::string, int>> rows;
        for (; !rs.eof(); rs.moveNext())
            rows.emplace_back(rs.text("name"), static_cast<int>(rs.integer("score")));
        return rows;
    }

    TopTenList list;
};

const std::regex kDateTime(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");

TEST_F(TopTenTest, EmptyTableLoadsTenEmptyRowsDatedNow)
{
    EXPECT_TRUE(TopTenLoad(g, list, messenger));

    for (std::size_t row = 0; row < 10; ++row) {
        EXPECT_EQ(list[row].Name, "");
        EXPECT_EQ(list[row].Score, 0);
        EXPECT_TRUE(std::regex_match(list[row].Date, kDateTime)) << list[row].Date;
    }
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(TopTenTest, ElevenRowsFillTheSpareAndATwelfthIsSkipped)
{
    for (int i = 0; i < 12; ++i)
        addRow("P" + std::to_string(i), 100 + i, "2001-01-01 00:00:00");

    EXPECT_TRUE(TopTenLoad(g, list, messenger));

    EXPECT_EQ(list[0].Score, 111);
    EXPECT_EQ(list[9].Score, 102);
    EXPECT_EQ(list[10].Score, 101);
    EXPECT_EQ(list[10].Name, "P1");
    EXPECT_EQ(list[0].Date, "2001-01-01 00:00:00");
    EXPECT_TRUE(messenger.messages.empty());
}

struct PlacementCase {
    const char* name;
    std::int16_t score;
    std::optional<std::size_t> row; // none: the score does not enter
    bool congratulated;
};

// Placement needs no database: the list is the main window's.
class CheckTopTenPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CheckTopTenPlacement, EntersBelowEqualScores)
{
    const PlacementCase& c = GetParam();
    MGlobal g;
    TopTenList list = FullList();
    const TopTenList before = list;
    g.gStandings[0] = {"Me", c.score};
    g.gUser.name = "Me";
    g.giTopTenPos = 77;
    int greetings = 0;

    const bool changed = CheckTopTen(g, list, [&] { ++greetings; });

    EXPECT_EQ(greetings, c.congratulated ? 1 : 0);
    if (!c.row) {
        EXPECT_FALSE(changed);
        EXPECT_EQ(g.giTopTenPos, 77);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(list[i].Score, before[i].Score);
        return;
    }
    const std::size_t row = *c.row;
    EXPECT_TRUE(changed);
    EXPECT_EQ(g.giTopTenPos, static_cast<std::int16_t>(row));
    for (std::size_t i = 0; i < row; ++i)
        EXPECT_EQ(list[i].Name, before[i].Name);
    EXPECT_EQ(list[row].Name, "Me");
    EXPECT_EQ(list[row].Score, c.score);
    EXPECT_TRUE(std::regex_match(list[row].Date, kDateTime));
    for (std::size_t i = row + 1; i < 10; ++i)
        EXPECT_EQ(list[i].Name, before[i - 1].Name); // moved down; the old row 9 drops out
}

INSTANTIATE_TEST_SUITE_P(
    Scores, CheckTopTenPlacement,
    ::testing::Values(PlacementCase{"EqualToRow9", 50, std::nullopt, false},
                      PlacementCase{"BelowRow9", 49, std::nullopt, false},
                      PlacementCase{"AboveRow9", 51, 9, false},
                      PlacementCase{"EqualToRow3GoesBelowIt", 600, 4, true},
                      PlacementCase{"AboveRow3", 601, 3, true},
                      PlacementCase{"Score499NotGreeted", 499, 5, false},
                      PlacementCase{"Score500Greeted", 500, 5, true},
                      PlacementCase{"Best", 901, 0, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TopTenTest, HighScoreThatDoesNotEnterIsNotGreeted)
{
    for (auto& entry : list)
        entry = {"Best", 1000, "2001-01-01 00:00:00"};
    g.gStandings[0] = {"Me", 520};
    bool greeted = false;

    EXPECT_FALSE(CheckTopTen(g, list, [&] { greeted = true; }));
    EXPECT_FALSE(greeted);
}

TEST_F(TopTenTest, FirstWinOnAnEmptyList)
{
    TopTenLoad(g, list, messenger);
    g.gStandings[0] = {"Me", 260};
    g.gUser.name = "Me";

    ASSERT_TRUE(CheckTopTen(g, list, nullptr));
    ASSERT_TRUE(TopTenSave(g, list[0], messenger));

    const auto rows = tableRows();
    ASSERT_EQ(rows.size(), 10u); // empty rows are stored too
    EXPECT_EQ(rows[0], (std::pair<std::string, int>{"Me", 260}));
    EXPECT_EQ(rows[9], (std::pair<std::string, int>{"", 0}));
    EXPECT_EQ(g.giTopTenPos, 0);

    const TopTenList shown = LoadList(g, messenger);
    EXPECT_EQ(shown[0].Name, "Me");
    EXPECT_EQ(shown[1].Score, 0);
    EXPECT_TRUE(messenger.messages.empty());
}

// The entry goes into the list as the table holds it at the save, below the scores it does not
// beat; the table keeps ten rows, each written back as it was (a score too large for the list
// included).
TEST_F(TopTenTest, SaveMergesTheEntryIntoTheTableAsItIsNow)
{
    addRow("Big", 40000, "2001-01-01 00:00:00");
    for (int i = 1; i <= 10; ++i)
        addRow("Old" + std::to_string(i), i * 10, "2001-01-01 00:00:00");

    ASSERT_TRUE(TopTenSave(g, TopTenEntry{"Me", 70, "2024-01-01 00:00:00"}, messenger));

    EXPECT_EQ(tableRows(), (std::vector<std::pair<std::string, int>>{{"Big", 40000},
                                                                     {"Old10", 100},
                                                                     {"Old9", 90},
                                                                     {"Old8", 80},
                                                                     {"Old7", 70},
                                                                     {"Me", 70},
                                                                     {"Old6", 60},
                                                                     {"Old5", 50},
                                                                     {"Old4", 40},
                                                                     {"Old3", 30}}));
    EXPECT_EQ(g.giTopTenPos, 5);
    EXPECT_TRUE(messenger.messages.empty());
}

// Two copies of the game end a game each: both checked their score against the list as it was
// before either saved. Each save merges into the list as the other left it, and marks its own
// row there.
TEST_F(TopTenTest, TwoCopiesEndingGamesAtOnceBothKeepTheirEntries)
{
    struct Case {
        const char* what;
        std::int16_t firstScore;
        std::int16_t secondScore;
        std::int16_t secondRow; // in the merged list
        std::int16_t firstRowAfter;
    };
    const Case cases[] = {
        {"the second above the first", 450, 650, 3, 6},
        {"the second below the first", 450, 420, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM topten");
        for (const TopTenEntry& entry : FullList())
            if (!entry.Name.empty())
                addRow(entry.Name, entry.Score, entry.Date);

        MGlobal first = g;
        MGlobal second = g;
        TopTenList firstList;
        TopTenList secondList;
        first.gUser.name = "First";
        first.gStandings[0] = {"First", c.firstScore};
        second.gUser.name = "Second";
        second.gStandings[0] = {"Second", c.secondScore};
        ASSERT_TRUE(TopTenLoad(first, firstList, messenger));
        ASSERT_TRUE(TopTenLoad(second, secondList, messenger));
        ASSERT_TRUE(CheckTopTen(first, firstList, nullptr));
        ASSERT_TRUE(CheckTopTen(second, secondList, nullptr));

        ASSERT_TRUE(TopTenSave(first, firstList[static_cast<std::size_t>(first.giTopTenPos)], messenger));
        ASSERT_TRUE(TopTenSave(second, secondList[static_cast<std::size_t>(second.giTopTenPos)], messenger));

        const TopTenList shown = LoadList(g, messenger);
        EXPECT_EQ(second.giTopTenPos, c.secondRow);
        EXPECT_EQ(shown[static_cast<std::size_t>(c.secondRow)].Name, "Second");
        EXPECT_EQ(shown[static_cast<std::size_t>(c.firstRowAfter)].Name, "First");
        EXPECT_EQ(count("topten"), 10);
        EXPECT_TRUE(messenger.messages.empty());
    }
}

TEST_F(TopTenTest, AFailedRowKeepsTheOldListAndSaysWhy)
{
    addRow("Old", 300, "2001-01-01 00:00:00");
    addRow("Older", 200, "2000-01-01 00:00:00");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON topten WHEN NEW.name = 'Me' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_FALSE(TopTenSave(g, TopTenEntry{"Me", 250, "2024-01-01 00:00:00"}, messenger));

    EXPECT_EQ(tableRows(), (std::vector<std::pair<std::string, int>>{{"Old", 300}, {"Older", 200}}));
    EXPECT_EQ(messenger.messages,
              (std::vector<RecordedMessage>{{"refused", "TopTenSave", MessageIcon::Exclamation}}));
    EXPECT_FALSE(g.gbDBError);
}

// What stands in the way of a load or a save, and whether the player is told. A file that is
// not there raises the database error instead (the switch to the program folder is silent).
enum class Obstacle { NoFile, TableUnreadable, ScoreTooLarge, EmptyingRefused, CommitBlockedByAReader };

class TopTenObstacles : public TopTenTest {
protected:
    TopTenObstacles()
    {
        addRow("Old", 300, "2001-01-01 00:00:00");
        addRow("Older", 200, "2000-01-01 00:00:00");
    }

    void put(Obstacle obstacle)
    {
        switch (obstacle) {
        case Obstacle::NoFile:
            g.gsDBPath = folder.file("games");
            break;
        case Obstacle::TableUnreadable:
            damageTable("topten");
            break;
        case Obstacle::ScoreTooLarge:
            addRow("Big", 40000, "2002-01-01 00:00:00");
            break;
        case Obstacle::EmptyingRefused:
            sql("CREATE TRIGGER refuse BEFORE DELETE ON topten BEGIN SELECT RAISE(ABORT, 'refused'); END");
            break;
        case Obstacle::CommitBlockedByAReader:
            // Another copy of the game in the middle of reading the list: the new list can be
            // written but not committed.
            SetDatabaseBusyTimeout(std::chrono::milliseconds(50));
            reader.emplace(connect());
            reader->exec("BEGIN");
            Recordset(*reader, "SELECT * FROM topten");
            break;
        }
    }

    // The table's rows, unless the test has damaged them (its own connection might answer
    // from pages it read before).
    void expectTheOldListKept(Obstacle obstacle)
    {
        if (obstacle == Obstacle::TableUnreadable)
            return;
        reader.reset();
        EXPECT_EQ(tableRows(), (std::vector<std::pair<std::string, int>>{{"Old", 300}, {"Older", 200}}));
    }

    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> titles;
        for (const RecordedMessage& message : messenger.messages)
            titles.push_back(message.title);
        return titles;
    }

    std::optional<Database> reader;
};

// A list from the previous game is in memory when the next load fails: none of it may stay to
// be written back, not even in a column that could not be read.
struct LoadCase {
    const char* name;
    Obstacle obstacle;
    bool shown;
    std::vector<std::string> namesRead; // the rows read before the failure, best first
};

class TopTenLoadFailure : public TopTenObstacles, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TopTenLoadFailure, LeavesNoOldRows)
{
    const LoadCase& c = GetParam();
    list = FullList();
    list[10] = {"Spare", 40, "2001-01-01 00:00:10"};
    put(c.obstacle);

    EXPECT_FALSE(TopTenLoad(g, list, messenger));

    for (std::size_t row = 0; row < list.size(); ++row) {
        EXPECT_EQ(list[row].Name, row < c.namesRead.size() ? c.namesRead[row] : "") << row;
        if (row >= c.namesRead.size()) {
            EXPECT_EQ(list[row].Score, 0) << row;
        }
    }
    EXPECT_EQ(list[0].Score, 0); // too large for the list: never the previous row's score
    EXPECT_EQ(shownTitles(), c.shown ? std::vector<std::string>{"TopTenLoad"} : std::vector<std::string>{});
    EXPECT_EQ(g.gbDBError, c.obstacle == Obstacle::NoFile);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, TopTenLoadFailure,
    ::testing::Values(LoadCase{"NoFile", Obstacle::NoFile, true, {}},
                      LoadCase{"TableUnreadable", Obstacle::TableUnreadable, true, {}},
                      LoadCase{"ScoreTooLarge", Obstacle::ScoreTooLarge, false, {"Big", "Old", "Older"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct SaveCase {
    const char* name;
    Obstacle obstacle;
    bool shown;
};

class TopTenSaveFailure : public TopTenObstacles, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(TopTenSaveFailure, ReturnsFalseAndKeepsTheOldList)
{
    const SaveCase& c = GetParam();
    put(c.obstacle);

    EXPECT_FALSE(TopTenSave(g, FullList()[0], messenger));

    EXPECT_EQ(shownTitles(), c.shown ? std::vector<std::string>{"TopTenSave"} : std::vector<std::string>{});
    EXPECT_EQ(g.gbDBError, c.obstacle == Obstacle::NoFile);
    expectTheOldListKept(c.obstacle);
}

// A row that cannot be stored: AFailedRowKeepsTheOldListAndSaysWhy. Every failure is told; a
// missing file, which recovery handles, tells of the switch to the program folder's database.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, TopTenSaveFailure,
    ::testing::Values(SaveCase{"NoFile", Obstacle::NoFile, true},
                      SaveCase{"EmptyingRefused", Obstacle::EmptyingRefused, true},
                      SaveCase{"TableUnreadable", Obstacle::TableUnreadable, true},
                      SaveCase{"CommitBlockedByAReader", Obstacle::CommitBlockedByAReader, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TopTenTest, DialogListPutsTheOlderOfEqualScoresFirst)
{
    addRow("Late", 300, "2005-06-01 12:00:00");
    addRow("Low", 100, "1999-01-01 00:00:00");
    addRow("Early", 300, "2005-05-31 23:59:59");

    const TopTenList shown = LoadList(g, messenger);

    EXPECT_EQ(shown[0].Name, "Early");
    EXPECT_EQ(shown[1].Name, "Late");
    EXPECT_EQ(shown[2].Name, "Low");
    EXPECT_EQ(shown[3].Name, "");
    EXPECT_EQ(shown[9].Score, 0);
}

TEST_F(TopTenTest, ClearEmptiesTheTable)
{
    addRow("Old", 300, "2001-01-01 00:00:00");

    ClearTopTen(g, messenger);

    EXPECT_EQ(count("topten"), 0);
    EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(TopTenTest, RecordsetFailuresCarryTheRoutinesTitle)
{
    damageTable("topten");

    TopTenLoad(g, list, messenger);
    LoadList(g, messenger);
    EXPECT_FALSE(TopTenSave(g, FullList()[0], messenger));
    ClearTopTen(g, messenger); // a statement only: not reported

    ASSERT_EQ(messenger.messages.size(), 3u);
    EXPECT_EQ(messenger.messages[0],
              (RecordedMessage{"database disk image is malformed", "TopTenLoad", MessageIcon::Exclamation}));
    EXPECT_EQ(messenger.messages[1].title, "TopTenLoad");
    EXPECT_EQ(messenger.messages[2].title, "TopTenSave");
    EXPECT_FALSE(g.gbDBError);
}

TEST_F(TopTenTest, ClearWithoutTheFileUsesItsTitle)
{
    g.gsDBPath = g.gsAppPath;
    std::filesystem::remove(folder.file("MoxBil.mdb"));
    WriteFile(folder.file("MoxBil.mdb"), "junk");

    ClearTopTen(g, messenger);

    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].title, "Clear Top Ten");
    EXPECT_TRUE(g.gbDBError);
}

} // namespace
