#include "opponents/ExpertChoice.h"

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

constexpr int kSeats = kSeatCount;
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

// The n-th card (from 0) of a set that holds more than n.
CardIndex NthCard(Cards cards, int n) {
    for (; n > 0; --n)
        cards &= cards - 1;
    return std::countr_zero(cards);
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

// The seats' hands and the table part way through a hand the Expert plays in its head, and
// the turns paid since the move began: the Expert's own, and the others' (which go to the pot).
struct Position {
    std::array<Cards, kSeats> hands{};
    Cards down = 0;
    int myPayments = 0;
    int othersPayments = 0;
};

// What the hand brings `me` from the move on, once `winner` has gone out: the pot and the
// others' cards when it is `me`, otherwise what `me` paid for passing and its cards left.
int Settle(const Position &p, SeatIndex winner, SeatIndex me, int pot) {
    if (winner != me)
        return -kPayment * (p.myPayments + CountCards(p.hands[static_cast<std::size_t>(me)]));
    int othersLeft = 0;
    for (SeatIndex s = 0; s < kSeats; ++s)
        othersLeft += s == me ? 0 : CountCards(p.hands[static_cast<std::size_t>(s)]);
    return pot + kPayment * (p.othersPayments + othersLeft) + gTuning.winBonus;
}

// Plays the hand to its end from `next`'s turn, every seat choosing as Hard does.
int PlayOut(Position p, SeatIndex next, SeatIndex me, int pot, Random &random) {
    for (SeatIndex seat = next;; seat = NextSeat(seat)) {
        Cards &hand = p.hands[static_cast<std::size_t>(seat)];
        if (!(hand & Playable(p.down))) {
            p.myPayments += seat == me;
            p.othersPayments += seat != me;
            continue;
        }
        const CardIndex card = HardCard(hand, p.down, random);
        hand &= ~Bit(card);
        p.down |= Bit(card);
        if (hand == 0)
            return Settle(p, seat, me, pot);
    }
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// The tree of the Expert's search: nodes where it chooses, each with a child for every card it
// has tried there, and under each card the points where it chooses next, one for each way the
// others' turns in between went (or a single one when the tree follows only its own choices).
struct Node {
    std::uint64_t key = 0; // the card, or the hash of the turns in between
    int firstChild = -1;
    int nextSibling = -1;
    int visits = 0;
    int available = 0;
    double total = 0;
};

class SearchTree {
  public:
    SearchTree(SeatIndex me, int pot, bool ownOnly, double explore)
        : me_(me), pot_(pot), ownOnly_(ownOnly), explore_(explore) {
        nodes_.reserve(4096);
        nodes_.push_back(Node{});
        scale_ = gTuning.winBonus > 0 ? gTuning.winBonus : 100;
    }

    // One pass down the tree with one deal, then a playout, and the result carried back up. At
    // the root the card is `rootCard` when it is a card.
    void Iterate(Position p, CardIndex rootCard, Random &random) {
        std::array<int, 16> path{};
        int length = 0;
        int node = 0;
        bool expanded = false;
        int value = 0;
        for (;;) {
            Cards &mine = p.hands[static_cast<std::size_t>(me_)];
            const Cards legal = mine & Playable(p.down);
            int chosen = -1;
            Cards tried = 0;
            double bestScore = -1e300;
            for (int c = nodes_[static_cast<std::size_t>(node)].firstChild; c >= 0; c = nodes_[static_cast<std::size_t>(c)].nextSibling) {
                Node &child = nodes_[static_cast<std::size_t>(c)];
                const Cards bit = Bit(static_cast<CardIndex>(child.key));
                if (!(legal & bit))
                    continue;
                tried |= bit;
                ++child.available;
                if (node == 0 && IsCard(rootCard)) {
                    chosen = static_cast<CardIndex>(child.key) == rootCard ? c : chosen;
                    continue;
                }
                const double score = child.total / child.visits +
                                     explore_ * std::sqrt(std::log(static_cast<double>(child.available)) / child.visits);
                if (score > bestScore) {
                    bestScore = score;
                    chosen = c;
                }
            }
            const Cards untried = legal & ~tried;
            if (node == 0 && IsCard(rootCard)) {
                if (chosen < 0) {
                    chosen = AddChild(node, static_cast<std::uint64_t>(rootCard));
                    expanded = true;
                }
            } else if (untried) {
                const CardIndex card = NthCard(untried, static_cast<int>(random.Below(static_cast<std::uint32_t>(CountCards(untried)))));
                chosen = AddChild(node, static_cast<std::uint64_t>(card));
                expanded = true;
            }
            path[static_cast<std::size_t>(length++)] = chosen;
            const Cards bit = Bit(static_cast<CardIndex>(nodes_[static_cast<std::size_t>(chosen)].key));
            mine &= ~bit;
            p.down |= bit;
            if (mine == 0) {
                value = Settle(p, me_, me_, pot_);
                break;
            }
            if (expanded) {
                value = PlayOut(p, NextSeat(me_), me_, pot_, random);
                break;
            }
            // The others' turns and the Expert's forced ones, up to its next choice.
            std::uint64_t hash = 0;
            bool over = false;
            for (SeatIndex seat = NextSeat(me_);; seat = NextSeat(seat)) {
                Cards &hand = p.hands[static_cast<std::size_t>(seat)];
                const Cards playable = hand & Playable(p.down);
                if (seat == me_ && CountCards(playable) >= 2)
                    break;
                if (!playable) {
                    p.myPayments += seat == me_;
                    p.othersPayments += seat != me_;
                    hash = Mix(hash, static_cast<std::uint64_t>(seat) * 64 + 63);
                    continue;
                }
                const CardIndex card = seat == me_ ? std::countr_zero(playable) : HardCard(hand, p.down, random);
                hand &= ~Bit(card);
                p.down |= Bit(card);
                hash = Mix(hash, static_cast<std::uint64_t>(seat) * 64 + static_cast<std::uint64_t>(card));
                if (hand == 0) {
                    value = Settle(p, seat, me_, pot_);
                    over = true;
                    break;
                }
            }
            if (over)
                break;
            const std::uint64_t key = ownOnly_ ? 0 : hash;
            int next = -1;
            for (int c = nodes_[static_cast<std::size_t>(chosen)].firstChild; c >= 0 && next < 0; c = nodes_[static_cast<std::size_t>(c)].nextSibling)
                next = nodes_[static_cast<std::size_t>(c)].key == key ? c : next;
            node = next >= 0 ? next : AddChild(chosen, key);
            if (length == static_cast<int>(path.size())) {
                value = PlayOut(p, me_, me_, pot_, random);
                break;
            }
        }
        const double reward = static_cast<double>(value) / scale_;
        for (int i = 0; i < length; ++i) {
            Node &n = nodes_[static_cast<std::size_t>(path[static_cast<std::size_t>(i)])];
            ++n.visits;
            n.total += reward;
        }
    }

    // The root's card tried most often, the better total between two tried as often.
    CardIndex Best(bool byTotal) const {
        int best = -1;
        for (int c = nodes_[0].firstChild; c >= 0; c = nodes_[static_cast<std::size_t>(c)].nextSibling) {
            const Node &n = nodes_[static_cast<std::size_t>(c)];
            if (best < 0) {
                best = c;
                continue;
            }
            const Node &b = nodes_[static_cast<std::size_t>(best)];
            const bool better = byTotal ? n.total > b.total
                                        : (n.visits > b.visits || (n.visits == b.visits && n.total > b.total));
            best = better ? c : best;
        }
        return static_cast<CardIndex>(nodes_[static_cast<std::size_t>(best)].key);
    }

  private:
    int AddChild(int parent, std::uint64_t key) {
        Node n;
        n.key = key;
        n.available = 1;
        n.nextSibling = nodes_[static_cast<std::size_t>(parent)].firstChild;
        nodes_.push_back(n);
        const int index = static_cast<int>(nodes_.size()) - 1;
        nodes_[static_cast<std::size_t>(parent)].firstChild = index;
        return index;
    }

    std::vector<Node> nodes_;
    SeatIndex me_;
    int pot_;
    bool ownOnly_;
    double explore_;
    double scale_ = 1;
};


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
    // plays; a deal every few steps is played out.
    const bool searching = gTuning.search != 0;
    const int perDeal = std::max(1, gTuning.playsPerDeal);
    const int deals = std::max(1, searching && !gTuning.rootAll ? gTuning.playouts / perDeal : gTuning.playouts / moveCount);
    std::optional<SearchTree> tree;
    if (searching)
        tree.emplace(me, k.pot, gTuning.search == 2, gTuning.explore);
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
                const std::uint64_t playoutSeed = random.Next();
                for (int m = 0; m < moveCount; ++m) {
                    Random playout(playoutSeed);
                    tree->Iterate(p, moves[static_cast<std::size_t>(m)], playout);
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
                                                      ? Settle(p, me, me, k.pot)
                                                      : PlayOut(p, NextSeat(me), me, k.pot, playout);
        }
    }
    if (tree)
        return tree->Best(gTuning.rootAll != 0);
    int best = 0;
    for (int m = 1; m < moveCount; ++m)
        best = total[static_cast<std::size_t>(m)] > total[static_cast<std::size_t>(best)] ? m : best;
    return moves[static_cast<std::size_t>(best)];
}
