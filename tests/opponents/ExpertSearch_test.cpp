// The Expert's search tree on one known deal, where one card wins the hand for sure and the
// other loses it: the tree must find the winner whether it chooses the root's card itself or
// tries every card on the deal, and whether or not it tells the others' turns apart.

#include "opponents/ExpertSearch.h"

#include <gtest/gtest.h>

using namespace handsim;

namespace {

constexpr CardIndex Card(int rank, int suit) { return static_cast<CardIndex>(rank * 4 + suit); }
constexpr int kDiamonds = 1;
constexpr int kHearts = 2;
constexpr int kSpades = 3;

// All four Sevens are down. The user holds the Six of Hearts and the Eight of Spades; the left
// seat, next to play, holds only the Five of Hearts. Laying the Six lets the left seat go out at
// once; laying the Eight leaves every other seat without a card to lay, and the Six goes out.
Position SureWinPosition() {
    Position p;
    p.down = kSevens;
    p.hands[kUserSeat] = Bit(Card(5, kHearts)) | Bit(Card(7, kSpades));
    p.hands[kLeftSeat] = Bit(Card(4, kHearts));
    p.hands[kTopSeat] = Bit(Card(0, 0)) | Bit(Card(1, 0)) | Bit(Card(12, kDiamonds));
    p.hands[kRightSeat] = Bit(Card(0, kDiamonds)) | Bit(Card(1, kDiamonds)) | Bit(Card(12, kSpades));
    return p;
}

} // namespace

TEST(ExpertSearchTest, FindsTheCardThatWinsForSure) {
    const struct {
        bool everyRootCard;
        bool ownChoicesOnly;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    const HandValue value{kUserSeat, 20, 10000};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "every root card " << c.everyRootCard << ", own choices only " << c.ownChoicesOnly);
        SearchTree tree(value, c.ownChoicesOnly, 0.7);
        Random random(7);
        for (int i = 0; i < 50; ++i) {
            if (c.everyRootCard) {
                tree.Iterate(SureWinPosition(), Card(5, kHearts), random);
                tree.Iterate(SureWinPosition(), Card(7, kSpades), random);
            } else {
                tree.Iterate(SureWinPosition(), -1, random);
            }
        }
        EXPECT_EQ(tree.Best(c.everyRootCard), Card(7, kSpades));
    }
}

// What a hand's end brings: the pot, the others' payments and cards, and the bonus to the seat
// that goes out; its payments and its cards left to any other.
TEST(ExpertSearchTest, SettlesTheHandForTheSeat) {
    Position p;
    p.hands[kUserSeat] = Bit(3) | Bit(9);
    p.hands[kTopSeat] = Bit(1);
    p.myPayments = 2;
    p.othersPayments = 3;
    const HandValue value{kUserSeat, 20, 1000};
    EXPECT_EQ(value.Settle(p, kLeftSeat), -5 * (2 + 2));
    p.hands[kUserSeat] = 0;
    EXPECT_EQ(value.Settle(p, kUserSeat), 20 + 5 * (3 + 1) + 1000);
}
