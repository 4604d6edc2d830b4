// Thousands of whole games through the real game, checking what must hold in every one of them.

#include "headless/HeadlessGame.h"
#include "tests/engine/LegalPlay.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class InvariantChecker final : public TableObserver {
public:
    void OnPlay(const SevensGame& game, SeatIndex seat, CardIndex card) override
    {
        const GameState& s = game.State();
        ++plays;
        // At most once on the table, and legal at that moment: the opening Seven of Hearts first,
        // then Sevens and the cards next to a run.
        ASSERT_TRUE(LegalPlay(s.mPlayed, card));
        ASSERT_GT(s.miCardsLeft[seat], 0);
        ASSERT_EQ(MoneyInPlay(s), 800);
    }

    void OnHandSettled(const SevensGame& game) override
    {
        const GameState& s = game.State();
        ++handsInGame;
        ASSERT_EQ(MoneyInPlay(s), 800);
        ASSERT_EQ(s.miPot, 0);
        // Exactly one seat emptied its hand.
        ASSERT_EQ(std::count(s.miCardsLeft.begin(), s.miCardsLeft.end(), 0), 1);
        someoneBroke = std::any_of(s.miMoney.begin(), s.miMoney.end(), [](auto m) { return m <= 0; });
    }

    void OnGameOver(const SevensGame&) override
    {
        // The game ends after the fourth hand or after a hand that left someone at 0 or less.
        ASSERT_TRUE(handsInGame == 4 || someoneBroke);
        handsInGame = 0;
        someoneBroke = false;
        ++games;
    }

    void OnUserTurn(const SevensGame& game) override
    {
        const GameState& s = game.State();
        // ... and never later: no further hand is dealt in it.
        ASSERT_FALSE(someoneBroke);
        ASSERT_LT(handsInGame, 4);
        ASSERT_EQ(MoneyInPlay(s), 800);
        ASSERT_TRUE(s.mbUserTurn);
        for (SeatIndex seat = 0; seat < 4; ++seat) {
            ASSERT_GT(s.miCardsLeft[seat], 0);
        }
        ASSERT_EQ(s.miCardsPlayedCount + std::accumulate(s.miCardsLeft.begin(), s.miCardsLeft.end(), 0), 52);
    }

    long plays = 0;
    long games = 0;

private:
    static int MoneyInPlay(const GameState& s)
    {
        return std::accumulate(s.miMoney.begin(), s.miMoney.end(), 0) + s.miPot;
    }
    int handsInGame = 0;
    bool someoneBroke = false;
};

} // namespace

TEST(HeadlessGame, InvariantsHoldOverManyGamesAtEveryLevel)
{
    struct Case {
        std::int16_t level;
        long games;
    };
    const Case cases[] = {{0, 10000}, {1, 4000}, {2, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        InvariantChecker checker;
        HeadlessGame headless(c.level, 20261213u + static_cast<std::uint32_t>(c.level), &checker);
        headless.PlayGames(c.games);
        EXPECT_EQ(headless.GamesPlayed(), c.games);
        EXPECT_EQ(checker.games, c.games);
        EXPECT_GE(headless.HandsPlayed(), c.games);
        EXPECT_LE(headless.HandsPlayed(), 4 * c.games);
        if (HasFatalFailure()) {
            return;
        }
    }
}
