#pragma once
// What every seat at the table has seen of the hand so far: each turn's seat and the card it
// laid, or that it paid the pot. A seat that pays holds no card it could have laid at that
// moment. The record is public: it holds no seat's cards and nothing of the deck.

#include "engine/CardTypes.h"

#include <cstddef>

// The card of a turn in which the seat paid the pot instead of laying a card.
constexpr CardIndex kPaidPot = -1;

struct TurnRecord {
    SeatIndex seat = 0;
    CardIndex card = kPaidPot;
};

// The turns of the current hand in the order they were taken, and the seat that is choosing.
struct HandRecord {
    const TurnRecord *turns = nullptr;
    std::size_t count = 0;
    SeatIndex seat = 0;
};
