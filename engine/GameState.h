#pragma once
// The game's state: the deck, the hands, the table, the money and the flags of the turn cycle.

#include "engine/CardTypes.h"
#include "engine/PlayRule.h"
#include "engine/HandRecord.h"

#include <array>
#include <cstdint>
#include <vector>

struct GameState {
    CardList mvDeck;
    CardList mvLeftHand, mvTopHand, mvRightHand, mvUserHand;
    // The cards each seat still holds, as sets: the rule asks "does this seat hold that card"
    // many times a turn.
    std::array<std::uint64_t, 4> miHeld{};
    CardList mvCardsPlayed;
    PlayedCards mPlayed;           // the same cards as mvCardsPlayed, as a set
    std::size_t miSortedCount = 0; // how many entries of mvCardsPlayed are in the table's order
    std::int16_t miCardsPlayedCount = 0;
    CardList mvUserPlayable;
    CardList mvLowPlays, mvHighPlays;
    // Every turn of this hand as the whole table saw it: the seat and its card, or that it paid.
    std::vector<TurnRecord> mvTurns;

    // The record of this hand for the seat that is choosing, with the seats' levels as the table
    // shows them.
    HandRecord RecordFor(SeatIndex seat, const SeatLevels& levels = kUnknownLevels) const
    {
        return HandRecord{mvTurns.data(), mvTurns.size(), seat, levels};
    }

    bool mbSevenHeartsPlayed = false;
    bool mbHandOver = false;
    bool mbGameOver = false;
    bool mbUserTurn = false;
    bool mbUserCanPlay = false;
    // The user asked for a suggestion or let the computer play a card this game.
    bool mbCoached = false;

    // Layout of the user's hand in twips, set whenever it is drawn; clicks are hit-tested on it.
    std::int16_t miHandX = 0, miHandY = 0, miCardSpacing = 0;
    // The last mouse press on the table, in twips.
    float miMouseX = 0, miMouseY = 0;
    // The card of the user's hand the keyboard points at; -1 until an arrow key is pressed.
    int miHighlight = -1;

    std::int16_t miHandNo = 0;
    std::array<std::int16_t, 4> miMoney{};
    std::int16_t miPot = 0;
    // The count each seat panel shows; a hand ends when one reaches 0.
    std::array<std::int16_t, 4> miCardsLeft{};

    // The hand of a seat; any seat number but the three computer seats' is the user's.
    CardList& Hand(SeatIndex seat)
    {
        static constexpr std::array<CardList GameState::*, 4> kHands{
            &GameState::mvLeftHand, &GameState::mvTopHand, &GameState::mvRightHand, &GameState::mvUserHand};
        return this->*kHands[seat >= kLeftSeat && seat <= kRightSeat ? static_cast<std::size_t>(seat) : 3];
    }
};
