// The seats' side of a turn: a seat that answers later holds the cycle until its move comes, the
// user's move goes through the same call, and a move from a seat whose turn it is not, or one the
// rule does not allow, is refused and changes nothing.

#include "RecordingTable.h"
#include "tests/engine/ArrangedHand.h"
#include "engine/PlayRule.h"
#include "engine/SevensGame.h"
#include "engine/UserSeat.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers later, as a player at another computer would; notes what it was told.
class LaterSeat final : public Seat {
public:
    std::optional<Move> TakeTurn(const SeatTurn& turn) override
    {
        told.push_back(turn);
        // The record points into the game's own: only its length is kept.
        told.back().record.turns = nullptr;
        return std::nullopt;
    }
    std::vector<SeatTurn> told;
};

// Answers at once: the first card it may lay, or the pot.
class FirstCardSeat final : public Seat {
public:
    std::optional<Move> TakeTurn(const SeatTurn& turn) override
    {
        const PlayCandidates& c = turn.candidates;
        if (c.nLowCount > 0) {
            return Move::Lay(c.low[0]);
        }
        return c.nHighCount > 0 ? Move::Lay(c.high[0]) : Move::PayPot();
    }
};

class ScriptedSeats final : public Seats {
public:
    ScriptedSeats(Seat& left, Seat& top, Seat& right, Seat& user) : mAt{&left, &top, &right, &user} {}
    Seat& At(SeatIndex seat) override { return *mAt[static_cast<std::size_t>(seat)]; }
    std::int32_t OpponentsSeed() const override { return 0; }
    void SetOpponentsSeed(std::int32_t) override {}
    void SetExpertSeed(std::uint64_t) override {}

private:
    std::array<Seat*, kSeatCount> mAt;
};

// The left seat answers later, top and right at once, the user with clicks.
class SeatTest : public ::testing::Test {
protected:
    SeatTest() { g.gUser = {1, "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0}; }

    // A hand in progress, the Seven of Hearts down and the user to move.
    void Arrange(CardList left, CardList top, CardList right, CardList user, const CardList& played)
    {
        ArrangeHand(game.State(), std::move(left), std::move(top), std::move(right), std::move(user), played);
    }

    // The user lays the Six of Hearts; the left seat, holding the Eight and the Ace of Clubs, is
    // asked next; top and right can lay nothing and pay.
    void UntilLeftIsAsked(CardList left = {30, 0})
    {
        Arrange(std::move(left), {1, 5}, {3, 7}, {22, 9, 13}, {26});
        ASSERT_TRUE(game.SubmitMove(kUserSeat, Move::Lay(22)));
        ASSERT_EQ(game.SeatToMove(), kLeftSeat);
        table.log.clear();
    }

    MGlobal g;
    RecordingTable table;
    LaterSeat later;
    FirstCardSeat atTop, atRight;
    UserSeat atUser;
    ScriptedSeats seats{later, atTop, atRight, atUser};
    SevensGame game{g, table, seats, 1};
};

struct Refused {
    const char* why;
    SeatIndex seat;
    Move move;
};

TEST_F(SeatTest, ASeatThatAnswersLaterIsToldWhatItMayKnowAndHoldsTheCycle)
{
    UntilLeftIsAsked();
    const GameState& s = game.State();
    EXPECT_FALSE(s.mbUserTurn);
    EXPECT_FALSE(table.Has("Pause")) << "nothing happens while the seat makes up its mind";
    ASSERT_EQ(later.told.size(), 1u);
    const SeatTurn& turn = later.told.front();
    EXPECT_EQ(turn.seat, kLeftSeat);
    EXPECT_EQ(turn.held, CardMask({30, 0}));
    EXPECT_EQ(turn.table, CardMask({26, 22}));
    EXPECT_TRUE(turn.sevenOfHeartsDown);
    EXPECT_EQ(turn.candidates.nLowCount + turn.candidates.nHighCount, 1u);
    EXPECT_EQ(turn.candidates.high[0], 30);
    EXPECT_EQ(turn.cardsLeft[kUserSeat], 2);
    EXPECT_EQ(turn.record.seat, kLeftSeat);
    EXPECT_EQ(turn.record.count, 1u) << "the user's Six of Hearts";

    EXPECT_TRUE(game.SubmitMove(kLeftSeat, Move::Lay(30)));
    // The card slides in like any other seat's; top and right answer at once; the user is next.
    EXPECT_LT(table.IndexOf("Animate:0:30"), table.IndexOf("Play:0:30"));
    EXPECT_TRUE(table.Has("Paid:1"));
    EXPECT_TRUE(table.Has("Paid:2"));
    EXPECT_EQ(game.SeatToMove(), kUserSeat);
    EXPECT_TRUE(s.mbUserTurn);
    EXPECT_FALSE(game.SubmitMove(kLeftSeat, Move::Lay(0))) << "its turn is over";
}

TEST_F(SeatTest, AMoveOutOfTurnOrAgainstTheRuleIsRefusedAndChangesNothing)
{
    const Refused cases[] = {
        {"another seat's card", kTopSeat, Move::Lay(1)},
        {"another seat pays", kRightSeat, Move::PayPot()},
        {"the user's card", kUserSeat, Move::Lay(9)},
        {"no seat", SevensGame::kNoSeat, Move::Lay(30)},
        {"a held card the rule does not allow", kLeftSeat, Move::Lay(0)},
        {"a card it does not hold", kLeftSeat, Move::Lay(34)},
        {"no card at all", kLeftSeat, Move::Lay(52)},
        {"paying while it could lay a card", kLeftSeat, Move::PayPot()},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.why);
        UntilLeftIsAsked();
        const GameState before = game.State();
        EXPECT_FALSE(game.SubmitMove(c.seat, c.move));
        EXPECT_TRUE(table.log.empty());
        EXPECT_EQ(game.SeatToMove(), kLeftSeat);
        EXPECT_EQ(game.State().miHeld, before.miHeld);
        EXPECT_EQ(game.State().mvTurns.size(), before.mvTurns.size());
    }
}

TEST_F(SeatTest, TheUsersMoveGoesThroughTheSameCallAndIsRefusedLikeAnyOther)
{
    const Refused cases[] = {
        {"another seat at the user's turn", kLeftSeat, Move::Lay(30)},
        {"a card the rule does not allow", kUserSeat, Move::Lay(9)},
        {"a card the user does not hold", kUserSeat, Move::Lay(34)},
        {"paying while holding a card to lay", kUserSeat, Move::PayPot()},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.why);
        Arrange({30, 0}, {1, 5}, {3, 7}, {22, 9, 13}, {26});
        table.log.clear();
        EXPECT_FALSE(game.SubmitMove(c.seat, c.move));
        EXPECT_TRUE(table.log.empty());
        EXPECT_EQ(game.SeatToMove(), kUserSeat);
    }
    // Laid as a click lays it: straight onto the table, with the user's own sound.
    EXPECT_TRUE(game.SubmitMove(kUserSeat, Move::Lay(22)));
    EXPECT_TRUE(table.Has("Play:3:22"));
    EXPECT_TRUE(table.Has("Cue:PLAYCARD"));
    EXPECT_FALSE(table.Has("Animate:3:22"));
}

