// The start of a hand and the drawing of the table and the user's hand.

#include "engine/SevensGame.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <string_view>

namespace {
// The window's caption for each hand: %1 is the program's title.
constexpr std::array<const char*, 4> kHandCaptions{
    QT_TRANSLATE_NOOP("SevensGame", "%1 - Level 1 (1st Hand)"), QT_TRANSLATE_NOOP("SevensGame", "%1 - Level 1 (2nd Hand)"),
    QT_TRANSLATE_NOOP("SevensGame", "%1 - Level 1 (3rd Hand)"), QT_TRANSLATE_NOOP("SevensGame", "%1 - Level 1 (4th Hand)")};
}

SevensGame::SevensGame(MGlobal& globals, TableView& table, Seats& seats, std::uint32_t shuffleSeed)
    : g(globals), mTable(table), mSeats(seats), mGenerator(shuffleSeed),
      mShuffle([this](CardList& cards) { ShuffleCards(cards, mGenerator); })
{
    m.mvCardsPlayed.reserve(kCardCount);
    m.mvUserPlayable.reserve(kCardCount);
    m.mvTurns.reserve(4 * kCardCount);
}

void SevensGame::LoadDeck()
{
    m.mvDeck.resize(kCardCount);
    std::iota(m.mvDeck.begin(), m.mvDeck.end(), 0);
    mShuffle(m.mvDeck);
}

UiText SevensGame::HandCaption() const
{
    return CaptionForHand(g.gsAppTitle, m.miHandNo);
}

UiText SevensGame::CaptionForHand(const std::string& title, int handNo)
{
    const auto hand = static_cast<std::size_t>(std::clamp<int>(handNo, 0, kHandsPerGame - 1));
    return UiText("SevensGame", kHandCaptions[hand], {title});
}

void SevensGame::StartGame(bool bNewGame)
{
    Guarded([&] { StartHand(bNewGame); });
}

void SevensGame::NewGame()
{
    // A new game starts from its first hand with an empty history, like every other way into a
    // fresh game; otherwise the new game would inherit the old one's hand count.
    ResetGameProgress();
    mTable.SetCaption(HandCaption());
    StartGame(true);
}

void SevensGame::StartHand(bool bNewGame)
{
    NextDeal();
    if (bNewGame) {
        m.mbCoached = false;
    }
    m.mbUserTurn = false;
    m.mbHandOver = false;
    m.mbSevenHeartsPlayed = false;
    mTable.ClearTable();
    m.miCardsPlayedCount = 0;
    m.mvCardsPlayed.clear();
    m.mPlayed.Clear();
    m.miSortedCount = 0;
    m.mvTurns.clear();
    InitializeDisplay(bNewGame);
    InitializeCardArrays();
    PlayersAnte();
    if (m.mvDeck.size() != static_cast<std::size_t>(kCardCount)) {
        LoadDeck();
    }
    mShuffle(m.mvDeck);
    DealCards();
    SortCardList(m.mvUserHand);
    SortIntoSuits(m.mvUserHand);
    DrawUserHand();

    if (PlayCards()) {
        StartUserTurn();
    }
}

void SevensGame::InitializeDisplay(bool bNewGame)
{
    if (bNewGame) {
        m.miMoney.fill(kStartMoney);
        m.miPot = 0;
        ShowMoney();
    }
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mTable.ResetSeatPanel(seat);
        m.miCardsLeft[seat] = 13;
        mTable.SetCardsLeft(seat, 13);
    }
}

void SevensGame::InitializeCardArrays()
{
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        m.Hand(seat).assign(13, 0);
    }
}

void SevensGame::PlayersAnte()
{
    // Taken without a check: a seat with less than the ante goes below zero, which ends the game
    // at the end of this hand.
    for (auto& money : m.miMoney) {
        money = static_cast<std::int16_t>(money - kAnte);
    }
    m.miPot = static_cast<std::int16_t>(m.miPot + kAnte * kSeatCount);
    ShowMoney();
}

void SevensGame::DealCards()
{
    // Deck position i goes to seat i % 4, slot i / 4.
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        CardIndex* const hand = m.Hand(seat).data();
        std::uint64_t held = 0;
        for (int slot = 0; slot < 13; ++slot) {
            const CardIndex card = m.mvDeck[static_cast<std::size_t>(slot * 4 + seat)];
            hand[slot] = card;
            held |= std::uint64_t{1} << card;
        }
        m.miHeld[seat] = held;
    }
}

void SevensGame::TakeFromHand(SeatIndex seat, int position)
{
    CardList& hand = m.Hand(seat);
    m.miHeld[seat] &= ~(std::uint64_t{1} << hand[position]);
    RemoveCard(hand, position);
}

