#include "engine/PlayRule.h"

using playrule::kClubs;

SuitEnds LowestPlayed(const PlayedCards& table)
{
    SuitEnds lowest;
    for (int suit = 0; suit < 4; ++suit) {
        const std::uint64_t down = table.Bits() & (kClubs << suit);
        if (down != 0) {
            lowest.cards[lowest.count++] = std::countr_zero(down);
        }
    }
    return lowest;
}

SuitEnds HighestPlayed(const PlayedCards& table)
{
    // Spades first, then Hearts, Diamonds and Clubs.
    SuitEnds highest;
    for (int suit = 3; suit >= 0; --suit) {
        const std::uint64_t down = table.Bits() & (kClubs << suit);
        if (down != 0) {
            highest.cards[highest.count++] = 63 - std::countl_zero(down);
        }
    }
    return highest;
}
