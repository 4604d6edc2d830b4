#include "network/host/TableHost.h"

#include "network/MessageCodec.h"
#include "network/MoveCheck.h"
#include "network/TableCode.h"
#include "network/host/GameTable.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QWebSocket>

#include <algorithm>

// One connection, from its opening to its close.
struct TableHost::Guest {
    enum class State { Greeting, Seated, Closing };

    QWebSocket* socket = nullptr;
    // The peer's address as the code tries count it.
    std::string address;
    explicit Guest(net::FloodLimiter limiter) : flood(limiter) {}

    net::FloodLimiter flood;
    State state = State::Greeting;
    SeatIndex seat = net::kNoSeat;
    // When anything (a pong, a frame) last came.
    std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();
};

namespace {

// An IPv4 peer reaches a dual-stack server as an IPv4-mapped IPv6 address: one address either way.
std::string PeerAddress(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    return (isIPv4 ? QHostAddress(v4) : address).toString().toStdString();
}

} // namespace

TableHost::TableHost(SevensGame& game, HostedSeats& seats, HostBroadcast& broadcast, QObject* parent)
    : QObject(parent), mGame(game), mSeats(seats), mBroadcast(broadcast),
      mServer(QStringLiteral("Sevens"), QWebSocketServer::NonSecureMode), mHostName(game.Globals().gUser.name)
{
    mServer.setHandshakeTimeout(std::chrono::milliseconds(kHelloWait));
    connect(&mServer, &QWebSocketServer::newConnection, this, &TableHost::OnNewConnection);
    mPingTimer.setInterval(kPingInterval);
    connect(&mPingTimer, &QTimer::timeout, this, &TableHost::OnPingTick);
    mBroadcast.SetLink(this);
}

TableHost::~TableHost() { Close(); }

QString TableHost::Listen(quint16 port, const std::string& tableCode)
{
    mTableCode = tableCode;
    if (mServer.isListening()) {
        mServer.close();
    }
    // Any: every IPv4 and IPv6 address of the computer.
    if (!mServer.listen(QHostAddress::Any, port)) {
        return tr("The table cannot listen on port %1: %2").arg(port).arg(mServer.errorString());
    }
    return {};
}

quint16 TableHost::Port() const { return mServer.serverPort(); }

QStringList TableHost::Addresses() const
{
    QStringList outside;
    QStringList loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // A link-local IPv6 address needs its interface named to be reached: no use to a guest.
        if (address.isLinkLocal()) {
            continue;
        }
        QHostAddress plain = address;
        plain.setScopeId({});
        (address.isLoopback() ? loopback : outside).append(plain.toString());
    }
    return outside + loopback;
}

void TableHost::SetHostName(const std::string& name)
{
    mHostName = name;
    TellSeats();
}

net::Seats TableHost::SeatList() const
{
    const UserRecord& user = mGame.Globals().gUser;
    const std::array<const std::string*, 3> computerNames{&user.player1, &user.player2, &user.player3};
    net::Seats list;
    for (SeatIndex seat = kLeftSeat; seat <= kRightSeat; ++seat) {
        const auto place = static_cast<std::size_t>(seat);
        const std::optional<std::string> guest = mSeats.GuestName(seat);
        list.names[place] = guest ? *guest : *computerNames[place];
        list.levels[place] = guest ? net::kPersonLevel : mSeats.Level();
    }
    list.names[kUserSeat] = mHostName;
    list.levels[kUserSeat] = net::kPersonLevel;
    return list;
}

void TableHost::Close()
{
    mBroadcast.SetLink(nullptr);
    mPingTimer.stop();
    mServer.close();
    const bool anySeated = std::any_of(mGuests.begin(), mGuests.end(),
                                       [](const auto& guest) { return guest->state == Guest::State::Seated; });
    for (const auto& guest : mGuests) {
        guest->socket->disconnect(this);
        if (guest->state != Guest::State::Closing) {
            SendTo(*guest, net::Ended{net::EndReason::HostClosed});
        }
        if (guest->state == Guest::State::Seated) {
            mSeats.Unseat(guest->seat);
        }
        guest->socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        // Out to the network now: the host may be on its way out, with no event loop to come.
        guest->socket->flush();
        guest->socket->deleteLater();
    }
    mGuests.clear();
    if (anySeated) {
        emit seatsChanged();
    }
}

void TableHost::SetFloodLimit(int perSecond, int burst)
{
    mFloodPerSecond = perSecond;
    mFloodBurst = burst;
}

TableHost::Guest* TableHost::Find(const QWebSocket* socket)
{
    const auto found = std::find_if(mGuests.begin(), mGuests.end(),
                                    [&](const auto& guest) { return guest->socket == socket; });
    return found != mGuests.end() ? found->get() : nullptr;
}

TableHost::Guest* TableHost::AtSeat(SeatIndex seat)
{
    const auto found = std::find_if(mGuests.begin(), mGuests.end(), [&](const auto& guest) {
        return guest->state == Guest::State::Seated && guest->seat == seat;
    });
    return found != mGuests.end() ? found->get() : nullptr;
}

