#pragma once
// A game in progress as it stands between two turns: everything needed to put the table back and
// play on exactly as the game would have gone, the computer seats making the same choices. The
// game hands one to its table after every turn; the table keeps it for the user.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct KeptGame {
    // Who acts next: a seat's turn (the three computer seats, then the user), or the deal of the
    // next hand, the last one having been settled.
    enum class Next : int { LeftSeat = 0, TopSeat = 1, RightSeat = 2, User = 3, NewHand = 4 };
    Next next = Next::User;

    std::int32_t userId = 0;
    std::int16_t handNo = 0;
    // Each seat's hand in the order it holds it, and the deck as last shuffled.
    std::array<CardList, kSeatCount> hands;
    CardList deck;
    CardList played;
    bool sevenHeartsPlayed = false;
    std::vector<TurnRecord> turns;
    std::array<std::int16_t, kSeatCount> money{};
    std::array<std::int16_t, kSeatCount> cardsLeft{};
    std::int16_t pot = 0;
    // Each seat's money after each finished hand of the game, as decimal text.
    std::array<std::vector<std::string>, kSeatCount> moneyHistory;
    // The generators: the deal's (its text form), the opponents' seed, the Expert's seed.
    std::string shuffleState;
    std::int32_t opponentsSeed = 0;
    std::uint64_t expertSeed = 0;
    // The user asked for a suggestion or let the computer play: the game stays out of the top ten.
    bool coached = false;
};
