#include "engine/SkillLevel.h"

#include <gtest/gtest.h>

#include <string>

TEST(SkillLevel, StoredTextToLevelAndBack)
{
    struct Case {
        std::string text;
        bool known;
        std::int16_t level;
    };
    const Case cases[] = {
        {"Easy", true, 0},   {"Medium", true, 1}, {"Hard", true, 2},    {"Expert", true, 3},
        // Only the exact texts: rows from elsewhere keep playing, at the easy level.
        {"", false, 0},      {"hard", false, 0},  {"Hard ", false, 0},  {"Expert!", false, 0},
        {"Level 3", false, 0}, {std::string("Hard\0", 5), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsSkillLevelText(c.text), c.known);
        EXPECT_EQ(SkillLevelFromText(c.text), c.level);
        if (c.known) {
            EXPECT_EQ(SkillLevelText(c.level), c.text);
        }
    }
}

TEST(SkillLevel, UnknownLevelNumberReadsAsEasy)
{
    for (const std::int16_t level : {std::int16_t{-1}, std::int16_t{4}, std::int16_t{99}})
        EXPECT_EQ(SkillLevelText(level), "Easy") << level;
}
