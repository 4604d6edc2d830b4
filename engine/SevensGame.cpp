// The start of a hand and the drawing of the table and the user's hand.

#include "engine/SevensGame.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr std::array<const char*, 4> kHandTexts{" (1st Hand)", " (2nd Hand)", " (3rd Hand)", " (4th Hand)"};
}

SevensGame::SevensGame(MGlobal& globals, TableView& table, std::uint32_t shuffleSeed)
    : g(globals), mTable(table), mGenerator(shuffleSeed),
      mShuffle([this](CardList& cards) { ShuffleCards(cards, mGenerator); })
{
    m.mvCardsPlayed.reserve(kCardCount);
    m.mvUserPlayable.reserve(kCardCount);
}

void SevensGame::LoadDeck()
{
    m.mvDeck.resize(kCardCount);
    std::iota(m.mvDeck.begin(), m.mvDeck.end(), 0);
    mShuffle(m.mvDeck);
}

std::string SevensGame::HandCaption() const
{
    const int hand = std::clamp<int>(m.miHandNo, 0, kHandsPerGame - 1);
    return g.gsAppTitle + " - Level 1" + kHandTexts[hand];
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
    ++mDealGeneration;
    m.mbUserTurn = false;
    m.mbHandOver = false;
    m.mbSevenHeartsPlayed = false;
    mTable.ClearTable();
    m.miCardsPlayedCount = 0;
    m.mvCardsPlayed.clear();
    m.mPlayed.Clear();
    m.miSortedCount = 0;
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

    PlayCards();

    if (m.mbSevenHeartsPlayed) {
        RedrawTable();
        m.mbUserCanPlay = CanUserPlay();
    } else {
        // The user holds the Seven of Hearts and must open with it.
        m.mbUserCanPlay = true;
    }
    m.mbUserTurn = true;
    mTable.SetTurnMarker(kUserSeat, true);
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
    m.miHeld.fill(0);
    for (int i = 0; i < kCardCount; ++i) {
        const auto seat = static_cast<SeatIndex>(i % 4);
        m.Hand(seat)[i / 4] = m.mvDeck[i];
        m.miHeld[seat] |= std::uint64_t{1} << m.mvDeck[i];
    }
}

void SevensGame::TakeFromHand(SeatIndex seat, int position)
{
    CardList& hand = m.Hand(seat);
    m.miHeld[seat] &= ~(std::uint64_t{1} << hand[position]);
    RemoveCard(hand, position);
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
    // so only those few move into place.
    auto& played = m.mvCardsPlayed;
    for (auto next = played.begin() + static_cast<std::ptrdiff_t>(m.miSortedCount); next != played.end(); ++next) {
        const CardIndex card = *next;
        const auto place = std::upper_bound(played.begin(), next, card, std::greater<>());
        std::move_backward(place, next, next + 1);
        *place = card;
    }
    m.miSortedCount = played.size();
}

bool SevensGame::CanUserPlay()
{
    FindUserPlayable(m.miHeld[kUserSeat], m.mPlayed, m.mvUserPlayable);
    return !m.mvUserPlayable.empty();
}

void SevensGame::DrawUserHand()
{
    m.miCardSpacing = kCardSpacing;
    const int k = static_cast<int>(m.mvUserHand.size());
    const int centre = mTable.OuterWidthTwips() / 2;
    const int width = (k - 1) * m.miCardSpacing + kCardWidth;
    m.miHandX = static_cast<std::int16_t>(centre - width / 2);
    m.miHandY = kHandTop;
    mTable.DrawUserHand(m.mvUserHand, m.miHandX, m.miHandY, m.miCardSpacing);
}

void SevensGame::RedrawTable()
{
    SortCardsPlayed();
    mTable.ClearTable();
    mTable.DrawCardsPlayed(m.mvCardsPlayed);
    DrawUserHand();
}

void SevensGame::UpdateSeatCards(SeatIndex iSeat, CardIndex nCard)
{
    if (iSeat < 0 || iSeat >= kSeatCount) {
        return;
    }
    mTable.ShowLastPlay(iSeat, nCard);
    const auto before = m.miCardsLeft[iSeat];
    m.miCardsLeft[iSeat] = static_cast<std::int16_t>(before - 1);
    mTable.SetCardsLeft(iSeat, m.miCardsLeft[iSeat]);
    if (before == 1) {
        m.mbHandOver = true;
    }
}
