#include "engine/CardListOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

TEST(SortCardList, SortsDistinctCardsAscending)
{
    CardList cards{26, 3, 51, 0};
    SortCardList(cards);
    EXPECT_EQ(cards, (CardList{0, 3, 26, 51}));
}

TEST(SortCardList, RepeatedValueTakenOnceLeaving99)
{
    CardList cards{5, 2, 5};
    SortCardList(cards);
    EXPECT_EQ(cards, (CardList{2, 5, 99}));
}

TEST(SortIntoSuits, GroupsClubsDiamondsSpadesHearts)
{
    struct Case {
        CardList hand;
        CardList expected;
    };
    const Case cases[] = {
        // All four suits: Clubs, Diamonds, Spades, Hearts, each ascending.
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 26, 27, 50, 51}, {0, 4, 8, 1, 5, 3, 7, 27, 51, 2, 6, 26, 50}},
        // No Spades: straight from Diamonds to Hearts.
        {{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}, {0, 4, 8, 12, 16, 1, 5, 9, 13, 2, 6, 10, 14}},
    };
    for (const auto& c : cases) {
        CardList hand = c.hand;
        SortCardList(hand);
        SortIntoSuits(hand);
        EXPECT_EQ(hand, c.expected);
    }
}

TEST(RemoveCard, ShiftsLaterEntriesDownAndKeepsASingleEntry)
{
    struct Case {
        CardList list;
        int index;
        CardList expected;
    };
    const Case cases[] = {
        {{3, 7, 11}, 1, {3, 11}},
        {{3, 7, 11}, 2, {3, 7}},
        {{3, 7, 11}, 0, {7, 11}},
        {{9}, 0, {9}},
    };
    for (const auto& c : cases) {
        CardList list = c.list;
        RemoveCard(list, c.index);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(ShuffleCards, GivesAPermutationThatDiffersFromShuffleToShuffle)
{
    ShuffleGenerator generator(12345);
    CardList deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    CardList previous = deck;
    for (int i = 0; i < 50; ++i) {
        ShuffleCards(deck, generator);
        CardList sorted = deck;
        std::sort(sorted.begin(), sorted.end());
        for (int c = 0; c < 52; ++c) {
            ASSERT_EQ(sorted[c], c);
        }
        // Shuffles made back to back (the same clock tick) never repeat a deal.
        EXPECT_NE(deck, previous);
        previous = deck;
    }
}

TEST(ShuffleCards, SameSeedReplaysTheSameDeal)
{
    ShuffleGenerator a(7), b(7);
    CardList first(52), second(52);
    std::iota(first.begin(), first.end(), 0);
    second = first;
    ShuffleCards(first, a);
    ShuffleCards(second, b);
    EXPECT_EQ(first, second);
}
