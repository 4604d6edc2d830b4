/*
 * Puts guest seats over a single-player table. At turns the computer seats in mOwn, and at seats
 * 0..2 where a name is held, the GuestSeat in mGuests. A guest seat keeps the turn it was asked
 * and answers nothing. When its guest leaves, ComputerMoveFor hands that kept turn to the computer
 * seat. mLeavers remembers who left each seat so a returning guest gets its own seat back.
 */
#include "network/host/HostedSeats.h"

namespace {
std::size_t Place(SeatIndex seat) { return static_cast<std::size_t>(seat); }
} // namespace

HostedSeats::HostedSeats(const std::int16_t& level) : mLevel(level), mOwn(level) {}

Seat& HostedSeats::At(SeatIndex seat)
{
    // A seat counts as a guest's only while a name is held there; otherwise the computer seat
    // plays it.
    if (IsOtherSeat(seat) && mNames[Place(seat)]) {
        return mGuests[Place(seat)];
    }
    return mOwn.At(seat);
}

// The same generators as a game on its own, so a table nobody joined plays exactly like one.
std::int32_t HostedSeats::OpponentsSeed() const { return mOwn.OpponentsSeed(); }

void HostedSeats::SetOpponentsSeed(std::int32_t seed) { mOwn.SetOpponentsSeed(seed); }

void HostedSeats::SetExpertSeed(std::uint64_t seed) { mOwn.SetExpertSeed(seed); }

SeatLevels HostedSeats::Levels(std::int16_t computerLevel) const
{
    // A guest's seat reports an unknown level in place of the computer level.
    SeatLevels levels = TableLevels(computerLevel);
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        if (GuestName(seat)) {
            levels[static_cast<std::size_t>(seat)] = kUnknownLevel;
        }
    }
    return levels;
}

std::optional<std::string> HostedSeats::GuestName(SeatIndex seat) const
{
    return IsOtherSeat(seat) ? mNames[Place(seat)] : std::nullopt;
}

std::optional<SeatIndex> HostedSeats::SeatFor(const std::string& name) const
{
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        // First pass: a free seat this name last left. Second: the first free seat. If Ann left
        // seat 1 and seats 0 and 1 are free, Ann gets 1 and anyone else gets 0.
        if (!mNames[Place(seat)] && mLeavers[Place(seat)] == name) {
            return seat;
        }
    }
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        if (!mNames[Place(seat)]) {
            return seat;
        }
    }
    return std::nullopt;
}

void HostedSeats::SeatGuest(SeatIndex seat, std::string name)
{
    // Ignored for the user's seat or a taken one; seating clears the seat's leaver.
    if (!IsOtherSeat(seat) || mNames[Place(seat)]) {
        return;
    }
    mNames[Place(seat)] = std::move(name);
    mLeavers[Place(seat)].reset();
}

void HostedSeats::Unseat(SeatIndex seat)
{
    if (!IsOtherSeat(seat) || !mNames[Place(seat)]) {
        return;
    }
    // The optional is still engaged after the move, holding an emptied string, so it is reset to
    // mark the seat free.
    mLeavers[Place(seat)] = std::move(mNames[Place(seat)]);
    mNames[Place(seat)].reset();
}

void HostedSeats::ForgetLeavers()
{
    for (auto& leaver : mLeavers) {
        leaver.reset();
    }
}

std::optional<Move> HostedSeats::ComputerMoveFor(SeatIndex seat)
{
    if (!IsOtherSeat(seat) || mNames[Place(seat)]) {
        return std::nullopt;
    }
    GuestSeat& guest = mGuests[Place(seat)];
    const std::optional<SeatTurn> turn = guest.KeptTurn();
    if (!turn) {
        return std::nullopt;
    }
    // Forgotten before answering, so a second call for the same turn finds nothing.
    guest.Forget();
    return mOwn.At(seat).TakeTurn(*turn);
}

std::optional<Move> HostedSeats::GuestSeat::TakeTurn(const SeatTurn& turn)
{
    mTurn = turn;
    // The record is copied because the game's record, which the turn points into, changes as the
    // hand goes on.
    mRecord.assign(turn.record.turns, turn.record.turns + turn.record.count);
    mKept = true;
    // No move now: it comes later over the network.
    return std::nullopt;
}

std::optional<SeatTurn> HostedSeats::GuestSeat::KeptTurn() const
{
    if (!mKept) {
        return std::nullopt;
    }
    SeatTurn turn = mTurn;
    // The record pointers are pointed at the copy, which stays valid until the next TakeTurn.
    turn.record.turns = mRecord.data();
    turn.record.count = mRecord.size();
    return turn;
}
