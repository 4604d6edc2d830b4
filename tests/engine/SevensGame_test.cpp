// The start of a hand: ante, deal, the opening cycle and the user's first turn.

#include "GameFixture.h"

class StartGameTest : public GameFixture {};

TEST_F(StartGameTest, DealsInSeatOrderAndTheHolderOfTheSevenOfHeartsOpens)
{
    // Deck in order: left all Clubs, top all Diamonds, right all Hearts, the user all Spades.
    DealDecks({DeckGiving({0, 1, 2, 3})});
    game.StartGame(true);
    const GameState& s = game.State();

    // After the ante every seat has 195 and the pot 20, shown before anyone plays.
    const int ante = table.IndexOf("Pot:$20");
    ASSERT_GE(ante, 0);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(table.log[ante - 4 + seat], "Money:" + std::to_string(seat) + ":195");
    }
    // Left and top hold no Seven of Hearts: they only wait; the right seat lays it.
    EXPECT_FALSE(table.Has("Play:0:26") || table.Has("Play:1:26"));
    EXPECT_EQ(table.Count("Pause"), 3);
    EXPECT_TRUE(table.Has("Animate:2:26"));
    EXPECT_LT(table.IndexOf("Animate:2:26"), table.IndexOf("Play:2:26"));
    EXPECT_LT(table.IndexOf("Play:2:26"), table.IndexOf("Cue:OTH_PLAYERS"));
    EXPECT_EQ(s.miCardsLeft, (std::array<std::int16_t, 4>{13, 13, 12, 13}));
    EXPECT_EQ(s.mvRightHand.size(), 12u);
    EXPECT_EQ(s.mvCardsPlayed, (CardList{26}));

    // The user's spades, sorted; his only legal card is the Seven of Spades.
    EXPECT_EQ(s.mvUserHand, (CardList{3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51}));
    EXPECT_TRUE(s.mbUserTurn);
    EXPECT_TRUE(s.mbUserCanPlay);
    EXPECT_EQ(s.mvUserPlayable, (CardList{27}));
    EXPECT_EQ(table.log.back(), "Marker:3:on");
    // A hand of 13 centred on a window 9750 twips wide.
    EXPECT_EQ(s.miHandX, 2180);
    EXPECT_EQ(s.miHandY, 5100);
}

TEST_F(StartGameTest, UserHoldingTheSevenOfHeartsMustOpen)
{
    DealDecks({DeckGiving({0, 1, 3, 2})}); // the user gets the Hearts
    game.StartGame(true);
    const GameState& s = game.State();
    EXPECT_EQ(table.Count("Pause"), 3);
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(table.Count("Marker:" + std::to_string(seat) + ":on"), 1);
    }
    EXPECT_TRUE(s.mvCardsPlayed.empty());
    EXPECT_TRUE(s.mbUserCanPlay);

    // The pot button and any other card bring their hints; the turn stays open.
    game.cmdUser_Click();
    EXPECT_EQ(g.gsMessageCode, "MUSTPLAY");
    EXPECT_TRUE(table.Has("Message:MUSTPLAY"));
    ClickCard(0);
    EXPECT_EQ(g.gsMessageCode, "WRONGCRD");
    EXPECT_TRUE(table.Has("Message:WRONGCRD"));
    EXPECT_FALSE(s.mbSevenHeartsPlayed);
    EXPECT_TRUE(s.mbUserTurn);

    // Hearts Ace..King: the Seven is the seventh card.
    ClickCard(6);
    EXPECT_TRUE(table.Has("Play:3:26"));
    EXPECT_TRUE(s.mbSevenHeartsPlayed);
    EXPECT_EQ(s.miCardsLeft[kUserSeat], 12);
}

TEST_F(StartGameTest, NewGameStartsAgainFromTheFirstHand)
{
    game.StartGame(true);
    game.State().miHandNo = 2;
    g.gsMoneyHistory[0] = {"180", "150"};
    game.NewGame();
    EXPECT_EQ(game.State().miHandNo, 0);
    EXPECT_TRUE(g.gsMoneyHistory[0].empty());
    EXPECT_TRUE(table.Has(Caption(" (1st Hand)")));
}

TEST_F(StartGameTest, NewGameDuringAPauseLeavesTheInterruptedTurnOutOfTheNewDeal)
{
    // The first deal's left seat is interrupted in its pause by a new game whose left seat holds
    // the Seven of Hearts.
    DealDecks({DeckGiving({0, 1, 2, 3}), DeckGiving({2, 1, 0, 3})});
    table.onPause = [&] { game.NewGame(); };
    game.StartGame(true);
    const GameState& s = game.State();

    // One opening cycle for the new deal, none after it from the old one.
    EXPECT_EQ(table.Count("Marker:1:on"), 1);
    EXPECT_EQ(table.Count("Marker:2:on"), 1);
    EXPECT_EQ(table.log.back(), "Marker:3:on");
    EXPECT_EQ(s.miCardsLeft[kLeftSeat], 12);
    EXPECT_LE(s.mvCardsPlayed.size(), 3u);
    EXPECT_TRUE(s.mbUserTurn);
    EXPECT_EQ(s.miMoney[kUserSeat], 195);
}
