// A guest's table, fed the host's messages by hand: the table turned so the guest's seat is at the
// bottom, its clicks and keys turned into moves only when the rule allows them, messages that
// arrive during a wait shown after it, and the ways a table ends.

#include "network/guest/GuestTable.h"

#include "tests/engine/RecordingTable.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using namespace net;

constexpr CardIndex C(int rank, int suit) { return static_cast<CardIndex>(rank * 4 + suit); }

struct RecordingWindow : GuestWindow {
    std::vector<GuestMessage> sent;
    std::vector<std::pair<Leave, std::string>> left;
    int namesShown = 0;
    void Send(const GuestMessage& message) override { sent.push_back(message); }
    void ShowSeatNames() override { ++namesShown; }
    void LeaveTable(Leave how, const UiText& why) override { left.emplace_back(how, why.English()); }
};

class GuestTableTest : public ::testing::Test {
protected:
    // The guest sits at seat 1 (the top of the host's table).
    static constexpr SeatIndex kSeat = 1;

    MGlobal g;
    RecordingTable table;
    RecordingWindow window;
    GuestTable guest{g, table, window};

    void SetUp() override
    {
        g.gUser.name = "Bo";
        net::Seats seats;
        seats.names = {"Cy", "Bo", "Di", "Ann"};
        seats.levels = {2, kPersonLevel, 2, kPersonLevel};
        guest.Receive(Welcome{kProtocolVersion, kSeat, seats});
    }

    // Mid-hand: the Sevens of Hearts and Clubs down; the guest holds the Six and Eight of Hearts,
    // which may go, and the Jack of Clubs, which may not.
    SeatView MidHand(SeatIndex turn) const
    {
        SeatView view;
        view.seat = kSeat;
        view.handNo = 1;
        view.hand = {C(10, 0), C(7, 2), C(5, 2)};
        view.played = {kSevenOfHearts, kSevenOfClubs};
        view.cardsLeft = {12, 3, 12, 11};
        view.money = {180, 190, 200, 210};
        view.pot = 30;
        view.turn = turn;
        view.lastCards = {kSevenOfClubs, kNoCard, kNoCard, kSevenOfHearts};
        return view;
    }

    // Clicks the card at `position` of the hand as the hand is laid out now.
    void ClickCard(int count, int position)
    {
        const hand::Point middle = hand::StripMiddle(hand::Centred(count, table.outerWidth), count, position);
        guest.MouseDown(middle.x, middle.y);
        guest.Click();
    }
};

TEST_F(GuestTableTest, turnsTheTableSoTheGuestSitsAtTheBottom)
{
    // The seat after the guest's sits on its left: 2 left, 3 top, 0 right.
    EXPECT_EQ(g.gsTableNames, (std::array<std::string, 3>{"Di", "Ann", "Cy"}));
    EXPECT_EQ(SeatName(g, kUserSeat), "Bo");
    EXPECT_EQ(window.namesShown, 1);

    guest.Receive(MidHand(kNoSeat));
    for (const char* entry : {"Money:2:180", "Money:3:190", "Money:0:200", "Money:1:210", "Left:3:3", "Play:2:24",
                              "Play:1:26", "Pot:$30", "DrawUserHand:3", "DrawCardsPlayed:2",
                              "Caption:MOX BIL! SEVENS v2.2 - Level 1 (2nd Hand)"}) {
        EXPECT_TRUE(table.Has(entry)) << entry;
    }
}

TEST_F(GuestTableTest, aClickSendsOnlyAMoveTheRuleAllows)
{
    guest.Receive(MidHand(kSeat));
    ASSERT_TRUE(guest.IsMyTurn());
    EXPECT_TRUE(table.Has("Marker:3:on"));
    // Sorted and grouped by suit: Jack of Clubs, Six of Hearts, Eight of Hearts.
    ClickCard(3, 0);
    EXPECT_TRUE(table.Has("Message:WRONGCRD"));
    EXPECT_EQ(g.gsMessageCode, "WRONGCRD");
    guest.PayPotClick();
    EXPECT_EQ(g.gsMessageCode, "CANPLAY2");
    EXPECT_TRUE(window.sent.empty());

    ClickCard(3, 2);
    ASSERT_EQ(window.sent.size(), 1U);
    EXPECT_EQ(window.sent[0], GuestMessage(PlayCard{C(7, 2)}));
    // Sent once: the card leaves the hand when the host says it was played.
    EXPECT_FALSE(guest.IsMyTurn());
    ClickCard(3, 2);
    EXPECT_EQ(window.sent.size(), 1U);

    guest.Receive(Played{kSeat, C(7, 2)});
    EXPECT_TRUE(table.Has("Cue:PLAYCARD"));
    EXPECT_TRUE(table.Has("DrawUserHand:2"));
    EXPECT_FALSE(table.Has("Animate:3:30"));
}

TEST_F(GuestTableTest, theKeysPlayAndPayAsAClickWould)
{
    SeatView view = MidHand(kSeat);
    view.hand = {C(10, 0), C(1, 3)}; // nothing that may go
    guest.Receive(view);
    guest.KeyPress(SevensGame::HandKey::Right);
    EXPECT_EQ(table.highlight, 0);
    guest.KeyPress(SevensGame::HandKey::Play);
    EXPECT_EQ(g.gsMessageCode, "NOCARD");
    guest.KeyPress(SevensGame::HandKey::PayPot);
    ASSERT_EQ(window.sent.size(), 1U);
    EXPECT_EQ(window.sent[0], GuestMessage(PayPot{}));
}

