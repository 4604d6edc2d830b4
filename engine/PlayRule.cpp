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
void ForEachRunNeighbour(std::uint64_t hand, const PlayedCards& table, AddBelow addBelow, AddAbove addAbove)
{
    for (CardIndex a : LowestPlayed(table)) {
        if (a >= kRankStep && (hand & Bit(a - kRankStep)) != 0) {
            addBelow(a - kRankStep);
        }
    }
    for (CardIndex b : HighestPlayed(table)) {
        if (b + kRankStep < kCardCount && (hand & Bit(b + kRankStep)) != 0) {
            addAbove(b + kRankStep);
        }
    }
}
} // namespace

void BuildCandidateLists(const CardList& hand, const PlayedCards& table, CardList& low, CardList& high)
{
    low.clear();
    high.clear();
    const std::uint64_t held = CardMask(hand);
    ForEachRunNeighbour(
        held, table, [&](CardIndex c) { low.push_back(c); }, [&](CardIndex c) { high.push_back(c); });
    for (CardIndex c = kSevenOfClubs; c <= kSevenOfSpades; ++c) {
        if ((held & Bit(c)) != 0) {
            low.push_back(c);
            high.push_back(c);
        }
    }
}

void FindUserPlayable(const CardList& hand, const PlayedCards& table, CardList& playable)
{
    playable.clear();
    const std::uint64_t held = CardMask(hand);
    const auto add = [&](CardIndex c) { playable.push_back(c); };
    ForEachRunNeighbour(held, table, add, add);
    for (CardIndex c = kSevenOfClubs; c <= kSevenOfSpades; ++c) {
        if ((held & Bit(c)) != 0) {
            playable.push_back(c);
        }
    }
}
