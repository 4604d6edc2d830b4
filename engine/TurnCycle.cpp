// The other seats' part of a cycle: left, top and right play or pay in turn, and a seat that
// empties its hand wins it at once. Each seat is asked for its move; one that answers later
// holds the cycle until its move comes through SubmitMove.

#include "engine/SevensGame.h"

#include <charconv>

bool SevensGame::PlayCards(SeatIndex first, std::optional<Move> answer)
{
    // The slides go straight to the screen; the redraw after the three turns wipes their traces.
    mTable.SetPersistentDrawing(false);
    SeatIndex winner = -1;
    for (SeatIndex seat = first; seat <= kRightSeat; ++seat) {
        if (seat == first && answer) {
            PlaySeatMove(seat, *answer);
        } else if (!PlaySeatTurn(seat)) {
            // The table stands as it is while the seat makes up its mind.
            mTable.SetPersistentDrawing(true);
            return false;
        }
        if (m.mbHandOver) {
            winner = seat;
            break;
        }
    }
    mTable.SetPersistentDrawing(true);
    if (winner >= 0) {
        SettleComputerHand(winner);
    }
    return true;
}

bool SevensGame::PlaySeatTurn(SeatIndex seat)
{
    // Kept before the seat chooses, with the generators as they stand: a game continued from here
    // makes the same choice.
    KeepNow(static_cast<KeptGame::Next>(seat));
    mTable.SetTurnMarker(seat, true);
    m.mvLowPlays.clear();
    m.mvHighPlays.clear();

    // Until the Seven of Hearts is down only its holder lays it; the others wait their turn.
    if (!m.mbSevenHeartsPlayed && !((m.miHeld[seat] >> kSevenOfHearts) & 1)) {
        EndSeatTurn(seat);
        return true;
    }
    const std::optional<Move> move = mSeats.At(seat).TakeTurn(TurnOf(seat));
    if (!move) {
        mAwaitedSeat = seat;
        return false;
    }
    if (IsLegalMove(seat, *move)) {
        PlaySeatMove(seat, *move);
    } else {
        // A seat that answers at once cannot be asked again: it lets its turn go by.
        EndSeatTurn(seat);
    }
    return true;
}

void SevensGame::PlaySeatMove(SeatIndex seat, Move move)
{
    if (move.PaysPot()) {
        // Nothing to lay: the seat pays the pot and the next seat follows without a pause.
        PayPot(seat);
        return;
    }
    const CardIndex card = move.card;
    Await([&] { mTable.AnimatePlay(seat, card); });
    UpdateSeatCards(seat, card);
    AddToCardsPlayed(card);
    Await([&] { mTable.PlaySoundCue("OTH_PLAYERS"); });
    TakeCardFromHand(seat, card);
    if (card == kSevenOfHearts) {
        m.mbSevenHeartsPlayed = true;
    }
    EndSeatTurn(seat);
}

void SevensGame::EndSeatTurn(SeatIndex seat)
{
    Await([&] { mTable.Pause(); });
    mTable.SetTurnMarker(seat, false);
}

SeatTurn SevensGame::TurnOf(SeatIndex seat) const
{
    SeatTurn turn;
    turn.seat = seat;
    turn.held = m.miHeld[seat];
    turn.table = m.mPlayed.Bits();
    turn.sevenOfHeartsDown = m.mbSevenHeartsPlayed;
    if (m.mbSevenHeartsPlayed) {
        BuildCandidateLists(turn.held, m.mPlayed, turn.candidates);
    } else if ((turn.held >> kSevenOfHearts) & 1) {
        turn.candidates.low[0] = kSevenOfHearts;
        turn.candidates.nLowCount = 1;
    }
    turn.cardsLeft = m.miCardsLeft;
    // The levels the table shows beside the seats: the computer seats' level, a person's unknown.
    turn.record = m.RecordFor(seat, TableLevelsNow());
    return turn;
}

