#pragma once
// The Expert as a coach: the card it would lay from a seat, and how often each card that seat
// could lay wins the hand over deals of the cards it has not seen. It reads only what that seat
// knows (its hand, the table, the record of the hand) and, like the Expert, never draws from the
// opponents' generator, so asking it changes nothing at the table.

#include "engine/CardTypes.h"
#include "engine/HandRecord.h"
#include "opponents/OpponentChoice.h"

#include <atomic>
#include <cstdint>
#include <vector>

// One card the seat could lay, and the share (0..1) of the deals in which laying it wins the hand.
struct CardShare {
    CardIndex card = 0;
    double wins = 0;
};

struct ExpertAdvice {
    // The Expert's card; -1 when the seat has no card to lay and must pay.
    CardIndex card = -1;
    // Every card the seat could lay: the Expert's card first, the others by their share, best first.
    std::vector<CardShare> shares;
    // The question was withdrawn before the answer was ready; nothing else is filled in.
    bool cancelled = false;
};

// How many deals the shares are counted over.
constexpr int kAdviceDeals = 400;

// The advice for the seat of `record`, which holds `heldCards` and may lay the candidates (none:
// it must pay). The Expert chooses through ExpertCard; the shares play each card out on `deals`
// deals, every seat then laying what Hard would. `cancel`, when given and set, ends the work early.
ExpertAdvice AdviseCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record,
                        int deals = kAdviceDeals, const std::atomic<bool> *cancel = nullptr);
