#pragma once
// How a computer opponent chooses the card it plays.
//
// The engine gathers the seat's legal cards into two lists: mvLowPlays holds each card one rank
// below the run of its suit, then every Seven the seat holds; mvHighPlays holds each card one rank
// above a run, then the same Sevens again. Each routine returns one of those cards, reads the hand
// only, and empties both lists before it returns, so the next seat starts from empty lists.
//
// The lists must hold at least one card between them (a seat with nothing to play pays the pot
// instead) and no more than kMaxPlayCandidates; any other call throws std::invalid_argument and
// leaves the lists as they were.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"
#include "engine/PlayCandidates.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A suit whose Seven is still in the seat's hand is not open yet, so it offers only that Seven,
// once in each list; an open suit offers at most the card below its run and the card above it.
// Either way a suit puts at most two cards into the lists.
constexpr std::size_t kMaxPlayCandidates = 2 * 4;

// The list routines of the three levels. Each copies the lists into the candidates of
// ChooseCard, chooses there and empties the lists.
//
// Easy: any candidate at random, without a look at the hand. A held Seven stands in both lists,
// so it is twice as likely as any other card. Always draws one random number.
CardIndex GetBestEasyCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays);

// Medium: the candidate behind which the seat's own cards of the suit reach farthest, at random
// among equals. Draws a random number only when more than one candidate ties.
CardIndex GetBestMediumCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays);

// Hard: as Medium; but when no candidate leads to any of the seat's own cards, the candidate
// farthest from the Seven of its suit, which opens least for the other players. A single
// candidate is returned at once; otherwise a random number only when more than one ties.
CardIndex GetBestHardCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays);

// The routine of the opponents' skill level over the two lists: 0 Easy, 1 Medium, 2 Hard; 3 is
// Expert, which needs the record of the hand and plays Hard without it. The level never holds
// another value; if it did, the opponents would play Easy, the level every game starts at.
CardIndex GetBestCard(std::int16_t giSkillLevel, const CardList &Cards, CardList &mvLowPlays,
                      CardList &mvHighPlays);

// The same choice for a hand given as a set of cards (bit n set: card n held), the way the game
// keeps its seats' hands.
CardIndex GetBestCard(std::int16_t giSkillLevel, std::uint64_t heldCards, CardList &mvLowPlays,
                      CardList &mvHighPlays);

// The one choice of every level, which the game calls and the list routines above go through:
// over candidates that the rule built from the hand given as a set of cards, at least one.
// Expert (level 3) also reads the public record of the hand; without one it plays Hard. Easy,
// Medium and Hard draw from the opponents' generator as their descriptions above say; Expert
// never draws from it.
CardIndex ChooseCard(std::int16_t giSkillLevel, std::uint64_t heldCards, const PlayCandidates &candidates,
                     const HandRecord *record = nullptr);
