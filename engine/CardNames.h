#pragma once
// What a card is called and where it lies on the table.

#include "engine/CardTypes.h"

#include <string>

// "Seven of Hearts"; a part whose number is out of range is left empty.
std::string GetCardName(CardIndex nCard);

// The two words of a card's name, "Seven" and "Hearts"; empty out of range.
const char* RankName(CardIndex nCard);
const char* SuitName(CardIndex nCard);

// The rank as the seat panels show it: "A", "2" .. "10", "J", "Q", "K"; empty out of range.
std::string GetRankText(CardIndex nCard);

// Left edge of the card's column in twips: Clubs, Diamonds, Spades, Hearts from left to right.
int GetCardLeft(CardIndex nCard);

// Top of the card's row in twips: Kings at the top, each lower rank 260 twips further down.
int GetCardTop(CardIndex nCard);
