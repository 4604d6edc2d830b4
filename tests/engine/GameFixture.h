#pragma once
// A game at a recording table, with ways to deal a known deck or lay out a hand in progress.

#include "RecordingTable.h"
#include "tests/engine/ArrangedDeck.h"
#include "tests/engine/ArrangedHand.h"
#include "engine/SevensGame.h"
#include "opponents/SinglePlayerSeats.h"

#include <gtest/gtest.h>

#include <numeric>

class GameFixture : public ::testing::Test {
public:
    GameFixture()
    {
        g.gUser = {1, "Ann", "Lefty", "Topper", "Righty", "Easy", 0, 0};
        game.LoadDeck();
    }

    void DealDecks(std::vector<CardList> decks)
    {
        game.SetShuffle([decks = std::move(decks), next = std::size_t{0}](CardList& deck) mutable {
            deck = decks[std::min(next++, decks.size() - 1)];
        });
    }

    // Lays out a hand in progress with the Seven of Hearts down and the user to move.
    void Arrange(CardList left, CardList top, CardList right, CardList user, CardList played,
                 std::array<std::int16_t, 4> money = {100, 100, 100, 100}, std::int16_t pot = 20)
    {
        ArrangeHand(game.State(), std::move(left), std::move(top), std::move(right), std::move(user), played, money,
                    pot);
        GameState& s = game.State();
        s.miHandX = 2180;
        s.miHandY = 5100;
        s.miCardSpacing = 360;
        table.log.clear();
    }

    // Clicks the middle of the strip of the card at `position` in the user's hand.
    void ClickCard(int position)
    {
        const GameState& s = game.State();
        game.Form_MouseDown(static_cast<float>(s.miHandX + position * s.miCardSpacing + 100),
                            static_cast<float>(s.miHandY + 700));
        game.Form_Click();
    }

    std::string Caption(const char* hand) const { return "Caption:MOX BIL! SEVENS v2.2 - Level 1" + std::string(hand); }

    MGlobal g;
    RecordingTable table;
    SinglePlayerSeats seats{g.giSkillLevel};
    SevensGame game{g, table, seats, 1};
};
