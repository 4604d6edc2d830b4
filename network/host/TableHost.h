#pragma once
// The host's end of a table played over the network: a WebSocket server on the user's computer
// that seats guests who offer the table's code, tells them what the game shows through the
// HostBroadcast, and hands their moves to the game once they pass the host's checks. The game
// runs in the host's window and never waits for the network: a guest's move, and the computer's
// move for a guest who left during its turn, reach the game as queued calls from the event loop.
//
// A guest gone silent (its program killed, its network lost) is found by pinging each connection
// a few times a second while any is open; a connection unheard for a second and a half is
// dropped, so the computer has its seat within 2 s.

#include "network/CodeTries.h"
#include "network/FloodLimiter.h"
#include "network/Messages.h"
#include "network/host/HostBroadcast.h"
#include "network/host/HostedSeats.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWebSocketServer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QWebSocket;

class TableHost final : public QObject, private GuestLink {
    Q_OBJECT
public:
    // Between two pings of each connection, and how long a connection may go unheard: a guest whose
    // program died or whose network went gives its seat to the computer within 2 s.
    static constexpr std::chrono::milliseconds kPingInterval{250};
    static constexpr std::chrono::milliseconds kSilenceLimit{1500};
    // A connection that has not said hello by then is closed.
    static constexpr std::chrono::milliseconds kHelloWait{10'000};
    // Connections that have not said hello yet, at once; more are closed as they come.
    static constexpr std::size_t kMaxWaiting = 16;

    // The game, its seats and its broadcast outlive the host; the host links itself to the
    // broadcast and unlinks when it closes.
    TableHost(SevensGame& game, HostedSeats& seats, HostBroadcast& broadcast, QObject* parent = nullptr);
    // Closes the table: every guest is told so.
    ~TableHost() override;

    // Listens on every address of the computer (IPv4 and IPv6) at `port`, 0 for any free port.
    // Empty when listening, otherwise one line for the user saying why not.
    QString Listen(quint16 port, const std::string& tableCode);
    quint16 Port() const;
    // The addresses a guest could reach this computer at, the loopback ones last.
    QStringList Addresses() const;
    const std::string& TableCode() const { return mTableCode; }

    // The name the guests see at the user's seat (by default the current user's).
    void SetHostName(const std::string& name);
    // Who sits where, as the guests are told.
    net::Seats SeatList() const;

    // Tells every guest that the table has ended, closes the connections and stops listening.
    void Close();

    // The rate of messages each new connection may send (FloodLimiter's by default). The tests'
    // guests play a whole game in a blink, far faster than any person.
    void SetFloodLimit(int perSecond, int burst);

signals:
    // A guest sat down, left or came back.
    void seatsChanged();

private:
    struct Guest;

    void OnNewConnection();
    void OnText(QWebSocket* socket, const QString& text);
    void OnFrame(Guest& guest, const std::string& frame);
    void OnHello(Guest& guest, const net::Hello& hello);
    void OnMove(Guest& guest, const net::GuestMessage& move);
    void OnDisconnected(QWebSocket* socket);
    void OnPingTick();

    // Sends the refusal and, when `close`, closes the connection.
    void Refuse(Guest& guest, const net::Refused& refused, bool close);
    // Closes the connection; the seat, if any, goes back to the computer at once.
    void Dismiss(Guest& guest);
    // The guest at `seat` is gone: the computer plays for it, at once if the game waits for it.
    void FreeSeat(SeatIndex seat);
    void TellSeats();
    void SendTo(Guest& guest, const net::HostMessage& message);
    Guest* Find(const QWebSocket* socket);
    Guest* AtSeat(SeatIndex seat);

    // GuestLink: what the broadcast tells the guests.
    void Send(SeatIndex seat, const net::HostMessage& message) override;
    void GameEnded() override;

    SevensGame& mGame;
    HostedSeats& mSeats;
    HostBroadcast& mBroadcast;
    QWebSocketServer mServer;
    QTimer mPingTimer;
    // When the ping timer last fired: a tick long overdue means this program was held up, not
    // that the guests went quiet.
    std::chrono::steady_clock::time_point mLastPingTick;
    std::string mTableCode;
    std::string mHostName;
    net::CodeTries mCodeTries;
    std::vector<std::unique_ptr<Guest>> mGuests;
    int mFloodPerSecond = net::FloodLimiter::kPerSecond;
    int mFloodBurst = net::FloodLimiter::kBurst;
};
