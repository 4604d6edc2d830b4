#pragma once
// A guest for the tests: a WebSocket client that says hello, keeps its own view of the table from
// the host's messages alone, and plays a legal card of its hand (or pays) when its turn comes. It
// reads every frame and counts any card in it that is neither its own nor on the table.

#include "network/Messages.h"

#include <QObject>
#include <QUrl>
#include <QWebSocket>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GuestBot final : public QObject {
public:
    explicit GuestBot(std::string name, std::string code = "123456");

    // Connects and says hello.
    void Join(const QUrl& url, int protocol = net::kProtocolVersion);
    void Send(const net::GuestMessage& message);
    void SendText(const std::string& text);
    // The move its view allows when its turn has come, or nothing.
    std::optional<net::GuestMessage> ChooseMove() const;

    QWebSocket socket;
    std::string name;
    std::string code;
    // Plays at its turn; a test may take over instead.
    bool plays = true;
    // Called after each message has been taken into the view.
    std::function<void(GuestBot&, const net::HostMessage&)> onMessage;

    SeatIndex seat = -1;
    bool welcomed = false;
    bool hasView = false;
    net::SeatView view;
    std::vector<std::string> frames;
    std::vector<net::Refused> refusals;
    std::optional<net::EndReason> ended;
    bool gameOver = false;
    bool disconnected = false;
    // Frames it could not read, cards it should not have seen, cards it checked.
    int unreadable = 0;
    int foreignCards = 0;
    int cardsSeen = 0;

private:
    void OnText(const QString& text);
    void Apply(const net::HostMessage& message);
    void CheckCards(const std::string& frame);
};
