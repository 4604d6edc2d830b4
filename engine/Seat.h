#pragma once
// A place at the table and whoever answers for it. At a seat's turn the game tells the seat what
// that seat may know and asks it for its move. A computer seat answers at once; the user at this
// computer answers later, with a click, and so will a player at another computer, whose move comes
// over the network. A late answer comes back through SevensGame::SubmitMove, the very call the
// user's click goes through, so the turn cycle never asks who sits where.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"
#include "engine/PlayCandidates.h"

#include <array>
#include <cstdint>
#include <optional>

// A seat's move: the card it lays, or kPaidPot when it pays the pot, having no card it may lay.
struct Move {
    CardIndex card = kPaidPot;

    static constexpr Move Lay(CardIndex card) { return Move{card}; }
    static constexpr Move PayPot() { return Move{kPaidPot}; }
    constexpr bool PaysPot() const { return card == kPaidPot; }
    bool operator==(const Move&) const = default;
};

// What a seat may know at its turn: its own cards, what lies on the table, each seat's count of
// cards and the public record of the hand; nothing of another seat's hand. The record points into
// the game's own and holds only for the length of the call: a seat that answers later copies
// whatever it keeps.
struct SeatTurn {
    SeatIndex seat = 0;
    std::uint64_t held = 0;  // the seat's cards, a bit a card
    std::uint64_t table = 0; // the cards down, a bit a card
    // Until the Seven of Hearts is down it is the only card anyone may lay.
    bool sevenOfHeartsDown = false;
    // The cards the seat may lay; none, and it must pay the pot. Before the Seven of Hearts is
    // down, its holder's one card is that Seven, the first of `low`.
    PlayCandidates candidates;
    std::array<std::int16_t, kSeatCount> cardsLeft{};
    HandRecord record;
};

class Seat {
public:
    virtual ~Seat() = default;
    // The seat's move now, or nothing when the seat answers later through SevensGame::SubmitMove.
    // The game asks a seat only when it has a move to make: before the Seven of Hearts is down,
    // the seats without it wait their turn unasked.
    virtual std::optional<Move> TakeTurn(const SeatTurn& turn) = 0;
};
