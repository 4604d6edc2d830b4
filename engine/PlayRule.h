#pragma once
// The rule of Sevens: each suit on the table is an unbroken run of ranks holding its Seven.
// A Seven may always be laid; any other card only one rank below or above its suit's run.
// Before the Seven of Hearts is down it is the only card that may be played.

#include "engine/CardTypes.h"

#include <array>
#include <cstdint>

// A set of cards as a bit per card.
inline std::uint64_t CardMask(const CardList& cards)
{
    std::uint64_t mask = 0;
    for (CardIndex c : cards) {
        mask |= std::uint64_t{1} << c;
    }
    return mask;
}

// Which cards lie on the table, as a bit per card. The played-cards list keeps the order the
// table is drawn in; this answers "is this card down" in one step.
class PlayedCards {
public:
    void Clear() { mBits = 0; }
    void Add(CardIndex card) { mBits |= Bit(card); }
    bool Has(CardIndex card) const { return IsCard(card) && (mBits & Bit(card)) != 0; }
    std::uint64_t Bits() const { return mBits; }

private:
    static std::uint64_t Bit(CardIndex card) { return std::uint64_t{1} << card; }
    std::uint64_t mBits = 0;
};

// One card per suit that has any on the table; at most four, so kept without the heap.
struct SuitEnds {
    std::array<CardIndex, 4> cards{};
    int count = 0;
    const CardIndex* begin() const { return cards.data(); }
    const CardIndex* end() const { return cards.data() + count; }
};

// The lowest card down of each suit that has any, in suit order Clubs, Diamonds, Hearts, Spades.
SuitEnds LowestPlayed(const PlayedCards& table);
// The highest card down of each suit that has any, in suit order Spades, Hearts, Diamonds, Clubs.
SuitEnds HighestPlayed(const PlayedCards& table);

// A computer seat's candidates: cards one rank below a run (then its Sevens) in `low`, cards one
// rank above a run (then its Sevens) in `high`. A held Seven stands in both lists.
void BuildCandidateLists(std::uint64_t held, const PlayedCards& table, CardList& low, CardList& high);
inline void BuildCandidateLists(const CardList& hand, const PlayedCards& table, CardList& low, CardList& high)
{
    BuildCandidateLists(CardMask(hand), table, low, high);
}

// The user's legal cards once the Seven of Hearts is down: cards below a run, cards above a run,
// then Sevens, each once. The order decides which card a one-card hint names.
void FindUserPlayable(std::uint64_t held, const PlayedCards& table, CardList& playable);
inline void FindUserPlayable(const CardList& hand, const PlayedCards& table, CardList& playable)
{
    FindUserPlayable(CardMask(hand), table, playable);
}
