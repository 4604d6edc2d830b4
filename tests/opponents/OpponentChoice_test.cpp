#include "opponents/OpponentChoice.h"

#include "opponents/RandomNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

std::int32_t Step(std::int32_t seed) {
    std::minstd_rand engine(static_cast<std::minstd_rand::result_type>(seed));
    return static_cast<std::int32_t>(engine());
}

enum class Level { Easy, Medium, Hard };

std::int16_t SkillLevel(Level level) {
    return static_cast<std::int16_t>(level);
}

std::uint64_t HeldSet(const CardList &hand) {
    std::uint64_t held = 0;
    for (const CardIndex card : hand)
        held |= std::uint64_t{1} << card;
    return held;
}

PlayCandidates Candidates(const CardList &low, const CardList &high) {
    PlayCandidates c;
    std::copy(low.begin(), low.end(), c.low.begin());
    std::copy(high.begin(), high.end(), c.high.begin());
    c.nLowCount = low.size();
    c.nHighCount = high.size();
    return c;
}

CardIndex Choose(Level level, const CardList &hand, CardList &low, CardList &high) {
    switch (level) {
    case Level::Easy:
        return GetBestEasyCard(hand, low, high);
    case Level::Medium:
        return GetBestMediumCard(hand, low, high);
    case Level::Hard:
        return GetBestHardCard(hand, low, high);
    }
    return -1;
}

// One opponent's turn: its hand, the two candidate lists the engine built for it, and what the
// level must make of them: the tie list in candidate order, and whether it draws a number.
struct ChoiceCase {
    std::string name;
    Level level;
    CardList hand;
    CardList low;
    CardList high;
    CardList ties;
    bool draws;
};

void PrintTo(const ChoiceCase &c, std::ostream *os) {
    *os << c.name;
}

// Card numbers: suit = n % 4 (Clubs, Diamonds, Hearts, Spades), rank = n / 4 (Ace 0 .. King 12).
const ChoiceCase kChoiceCases[] = {
    // Six of Diamonds below the run, with the Four of Diamonds behind it: span 8.
    {"OneCandidate_Easy", Level::Easy, {13, 21, 40}, {21}, {}, {21}, true},
    {"OneCandidate_Medium", Level::Medium, {13, 21, 40}, {21}, {}, {21}, false},
    {"OneCandidate_Hard", Level::Hard, {13, 21, 40}, {21}, {}, {21}, false},

    // The Seven of Clubs, the only play, stands in both lists and ties with itself.
    {"LoneSeven_Easy", Level::Easy, {24, 5, 46}, {24}, {24}, {24, 24}, true},
    {"LoneSeven_Medium", Level::Medium, {24, 5, 46}, {24}, {24}, {24, 24}, true},
    {"LoneSeven_Hard", Level::Hard, {24, 5, 46}, {24}, {24}, {24, 24}, true},

    // The Seven of Clubs reaches the Three below (16) and the Eight above (4): only its downward
    // entry has the best score, so the levels that score do not draw.
    {"SevenScoredBothWays_Easy", Level::Easy, {24, 8, 28}, {24}, {24}, {24, 24}, true},
    {"SevenScoredBothWays_Medium", Level::Medium, {24, 8, 28}, {24}, {24}, {24}, false},
    {"SevenScoredBothWays_Hard", Level::Hard, {24, 8, 28}, {24}, {24}, {24}, false},

    // Ace of Clubs and Six of Hearts lead nowhere; Hard keeps back the Six (rank score 1 against 6).
    {"NoSpanAceAndSix_Easy", Level::Easy, {0, 22, 9}, {0, 22}, {}, {0, 22}, true},
    {"NoSpanAceAndSix_Medium", Level::Medium, {0, 22, 9}, {0, 22}, {}, {0, 22}, true},
    {"NoSpanAceAndSix_Hard", Level::Hard, {0, 22, 9}, {0, 22}, {}, {0}, false},

    // Six of Diamonds reaches the Two of Diamonds (16); Eight of Spades reaches the King (20).
    {"LongerReach_Easy", Level::Easy, {5, 21, 31, 51}, {21}, {31}, {21, 31}, true},
    {"LongerReach_Medium", Level::Medium, {5, 21, 31, 51}, {21}, {31}, {31}, false},
    {"LongerReach_Hard", Level::Hard, {5, 21, 31, 51}, {21}, {31}, {31}, false},

    // Hard scores the ranks only when no play leads anywhere: the Eight of Hearts reaching the
    // King of Hearts beats the Ace of Diamonds, the card farthest from its Seven.
    {"ReachBeforeRank_Hard", Level::Hard, {1, 30, 50}, {1}, {30}, {30}, false},

    // The Six and the Eight of Diamonds lead nowhere; each walk stops at the card itself.
    {"NeighboursOfTheSeven_Medium", Level::Medium, {21, 29}, {21}, {29}, {21, 29}, true},
    {"NeighboursOfTheSeven_Hard", Level::Hard, {21, 29}, {21}, {29}, {21, 29}, true},

    // Nothing leads anywhere: Medium draws among all, Hard among the Ace and the King.
    {"NoSpanThree_Easy", Level::Easy, {2, 21, 50}, {2, 21}, {50}, {2, 21, 50}, true},
    {"NoSpanThree_Medium", Level::Medium, {2, 21, 50}, {2, 21}, {50}, {2, 21, 50}, true},
    {"NoSpanThree_Hard", Level::Hard, {2, 21, 50}, {2, 21}, {50}, {2, 50}, true},

    // Six of Clubs and Six of Diamonds both reach their Ace (20); the Eight of Spades only 8.
    {"SpanTie_Medium", Level::Medium, {0, 1, 20, 21, 31, 39}, {20, 21}, {31}, {20, 21}, true},
    {"SpanTie_Hard", Level::Hard, {0, 1, 20, 21, 31, 39}, {20, 21}, {31}, {20, 21}, true},

    // The fullest lists the rule allows: Hearts and Spades open, the Sevens of Clubs and Diamonds
    // held. The Seven of Clubs reaches its Ace and its King (24 each way) and ties with itself.
    {"FullLists_Easy",
     Level::Easy,
     {0, 2, 22, 23, 24, 25, 31, 34, 48, 51},
     {22, 23, 24, 25},
     {31, 34, 24, 25},
     {22, 23, 24, 25, 31, 34, 24, 25},
     true},
    {"FullLists_Medium",
     Level::Medium,
     {0, 2, 22, 23, 24, 25, 31, 34, 48, 51},
     {22, 23, 24, 25},
     {31, 34, 24, 25},
     {24, 24},
     true},
    {"FullLists_Hard",
     Level::Hard,
     {0, 2, 22, 23, 24, 25, 31, 34, 48, 51},
     {22, 23, 24, 25},
     {31, 34, 24, 25},
     {24, 24},
     true},
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
  protected:
    void SetUp() override { saved_ = GetRandomSeed(); }
    void TearDown() override { SetRandomSeed(saved_); }

  private:
    std::int32_t saved_ = 0;
};

