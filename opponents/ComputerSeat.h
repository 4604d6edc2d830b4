#pragma once
// A seat the computer plays, at the level the user chose for the opponents: it answers at once,
// through the one choice every level goes through (ChooseCard), so a seat makes the same choices
// and draws the same random numbers whichever table it sits at.

#include "engine/Seat.h"

#include <cstdint>

class ComputerSeat final : public Seat {
public:
    // `level` is read at every turn: a change of user changes the opponents' level between games.
    explicit ComputerSeat(const std::int16_t& level) : mLevel(level) {}

    std::optional<Move> TakeTurn(const SeatTurn& turn) override;

private:
    const std::int16_t& mLevel;
};
