#pragma once
// Operations on card lists shared by the deal, the hands and the played-cards table.

#include "engine/CardTypes.h"

#include <random>

// The shuffle's own source of chance: seeded once, never re-seeded from the clock per call, so two
// shuffles in the same clock tick still differ.
using ShuffleGenerator = std::mt19937_64;

// Replaces the list by a random permutation of its contents, every order equally likely.
void ShuffleCards(CardList& Cards, ShuffleGenerator& generator);

// Ascending order; each distinct value is taken once, so a repeated value leaves 99 in the last
// slot. Meant for lists of distinct cards.
void SortCardList(CardList& Cards);

// Groups a sorted hand by suit in the order Clubs, Diamonds, Spades, Hearts, so black and red
// alternate on the table. Each suit keeps its present order.
void SortIntoSuits(CardList& Cards);

// Removes the entry at nIndex. A one-entry list keeps its entry: a seat that plays its last card
// is recognised by its card count, and the next deal rebuilds the list anyway.
void RemoveCard(CardList& Cards, int nIndex);

// Position of the first entry equal to card, or -1.
int FindCard(const CardList& Cards, CardIndex card);
inline bool HoldsCard(const CardList& Cards, CardIndex card) { return FindCard(Cards, card) >= 0; }
