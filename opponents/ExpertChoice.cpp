// The Expert's move: what the record tells about the unseen cards, the deals that agree with
// it, and the hands played out on them from each card the Expert could lay.

#include "opponents/ExpertChoice.h"

#include "opponents/ExpertSearch.h"
#include "opponents/HandSimulation.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <vector>

using namespace handsim;

namespace {

ExpertTuning gTuning;
std::uint64_t gExpertSeed = 0x5EED5EED5EED5EEDull;

constexpr int kAnte = 5;

SeatIndex NextSeat(SeatIndex seat) { return static_cast<SeatIndex>((seat + 1) & 3); }

// A card another seat laid after the first: its seat, the card, the cards that could be laid just
// before, and every card that seat has laid from then on (the card included). What the seat held
// then is what it holds now and those cards.
struct SeenPlay {
    SeatIndex seat = 0;
    CardIndex card = 0;
    Cards down = 0;
    Cards playable = 0;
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
    SeatLevels levels = kUnknownLevels;
};

Knowledge Read(const HandRecord &record, SeatIndex me) {
    Knowledge k;
    if (gTuning.useLevels)
        k.levels = record.levels;
    for (std::size_t i = 0; i < record.count; ++i) {
        const TurnRecord &turn = record.turns[i];
        const auto seat = static_cast<std::size_t>(turn.seat & 3);
        if (turn.card == kPaidPot) {
            // A seat pays only when it holds none of the cards that could be laid just then.
            k.excluded[seat] |= Playable(k.down);
            k.pot += kPayment;
        } else if (IsCard(turn.card) && !(k.down & Bit(turn.card))) {
            if (turn.seat != me && k.down != 0 && k.playCount < kCardCount)
                k.plays[static_cast<std::size_t>(k.playCount++)] = SeenPlay{turn.seat, turn.card, k.down, Playable(k.down), 0};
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

// How likely a seat's play was if it held `held` then, under each reading of how it chooses. A
// seat whose level the table shows is read as that level chooses, the same under every reading:
// an Easy seat picks any entry of its two lists; a Medium or Hard seat one of its ties, but for
// a small share of its choices, so a deal that does not explain a play is unlikely, not ruled out.
// A seat of unknown level, or an Expert, whose choices follow no simple rule, is read under
// every reading.
using PlayLikelihood = std::array<double, kReadings>;

PlayLikelihood LikelihoodOf(const SeenPlay &play, Cards held, std::int16_t level) {
    PlayLikelihood l;
    l.fill(1);
    const int choices = CountCards(held & play.playable);
    if (choices <= 1)
        return l;
    if (level == 0) {
        l.fill((IsSeven(play.card) ? 2.0 : 1.0) / EasyEntries(held, play.down));
        return l;
    }
    if (level == 1 || level == 2) {
        const HardTies ties = FindSpanTies(held, play.down, level == 2);
        const double otherwise = std::clamp(gTuning.knownOtherwise, 1e-9, 1.0);
        l.fill(otherwise / choices + (1 - otherwise) * static_cast<double>(ties.Count(play.card)) / ties.count);
        return l;
    }
    const HardTies ties = FindHardTies(held, play.down);
    const double hard = static_cast<double>(ties.Count(play.card)) / ties.count;
    for (std::size_t r = 0; r < kReadings; ++r) {
        // No play is ruled out entirely, so no likelihood is ever 0 and every ratio is defined.
        const double otherwise = std::clamp(gTuning.readings[r].otherwise, 1e-9, 1.0);
        l[r] = otherwise / choices + (1 - otherwise) * hard;
    }
    return l;
}

// Walks among the deals that agree with every pass, by swapping one card between two other
// seats at a time, and stays at each deal in proportion to how well it explains the others'
// plays (Metropolis). Started from any agreeing deal, the deals it passes through are samples of
// the seats' hands given all the table has seen.
//
// The Expert is not told how the others choose. It weighs each seat's plays under every reading,
// each with the share it is given beforehand, so a seat that keeps choosing as Hard does is soon
// read sharply, and one that does not is read loosely or not at all.
//
// A swap changes how likely a play was only when a candidate of that play shares a suit with
// one of the two cards; the walk keeps each play's likelihood and works out only those again.
class DealWalk {
  public:
    DealWalk(const Knowledge &k, SeatIndex me, const std::array<Cards, kSeats> &start)
        : k_(&k), me_(me), hands_(start) {
        std::array<PlayLikelihood, kSeats> seats;
        for (PlayLikelihood &seat : seats)
            seat.fill(1);
        for (int i = 0; i < k.playCount; ++i) {
            const SeenPlay &play = k.plays[static_cast<std::size_t>(i)];
            const PlayLikelihood l = LikelihoodOf(play, hands_[static_cast<std::size_t>(play.seat)] | play.laidSince, k.levels[static_cast<std::size_t>(play.seat)]);
            plays_[static_cast<std::size_t>(i)] = l;
            for (std::size_t r = 0; r < kReadings; ++r)
                seats[static_cast<std::size_t>(play.seat)][r] *= l[r];
        }
        for (std::size_t s = 0; s < kSeats; ++s)
            seats_[s] = Mixed(seats[s]);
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
        // The two seats' plays after the swap, worked out again where the swap touches them.
        const Cards suits = SuitCards(CardSuit(std::countr_zero(x))) | SuitCards(CardSuit(std::countr_zero(y)));
        PlayLikelihood seatA;
        PlayLikelihood seatB;
        seatA.fill(1);
        seatB.fill(1);
        int changed = 0;
        for (int i = 0; i < k_->playCount; ++i) {
            const SeenPlay &play = k_->plays[static_cast<std::size_t>(i)];
            if (play.seat != a && play.seat != b)
                continue;
            const Cards held = (play.seat == a ? newA : newB) | play.laidSince;
            PlayLikelihood l = plays_[static_cast<std::size_t>(i)];
            if (suits & play.playable & (held | x | y)) {
                l = LikelihoodOf(play, held, k_->levels[static_cast<std::size_t>(play.seat)]);
                changes_[static_cast<std::size_t>(changed++)] = Change{i, l};
            }
            PlayLikelihood &seat = play.seat == a ? seatA : seatB;
            for (std::size_t r = 0; r < kReadings; ++r)
                seat[r] *= l[r];
        }
        const double nowA = Mixed(seatA);
        const double nowB = Mixed(seatB);
        // The chance of proposing the way back differs when the movable cards' counts change.
        const Cards backA = newA & ~k_->excluded[ib];
        const Cards backB = newB & ~k_->excluded[ia];
        const double ratio = nowA * nowB * CountCards(fromA) * CountCards(fromB) /
                             (seats_[ia] * seats_[ib] * CountCards(backA) * CountCards(backB));
        if (ratio >= 1 || static_cast<double>(random.Next() >> 11) * 0x1.0p-53 < ratio) {
            hands_[ia] = newA;
            hands_[ib] = newB;
            seats_[ia] = nowA;
            seats_[ib] = nowB;
            for (int c = 0; c < changed; ++c)
                plays_[static_cast<std::size_t>(changes_[static_cast<std::size_t>(c)].play)] =
                    changes_[static_cast<std::size_t>(c)].likelihood;
        }
    }

  private:
    struct Change {
        int play = 0;
        PlayLikelihood likelihood;
    };

    static double Mixed(const PlayLikelihood &seat) {
        double mixed = 0;
        for (std::size_t r = 0; r < kReadings; ++r)
            mixed += gTuning.readings[r].share * seat[r];
        return mixed;
    }

    const Knowledge *k_;
    SeatIndex me_;
    std::array<Cards, kSeats> hands_;
    std::array<PlayLikelihood, kCardCount> plays_{}; // each play of the record, for these hands
    std::array<double, kSeats> seats_{};             // each seat's plays together, every reading weighed
    std::array<Change, kCardCount> changes_{};
};

// Deals the cards this seat has not seen to the other seats, each getting as many as it holds and
// none that it cannot hold. The most constrained cards go first, each to a seat at random weighted
// by the room it has left; a deal that runs into a dead end starts again, and after a few dead
// ends the exclusions are dropped rather than stall the move (the last try always succeeds).
std::array<Cards, kSeats> DealUnseen(const Knowledge &k, SeatIndex me, Cards mine, Random &random) {
    std::array<Cards, kSeats> hands{};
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
            break;
    }
    return hands;
}

// The deals the Expert plays out, one after another: one agreeing deal to start from, then a walk
// through the deals that explain the others' plays, a deal every few steps; with several walks,
// each starts afresh from its own agreeing deal and is led away from it first.
class DealSource {
  public:
    DealSource(const Knowledge &k, SeatIndex me, Cards mine, int deals, Random &random)
        : k_(&k), me_(me), mine_(mine), random_(&random),
          perWalk_((deals + std::max(1, gTuning.walks) - 1) / std::max(1, gTuning.walks)),
          walk_(k, me, DealUnseen(k, me, mine, random)) {}

    std::array<Cards, kSeats> Next() {
        const int steps = std::max(0, gTuning.stepsPerDeal);
        if (steps == 0)
            return DealUnseen(*k_, me_, mine_, *random_);
        if (dealt_ % perWalk_ == 0) {
            if (dealt_ > 0)
                walk_ = DealWalk(*k_, me_, DealUnseen(*k_, me_, mine_, *random_));
            for (int i = 0; i < gTuning.burnIn; ++i)
                walk_.Step(*random_);
        }
        ++dealt_;
        for (int i = 0; i < steps; ++i)
            walk_.Step(*random_);
        return walk_.Hands();
    }

  private:
    const Knowledge *k_;
    SeatIndex me_;
    Cards mine_;
    Random *random_;
    int perWalk_;
    int dealt_ = 0;
    DealWalk walk_;
};

// The Expert's own generator for a move: seeded from its seed, its hand and the record.
Random MoveRandom(Cards mine, const HandRecord &record) {
    std::uint64_t seed = Mix(gExpertSeed, mine);
    for (std::size_t i = 0; i < record.count; ++i)
        seed = Mix(seed, static_cast<std::uint64_t>(record.turns[i].seat) * 64 + static_cast<std::uint64_t>(record.turns[i].card + 1));
    return Random(seed);
}

} // namespace

ExpertTuning &ExpertSettings() { return gTuning; }
void SetExpertSeed(std::uint64_t seed) { gExpertSeed = seed; }

std::uint64_t LegalCandidates(std::uint64_t heldCards, const PlayCandidates &candidates) {
    Cards legal = 0;
    for (std::size_t i = 0; i < candidates.nLowCount; ++i)
        legal |= Bit(candidates.low[i] & 63);
    for (std::size_t i = 0; i < candidates.nHighCount; ++i)
        legal |= Bit(candidates.high[i] & 63);
    return legal & heldCards & kAllCards;
}

CardIndex ExpertCard(std::uint64_t heldCards, const PlayCandidates &candidates, const HandRecord &record) {
    const Cards mine = heldCards & kAllCards;
    const Cards legal = LegalCandidates(heldCards, candidates);
    if (CountCards(legal) <= 1)
        return legal ? std::countr_zero(legal) : (candidates.nLowCount ? candidates.low[0] : candidates.high[0]);

    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    const Knowledge k = Read(record, me);

    Random random = MoveRandom(mine, record);

    std::array<CardIndex, 8> moves{};
    int moveCount = 0;
    for (Cards rest = legal; rest && moveCount < 8; rest &= rest - 1)
        moves[static_cast<std::size_t>(moveCount++)] = std::countr_zero(rest);
    std::array<long, 8> total{};
    // Hard's card (the first of its ties), and how far each card led it on the same deals.
    const CardIndex hardCard = FindHardTies(mine, k.down).cards[0];
    int hard = 0;
    while (moves[static_cast<std::size_t>(hard)] != hardCard)
        ++hard;
    std::array<double, 8> leads{};
    std::array<double, 8> leadSquares{};
    int passes = 0;

    // On every deal, every card is played out.
    const HandValue value{me, k.pot, gTuning.winBonus};
    // The others play out as their levels choose, and the Expert's own later cards as Hard's.
    SeatLevels levels = k.levels;
    levels[static_cast<std::size_t>(me)] = 2;
    const bool searching = gTuning.search != 0;
    const int perDeal = std::max(1, gTuning.playsPerDeal);
    const int deals = std::max(1, searching ? gTuning.playouts / (perDeal * (gTuning.rootAll ? moveCount : 1)) : gTuning.playouts / moveCount);
    std::optional<SearchTree> tree;
    if (searching)
        tree.emplace(value, gTuning.search == 2, gTuning.explore, levels);
    if (tree)
        tree->FollowHardFirst(gTuning.followHard);
    DealSource source(k, me, mine, deals, random);
    for (int d = 0; d < deals; ++d) {
        const std::array<Cards, kSeats> hands = source.Next();
        if (tree) {
            Position p;
            p.hands = hands;
            p.down = k.down;
            if (gTuning.rootAll) {
                // Every card meets the same deal and the same chances.
                for (int r = 0; r < perDeal; ++r) {
                    const std::uint64_t playoutSeed = random.Next();
                    std::array<int, 8> results{};
                    for (int m = 0; m < moveCount; ++m) {
                        Random playout(playoutSeed);
                        results[static_cast<std::size_t>(m)] = tree->Iterate(p, moves[static_cast<std::size_t>(m)], playout);
                    }
                    for (int m = 0; m < moveCount; ++m) {
                        const double lead = static_cast<double>(results[static_cast<std::size_t>(m)] - results[static_cast<std::size_t>(hard)]);
                        leads[static_cast<std::size_t>(m)] += lead;
                        leadSquares[static_cast<std::size_t>(m)] += lead * lead;
                    }
                    ++passes;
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
                                                      : PlayOut(p, NextSeat(me), value, levels, playout);
        }
    }
    if (tree && gTuning.rootAll && gTuning.hardMargin > 0 && passes > 1) {
        // Between cards that do about as well, the playouts' chance decides; a card is laid
        // instead of Hard's only when it did better on the same deals by a clear margin.
        const CardIndex best = tree->Best(true);
        int b = 0;
        while (moves[static_cast<std::size_t>(b)] != best)
            ++b;
        const double n = passes;
        const double mean = leads[static_cast<std::size_t>(b)] / n;
        const double se = std::sqrt(std::max(0.0, leadSquares[static_cast<std::size_t>(b)] / n - mean * mean) / n);
        return mean > gTuning.hardMargin * se ? best : moves[static_cast<std::size_t>(hard)];
    }
    if (tree)
        return tree->Best(gTuning.rootAll != 0);
    int best = 0;
    for (int m = 1; m < moveCount; ++m)
        best = total[static_cast<std::size_t>(m)] > total[static_cast<std::size_t>(best)] ? m : best;
    return moves[static_cast<std::size_t>(best)];
}

std::vector<std::array<std::uint64_t, kSeatCount>> ExpertDeals(std::uint64_t heldCards, const HandRecord &record, int count) {
    const Cards mine = heldCards & kAllCards;
    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    const Knowledge k = Read(record, me);
    Random random = MoveRandom(mine, record);
    DealSource source(k, me, mine, count, random);
    std::vector<std::array<std::uint64_t, kSeatCount>> deals;
    deals.reserve(static_cast<std::size_t>(std::max(0, count)));
    for (int d = 0; d < count; ++d)
        deals.push_back(source.Next());
    return deals;
}
