#pragma once
// The card and seat numbering the whole program shares.
//
// A card is a number 0..51: suit = n % 4 (0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades),
// rank = n / 4 (0 Ace .. 12 King), so the same suit one rank up is n + 4.
// Seats: 0 the left opponent, 1 the top opponent, 2 the right opponent, 3 the user.

#include <cstdint>
#include <vector>

using CardIndex = std::int32_t;
using SeatIndex = std::int16_t;

// A growable list of cards indexed from 0.
using CardList = std::vector<CardIndex>;

constexpr CardIndex kCardCount = 52;
constexpr CardIndex kSevenOfClubs = 24;
constexpr CardIndex kSevenOfHearts = 26;
constexpr CardIndex kSevenOfSpades = 27;
constexpr CardIndex kRankStep = 4;

constexpr SeatIndex kLeftSeat = 0;
constexpr SeatIndex kTopSeat = 1;
constexpr SeatIndex kRightSeat = 2;
constexpr SeatIndex kUserSeat = 3;
constexpr int kSeatCount = 4;

constexpr int CardSuit(CardIndex card) { return card % 4; }
constexpr int CardRank(CardIndex card) { return card / 4; }
constexpr bool IsCard(CardIndex card) { return card >= 0 && card < kCardCount; }
constexpr bool IsSeven(CardIndex card) { return card >= kSevenOfClubs && card <= kSevenOfSpades; }
