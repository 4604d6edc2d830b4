// The computer seats' part of a cycle: left, top and right play or pay in turn, and a seat that
// empties its hand wins it at once.

#include "engine/SevensGame.h"

#include "opponents/OpponentChoice.h"

void SevensGame::PlayCards()
{
    // The slides go straight to the screen; the redraw after the three turns wipes their traces.
    mTable.SetPersistentDrawing(false);
    SeatIndex winner = -1;
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        PlayComputerTurn(seat);
        if (m.mbHandOver) {
            winner = seat;
            break;
        }
    }
    mTable.SetPersistentDrawing(true);
    if (winner >= 0) {
        SettleComputerHand(winner);
    }
}

void SevensGame::PlayComputerTurn(SeatIndex seat)
{
    mTable.SetTurnMarker(seat, true);
    m.mvLowPlays.clear();
    m.mvHighPlays.clear();
    CardList& hand = m.Hand(seat);

    const auto play = [&](int position) {
        const CardIndex card = hand[position];
        Await([&] { mTable.AnimatePlay(seat, card); });
        UpdateSeatCards(seat, card);
        AddToCardsPlayed(card);
        Await([&] { mTable.PlaySoundCue("OTH_PLAYERS"); });
        TakeFromHand(seat, position);
    };

    if (!m.mbSevenHeartsPlayed) {
        // Until the Seven of Hearts is down only its holder lays it; the others wait their turn.
        const int position = FindCard(hand, kSevenOfHearts);
        if (position >= 0) {
            play(position);
            m.mbSevenHeartsPlayed = true;
        }
    } else {
        BuildCandidateLists(m.miHeld[seat], m.mPlayed, m.mvLowPlays, m.mvHighPlays);
        if (m.mvLowPlays.empty() && m.mvHighPlays.empty()) {
            // Nothing to lay: the seat pays the pot and the next seat follows without a pause.
            m.miMoney[seat] = static_cast<std::int16_t>(m.miMoney[seat] - kPayPot);
            m.miPot = static_cast<std::int16_t>(m.miPot + kPayPot);
            mTable.SetMoney(seat, m.miMoney[seat]);
            mTable.SetPot(m.miPot);
            mTable.ShowPaidPot(seat);
            mTable.SetTurnMarker(seat, false);
            return;
        }
        const CardIndex card = GetBestCard(g.giSkillLevel, m.miHeld[seat], m.mvLowPlays, m.mvHighPlays);
        const int position = FindCard(hand, card);
        if (position >= 0) {
            play(position);
        }
    }
    Await([&] { mTable.Pause(); });
    mTable.SetTurnMarker(seat, false);
}

void SevensGame::SettleComputerHand(SeatIndex winner)
{
    RedrawTable();
    static constexpr std::array<const std::string UserRecord::*, 3> kSeatNames{
        &UserRecord::player1, &UserRecord::player2, &UserRecord::player3};
    g.gsHandWinner = g.gUser.*kSeatNames[winner];
    CollectPot(winner);
    RecordMoneyHistory();
    for (auto money : m.miMoney) {
        if (money <= 0) {
            m.mbGameOver = true;
        }
    }
    if (m.miHandNo != kHandsPerGame - 1) {
        ++m.miHandNo;
        Await([&] { mTable.ShowHandOver(); });
        mTable.SetCaption(HandCaption());
    } else {
        m.mbGameOver = true;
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
        history[m.miHandNo] = std::to_string(m.miMoney[seat]);
    }
}
