#pragma once
// A table somewhere in a hand, drawn at random, for the tests and the fuzzer of the table protocol.

#include "network/SeatView.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>

namespace net {

// A table somewhere in a hand: all 52 cards dealt, some of each hand laid in a random order.
inline FullTable RandomTable(std::mt19937& random)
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

} // namespace net
