#include "shell/NetworkPlay.h"

#include "dialogs/FHostTable.h"
#include "network/TableCode.h"
#include "network/guest/TableClient.h"
#include "network/host/HostBroadcast.h"
#include "network/host/HostedSeats.h"
#include "network/host/TableHost.h"
#include "translations/ShownText.h"

#include <QMessageBox>
#include <QTimer>

#include <chrono>

NetworkPlay::NetworkPlay(MGlobal& globals, SevensGame& game, HostedSeats& seats, HostBroadcast& broadcast,
                         TableView& table, Window window, QWidget* parent)
    : QObject(parent), g(globals), mGame(game), mSeats(seats), mBroadcast(broadcast), mTable(table),
      mWindow(std::move(window)), mParent(parent)
{
}

NetworkPlay::~NetworkPlay() { Close(); }

void NetworkPlay::Close()
{
    mHost.reset();
    if (mHostWindow) {
        mHostWindow->close();
    }
    if (mClient) {
        mClient->Leave();
    }
}

bool NetworkPlay::Host(quint16 port, const std::string& tableCode)
{
    if (mGuest) {
        EndGuest();
        mWindow.ownGameAgain();
    }
    if (!mHost) {
        auto host = std::make_unique<TableHost>(mGame, mSeats, mBroadcast);
        const std::string code = tableCode.empty() ? net::NewTableCode() : tableCode;
        if (const QString error = host->Listen(port, code); !error.isEmpty()) {
            // Already in the player's language: the host says which port and why.
            mWindow.tell(UiText(error.toStdString()));
            return false;
        }
        mHost = std::move(host);
        mHostName = g.gUser.name;
        mHost->SetHostName(mHostName);
        connect(mHost.get(), &TableHost::seatsChanged, this, &NetworkPlay::HostSeatsChanged);
    }
    ShowHostWindow();
    return true;
}

void NetworkPlay::ShowHostWindow()
{
    if (!mHost) {
        Host(kDefaultPort, {});
        return;
    }
    if (!mHostWindow) {
        mHostWindow = new FHostTable(mHost->Addresses(), mHost->Port(), QString::fromStdString(mHost->TableCode()),
                                     mParent);
        mHostWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(mHostWindow, &FHostTable::startRequested, this, [this] { mGame.NewGame(); });
        HostSeatsChanged();
    }
    mHostWindow->show();
    mHostWindow->raise();
    mHostWindow->activateWindow();
}

void NetworkPlay::HostSeatsChanged()
{
    std::array<QString, 3> guests;
    for (SeatIndex seat = 0; seat < 3; ++seat) {
        const std::optional<std::string> name = mSeats.GuestName(seat);
        g.gsTableNames[static_cast<std::size_t>(seat)] = name.value_or(std::string());
        guests[static_cast<std::size_t>(seat)] = QString::fromStdString(name.value_or(std::string()));
    }
    if (mHostWindow) {
        mHostWindow->ShowSeats(guests);
    }
    mWindow.showNames();
}

void NetworkPlay::UserChanged()
{
    if (mHost && mHostName != g.gUser.name) {
        mHostName = g.gUser.name;
        mHost->SetHostName(mHostName);
    }
}

void NetworkPlay::AskAndJoin()
{
    FJoinTable dialog(mLastAddress, mParent);
    if (dialog.exec() == QDialog::Accepted) {
        Join(dialog.Address());
    }
}

void NetworkPlay::Join(const TableAddress& address)
{
    if (mHost) {
        mWindow.tell(UiText("NetworkPlay", QT_TRANSLATE_NOOP("NetworkPlay", "This window hosts a table: it cannot "
                                                                            "join another at the same time.")));
        return;
    }
    EndGuest();
    mLastAddress = address;
    mLeaving = false;
    mEntered = false;
    mRejoins = 0;
    mGuest = std::make_unique<GuestTable>(g, mTable, static_cast<GuestWindow&>(*this));
    Connect();
}

void NetworkPlay::Connect()
{
    mClient = std::make_unique<TableClient>([this](net::HostMessage message) { mGuest->Receive(std::move(message)); },
                                            [this](const UiText& why) { ConnectionLost(why); });
    mClient->Join(mLastAddress.host, mLastAddress.port, mLastAddress.tableCode, g.gUser.name);
}

void NetworkPlay::ConnectionLost(const UiText& why)
{
    // The host keeps a seat for a guest who comes back during the game: a blip of the network, or
    // a moment this computer was too busy to answer, costs a turn or two, not the table.
    constexpr int kRejoins = 3;
    constexpr std::chrono::milliseconds kRejoinPause{500};
    if (mEntered && !mLeaving && mRejoins < kRejoins) {
        ++mRejoins;
        // Made anew once the broken connection's report is over: it is still on the stack.
        QTimer::singleShot(kRejoinPause, this, [this] {
            if (mGuest && !mLeaving) {
                Connect();
            }
        });
        return;
    }
    LeaveTable(Leave::Told, why);
}

void NetworkPlay::Send(const net::GuestMessage& message)
{
    if (mClient) {
        mClient->Send(message);
    }
}

void NetworkPlay::ShowSeatNames()
{
    // The host has seated the guest (again).
    mRejoins = 0;
    if (!mEntered) {
        // Seated: the window's own game gives way to the host's.
        mEntered = true;
        mGame.AbandonDeal();
        mWindow.enterTable();
    }
    mWindow.showNames();
}

void NetworkPlay::LeaveTable(Leave how, const UiText& why)
{
    if (mLeaving) {
        return;
    }
    mLeaving = true;
    // Left once the message that brought this has been shown: the guest's table is still on the stack.
    QTimer::singleShot(0, this, [this, how, why] {
        const bool wasSeated = mEntered;
        EndGuest();
        if (!why.form.empty()) {
            mWindow.tell(why);
        }
        if (how == Leave::Quit) {
            mWindow.quit();
        } else if (how == Leave::ChangeUser) {
            mWindow.changeUser();
        } else if (wasSeated) {
            mWindow.ownGameAgain();
        }
    });
}

void NetworkPlay::EndGuest()
{
    if (mClient) {
        mClient->Leave();
    }
    mClient.reset();
    mGuest.reset();
    const bool named = g.gsTableNames != std::array<std::string, 3>{};
    g.gsTableNames = {};
    if (named) {
        mWindow.showNames();
    }
}
