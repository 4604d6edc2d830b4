#pragma once
// The main window's part in network play: opening its table to guests, or sitting at another
// player's table as a guest. While hosting, the window's own game runs on as ever, with guests in
// some of its seats; while a guest, the window shows the host's game from its own seat and its own
// game waits, kept as it was, to be continued (or dealt afresh) when the guest leaves.

#include "dialogs/FJoinTable.h"
#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "engine/TableView.h"
#include "network/guest/GuestTable.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class FHostTable;
class HostBroadcast;
class HostedSeats;
class TableClient;
class TableHost;

class NetworkPlay final : public QObject, private GuestWindow {
    Q_OBJECT
public:
    // What the window does for network play.
    struct Window {
        std::function<void()> showNames;           // the seat labels, after names changed
        std::function<void()> enterTable;          // the window becomes a guest's: the coach rests
        std::function<void()> ownGameAgain;        // back to a game of the window's own
        std::function<void()> quit;                // the program ends
        std::function<void()> changeUser;          // the player dialog, then a game of one's own
        std::function<void(const UiText&)> tell;   // one line in a box
    };
    // The port a table opens on unless told otherwise.
    static constexpr quint16 kDefaultPort = 47777;

    NetworkPlay(MGlobal& globals, SevensGame& game, HostedSeats& seats, HostBroadcast& broadcast, TableView& table,
                Window window, QWidget* parent);
    ~NetworkPlay() override;

    // Opens the window's table to guests on `port` with this code (empty: a fresh one) and shows
    // the host's window. False, after saying why, when the table could not open.
    bool Host(quint16 port, const std::string& tableCode);
    // The host's window again, opening the table on the usual port first when it is not open.
    void ShowHostWindow();
    // Asks the host at `address` for a seat; the host's answer decides the rest.
    void Join(const TableAddress& address);
    // "Join a Table": asks where, then joins.
    void AskAndJoin();

    bool Hosting() const { return mHost != nullptr; }
    // The guest's table while this window sits at another's, seated; otherwise null.
    GuestTable* SeatedGuest() { return mGuest && mGuest->Seated() && !mLeaving ? mGuest.get() : nullptr; }
    // The user's name changed: the guests see the new one.
    void UserChanged();
    // The window closes: the guests are told the table is closed, or the host that this guest leaves.
    void Close();

private:
    // GuestWindow
    void Send(const net::GuestMessage& message) override;
    void ShowSeatNames() override;
    void LeaveTable(Leave how, const UiText& why) override;

    void HostSeatsChanged();
    // The connection to the host broke without the host saying why: a seated guest asks for its
    // seat again, a few times, before it is told.
    void ConnectionLost(const UiText& why);
    void Connect();
    // Ends the guest's part: the connection and the guest's table go, the names come back.
    void EndGuest();

    MGlobal& g;
    SevensGame& mGame;
    HostedSeats& mSeats;
    HostBroadcast& mBroadcast;
    TableView& mTable;
    Window mWindow;
    QWidget* mParent;

    std::unique_ptr<TableHost> mHost;
    QPointer<FHostTable> mHostWindow;

    std::unique_ptr<GuestTable> mGuest;
    std::unique_ptr<TableClient> mClient;
    bool mEntered = false;
    int mRejoins = 0;
    bool mLeaving = false;
    TableAddress mLastAddress{QString(), kDefaultPort, std::string()};
    std::string mHostName;
};
