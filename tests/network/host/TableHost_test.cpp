// Whole games between a host and guests on the loopback: honest guests who see only their own
// cards and agree with the host at every turn, guests who try what they may not, and guests whose
// program dies or goes silent. The game always goes on to its end.

#include "GuestBot.h"
#include "TestTable.h"

#include "network/MessageCodec.h"
#include "network/MoveCheck.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Three guests seated at a table that has not dealt yet.
struct Guests {
    std::array<std::unique_ptr<GuestBot>, 3> bots{std::make_unique<GuestBot>("Ann"), std::make_unique<GuestBot>("Bo"),
                                                  std::make_unique<GuestBot>("Cy")};

    bool JoinAll(const HostedTable& table)
    {
        for (auto& bot : bots) {
            bot->Join(table.Url());
            if (!RunUntil([&] { return bot->welcomed; })) {
                return false;
            }
        }
        return true;
    }
    GuestBot& operator[](SeatIndex seat) { return *bots[static_cast<std::size_t>(seat)]; }
};

class LoopbackGame : public testing::TestWithParam<std::uint32_t> {};

TEST_P(LoopbackGame, EveryGuestSeesItsOwnSeatAsTheHostDoes)
{
    HostedTable table(GetParam());
    Guests guests;
    ASSERT_TRUE(guests.JoinAll(table));
    int compared = 0;
    int differed = 0;
    for (auto& bot : guests.bots) {
        bot->onMessage = [&](GuestBot& guest, const net::HostMessage& message) {
            if (!std::holds_alternative<net::Turn>(message)) {
                return;
            }
            auto& expected = table.window.expected[static_cast<std::size_t>(guest.seat)];
            ASSERT_FALSE(expected.empty());
            ++compared;
            differed += guest.view == expected.front() ? 0 : 1;
            expected.pop_front();
        };
    }
    const net::Seats seated = table.host->SeatList();
    EXPECT_EQ(seated.names, (std::array<std::string, 4>{"Ann", "Bo", "Cy", "Host"}));
    EXPECT_EQ(seated.levels, (std::array<int, 4>{-1, -1, -1, -1}));

    table.Start();
    ASSERT_TRUE(RunUntil([&] { return table.window.closed; }));
    ASSERT_TRUE(RunUntil([&] { return std::all_of(guests.bots.begin(), guests.bots.end(), [](auto& b) { return b->gameOver; }); }));
    EXPECT_EQ(table.window.games, 1);
    EXPECT_GT(compared, 3 * 40);
    EXPECT_EQ(differed, 0);
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        SCOPED_TRACE(guests[seat].name);
        EXPECT_EQ(guests[seat].seat, seat);
        EXPECT_EQ(guests[seat].unreadable, 0);
        EXPECT_GT(guests[seat].cardsSeen, 100);
        EXPECT_EQ(guests[seat].foreignCards, 0);
        EXPECT_TRUE(guests[seat].refusals.empty());
        EXPECT_GT(table.window.moves[static_cast<std::size_t>(seat)], 0);
    }

    // The host's window closes: every guest is told in one line.
    table.host->Close();
    EXPECT_TRUE(RunUntil([&] {
        return std::all_of(guests.bots.begin(), guests.bots.end(),
                           [](auto& b) { return b->ended == net::EndReason::HostClosed && b->disconnected; });
    }));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LoopbackGame, testing::Values(3u, 20261213u));

// A frame a stranger sends first, and what the host answers: a refusal (the connection then
// closes), or a close of the connection with no message.
struct JoinCase {
    const char* what;
    std::string frame;
    std::optional<net::Refusal> refusal;
    bool binary = false;
};

