#pragma once
// The rule of Sevens: each suit on the table is an unbroken run of ranks holding its Seven.
// A Seven may always be laid; any other card only one rank below or above its suit's run.
// Before the Seven of Hearts is down it is the only card that may be played.
//
// The rule runs several times for every card played, so it works on sets of cards held as a bit
// per card and looks at all four suits at once; the few small functions live here so that the
// turn routines can inline them.

#include "engine/CardTypes.h"
#include "engine/PlayCandidates.h"

#include <algorithm>
#include <array>
#include <bit>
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

namespace playrule {
// Every card of the Clubs; shifted left by the suit number, every card of that suit.
constexpr std::uint64_t kClubs = 0x1111111111111ull;
constexpr std::uint64_t kSevens = std::uint64_t{0xF} << kSevenOfClubs;

// Bit n set when a card of the same suit and a lower rank is in `cards`: each step of the OR
// reaches twice as many ranks down, and a suit has 13.
constexpr std::uint64_t LowerInSuit(std::uint64_t cards)
{
    std::uint64_t lower = cards << kRankStep;
    lower |= lower << 4;
    lower |= lower << 8;
    lower |= lower << 16;
    lower |= lower << 32;
    return lower;
}
constexpr std::uint64_t HigherInSuit(std::uint64_t cards)
{
    std::uint64_t higher = cards >> kRankStep;
    higher |= higher >> 4;
    higher |= higher >> 8;
    higher |= higher >> 16;
    higher |= higher >> 32;
    return higher;
}
// The lowest and the highest card of each suit in `cards`.
constexpr std::uint64_t LowestOfSuits(std::uint64_t cards) { return cards & ~LowerInSuit(cards); }
constexpr std::uint64_t HighestOfSuits(std::uint64_t cards) { return cards & ~HigherInSuit(cards); }

// The held cards one rank below the lowest card down of their suit (nothing lies below an Ace),
// and those one rank above the highest (a King has no card above it, and no card is held there).
constexpr std::uint64_t BelowRuns(std::uint64_t held, std::uint64_t down)
{
    return (LowestOfSuits(down) >> kRankStep) & held;
}
constexpr std::uint64_t AboveRuns(std::uint64_t held, std::uint64_t down)
{
    return (HighestOfSuits(down) << kRankStep) & held & ((std::uint64_t{1} << kCardCount) - 1);
}

// Writes the card of `cards` that belongs to `suit`, if any (at most one does), and returns the
// next free place. No branch on the cards: the turn routines see new cards every time.
inline CardIndex* PutSuitCard(CardIndex* out, std::uint64_t cards, int suit)
{
    const std::uint64_t card = cards & (kClubs << suit);
    *out = std::countr_zero(card | (std::uint64_t{1} << 63));
    return out + (card != 0);
}
inline CardIndex* PutBySuit(CardIndex* out, std::uint64_t cards)
{
    out = PutSuitCard(out, cards, 0);
    out = PutSuitCard(out, cards, 1);
    out = PutSuitCard(out, cards, 2);
    return PutSuitCard(out, cards, 3);
}
inline CardIndex* PutByReverseSuit(CardIndex* out, std::uint64_t cards)
{
    out = PutSuitCard(out, cards, 3);
    out = PutSuitCard(out, cards, 2);
    out = PutSuitCard(out, cards, 1);
    return PutSuitCard(out, cards, 0);
}

// The Sevens a set of four bits stands for, Clubs to Spades, and how many.
struct SevensRow {
    std::array<CardIndex, 4> cards;
    int count;
};
constexpr std::array<SevensRow, 16> MakeSevensRows()
{
    std::array<SevensRow, 16> rows{};
    for (int bits = 0; bits < 16; ++bits) {
        for (int suit = 0; suit < 4; ++suit) {
            if ((bits >> suit) & 1) {
                rows[bits].cards[rows[bits].count++] = kSevenOfClubs + suit;
            }
        }
    }
    return rows;
}
inline constexpr std::array<SevensRow, 16> kSevensRows = MakeSevensRows();

// The Sevens held, Clubs to Spades. Writes four places whatever is held.
inline CardIndex* PutSevens(CardIndex* out, std::uint64_t held)
{
    const SevensRow& row = kSevensRows[(held >> kSevenOfClubs) & 0xF];
    std::copy(row.cards.begin(), row.cards.end(), out);
    return out + row.count;
}

// Fills `list` through `put`, which writes into `Room` places and returns the end of the cards it
// wrote. The first `Usual` places go into the list whether used or not and the list is then cut
// back, so its length decides no branch; it keeps its storage from turn to turn, so this costs no
// heap once it has grown.
template <std::size_t Room, std::size_t Usual, typename Put> void FillList(CardList& list, Put put)
{
    std::array<CardIndex, Room> cards;
    const auto count = static_cast<std::size_t>(put(cards.data()) - cards.data());
    list.clear();
    for (std::size_t i = 0; i < Usual; ++i) {
        list.push_back(cards[i]);
    }
    for (std::size_t i = Usual; i < count; ++i) {
        list.push_back(cards[i]);
    }
    list.resize(count);
}

// The number of cards in a set. Plain arithmetic, as fast as the processor's own count where it
// has one and far faster than the library's call where it does not.
constexpr int CountCards(std::uint64_t cards)
{
    cards = cards - ((cards >> 1) & 0x5555555555555555ull);
    cards = (cards & 0x3333333333333333ull) + ((cards >> 2) & 0x3333333333333333ull);
    cards = (cards + (cards >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((cards * 0x0101010101010101ull) >> 56);
}
static_assert(CountCards(kClubs) == 13 && CountCards(~std::uint64_t{0}) == 64);
} // namespace playrule

// The lowest card down of each suit that has any, in suit order Clubs, Diamonds, Hearts, Spades.
SuitEnds LowestPlayed(const PlayedCards& table);
// The highest card down of each suit that has any, in suit order Spades, Hearts, Diamonds, Clubs.
SuitEnds HighestPlayed(const PlayedCards& table);

// A computer seat's candidates: cards one rank below a run (then its Sevens) in `low`, cards one
// rank above a run (then its Sevens) in `high`. A held Seven stands in both lists.
inline void BuildCandidateLists(std::uint64_t held, const PlayedCards& table, PlayCandidates& candidates)
{
    using namespace playrule;
    const std::uint64_t down = table.Bits();
    CardIndex* const low = candidates.low.data();
    CardIndex* const high = candidates.high.data();
    candidates.nLowCount = static_cast<std::size_t>(PutSevens(PutBySuit(low, BelowRuns(held, down)), held) - low);
    candidates.nHighCount =
        static_cast<std::size_t>(PutSevens(PutByReverseSuit(high, AboveRuns(held, down)), held) - high);
}
inline void BuildCandidateLists(std::uint64_t held, const PlayedCards& table, CardList& low, CardList& high)
{
    PlayCandidates candidates;
    BuildCandidateLists(held, table, candidates);
    low.assign(candidates.low.begin(), candidates.low.begin() + static_cast<std::ptrdiff_t>(candidates.nLowCount));
    high.assign(candidates.high.begin(),
                candidates.high.begin() + static_cast<std::ptrdiff_t>(candidates.nHighCount));
}
inline void BuildCandidateLists(const CardList& hand, const PlayedCards& table, CardList& low, CardList& high)
{
    BuildCandidateLists(CardMask(hand), table, low, high);
}

// The user's legal cards once the Seven of Hearts is down: cards below a run (suit order Clubs,
// Diamonds, Hearts, Spades), cards above a run (Spades, Hearts, Diamonds, Clubs), then Sevens.
// The order decides which card a one-card hint names.
inline void FindUserPlayable(std::uint64_t held, const PlayedCards& table, CardList& playable)
{
    using namespace playrule;
    const std::uint64_t down = table.Bits();
    FillList<16, 4>(playable, [&](CardIndex* out) {
        out = PutBySuit(out, BelowRuns(held, down));
        out = PutByReverseSuit(out, AboveRuns(held, down));
        return PutSevens(out, held);
    });
}
inline void FindUserPlayable(const CardList& hand, const PlayedCards& table, CardList& playable)
{
    FindUserPlayable(CardMask(hand), table, playable);
}
