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

// The engine's lists hold at most one card of each suit (the card next to the run, or the Seven
// of a suit not yet open), so each fits four places. The usual turn scores eight fixed places, a
// list's unused places scored below any real score, and gathers the ties, without a branch on
// the cards.
constexpr std::size_t kSlotsPerList = 4;

struct Slots {
    std::array<CardIndex, 2 * kSlotsPerList> cards{};
    std::array<std::int16_t, 2 * kSlotsPerList> scores{};
};

// Scores four places of a list whose places may all be read: a used place gets its span score,
// an unused one -1.
template <typename Span>
void ScoreSlots(CardMask hand, const CardIndex *cards, std::size_t count, Slots &s, std::size_t first, Span span) {
    for (std::size_t i = 0; i < kSlotsPerList; ++i) {
        const CardIndex card = cards[i] & 63;
        const int unused = -static_cast<int>(i >= count);
        s.cards[first + i] = card;
        s.scores[first + i] = static_cast<std::int16_t>(span(hand, card) | unused);
    }
}

Slots SlotSpanScores(CardMask hand, const PlayCandidates &c) {
    Slots s;
    ScoreSlots(hand, c.low.data(), c.nLowCount, s, 0, LowSpanScore);
    ScoreSlots(hand, c.high.data(), c.nHighCount, s, kSlotsPerList, HighSpanScore);
    return s;
}

// The best score among the places, and the cards that have it in place order.
struct SlotTies {
    std::array<CardIndex, 2 * kSlotsPerList> cards{};
    std::size_t count = 0;
    std::int16_t best = 0;

    explicit SlotTies(const Slots &s) {
        for (const std::int16_t score : s.scores)
            best = score > best ? score : best;
        for (std::size_t i = 0; i < s.cards.size(); ++i) {
            cards[count] = s.cards[i];
            count += s.scores[i] == best;
        }
    }
    CardIndex Choose() const {
        if (count == 1)
            return cards[0];
        return cards[static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(count - 1)))];
    }
};

CardIndex EasyInSlots(const PlayCandidates &c) {
    const std::size_t last = c.nLowCount + c.nHighCount - 1;
    const auto pick = static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(last)));
    return pick < c.nLowCount ? c.low[pick] : c.high[pick - c.nLowCount];
}

CardIndex MediumInSlots(CardMask hand, const PlayCandidates &c) {
    return SlotTies(SlotSpanScores(hand, c)).Choose();
}

CardIndex HardInSlots(CardMask hand, const PlayCandidates &c) {
    if (c.nLowCount + c.nHighCount == 1)
        return c.nLowCount == 1 ? c.low[0] : c.high[0];

    Slots s = SlotSpanScores(hand, c);
    const SlotTies bySpan(s);
    if (bySpan.best > 0)
        return bySpan.Choose();

    // Every candidate tied at 0: score them again by their distance from the Seven.
    for (std::size_t i = 0; i < s.cards.size(); ++i)
        s.scores[i] = static_cast<std::int16_t>(RankScore(s.cards[i]) | (s.scores[i] >> 15));
    return SlotTies(s).Choose();
}

CardIndex ChooseInSlots(std::int16_t giSkillLevel, CardMask hand, const PlayCandidates &c) {
    switch (giSkillLevel) {
    case 1:
        return MediumInSlots(hand, c);
    case 2:
        return HardInSlots(hand, c);
    default:
        return EasyInSlots(c);
    }
}

// The lists copied into the fixed places, when each fits them; checked as the routines promise.
bool CopyToSlots(const CardList &mvLowPlays, const CardList &mvHighPlays, PlayCandidates &c) {
    CheckCount(mvLowPlays.size() + mvHighPlays.size());
    if (mvLowPlays.size() > kSlotsPerList || mvHighPlays.size() > kSlotsPerList)
        return false;
    bool outOfRange = false;
    c.low.fill(0);
    c.high.fill(0);
    for (std::size_t i = 0; i < mvLowPlays.size(); ++i) {
        outOfRange |= OutOfRange(mvLowPlays[i]);
        c.low[i] = mvLowPlays[i];
    }
    for (std::size_t i = 0; i < mvHighPlays.size(); ++i) {
        outOfRange |= OutOfRange(mvHighPlays[i]);
        c.high[i] = mvHighPlays[i];
    }
    CheckRange(outOfRange);
    c.nLowCount = mvLowPlays.size();
    c.nHighCount = mvHighPlays.size();
    return true;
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
    PlayCandidates c;
    if (CopyToSlots(mvLowPlays, mvHighPlays, c))
        return Chosen(MediumInSlots(hand, c), mvLowPlays, mvHighPlays);
    const TieList ties(SpanScores(hand, mvLowPlays, mvHighPlays));
    return Chosen(ties.Choose(), mvLowPlays, mvHighPlays);
}

CardIndex HardCard(CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    PlayCandidates c;
    if (CopyToSlots(mvLowPlays, mvHighPlays, c))
        return Chosen(HardInSlots(hand, c), mvLowPlays, mvHighPlays);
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
    return ChooseInSlots(giSkillLevel, heldCards & ((CardMask{1} << kCardCount) - 1), candidates);
}
