#pragma once
// The Expert: a seat that looks ahead. It knows what any player at the table knows: its own
// hand, the table, how many cards each seat holds and what each seat did on each turn. From the
// turns in which a seat paid the pot it learns which cards that seat cannot hold; from the cards
// the others laid it learns which hands make those plays likely, taking each seat to choose
// mostly as Hard does. It walks through deals of the unseen cards that agree with all of this,
// plays each deal to the end of the hand for each card it could lay, and lays the card that
// wins the hand most often, money deciding between cards that win about as often.
//
// Its chances come from its own generator, seeded from its seed, the hand and the record, so the
// same position with the same seed gives the same card; it never draws from the opponents'
// generator of the other levels.

#include "engine/CardTypes.h"
#include "opponents/HandRecord.h"
#include "opponents/OpponentChoice.h"

#include <cstdint>

// How hard the Expert thinks: the hands it plays out for one move, shared among its cards.
struct ExpertTuning {
    int playouts = 6000;
    // Steps of the walk through the agreeing deals between two deals played out, and before the
    // first; 0 plays out deals that only agree with the passes, each drawn afresh.
    int stepsPerDeal = 4;
    int burnIn = 200;
    // Walks started afresh, each from its own agreeing deal, sharing the deals played out.
    int walks = 1;
    // The share of choices a seat is taken to make otherwise than Hard would.
    double otherwise = 0.1;
    // Dollars a hand won is worth on top of the money it brings: far more than a hand's money, so
    // the Expert plays to go out first, which also brings it the most money in the long run.
    int winBonus = 10000;
    // 0: every card played out on every deal; 1: a search tree over the hand's public history;
    // 2: a search tree over the Expert's own choices only.
    int search = 0;
    double explore = 0.7;
    // With the tree: every root card tried on every deal (1), or the root chosen by the tree (0).
    int rootAll = 0;
    // With the tree choosing the root: passes down the tree for each deal.
    int playsPerDeal = 1;
};

// The Expert's settings and seed, for the whole program.
ExpertTuning &ExpertSettings();
void SetExpertSeed(std::uint64_t seed);

// The Expert's card among the candidates (at least one), for the seat of `record`, which holds
// `heldCards`.
CardIndex ExpertCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record);
