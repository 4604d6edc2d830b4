#include "engine/SkillLevel.h"

#include <algorithm>

bool IsSkillLevelText(std::string_view text)
{
    return std::ranges::find(kSkillLevelTexts, text) != kSkillLevelTexts.end();
}

std::int16_t SkillLevelFromText(std::string_view text)
{
    const auto found = std::ranges::find(kSkillLevelTexts, text);
    return found == kSkillLevelTexts.end() ? std::int16_t{0}
                                           : static_cast<std::int16_t>(found - kSkillLevelTexts.begin());
}

std::string_view SkillLevelText(std::int16_t giSkillLevel)
{
    if (giSkillLevel < 0 || static_cast<std::size_t>(giSkillLevel) >= kSkillLevelTexts.size())
        return kSkillLevelTexts[0];
    return kSkillLevelTexts[static_cast<std::size_t>(giSkillLevel)];
}
