#include "table/AnimationPath.h"

#include <gtest/gtest.h>

TEST(AnimationPath, FiveStepsThenExactlyOnTarget)
{
    // From the left to a target whose x is no multiple of 5: the last step falls short and the
    // final frame lies exactly in place.
    const auto left = AnimationPath(kLeftSeat, {432, 104}, 1024);
    ASSERT_EQ(left.size(), 88u);
    EXPECT_EQ(left.front(), QPoint(0, 104));
    EXPECT_EQ(left[left.size() - 2], QPoint(430, 104));
    EXPECT_EQ(left.back(), QPoint(432, 104));

    // A King from the top: one frame at y = 0 and the final one, both on target.
    const auto king = AnimationPath(kTopSeat, {240, 0}, 1024);
    EXPECT_EQ(king, (std::vector<QPoint>{{240, 0}, {240, 0}}));

    // From the right: from the screen's edge leftward.
    const auto right = AnimationPath(kRightSeat, {432, 0}, 1024);
    EXPECT_EQ(right.front(), QPoint(1024, 0));
    EXPECT_EQ(right[right.size() - 2], QPoint(434, 0));
    EXPECT_EQ(right.back(), QPoint(432, 0));
}

TEST(AnimationPath, SpeedRunsFromInstantToAboutASecond)
{
    EXPECT_EQ(AnimationMillisecondsPerFrame(0), 0.0);
    EXPECT_NEAR(87 * AnimationMillisecondsPerFrame(40), 330, 10);
    EXPECT_NEAR(87 * AnimationMillisecondsPerFrame(80), 1000, 10);
    EXPECT_EQ(AnimationMillisecondsPerFrame(95), AnimationMillisecondsPerFrame(80));
    EXPECT_LT(AnimationMillisecondsPerFrame(20), AnimationMillisecondsPerFrame(40));
}
