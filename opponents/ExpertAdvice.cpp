// The coach's advice: the Expert's own card, and each candidate's share of hands won, counted on
// the deals the Expert itself would draw from the record.

#include "opponents/ExpertAdvice.h"

#include "opponents/ExpertChoice.h"
#include "opponents/HandSimulation.h"

#include <algorithm>
#include <array>
#include <bit>

using namespace handsim;

namespace {

bool Cancelled(const std::atomic<bool> *cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// Plays the hand out from `next`'s turn, every seat laying what its level would (a seat of unknown
// level, the user's own among them, as Hard); the seat that empties its hand first.
SeatIndex FirstOut(std::array<Cards, kSeatCount> hands, Cards down, SeatIndex next, const SeatLevels &levels,
                   Random &random) {
    for (SeatIndex seat = next;; seat = static_cast<SeatIndex>((seat + 1) & 3)) {
        Cards &hand = hands[static_cast<std::size_t>(seat)];
        if (!(hand & Playable(down)))
            continue; // pays the pot
        const CardIndex card = LevelCard(levels[static_cast<std::size_t>(seat)], hand, down, random);
        hand &= ~Bit(card);
        down |= Bit(card);
        if (hand == 0)
            return seat;
    }
}

} // namespace

ExpertAdvice AdviseCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record,
                        int deals, const std::atomic<bool> *cancel) {
    ExpertAdvice advice;
    const Cards mine = heldCards & kAllCards;
    const Cards legal = LegalCandidates(heldCards, candidates);
    if (!legal)
        return advice;

    advice.card = ExpertCard(heldCards, candidates, record);
    if (Cancelled(cancel)) {
        advice.cancelled = true;
        return advice;
    }
    for (Cards rest = legal; rest; rest &= rest - 1)
        advice.shares.push_back(CardShare{std::countr_zero(rest), 0});
    if (advice.shares.size() == 1) {
        advice.shares.front().wins = 1;
        return advice;
    }

    // The table as the record leaves it; only who goes out first counts here.
    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    Cards down = 0;
    for (std::size_t i = 0; i < record.count; ++i)
        down |= IsCard(record.turns[i].card) ? Bit(record.turns[i].card) : 0;
    std::uint64_t seed = Mix(0xC0AC4ull, mine);
    for (std::size_t i = 0; i < record.count; ++i)
        seed = Mix(seed, static_cast<std::uint64_t>(record.turns[i].seat) * 64 + static_cast<std::uint64_t>(record.turns[i].card + 1));
    Random random(seed);

    std::vector<long> won(advice.shares.size(), 0);
    const auto unseen = ExpertDeals(heldCards, record, std::max(1, deals));
    long played = 0;
    for (const auto &hands : unseen) {
        if (Cancelled(cancel)) {
            advice.cancelled = true;
            return advice;
        }
        // Every card meets the same deal and the same chances after it.
        const std::uint64_t playoutSeed = random.Next();
        for (std::size_t c = 0; c < advice.shares.size(); ++c) {
            const CardIndex card = advice.shares[c].card;
            std::array<Cards, kSeatCount> after = hands;
            after[static_cast<std::size_t>(me)] = mine & ~Bit(card);
            Random playout(playoutSeed);
            won[c] += after[static_cast<std::size_t>(me)] == 0 ||
                      FirstOut(after, down | Bit(card), static_cast<SeatIndex>((me + 1) & 3), record.levels, playout) == me;
        }
        ++played;
    }
    for (std::size_t c = 0; c < advice.shares.size(); ++c)
        advice.shares[c].wins = static_cast<double>(won[c]) / static_cast<double>(std::max(1L, played));
    std::stable_sort(advice.shares.begin(), advice.shares.end(), [&](const CardShare &a, const CardShare &b) {
        if ((a.card == advice.card) != (b.card == advice.card))
            return a.card == advice.card;
        return a.wins > b.wins;
    });
    return advice;
}
