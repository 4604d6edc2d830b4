#pragma once
// A hand in progress laid out on a game's state: the four hands, the cards down, the money and
// the pot, with the Seven of Hearts down, no turn taken yet, and the user to move.

#include "engine/GameState.h"

#include <array>
#include <cstdint>
#include <utility>

inline void ArrangeHand(GameState& s, CardList left, CardList top, CardList right, CardList user, const CardList& played,
                        std::array<std::int16_t, 4> money = {100, 100, 100, 100}, std::int16_t pot = 20)
{
    s.mvLeftHand = std::move(left);
    s.mvTopHand = std::move(top);
    s.mvRightHand = std::move(right);
    s.mvUserHand = std::move(user);
    s.mvCardsPlayed = played;
    s.mPlayed.Clear();
    for (CardIndex c : played) {
        s.mPlayed.Add(c);
    }
    s.miCardsPlayedCount = static_cast<std::int16_t>(played.size());
    s.miSortedCount = 0;
    s.mvTurns.clear();
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        s.miCardsLeft[seat] = static_cast<std::int16_t>(s.Hand(seat).size());
        s.miHeld[seat] = CardMask(s.Hand(seat));
    }
    s.miMoney = money;
    s.miPot = pot;
    s.mbSevenHeartsPlayed = true;
    s.mbHandOver = false;
    s.mbUserTurn = true;
    FindUserPlayable(s.mvUserHand, s.mPlayed, s.mvUserPlayable);
    s.mbUserCanPlay = !s.mvUserPlayable.empty();
}
