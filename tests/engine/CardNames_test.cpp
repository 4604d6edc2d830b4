#include "engine/CardNames.h"

#include <gtest/gtest.h>

TEST(CardNames, NameRankAndPlaceOfACard)
{
    struct Case {
        CardIndex card;
        const char* name;
        const char* rank;
        int left;
        int top;
    };
    const Case cases[] = {
        {26, "Seven of Hearts", "7", 6480, 1560}, {0, "Ace of Clubs", "A", 2160, 3120},
        {51, "King of Spades", "K", 5040, 0},     {9, "Three of Diamonds", "3", 3600, 2600},
        {40, "Jack of Clubs", "J", 2160, 520},    {36, "Ten of Clubs", "10", 2160, 780},
        {3, "Ace of Spades", "A", 5040, 3120},    {52, " of Clubs", "", 0, 0},
        {-1, " of ", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(GetCardName(c.card), c.name);
        EXPECT_EQ(GetRankText(c.card), c.rank);
        EXPECT_EQ(GetCardLeft(c.card), c.left);
        EXPECT_EQ(GetCardTop(c.card), c.top);
    }
}
