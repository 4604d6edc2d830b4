#include "engine/CardNames.h"

#include "engine/UiText.h"

#include <array>

namespace {
// The words of a card's name; the windows say them in the player's language.
constexpr std::array<const char*, 13> kRankNames{
    QT_TRANSLATE_NOOP("Cards", "Ace"),   QT_TRANSLATE_NOOP("Cards", "Two"),   QT_TRANSLATE_NOOP("Cards", "Three"),
    QT_TRANSLATE_NOOP("Cards", "Four"),  QT_TRANSLATE_NOOP("Cards", "Five"),  QT_TRANSLATE_NOOP("Cards", "Six"),
    QT_TRANSLATE_NOOP("Cards", "Seven"), QT_TRANSLATE_NOOP("Cards", "Eight"), QT_TRANSLATE_NOOP("Cards", "Nine"),
    QT_TRANSLATE_NOOP("Cards", "Ten"),   QT_TRANSLATE_NOOP("Cards", "Jack"),  QT_TRANSLATE_NOOP("Cards", "Queen"),
    QT_TRANSLATE_NOOP("Cards", "King")};
constexpr std::array<const char*, 4> kSuitNames{QT_TRANSLATE_NOOP("Cards", "Clubs"),
                                                QT_TRANSLATE_NOOP("Cards", "Diamonds"),
                                                QT_TRANSLATE_NOOP("Cards", "Hearts"),
                                                QT_TRANSLATE_NOOP("Cards", "Spades")};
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

const char* RankName(CardIndex nCard) { return IsCard(nCard) ? kRankNames[CardRank(nCard)] : ""; }

const char* SuitName(CardIndex nCard) { return IsCard(nCard) ? kSuitNames[CardSuit(nCard)] : ""; }

std::string GetRankText(CardIndex nCard) { return IsCard(nCard) ? kRankTexts[CardRank(nCard)] : ""; }

int GetCardLeft(CardIndex nCard) { return IsCard(nCard) ? kColumnLeft[CardSuit(nCard)] : 0; }

int GetCardTop(CardIndex nCard) { return IsCard(nCard) ? (12 - CardRank(nCard)) * kRowStep : 0; }
