#include "engine/CardListOps.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {
constexpr CardIndex kNoValue = 99;
}

void ShuffleCards(CardList& Cards, ShuffleGenerator& generator)
{
    // Drawing positions until each has come up once and taking them in the order they first
    // appeared gives every order the same chance; so does this, with 51 draws instead of about 236.
    // Each draw is the whole part of (a number in [0, 1) x the places left), from 32 random bits;
    // one 64-bit number from the generator serves two draws.
    std::uint64_t bits = 0;
    bool half = false;
    for (std::size_t left = Cards.size(); left > 1; --left) {
        if (!half) {
            bits = generator();
        }
        const std::uint64_t draw = half ? bits >> 32 : bits & 0xFFFFFFFFu;
        half = !half;
        const auto pick = static_cast<std::size_t>((draw * left) >> 32);
        std::swap(Cards[left - 1], Cards[pick]);
    }
}

void SortCardList(CardList& Cards)
{
    // Each slot takes the smallest value above the one before it, so each distinct value comes
    // once and the slots left over hold 99. A list of distinct cards, the usual case, is its own
    // set of bits read from the bottom up.
    std::uint64_t set = 0;
    bool cards = true;
    for (CardIndex c : Cards) {
        cards &= IsCard(c);
        set |= std::uint64_t{1} << (c & 63);
    }
    if (cards && static_cast<std::size_t>(std::popcount(set)) == Cards.size()) {
        for (CardIndex& slot : Cards) {
            slot = std::countr_zero(set);
            set &= set - 1;
        }
        return;
    }
    std::sort(Cards.begin(), Cards.end());
    const auto distinct = std::unique(Cards.begin(), Cards.end());
    std::fill(distinct, Cards.end(), kNoValue);
}

void SortIntoSuits(CardList& Cards)
{
    static constexpr std::array<int, 4> kSuitOrder{0, 1, 3, 2};
    // A hand fits on the stack; the gathering writes every card and keeps those of the suit.
    std::array<CardIndex, kCardCount + 1> grouped;
    if (Cards.size() > kCardCount) {
        CardList longer;
        longer.reserve(Cards.size());
        for (int suit : kSuitOrder) {
            std::copy_if(Cards.begin(), Cards.end(), std::back_inserter(longer),
                         [suit](CardIndex c) { return CardSuit(c) == suit; });
        }
        Cards = std::move(longer);
        return;
    }
    // Every entry is a card, the usual case: its suit is its two lowest bits.
    bool cards = true;
    for (CardIndex c : Cards) {
        cards &= IsCard(c);
    }
    std::size_t n = 0;
    for (int suit : kSuitOrder) {
        if (cards) {
            for (CardIndex c : Cards) {
                grouped[n] = c;
                n += (c & 3) == suit;
            }
        } else {
            for (CardIndex c : Cards) {
                grouped[n] = c;
                n += CardSuit(c) == suit;
            }
        }
    }
    Cards.resize(n);
    std::copy(grouped.begin(), grouped.begin() + static_cast<std::ptrdiff_t>(n), Cards.begin());
}

void RemoveCard(CardList& Cards, int nIndex)
{
    const auto n = static_cast<int>(Cards.size());
    if (n <= 1 || nIndex < 0 || nIndex >= n) {
        return;
    }
    // A hand is short: moving the few cards one by one costs less than a call to move memory.
    CardIndex* const cards = Cards.data();
    for (int i = nIndex; i < n - 1; ++i) {
        cards[i] = cards[i + 1];
    }
    Cards.pop_back();
}

int FindCard(const CardList& Cards, CardIndex card)
{
    const auto it = std::find(Cards.begin(), Cards.end(), card);
    return it == Cards.end() ? -1 : static_cast<int>(it - Cards.begin());
}
