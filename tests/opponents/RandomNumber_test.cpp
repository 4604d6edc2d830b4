#include "opponents/RandomNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

using opponents::kRandomModulus;

// One step of the published minimal standard generator, from the standard library.
std::int32_t Step(std::int32_t seed) {
    std::minstd_rand engine(static_cast<std::minstd_rand::result_type>(seed));
    return static_cast<std::int32_t>(engine());
}

// The seed is global: every test starts from a seed of its own and leaves the old one behind.
class RandomNumberTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = GetRandomSeed(); }
    void TearDown() override { SetRandomSeed(saved_); }

  private:
    std::int32_t saved_ = 0;
};

TEST_F(RandomNumberTest, FollowsTheMinimalStandardSequence) {
    SetRandomSeed(1);
    EXPECT_EQ(GetRandomNumber(0, kRandomModulus), 48271);
    EXPECT_EQ(GetRandomSeed(), 48271);

    // The C++ standard fixes the 10000th value of std::minstd_rand from its default seed 1.
    SetRandomSeed(1);
    std::int32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = GetRandomNumber(0, kRandomModulus);
    EXPECT_EQ(value, 399268537);

    // The top of the range, where the product leaves 32 bits: (m - 1) * 48271 mod m = m - 48271.
    SetRandomSeed(kRandomModulus - 1);
    EXPECT_EQ(GetRandomNumber(0, kRandomModulus), kRandomModulus - 48271);
}

struct BoundsCase {
    const char *name;
    std::int32_t seed;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t expected;
};

// From seed 1 the next seed is 48271, so each result is the lower bound plus 48271 mod the width.
const BoundsCase kBoundsCases[] = {
    {"in order", 1, 2, 5, 2 + 48271 % 4},
    {"reversed", 1, 5, 2, 2 + 48271 % 4},
    {"single value", 1, 3, 3, 3},
    {"negative lower bound", 1, -10, 10, -10 + 48271 % 21},
    {"whole 32-bit range", 1, INT32_MIN, INT32_MAX, INT32_MIN + 48271},
    {"full range returns the seed", 1, 0, kRandomModulus, 48271},
    {"full range from a high seed", kRandomModulus - 1, 0, kRandomModulus, kRandomModulus - 48271},
};

TEST_F(RandomNumberTest, BoundsAndOneStepPerCall) {
    for (const BoundsCase &c : kBoundsCases) {
        SCOPED_TRACE(c.name);
        SetRandomSeed(c.seed);
        EXPECT_EQ(GetRandomNumber(c.lower, c.upper), c.expected);
        EXPECT_EQ(GetRandomSeed(), Step(c.seed));
    }
}

TEST_F(RandomNumberTest, ReversedBoundsCoverTheWholeRange) {
    SetRandomSeed(12345);
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        const std::int32_t value = GetRandomNumber(5, 2);
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 5);
        seen[value - 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

// A seed found at 0 is taken from the millisecond counter before the step. The counter moves,
// so the seed must be the step from one of the readings taken around the call.
TEST_F(RandomNumberTest, UnseededGeneratorSeedsFromTheCounter) {
    SetRandomSeed(0);
    EXPECT_EQ(GetRandomSeed(), 0);

    const std::uint32_t before = opponents::timeGetTime();
    const std::int32_t value = GetRandomNumber(0, kRandomModulus);
    const std::uint32_t after = opponents::timeGetTime();

    EXPECT_EQ(value, GetRandomSeed());
    bool matched = false;
    for (std::uint32_t t = before;; ++t) {
        matched = matched || Step(opponents::SeedFromTime(t)) == value;
        if (t == after)
            break;
    }
    EXPECT_TRUE(matched) << "seed " << value << " is no step from a reading in " << before << ".." << after;
}

TEST_F(RandomNumberTest, SeedRandomTakesTheCounter) {
    const std::uint32_t before = opponents::timeGetTime();
    SeedRandom();
    const std::uint32_t after = opponents::timeGetTime();

    const std::int32_t seed = GetRandomSeed();
    bool matched = false;
    for (std::uint32_t t = before;; ++t) {
        matched = matched || opponents::SeedFromTime(t) == seed;
        if (t == after)
            break;
    }
    EXPECT_TRUE(matched) << "seed " << seed << " is no reading in " << before << ".." << after;
}

struct TimeCase {
    std::uint32_t time;
    std::int32_t seed;
};

TEST(SeedFromTime, MagnitudeAsSigned32BitAndNeverAFixedPoint) {
    const TimeCase cases[] = {
        {1000u, 1000},
        {0x7FFFFFFEu, kRandomModulus - 1},
        {0xFFFFFC18u, 1000}, // -1000 as a signed number
        {0xFFFFFFFFu, 1},    // -1
        // These would leave the generator at 0 or at the modulus, which it never leaves.
        {0u, 1},
        {0x7FFFFFFFu, 1}, // the modulus itself
        {0x80000001u, 1}, // minus the modulus
        {0x80000000u, 1}, // the most negative value: 2^31 mod the modulus
    };
    for (const TimeCase &c : cases) {
        EXPECT_EQ(opponents::SeedFromTime(c.time), c.seed) << "time " << c.time;
        EXPECT_NE(Step(opponents::SeedFromTime(c.time)), opponents::SeedFromTime(c.time));
    }
}

TEST_F(RandomNumberTest, SetSeedKeepsTheGeneratorInRange) {
    SetRandomSeed(kRandomModulus);
    EXPECT_EQ(GetRandomSeed(), 1);
    SetRandomSeed(-5);
    EXPECT_EQ(GetRandomSeed(), 5);
    SetRandomSeed(INT32_MIN);
    EXPECT_EQ(GetRandomSeed(), 1);
}

} // namespace
