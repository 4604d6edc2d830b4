#pragma once
// The Expert's search through the rest of a hand: a tree of the points where it chooses a card,
// grown one deal of the unseen cards at a time. Each pass follows one deal: at its own choices
// the Expert takes the card with the best record so far, with a bonus for cards tried less often
// among those this deal lets it lay (UCB1 over the times each card could be laid); the others
// lay what their level would lay in that deal (Hard's card for a seat of unknown level). A card
// not tried yet at a point is tried, and the rest of the hand is played out with every other seat
// choosing as its level does and the Expert as Hard does. The Expert's later choices thus
// learn from the deals that pass the same way, instead of following Hard's.
//
// Under each card the tree keeps a separate point of choice for each way the others' turns went
// until the Expert chooses again, as the Expert would tell them apart at the table; or one point
// for them all, when it follows only its own choices.

#include "engine/HandRecord.h"
#include "opponents/HandSimulation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace handsim {

constexpr int kSeats = kSeatCount;

// The seats' hands and the table part way through a hand the Expert plays in its head, and
// the turns paid since the move began: the Expert's own, and the others' (which go to the pot).
struct Position {
    std::array<Cards, kSeats> hands{};
    Cards down = 0;
    int myPayments = 0;
    int othersPayments = 0;
};

// What a hand's end brings one seat, from the move on: the pot, the others' payments and their
// cards left, and the bonus, when it goes out first; otherwise its payments and its cards left.
struct HandValue {
    SeatIndex me = 0;
    int pot = 0;
    int winBonus = 0;
    int Settle(const Position &p, SeatIndex winner) const;
};

// Every seat choosing as Hard does.
inline constexpr SeatLevels kHardLevels{2, 2, 2, 2};

// Plays the hand to its end from `next`'s turn, each seat choosing as its level in `levels` does
// (LevelCard).
int PlayOut(Position p, SeatIndex next, const HandValue &value, const SeatLevels &levels, Random &random);

class SearchTree {
  public:
    // For the seat of `value`, whose turn it is, with at least one card it can lay; the other
    // seats choose as their `levels` do, every one as Hard unless told.
    SearchTree(const HandValue &value, bool ownChoicesOnly, double explore, const SeatLevels &levels = kHardLevels);

    // Points of choice below the root follow Hard's card for their first `visits` passes.
    void FollowHardFirst(int visits) { followHard_ = visits; }

    // One pass down the tree with one deal (`p`, the table as it is now), then a playout, and
    // the result carried back up, and returned. At the root the card is `rootCard` when it is a
    // card.
    int Iterate(Position p, CardIndex rootCard, Random &random);

    // The root's card tried most often, the better total between two tried as often; or the
    // best total, when every card was tried on every deal.
    CardIndex Best(bool byTotal) const;

  private:
    // A card the Expert laid, with its record, or a point where it chooses again, keyed by
    // the run of turns that led there. The children of a node are a list through the pool.
    struct Node {
        std::uint64_t key = 0;
        int firstChild = -1;
        int nextSibling = -1;
        int visits = 0;
        int available = 0;
        double total = 0;
    };
    struct Slot {
        std::uint64_t key = 0;
        int node = -1;
    };

    int Choose(int node, Cards legal, CardIndex rootCard, bool &expanded, Random &random);
    int NextChoice(int card, std::uint64_t turns);
    void Grow();
    int AddChild(int parent, std::uint64_t key);

    std::vector<Node> nodes_;
    std::vector<Slot> table_; // the points of choice, by card and run of turns
    int used_ = 0;
    HandValue value_;
    SeatLevels levels_; // the Expert's own is Hard's, for its playouts
    bool ownChoicesOnly_;
    double explore_;
    double scale_;
    int followHard_ = 0;
};

} // namespace handsim
