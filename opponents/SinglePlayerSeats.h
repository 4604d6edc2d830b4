#pragma once
// The table of a game on its own: the user at this computer at the bottom, and three computer
// seats at the opponents' level (MGlobal::giSkillLevel) on the left, at the top and on the right.
// Their generators are the opponents' own (RandomNumber.h) and the Expert's seed.

#include "engine/Seats.h"
#include "engine/UserSeat.h"
#include "opponents/ComputerSeat.h"

#include <array>
#include <cstdint>

class SinglePlayerSeats final : public Seats {
public:
    explicit SinglePlayerSeats(const std::int16_t& level)
        : mComputers{ComputerSeat(level), ComputerSeat(level), ComputerSeat(level)}
    {
    }

    Seat& At(SeatIndex seat) override;
    std::int32_t OpponentsSeed() const override;
    void SetOpponentsSeed(std::int32_t seed) override;
    void SetExpertSeed(std::uint64_t seed) override;

private:
    std::array<ComputerSeat, 3> mComputers;
    UserSeat mUser;
};
