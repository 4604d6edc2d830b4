// The hosted seats: like a game on its own while nobody has joined, and a guest's seat that keeps
// the turn it was asked, so the computer can answer it after the guest has gone.

#include "TestTable.h"

#include "engine/PlayRule.h"
#include "opponents/ComputerSeat.h"
#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"
#include "opponents/SinglePlayerSeats.h"

#include <gtest/gtest.h>

namespace {

// Every play and payment of one game at a table of these seats, the user playing its first
// allowed card.
std::vector<TurnRecord> PlayOneGame(Seats& seats, MGlobal& globals, std::uint32_t seed)
{
    SetRandomSeed(static_cast<std::int32_t>(seed) + 1);
    SetExpertSeed(seed);
    FakeWindow window;
    SevensGame game(globals, window, seats, seed);
    window.Attach(&game, nullptr);
    game.LoadDeck();
    game.StartGame(true);
    EXPECT_TRUE(RunUntil([&] { return window.closed; }));
    return window.log;
}

class HostedSeatsLevel : public testing::TestWithParam<std::int16_t> {};

TEST_P(HostedSeatsLevel, PlaysLikeAGameOnItsOwnWhileNobodyJoined)
{
    MGlobal globals;
    globals.giSkillLevel = GetParam();
    SinglePlayerSeats alone(globals.giSkillLevel);
    HostedSeats hosted(globals.giSkillLevel);
    const std::vector<TurnRecord> expected = PlayOneGame(alone, globals, 17);
    const std::vector<TurnRecord> played = PlayOneGame(hosted, globals, 17);
    ASSERT_GT(expected.size(), 52u);
    ASSERT_EQ(played.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].seat, expected[i].seat) << "turn " << i;
        EXPECT_EQ(played[i].card, expected[i].card) << "turn " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, HostedSeatsLevel, testing::Values<std::int16_t>(0, 3));

// A turn of the top seat in the middle of a hand, as the game would ask it, its record in a list
// of the caller's: the user opened with the Seven of Hearts, then the Six and Eight of Hearts and
// the Seven of Diamonds followed, with two payments.
SeatTurn MidHandTurn(std::vector<TurnRecord>& record)
{
    record = {{3, 26}, {0, 22}, {1, 30}, {2, kPaidPot}, {3, 25}, {0, kPaidPot}};
    SeatTurn turn;
    turn.seat = kTopSeat;
    PlayedCards down;
    for (const CardIndex card : {26, 22, 30, 25}) {
        down.Add(card);
    }
    turn.table = down.Bits();
    for (const CardIndex card : {0, 4, 8, 13, 18, 29, 31, 34, 40, 44, 48, 51}) {
        turn.held |= std::uint64_t{1} << card;
    }
    turn.sevenOfHeartsDown = true;
    BuildCandidateLists(turn.held, down, turn.candidates);
    turn.cardsLeft = {12, 12, 13, 11};
    turn.record = HandRecord{record.data(), record.size(), kTopSeat, TableLevels(3)};
    return turn;
}

TEST(HostedSeats, TheComputerAnswersTheTurnAGuestLeftFromItsOwnCopy)
{
    const std::int16_t level = 3;
    HostedSeats seats(level);
    seats.SeatGuest(kTopSeat, "Ann");
    EXPECT_EQ(seats.GuestName(kTopSeat), "Ann");

    std::vector<TurnRecord> record;
    const SeatTurn turn = MidHandTurn(record);
    SetRandomSeed(5);
    SetExpertSeed(7);
    const std::optional<Move> computers = ComputerSeat(level).TakeTurn(turn);
    ASSERT_TRUE(computers.has_value());

    EXPECT_EQ(seats.At(kTopSeat).TakeTurn(turn), std::nullopt);
    // The game's record moves on; the seat answered from its own copy.
    record.assign(record.size(), TurnRecord{2, 0});
    EXPECT_EQ(seats.ComputerMoveFor(kTopSeat), std::nullopt) << "a guest still sits there";
    seats.Unseat(kTopSeat);
    EXPECT_EQ(seats.GuestName(kTopSeat), std::nullopt);
    SetRandomSeed(5);
    SetExpertSeed(7);
    EXPECT_EQ(seats.ComputerMoveFor(kTopSeat), computers);
    EXPECT_EQ(seats.ComputerMoveFor(kTopSeat), std::nullopt) << "a kept turn is answered once";
}

TEST(HostedSeats, AGuestComesBackToItsSeatDuringTheGameOnly)
{
    const std::int16_t level = 1;
    HostedSeats seats(level);
    EXPECT_EQ(seats.SeatFor("Ann"), kLeftSeat);
    seats.SeatGuest(kLeftSeat, "Ann");
    seats.SeatGuest(kTopSeat, "Bo");
    EXPECT_EQ(seats.SeatFor("Cy"), kRightSeat);
    seats.Unseat(kTopSeat);
    EXPECT_EQ(seats.SeatFor("Cy"), kTopSeat);
    seats.Unseat(kLeftSeat);
    EXPECT_EQ(seats.SeatFor("Bo"), kTopSeat) << "its own seat, though another is free before it";
    EXPECT_EQ(seats.SeatFor("Cy"), kLeftSeat);
    seats.ForgetLeavers();
    EXPECT_EQ(seats.SeatFor("Bo"), kLeftSeat);
    seats.SeatGuest(kLeftSeat, "Ann");
    seats.SeatGuest(kTopSeat, "Bo");
    seats.SeatGuest(kRightSeat, "Cy");
    EXPECT_EQ(seats.SeatFor("Di"), std::nullopt);
    EXPECT_EQ(seats.GuestName(kUserSeat), std::nullopt);
}

TEST(HostedSeats, APersonsLevelIsNotKnownToTheLookingAheadSeats)
{
    const std::int16_t level = 3;
    HostedSeats seats(level);
    EXPECT_EQ(seats.Levels(level), TableLevels(level));
    seats.SeatGuest(kTopSeat, "Bo");
    EXPECT_EQ(seats.Levels(level), (SeatLevels{3, kUnknownLevel, 3, kUnknownLevel}));
    seats.Unseat(kTopSeat);
    EXPECT_EQ(seats.Levels(level), TableLevels(level));
}

} // namespace
