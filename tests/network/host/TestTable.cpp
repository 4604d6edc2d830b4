/*
 * Drives a hosted table for tests. RunUntil pumps the Qt event loop until a condition holds or a
 * deadline passes. At each turn's start, FakeWindow records the view each guest seat should get,
 * and it counts every move. It also plays the user's seat from the event loop. HostedTable wires
 * the game, broadcast, seats and host in order and listens on a free port; call Start only after
 * guests join.
 */
#include "TestTable.h"

#include "engine/CardListOps.h"
#include "network/host/GameTable.h"
#include "opponents/ExpertChoice.h"
#include "opponents/RandomNumber.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    QTimer wake;
    wake.setSingleShot(true);
    // The timer makes WaitForMoreEvents wake by the deadline even when no socket event arrives.
    wake.start(limit);
    QEventLoop loop;
    // The condition is checked before any wait, so one already true returns at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void FakeWindow::SetTurnMarker(SeatIndex seat, bool theirTurn)
{
    if (!theirTurn) {
        return;
    }
    for (SeatIndex guest = kLeftSeat; guest <= kRightSeat && mBroadcast != nullptr; ++guest) {
        const net::FullTable table = mBroadcast->Table();
        expected[static_cast<std::size_t>(guest)].push_back(net::BuildSeatView(table, guest));
    }
    if (seat == kUserSeat) {
        // Deferred through the event loop as a click would be, so the move is not submitted inside
        // the game's own callback.
        QTimer::singleShot(0, &mContext, [this] { PlayUser(); });
    }
}

void FakeWindow::Moved(SeatIndex seat, CardIndex card)
{
    log.push_back(TurnRecord{seat, card});
    lastMove[static_cast<std::size_t>(seat)] = std::chrono::steady_clock::now();
    ++moves[static_cast<std::size_t>(seat)];
}

void FakeWindow::PlayUser()
{
    // The turn may have passed before the deferred call runs.
    if (mGame->SeatToMove() != kUserSeat) {
        return;
    }
    for (const CardIndex card : mGame->State().mvUserHand) {
        if (mGame->CanPlayNow(card)) {
            mGame->SubmitMove(kUserSeat, Move::Lay(card));
            return;
        }
    }
    mGame->SubmitMove(kUserSeat, Move::PayPot());
}

HostedTable::HostedTable(std::uint32_t seed, std::int16_t level)
{
    globals.giSkillLevel = level;
    globals.gUser.name = "Host";
    globals.gUser.player1 = "Left";
    globals.gUser.player2 = "Top";
    globals.gUser.player3 = "Right";
    // Maps any seed into 1..2147483646: seed 3 gives 4, and seed 2147483646 gives 1.
    SetRandomSeed(static_cast<std::int32_t>(seed % 2147483646u) + 1);
    SetExpertSeed(seed);
    // The game needs the broadcast and seats first; the broadcast and window learn the game only
    // once it exists.
    game = std::make_unique<SevensGame>(globals, broadcast, seats, seed);
    broadcast.SetGame(game.get());
    window.Attach(game.get(), &broadcast);
    host = std::make_unique<TableHost>(*game, seats, broadcast);
    // The guests of the tests play far faster than any person.
    host->SetFloodLimit(1000, 200);
    // Port 0 lets the system pick a free port, which Url reads back.
    const QString error = host->Listen(0, kCode);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

void HostedTable::Start()
{
    game->LoadDeck();
    game->StartGame(true);
}

QUrl HostedTable::Url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(host->Port())); }