void TableHost::OnNewConnection()
{
    while (QWebSocket* socket = mServer.nextPendingConnection()) {
        socket->setParent(this);
        // Bigger frames are not even gathered: the socket closes the connection (code 1009).
        socket->setMaxAllowedIncomingFrameSize(net::kMaxFrameBytes);
        socket->setMaxAllowedIncomingMessageSize(net::kMaxFrameBytes);
        const auto waiting = std::count_if(mGuests.begin(), mGuests.end(),
                                           [](const auto& guest) { return guest->state == Guest::State::Greeting; });
        if (static_cast<std::size_t>(waiting) >= kMaxWaiting) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto guest = std::make_unique<Guest>(net::FloodLimiter(mFloodPerSecond, mFloodBurst));
        guest->socket = socket;
        guest->address = PeerAddress(socket->peerAddress());
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { OnText(socket, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray&) {
            // Every message is text; a binary frame is read as one that cannot be.
            OnText(socket, QString());
        });
        connect(socket, &QWebSocket::pong, this, [this, socket](quint64, const QByteArray&) {
            if (Guest* found = Find(socket)) {
                found->heard = std::chrono::steady_clock::now();
            }
        });
        // Queued: a connection is never forgotten in the middle of a loop over the connections.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { OnDisconnected(socket); },
                Qt::QueuedConnection);
        QTimer::singleShot(kHelloWait, socket, [this, socket] {
            if (Guest* found = Find(socket); found != nullptr && found->state == Guest::State::Greeting) {
                Dismiss(*found);
            }
        });
        mGuests.push_back(std::move(guest));
        if (!mPingTimer.isActive()) {
            mLastPingTick = std::chrono::steady_clock::now();
            mPingTimer.start();
        }
    }
}

void TableHost::OnText(QWebSocket* socket, const QString& text)
{
    Guest* guest = Find(socket);
    if (guest == nullptr || guest->state == Guest::State::Closing) {
        return;
    }
    guest->heard = std::chrono::steady_clock::now();
    if (!guest->flood.Admit(net::FloodLimiter::Clock::now())) {
        SendTo(*guest, net::Ended{net::EndReason::Flood});
        Dismiss(*guest);
        return;
    }
    // An empty text stands for a binary frame, which no message is; so does any text that is no
    // message of the protocol.
    OnFrame(*guest, text.isEmpty() ? std::string() : text.toStdString());
}

void TableHost::OnFrame(Guest& guest, const std::string& frame)
{
    const auto read = net::ReadGuestMessage(frame);
    const bool greeting = guest.state == Guest::State::Greeting;
    if (!read) {
        // A seated guest keeps its seat after a frame the host could not read; one that has not
        // said hello is closed.
        Refuse(guest, net::Refused{net::Refusal::Malformed}, greeting);
        return;
    }
    const net::GuestMessage& message = *read.message;
    if (const auto* hello = std::get_if<net::Hello>(&message)) {
        if (greeting) {
            OnHello(guest, *hello);
        } else {
            Refuse(guest, net::Refused{net::Refusal::Malformed}, false);
        }
        return;
    }
    if (greeting) {
        // Hello comes first.
        Refuse(guest, net::Refused{net::Refusal::Malformed}, true);
        return;
    }
    if (std::holds_alternative<net::Bye>(message)) {
        Dismiss(guest);
        return;
    }
    OnMove(guest, message);
}

void TableHost::OnHello(Guest& guest, const net::Hello& hello)
{
    if (hello.protocol != net::kProtocolVersion) {
        net::Refused refused{net::Refusal::Protocol};
        refused.guestProtocol = hello.protocol;
        Refuse(guest, refused, true);
        return;
    }
    const auto answer = mCodeTries.Offer(guest.address, net::SameTableCode(hello.tableCode, mTableCode),
                                         net::CodeTries::Clock::now());
    if (answer.outcome == net::CodeTries::Outcome::WrongCode) {
        Refuse(guest, net::Refused{net::Refusal::WrongCode}, true);
        return;
    }
    if (answer.outcome == net::CodeTries::Outcome::TryLater) {
        net::Refused refused{net::Refusal::TryLater};
        refused.retryAfterSeconds = static_cast<int>(answer.retryAfter.count());
        Refuse(guest, refused, true);
        return;
    }
    const std::optional<SeatIndex> seat = mSeats.SeatFor(hello.name);
    if (!seat) {
        Refuse(guest, net::Refused{net::Refusal::TableFull}, true);
        return;
    }
    mSeats.SeatGuest(*seat, hello.name);
    guest.state = Guest::State::Seated;
    guest.seat = *seat;
    SendTo(guest, net::Welcome{net::kProtocolVersion, *seat, SeatList()});
    // In the middle of a hand: the hand as the seat sees it, whose turn included.
    mBroadcast.SendView(*seat);
    TellSeats();
    emit seatsChanged();
}

