#include "opponents/OpponentChoice.h"

#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

// These routines run for every card a computer seat plays, so they keep their working lists on
// the stack, test the hand through a bit mask instead of searching it, and score and gather the
// candidates without branching on the cards: each turn brings cards the processor cannot guess.

namespace {

// Bit n set: card n is held.
using CardMask = std::uint64_t;
static_assert(kCardCount <= 64, "a hand must fit in one mask");

constexpr CardMask kClubs = 0x1111111111111ull;

CardMask HandMask(const CardList &Cards) {
    CardMask mask = 0;
    for (const CardIndex card : Cards) {
        if (IsCard(card))
            mask |= CardMask{1} << card;
    }
    return mask;
}

// The lists come from the engine's own search; anything outside its limits is a fault of the
// caller, reported before a fixed-size working list could overflow or a card index a mask.
void CheckCount(std::size_t count) {
    if (count == 0)
        throw std::invalid_argument("no playable card to choose from");
    if (count > kMaxPlayCandidates)
        throw std::invalid_argument("more playable cards than the rule allows");
}
void CheckRange(bool outOfRange) {
    if (outOfRange)
        throw std::invalid_argument("playable card out of range");
}
bool OutOfRange(CardIndex card) {
    return static_cast<std::uint32_t>(card) >= static_cast<std::uint32_t>(kCardCount);
}

// How far the seat's own cards of the suit reach below a card it could play downward: the card
// minus the lowest held card of its suit at or below it (0 when that is the card itself). The
// card's own bit stands in when the seat holds none of them, which gives 0 as well.
std::int16_t LowSpanScore(CardMask hand, CardIndex card) {
    const CardMask self = CardMask{1} << card;
    const CardMask atOrBelow = (self << 1) - 1;
    const CardMask held = (hand & (kClubs << CardSuit(card)) & atOrBelow) | self;
    return static_cast<std::int16_t>(card - std::countr_zero(held));
}

// The same upward: the highest held card of the suit at or above the card, minus the card.
std::int16_t HighSpanScore(CardMask hand, CardIndex card) {
    const CardMask self = CardMask{1} << card;
    const CardMask atOrAbove = ~(self - 1);
    const CardMask held = (hand & (kClubs << CardSuit(card)) & atOrAbove) | self;
    return static_cast<std::int16_t>(63 - std::countl_zero(held) - card);
}

// Distance of the card's rank from the Seven: 6 for an Ace or King down to 0 for a Seven.
std::int16_t RankScore(CardIndex card) {
    const int fromSeven = CardRank(card) - 6;
    return static_cast<std::int16_t>(fromSeven < 0 ? -fromSeven : fromSeven);
}

// The candidates that share the best score, in candidate order; the best score starts at 0 and
// no score is below it. The list is kept as the scores come, without a branch on them: the
// processor cannot guess the cards, and a wrong guess costs more than the few steps it would save.
class HeldTies {
  public:
    explicit HeldTies(CardMask hand) : hand_(hand) {}

    void OfferBelow(const CardIndex *cards, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Offer(cards[i], LowSpanScore(hand_, cards[i]));
        }
    }
    void OfferAbove(const CardIndex *cards, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Offer(cards[i], HighSpanScore(hand_, cards[i]));
        }
    }
    void OfferByRank(const CardIndex *cards, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            Offer(cards[i], RankScore(cards[i]));
    }
    void Reset() {
        count_ = 0;
        best_ = 0;
    }

    int Best() const { return best_; }
    CardIndex Choose() const {
        if (count_ == 1)
            return cards_[0];
        return cards_[static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(count_ - 1)))];
    }

  private:
    // A better score starts the list again; an equal one joins it.
    void Offer(CardIndex card, int score) {
        const bool better = score > best_;
        count_ = better ? 0 : count_;
        best_ = better ? score : best_;
        cards_[count_] = card;
        count_ += score == best_;
    }

    CardMask hand_;
    std::array<CardIndex, 2 * PlayCandidates::kRoom> cards_;
    std::size_t count_ = 0;
    int best_ = 0;
};

