#pragma once
// A hosted table for the tests: the real game, seats, broadcast and host, behind a window that
// draws nothing and waits for nothing. The user's seat plays its first allowed card (or pays)
// from the event loop, as a click would come.

#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "headless/QuietTable.h"
#include "network/host/HostBroadcast.h"
#include "network/host/HostedSeats.h"
#include "network/host/TableHost.h"

#include <QObject>
#include <QUrl>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// Runs the event loop until `done` holds; false when `limit` passed first.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

class FakeWindow final : public QuietTable {
public:
    // With no broadcast, nothing is expected of guests.
    void Attach(SevensGame* game, HostBroadcast* broadcast)
    {
        mGame = game;
        mBroadcast = broadcast;
    }

    // What each guest's seat should see at each turn, cut from the host's table as the turn
    // begins; and when each seat last moved.
    std::array<std::deque<net::SeatView>, 3> expected;
    std::array<std::chrono::steady_clock::time_point, kSeatCount> lastMove{};
    std::array<int, kSeatCount> moves{};
    // Every play and payment in order (kPaidPot for a payment).
    std::vector<TurnRecord> log;
    int hands = 0;
    int games = 0;

    void SetTurnMarker(SeatIndex seat, bool theirTurn) override;
    void ShowLastPlay(SeatIndex seat, CardIndex card) override { Moved(seat, card); }
    void ShowPaidPot(SeatIndex seat) override { Moved(seat, kPaidPot); }
    void ShowHandOver() override { ++hands; }
    std::string ShowGameOver(const std::array<std::int16_t, 4>&) override
    {
        ++games;
        return "NO";
    }

private:
    void Moved(SeatIndex seat, CardIndex card);
    void PlayUser();

    SevensGame* mGame = nullptr;
    HostBroadcast* mBroadcast = nullptr;
    QObject mContext;
};

class HostedTable {
public:
    static constexpr const char* kCode = "123456";

    explicit HostedTable(std::uint32_t seed, std::int16_t level = 1);

    // Deals the first hand.
    void Start();
    QUrl Url() const;

    MGlobal globals;
    FakeWindow window;
    HostBroadcast broadcast{window};
    HostedSeats seats{globals.giSkillLevel};
    std::unique_ptr<SevensGame> game;
    std::unique_ptr<TableHost> host;
};
