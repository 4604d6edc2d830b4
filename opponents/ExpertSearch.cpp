#include "opponents/ExpertSearch.h"

#include <cmath>

namespace handsim {

namespace {

SeatIndex NextSeat(SeatIndex seat) { return static_cast<SeatIndex>((seat + 1) & 3); }

// The natural logarithm of n, from a table for the counts a move's search reaches.
double Log(int n) {
    static const std::vector<double> table = [] {
        std::vector<double> logs(1 << 16);
        for (std::size_t i = 1; i < logs.size(); ++i)
            logs[i] = std::log(static_cast<double>(i));
        return logs;
    }();
    return n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : std::log(static_cast<double>(n));
}

} // namespace

int HandValue::Settle(const Position &p, SeatIndex winner) const {
    if (winner != me)
        return -kPayment * (p.myPayments + CountCards(p.hands[static_cast<std::size_t>(me)]));
    int othersLeft = 0;
    for (SeatIndex s = 0; s < kSeats; ++s)
        othersLeft += s == me ? 0 : CountCards(p.hands[static_cast<std::size_t>(s)]);
    return pot + kPayment * (p.othersPayments + othersLeft) + winBonus;
}

int PlayOut(Position p, SeatIndex next, const HandValue &value, const SeatLevels &levels, Random &random) {
    for (SeatIndex seat = next;; seat = NextSeat(seat)) {
        Cards &hand = p.hands[static_cast<std::size_t>(seat)];
        if (!(hand & Playable(p.down))) {
            p.myPayments += seat == value.me;
            p.othersPayments += seat != value.me;
            continue;
        }
        const CardIndex card = LevelCard(levels[static_cast<std::size_t>(seat)], hand, p.down, random);
        hand &= ~Bit(card);
        p.down |= Bit(card);
        if (hand == 0)
            return value.Settle(p, seat);
    }
}

SearchTree::SearchTree(const HandValue &value, bool ownChoicesOnly, double explore, const SeatLevels &levels)
    : value_(value), levels_(levels), ownChoicesOnly_(ownChoicesOnly), explore_(explore),
      // Rewards near 0 to 1 for the exploration bonus: a hand won is worth about 1.
      scale_(value.winBonus > 0 ? value.winBonus : 100) {
    levels_[static_cast<std::size_t>(value.me)] = 2;
    nodes_.reserve(4096);
    nodes_.push_back(Node{});
}

int SearchTree::Iterate(Position p, CardIndex rootCard, Random &random) {
    const SeatIndex me = value_.me;
    Cards &mine = p.hands[static_cast<std::size_t>(me)];
    std::array<int, kCardCount> path{};
    int length = 0;
    int node = 0;
    bool expanded = false;
    int result = 0;
    for (;;) {
        Cards legal = mine & Playable(p.down);
        // A point of choice passed only a few times follows Hard's choice, as the playouts do,
        // rather than a card at random: with many ways the others' turns can go, most points are
        // passed once or twice.
        if (node != 0 && nodes_[static_cast<std::size_t>(node)].visits++ < followHard_) {
            const HardTies ties = FindHardTies(mine, p.down);
            Cards hard = 0;
            for (int i = 0; i < ties.count; ++i)
                hard |= Bit(ties.cards[static_cast<std::size_t>(i)]);
            legal &= hard;
        }
        const int chosen = Choose(node, legal, node == 0 ? rootCard : -1, expanded, random);
        path[static_cast<std::size_t>(length++)] = chosen;
        const Cards bit = Bit(static_cast<CardIndex>(nodes_[static_cast<std::size_t>(chosen)].key));
        mine &= ~bit;
        p.down |= bit;
        if (mine == 0) {
            result = value_.Settle(p, me);
            break;
        }
        if (expanded) {
            result = PlayOut(p, NextSeat(me), value_, levels_, random);
            break;
        }
        // The others' turns and the Expert's forced ones, up to its next choice.
        std::uint64_t turns = 0;
        bool over = false;
        for (SeatIndex seat = NextSeat(me); !over; seat = NextSeat(seat)) {
            Cards &hand = p.hands[static_cast<std::size_t>(seat)];
            const Cards playable = hand & Playable(p.down);
            if (seat == me && CountCards(playable) >= 2)
                break;
            if (!playable) {
                p.myPayments += seat == me;
                p.othersPayments += seat != me;
                turns = Mix(turns, static_cast<std::uint64_t>(seat) * 64 + 63);
                continue;
            }
            const CardIndex card = seat == me ? std::countr_zero(playable) : LevelCard(levels_[static_cast<std::size_t>(seat)], hand, p.down, random);
            hand &= ~Bit(card);
            p.down |= Bit(card);
            turns = Mix(turns, static_cast<std::uint64_t>(seat) * 64 + static_cast<std::uint64_t>(card));
            if (hand == 0) {
                result = value_.Settle(p, seat);
                over = true;
            }
        }
        if (over)
            break;
        node = NextChoice(chosen, ownChoicesOnly_ ? 0 : turns);
    }
    const double reward = static_cast<double>(result) / scale_;
    for (int i = 0; i < length; ++i) {
        Node &n = nodes_[static_cast<std::size_t>(path[static_cast<std::size_t>(i)])];
        ++n.visits;
        n.total += reward;
    }
    return result;
}

// The card to lay at `node` among the `legal` ones: `forced` when it is a card, else a card not
// tried there yet (once a pass), else the best by UCB1. Every tried card this deal allows counts
// one more time it could have been chosen.
int SearchTree::Choose(int node, Cards legal, CardIndex forced, bool &expanded, Random &random) {
    int chosen = -1;
    Cards tried = 0;
    double bestScore = -1e300;
    for (int c = nodes_[static_cast<std::size_t>(node)].firstChild; c >= 0; c = nodes_[static_cast<std::size_t>(c)].nextSibling) {
        Node &child = nodes_[static_cast<std::size_t>(c)];
        const auto card = static_cast<CardIndex>(child.key);
        if (!(legal & Bit(card)))
            continue;
        tried |= Bit(card);
        ++child.available;
        if (IsCard(forced)) {
            chosen = card == forced ? c : chosen;
            continue;
        }
        const double score = child.total / child.visits +
                             explore_ * std::sqrt(Log(child.available) / child.visits);
        if (score > bestScore) {
            bestScore = score;
            chosen = c;
        }
    }
    const Cards untried = legal & ~tried;
    if (IsCard(forced) ? chosen < 0 : untried != 0) {
        const CardIndex card = IsCard(forced) ? forced
                                              : NthCard(untried, static_cast<int>(random.Below(static_cast<std::uint32_t>(CountCards(untried)))));
        chosen = AddChild(node, static_cast<std::uint64_t>(card));
        expanded = true;
    }
    return chosen;
}

CardIndex SearchTree::Best(bool byTotal) const {
    int best = -1;
    for (int c = nodes_[0].firstChild; c >= 0; c = nodes_[static_cast<std::size_t>(c)].nextSibling) {
        const Node &n = nodes_[static_cast<std::size_t>(c)];
        const Node *b = best < 0 ? nullptr : &nodes_[static_cast<std::size_t>(best)];
        const bool better = !b || (byTotal ? n.total > b->total
                                           : n.visits > b->visits || (n.visits == b->visits && n.total > b->total));
        best = better ? c : best;
    }
    return static_cast<CardIndex>(nodes_[static_cast<std::size_t>(best)].key);
}

// The point of choice under a card for one run of the turns in between, through a table of
// them all: a card may be followed by hundreds of different runs.
int SearchTree::NextChoice(int card, std::uint64_t turns) {
    if (2 * (used_ + 1) > static_cast<int>(table_.size()))
        Grow();
    std::uint64_t key = turns ^ (static_cast<std::uint64_t>(card) * 0x9E3779B97F4A7C15ull);
    key = (key ^ (key >> 30)) * 0xBF58476D1CE4E5B9ull;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
    // 0 marks an empty slot; two runs share a key only by a chance of one in 2^63.
    key = (key ^ (key >> 31)) | 1;
    const std::size_t mask = table_.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        if (table_[i].key == key)
            return table_[i].node;
        if (table_[i].key == 0) {
            table_[i] = Slot{key, AddChild(card, turns)};
            ++used_;
            return table_[i].node;
        }
    }
}

void SearchTree::Grow() {
    std::vector<Slot> old(table_.empty() ? 4096 : table_.size() * 2);
    old.swap(table_);
    const std::size_t mask = table_.size() - 1;
    for (const Slot &slot : old) {
        if (slot.key == 0)
            continue;
        std::size_t i = slot.key & mask;
        while (table_[i].key != 0)
            i = (i + 1) & mask;
        table_[i] = slot;
    }
}

int SearchTree::AddChild(int parent, std::uint64_t key) {
    Node n;
    n.key = key;
    n.available = 1;
    n.nextSibling = nodes_[static_cast<std::size_t>(parent)].firstChild;
    nodes_.push_back(n);
    const int index = static_cast<int>(nodes_.size()) - 1;
    nodes_[static_cast<std::size_t>(parent)].firstChild = index;
    return index;
}

} // namespace handsim
