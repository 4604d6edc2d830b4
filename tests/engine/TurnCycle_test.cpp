// The computer seats' turns and the settlement of a hand one of them wins.

#include "GameFixture.h"

class TurnCycleTest : public GameFixture {
protected:
    // Left can lay nothing, top lays its last card (the Six of Hearts), right holds five cards,
    // the user holds two Diamonds that he cannot lay and so pays the pot.
    void TopSeatGoesOut(std::int16_t handNo, std::array<std::int16_t, 4> money = {100, 100, 100, 100})
    {
        Arrange({0, 4, 8}, {22}, {50, 46, 42, 38, 34}, {1, 5}, {26}, money);
        game.State().miHandNo = handNo;
        game.cmdUser_Click();
    }
};

TEST_F(TurnCycleTest, SeatWithoutACardPaysAndTheNextFollowsWithoutAPause)
{
    Arrange({0, 4, 8}, {22, 1}, {30, 46}, {9, 13}, {26});
    game.cmdUser_Click();
    const GameState& s = game.State();
    // The user and the left seat each paid 5; the left seat's sad face shows.
    EXPECT_TRUE(table.Has("Paid:3"));
    EXPECT_TRUE(table.Has("Paid:0"));
    EXPECT_EQ(s.miMoney[kLeftSeat], 95);
    EXPECT_EQ(s.miMoney[kUserSeat], 95);
    // Top and right each played and paused; the left seat did not pause.
    EXPECT_EQ(table.Count("Pause"), 2);
    EXPECT_LT(table.IndexOf("Paid:0"), table.IndexOf("Marker:0:off"));
    EXPECT_EQ(table.IndexOf("Marker:0:off") + 1, table.IndexOf("Marker:1:on"));
    EXPECT_TRUE(table.Has("Play:1:22"));
    EXPECT_TRUE(table.Has("Play:2:30"));
    EXPECT_EQ(s.miPot, 30);
    EXPECT_TRUE(s.mbUserTurn);
}

TEST_F(TurnCycleTest, SeatThatGoesOutCollectsAndTheOthersPayForTheirCards)
{
    TopSeatGoesOut(0);
    // The right seat never played; the hand was settled and the next one dealt.
    EXPECT_FALSE(table.Has("Marker:2:on") && table.IndexOf("Marker:2:on") < table.IndexOf("HandOver"));
    EXPECT_EQ(g.gsHandWinner, "Topper");
    // Pot 20 + 5 (user) + 5 (left) + left 3 cards, right 5, user 2: 30 + 50 = 80.
    EXPECT_EQ(g.gsHandPot, "80");
    EXPECT_EQ(g.gsMoneyHistory[0], (std::vector<std::string>{"80"}));
    EXPECT_EQ(g.gsMoneyHistory[1], (std::vector<std::string>{"180"}));
    EXPECT_EQ(g.gsMoneyHistory[2], (std::vector<std::string>{"75"}));
    EXPECT_EQ(g.gsMoneyHistory[3], (std::vector<std::string>{"85"}));
    EXPECT_EQ(table.Count("HandOver"), 1);
    EXPECT_EQ(table.IndexOf("HandOver") + 1, table.IndexOf(Caption(" (2nd Hand)")));
    EXPECT_EQ(game.State().miHandNo, 1);
    // The next hand is under way with the money carried over, less the ante.
    EXPECT_EQ(game.State().miMoney[kTopSeat] + game.State().miMoney[kLeftSeat] + game.State().miMoney[kRightSeat] +
                  game.State().miMoney[kUserSeat] + game.State().miPot,
              420);
    EXPECT_TRUE(game.State().mbUserTurn);
}

TEST_F(TurnCycleTest, FourthHandWonByAComputerSeatEndsTheGameWithoutHandOver)
{
    TopSeatGoesOut(3);
    EXPECT_FALSE(table.Has("HandOver"));
    EXPECT_TRUE(table.Has("GameOver"));
    EXPECT_EQ(table.gameOverMoney, (std::array<std::int16_t, 4>{80, 180, 75, 85}));
    EXPECT_EQ(g.gsMoneyHistory[0].size(), 4u);
}

TEST_F(TurnCycleTest, BrokeSeatBeforeTheFourthHandStillSeesTheHandOverFirst)
{
    TopSeatGoesOut(1, {10, 100, 100, 100});
    EXPECT_LT(table.IndexOf("HandOver"), table.IndexOf("GameOver"));
    EXPECT_EQ(table.gameOverMoney[kLeftSeat], -10);
    EXPECT_EQ(game.State().miHandNo, 2);
}
