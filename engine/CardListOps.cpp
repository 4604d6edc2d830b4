#include "engine/CardListOps.h"

#include <algorithm>
#include <array>

namespace {
constexpr CardIndex kNoValue = 99;
}

void ShuffleCards(CardList& Cards, ShuffleGenerator& generator)
{
    // Drawing positions until each has come up once and taking them in the order they first
    // appeared gives every order the same chance; so does this, with 51 draws instead of about 236.
    // Each draw is the whole part of (a number in [0, 1) x the places left), from 32 random bits.
    for (std::size_t left = Cards.size(); left > 1; --left) {
        const auto pick = static_cast<std::size_t>(((generator() & 0xFFFFFFFFu) * left) >> 32);
        std::swap(Cards[left - 1], Cards[pick]);
    }
}

void SortCardList(CardList& Cards)
{
    // Each slot takes the smallest value above the one before it, so each distinct value comes
    // once and the slots left over hold 99.
    CardList sorted = Cards;
    std::sort(sorted.begin(), sorted.end());
    const auto distinct = std::unique(sorted.begin(), sorted.end());
    std::fill(distinct, sorted.end(), kNoValue);
    Cards = std::move(sorted);
}

void SortIntoSuits(CardList& Cards)
{
    static constexpr std::array<int, 4> kSuitOrder{0, 1, 3, 2};
    CardList grouped;
    grouped.reserve(Cards.size());
    for (int suit : kSuitOrder) {
        std::copy_if(Cards.begin(), Cards.end(), std::back_inserter(grouped),
                     [suit](CardIndex c) { return CardSuit(c) == suit; });
    }
    Cards = std::move(grouped);
}

void RemoveCard(CardList& Cards, int nIndex)
{
    if (Cards.size() <= 1 || nIndex < 0 || nIndex >= static_cast<int>(Cards.size())) {
        return;
    }
    Cards.erase(Cards.begin() + nIndex);
}

int FindCard(const CardList& Cards, CardIndex card)
{
    const auto it = std::find(Cards.begin(), Cards.end(), card);
    return it == Cards.end() ? -1 : static_cast<int>(it - Cards.begin());
}