std::uint64_t SevensGame::LegalCards(SeatIndex seat) const
{
    using namespace playrule;
    const std::uint64_t held = m.miHeld[seat];
    if (!m.mbSevenHeartsPlayed) {
        return held & (std::uint64_t{1} << kSevenOfHearts);
    }
    const std::uint64_t down = m.mPlayed.Bits();
    return BelowRuns(held, down) | AboveRuns(held, down) | (held & kSevens);
}

bool SevensGame::IsLegalMove(SeatIndex seat, Move move) const
{
    const std::uint64_t legal = LegalCards(seat);
    if (move.PaysPot()) {
        return legal == 0;
    }
    return IsCard(move.card) && ((legal >> move.card) & 1) != 0;
}

bool SevensGame::SubmitMove(SeatIndex seat, Move move)
{
    if (seat == kNoSeat || seat != SeatToMove()) {
        return false;
    }
    if (seat == kUserSeat) {
        // The user's seat keeps its own turn: its hand is drawn and clicked at the bottom.
        if (move.PaysPot() ? m.mbUserCanPlay : !CanPlayNow(move.card)) {
            return false;
        }
        Guarded([&] {
            if (move.PaysPot()) {
                PayUserPot();
            } else {
                LayUserCard(FindCard(m.mvUserHand, move.card));
            }
        });
        return true;
    }
    if (!IsLegalMove(seat, move)) {
        return false;
    }
    mAwaitedSeat = kNoSeat;
    Guarded([&] {
        if (PlayCards(seat, move)) {
            FinishCycle();
        }
    });
    return true;
}

void SevensGame::PayPot(SeatIndex seat)
{
    m.mvTurns.push_back(TurnRecord{seat, kPaidPot});
    m.miMoney[seat] = static_cast<std::int16_t>(m.miMoney[seat] - kPayPot);
    m.miPot = static_cast<std::int16_t>(m.miPot + kPayPot);
    mTable.SetMoney(seat, m.miMoney[seat]);
    mTable.SetPot(m.miPot);
    mTable.ShowPaidPot(seat);
    mTable.SetTurnMarker(seat, false);
}

void SevensGame::SettleComputerHand(SeatIndex winner)
{
    RedrawTable();
    g.gsHandWinner = SeatName(g, winner);
    CollectPot(winner);
    RecordMoneyHistory();
    for (auto money : m.miMoney) {
        if (money <= 0) {
            m.mbGameOver = true;
        }
    }
    if (m.miHandNo != kHandsPerGame - 1) {
        ++m.miHandNo;
        if (m.mbGameOver) {
            mTable.DropKeptGame();
        } else {
            KeepNow(KeptGame::Next::NewHand);
        }
        Await([&] { mTable.ShowHandOver(); });
        mTable.SetCaption(HandCaption());
    } else {
        m.mbGameOver = true;
        mTable.DropKeptGame();
    }
}

void SevensGame::CollectPot(SeatIndex winner)
{
    // Every other seat pays for the cards it still holds, in seat order, so the user pays last.
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        if (seat == winner) {
            continue;
        }
        const auto owed = static_cast<std::int16_t>(kPerCardLeft * m.miCardsLeft[seat]);
        m.miMoney[seat] = static_cast<std::int16_t>(m.miMoney[seat] - owed);
        m.miPot = static_cast<std::int16_t>(m.miPot + owed);
    }
    ShowMoney();
    g.gsHandPot = std::to_string(m.miPot);
    m.miMoney[winner] = static_cast<std::int16_t>(m.miMoney[winner] + m.miPot);
    m.miPot = 0;
    mTable.SetMoney(winner, m.miMoney[winner]);
    mTable.SetPot(m.miPot);
}

void SevensGame::RecordMoneyHistory()
{
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        auto& history = g.gsMoneyHistory[seat];
        history.resize(static_cast<std::size_t>(m.miHandNo) + 1);
        // Written in place: the text is short, so the entry needs no heap.
        std::array<char, 8> text;
        const auto written = std::to_chars(text.data(), text.data() + text.size(), m.miMoney[seat]);
        history[static_cast<std::size_t>(m.miHandNo)].assign(text.data(), written.ptr);
    }
}
