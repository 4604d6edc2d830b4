#include "engine/CardListOps.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
constexpr CardIndex kNoValue = 99;
}

void ShuffleCards(CardList& Cards, ShuffleGenerator& generator)
{
    const CardList original = Cards;
    const std::uint64_t count = original.size();
    if (count < 2 || count > 64) {
        return;
    }
    std::uint64_t seen = 0;
    std::size_t filled = 0;
    while (filled < count) {
        // The whole part of (a number in [0, 1) x count): a 32-bit draw scaled by count.
        const auto r = static_cast<unsigned>((std::uint64_t{generator()} * count) >> 32);
        if ((seen & (std::uint64_t{1} << r)) == 0) {
            seen |= std::uint64_t{1} << r;
            Cards[filled++] = original[r];
        }
    }
}

void SortCardList(CardList& Cards)
{
    const std::size_t n = Cards.size();
    CardList sorted(n, kNoValue);
    CardIndex previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        CardIndex m = kNoValue;
        if (i == 0) {
            m = Cards[0];
            for (CardIndex c : Cards) {
                m = std::min(m, c);
            }
        } else {
            for (CardIndex c : Cards) {
                if (c > previous && c < m) {
                    m = c;
                }
            }
        }
        sorted[i] = m;
        previous = m;
    }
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
