#pragma once
// What every seat at the table has seen of the hand so far: each turn's seat and the card it
// laid, or that it paid the pot. A seat that pays holds no card it could have laid at that
// moment. The record is public: it holds no seat's cards and nothing of the deck.
//
// It may also say how each seat chooses its cards, as the table shows it: a computer seat's level
// is the one the user picked for the opponents, and its seat's tooltip says so.

#include "engine/CardTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The card of a turn in which the seat paid the pot instead of laying a card.
constexpr CardIndex kPaidPot = -1;

// The level of a seat whose way of choosing the table does not show: a person.
constexpr std::int16_t kUnknownLevel = -1;

struct TurnRecord {
    SeatIndex seat = 0;
    CardIndex card = kPaidPot;
};

// Each seat's level as the table shows it (0 Easy, 1 Medium, 2 Hard, 3 Expert), or kUnknownLevel.
using SeatLevels = std::array<std::int16_t, kSeatCount>;
inline constexpr SeatLevels kUnknownLevels{kUnknownLevel, kUnknownLevel, kUnknownLevel, kUnknownLevel};

// The turns of the current hand in the order they were taken, the seat that is choosing, and
// the levels of the seats (the choosing seat's own is not read).
struct HandRecord {
    const TurnRecord *turns = nullptr;
    std::size_t count = 0;
    SeatIndex seat = 0;
    SeatLevels levels = kUnknownLevels;
};

// The levels at a table of three computer seats at one level and the user's seat, a person (the
// user's own level is not shown to the computer seats).
constexpr SeatLevels TableLevels(std::int16_t computerLevel) {
    return SeatLevels{computerLevel, computerLevel, computerLevel, kUnknownLevel};
}
