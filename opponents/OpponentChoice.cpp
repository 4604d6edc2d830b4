#include "opponents/OpponentChoice.h"

#include "opponents/RandomNumber.h"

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

// The candidates in list order (the low list, then the high list) with a score each.
struct Scored {
    std::array<CardIndex, kMaxPlayCandidates> cards{};
    std::array<std::int16_t, kMaxPlayCandidates> scores{};
    std::size_t count = 0;
};

// The span scores. A Seven sits in both lists, so it is scored twice: once downward and once
// upward. Throws before anything else happens when the lists break the rule's limits.
Scored SpanScores(CardMask hand, const CardList &mvLowPlays, const CardList &mvHighPlays) {
    CheckCount(mvLowPlays.size() + mvHighPlays.size());
    Scored s;
    bool outOfRange = false;
    for (const CardIndex card : mvLowPlays) {
        outOfRange |= OutOfRange(card);
        s.cards[s.count] = card;
        s.scores[s.count++] = LowSpanScore(hand, card & 63);
    }
    for (const CardIndex card : mvHighPlays) {
        outOfRange |= OutOfRange(card);
        s.cards[s.count] = card;
        s.scores[s.count++] = HighSpanScore(hand, card & 63);
    }
    CheckRange(outOfRange);
    return s;
}

// The candidates that share the best score, in candidate order. The best score starts at 0 and
// no score is below it.
class TieList {
  public:
    explicit TieList(const Scored &s) {
        for (std::size_t i = 0; i < s.count; ++i)
            best_ = s.scores[i] > best_ ? s.scores[i] : best_;
        for (std::size_t i = 0; i < s.count; ++i) {
            cards_[count_] = s.cards[i];
            count_ += s.scores[i] == best_;
        }
    }

    std::int16_t Best() const { return best_; }

    // One of the cards at random when several tie, without a draw when one is left. A Seven that
    // ties with itself counts twice.
    CardIndex Choose() const {
        if (count_ == 1)
            return cards_[0];
        return cards_[static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(count_ - 1)))];
    }

  private:
    std::array<CardIndex, kMaxPlayCandidates> cards_{};
    std::size_t count_ = 0;
    std::int16_t best_ = 0;
};

// The engine's own candidates are cards the seat holds. The seat's lowest card of a candidate's
// suit is then at or below it and its highest at or above it, so each span ends on an end of the
// suit. The tie list is kept as the scores come, without a branch on them: the processor cannot
// guess the cards, and a wrong guess costs more than the few steps it would save.
class HeldTies {
  public:
    explicit HeldTies(CardMask hand) : hand_(hand) {}

    void OfferBelow(const CardIndex *cards, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const CardIndex card = cards[i];
            Offer(card, card - std::countr_zero(SuitOf(card) | (CardMask{1} << 63)));
        }
    }
    void OfferAbove(const CardIndex *cards, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const CardIndex card = cards[i];
            Offer(card, 63 - std::countl_zero(SuitOf(card) | 1) - card);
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
    CardMask SuitOf(CardIndex card) const { return hand_ & (kClubs << CardSuit(card)); }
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

CardIndex Chosen(CardIndex card, CardList &mvLowPlays, CardList &mvHighPlays) {
    mvLowPlays.clear();
    mvHighPlays.clear();
    return card;
}

CardIndex EasyCard(CardList &mvLowPlays, CardList &mvHighPlays) {
    const std::size_t nLowCount = mvLowPlays.size();
    CheckCount(nLowCount + mvHighPlays.size());
    bool outOfRange = false;
    for (const CardList *list : {&mvLowPlays, &mvHighPlays}) {
        for (const CardIndex card : *list)
            outOfRange |= OutOfRange(card);
    }
    CheckRange(outOfRange);
    const std::size_t last = nLowCount + mvHighPlays.size() - 1;
    const auto pick = static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(last)));
    const CardIndex card = pick < nLowCount ? mvLowPlays[pick] : mvHighPlays[pick - nLowCount];
    return Chosen(card, mvLowPlays, mvHighPlays);
}

CardIndex MediumCard(CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    const TieList ties(SpanScores(hand, mvLowPlays, mvHighPlays));
    return Chosen(ties.Choose(), mvLowPlays, mvHighPlays);
}

CardIndex HardCard(CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    Scored s = SpanScores(hand, mvLowPlays, mvHighPlays);
    if (s.count == 1)
        return Chosen(s.cards[0], mvLowPlays, mvHighPlays);

    const TieList bySpan(s);
    if (bySpan.Best() > 0)
        return Chosen(bySpan.Choose(), mvLowPlays, mvHighPlays);

    // No play reaches any of the seat's own cards, so every candidate tied at 0: keep back the
    // cards near the Seven, which open most for the others.
    for (std::size_t i = 0; i < s.count; ++i)
        s.scores[i] = RankScore(s.cards[i]);
    return Chosen(TieList(s).Choose(), mvLowPlays, mvHighPlays);
}

} // namespace

CardIndex GetBestEasyCard(const CardList & /*Cards*/, CardList &mvLowPlays, CardList &mvHighPlays) {
    return EasyCard(mvLowPlays, mvHighPlays);
}

CardIndex GetBestMediumCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays) {
    return MediumCard(HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex GetBestHardCard(const CardList &Cards, CardList &mvLowPlays, CardList &mvHighPlays) {
    return HardCard(HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex GetBestCard(std::int16_t giSkillLevel, std::uint64_t heldCards, CardList &mvLowPlays,
                      CardList &mvHighPlays) {
    // Bits above the last card are no cards.
    const CardMask hand = heldCards & ((CardMask{1} << kCardCount) - 1);
    switch (giSkillLevel) {
    case 1:
        return MediumCard(hand, mvLowPlays, mvHighPlays);
    case 2:
        return HardCard(hand, mvLowPlays, mvHighPlays);
    default:
        return EasyCard(mvLowPlays, mvHighPlays);
    }
}

CardIndex GetBestCard(std::int16_t giSkillLevel, const CardList &Cards, CardList &mvLowPlays,
                      CardList &mvHighPlays) {
    return GetBestCard(giSkillLevel, HandMask(Cards), mvLowPlays, mvHighPlays);
}

CardIndex ChooseCard(std::int16_t giSkillLevel, std::uint64_t heldCards, const PlayCandidates &candidates) {
    const CardMask hand = heldCards & ((CardMask{1} << kCardCount) - 1);
    switch (giSkillLevel) {
    case 1:
        return MediumHeld(hand, candidates);
    case 2:
        return HardHeld(hand, candidates);
    default:
        return EasyHeld(candidates);
    }
}
