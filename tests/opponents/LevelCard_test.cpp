// The Expert plays the other seats out as their levels choose: on positions drawn at random, the
// playouts' choice of each level lays the same cards, about as often, as the table's own choice
// of that level over the same two lists.

#include "opponents/HandSimulation.h"
#include "opponents/OpponentChoice.h"
#include "opponents/RandomNumber.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace handsim;

namespace {

// A table part way through a hand: each suit closed, or open with a run around its Seven; and a
// hand of some of the other cards with at least one to lay.
struct Spot {
    Cards hand = 0;
    Cards down = 0;
};

Spot RandomSpot(Random &random) {
    for (;;) {
        Spot s;
        for (int suit = 0; suit < 4; ++suit) {
            if (random.Below(4) == 0)
                continue;
            const int low = static_cast<int>(random.Below(7));       // Ace .. Seven
            const int high = 6 + static_cast<int>(random.Below(7));  // Seven .. King
            for (int rank = low; rank <= high; ++rank)
                s.down |= Bit(static_cast<CardIndex>(rank * 4 + suit));
        }
        for (Cards rest = kAllCards & ~s.down; rest; rest &= rest - 1)
            s.hand |= random.Below(3) == 0 ? rest & -rest : 0;
        if (s.hand & Playable(s.down))
            return s;
    }
}

// The two lists as the engine builds them: the cards below the runs then the held Sevens; the
// cards above the runs then the same Sevens.
PlayCandidates ListsOf(const Spot &s) {
    PlayCandidates c;
    for (Cards rest = s.hand & (BelowRuns(s.down) | kSevens); rest; rest &= rest - 1)
        c.low[c.nLowCount++] = std::countr_zero(rest);
    for (Cards rest = s.hand & (AboveRuns(s.down) | kSevens); rest; rest &= rest - 1)
        c.high[c.nHighCount++] = std::countr_zero(rest);
    return c;
}

} // namespace

TEST(LevelCardTest, PlaysOutEachLevelAsTheTableChooses) {
    constexpr int kSpots = 300;
    constexpr int kDraws = 600;
    Random spots(11);
    Random playout(12);
    SetRandomSeed(13);
    for (int i = 0; i < kSpots; ++i) {
        const Spot s = RandomSpot(spots);
        const PlayCandidates lists = ListsOf(s);
        for (std::int16_t level = 0; level <= 2; ++level) {
            std::array<int, kCardCount> table{};
            std::array<int, kCardCount> simulated{};
            for (int d = 0; d < kDraws; ++d) {
                ++table[static_cast<std::size_t>(ChooseCard(level, s.hand, lists))];
                ++simulated[static_cast<std::size_t>(LevelCard(level, s.hand, s.down, playout))];
            }
            for (std::size_t card = 0; card < table.size(); ++card) {
                SCOPED_TRACE(testing::Message() << "spot " << i << ", level " << level << ", card " << card);
                // Never a card the table would not lay, and each about as often: well within
                // five standard errors of a share drawn kDraws times each way.
                EXPECT_EQ(table[card] == 0, simulated[card] == 0);
                EXPECT_LE(std::abs(table[card] - simulated[card]), 5 * std::sqrt(2.0 * kDraws * 0.25));
            }
        }
    }
    SetRandomSeed(0);
}
