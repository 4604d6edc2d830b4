// The host's check of a guest's move, on two tables: before the opening Seven of Hearts, and in
// the middle of a hand with the Sevens of Hearts and Clubs down.

#include "network/MoveCheck.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace net;

// Cards by rank (0 Ace .. 12 King) and suit (0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades).
constexpr CardIndex C(int rank, int suit) { return rank * 4 + suit; }

FullTable Opening()
{
    FullTable table;
    table.hands[0] = {kSevenOfHearts, kSevenOfClubs, C(0, 1)};
    table.hands[1] = {C(5, 2), C(9, 0)};
    return table;
}

FullTable MidHand()
{
    FullTable table;
    table.played = {kSevenOfHearts, kSevenOfClubs};
    // The Six and Eight of Hearts, the Six of Clubs and the Seven of Spades may go; the Jack of
    // Clubs may not.
    table.hands[2] = {C(5, 2), C(7, 2), C(10, 0), kSevenOfSpades, C(5, 0)};
    // Nothing that fits: an Ace of Clubs and a King of Spades.
    table.hands[3] = {C(0, 0), C(12, 3)};
    table.hands[1] = {C(7, 0)};
    return table;
}

struct MoveCase {
    const char* name;
    FullTable table;
    SeatIndex turn;
    SeatIndex from;
    GuestMessage move;
    std::optional<Refusal> expected;
};

std::vector<MoveCase> Cases()
{
    const auto ok = std::nullopt;
    return {
        {"OpensWithTheSevenOfHearts", Opening(), 0, 0, PlayCard{kSevenOfHearts}, ok},
        {"NoOtherSevenBeforeIt", Opening(), 0, 0, PlayCard{kSevenOfClubs}, Refusal::NotPlayable},
        {"HolderOfTheOpeningMayNotPay", Opening(), 0, 0, PayPot{}, Refusal::MustPlay},
        {"NobodyPaysBeforeTheOpening", Opening(), 1, 1, PayPot{}, Refusal::NotYourTurn},
        {"AnotherSeatsTurn", Opening(), 0, 1, PlayCard{C(5, 2)}, Refusal::NotYourTurn},
        {"PlaysBelowARun", MidHand(), 2, 2, PlayCard{C(5, 2)}, ok},
        {"PlaysAboveARun", MidHand(), 2, 2, PlayCard{C(7, 2)}, ok},
        {"PlaysBelowTheClubs", MidHand(), 2, 2, PlayCard{C(5, 0)}, ok},
        {"PlaysASeven", MidHand(), 2, 2, PlayCard{kSevenOfSpades}, ok},
        {"CardThatDoesNotFit", MidHand(), 2, 2, PlayCard{C(10, 0)}, Refusal::NotPlayable},
        {"FittingCardOfAnotherHand", MidHand(), 2, 2, PlayCard{C(7, 0)}, Refusal::NotHeld},
        {"CardAlreadyDown", MidHand(), 2, 2, PlayCard{kSevenOfClubs}, Refusal::NotHeld},
        {"PaysHoldingACardThatFits", MidHand(), 2, 2, PayPot{}, Refusal::MustPlay},
        {"PaysWithNothingThatFits", MidHand(), 3, 3, PayPot{}, ok},
        {"PlaysWithNothingThatFits", MidHand(), 3, 3, PlayCard{C(0, 0)}, Refusal::NotPlayable},
        {"MovesForTheSeatWhoseTurnItIs", MidHand(), 3, 2, PayPot{}, Refusal::NotYourTurn},
        {"NobodysTurn", MidHand(), kNoSeat, 2, PlayCard{C(5, 2)}, Refusal::NotYourTurn},
        {"SeatOutOfRange", MidHand(), 3, 4, PayPot{}, Refusal::NotYourTurn},
        {"NegativeSeat", MidHand(), kNoSeat, kNoSeat, PayPot{}, Refusal::NotYourTurn},
        {"HelloIsNoMove", MidHand(), 2, 2, Hello{}, Refusal::Malformed},
    };
}

class MoveCheck : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveCheck, DecidesTheMove)
{
    FullTable table = GetParam().table;
    table.turn = GetParam().turn;
    EXPECT_EQ(CheckMove(table, GetParam().from, GetParam().move), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveCheck, ::testing::ValuesIn(Cases()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
