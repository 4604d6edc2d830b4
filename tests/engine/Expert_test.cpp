// The Expert in whole games: it lays only legal cards, plays the same games again from the same
// seeds, leaves the other levels' generator alone, and beats three Easy opponents clearly.

#include "headless/HeadlessGame.h"
#include "tests/engine/LegalPlay.h"
#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks every play against the rule and folds the plays and the money into a hash.
class ExpertWatch final : public TableObserver {
public:
    void OnPlay(const SevensGame& game, SeatIndex seat, CardIndex card) override
    {
        ASSERT_TRUE(LegalPlay(game.State().mPlayed, card));
        Fold(static_cast<std::uint64_t>(seat * 64 + card));
    }
    void OnHandSettled(const SevensGame& game) override
    {
        const GameState& s = game.State();
        ++hands;
        won += s.miCardsLeft[kUserSeat] == 0;
        for (const auto money : s.miMoney) {
            Fold(static_cast<std::uint16_t>(money));
        }
    }
    void OnGameOver(const SevensGame&) override {}
    void OnUserTurn(const SevensGame&) override {}

    std::uint64_t hash = 14695981039346656037ull;
    long hands = 0;
    long won = 0;

private:
    void Fold(std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; }
};

class ExpertTest : public ::testing::Test {
protected:
    // A lighter think than the game's keeps the tests quick; the play is the same kind.
    void SetUp() override
    {
        mSaved = ExpertSettings();
        ExpertSettings().playouts = 300;
    }
    void TearDown() override { ExpertSettings() = mSaved; }

    static ExpertWatch Play(std::int16_t userLevel, std::int16_t opponentsLevel, std::uint32_t seed, long games)
    {
        ExpertWatch watch;
        HeadlessGame headless(userLevel, opponentsLevel, seed, &watch);
        headless.PlayGames(games);
        return watch;
    }

private:
    ExpertTuning mSaved;
};

} // namespace

// The user's seat as Expert, and all three computer seats as Expert.
TEST_F(ExpertTest, LaysOnlyLegalCardsAndReplaysTheSameGamesFromTheSameSeed)
{
    const struct {
        std::int16_t user, opponents;
    } tables[] = {{3, 2}, {2, 3}, {3, 3}};
    for (const auto& t : tables) {
        SCOPED_TRACE(testing::Message() << "user " << t.user << ", opponents " << t.opponents);
        const ExpertWatch first = Play(t.user, t.opponents, 99u, 12);
        if (HasFatalFailure()) {
            return;
        }
        const ExpertWatch again = Play(t.user, t.opponents, 99u, 12);
        EXPECT_EQ(first.hash, again.hash);
        EXPECT_GE(first.hands, 12);
    }
}

// Its chances are its own: a choice takes nothing from the other levels' generator.
TEST_F(ExpertTest, DrawsNothingFromTheOpponentsGenerator)
{
    // The left seat laid the Seven of Hearts; the top seat paid; the user holds the Six and the
    // Eight of Hearts, the Seven of Clubs and more.
    const TurnRecord turns[] = {{kLeftSeat, kSevenOfHearts}, {kTopSeat, kPaidPot}, {kRightSeat, 30}};
    const HandRecord record{turns, 3, kUserSeat};
    PlayCandidates candidates;
    candidates.low = {22, 24};
    candidates.high = {34, 24};
    candidates.nLowCount = 2;
    candidates.nHighCount = 2;
    const std::uint64_t held = (1ull << 22) | (1ull << 24) | (1ull << 34) | (1ull << 2) | (1ull << 51) |
                               (1ull << 13) | (1ull << 17) | (1ull << 40) | (1ull << 45) | (1ull << 8) |
                               (1ull << 33) | (1ull << 46) | (1ull << 29);
    const std::int32_t saved = GetRandomSeed();
    SetRandomSeed(12345);
    const CardIndex card = ChooseCard(3, held, candidates, &record);
    EXPECT_EQ(GetRandomSeed(), 12345);
    EXPECT_TRUE(card == 22 || card == 24 || card == 34);
    EXPECT_EQ(ChooseCard(3, held, candidates, &record), card);
    SetRandomSeed(saved);
}

// Against three Easy opponents an even seat wins a quarter of the hands; Hard wins about half.
TEST_F(ExpertTest, BeatsThreeEasyOpponentsClearly)
{
    const ExpertWatch watch = Play(3, 0, 7u, 100);
    ASSERT_GE(watch.hands, 300);
    EXPECT_GT(static_cast<double>(watch.won) / static_cast<double>(watch.hands), 0.45);
}
