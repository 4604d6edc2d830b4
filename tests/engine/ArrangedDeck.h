#pragma once
// A deck arranged so that each seat is dealt one whole suit, for tests that need to know who
// holds what.

#include "engine/CardTypes.h"

#include <array>

// Deals so that seat s gets every card of suit suitOfSeat[s] (0 Clubs .. 3 Spades), in rank order.
inline CardList DeckGiving(std::array<int, 4> suitOfSeat)
{
    CardList deck(52);
    for (int rank = 0; rank < 13; ++rank) {
        for (int seat = 0; seat < 4; ++seat) {
            deck[rank * 4 + seat] = rank * 4 + suitOfSeat[seat];
        }
    }
    return deck;
}
