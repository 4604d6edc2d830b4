// A game kept between two turns, and a kept game put back on the table to play on from there.

#include "engine/SevensGame.h"

#include <sstream>

void SevensGame::UseExpertSeed(std::uint64_t seed)
{
    mExpertSeed = seed;
    mSeats.SetExpertSeed(seed);
}

void SevensGame::MarkCoached()
{
    if (m.mbCoached) {
        return;
    }
    m.mbCoached = true;
    if (m.mbUserTurn) {
        KeepNow(KeptGame::Next::User);
    }
}

void SevensGame::HighlightCard(CardIndex card)
{
    const int position = FindCard(m.mvUserHand, card);
    if (position >= 0) {
        m.miHighlight = position;
        ShowHighlight();
    }
}

KeptGame SevensGame::Keep(KeptGame::Next next) const
{
    KeptGame kept;
    kept.next = next;
    kept.userId = g.gUser.userid;
    kept.handNo = m.miHandNo;
    kept.hands = {m.mvLeftHand, m.mvTopHand, m.mvRightHand, m.mvUserHand};
    kept.deck = m.mvDeck;
    kept.played = m.mvCardsPlayed;
    kept.sevenHeartsPlayed = m.mbSevenHeartsPlayed;
    kept.turns = m.mvTurns;
    kept.money = m.miMoney;
    kept.cardsLeft = m.miCardsLeft;
    kept.pot = m.miPot;
    kept.moneyHistory = g.gsMoneyHistory;
    std::ostringstream shuffle;
    shuffle << mGenerator;
    kept.shuffleState = shuffle.str();
    kept.opponentsSeed = mSeats.OpponentsSeed();
    kept.expertSeed = mExpertSeed;
    kept.coached = m.mbCoached;
    return kept;
}

void SevensGame::ContinueGame(const KeptGame& kept)
{
    Guarded([&] {
        NextDeal();
        std::istringstream shuffle(kept.shuffleState);
        shuffle >> mGenerator;
        mSeats.SetOpponentsSeed(kept.opponentsSeed);
        UseExpertSeed(kept.expertSeed);

        m.mbUserTurn = false;
        m.mbHandOver = false;
        m.mbGameOver = false;
        m.miHighlight = -1;
        m.mbCoached = kept.coached;
        m.miHandNo = kept.handNo;
        m.mvDeck = kept.deck;
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            m.Hand(seat) = kept.hands[static_cast<std::size_t>(seat)];
            m.miHeld[static_cast<std::size_t>(seat)] = CardMask(m.Hand(seat));
        }
        m.mvCardsPlayed.clear();
        m.mPlayed.Clear();
        m.miSortedCount = 0;
        m.miCardsPlayedCount = 0;
        for (const CardIndex card : kept.played) {
            AddToCardsPlayed(card);
        }
        m.mbSevenHeartsPlayed = kept.sevenHeartsPlayed;
        m.mvTurns = kept.turns;
        m.miMoney = kept.money;
        m.miCardsLeft = kept.cardsLeft;
        m.miPot = kept.pot;
        g.gsMoneyHistory = kept.moneyHistory;

        // The table as the players last saw it: money, counts and each seat's last play.
        mTable.SetTablePicture();
        mTable.SetCaption(HandCaption());
        for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
            mTable.ResetSeatPanel(seat);
            mTable.SetCardsLeft(seat, m.miCardsLeft[static_cast<std::size_t>(seat)]);
        }
        for (const TurnRecord& turn : m.mvTurns) {
            if (turn.card == kPaidPot) {
                mTable.ShowPaidPot(turn.seat);
            } else {
                mTable.ShowLastPlay(turn.seat, turn.card);
            }
        }
        ShowMoney();
        mTable.SetPersistentDrawing(true);

        switch (kept.next) {
        case KeptGame::Next::NewHand:
            StartHand(false);
            return;
        case KeptGame::Next::User:
            RedrawTable();
            StartUserTurn();
            return;
        case KeptGame::Next::LeftSeat:
        case KeptGame::Next::TopSeat:
        case KeptGame::Next::RightSeat:
            RedrawTable();
            if (PlayCards(static_cast<SeatIndex>(kept.next))) {
                FinishCycle();
            }
            return;
        }
    });
}
