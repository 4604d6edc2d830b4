#include "engine/CardNames.h"

#include <array>

namespace {
constexpr std::array<const char*, 13> kRankNames{"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                                 "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
constexpr std::array<const char*, 4> kSuitNames{"Clubs", "Diamonds", "Hearts", "Spades"};
constexpr std::array<const char*, 13> kRankTexts{"A", "2", "3", "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};
constexpr std::array<int, 4> kColumnLeft{2160, 3600, 6480, 5040};
constexpr int kRowStep = 260;

// The suit and rank parts are looked up independently, as the card numbering allows: 52 has a
// suit (52 % 4 = 0) but no rank.
bool RankInRange(CardIndex c) { return c >= 0 && CardRank(c) < 13; }
bool SuitInRange(CardIndex c) { return c >= 0; }
} // namespace

std::string GetCardName(CardIndex nCard)
{
    std::string name = RankInRange(nCard) ? kRankNames[CardRank(nCard)] : "";
    name += " of ";
    if (SuitInRange(nCard)) {
        name += kSuitNames[CardSuit(nCard)];
    }
    return name;
}

std::string GetRankText(CardIndex nCard) { return IsCard(nCard) ? kRankTexts[CardRank(nCard)] : ""; }

int GetCardLeft(CardIndex nCard) { return IsCard(nCard) ? kColumnLeft[CardSuit(nCard)] : 0; }

int GetCardTop(CardIndex nCard) { return IsCard(nCard) ? (12 - CardRank(nCard)) * kRowStep : 0; }
