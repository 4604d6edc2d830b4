// Two copies of the game on one database at once, both finishing games and adding users: no
// game is lost from a user's totals, no id is handed out twice, each copy reads back its own
// standings, and neither shows a message (no "database is locked"). The copies are two
// sevens_data_worker processes; each plays SEVENS_COPIES_GAMES games (default 100) for a player
// of its own and adds a user before each.

#include "ChildProcess.h"
#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

int GamesACopy()
{
    const char* text = std::getenv("SEVENS_COPIES_GAMES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 100;
}

TEST_F(GameDatabaseTest, TwoCopiesFinishGamesAndAddUsersTogether)
{
    const int games = GamesACopy();
    const std::string names[2] = {"First", "Second"};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<ChildProcess>> copies;
    for (const std::string& name : names)
        copies.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            SEVENS_DATA_WORKER, "play", folder.path(), name, std::to_string(games)}));

    std::set<long long> ids;
    std::map<long long, long long> gamesOf;  // id -> games the copy finished for the user
    std::map<long long, long long> reported; // id -> numgames the last save stored
    int won = 0;
    for (auto& copy : copies) {
        const int status = copy->wait(std::chrono::seconds(90));
        ASSERT_FALSE(copy->timedOut());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_FALSE(copy->lines().empty());
        EXPECT_EQ(copy->lines().back(), "done");
        for (const std::string& line : copy->lines()) {
            const std::size_t space = line.find(' ');
            const std::string what = line.substr(0, space);
            // Among them any message box: "database is locked" would be one.
            ASSERT_TRUE(what != "message" && what != "wrong") << line;
            if (what == "id") {
                const long long id = std::stoll(line.substr(space + 1));
                EXPECT_TRUE(ids.insert(id).second) << "id " << id << " handed out twice";
            } else if (what == "user") {
                const long long id = std::stoll(line.substr(space + 1));
                ++gamesOf[id];
                reported[id] = std::stoll(line.substr(line.rfind(' ') + 1));
            } else if (what == "won") {
                ++won;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const long long usersEach = 1 + games; // the player, and one more before each game
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(2 * usersEach));
    EXPECT_EQ(nextUserID(), 1 + 2 * usersEach);

    Database& check = db();
    EXPECT_EQ(Recordset(check, "PRAGMA integrity_check").text("integrity_check"), "ok");
    Recordset users(check, "SELECT userid, numgames FROM user ORDER BY userid");
    std::size_t rows = 0;
    for (; !users.eof(); users.moveNext(), ++rows) {
        const long long id = users.integer("userid");
        EXPECT_EQ(users.integer("numgames"), gamesOf[id]) << "user " << id;
        EXPECT_EQ(reported[id], gamesOf[id]) << "user " << id;
    }
    EXPECT_EQ(rows, ids.size());
    std::size_t players = 0;
    for (const auto& [id, finished] : gamesOf)
        players += finished == games ? 1 : 0;
    EXPECT_EQ(players, 2u); // each copy's player, with every game
    EXPECT_EQ(count("player"), 4);
    EXPECT_EQ(count("topten"), 10);
    std::cout << "two copies, " << games << " games each, " << usersEach
              << " users each: " << seconds << " s, " << won << " games won\n";
}

} // namespace