TEST_F(SeatTest, ASeatWithNothingToLayIsAskedAndMayOnlyPay)
{
    UntilLeftIsAsked({0, 4});
    EXPECT_EQ(later.told.back().candidates.nLowCount + later.told.back().candidates.nHighCount, 0u);
    EXPECT_FALSE(game.SubmitMove(kLeftSeat, Move::Lay(0)));
    EXPECT_TRUE(game.SubmitMove(kLeftSeat, Move::PayPot()));
    EXPECT_TRUE(table.Has("Paid:0"));
    EXPECT_EQ(game.State().miMoney[kLeftSeat], 95);
    EXPECT_EQ(game.SeatToMove(), kUserSeat);
}

TEST_F(SeatTest, ALateLastCardWinsTheHand)
{
    UntilLeftIsAsked({30});
    EXPECT_TRUE(game.SubmitMove(kLeftSeat, Move::Lay(30)));
    EXPECT_TRUE(table.Has("HandOver"));
    const int topsTurn = table.IndexOf("Marker:1:on");
    EXPECT_TRUE(topsTurn < 0 || topsTurn > table.IndexOf("HandOver")) << "the seats after the winner do not play";
    // The pot of 20 and the 5 a card the user (2 cards), top and right (2 each) still held.
    EXPECT_EQ(g.gsHandPot, "50");
}

TEST_F(SeatTest, ALateAnswerForAnAbandonedDealIsRefused)
{
    UntilLeftIsAsked();
    game.AbandonDeal();
    EXPECT_EQ(game.SeatToMove(), SevensGame::kNoSeat);
    EXPECT_FALSE(game.SubmitMove(kLeftSeat, Move::Lay(30)));
    EXPECT_FALSE(table.Has("Play:0:30"));
}

} // namespace
