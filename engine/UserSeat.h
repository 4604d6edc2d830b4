#pragma once
// The seat of the user at this computer: it never answers when asked, since the user's move comes
// later as a click or a key on the table, which the game turns into SevensGame::SubmitMove.

#include "engine/Seat.h"

class UserSeat final : public Seat {
public:
    std::optional<Move> TakeTurn(const SeatTurn&) override { return std::nullopt; }
};
