// The deals of the unseen cards the Expert plays out: every one agrees with what the table has
// shown, and a seat's choice tells the Expert where the cards behind it probably are.

#include "opponents/ExpertChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr CardIndex Card(int rank, int suit) { return static_cast<CardIndex>(rank * 4 + suit); }
constexpr std::uint64_t Bit(CardIndex card) { return std::uint64_t{1} << card; }
constexpr int kClubs = 0;
constexpr int kDiamonds = 1;
constexpr int kHearts = 2;
constexpr CardIndex kEightOfHearts = Card(7, kHearts);
constexpr CardIndex kKingOfHearts = Card(12, kHearts);

// The user has laid the Seven of Hearts and holds the twelve other Clubs.
std::uint64_t UserClubs()
{
    std::uint64_t held = 0;
    for (int rank = 0; rank < 13; ++rank) {
        held |= rank == 6 ? 0 : Bit(Card(rank, kClubs));
    }
    return held;
}

} // namespace

// The user laid the Seven of Hearts, the left seat the Eight, the top seat paid and the right
// seat laid the Six. Every deal gives each seat as many cards as it holds, none of the table's
// or the user's, and none the top seat could have laid when it paid.
TEST(ExpertDealsTest, AgreeWithTheTableTheHandsAndThePasses)
{
    const TurnRecord turns[] = {{kUserSeat, kSevenOfHearts},
                                {kLeftSeat, kEightOfHearts},
                                {kTopSeat, kPaidPot},
                                {kRightSeat, Card(5, kHearts)}};
    const HandRecord record{turns, 4, kUserSeat};
    const std::uint64_t held = UserClubs();
    const std::uint64_t down = Bit(kSevenOfHearts) | Bit(kEightOfHearts) | Bit(Card(5, kHearts));
    // When it paid, the top seat could have laid the Nine of Hearts or any other Seven.
    const std::uint64_t notTop =
        Bit(Card(8, kHearts)) | Bit(kSevenOfClubs) | Bit(Card(6, kDiamonds)) | Bit(kSevenOfSpades);
    const std::array<int, kSeatCount> counts{12, 13, 12, 12};
    for (const auto& deal : ExpertDeals(held, record, 300)) {
        std::uint64_t all = 0;
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            const std::uint64_t hand = deal[static_cast<std::size_t>(seat)];
            EXPECT_EQ(std::popcount(hand), counts[static_cast<std::size_t>(seat)]) << "seat " << seat;
            EXPECT_EQ(all & hand, 0u);
            all |= hand;
        }
        EXPECT_EQ(deal[kUserSeat], held);
        EXPECT_EQ(all, ~down & ((std::uint64_t{1} << kCardCount) - 1));
        EXPECT_EQ(deal[kTopSeat] & notTop, 0u);
    }
}

// With only the Seven of Hearts down, the left seat laid the Eight of Hearts, where it could
// also have laid the Six of Hearts or any Seven it held. A seat choosing as Hard does lays the card behind which its own cards reach farthest, so the
// King of Hearts is far likelier in the left seat's hand than in another's; and the Expert reads
// it so without being told how the left seat chooses.
TEST(ExpertDealsTest, ReadWhereAChoiceSaysTheCardsBehindItAre)
{
    const TurnRecord turns[] = {{kUserSeat, kSevenOfHearts}, {kLeftSeat, kEightOfHearts}};
    const HandRecord record{turns, 2, kUserSeat};
    const auto deals = ExpertDeals(UserClubs(), record, 2000);
    std::array<int, kSeatCount> kings{};
    for (const auto& deal : deals) {
        for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
            kings[seat] += (deal[seat] & Bit(kKingOfHearts)) != 0;
        }
    }
    // Dealt blindly, the left seat (12 of the 38 unseen cards) would hold it in under a third of
    // them, and a little less often than each of the others (13 each). When the left seat had
    // nothing else to lay, its play says nothing, so the read stays well short of certain.
    const double n = static_cast<double>(deals.size());
    EXPECT_GT(kings[kLeftSeat] / n, 0.4);
    EXPECT_GT(kings[kLeftSeat], 1.3 * std::max(kings[kTopSeat], kings[kRightSeat]));
}

// The same play read with the left seat's level known, as the table shows it. An Easy seat lays
// any of its cards at random, so its Eight says nothing of the King: the left seat holds it about
// as often as a blind deal gives it (12 of the 38 unseen cards). A Hard or Medium seat's Eight
// says as much as it does for a seat of unknown level, read mostly as choosing like Hard.
TEST(ExpertDealsTest, ReadAChoiceAsTheSeatsLevelMakesIt)
{
    const TurnRecord turns[] = {{kUserSeat, kSevenOfHearts}, {kLeftSeat, kEightOfHearts}};
    const struct {
        std::int16_t level;
        double atLeast;
        double atMost;
    } cases[] = {{kUnknownLevel, 0.4, 0.8}, {0, 0.25, 0.38}, {1, 0.4, 0.8}, {2, 0.4, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left seat's level " << c.level);
        HandRecord record{turns, 2, kUserSeat};
        record.levels[kLeftSeat] = c.level;
        const auto deals = ExpertDeals(UserClubs(), record, 2000);
        int kings = 0;
        for (const auto& deal : deals) {
            kings += (deal[kLeftSeat] & Bit(kKingOfHearts)) != 0;
        }
        const double share = kings / static_cast<double>(deals.size());
        EXPECT_GE(share, c.atLeast);
        EXPECT_LE(share, c.atMost);
    }
}
