// The user's turn by keyboard: the highlight's walk, a key that plays as a click does, and whole
// hands played with keys alone.

#include "GameFixture.h"

#include <algorithm>

using Key = SevensGame::HandKey;

class KeyboardPlayTest : public GameFixture {
protected:
    // Four cards in the user's hand, the Six and Eight of Spades legal beside the Seven.
    void FourCards()
    {
        Arrange({0, 1}, {2, 3}, {4, 5}, {23, 31, 40, 48}, {27, 26});
    }
    void Press(std::initializer_list<Key> keys)
    {
        for (Key key : keys) {
            game.KeyPress(key);
        }
    }
};

TEST_F(KeyboardPlayTest, ArrowsWalkTheHandAndStopAtItsEnds)
{
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int highlight;
    };
    const Case cases[] = {
        {"nothing pressed", {}, -1},
        {"Right enters at the left end", {Key::Right}, 0},
        {"Left enters at the right end", {Key::Left}, 3},
        {"walks right", {Key::Right, Key::Right, Key::Right}, 2},
        {"stops at the right end", {Key::Left, Key::Right, Key::Right}, 3},
        {"stops at the left end", {Key::Right, Key::Left, Key::Left}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.State().miHighlight = -1;
        FourCards();
        for (Key key : c.keys) {
            game.KeyPress(key);
        }
        EXPECT_EQ(game.State().miHighlight, c.highlight);
        if (!c.keys.empty()) {
            EXPECT_EQ(table.highlight, c.highlight);
        }
    }
}

TEST_F(KeyboardPlayTest, KeysDoNothingWhenItIsNotTheUsersTurn)
{
    FourCards();
    Press({Key::Right});
    game.State().mbUserTurn = false;
    Press({Key::Right, Key::Play, Key::PayPot, Key::Left});
    EXPECT_EQ(game.State().miHighlight, 0);
    EXPECT_TRUE(table.log.empty());
    EXPECT_EQ(game.State().mvUserHand.size(), 4u);
}

TEST_F(KeyboardPlayTest, PlayAndPayPotDoWhatTheirClicksDo)
{
    // Each key's log must equal the log of the click it stands for, hints and all.
    struct Case {
        const char* name;
        int position; // the highlighted card, -1 for the pot key
        bool userCanPlay;
    };
    const Case cases[] = {
        {"a legal card is played", 0, true},    {"the last card, legal", 3, true},
        {"an illegal card brings the hint", 1, true}, {"no card to play", 2, false},
        {"the pot while holding a card", -1, true}, {"the pot with nothing to play", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The computer seats hold nothing playable, so both runs continue alike after the play.
        const auto run = [&](bool byKey) {
            FourCards();
            GameState& s = game.State();
            // Only the Six of Spades (23) and the last card count as legal here.
            s.mvUserPlayable = {23, 48};
            s.mbUserCanPlay = c.userCanPlay;
            g.gsMessageCode.clear();
            if (c.position < 0) {
                byKey ? game.KeyPress(Key::PayPot) : game.cmdUser_Click();
            } else if (byKey) {
                s.miHighlight = c.position;
                game.KeyPress(Key::Play);
            } else {
                ClickCard(c.position);
            }
            return std::make_pair(table.log, g.gsMessageCode);
        };
        const auto [keyLog, keyCode] = run(true);
        const auto [clickLog, clickCode] = run(false);
        EXPECT_FALSE(keyLog.empty());
        EXPECT_EQ(keyLog, clickLog);
        EXPECT_EQ(keyCode, clickCode);
    }
}

TEST_F(KeyboardPlayTest, HighlightStaysInTheHandWhenItShrinks)
{
    FourCards();
    game.State().mvUserPlayable = {23, 48};
    Press({Key::Left, Key::Play}); // plays the last card
    ASSERT_EQ(game.State().mvUserHand.size(), 3u);
    EXPECT_EQ(game.State().miHighlight, 2);
    EXPECT_EQ(table.highlight, 2);
}

TEST_F(KeyboardPlayTest, WholeHandsArePlayedWithKeysAlone)
{
    game.StartGame(true);
    int handsOver = 0;
    for (int turn = 0; turn < 400 && handsOver < 2; ++turn) {
        GameState& s = game.State();
        ASSERT_TRUE(s.mbUserTurn);
        const int handsBefore = table.Count("HandOver");
        const std::size_t heldBefore = s.mvUserHand.size();
        if (!s.mbUserCanPlay) {
            game.KeyPress(Key::PayPot);
        } else {
            const CardList& legal = s.mbSevenHeartsPlayed ? s.mvUserPlayable : CardList{kSevenOfHearts};
            const auto target = std::find_first_of(s.mvUserHand.begin(), s.mvUserHand.end(), legal.begin(), legal.end()) -
                                s.mvUserHand.begin();
            // From wherever the highlight is: far left, then right to the card.
            for (std::size_t i = 0; i < heldBefore; ++i) {
                game.KeyPress(Key::Left);
            }
            for (long i = 0; i < target; ++i) {
                game.KeyPress(Key::Right);
            }
            ASSERT_EQ(game.State().miHighlight, target);
            game.KeyPress(Key::Play);
            if (table.Count("HandOver") == handsBefore && game.State().miHandNo == s.miHandNo) {
                EXPECT_EQ(game.State().mvUserHand.size(), heldBefore - 1) << "the key played no card";
            }
        }
        handsOver = table.Count("HandOver");
    }
    EXPECT_EQ(handsOver, 2);
    EXPECT_FALSE(table.Has("Message:WRONGCRD"));
    EXPECT_FALSE(table.Has("Message:MUSTPLAY"));
}
