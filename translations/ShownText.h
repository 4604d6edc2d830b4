#pragma once
// The program's own words in the player's language: the messages the layers without Qt hand
// over, card names and levels. What is data (names, paths, error descriptions) stays as it is.

#include <string>
#include <string_view>

#include <QString>

#include "engine/CardTypes.h"
#include "engine/UiText.h"

// The text translated in its scope, with its parts put in; a text without a scope as it is.
QString ShownText(const UiText& text);

// "Seven of Hearts" as the player's language names the card; empty out of range.
QString CardNameText(CardIndex card);

// The same for a card named in English, as the engine names it ("Seven of Hearts"); a name that
// is no card's is shown as it is.
QString CardNameText(const std::string& englishName);

// "Easy" .. "Expert" in the player's language, for a level as the database stores it; a level
// the program does not know is shown as stored.
QString SkillLevelName(std::string_view storedLevel);
