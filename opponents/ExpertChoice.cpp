// The Expert's move: what the record tells about the unseen cards, the deals that agree with
// it, and the hands played out on them from each card the Expert could lay.

#include "opponents/ExpertChoice.h"

#include "opponents/ExpertSearch.h"
#include "opponents/HandSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace handsim;

namespace {

ExpertTuning gTuning;
std::uint64_t gExpertSeed = 0x5EED5EED5EED5EEDull;

constexpr int kAnte = 5;

SeatIndex NextSeat(SeatIndex seat) { return static_cast<SeatIndex>((seat + 1) & 3); }

// A card another seat laid when it had a choice: its seat, the card, the table just before, and
// every card that seat has laid from then on (the card included). What the seat held then is
// what it holds now and those cards.
struct SeenPlay {
    SeatIndex seat = 0;
    CardIndex card = 0;
    Cards down = 0;
    Cards laidSince = 0;
};

// What the record tells every seat: the table, each seat's count of cards, the cards each seat
// cannot hold, the pot, and the other seats' plays.
struct Knowledge {
    Cards down = 0;
    std::array<int, kSeats> left{13, 13, 13, 13};
    std::array<Cards, kSeats> excluded{};
    int pot = kAnte * kSeats;
    std::array<SeenPlay, kCardCount> plays{};
    int playCount = 0;
};

Knowledge Read(const HandRecord &record, SeatIndex me) {
    Knowledge k;
    for (std::size_t i = 0; i < record.count; ++i) {
        const TurnRecord &turn = record.turns[i];
        const auto seat = static_cast<std::size_t>(turn.seat & 3);
        if (turn.card == kPaidPot) {
            // A seat pays only when it holds none of the cards that could be laid just then.
            k.excluded[seat] |= Playable(k.down);
            k.pot += kPayment;
        } else if (IsCard(turn.card) && !(k.down & Bit(turn.card))) {
            if (turn.seat != me && k.down != 0 && k.playCount < kCardCount)
                k.plays[static_cast<std::size_t>(k.playCount++)] = SeenPlay{turn.seat, turn.card, k.down, 0};
            k.down |= Bit(turn.card);
            --k.left[seat];
        }
    }
    std::array<Cards, kSeats> laid{};
    for (int i = k.playCount - 1; i >= 0; --i) {
        SeenPlay &play = k.plays[static_cast<std::size_t>(i)];
        laid[static_cast<std::size_t>(play.seat)] |= Bit(play.card);
        play.laidSince = laid[static_cast<std::size_t>(play.seat)];
    }
    return k;
}

// How likely one seat's plays were if it held `hand` now and chose as Hard does, with a little
// room for a seat that chooses otherwise, as a logarithm.
double SeatLogLikelihood(const Knowledge &k, SeatIndex seat, Cards hand, double otherwise) {
    double likelihood = 1;
    for (int i = 0; i < k.playCount; ++i) {
        const SeenPlay &play = k.plays[static_cast<std::size_t>(i)];
        if (play.seat != seat)
            continue;
        const Cards held = hand | play.laidSince;
        const int choices = CountCards(held & Playable(play.down));
        if (choices <= 1)
            continue;
        const HardTies ties = FindHardTies(held, play.down);
        const double hard = static_cast<double>(ties.Count(play.card)) / ties.count;
        likelihood *= otherwise / choices + (1 - otherwise) * hard;
    }
    return std::log(likelihood);
}

// Walks among the deals that agree with every pass, by swapping one card between two other
// seats at a time, and stays at each deal in proportion to how well it explains the others'
// plays (Metropolis). Started from any agreeing deal, the deals it passes through are samples of
// the seats' hands given all the table has seen.
class DealWalk {
  public:
    DealWalk(const Knowledge &k, SeatIndex me, const std::array<Cards, kSeats> &start, double otherwise)
        : k_(&k), me_(me), hands_(start), otherwise_(otherwise) {
        for (SeatIndex s = 0; s < kSeats; ++s)
            logLikelihood_[static_cast<std::size_t>(s)] =
                s == me ? 0 : SeatLogLikelihood(k, s, hands_[static_cast<std::size_t>(s)], otherwise);
    }

    const std::array<Cards, kSeats> &Hands() const { return hands_; }

