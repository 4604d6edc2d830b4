#pragma once
// The Expert: a seat that looks ahead. It knows what any player at the table knows: its own
// hand, the table, how many cards each seat holds, what each seat did on each turn, and the level
// of each computer seat, which the table shows. From the turns in which a seat paid the pot it
// learns which cards that seat cannot hold; from the cards the others laid it learns which hands
// make those plays likely. A seat of a known level is read as that level chooses (an Easy seat
// at random among its legal cards). A seat whose way of choosing it is not told (a person) is
// weighed under a few readings, from choosing almost always as Hard does to choosing any card at
// random, so a seat that keeps choosing as Hard does is read sharply, and one that does not is
// read loosely or not at all. It walks through deals of the unseen cards that agree with all of
// this, and on each deal tries every card it could lay: it searches the rest of the hand with a
// tree of its own later choices (ExpertSearch.h), the others laying what their level would lay in
// that deal (Hard's card for a person or an Expert).
// It lays the card that wins the hand most often, money deciding between cards that win about
// as often; but Hard's card unless the best led it on the same deals by a clear margin, so the
// playouts' chance does not decide between cards that do equally well.
//
// Its chances come from its own generator, seeded from its seed, the hand and the record, so the
// same position with the same seed gives the same card; it never draws from the opponents'
// generator of the other levels.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"
#include "opponents/OpponentChoice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A way another seat may choose its cards: as Hard would, but for the share `otherwise` of its
// choices; with the weight `share` before it has played.
struct SeatReading {
    double otherwise = 0;
    double share = 0;
};
constexpr std::size_t kReadings = 3;

// How hard the Expert thinks: the hands it plays out for one move, shared among its cards.
struct ExpertTuning {
    int playouts = 12000;
    // Steps of the walk through the agreeing deals between two deals played out, and before the
    // first; 0 plays out deals that only agree with the passes, each drawn afresh.
    int stepsPerDeal = 16;
    int burnIn = 200;
    // Walks started afresh, each from its own agreeing deal, sharing the deals played out.
    int walks = 2;
    // The readings of how another seat chooses, weighed against its plays: each takes the seat
    // to choose as Hard does but for a share of its choices, made at random; and each weighs
    // this much before the seat has played (the shares add up to 1). Close to Hard, loose, and
    // any card as likely as another. The close reading, sharp as it is, needs a longer walk
    // between two deals to pass from one likely deal to another.
    std::array<SeatReading, kReadings> readings{{{0.01, 0.9}, {0.2, 0.05}, {1, 0.05}}};
    // Whether the seats' levels the table shows are used (1), or every seat is taken for a person
    // whose way of choosing is not known (0), as before they were.
    int useLevels = 1;
    // With a seat's level known to be Medium or Hard: the share of its choices read as made at
    // random all the same, so a deal that does not explain a play is unlikely, not ruled out.
    double knownOtherwise = 0.01;
    // Dollars a hand won is worth on top of the money it brings: far more than a hand's money, so
    // the Expert plays to go out first, which also brings it the most money in the long run.
    int winBonus = 10000;
    // How the hands are played out: 0, every seat as Hard after the Expert's card; 1, with the
    // search tree of the Expert's later choices, which tells apart the ways the others' turns
    // went; 2, with a tree that follows only the Expert's own choices.
    int search = 1;
    // The weight of the tree's bonus for cards tried less often, a hand won counting about 1.
    double explore = 0.7;
    // With the tree: every card tried on every deal (1), or the tree choosing the card to try (0).
    int rootAll = 1;
    // With the tree: the passes through a point of choice below the root that follow Hard's card
    // before the tree chooses there itself.
    int followHard = 0;
    // With every card tried on every deal: how many standard errors a card must lead Hard's card
    // by, on the same deals, to be laid instead of it; 0 lays the best card whatever its lead.
    double hardMargin = 1;
    // With the tree: passes down it for each deal (each trying every card when rootAll is 1).
    int playsPerDeal = 2;
};

// The Expert's settings and seed, for the whole program.
ExpertTuning &ExpertSettings();
void SetExpertSeed(std::uint64_t seed);

// The candidates the seat holding `heldCards` can lay, one bit a card index.
std::uint64_t LegalCandidates(std::uint64_t heldCards, const PlayCandidates &candidates);

// The Expert's card among the candidates (at least one), for the seat of `record`, which holds
// `heldCards`; the record's levels say how each other seat chooses, as far as the table shows.
CardIndex ExpertCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record);

// `count` deals of the cards the seat of `record` has not seen, each seat's hand a set of cards,
// drawn as its move would draw them: to see how well the Expert reads the others' hands.
std::vector<std::array<std::uint64_t, kSeatCount>> ExpertDeals(std::uint64_t heldCards, const HandRecord &record, int count);
