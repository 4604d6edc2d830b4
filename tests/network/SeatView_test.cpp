// A seat's view holds no card of another seat's hand, wherever in the message it might hide.

#include "network/MessageCodec.h"
#include "network/SeatView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace net;

// A table somewhere in a hand: all 52 cards dealt, some of each hand laid in a random order.
FullTable RandomTable(std::mt19937& random)
{
    CardList deck(kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    FullTable table;
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        auto& hand = table.hands[seat];
        hand.assign(deck.begin() + static_cast<std::ptrdiff_t>(seat * 13),
                    deck.begin() + static_cast<std::ptrdiff_t>(seat * 13 + 13));
        const auto laid = std::uniform_int_distribution<std::size_t>(0, 13)(random);
        table.played.insert(table.played.end(), hand.end() - static_cast<std::ptrdiff_t>(laid), hand.end());
        table.lastCards[seat] = laid == 0 ? kNoCard : hand.back();
        hand.resize(13 - laid);
        table.paid[seat] = std::bernoulli_distribution(0.3)(random);
        table.money[seat] = std::uniform_int_distribution<int>(-100, 400)(random);
    }
    std::shuffle(table.played.begin(), table.played.end(), random);
    table.pot = std::uniform_int_distribution<int>(0, 200)(random);
    table.turn = static_cast<SeatIndex>(std::uniform_int_distribution<int>(kNoSeat, kSeatCount - 1)(random));
    table.handNo = std::uniform_int_distribution<int>(0, kMaxHands - 1)(random);
    return table;
}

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