    void Step(Random &random) {
        const auto a = static_cast<SeatIndex>((me_ + 1 + random.Below(3)) & 3);
        auto b = static_cast<SeatIndex>((me_ + 1 + random.Below(2)) & 3);
        b = b == a ? static_cast<SeatIndex>((me_ + 3) & 3) : b;
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        const Cards fromA = hands_[ia] & ~k_->excluded[ib];
        const Cards fromB = hands_[ib] & ~k_->excluded[ia];
        if (!fromA || !fromB)
            return;
        const Cards x = Bit(NthCard(fromA, static_cast<int>(random.Below(static_cast<std::uint32_t>(CountCards(fromA))))));
        const Cards y = Bit(NthCard(fromB, static_cast<int>(random.Below(static_cast<std::uint32_t>(CountCards(fromB))))));
        const Cards newA = (hands_[ia] & ~x) | y;
        const Cards newB = (hands_[ib] & ~y) | x;
        // The chance of proposing the way back differs when the movable cards' counts change.
        const Cards backA = newA & ~k_->excluded[ib];
        const Cards backB = newB & ~k_->excluded[ia];
        const double la = SeatLogLikelihood(*k_, a, newA, otherwise_);
        const double lb = SeatLogLikelihood(*k_, b, newB, otherwise_);
        const double ratio = la + lb - logLikelihood_[ia] - logLikelihood_[ib] +
                             std::log(static_cast<double>(CountCards(fromA)) * CountCards(fromB) /
                                      (static_cast<double>(CountCards(backA)) * CountCards(backB)));
        if (ratio >= 0 || static_cast<double>(random.Next() >> 11) * 0x1.0p-53 < std::exp(ratio)) {
            hands_[ia] = newA;
            hands_[ib] = newB;
            logLikelihood_[ia] = la;
            logLikelihood_[ib] = lb;
        }
    }

  private:
    const Knowledge *k_;
    SeatIndex me_;
    std::array<Cards, kSeats> hands_;
    std::array<double, kSeats> logLikelihood_{};
    double otherwise_;
};

// Deals the cards this seat has not seen to the other seats, each getting as many as it holds and
// none that it cannot hold. The most constrained cards go first, each to a seat at random weighted
// by the room it has left; a deal that runs into a dead end starts again, and after a few dead
// ends the exclusions are dropped rather than stall the move (the last try always succeeds).
void DealUnseen(const Knowledge &k, SeatIndex me, Cards mine, Random &random, std::array<Cards, kSeats> &hands) {
    const Cards unseen = kAllCards & ~k.down & ~mine;
    std::array<CardIndex, kCardCount> order{};
    std::array<int, kCardCount> allowed{};
    int count = 0;
    // Cards allowed to one seat, then two, then three; shuffled within each group.
    for (int seats = 1; seats <= 3; ++seats) {
        const int first = count;
        for (Cards rest = unseen; rest; rest &= rest - 1) {
            const CardIndex card = std::countr_zero(rest);
            int mask = 0;
            for (int s = 0; s < kSeats; ++s)
                mask |= (s != me && !(k.excluded[static_cast<std::size_t>(s)] & Bit(card))) << s;
            if (CountCards(static_cast<Cards>(mask)) == seats || (seats == 3 && mask == 0)) {
                order[static_cast<std::size_t>(count)] = card;
                allowed[static_cast<std::size_t>(count)] = mask;
                ++count;
            }
        }
        for (int i = count - 1; i > first; --i) {
            const int j = first + static_cast<int>(random.Below(static_cast<std::uint32_t>(i - first + 1)));
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
            std::swap(allowed[static_cast<std::size_t>(i)], allowed[static_cast<std::size_t>(j)]);
        }
    }
    for (int attempt = 0; attempt < 24; ++attempt) {
        const bool relaxed = attempt >= 16;
        std::array<int, kSeats> room = k.left;
        room[static_cast<std::size_t>(me)] = 0;
        hands.fill(0);
        hands[static_cast<std::size_t>(me)] = mine;
        bool dealt = true;
        for (int i = 0; i < count && dealt; ++i) {
            const int mask = relaxed ? 0xF & ~(1 << me) : allowed[static_cast<std::size_t>(i)];
            int total = 0;
            for (int s = 0; s < kSeats; ++s)
                total += ((mask >> s) & 1) * room[static_cast<std::size_t>(s)];
            if (total == 0) {
                dealt = false;
                break;
            }
            int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(total)));
            for (int s = 0; s < kSeats; ++s) {
                const int r = ((mask >> s) & 1) * room[static_cast<std::size_t>(s)];
                if (pick < r) {
                    hands[static_cast<std::size_t>(s)] |= Bit(order[static_cast<std::size_t>(i)]);
                    --room[static_cast<std::size_t>(s)];
                    break;
                }
                pick -= r;
            }
        }
        if (dealt)
            return;
    }
}

} // namespace