CardIndex EasyHeld(const PlayCandidates &c) {
    const std::size_t last = c.nLowCount + c.nHighCount - 1;
    const auto pick = static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(last)));
    return pick < c.nLowCount ? c.low[pick] : c.high[pick - c.nLowCount];
}

CardIndex MediumHeld(CardMask hand, const PlayCandidates &c) {
    HeldTies ties(hand);
    ties.OfferBelow(c.low.data(), c.nLowCount);
    ties.OfferAbove(c.high.data(), c.nHighCount);
    return ties.Choose();
}

CardIndex HardHeld(CardMask hand, const PlayCandidates &c) {
    if (c.nLowCount + c.nHighCount == 1)
        return c.nLowCount == 1 ? c.low[0] : c.high[0];
    HeldTies ties(hand);
    ties.OfferBelow(c.low.data(), c.nLowCount);
    ties.OfferAbove(c.high.data(), c.nHighCount);
    if (ties.Best() > 0)
        return ties.Choose();
    // Every candidate tied at 0: score them again by their distance from the Seven.
    ties.Reset();
    ties.OfferByRank(c.low.data(), c.nLowCount);
    ties.OfferByRank(c.high.data(), c.nHighCount);
    return ties.Choose();
}

// The lists come from the engine's own search; anything outside its limits is a fault of the
// caller, reported before a candidate could index a mask, and the lists are left as they were.
PlayCandidates FromLists(const CardList &mvLowPlays, const CardList &mvHighPlays) {
    CheckCount(mvLowPlays.size() + mvHighPlays.size());
    bool outOfRange = false;
    for (const CardList *list : {&mvLowPlays, &mvHighPlays}) {
        for (const CardIndex card : *list)
            outOfRange |= OutOfRange(card);
    }
    CheckRange(outOfRange);
    PlayCandidates c;
    std::copy(mvLowPlays.begin(), mvLowPlays.end(), c.low.begin());
    std::copy(mvHighPlays.begin(), mvHighPlays.end(), c.high.begin());
    c.nLowCount = mvLowPlays.size();
    c.nHighCount = mvHighPlays.size();
    return c;
}

CardIndex FromListsChosen(std::int16_t giSkillLevel, CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    const CardIndex card = ChooseCard(giSkillLevel, hand, FromLists(mvLowPlays, mvHighPlays));
    mvLowPlays.clear();
    mvHighPlays.clear();
    return card;
}

} // namespace

CardIndex GetBestEasyCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays) {
    return FromListsChosen(0, HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex GetBestMediumCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays) {
    return FromListsChosen(1, HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex GetBestHardCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays) {
    return FromListsChosen(2, HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex GetBestCard(std::int16_t giSkillLevel, std::uint64_t heldCards, CardList &mvLowPlays,
                      CardList &mvHighPlays) {
    return FromListsChosen(giSkillLevel, heldCards, mvLowPlays, mvHighPlays);
}

CardIndex GetBestCard(std::int16_t giSkillLevel, const CardList &Cards, CardList &mvLowPlays,
                      CardList &mvHighPlays) {
    return FromListsChosen(giSkillLevel, HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex ChooseCard(std::int16_t giSkillLevel, std::uint64_t heldCards, const PlayCandidates &candidates,
                     const HandRecord *record) {
    // Bits above the last card are no cards.
    const CardMask hand = heldCards & ((CardMask{1} << kCardCount) - 1);
    switch (giSkillLevel) {
    case 1:
        return MediumHeld(hand, candidates);
    case 2:
        return HardHeld(hand, candidates);
    case 3:
        return record ? ExpertCard(hand, candidates, *record) : HardHeld(hand, candidates);
    default:
        return EasyHeld(candidates);
    }
}