void SevensGame::TakeCardFromHand(SeatIndex seat, CardIndex card)
{
    // RemoveCard at the card's first place, found and closed up in one pass: every card from
    // that place on moves down by one. A one-card hand keeps its card, as RemoveCard does.
    CardList& hand = m.Hand(seat);
    const std::size_t last = hand.size() - 1;
    if (hand.size() <= 1) {
        m.miHeld[seat] &= hand.empty() || hand[0] != card ? ~std::uint64_t{0} : ~(std::uint64_t{1} << card);
        return;
    }
    CardIndex* const cards = hand.data();
    bool found = false;
    for (std::size_t i = 0; i < last; ++i) {
        found |= cards[i] == card;
        cards[i] = found ? cards[i + 1] : cards[i];
    }
    if (found || cards[last] == card) {
        hand.pop_back();
        m.miHeld[seat] &= ~(std::uint64_t{1} << card);
    }
}

void SevensGame::ShowMoney()
{
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        mTable.SetMoney(seat, m.miMoney[seat]);
    }
    mTable.SetPot(m.miPot);
}

void SevensGame::AddToCardsPlayed(CardIndex nCard)
{
    m.mvCardsPlayed.push_back(nCard);
    m.mPlayed.Add(nCard);
    ++m.miCardsPlayedCount;
}

void SevensGame::SortCardsPlayed()
{
    // Highest card first. The list is already in order up to the cards laid since the last sort,
    // so only those few move into place: each goes behind the cards above it, which the table's
    // set of bits counts at once.
    auto& played = m.mvCardsPlayed;
    const std::size_t count = played.size();
    const std::size_t sorted = std::min(m.miSortedCount, count);
    std::uint64_t laid = 0;
    bool cards = true;
    for (std::size_t i = sorted; i < count; ++i) {
        cards &= IsCard(played[i]);
        laid |= std::uint64_t{1} << (played[i] & 63);
    }
    std::uint64_t inOrder = m.mPlayed.Bits() & ~laid;
    if (!cards || static_cast<std::size_t>(playrule::CountCards(inOrder)) != sorted) {
        // The ordered part is not a set of distinct cards: place each new card by searching.
        for (auto next = played.begin() + static_cast<std::ptrdiff_t>(sorted); next != played.end(); ++next) {
            const CardIndex card = *next;
            const auto place = std::upper_bound(played.begin(), next, card, std::greater<>());
            std::move_backward(place, next, next + 1);
            *place = card;
        }
        m.miSortedCount = count;
        return;
    }
    CardIndex* const table = played.data();
    for (std::size_t i = sorted; i < count; ++i) {
        const CardIndex card = table[i];
        const auto place = static_cast<std::size_t>(playrule::CountCards(inOrder >> card >> 1));
        for (std::size_t k = i; k > place; --k) {
            table[k] = table[k - 1];
        }
        table[place] = card;
        inOrder |= std::uint64_t{1} << card;
    }
    m.miSortedCount = count;
}

bool SevensGame::CanUserPlay()
{
    FindUserPlayable(m.miHeld[kUserSeat], m.mPlayed, m.mvUserPlayable);
    return !m.mvUserPlayable.empty();
}

void SevensGame::DrawUserHand()
{
    const hand::Layout layout = hand::Centred(static_cast<int>(m.mvUserHand.size()), mTable.OuterWidthTwips());
    m.miHandX = layout.x;
    m.miHandY = layout.y;
    m.miCardSpacing = layout.spacing;
    mTable.DrawUserHand(m.mvUserHand, m.miHandX, m.miHandY, m.miCardSpacing);
    ShowHighlight();
}

void SevensGame::RedrawTable()
{
    SortCardsPlayed();
    mTable.ClearTable();
    mTable.DrawCardsPlayed(m.mvCardsPlayed);
    DrawUserHand();
}

void SevensGame::RedrawCards()
{
    if (m.mbUserTurn) {
        RedrawTable();
    }
}

void SevensGame::UpdateSeatCards(SeatIndex iSeat, CardIndex nCard)
{
    if (iSeat < 0 || iSeat >= kSeatCount) {
        return;
    }
    m.mvTurns.push_back(TurnRecord{iSeat, nCard});
    mTable.ShowLastPlay(iSeat, nCard);
    const auto before = m.miCardsLeft[iSeat];
    m.miCardsLeft[iSeat] = static_cast<std::int16_t>(before - 1);
    mTable.SetCardsLeft(iSeat, m.miCardsLeft[iSeat]);
    if (before == 1) {
        m.mbHandOver = true;
    }
}
