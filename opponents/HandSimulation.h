#pragma once
// A hand of Sevens as four sets of cards and the table, a bit per card, for the thousands of
// hands the Expert plays out in its head each move. The rule and the Hard choice work on whole
// sets at once, so a turn costs a few dozen instructions and no memory beyond the registers.

#include "engine/CardTypes.h"

#include <array>
#include <bit>
#include <cstdint>

namespace handsim {

using Cards = std::uint64_t;

constexpr Cards kAllCards = (Cards{1} << kCardCount) - 1;
constexpr Cards kClubs = 0x1111111111111ull; // shifted left by a suit number: that suit
constexpr Cards kSevens = Cards{0xF} << kSevenOfClubs;
constexpr int kPayment = 5; // a turn without a card, and each card left at the end

// The number of cards in a set, in plain arithmetic: a build for any x86-64 has no counting
// instruction and would call a slow library routine instead.
constexpr int CountCards(Cards cards) {
    cards = cards - ((cards >> 1) & 0x5555555555555555ull);
    cards = (cards & 0x3333333333333333ull) + ((cards >> 2) & 0x3333333333333333ull);
    cards = (cards + (cards >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((cards * 0x0101010101010101ull) >> 56);
}

constexpr Cards Bit(CardIndex card) { return Cards{1} << card; }
constexpr Cards SuitCards(int suit) { return kClubs << suit; }

// Bit n set when a card of the same suit and a lower (higher) rank is in `cards`.
constexpr Cards LowerInSuit(Cards cards) {
    Cards lower = cards << 4;
    lower |= lower << 4;
    lower |= lower << 8;
    lower |= lower << 16;
    lower |= lower << 32;
    return lower;
}
constexpr Cards HigherInSuit(Cards cards) {
    Cards higher = cards >> 4;
    higher |= higher >> 4;
    higher |= higher >> 8;
    higher |= higher >> 16;
    higher |= higher >> 32;
    return higher;
}
constexpr Cards LowestOfSuits(Cards cards) { return cards & ~LowerInSuit(cards); }
constexpr Cards HighestOfSuits(Cards cards) { return cards & ~HigherInSuit(cards); }

// The cards one rank below the runs on the table, and one rank above; a suit not yet open offers
// only its Seven.
constexpr Cards BelowRuns(Cards down) { return LowestOfSuits(down) >> 4; }
constexpr Cards AboveRuns(Cards down) { return (HighestOfSuits(down) << 4) & kAllCards; }
constexpr Cards Playable(Cards down) { return (BelowRuns(down) | AboveRuns(down) | (kSevens & ~down)) & ~down; }

// The n-th card (from 0) of a set that holds more than n.
inline CardIndex NthCard(Cards cards, int n) {
    for (; n > 0; --n)
        cards &= cards - 1;
    return std::countr_zero(cards);
}

// Folds a value into a running hash, for seeds and for runs of turns.
constexpr std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

// A small fast generator for the Expert's own chances (xoshiro256**), seeded by splitmix64. It
// is not the opponents' generator and never touches it.
class Random {
  public:
    explicit Random(std::uint64_t seed) {
        for (auto &word : s_) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }
    // 0 .. n - 1, n at least 1.
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

  private:
    std::array<std::uint64_t, 4> s_{};
};

// The candidates of a Hard seat that share the best score, a held Seven counted once for each of
// its two directions, as the engine's lists hold it.
struct HardTies {
    std::array<CardIndex, 8> cards{};
    int count = 0;
    // How many of the ties are this card (a Seven may stand twice).
    int Count(CardIndex card) const {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += cards[i] == card;
        return n;
    }
};

// The candidates of a Medium or Hard seat holding `hand` with `down` on the table, at least one
// card legal, that share the best score: those whose own cards reach farthest behind them. When
// none reaches any, every candidate ties for Medium; Hard (`byRankWhenNone`) keeps those farthest
// from their Seven. A single candidate (not a Seven, which stands twice) needs no score.
inline HardTies FindSpanTies(Cards hand, Cards down, bool byRankWhenNone) {
    const Cards low = hand & BelowRuns(down);
    const Cards high = hand & AboveRuns(down);
    const Cards sevens = hand & kSevens;
    HardTies ties;
    std::array<int, 8> scores{};
    std::array<CardIndex, 8> cards{};
    int n = 0;
    int best = 0;
    for (Cards rest = low | sevens; rest; rest &= rest - 1) {
        const CardIndex card = std::countr_zero(rest);
        cards[n] = card;
        scores[n] = card - std::countr_zero(hand & SuitCards(CardSuit(card)));
        best = scores[n] > best ? scores[n] : best;
        ++n;
    }
    for (Cards rest = high | sevens; rest; rest &= rest - 1) {
        const CardIndex card = std::countr_zero(rest);
        cards[n] = card;
        scores[n] = 63 - std::countl_zero(hand & SuitCards(CardSuit(card))) - card;
        best = scores[n] > best ? scores[n] : best;
        ++n;
    }
    if (n == 1) {
        ties.cards[0] = cards[0];
        ties.count = 1;
        return ties;
    }
    if (best == 0 && byRankWhenNone) {
        for (int i = 0; i < n; ++i) {
            const int fromSeven = CardRank(cards[i]) - 6;
            scores[i] = fromSeven < 0 ? -fromSeven : fromSeven;
            best = scores[i] > best ? scores[i] : best;
        }
    }
    for (int i = 0; i < n; ++i) {
        ties.cards[ties.count] = cards[i];
        ties.count += scores[i] == best;
    }
    return ties;
}

inline HardTies FindHardTies(Cards hand, Cards down) { return FindSpanTies(hand, down, true); }

// How many entries the engine's two lists give a seat: each legal card once, a held Seven twice.
// An Easy seat picks any entry, so a Seven is twice as likely as another card.
inline int EasyEntries(Cards hand, Cards down) {
    const Cards playable = hand & Playable(down);
    return CountCards(playable) + CountCards(playable & kSevens);
}

inline CardIndex EasyCard(Cards hand, Cards down, Random &random) {
    const Cards playable = hand & Playable(down);
    const int cards = CountCards(playable);
    const int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(cards + CountCards(playable & kSevens))));
    // The entries past the cards are the Sevens' second ones.
    return pick < cards ? NthCard(playable, pick) : NthCard(playable & kSevens, pick - cards);
}

inline CardIndex MediumCard(Cards hand, Cards down, Random &random) {
    const HardTies ties = FindSpanTies(hand, down, false);
    return ties.count == 1 ? ties.cards[0] : ties.cards[random.Below(static_cast<std::uint32_t>(ties.count))];
}

inline CardIndex HardCard(Cards hand, Cards down, Random &random) {
    // Most turns late in a hand offer one card, which needs no score unless it is a Seven.
    const Cards playable = hand & Playable(down);
    if (!(playable & (playable - 1)) && !(playable & kSevens))
        return std::countr_zero(playable);
    const HardTies ties = FindHardTies(hand, down);
    return ties.count == 1 ? ties.cards[0] : ties.cards[random.Below(static_cast<std::uint32_t>(ties.count))];
}

// A seat's card as its level chooses: 0 Easy, 1 Medium, anything else as Hard (the Expert and a
// person are played out as Hard plays, the nearest way of choosing that costs as little).
inline CardIndex LevelCard(std::int16_t level, Cards hand, Cards down, Random &random) {
    const Cards playable = hand & Playable(down);
    if (!(playable & (playable - 1)) && !(playable & kSevens))
        return std::countr_zero(playable);
    switch (level) {
    case 0:
        return EasyCard(hand, down, random);
    case 1:
        return MediumCard(hand, down, random);
    default:
        return HardCard(hand, down, random);
    }
}

} // namespace handsim
