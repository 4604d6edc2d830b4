/*
 * Forwards every TableView call to the host's window and, through the GuestLink, sends the guests
 * what happened. A deal counts as told once its hands are first drawn and its generation is
 * recorded in mToldDeal. Until then turns, plays and payments send nothing. mTurn follows the turn
 * markers so that a view sent later names the seat to move.
 */
#include "network/host/HostBroadcast.h"

#include "network/host/GameTable.h"

#include <charconv>

HostBroadcast::HostBroadcast(TableView& window) : mWindow(window) {}

void HostBroadcast::SetGame(const SevensGame* game)
{
    // Resetting to 0 makes any deal of the new game differ from the told one, so its first hand
    // drawing sends the views.
    mGame = game;
    mToldDeal = 0;
    mTurn = net::kNoSeat;
}

bool HostBroadcast::DealTold() const
{
    // A told generation of 0 never counts, so nothing goes out before the first deal is drawn.
    return mGame != nullptr && mToldDeal != 0 && mToldDeal == mGame->DealGeneration();
}

net::FullTable HostBroadcast::Table() const
{
    return mGame != nullptr ? net::TableOf(*mGame, mTurn) : net::FullTable{};
}

void HostBroadcast::SendAll(const net::HostMessage& message)
{
    if (mLink == nullptr) {
        return;
    }
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        mLink->Send(seat, message);
    }
}

void HostBroadcast::SendView(SeatIndex seat)
{
    if (mLink != nullptr && DealTold()) {
        mLink->Send(seat, net::BuildSeatView(Table(), seat));
    }
}

void HostBroadcast::DrawUserHand(const CardList& hand, int handX, int handY, int spacing)
{
    // The user's hand is drawn first once a deal (or a kept game) is on the table, before any
    // seat's turn: the moment every guest learns its new hand.
    if (mGame != nullptr && mToldDeal != mGame->DealGeneration()) {
        mToldDeal = mGame->DealGeneration();
        if (mLink != nullptr) {
            // One table is built, and each seat is sent only its own cut of it.
            const net::FullTable table = Table();
            for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
                mLink->Send(seat, net::BuildSeatView(table, seat));
            }
        }
    }
    mWindow.DrawUserHand(hand, handX, handY, spacing);
}

void HostBroadcast::SetTurnMarker(SeatIndex seat, bool theirTurn)
{
    if (theirTurn) {
        // The turn is remembered even before the deal is told, so the views sent at the first
        // drawing carry it.
        mTurn = seat;
        if (DealTold()) {
            SendAll(net::Turn{seat});
        }
    } else if (seat == mTurn) {
        // Hiding another seat's marker leaves the remembered turn alone.
        mTurn = net::kNoSeat;
    }
    mWindow.SetTurnMarker(seat, theirTurn);
}

void HostBroadcast::AnimatePlay(SeatIndex seat, CardIndex card)
{
    // The guests see the card at once rather than after the host's slide.
    if (DealTold()) {
        SendAll(net::Played{seat, card});
    }
    mWindow.AnimatePlay(seat, card);
}

void HostBroadcast::ShowLastPlay(SeatIndex seat, CardIndex card)
{
    // The other seats' cards went out as their slides began; the user's card has no slide and
    // goes out as the game records it.
    if (seat == kUserSeat && DealTold()) {
        SendAll(net::Played{seat, card});
    }
    mWindow.ShowLastPlay(seat, card);
}

void HostBroadcast::ShowPaidPot(SeatIndex seat)
{
    if (DealTold()) {
        const GameState& state = mGame->State();
        // The seat's money and the pot are read as the payment is shown, after the game has taken
        // it.
        SendAll(net::Paid{seat, state.miMoney[static_cast<std::size_t>(seat)], state.miPot});
    }
    mWindow.ShowPaidPot(seat);
}

void HostBroadcast::ResetSeatPanel(SeatIndex seat)
{
    if (seat == mTurn) {
        mTurn = net::kNoSeat;
    }
    mWindow.ResetSeatPanel(seat);
}

void HostBroadcast::ShowHandOver()
{
    if (mGame != nullptr) {
        const GameState& state = mGame->State();
        // The winner is the last seat with no cards left, or seat 0 when none has emptied its
        // hand.
        SeatIndex winner = 0;
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            if (state.miCardsLeft[static_cast<std::size_t>(seat)] == 0) {
                winner = seat;
            }
        }
        int pot = 0;
        // The hand's pot text is parsed; a text that does not parse sends 0.
        const std::string& collected = mGame->Globals().gsHandPot;
        std::from_chars(collected.data(), collected.data() + collected.size(), pot);
        SendAll(net::HandOver{winner, pot, net::MoneyHistoryOf(mGame->Globals())});
    }
    mWindow.ShowHandOver();
}

std::string HostBroadcast::ShowGameOver(const std::array<std::int16_t, 4>& money)
{
    if (mGame != nullptr) {
        // The game-over message and the link's end notice both go out before the window's dialog
        // can hold the host.
        SendAll(net::GameOver{net::MoneyHistoryOf(mGame->Globals())});
        if (mLink != nullptr) {
            mLink->GameEnded();
        }
    }
    return mWindow.ShowGameOver(money);
}
