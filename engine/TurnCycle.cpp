// The computer seats' part of a cycle: left, top and right play or pay in turn, and a seat that
// empties its hand wins it at once.

#include "engine/SevensGame.h"

#include "opponents/OpponentChoice.h"

#include <charconv>

void SevensGame::PlayCards(SeatIndex first)
{
    // The slides go straight to the screen; the redraw after the three turns wipes their traces.
    mTable.SetPersistentDrawing(false);
    SeatIndex winner = -1;
    for (SeatIndex seat = first; seat <= kRightSeat; ++seat) {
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
    // Kept before the seat chooses, with the generators as they stand: a game continued from here
    // makes the same choice.
    KeepNow(static_cast<KeptGame::Next>(seat));
    mTable.SetTurnMarker(seat, true);
    m.mvLowPlays.clear();
    m.mvHighPlays.clear();

    const auto play = [&](CardIndex card) {
        Await([&] { mTable.AnimatePlay(seat, card); });
        UpdateSeatCards(seat, card);
        AddToCardsPlayed(card);
        Await([&] { mTable.PlaySoundCue("OTH_PLAYERS"); });
        TakeCardFromHand(seat, card);
    };

    // The seat's set of cards is its hand: whether it holds a card needs no search of the list.
    const std::uint64_t held = m.miHeld[seat];
    if (!m.mbSevenHeartsPlayed) {
        // Until the Seven of Hearts is down only its holder lays it; the others wait their turn.
        if ((held >> kSevenOfHearts) & 1) {
            play(kSevenOfHearts);
            m.mbSevenHeartsPlayed = true;
        }
    } else {
        // The candidate lists live on the stack for the length of the choice; the routine leaves
        // the game's lists empty, as they are now.
        PlayCandidates candidates;
        BuildCandidateLists(held, m.mPlayed, candidates);
        if (candidates.nLowCount + candidates.nHighCount == 0) {
            // Nothing to lay: the seat pays the pot and the next seat follows without a pause.
            PayPot(seat);
            return;
        }
        // The choice is always one of the candidates, which come from the seat's own cards.
        const HandRecord record = m.RecordFor(seat, TableLevels(g.giSkillLevel));
        const CardIndex card = ChooseCard(g.giSkillLevel, held, candidates, &record);
        if (IsCard(card) && ((held >> card) & 1)) {
            play(card);
        }
    }
    Await([&] { mTable.Pause(); });
    mTable.SetTurnMarker(seat, false);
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
