#pragma once
// A guest's connection to a host's table: a WebSocket carrying one message a text frame. It says
// hello with the table code and the user's name, hands every message the host sends to its
// reader, and tells its owner once when the connection is lost without the host having said why.

#include "engine/UiText.h"
#include "network/Messages.h"

#include <QObject>
#include <QTimer>
#include <QWebSocket>

#include <chrono>
#include <functional>
#include <string>

class TableClient final : public QObject {
    Q_OBJECT
public:
    using Reader = std::function<void(net::HostMessage)>;
    using Lost = std::function<void(const UiText& why)>;

    TableClient(Reader reader, Lost lost, QObject* parent = nullptr);
    ~TableClient() override;

    // Connects to the host and offers the code and the name. `host` is a name or an address.
    void Join(const QString& host, quint16 port, const std::string& tableCode, const std::string& name);
    void Send(const net::GuestMessage& message);
    // Says goodbye and closes; nothing is reported after this.
    void Leave();

private:
    void OnFrame(const QString& frame);
    void OnClosed();
    void Tick();
    void ReportLost(const UiText& why);

    Reader mReader;
    Lost mLost;
    QWebSocket mSocket;
    // While connected: a ping every interval; a host silent for longer than the limit is gone.
    QTimer mKeepAlive;
    std::chrono::steady_clock::time_point mLastHeard;
    std::chrono::steady_clock::time_point mLastTick;
    bool mWelcomed = false;
    bool mDone = false;
    std::string mHello;
};
