#include "opponents/OpponentChoice.h"

#include "opponents/RandomNumber.h"

#include <array>
#include <bit>
#include <stdexcept>

// These routines run for every card a computer seat plays, so they keep their working list on
// the stack and test the hand through a bit mask instead of searching it.

namespace {

// Bit n set: card n is held.
using CardMask = std::uint64_t;
static_assert(kCardCount <= 64, "a hand must fit in one mask");

constexpr CardMask SuitMask(int suit) {
    CardMask mask = 0;
    for (CardIndex card = suit; card < kCardCount; card += kRankStep)
        mask |= CardMask{1} << card;
    return mask;
}

constexpr std::array<CardMask, 4> kSuitMasks{SuitMask(0), SuitMask(1), SuitMask(2), SuitMask(3)};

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
void CheckCandidates(const CardList &mvLowPlays, const CardList &mvHighPlays) {
    const std::size_t count = mvLowPlays.size() + mvHighPlays.size();
    if (count == 0)
        throw std::invalid_argument("no playable card to choose from");
    if (count > kMaxPlayCandidates)
        throw std::invalid_argument("more playable cards than the rule allows");
    for (const CardList *list : {&mvLowPlays, &mvHighPlays}) {
        for (const CardIndex card : *list) {
            if (!IsCard(card))
                throw std::invalid_argument("playable card out of range");
        }
    }
}

// How far the seat's own cards of the suit reach below a card it could play downward: the card
// minus the lowest held card of its suit at or below it (0 when that is the card itself).
std::int16_t LowSpanScore(CardMask hand, CardIndex card) {
    const CardMask atOrBelow = (CardMask{2} << card) - 1;
    const CardMask held = hand & kSuitMasks[CardSuit(card)] & atOrBelow;
    return held == 0 ? std::int16_t{0} : static_cast<std::int16_t>(card - std::countr_zero(held));
}

// The same upward: the highest held card of the suit at or above the card, minus the card.
std::int16_t HighSpanScore(CardMask hand, CardIndex card) {
    const CardMask atOrAbove = ~((CardMask{1} << card) - 1);
    const CardMask held = hand & kSuitMasks[CardSuit(card)] & atOrAbove;
    return held == 0 ? std::int16_t{0} : static_cast<std::int16_t>(63 - std::countl_zero(held) - card);
}

// Distance of the card's rank from the Seven: 6 for an Ace or King down to 0 for a Seven.
std::int16_t RankScore(CardIndex card) {
    const int fromSeven = CardRank(card) - 6;
    return static_cast<std::int16_t>(fromSeven < 0 ? -fromSeven : fromSeven);
}

// The candidates that share the best score offered so far, in candidate order. The best score
// starts at 0 and no score is below it, so once every candidate has been offered this is the
// list of all candidates with the best score.
class TieList {
  public:
    void Offer(CardIndex card, std::int16_t score) {
        if (score > best_) {
            best_ = score;
            count_ = 0;
        }
        if (score == best_)
            cards_[count_++] = card;
    }

    std::int16_t Best() const { return best_; }
    std::size_t Count() const { return count_; }
    CardIndex operator[](std::size_t i) const { return cards_[i]; }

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

// A Seven sits in both lists, so it is scored twice: once downward and once upward.
TieList BestBySpan(CardMask hand, const CardList &mvLowPlays, const CardList &mvHighPlays) {
    TieList ties;
    for (const CardIndex card : mvLowPlays)
        ties.Offer(card, LowSpanScore(hand, card));
    for (const CardIndex card : mvHighPlays)
        ties.Offer(card, HighSpanScore(hand, card));
    return ties;
}

CardIndex Chosen(CardIndex card, CardList &mvLowPlays, CardList &mvHighPlays) {
    mvLowPlays.clear();
    mvHighPlays.clear();
    return card;
}

CardIndex EasyCard(CardList &mvLowPlays, CardList &mvHighPlays) {
    CheckCandidates(mvLowPlays, mvHighPlays);
    const std::size_t nLowCount = mvLowPlays.size();
    const std::size_t last = nLowCount + mvHighPlays.size() - 1;
    const auto pick = static_cast<std::size_t>(GetRandomNumber(0, static_cast<std::int32_t>(last)));
    const CardIndex card = pick < nLowCount ? mvLowPlays[pick] : mvHighPlays[pick - nLowCount];
    return Chosen(card, mvLowPlays, mvHighPlays);
}

CardIndex MediumCard(CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    CheckCandidates(mvLowPlays, mvHighPlays);
    const TieList ties = BestBySpan(hand, mvLowPlays, mvHighPlays);
    return Chosen(ties.Choose(), mvLowPlays, mvHighPlays);
}

CardIndex HardCard(CardMask hand, CardList &mvLowPlays, CardList &mvHighPlays) {
    CheckCandidates(mvLowPlays, mvHighPlays);
    if (mvLowPlays.size() + mvHighPlays.size() == 1)
        return Chosen(mvLowPlays.empty() ? mvHighPlays[0] : mvLowPlays[0], mvLowPlays, mvHighPlays);

    const TieList bySpan = BestBySpan(hand, mvLowPlays, mvHighPlays);
    if (bySpan.Best() > 0)
        return Chosen(bySpan.Choose(), mvLowPlays, mvHighPlays);

    // No play reaches any of the seat's own cards, so every candidate tied at 0: keep back the
    // cards near the Seven, which open most for the others.
    TieList byRank;
    for (std::size_t i = 0; i < bySpan.Count(); ++i)
        byRank.Offer(bySpan[i], RankScore(bySpan[i]));
    return Chosen(byRank.Choose(), mvLowPlays, mvHighPlays);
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
