// The end of a game: the answers of the game-over dialog, the top-ten step and database failures.

#include "GameFixture.h"

class GameEndTest : public GameFixture {
protected:
    // The user lays his last card in the fourth hand.
    void FinishGame()
    {
        Arrange({0, 4}, {1, 5, 9}, {50, 46, 42, 38}, {22}, {26});
        game.State().miHandNo = 3;
        g.gsMoneyHistory[0] = {"1", "2", "3"};
        ClickCard(0);
    }
    bool DealtAfterGameOver() const
    {
        const int over = table.IndexOf("GameOver");
        for (std::size_t i = static_cast<std::size_t>(over) + 1; i < table.log.size(); ++i) {
            if (table.log[i] == "ClearTable") {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameEndTest, YesStartsAFreshGame)
{
    table.gameOverAnswer = "YES";
    FinishGame();
    EXPECT_EQ(table.gameOverMoney, (std::array<std::int16_t, 4>{90, 85, 80, 165}));
    EXPECT_TRUE(DealtAfterGameOver());
    EXPECT_TRUE(table.Has(Caption(" (1st Hand)")));
    EXPECT_EQ(game.State().miHandNo, 0);
    EXPECT_TRUE(g.gsMoneyHistory[0].empty());
    EXPECT_EQ(game.State().miMoney[kUserSeat], 195);
    EXPECT_FALSE(table.Has("SetTablePicture")); // the picture is set again only after a won game
}

TEST_F(GameEndTest, AnswersAndTheirEffects)
{
    struct Case {
        const char* answer;
        const char* userName;
        std::vector<std::string> expected; // what follows the game-over dialog, in order
        bool dealt;
    };
    const Case cases[] = {
        {"NO", "O", {"CloseMainWindow"}, false},
        {"CHANGE", "X", {"SaveSettings", "UserName:E&xit", "CloseMainWindow"}, false},
        {"CHANGE", "O", {"SaveSettings", "UserName:E&xit", "SetTablePicture"}, true},
        {"", "O", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        table.gameOverAnswer = c.answer;
        table.userNameAnswer = c.userName;
        FinishGame();
        const auto over = static_cast<std::size_t>(table.IndexOf("GameOver"));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ASSERT_LT(over + 1 + i, table.log.size());
            EXPECT_EQ(table.log[over + 1 + i], c.expected[i]);
        }
        EXPECT_EQ(DealtAfterGameOver(), c.dealt);
        if (!c.dealt) {
            EXPECT_EQ(table.log.size(), over + 1 + c.expected.size());
        }
    }
}

TEST_F(GameEndTest, WonGameEntersTheTopTenBeforeTheAnswerIsActedOn)
{
    table.gameOverAnswer = "YES";
    table.topTenEnters = true;
    table.onGameOver = [&] { g.gbUserWonGame = true; };
    FinishGame();
    const int over = table.IndexOf("GameOver");
    EXPECT_EQ(table.IndexOf("TopTenLoad"), over + 1);
    EXPECT_EQ(table.IndexOf("CheckTopTen"), over + 2);
    EXPECT_EQ(table.IndexOf("TopTenSave"), over + 3);
    EXPECT_EQ(table.IndexOf("ShowTopTen"), over + 4);
    EXPECT_EQ(table.IndexOf("SetTablePicture"), over + 5);
}

TEST_F(GameEndTest, ScoreOutsideTheTopTenIsNotSaved)
{
    table.onGameOver = [&] { g.gbUserWonGame = true; };
    FinishGame();
    EXPECT_TRUE(table.Has("CheckTopTen"));
    EXPECT_FALSE(table.Has("TopTenSave"));
    EXPECT_FALSE(table.Has("ShowTopTen"));
}

TEST_F(GameEndTest, DatabaseFailureHandsOverToRecoveryAndStops)
{
    struct Case {
        const char* what;
        std::function<void(GameEndTest&)> arrange;
        std::string lastBefore;
    };
    const Case cases[] = {
        {"game-over dialog", [](GameEndTest& t) { t.table.onGameOver = [&t] { t.g.gbDBError = true; }; },
         "GameOver"},
        {"top-ten load",
         [](GameEndTest& t) {
             t.table.onGameOver = [&t] { t.g.gbUserWonGame = true; };
             t.table.onTopTenLoad = [&t] { t.g.gbDBError = true; };
         },
         "TopTenLoad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table = RecordingTable{};
        g.gbDBError = false;
        g.gbUserWonGame = false;
        table.gameOverAnswer = "YES";
        c.arrange(*this);
        FinishGame();
        ASSERT_GE(table.log.size(), 2u);
        EXPECT_EQ(table.log[table.log.size() - 2], c.lastBefore);
        EXPECT_EQ(table.log.back(), "RecoverDatabase");
    }
}

// The file opened but the list could not be read, or the merged list could not be stored: the
// routine has told the user; the new score alone must not replace the list, the old one must
// not be shown marked at the new row, and the game goes on with the answer instead of ending
// the program through recovery.
TEST_F(GameEndTest, TopTenListNotReadOrNotStoredIsNotShownAndTheGameGoesOn)
{
    struct Case {
        const char* what;
        bool loads;
        bool saves;
        std::vector<std::string> expected; // after the game-over dialog
    };
    const Case cases[] = {
        {"unreadable", false, true, {"TopTenLoad", "SetTablePicture"}},
        {"not stored", true, false, {"TopTenLoad", "CheckTopTen", "TopTenSave", "SetTablePicture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        table = RecordingTable{};
        g.gbDBError = false;
        table.gameOverAnswer = "YES";
        table.onGameOver = [&] { g.gbUserWonGame = true; };
        table.topTenEnters = true;
        table.topTenLoads = c.loads;
        table.topTenSaves = c.saves;
        FinishGame();
        const int over = table.IndexOf("GameOver");
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            ASSERT_LT(over + 1 + i, table.log.size());
            EXPECT_EQ(table.log[over + 1 + i], c.expected[i]);
        }
        EXPECT_FALSE(table.Has("ShowTopTen"));
        EXPECT_FALSE(table.Has("RecoverDatabase"));
        EXPECT_FALSE(g.gbDBError);
    }
}

TEST_F(GameEndTest, ChangeUserFromTheMenu)
{
    game.StartGame(true);
    game.State().miHandNo = 2;

    // Cancel leaves the running game as it was.
    table.log.clear();
    table.userNameAnswer = "X";
    game.ChangeUser(false);
    EXPECT_EQ(table.log, (std::vector<std::string>{"SaveSettings", "UserName:&Cancel"}));
    EXPECT_EQ(game.State().miHandNo, 2);

    // At the first start the second button ends the program.
    table.log.clear();
    game.ChangeUser(true);
    EXPECT_EQ(table.log, (std::vector<std::string>{"SaveSettings", "UserName:&Exit", "CloseMainWindow"}));

    // An accepted user starts a fresh game.
    table.log.clear();
    table.userNameAnswer = "O";
    game.ChangeUser(false);
    EXPECT_EQ(game.State().miHandNo, 0);
    EXPECT_TRUE(table.Has(Caption(" (1st Hand)")));
    EXPECT_TRUE(table.Has("SetTablePicture"));

    // A database failure in the dialog goes to recovery.
    table.log.clear();
    table.userNameAnswer = "";
    g.gbDBError = true;
    game.ChangeUser(false);
    EXPECT_EQ(table.log.back(), "RecoverDatabase");
}

// A game the coach helped with counts like any other but stays out of the top ten, and the
// game-over dialog is told so; the next game starts unhelped.
TEST_F(GameEndTest, ACoachedGameStaysOutOfTheTopTen)
{
    table.gameOverAnswer = "YES";
    table.topTenEnters = true;
    bool toldCoached = false;
    table.onGameOver = [&] {
        g.gbUserWonGame = true;
        toldCoached = g.gbGameCoached;
    };
    game.MarkCoached();
    FinishGame();
    EXPECT_TRUE(toldCoached);
    EXPECT_TRUE(table.Has("GameOver"));
    EXPECT_FALSE(table.Has("TopTenLoad"));
    EXPECT_FALSE(table.Has("ShowTopTen"));
    EXPECT_FALSE(game.State().mbCoached);
}
