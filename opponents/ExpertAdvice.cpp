// The coach's advice: the Expert's own card, and each candidate's share of hands won, counted on
// the deals the Expert itself would draw from the record.

#include "opponents/ExpertAdvice.h"

#include "opponents/ExpertChoice.h"
#include "opponents/ExpertSearch.h"

#include <algorithm>
#include <bit>

using namespace handsim;

namespace {

bool Cancelled(const std::atomic<bool> *cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

} // namespace

ExpertAdvice AdviseCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record,
                        int deals, const std::atomic<bool> *cancel) {
    ExpertAdvice advice;
    const Cards mine = heldCards & kAllCards;
    Cards legal = 0;
    for (std::size_t i = 0; i < candidates.nLowCount; ++i)
        legal |= Bit(candidates.low[i] & 63);
    for (std::size_t i = 0; i < candidates.nHighCount; ++i)
        legal |= Bit(candidates.high[i] & 63);
    legal &= mine;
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

    // The table as the record leaves it; a hand's end counts here only for who went out first.
    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    Cards down = 0;
    for (std::size_t i = 0; i < record.count; ++i)
        down |= IsCard(record.turns[i].card) ? Bit(record.turns[i].card) : 0;
    const HandValue value{me, 0, 1};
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
            Position p;
            p.hands = hands;
            p.hands[static_cast<std::size_t>(me)] = mine & ~Bit(card);
            p.down = down | Bit(card);
            Random playout(playoutSeed);
            const int result = p.hands[static_cast<std::size_t>(me)] == 0
                                   ? value.Settle(p, me)
                                   : PlayOut(p, static_cast<SeatIndex>((me + 1) & 3), value, playout);
            // Only the seat that goes out first ends above nothing.
            won[c] += result > 0;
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
