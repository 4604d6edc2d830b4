#pragma once
// The playing levels a user can choose, as the user's row stores them, and the opponents'
// routine each one plays.

#include "engine/UiText.h"

#include <array>
#include <cstdint>
#include <string_view>

// In the order the player dialog lists them; the position is the level's giSkillLevel. The
// database stores them in English; the windows show them in the player's language.
inline constexpr std::array<std::string_view, 4> kSkillLevelTexts{
    QT_TRANSLATE_NOOP("SkillLevel", "Easy"), QT_TRANSLATE_NOOP("SkillLevel", "Medium"),
    QT_TRANSLATE_NOOP("SkillLevel", "Hard"), QT_TRANSLATE_NOOP("SkillLevel", "Expert")};

// True for exactly one of the texts above.
bool IsSkillLevelText(std::string_view text);

// giSkillLevel for a stored level: 0 Easy, 1 Medium, 2 Hard, 3 Expert. Rows written before the
// levels could be chosen, or by hand, may hold anything: any other text plays Easy.
std::int16_t SkillLevelFromText(std::string_view text);

// The level's text for a giSkillLevel; an unknown number is Easy, as it plays.
std::string_view SkillLevelText(std::int16_t giSkillLevel);
