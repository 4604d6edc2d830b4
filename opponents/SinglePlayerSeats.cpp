#include "opponents/SinglePlayerSeats.h"

#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"

Seat& SinglePlayerSeats::At(SeatIndex seat)
{
    if (seat >= kLeftSeat && seat <= kRightSeat) {
        return mComputers[static_cast<std::size_t>(seat)];
    }
    return mUser;
}

std::int32_t SinglePlayerSeats::OpponentsSeed() const { return GetRandomSeed(); }

void SinglePlayerSeats::SetOpponentsSeed(std::int32_t seed) { SetRandomSeed(seed); }

void SinglePlayerSeats::SetExpertSeed(std::uint64_t seed) { ::SetExpertSeed(seed); }