TEST_F(GuestTableTest, beforeTheSevenOfHeartsOnlyItsHolderHasAMove)
{
    SeatView view = MidHand(kSeat);
    view.played.clear();
    view.lastCards = {kNoCard, kNoCard, kNoCard, kNoCard};
    guest.Receive(view);
    EXPECT_FALSE(guest.IsMyTurn());
    guest.PayPotClick();
    EXPECT_TRUE(window.sent.empty());

    view.hand.push_back(kSevenOfHearts);
    guest.Receive(view);
    ASSERT_TRUE(guest.IsMyTurn());
    EXPECT_TRUE(guest.CanPlayNow(kSevenOfHearts));
    EXPECT_FALSE(guest.CanPlayNow(C(5, 2)));
}

TEST_F(GuestTableTest, messagesDuringAWaitAreShownAfterIt)
{
    guest.Receive(MidHand(2));
    // The host's next messages arrive while the first slide's pause is still on.
    table.onPause = [&] {
        guest.Receive(Paid{3, 205, 35});
        guest.Receive(Turn{0});
    };
    guest.Receive(Played{2, C(6, 0)});
    const int slide = table.IndexOf("Animate:0:24");
    const int paid = table.IndexOf("Paid:1");
    ASSERT_GE(slide, 0);
    ASSERT_GE(paid, 0);
    EXPECT_LT(table.IndexOf("Marker:0:off"), paid);
    EXPECT_LT(paid, table.IndexOf("Marker:2:on"));
    EXPECT_TRUE(table.Has("Money:1:205"));
    EXPECT_TRUE(table.Has("Left:0:11"));
}

TEST_F(GuestTableTest, theHandsAndTheGameEndOnTheGuestsOwnTerms)
{
    guest.Receive(MidHand(kNoSeat));
    // After the first hand: the history turned like the table.
    guest.Receive(HandOver{3, 85, {180, 175, 190, 255}});
    EXPECT_TRUE(table.Has("HandOver"));
    EXPECT_EQ(g.gsHandWinner, "Ann");
    EXPECT_EQ(g.gsHandPot, "85");
    EXPECT_EQ(g.gsMoneyHistory[kUserSeat], std::vector<std::string>{"175"});
    EXPECT_EQ(g.gsMoneyHistory[1], std::vector<std::string>{"255"});

    // The last hand goes straight on to the game's end; the guest's own money comes last.
    table.log.clear();
    const MoneyHistory four{180, 175, 190, 255, 170, 160, 200, 270, 150, 150, 210, 290, 140, 120, 220, 320};
    guest.Receive(HandOver{3, 30, four});
    EXPECT_FALSE(table.Has("HandOver"));
    table.gameOverAnswer = "YES";
    // The dialog decides that the guest won: its top ten is offered the score, here.
    table.onGameOver = [&] { g.gbUserWonGame = true; };
    table.topTenEnters = true;
    guest.Receive(GameOver{four});
    EXPECT_EQ(table.gameOverMoney, (std::array<std::int16_t, 4>{220, 320, 140, 120}));
    for (const char* step : {"TopTenLoad", "CheckTopTen", "TopTenSave", "ShowTopTen", "SetTablePicture"}) {
        EXPECT_TRUE(table.Has(step)) << step;
    }
    EXPECT_TRUE(window.left.empty()) << "Yes stays for the host's next game";
    table.onGameOver = [&] { g.gbUserWonGame = false; };

    table.gameOverAnswer = "NO";
    guest.Receive(GameOver{four});
    ASSERT_EQ(window.left.size(), 1U);
    EXPECT_EQ(window.left[0].first, GuestWindow::Leave::Quit);
    EXPECT_EQ(window.sent.back(), GuestMessage(Bye{}));
}

TEST(GuestTableEnds, eachRefusalAndEndIsToldInOneLine)
{
    struct Case {
        HostMessage message;
        const char* line;
    };
    const Case cases[] = {
        {Refused{Refusal::WrongCode, kProtocolVersion, 0, 0}, "That is not the table's code."},
        {Refused{Refusal::TryLater, kProtocolVersion, 0, 60}, "Too many wrong codes: try again in 60 seconds."},
        {Refused{Refusal::TableFull, kProtocolVersion, 0, 0}, "The table is full."},
        {Refused{Refusal::Protocol, 2, 1, 0},
         "The table plays by version 2 of the table's messages, and this program by version 1."},
        {Ended{EndReason::HostClosed}, "The host closed the table."},
        {Ended{EndReason::Flood}, "The host ended the connection: too many messages."},
    };
    for (const Case& c : cases) {
        MGlobal g;
        RecordingTable table;
        RecordingWindow window;
        GuestTable guest(g, table, window);
        guest.Receive(c.message);
        ASSERT_EQ(window.left.size(), 1U) << c.line;
        EXPECT_EQ(window.left[0].first, GuestWindow::Leave::Told);
        EXPECT_EQ(window.left[0].second, c.line);
    }
}

} // namespace
