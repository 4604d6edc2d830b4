// The host's limits on a guest: the flood limiter of a connection, the wrong codes of an address,
// and the table code itself. The time is given by the test.

#include "network/CodeTries.h"
#include "network/FloodLimiter.h"
#include "network/TableCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace net;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const Clock::time_point kStart = Clock::time_point{} + 1000h;

TEST(FloodLimiter, TakesABurstThenRefusesAndStaysRefused)
{
    FloodLimiter limiter;
    for (int i = 0; i < FloodLimiter::kBurst; ++i) {
        ASSERT_TRUE(limiter.Admit(kStart)) << i;
    }
    EXPECT_FALSE(limiter.Flooded());
    EXPECT_FALSE(limiter.Admit(kStart));
    EXPECT_TRUE(limiter.Flooded());
    // The connection is to be closed: even a calm minute later nothing more is read.
    EXPECT_FALSE(limiter.Admit(kStart + 60s));
}

TEST(FloodLimiter, TakesTheSteadyRateForever)
{
    FloodLimiter limiter;
    const auto interval = std::chrono::duration_cast<Clock::duration>(1s) / FloodLimiter::kPerSecond;
    for (int i = 0; i < 100 * FloodLimiter::kPerSecond; ++i) {
        ASSERT_TRUE(limiter.Admit(kStart + i * interval)) << i;
    }
}

TEST(FloodLimiter, RefillsAtTheRateAfterABurst)
{
    FloodLimiter limiter(20, 40);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(limiter.Admit(kStart));
    }
    // A second later the bucket holds 20 again, not more.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(limiter.Admit(kStart + 1s)) << i;
    }
    EXPECT_FALSE(limiter.Admit(kStart + 1s));
}

TEST(CodeTries, FiveWrongCodesMakeTheAddressWait)
{
    CodeTries tries;
    for (int i = 1; i < CodeTries::kFreeTries; ++i) {
        EXPECT_EQ(tries.Offer("10.0.0.2", false, kStart), (CodeTries::Answer{CodeTries::Outcome::WrongCode, 0s}));
    }
    EXPECT_EQ(tries.Offer("10.0.0.2", false, kStart), (CodeTries::Answer{CodeTries::Outcome::TryLater, 60s}));
    // Even the right code is refused during the wait, which does not grow by asking.
    EXPECT_EQ(tries.Offer("10.0.0.2", true, kStart + 59s + 1ms), (CodeTries::Answer{CodeTries::Outcome::TryLater, 1s}));
    // Another address is not held up.
    EXPECT_EQ(tries.Offer("10.0.0.3", true, kStart).outcome, CodeTries::Outcome::Accepted);
    // After the wait, the right code is taken and the wrong ones forgotten.
    EXPECT_EQ(tries.Offer("10.0.0.2", true, kStart + 60s).outcome, CodeTries::Outcome::Accepted);
    EXPECT_EQ(tries.Offer("10.0.0.2", false, kStart + 61s).outcome, CodeTries::Outcome::WrongCode);
}

TEST(CodeTries, EachFurtherWrongCodeDoublesTheWaitUpToAnHour)
{
    CodeTries tries;
    auto now = kStart;
    for (int i = 1; i < CodeTries::kFreeTries; ++i) {
        tries.Offer("::1", false, now);
    }
    std::vector<std::chrono::seconds> waits;
    for (int i = 0; i < 8; ++i) {
        const auto answer = tries.Offer("::1", false, now);
        ASSERT_EQ(answer.outcome, CodeTries::Outcome::TryLater);
        waits.push_back(answer.retryAfter);
        now += answer.retryAfter;
    }
    EXPECT_EQ(waits, (std::vector<std::chrono::seconds>{60s, 120s, 240s, 480s, 960s, 1920s, 3600s, 3600s}));
}

TEST(CodeTries, ManyGuessingAddressesMakeNewcomersWaitUntilTheOldAreForgotten)
{
    CodeTries tries;
    for (std::size_t i = 0; i < CodeTries::kMaxAddresses; ++i) {
        tries.Offer("10.1." + std::to_string(i), false, kStart);
    }
    EXPECT_EQ(tries.Offer("10.2.0.1", false, kStart).outcome, CodeTries::Outcome::TryLater);
    // A known address that is not waiting still gets its answer.
    EXPECT_EQ(tries.Offer("10.1.7", true, kStart).outcome, CodeTries::Outcome::Accepted);
    tries.Offer("10.1.7", false, kStart);
    EXPECT_EQ(tries.Offer("10.2.0.1", false, kStart + CodeTries::kForgetAfter).outcome,
              CodeTries::Outcome::WrongCode);
}

TEST(TableCode, IsSixDigitsAndVaries)
{
    std::set<std::string> codes;
    for (int i = 0; i < 50; ++i) {
        const std::string code = NewTableCode();
        ASSERT_EQ(code.size(), 6u);
        ASSERT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) << code;
        codes.insert(code);
    }
    // Fifty draws of a million codes hardly ever repeat.
    EXPECT_GE(codes.size(), 49u);
}

TEST(TableCode, ComparesWholeCodes)
{
    EXPECT_TRUE(SameTableCode("012345", "012345"));
    EXPECT_FALSE(SameTableCode("012346", "012345"));
    EXPECT_FALSE(SameTableCode("112345", "012345"));
    EXPECT_FALSE(SameTableCode("01234", "012345"));
    EXPECT_FALSE(SameTableCode("0123456", "012345"));
    EXPECT_FALSE(SameTableCode("", "012345"));
}

} // namespace
