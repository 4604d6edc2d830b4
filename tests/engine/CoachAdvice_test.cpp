// The coach's advice from the user's seat: the sure winner when there is one, only cards the
// rule allows, and no trace on the game: asking never changes what any seat plays.

#include "headless/HeadlessGame.h"
#include "engine/PlayRule.h"
#include "opponents/ExpertAdvice.h"
#include "opponents/ExpertChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr CardIndex Card(int rank, int suit) { return static_cast<CardIndex>(rank * 4 + suit); }
constexpr int kHearts = 2;
constexpr int kSpades = 3;

// Near the end of a hand each other seat holds one card: the Three, Two and Ace of Hearts. The
// user holds the Four of Hearts and the King of Spades. The King first leaves the others without
// a card to lay, and the Four goes out; the Four first lets the Three go out at once.
struct SureWinRecord {
    std::vector<TurnRecord> turns;
    std::uint64_t held = Bit(Card(3, kHearts)) | Bit(Card(12, kSpades));

    SureWinRecord()
    {
        CardList down;
        for (CardIndex card = 0; card < kCardCount; ++card) {
            const bool hearts = CardSuit(card) == kHearts;
            if ((hearts && CardRank(card) >= 4) || CardSuit(card) < kHearts ||
                (CardSuit(card) == kSpades && CardRank(card) < 12)) {
                down.push_back(card);
            }
        }
        // The Sevens first, then each run outwards: the order a hand lays them in.
        std::stable_sort(down.begin(), down.end(), [](CardIndex a, CardIndex b) {
            return std::abs(CardRank(a) - 6) < std::abs(CardRank(b) - 6);
        });
        // Eleven cards from every seat, then one more from each of the three others.
        for (std::size_t i = 0; i < down.size(); ++i) {
            const auto seat = static_cast<SeatIndex>(i < 44 ? i % 4 : i - 44);
            turns.push_back(TurnRecord{seat, down[i]});
        }
    }
    static std::uint64_t Bit(CardIndex card) { return std::uint64_t{1} << card; }
    HandRecord Record() const { return HandRecord{turns.data(), turns.size(), kUserSeat}; }
    PlayCandidates Candidates() const
    {
        PlayCandidates candidates;
        candidates.low[0] = Card(3, kHearts);
        candidates.high[0] = Card(12, kSpades);
        candidates.nLowCount = 1;
        candidates.nHighCount = 1;
        return candidates;
    }
};

// Asks the coach at every turn of the user's that offers a choice, and checks the answer.
class AskingObserver final : public TableObserver {
public:
    void OnPlay(const SevensGame&, SeatIndex seat, CardIndex card) override { plays.push_back(seat * 64 + card); }
    void OnHandSettled(const SevensGame&) override {}
    void OnGameOver(const SevensGame&) override {}
    void OnUserTurn(const SevensGame& game) override
    {
        if (!ask) {
            return;
        }
        const GameState& s = game.State();
        PlayCandidates candidates;
        if (s.mbSevenHeartsPlayed) {
            BuildCandidateLists(s.miHeld[kUserSeat], s.mPlayed, candidates);
        }
        const ExpertAdvice advice = AdviseCard(s.miHeld[kUserSeat], candidates, s.RecordFor(kUserSeat), 20);
        ++asked;
        if (!s.mbSevenHeartsPlayed || !s.mbUserCanPlay) {
            EXPECT_EQ(advice.card, -1);
            EXPECT_TRUE(advice.shares.empty());
            return;
        }
        EXPECT_TRUE(std::find(s.mvUserPlayable.begin(), s.mvUserPlayable.end(), advice.card) != s.mvUserPlayable.end())
            << "card " << advice.card;
        ASSERT_EQ(advice.shares.size(), s.mvUserPlayable.size());
        EXPECT_EQ(advice.shares.front().card, advice.card);
        for (const CardShare& share : advice.shares) {
            EXPECT_TRUE(std::find(s.mvUserPlayable.begin(), s.mvUserPlayable.end(), share.card) != s.mvUserPlayable.end());
            EXPECT_GE(share.wins, 0.0);
            EXPECT_LE(share.wins, 1.0);
        }
        // After the Expert's card, the others from the best share down.
        EXPECT_TRUE(std::is_sorted(advice.shares.begin() + 1, advice.shares.end(),
                                   [](const CardShare& a, const CardShare& b) { return a.wins > b.wins; }));
    }

    bool ask = false;
    long asked = 0;
    std::vector<int> plays;
};

class CoachAdviceTest : public ::testing::Test {
protected:
    // A light Expert: these tests look at what it answers, not how well.
    void SetUp() override
    {
        saved = ExpertSettings();
        ExpertSettings().playouts = 400;
    }
    void TearDown() override { ExpertSettings() = saved; }
    ExpertTuning saved;
};

} // namespace

TEST_F(CoachAdviceTest, SuggestsTheCardThatWinsForSure)
{
    const SureWinRecord position;
    const ExpertAdvice advice = AdviseCard(position.held, position.Candidates(), position.Record());
    EXPECT_EQ(advice.card, Card(12, kSpades));
    ASSERT_EQ(advice.shares.size(), 2u);
    EXPECT_EQ(advice.shares[0].card, Card(12, kSpades));
    EXPECT_DOUBLE_EQ(advice.shares[0].wins, 1.0);
    EXPECT_EQ(advice.shares[1].card, Card(3, kHearts));
    EXPECT_DOUBLE_EQ(advice.shares[1].wins, 0.0);
}

TEST_F(CoachAdviceTest, OneCardOrNoneNeedsNoSearch)
{
    const SureWinRecord position;
    PlayCandidates one;
    one.low[0] = Card(3, kHearts);
    one.nLowCount = 1;
    const ExpertAdvice only = AdviseCard(position.held, one, position.Record());
    EXPECT_EQ(only.card, Card(3, kHearts));
    ASSERT_EQ(only.shares.size(), 1u);

    const ExpertAdvice pay = AdviseCard(position.held, PlayCandidates{}, position.Record());
    EXPECT_EQ(pay.card, -1);
    EXPECT_TRUE(pay.shares.empty());
}

TEST_F(CoachAdviceTest, AWithdrawnQuestionSaysSo)
{
    const SureWinRecord position;
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(AdviseCard(position.held, position.Candidates(), position.Record(), 400, &cancel).cancelled);
}

// Whole games with the coach asked at every turn: every answer is a legal card of the user's,
// and the games are card for card those played without asking.
TEST_F(CoachAdviceTest, AsksChangeNothingAndAnswerOnlyLegalCards)
{
    for (const std::int16_t level : {std::int16_t{2}, std::int16_t{3}}) {
        SCOPED_TRACE(testing::Message() << "opponents' level " << level);
        AskingObserver quiet;
        HeadlessGame plain(2, level, 4242, &quiet);
        plain.PlayGames(2);

        AskingObserver asking;
        asking.ask = true;
        HeadlessGame coached(2, level, 4242, &asking);
        coached.PlayGames(2);

        EXPECT_GT(asking.asked, 20);
        EXPECT_EQ(asking.plays, quiet.plays);
    }
}