void TableHost::OnMove(Guest& guest, const net::GuestMessage& message)
{
    // The seat is the connection's own: no message names one.
    const SeatIndex seat = guest.seat;
    if (const auto refusal = net::CheckMove(net::TableOf(mGame, mGame.SeatToMove()), seat, message)) {
        Refuse(guest, net::Refused{*refusal}, false);
        return;
    }
    const auto* play = std::get_if<net::PlayCard>(&message);
    const Move move = play != nullptr ? Move::Lay(play->card) : Move::PayPot();
    // The game plays on from the event loop, never from inside the socket's signal; by then the
    // guest may have gone or the deal changed, and the move is dropped.
    QWebSocket* socket = guest.socket;
    const std::uint64_t deal = mGame.DealGeneration();
    QMetaObject::invokeMethod(
        this,
        [this, socket, seat, move, deal] {
            Guest* still = Find(socket);
            if (still == nullptr || still->state != Guest::State::Seated || still->seat != seat ||
                mGame.DealGeneration() != deal) {
                return;
            }
            if (!mGame.SubmitMove(seat, move)) {
                // The same move sent twice: the first one was played.
                if (Guest* after = Find(socket)) {
                    SendTo(*after, net::Refused{net::Refusal::NotYourTurn});
                }
            }
        },
        Qt::QueuedConnection);
}

void TableHost::OnDisconnected(QWebSocket* socket)
{
    const auto found = std::find_if(mGuests.begin(), mGuests.end(),
                                    [&](const auto& guest) { return guest->socket == socket; });
    if (found == mGuests.end()) {
        return;
    }
    std::unique_ptr<Guest> guest = std::move(*found);
    mGuests.erase(found);
    socket->deleteLater();
    if (guest->state == Guest::State::Seated) {
        FreeSeat(guest->seat);
    }
    if (mGuests.empty()) {
        mPingTimer.stop();
    }
}

void TableHost::OnPingTick()
{
    const auto now = std::chrono::steady_clock::now();
    // This program was held up (a loaded machine, a stopped process): the guests' answers may be
    // waiting unread, so nobody is counted silent for that while.
    const bool heldUp = now - mLastPingTick > 4 * kPingInterval;
    mLastPingTick = now;
    std::vector<QWebSocket*> silent;
    for (const auto& guest : mGuests) {
        if (guest->state == Guest::State::Closing) {
            continue;
        }
        if (heldUp) {
            guest->heard = now;
        }
        if (now - guest->heard > kSilenceLimit) {
            silent.push_back(guest->socket);
        } else {
            guest->socket->ping();
        }
    }
    // The seat goes back to the computer as the disconnection comes through.
    for (QWebSocket* socket : silent) {
        socket->abort();
    }
}

void TableHost::Refuse(Guest& guest, const net::Refused& refused, bool close)
{
    SendTo(guest, refused);
    if (close) {
        Dismiss(guest);
    }
}

void TableHost::Dismiss(Guest& guest)
{
    if (guest.state == Guest::State::Closing) {
        return;
    }
    const bool seated = guest.state == Guest::State::Seated;
    guest.state = Guest::State::Closing;
    if (seated) {
        FreeSeat(guest.seat);
    }
    // The close handshake lets the last message reach the guest; one that does not answer it is
    // cut off.
    QWebSocket* socket = guest.socket;
    socket->close();
    QTimer::singleShot(std::chrono::seconds(1), socket, [socket] { socket->abort(); });
}

void TableHost::FreeSeat(SeatIndex seat)
{
    mSeats.Unseat(seat);
    TellSeats();
    emit seatsChanged();
    // The computer moves for the seat if the game waits for it, from the event loop like every
    // move; a guest who came back by then moves for itself.
    const std::uint64_t deal = mGame.DealGeneration();
    QMetaObject::invokeMethod(
        this,
        [this, seat, deal] {
            if (mSeats.GuestName(seat) || mGame.SeatToMove() != seat || mGame.DealGeneration() != deal) {
                return;
            }
            if (const std::optional<Move> move = mSeats.ComputerMoveFor(seat)) {
                mGame.SubmitMove(seat, *move);
            }
        },
        Qt::QueuedConnection);
}

void TableHost::TellSeats()
{
    const net::Seats list = SeatList();
    for (const auto& guest : mGuests) {
        if (guest->state == Guest::State::Seated) {
            SendTo(*guest, list);
        }
    }
}

void TableHost::SendTo(Guest& guest, const net::HostMessage& message)
{
    guest.socket->sendTextMessage(QString::fromStdString(net::EncodeHostMessage(message)));
}

void TableHost::Send(SeatIndex seat, const net::HostMessage& message)
{
    if (Guest* guest = AtSeat(seat)) {
        SendTo(*guest, message);
    }
}

void TableHost::GameEnded() { mSeats.ForgetLeavers(); }
