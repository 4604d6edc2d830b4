// A seat's view holds no card of another seat's hand, wherever in the message it might hide.

#include "network/MessageCodec.h"
#include "network/SeatView.h"
#include "tests/network/RandomTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace net;

// The table with the other seats' cards dealt among them afresh, each keeping its count.
FullTable OthersRedealt(FullTable table, SeatIndex seat, std::mt19937& random)
{
    CardList others;
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        if (s != static_cast<std::size_t>(seat)) {
            others.insert(others.end(), table.hands[s].begin(), table.hands[s].end());
        }
    }
    std::shuffle(others.begin(), others.end(), random);
    auto next = others.begin();
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        if (s != static_cast<std::size_t>(seat)) {
            std::copy_n(next, table.hands[s].size(), table.hands[s].begin());
            next += static_cast<std::ptrdiff_t>(table.hands[s].size());
        }
    }
    return table;
}

TEST(SeatView, HoldsNoCardOfAnotherSeatsHand)
{
    std::mt19937 random(23);
    for (int round = 0; round < 500; ++round) {
        const FullTable table = RandomTable(random);
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            const std::string frame = EncodeHostMessage(BuildSeatView(table, seat));
            ASSERT_TRUE(ReadHostMessage(frame)) << frame;

            // Every field that carries cards.
            const auto object = nlohmann::json::parse(frame);
            CardList shown = object.at("hand").get<CardList>();
            const auto played = object.at("played").get<CardList>();
            const auto last = object.at("lastCards").get<CardList>();
            shown.insert(shown.end(), played.begin(), played.end());
            shown.insert(shown.end(), last.begin(), last.end());
            for (SeatIndex other = 0; other < kSeatCount; ++other) {
                if (other == seat) {
                    continue;
                }
                for (const CardIndex card : table.hands[static_cast<std::size_t>(other)]) {
                    ASSERT_EQ(std::count(shown.begin(), shown.end(), card), 0)
                        << "card " << card << " of seat " << other << " in the view of seat " << seat;
                }
            }

            // Anywhere else: the frame does not change when the other hands hold other cards.
            EXPECT_EQ(EncodeHostMessage(BuildSeatView(OthersRedealt(table, seat, random), seat)), frame);
        }
    }
}

TEST(SeatView, ShowsTheSeatsOwnHandAndTheCountsOfAll)
{
    std::mt19937 random(5);
    const FullTable table = RandomTable(random);
    const SeatView view = BuildSeatView(table, 1);
    EXPECT_EQ(view.seat, 1);
    EXPECT_EQ(view.hand, table.hands[1]);
    EXPECT_EQ(view.played, table.played);
    for (std::size_t s = 0; s < kSeatCount; ++s) {
        EXPECT_EQ(view.cardsLeft[s], static_cast<int>(table.hands[s].size()));
        // A seat that paid shows its sad face, not its last card.
        EXPECT_EQ(view.lastCards[s], table.paid[s] ? kNoCard : table.lastCards[s]);
    }
    EXPECT_EQ(view.money, table.money);
    EXPECT_EQ(view.pot, table.pot);
    EXPECT_EQ(view.turn, table.turn);
    EXPECT_EQ(view.handNo, table.handNo);
}

} // namespace
