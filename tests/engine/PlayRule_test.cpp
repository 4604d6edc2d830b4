#include "engine/PlayRule.h"

#include <gtest/gtest.h>

namespace {
PlayedCards Table(std::initializer_list<CardIndex> cards)
{
    PlayedCards table;
    for (CardIndex c : cards) {
        table.Add(c);
    }
    return table;
}
} // namespace

TEST(FindUserPlayable, BelowThenAboveThenSevens)
{
    struct Case {
        const char* what;
        PlayedCards table;
        CardList hand;
        CardList playable;
    };
    const Case cases[] = {
        {"six below, eight above, a seven", Table({26}), {22, 30, 24, 5}, {22, 30, 24}},
        {"nothing below the Ace", Table({26, 22, 18, 14, 10, 6, 2}), {30, 3}, {30}},
        {"nothing above the King", Table({26, 30, 34, 38, 42, 46, 50}), {22, 0}, {22}},
        {"a Seven of an unopened suit", Table({26}), {25}, {25}},
        {"nothing legal", Table({26}), {29, 0}, {}},
        {"several suits", Table({26, 24, 25}), {20, 21, 28, 33, 27}, {20, 21, 28, 27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardList playable{99};
        FindUserPlayable(c.hand, c.table, playable);
        EXPECT_EQ(playable, c.playable);
    }
}

TEST(BuildCandidateLists, SevensStandInBothLists)
{
    CardList low{1}, high{2};
    BuildCandidateLists({24, 22, 30, 9}, Table({26}), low, high);
    EXPECT_EQ(low, (CardList{22, 24}));
    EXPECT_EQ(high, (CardList{30, 24}));
}

TEST(SuitEnds, LowestInSuitOrderHighestInReverseSuitOrder)
{
    const PlayedCards table = Table({26, 22, 30, 24, 27, 31});
    const SuitEnds lowest = LowestPlayed(table);
    const SuitEnds highest = HighestPlayed(table);
    EXPECT_EQ(CardList(lowest.begin(), lowest.end()), (CardList{24, 22, 27}));
    EXPECT_EQ(CardList(highest.begin(), highest.end()), (CardList{31, 30, 24}));
}
