#include "opponents/ExpertChoice.h"

#include "opponents/HandSimulation.h"

#include <algorithm>
#include <array>

using namespace handsim;

namespace {

ExpertTuning gTuning;
std::uint64_t gExpertSeed = 0x5EED5EED5EED5EEDull;

constexpr int kSeats = kSeatCount;
constexpr int kAnte = 5;

SeatIndex NextSeat(SeatIndex seat) { return static_cast<SeatIndex>((seat + 1) & 3); }

// What the record tells every seat: the table, each seat's count of cards, the cards each seat
// cannot hold, and the pot.
struct Knowledge {
    Cards down = 0;
    std::array<int, kSeats> left{13, 13, 13, 13};
    std::array<Cards, kSeats> excluded{};
    int pot = kAnte * kSeats;
};

Knowledge Read(const HandRecord &record) {
    Knowledge k;
    for (std::size_t i = 0; i < record.count; ++i) {
        const TurnRecord &turn = record.turns[i];
        const auto seat = static_cast<std::size_t>(turn.seat & 3);
        if (turn.card == kPaidPot) {
            // A seat pays only when it holds none of the cards that could be laid just then.
            k.excluded[seat] |= Playable(k.down);
            k.pot += kPayment;
        } else if (IsCard(turn.card)) {
            k.down |= Bit(turn.card);
            --k.left[seat];
        }
    }
    return k;
}

// Deals the cards this seat has not seen to the other seats, each getting as many as it holds and
// none that it cannot hold. The most constrained cards go first, each to a seat at random weighted
// by the room it has left; a deal that runs into a dead end starts again, and after a few dead
// ends the exclusions are dropped rather than stall the move.
bool DealUnseen(const Knowledge &k, SeatIndex me, Cards mine, Random &random, std::array<Cards, kSeats> &hands) {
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
            if (std::popcount(static_cast<unsigned>(mask)) == seats || (seats == 3 && mask == 0)) {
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
            return true;
    }
    return false;
}

// Plays the hand to its end from `next`'s turn, every seat choosing as Hard does, and returns
// what the hand brings `me` from here on: the pot and the others' cards when it goes out first,
// otherwise what it pays for passing and for the cards it is left with.
int PlayOut(std::array<Cards, kSeats> hands, Cards down, SeatIndex next, SeatIndex me, int pot, Random &random) {
    int myPayments = 0;
    int othersPayments = 0;
    for (SeatIndex seat = next;; seat = NextSeat(seat)) {
        Cards &hand = hands[static_cast<std::size_t>(seat)];
        if (!(hand & Playable(down))) {
            myPayments += seat == me;
            othersPayments += seat != me;
            continue;
        }
        const CardIndex card = HardCard(hand, down, random);
        hand &= ~Bit(card);
        down |= Bit(card);
        if (hand == 0) {
            if (seat == me) {
                int othersLeft = 0;
                for (SeatIndex s = 0; s < kSeats; ++s)
                    othersLeft += s == me ? 0 : std::popcount(hands[static_cast<std::size_t>(s)]);
                return pot + kPayment * (othersPayments + othersLeft);
            }
            return -kPayment * (myPayments + std::popcount(hands[static_cast<std::size_t>(me)]));
        }
    }
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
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
    if (std::popcount(legal) <= 1)
        return legal ? std::countr_zero(legal) : (candidates.nLowCount ? candidates.low[0] : candidates.high[0]);

    const SeatIndex me = static_cast<SeatIndex>(record.seat & 3);
    const Knowledge k = Read(record);

    std::uint64_t seed = Mix(gExpertSeed, mine);
    for (std::size_t i = 0; i < record.count; ++i)
        seed = Mix(seed, static_cast<std::uint64_t>(record.turns[i].seat) * 64 + static_cast<std::uint64_t>(record.turns[i].card + 1));
    Random random(seed);

    std::array<CardIndex, 8> moves{};
    int moveCount = 0;
    for (Cards rest = legal; rest && moveCount < 8; rest &= rest - 1)
        moves[static_cast<std::size_t>(moveCount++)] = std::countr_zero(rest);
    std::array<long, 8> total{};

    const int deals = std::max(1, gTuning.playouts / moveCount);
    std::array<Cards, kSeats> hands{};
    for (int d = 0; d < deals; ++d) {
        DealUnseen(k, me, mine, random, hands);
        const std::uint64_t playoutSeed = random.Next();
        for (int m = 0; m < moveCount; ++m) {
            const CardIndex card = moves[static_cast<std::size_t>(m)];
            std::array<Cards, kSeats> after = hands;
            after[static_cast<std::size_t>(me)] &= ~Bit(card);
            Random playout(playoutSeed);
            int value = 0;
            if (after[static_cast<std::size_t>(me)] == 0) {
                int othersLeft = 0;
                for (SeatIndex s = 0; s < kSeats; ++s)
                    othersLeft += s == me ? 0 : std::popcount(after[static_cast<std::size_t>(s)]);
                value = k.pot + kPayment * othersLeft;
            } else {
                value = PlayOut(after, k.down | Bit(card), NextSeat(me), me, k.pot, playout);
            }
            total[static_cast<std::size_t>(m)] += value;
        }
    }
    int best = 0;
    for (int m = 1; m < moveCount; ++m)
        best = total[static_cast<std::size_t>(m)] > total[static_cast<std::size_t>(best)] ? m : best;
    return moves[static_cast<std::size_t>(best)];
}
