#pragma once
// What one seat may know of the table, and how the host cuts it out of the whole table. A guest
// draws everything a single-player table shows from this: its own hand face up, the cards down,
// and for every seat the count of cards, the money and the last play or payment.

#include "engine/CardTypes.h"

#include <array>

namespace net {

// No seat: between hands nobody has the turn.
constexpr SeatIndex kNoSeat = -1;
// A seat that has not played yet this hand shows no last card.
constexpr CardIndex kNoCard = -1;

// The whole table as the host's game holds it. Every card is in one hand or on the table.
struct FullTable {
    std::array<CardList, kSeatCount> hands;
    // The cards down, in the order the table draws them.
    CardList played;
    std::array<int, kSeatCount> money{};
    int pot = 0;
    SeatIndex turn = kNoSeat;
    // Counted from 0, the first hand of the game.
    int handNo = 0;
    // Each seat's last card this hand, or kNoCard; `paid` when its last turn paid the pot instead.
    std::array<CardIndex, kSeatCount> lastCards{kNoCard, kNoCard, kNoCard, kNoCard};
    std::array<bool, kSeatCount> paid{};
};

// What `seat` may know: its own hand and what the whole table sees.
struct SeatView {
    SeatIndex seat = 0;
    int handNo = 0;
    CardList hand;
    CardList played;
    std::array<int, kSeatCount> cardsLeft{};
    std::array<int, kSeatCount> money{};
    int pot = 0;
    SeatIndex turn = kNoSeat;
    std::array<CardIndex, kSeatCount> lastCards{kNoCard, kNoCard, kNoCard, kNoCard};
    std::array<bool, kSeatCount> paid{};

    bool operator==(const SeatView&) const = default;
};

// Copies the hand of `seat` only; of the other hands just their sizes. `seat` must be 0..3.
SeatView BuildSeatView(const FullTable& table, SeatIndex seat);

} // namespace net
