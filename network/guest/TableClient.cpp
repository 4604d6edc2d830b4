#include "network/guest/TableClient.h"

#include "network/MessageCodec.h"

#include <QUrl>

namespace {

constexpr std::chrono::milliseconds kPingEvery{1000};
// Longer than any honest pause of the host's: its window answers pings even while a dialog is up.
constexpr std::chrono::milliseconds kSilenceLimit{5000};
// A host that has not seated the guest by then is not coming.
constexpr std::chrono::milliseconds kJoinLimit{10000};

} // namespace

TableClient::TableClient(Reader reader, Lost lost, QObject* parent)
    : QObject(parent), mReader(std::move(reader)), mLost(std::move(lost))
{
    mSocket.setMaxAllowedIncomingMessageSize(net::kMaxFrameBytes);
    mSocket.setMaxAllowedIncomingFrameSize(net::kMaxFrameBytes);
    connect(&mSocket, &QWebSocket::connected, this, [this] {
        mLastHeard = std::chrono::steady_clock::now();
        mSocket.sendTextMessage(QString::fromStdString(mHello));
        mLastTick = mLastHeard;
        mKeepAlive.start(kPingEvery);
    });
    connect(&mSocket, &QWebSocket::textMessageReceived, this, &TableClient::OnFrame);
    connect(&mSocket, &QWebSocket::pong, this, [this] { mLastHeard = std::chrono::steady_clock::now(); });
    connect(&mSocket, &QWebSocket::disconnected, this, &TableClient::OnClosed);
    connect(&mKeepAlive, &QTimer::timeout, this, &TableClient::Tick);
}

TableClient::~TableClient()
{
    mDone = true;
    mSocket.abort();
}

void TableClient::Join(const QString& host, quint16 port, const std::string& tableCode, const std::string& name)
{
    mHello = net::EncodeGuestMessage(net::Hello{net::kProtocolVersion, tableCode, name});
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(host);
    url.setPort(port);
    mLastHeard = std::chrono::steady_clock::now();
    mSocket.open(url);
    QTimer::singleShot(kJoinLimit, this, [this] {
        if (!mWelcomed) {
            ReportLost(UiText("TableClient", QT_TRANSLATE_NOOP("TableClient", "The table did not answer.")));
        }
    });
}

void TableClient::Send(const net::GuestMessage& message)
{
    if (!mDone) {
        mSocket.sendTextMessage(QString::fromStdString(net::EncodeGuestMessage(message)));
    }
}

void TableClient::Leave()
{
    if (mDone) {
        return;
    }
    if (mSocket.state() == QAbstractSocket::ConnectedState) {
        mSocket.sendTextMessage(QString::fromStdString(net::EncodeGuestMessage(net::Bye{})));
    }
    mDone = true;
    mKeepAlive.stop();
    mSocket.close();
}

void TableClient::OnFrame(const QString& frame)
{
    if (mDone) {
        return;
    }
    mLastHeard = std::chrono::steady_clock::now();
    const QByteArray bytes = frame.toUtf8();
    auto read = net::ReadHostMessage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read) {
        // A host that speaks nonsense is no table to play at.
        ReportLost(UiText("TableClient", QT_TRANSLATE_NOOP("TableClient", "The table sent a message this program "
                                                                          "cannot read: %1"),
                          {read.error}));
        return;
    }
    const bool ends = std::holds_alternative<net::Ended>(*read.message) || std::holds_alternative<net::Refused>(*read.message);
    if (std::holds_alternative<net::Welcome>(*read.message)) {
        mWelcomed = true;
    }
    if (ends && (!mWelcomed || std::holds_alternative<net::Ended>(*read.message))) {
        // The host has said why the table is over for this guest: the close that follows is no loss.
        mDone = true;
        mKeepAlive.stop();
    }
    mReader(std::move(*read.message));
}

void TableClient::OnClosed()
{
    mKeepAlive.stop();
    if (mDone) {
        return;
    }
    const QString reason = mSocket.errorString();
    ReportLost(mWelcomed ? UiText("TableClient", QT_TRANSLATE_NOOP("TableClient", "The connection to the table was lost."))
                         : UiText("TableClient", QT_TRANSLATE_NOOP("TableClient", "The table could not be reached: %1"),
                                  {reason.toStdString()}));
}

void TableClient::Tick()
{
    const auto now = std::chrono::steady_clock::now();
    // This program was held up (a loaded machine, a long wait): the host's answers may be waiting
    // unread, so the silence starts again from now.
    if (now - mLastTick > 3 * kPingEvery) {
        mLastHeard = now;
    }
    mLastTick = now;
    if (now - mLastHeard > kSilenceLimit) {
        ReportLost(UiText("TableClient", QT_TRANSLATE_NOOP("TableClient", "The connection to the table was lost.")));
        return;
    }
    mSocket.ping();
}

void TableClient::ReportLost(const UiText& why)
{
    if (mDone) {
        return;
    }
    mDone = true;
    mKeepAlive.stop();
    mSocket.abort();
    mLost(why);
}
