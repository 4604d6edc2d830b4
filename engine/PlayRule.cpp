#include "engine/PlayRule.h"

#include <bit>

namespace {
// Every card of the Clubs; shifted left by the suit number, every card of that suit.
constexpr std::uint64_t kClubs = 0x1111111111111ull;
static_assert(std::popcount(kClubs) == 13);

constexpr std::uint64_t Bit(CardIndex card) { return std::uint64_t{1} << card; }
} // namespace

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

namespace {
// Calls addBelow for every held card one rank below a run (suit order Clubs, Diamonds, Hearts,
// Spades), then addAbove for every held card one rank above a run (Spades, Hearts, Diamonds, Clubs).
template <typename AddBelow, typename AddAbove>
void ForEachRunNeighbour(std::uint64_t held, const PlayedCards& table, AddBelow addBelow, AddAbove addAbove)
{
    const std::uint64_t down = table.Bits();
    for (int suit = 0; suit < 4; ++suit) {
        // The lowest card down, moved one rank lower: nothing below an Ace.
        const std::uint64_t run = down & (kClubs << suit);
        const std::uint64_t below = (run & (~run + 1)) >> kRankStep;
        if ((held & below) != 0) {
            addBelow(std::countr_zero(below));
        }
    }
    for (int suit = 3; suit >= 0; --suit) {
        // The highest card down, one rank higher: a King has nothing held above it.
        const std::uint64_t run = down & (kClubs << suit);
        if (run != 0) {
            const int above = 63 - std::countl_zero(run) + kRankStep;
            if (above < kCardCount && (held & Bit(above)) != 0) {
                addAbove(above);
            }
        }
    }
}

// Calls add for every Seven held, Clubs to Spades.
template <typename Add> void ForEachSeven(std::uint64_t held, Add add)
{
    for (std::uint64_t sevens = held & (std::uint64_t{0xF} << kSevenOfClubs); sevens != 0; sevens &= sevens - 1) {
        add(std::countr_zero(sevens));
    }
}
} // namespace

void BuildCandidateLists(std::uint64_t held, const PlayedCards& table, CardList& low, CardList& high)
{
    low.clear();
    high.clear();
    ForEachRunNeighbour(
        held, table, [&](CardIndex c) { low.push_back(c); }, [&](CardIndex c) { high.push_back(c); });
    ForEachSeven(held, [&](CardIndex c) {
        low.push_back(c);
        high.push_back(c);
    });
}

void FindUserPlayable(std::uint64_t held, const PlayedCards& table, CardList& playable)
{
    playable.clear();
    const auto add = [&](CardIndex c) { playable.push_back(c); };
    ForEachRunNeighbour(held, table, add, add);
    ForEachSeven(held, add);
}