TEST(TableHost, RefusesWhoeverMayNotJoinAndPlaysOn)
{
    HostedTable table(5);
    const std::string hello = R"({"type":"hello","protocol":1,"tableCode":"123456","name":"Eve"})";
    const std::vector<JoinCase> cases{
        {"a wrong code", R"({"type":"hello","protocol":1,"tableCode":"654321","name":"Eve"})", net::Refusal::WrongCode},
        {"another version", R"({"type":"hello","protocol":2})", net::Refusal::Protocol},
        {"no JSON", "hello?", net::Refusal::Malformed},
        {"a move before hello", R"({"type":"move","card":26})", net::Refusal::Malformed},
        {"a binary frame", hello, net::Refusal::Malformed, true},
        {"a frame over 16 KiB", hello + std::string(17 * 1024, ' '), std::nullopt},
    };
    for (const JoinCase& join : cases) {
        SCOPED_TRACE(join.what);
        GuestBot stranger("Eve");
        QObject::connect(&stranger.socket, &QWebSocket::connected, &stranger, [&] {
            if (join.binary) {
                stranger.socket.sendBinaryMessage(QByteArray::fromStdString(join.frame));
            } else {
                stranger.SendText(join.frame);
            }
        });
        stranger.socket.open(table.Url());
        ASSERT_TRUE(RunUntil([&] { return stranger.disconnected; }));
        EXPECT_FALSE(stranger.welcomed);
        if (join.refusal) {
            ASSERT_EQ(stranger.refusals.size(), 1u);
            EXPECT_EQ(stranger.refusals[0].reason, *join.refusal);
        } else {
            EXPECT_TRUE(stranger.refusals.empty());
            EXPECT_EQ(stranger.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        }
    }
    // The refusal of another version names both.
    EXPECT_EQ(net::ReadHostMessage(net::EncodeHostMessage(net::Refused{net::Refusal::Protocol, 1, 2})).message,
              std::optional<net::HostMessage>(net::Refused{net::Refusal::Protocol, 1, 2}));

    Guests guests;
    ASSERT_TRUE(guests.JoinAll(table));
    {
        GuestBot late("Di");
        late.Join(table.Url());
        ASSERT_TRUE(RunUntil([&] { return late.disconnected; }));
        ASSERT_EQ(late.refusals.size(), 1u);
        EXPECT_EQ(late.refusals[0].reason, net::Refusal::TableFull);
    }
    // The fifth wrong code from one address makes it wait, and then even the right one must.
    for (int attempt = 1; attempt <= 6; ++attempt) {
        GuestBot guesser("Mal", attempt <= 5 ? "000000" : HostedTable::kCode);
        guesser.Join(table.Url());
        ASSERT_TRUE(RunUntil([&] { return guesser.disconnected; }));
        ASSERT_EQ(guesser.refusals.size(), 1u);
        EXPECT_EQ(guesser.refusals[0].reason, attempt < 5 ? net::Refusal::WrongCode : net::Refusal::TryLater);
        EXPECT_EQ(guesser.refusals[0].retryAfterSeconds, attempt < 5 ? 0 : 60);
    }

    table.Start();
    EXPECT_TRUE(RunUntil([&] { return table.window.closed && guests[kTopSeat].gameOver; }));
}

TEST(TableHost, ProtocolRefusalNamesBothVersions)
{
    HostedTable table(6);
    GuestBot other("Old");
    other.Join(table.Url(), 7);
    ASSERT_TRUE(RunUntil([&] { return other.disconnected; }));
    ASSERT_EQ(other.frames.size(), 1u);
    EXPECT_NE(other.frames[0].find(R"("hostProtocol":1)"), std::string::npos) << other.frames[0];
    EXPECT_NE(other.frames[0].find(R"("guestProtocol":7)"), std::string::npos) << other.frames[0];
}

// A seated guest who tries what it may not at its first turns: each is refused, its seat and the
// game go on; at last it floods the host and is sent away, and the computer plays its seat.
TEST(TableHost, RefusesMovesThatAreNotTheSeatsOwn)
{
    HostedTable table(9);
    Guests guests;
    ASSERT_TRUE(guests.JoinAll(table));
    GuestBot& cheat = guests[kLeftSeat];
    cheat.plays = false;
    std::vector<net::Refusal> expected;
    int turnsTried = 0;
    cheat.onMessage = [&](GuestBot& guest, const net::HostMessage& message) {
        const auto* turn = std::get_if<net::Turn>(&message);
        if (turn == nullptr || guest.ended) {
            return;
        }
        const std::optional<net::GuestMessage> move = guest.ChooseMove();
        if (turn->seat != guest.seat) {
            return;
        }
        if (!move) {
            return;
        }
        if (turnsTried < 6) {
            ++turnsTried;
            // A card of another seat's (or on the table): not held.
            for (CardIndex card = 0; card < kCardCount; ++card) {
                if (std::find(guest.view.hand.begin(), guest.view.hand.end(), card) == guest.view.hand.end()) {
                    guest.Send(net::PlayCard{card});
                    expected.push_back(net::Refusal::NotHeld);
                    break;
                }
            }
            if (const auto* play = std::get_if<net::PlayCard>(&*move)) {
                guest.Send(net::PayPot{});
                expected.push_back(net::Refusal::MustPlay);
                for (const CardIndex card : guest.view.hand) {
                    if (card != play->card && guest.view.played.size() > 0) {
                        net::FullTable mine;
                        mine.hands[static_cast<std::size_t>(guest.seat)] = guest.view.hand;
                        mine.played = guest.view.played;
                        mine.turn = guest.seat;
                        if (net::CheckMove(mine, guest.seat, net::PlayCard{card}) == net::Refusal::NotPlayable) {
                            guest.Send(net::PlayCard{card});
                            expected.push_back(net::Refusal::NotPlayable);
                            break;
                        }
                    }
                }
            }
            guest.socket.sendBinaryMessage("\x01\x02");
            expected.push_back(net::Refusal::Malformed);
            guest.Send(net::Hello{net::kProtocolVersion, HostedTable::kCode, "Again"});
            expected.push_back(net::Refusal::Malformed);
            // The move, and once more: the second comes when the turn has passed.
            guest.Send(*move);
            guest.Send(*move);
            expected.push_back(net::Refusal::NotYourTurn);
            return;
        }
        // Then a flood: far more at once than the host takes.
        for (int i = 0; i < 400; ++i) {
            guest.Send(*move);
        }
    };
    // Before the deal nobody has a turn.
    for (const CardIndex card : {0, 26}) {
        cheat.Send(net::PlayCard{card});
        expected.push_back(net::Refusal::NotYourTurn);
    }
    cheat.Send(net::PayPot{});
    expected.push_back(net::Refusal::NotYourTurn);
    ASSERT_TRUE(RunUntil([&] { return cheat.refusals.size() == 3; }));
    table.Start();
    ASSERT_TRUE(RunUntil([&] { return table.window.closed && guests[kTopSeat].gameOver; }));
    EXPECT_EQ(cheat.ended, net::EndReason::Flood);
    EXPECT_EQ(cheat.socket.state(), QAbstractSocket::UnconnectedState);
    std::vector<net::Refusal> refused;
    for (const auto& refusal : cheat.refusals) {
        refused.push_back(refusal.reason);
    }
    EXPECT_EQ(refused, expected);
    for (const net::Refusal kind : {net::Refusal::NotYourTurn, net::Refusal::NotHeld, net::Refusal::NotPlayable,
                                    net::Refusal::MustPlay, net::Refusal::Malformed}) {
        EXPECT_NE(std::find(refused.begin(), refused.end(), kind), refused.end()) << static_cast<int>(kind);
    }
    EXPECT_EQ(table.seats.GuestName(kLeftSeat), std::nullopt);
    EXPECT_EQ(guests[kTopSeat].foreignCards, 0);
}

// A guest's program dies during its turn: the computer plays the seat at once, and the guest
// coming back with its name and the code sits there again and plays the game out.
TEST(TableHost, AKilledGuestsSeatGoesToTheComputerAndBack)
{
    HostedTable table(12);
    Guests guests;
    ASSERT_TRUE(guests.JoinAll(table));
    GuestBot& doomed = guests[kTopSeat];
    std::chrono::steady_clock::time_point killedAt{};
    int movesBefore = 0;
    doomed.onMessage = [&](GuestBot& guest, const net::HostMessage& message) {
        const auto* turn = std::get_if<net::Turn>(&message);
        if (guest.plays && turn != nullptr && turn->seat == guest.seat && guest.view.played.size() > 8 &&
            guest.ChooseMove()) {
            guest.plays = false;
            movesBefore = table.window.moves[kTopSeat];
            killedAt = std::chrono::steady_clock::now();
            guest.socket.abort();
        }
    };
    table.Start();
    ASSERT_TRUE(RunUntil([&] { return table.window.moves[kTopSeat] > movesBefore && movesBefore > 0; }));
    const auto takenOver = table.window.lastMove[kTopSeat] - killedAt;
    EXPECT_LT(takenOver, 2s);
    EXPECT_EQ(table.seats.GuestName(kTopSeat), std::nullopt);

    GuestBot back("Bo");
    back.Join(table.Url());
    ASSERT_TRUE(RunUntil([&] { return back.welcomed && back.hasView; }));
    EXPECT_EQ(back.seat, kTopSeat);
    EXPECT_EQ(table.seats.GuestName(kTopSeat), "Bo");
    ASSERT_TRUE(RunUntil([&] { return table.window.closed && back.gameOver; }));
    EXPECT_EQ(back.foreignCards, 0);
}

// A frame from a guest to the host: masked, as every client's must be, with a mask of zeros.
QByteArray ClientFrame(const std::string& text)
{
    QByteArray frame;
    frame.append(char(0x81));
    frame.append(char(0x80 | text.size()));
    frame.append(4, '\0');
    frame.append(QByteArray::fromStdString(text));
    return frame;
}

// A guest whose network is lost says nothing more, not even to the host's pings; the socket stays
// open. The seat goes back to the computer within 2 s.
TEST(TableHost, ASilentGuestLosesItsSeatWithinTwoSeconds)
{
    HostedTable table(13);
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, table.host->Port());
    ASSERT_TRUE(RunUntil([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
    silent.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(RunUntil([&] { return silent.bytesAvailable() > 0; }));
    EXPECT_TRUE(silent.readAll().startsWith("HTTP/1.1 101"));
    silent.write(ClientFrame(R"({"type":"hello","protocol":1,"tableCode":"123456","name":"Quiet"})"));
    ASSERT_TRUE(RunUntil([&] { return table.seats.GuestName(kLeftSeat).has_value(); }));
    const auto seated = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil([&] { return !table.seats.GuestName(kLeftSeat).has_value(); }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - seated, 2s);
}

} // namespace
