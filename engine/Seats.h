#pragma once
// Everyone at a table, as the program puts its game together: the seat that answers at each
// place, and the generators the computer seats choose with. The game keeps the generators' state
// with a kept game and puts it back when that game is continued, so that its computer seats
// choose exactly as they would have, had the game never been closed.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"
#include "engine/Seat.h"

#include <cstdint>

class Seats {
public:
    virtual ~Seats() = default;

    // The seat that answers at a place of the table, 0..3.
    virtual Seat& At(SeatIndex seat) = 0;
    // Each place's level as the table shows it, the computer seats playing at `computerLevel`: a
    // person's level is not known, so the user's seat, and any seat a person took, is unknown.
    virtual SeatLevels Levels(std::int16_t computerLevel) const { return TableLevels(computerLevel); }

    // The computer seats' shared generator, as a kept game stores it.
    virtual std::int32_t OpponentsSeed() const = 0;
    virtual void SetOpponentsSeed(std::int32_t seed) = 0;
    // The seed the looking-ahead seats derive each move's chances from.
    virtual void SetExpertSeed(std::uint64_t seed) = 0;
};
