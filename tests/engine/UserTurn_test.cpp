// The user's clicks: hit-testing the hand, the rule's hints, playing and paying.

#include "GameFixture.h"

class UserTurnTest : public GameFixture {
protected:
    // A dealt hand of thirteen Spades at 2180 twips with exactly one card marked legal.
    void ThirteenCardsWithLegal(int position)
    {
        DealDecks({DeckGiving({0, 1, 2, 3})});
        game.StartGame(true);
        GameState& s = game.State();
        s.mvUserPlayable = {s.mvUserHand[position]};
        table.log.clear();
    }
    void ClickAt(float x, float y = 5800)
    {
        game.Form_MouseDown(x, y);
        game.Form_Click();
    }
};

TEST_F(UserTurnTest, ClickFindsTheCardWhoseStripIsHit)
{
    struct Case {
        float x;
        int legal; // position marked legal
        bool plays;
    };
    const Case cases[] = {
        {2539, 0, true},  {2539, 1, false}, {2540, 1, true},  {2180, 0, true},
        {6500, 12, true}, {7570, 12, true}, {6499, 11, true}, {6499, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        table.log.clear();
        ThirteenCardsWithLegal(c.legal);
        const CardIndex card = game.State().mvUserHand[c.legal];
        ClickAt(c.x);
        EXPECT_EQ(table.Has("Play:3:" + std::to_string(card)), c.plays);
        EXPECT_EQ(table.Has("Message:WRONGCRD"), !c.plays);
    }
}

TEST_F(UserTurnTest, ClicksOutsideTheHandAreIgnoredAndItsEdgesBelongToIt)
{
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {2179, 5800, false}, {2180, 5800, true},  {7570, 5800, true}, {7571, 5800, false},
        {3000, 5099, false}, {3000, 5100, true},  {3000, 6530, true}, {3000, 6531, false},
    };
    for (const auto& c : cases) {
        Arrange({0}, {1}, {5}, {3, 7, 11, 15, 19, 23, 31, 35, 39, 43, 47, 51, 13}, {26});
        ASSERT_FALSE(game.State().mbUserCanPlay);
        ClickAt(c.x, c.y);
        // With nothing legal every hit brings the same hint and its sound, whatever the card.
        EXPECT_EQ(table.Has("Message:WRONGCRD"), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(g.gsMessageCode == "NOCARD", c.hit);
        g.gsMessageCode.clear();
    }
}

TEST_F(UserTurnTest, ClicksOutsideTheUsersTurnDoNothing)
{
    Arrange({0}, {1}, {5}, {22}, {26});
    game.State().mbUserTurn = false;
    ClickCard(0);
    game.cmdUser_Click();
    EXPECT_TRUE(table.log.empty());
}

TEST_F(UserTurnTest, PotButtonExplainsWhichCardsCanBePlayed)
{
    Arrange({0}, {1}, {5}, {30, 9}, {26});
    game.cmdUser_Click();
    EXPECT_EQ(g.gsMessageCode, "CANPLAY1");
    EXPECT_EQ(g.gsPlayableCard, "Eight of Hearts");
    EXPECT_TRUE(table.Has("Message:MUSTPLAY"));

    Arrange({0}, {1}, {5}, {30, 22}, {26});
    game.cmdUser_Click();
    EXPECT_EQ(g.gsMessageCode, "CANPLAY2");
    EXPECT_TRUE(game.State().mbUserTurn);
}

TEST_F(UserTurnTest, PlayedCardReachesTheTableBeforeItsSoundAndTheSeatsPlayOn)
{
    Arrange({0, 4}, {1, 5}, {50, 46}, {22, 9}, {26});
    ClickCard(0);
    const int play = table.IndexOf("Play:3:22");
    ASSERT_GE(play, 0);
    EXPECT_LT(play, table.IndexOf("DrawCardsPlayed:2"));
    EXPECT_LT(table.IndexOf("DrawCardsPlayed:2"), table.IndexOf("Cue:PLAYCARD"));
    EXPECT_LT(table.IndexOf("Cue:PLAYCARD"), table.IndexOf("Marker:0:on"));
    EXPECT_EQ(game.State().mvUserHand, (CardList{9}));
    EXPECT_EQ(table.log.back(), "Marker:3:on");
}

TEST_F(UserTurnTest, UserWhoGoesOutCollectsFromTheThreeSeats)
{
    Arrange({0, 4}, {1, 5, 9}, {50, 46, 42, 38}, {22}, {26});
    ClickCard(0);
    EXPECT_EQ(g.gsHandWinner, "Ann");
    // Pot 20 + 5 x (2 + 3 + 4) = 65.
    EXPECT_EQ(g.gsHandPot, "65");
    EXPECT_EQ(g.gsMoneyHistory[3], (std::vector<std::string>{"165"}));
    EXPECT_EQ(g.gsMoneyHistory[2], (std::vector<std::string>{"80"}));
    EXPECT_EQ(table.IndexOf("HandOver") + 1, table.IndexOf(Caption(" (2nd Hand)")));
    // No computer seat moved between the last card and the settlement.
    EXPECT_LT(table.IndexOf("HandOver"), table.IndexOf("Marker:0:on"));
}

TEST_F(UserTurnTest, UserWhoGoesOutWhileASeatIsBrokeEndsTheGameAtOnce)
{
    Arrange({0, 4}, {1, 5, 9}, {50, 46, 42, 38}, {22}, {26}, {100, 100, 15, 100});
    ClickCard(0);
    EXPECT_FALSE(table.Has("HandOver"));
    EXPECT_TRUE(table.Has("GameOver"));
    EXPECT_EQ(table.gameOverMoney[kRightSeat], -5);
}
