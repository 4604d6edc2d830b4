// The user's turn: a click on a card of the hand plays it, the pot button pays the pot, and a
// move the rule forbids brings a hint instead. An allowed move goes through SubmitMove, as every
// seat's late answer does.

#include "engine/SevensGame.h"

#include "engine/CardNames.h"

void SevensGame::Form_MouseDown(float x, float y)
{
    m.miMouseX = x;
    m.miMouseY = y;
}

int SevensGame::HitCard() const
{
    return hand::CardAt(hand::Layout{m.miHandX, m.miHandY, m.miCardSpacing}, static_cast<int>(m.mvUserHand.size()),
                        m.miMouseX, m.miMouseY);
}

void SevensGame::ShowHint(const std::string& code, const std::string& cue)
{
    g.gsMessageCode = code;
    Await([&] { mTable.ShowMessage(cue); });
}

bool SevensGame::CanPlayNow(CardIndex card) const
{
    if (!m.mbUserTurn || !m.mbUserCanPlay || !HoldsCard(m.mvUserHand, card)) {
        return false;
    }
    return m.mbSevenHeartsPlayed ? HoldsCard(m.mvUserPlayable, card) : card == kSevenOfHearts;
}

void SevensGame::Form_Click()
{
    Guarded([&] {
        if (!m.mbUserTurn) {
            return;
        }
        const int position = HitCard();
        if (position < 0) {
            return;
        }
        if (!m.mbUserCanPlay) {
            ShowHint("NOCARD", "WRONGCRD");
            return;
        }
        const CardIndex card = m.mvUserHand[position];
        if (!CanPlayNow(card)) {
            ShowHint("WRONGCRD", "WRONGCRD");
            return;
        }
        SubmitMove(kUserSeat, Move::Lay(card));
    });
}

void SevensGame::LayUserCard(int position)
{
    const CardIndex card = m.mvUserHand[position];
    // The rule allowed the card: with it the Seven of Hearts is down, if it was not yet.
    m.mbSevenHeartsPlayed = true;

    // The card reaches the table before its sound plays, so the player sees it land at once.
    m.mbUserTurn = false;
    UpdateSeatCards(kUserSeat, card);
    AddToCardsPlayed(card);
    TakeFromHand(kUserSeat, position);
    SortCardsPlayed();
    mTable.ClearTable();
    mTable.DrawCardsPlayed(m.mvCardsPlayed);
    if (!m.mbHandOver) {
        DrawUserHand();
        mTable.SetTurnMarker(kUserSeat, false);
        // The card is laid: a close from now on comes back to the left seat's turn.
        KeepNow(KeptGame::Next::LeftSeat);
    }
    // The user's last card settles the hand at once, so that a close during its sound
    // keeps the settled hand, never the card still in hand.
    const bool gameEnds = m.mbHandOver && SettleUserHand();
    Await([&] { mTable.PlaySoundCue("PLAYCARD"); });

    if (!m.mbHandOver) {
        if (PlayCards()) {
            FinishCycle();
        }
        return;
    }
    if (gameEnds) {
        EndOfGame();
    } else {
        Await([&] { mTable.ShowHandOver(); });
        mTable.SetCaption(HandCaption());
        StartHand(false);
    }
}

void SevensGame::cmdUser_Click()
{
    Guarded([&] {
        if (!m.mbUserTurn) {
            return;
        }
        if (m.mbUserCanPlay) {
            // The user may not pass while he holds a card he could lay.
            ShowHint(MustPlayHint(g, m.mbSevenHeartsPlayed, m.mvUserPlayable), "MUSTPLAY");
            return;
        }
        SubmitMove(kUserSeat, Move::PayPot());
    });
}

void SevensGame::PayUserPot()
{
    m.mbUserTurn = false;
    PayPot(kUserSeat);
    KeepNow(KeptGame::Next::LeftSeat);
    Await([&] { mTable.PlaySoundCue("PAYPOT"); });

    if (!PlayCards()) {
        return;
    }
    if (!m.mbHandOver) {
        StartUserTurn();
    } else if (m.mbGameOver) {
        EndOfGame();
    } else {
        StartHand(false);
    }
}

void SevensGame::StartUserTurn()
{
    if (m.mbSevenHeartsPlayed) {
        RedrawTable();
        m.mbUserCanPlay = CanUserPlay();
    } else {
        // The user holds the Seven of Hearts and must open with it; the hand is drawn already.
        m.mbUserCanPlay = true;
    }
    m.mbUserTurn = true;
    mTable.SetTurnMarker(kUserSeat, true);
    KeepNow(KeptGame::Next::User);
    // The user's own seat answers later, with a click; a seat there that answers at once plays now.
    if (const std::optional<Move> move = mSeats.At(kUserSeat).TakeTurn(TurnOf(kUserSeat))) {
        SubmitMove(kUserSeat, *move);
    }
}

void SevensGame::FinishCycle()
{
    const bool gameEnds = m.mbGameOver;
    m.mbGameOver = false;
    if (!m.mbHandOver) {
        StartUserTurn();
    } else if (gameEnds) {
        EndOfGame();
    } else {
        StartHand(false);
    }
}

bool SevensGame::SettleUserHand()
{
    CollectPot(kUserSeat);
    g.gsHandWinner = g.gUser.name;
    RecordMoneyHistory();
    bool gameEnds = m.miHandNo == kHandsPerGame - 1;
    for (auto money : m.miMoney) {
        gameEnds = gameEnds || money <= 0;
    }
    if (gameEnds) {
        mTable.DropKeptGame();
    } else {
        ++m.miHandNo;
        KeepNow(KeptGame::Next::NewHand);
    }
    return gameEnds;
}

std::string MustPlayHint(MGlobal& g, bool sevenOfHeartsDown, const CardList& playable)
{
    if (!sevenOfHeartsDown) {
        return "MUSTPLAY";
    }
    if (playable.size() == 1) {
        g.gsPlayableCard = GetCardName(playable.front());
        return "CANPLAY1";
    }
    return "CANPLAY2";
}