ExpertTuning &ExpertSettings() { return gTuning; }
void SetExpertSeed(std::uint64_t seed) { gExpertSeed = seed; }

CardIndex ExpertCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record) {
    const Cards mine = heldCards & kAllCards;
    Cards legal = 0;
    for (std::size_t i = 0; i < candidates.nLowCount; ++i)
        legal |= Bit(candidates.low[i] & 63);
    for (std::size_t i = 0; i < candidates.nHighCount; ++i)
        legal |= Bit(candidates.high[i] & 63);
    legal &= mine;
    if (CountCards(legal) <= 1)
        return legal ? std::countr_zero(legal) : (candidates.nLowCount ? candidates.low[0] : candidates.high[0]);

    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    const Knowledge k = Read(record, me);

    std::uint64_t seed = Mix(gExpertSeed, mine);
    for (std::size_t i = 0; i < record.count; ++i)
        seed = Mix(seed, static_cast<std::uint64_t>(record.turns[i].seat) * 64 + static_cast<std::uint64_t>(record.turns[i].card + 1));
    Random random(seed);

    std::array<CardIndex, 8> moves{};
    int moveCount = 0;
    for (Cards rest = legal; rest && moveCount < 8; rest &= rest - 1)
        moves[static_cast<std::size_t>(moveCount++)] = std::countr_zero(rest);
    std::array<long, 8> total{};

    // One agreeing deal to start from, then a walk through the deals that explain the others'
    // plays; on a deal every few steps, every card is played out.
    const HandValue value{me, k.pot, gTuning.winBonus};
    const bool searching = gTuning.search != 0;
    const int perDeal = std::max(1, gTuning.playsPerDeal);
    const int deals = std::max(1, searching ? gTuning.playouts / (perDeal * (gTuning.rootAll ? moveCount : 1)) : gTuning.playouts / moveCount);
    std::optional<SearchTree> tree;
    if (searching)
        tree.emplace(value, gTuning.search == 2, gTuning.explore);
    std::array<Cards, kSeats> start{};
    DealUnseen(k, me, mine, random, start);
    DealWalk walk(k, me, start, gTuning.otherwise);
    const int steps = std::max(0, gTuning.stepsPerDeal);
    const int perWalk = (deals + std::max(1, gTuning.walks) - 1) / std::max(1, gTuning.walks);
    for (int d = 0; d < deals; ++d) {
        if (steps > 0 && d % perWalk == 0) {
            // A new walk from a new agreeing deal, led away from where it started.
            if (d > 0) {
                DealUnseen(k, me, mine, random, start);
                walk = DealWalk(k, me, start, gTuning.otherwise);
            }
            for (int i = 0; i < gTuning.burnIn; ++i)
                walk.Step(random);
        }
        for (int i = 0; i < steps; ++i)
            walk.Step(random);
        const std::array<Cards, kSeats> hands = steps > 0 ? walk.Hands() : (DealUnseen(k, me, mine, random, start), start);
        if (tree) {
            Position p;
            p.hands = hands;
            p.down = k.down;
            if (gTuning.rootAll) {
                // Every card meets the same deal and the same chances.
                for (int r = 0; r < perDeal; ++r) {
                    const std::uint64_t playoutSeed = random.Next();
                    for (int m = 0; m < moveCount; ++m) {
                        Random playout(playoutSeed);
                        tree->Iterate(p, moves[static_cast<std::size_t>(m)], playout);
                    }
                }
            } else {
                for (int r = 0; r < perDeal; ++r)
                    tree->Iterate(p, -1, random);
            }
            continue;
        }
        const std::uint64_t playoutSeed = random.Next();
        for (int m = 0; m < moveCount; ++m) {
            const CardIndex card = moves[static_cast<std::size_t>(m)];
            Position p;
            p.hands = hands;
            p.hands[static_cast<std::size_t>(me)] &= ~Bit(card);
            p.down = k.down | Bit(card);
            Random playout(playoutSeed);
            total[static_cast<std::size_t>(m)] += p.hands[static_cast<std::size_t>(me)] == 0
                                                      ? value.Settle(p, me)
                                                      : PlayOut(p, NextSeat(me), value, playout);
        }
    }
    if (tree)
        return tree->Best(gTuning.rootAll != 0);
    int best = 0;
    for (int m = 1; m < moveCount; ++m)
        best = total[static_cast<std::size_t>(m)] > total[static_cast<std::size_t>(best)] ? m : best;
    return moves[static_cast<std::size_t>(best)];
}