// From a known seed the drawn index is the next seed modulo the tie count, so the result pins
// down both the tie list and its order. Enough seeds to land on every index. The list routine and
// the choice the game calls must agree on the card and on the draws.
TEST_P(ChoiceTest, ReturnsTheTieAtTheDrawnIndex) {
    const ChoiceCase &c = GetParam();
    const std::int32_t seeds[] = {1,  2,  3,  4,  5,  6,  7,  8,          9,         10,
                                  11, 12, 13, 14, 15, 16, 17, 1234567890, 2147483646};
    for (const std::int32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CardList hand = c.hand;
        CardList low = c.low;
        CardList high = c.high;
        SetRandomSeed(seed);

        const CardIndex card = Choose(c.level, hand, low, high);

        const auto index = c.draws ? static_cast<std::size_t>(Step(seed)) % c.ties.size() : 0;
        EXPECT_EQ(card, c.ties[index]);
        EXPECT_EQ(GetRandomSeed(), c.draws ? Step(seed) : seed);
        EXPECT_TRUE(low.empty());
        EXPECT_TRUE(high.empty());
        EXPECT_EQ(hand, c.hand);

        SetRandomSeed(seed);
        EXPECT_EQ(ChooseCard(SkillLevel(c.level), HeldSet(c.hand), Candidates(c.low, c.high)), c.ties[index]);
        EXPECT_EQ(GetRandomSeed(), c.draws ? Step(seed) : seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Opponents, ChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase> &param) { return param.param.name; });

class GetBestCardTest : public ChoiceTest {};

// Each level is the routine of its number; Expert without the record of a hand plays Hard, and a
// level outside 0..3 plays Easy. The cases tell the routines apart by their card or by whether
// they draw.
TEST_F(GetBestCardTest, DispatchesBySkillLevel) {
    const struct {
        std::int16_t skill;
        Level level;
    } levels[] = {
        {0, Level::Easy}, {1, Level::Medium}, {2, Level::Hard}, {3, Level::Hard}, {4, Level::Easy}, {-1, Level::Easy}};
    for (const auto &l : levels) {
        for (const ChoiceCase &c : kChoiceCases) {
            SCOPED_TRACE("skill " + std::to_string(l.skill) + ", " + c.name);
            CardList low = c.low;
            CardList high = c.high;
            SetRandomSeed(7);
            const CardIndex card = GetBestCard(l.skill, c.hand, low, high);
            const std::int32_t seedAfter = GetRandomSeed();

            low = c.low;
            high = c.high;
            SetRandomSeed(7);
            EXPECT_EQ(card, Choose(l.level, c.hand, low, high));
            EXPECT_EQ(seedAfter, GetRandomSeed());
        }
    }
}

// The engine never asks without a candidate, and its search cannot find more than two a suit.
TEST_F(GetBestCardTest, RejectsListsTheRuleCannotProduce) {
    const struct {
        const char *name;
        CardList low;
        CardList high;
    } cases[] = {
        {"no candidate", {}, {}},
        {"nine candidates", {0, 1, 2, 3, 24}, {48, 49, 50, 51}},
        {"card past the King", {52}, {}},
        {"negative card", {}, {-1}},
    };
    const CardList hand = {0, 1, 2, 3, 24, 48, 49, 50, 51};
    for (const auto &c : cases) {
        for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
            SCOPED_TRACE(c.name);
            CardList low = c.low;
            CardList high = c.high;
            SetRandomSeed(7);
            EXPECT_THROW(Choose(level, hand, low, high), std::invalid_argument);
            EXPECT_EQ(low, c.low);
            EXPECT_EQ(high, c.high);
            EXPECT_EQ(GetRandomSeed(), 7);
        }
    }
}

} // namespace
