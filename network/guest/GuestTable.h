#pragma once
// A guest's table: what the host tells the guest, drawn from the guest's own seat with the same
// slides, sounds, hints and keys as a game of its own, and the guest's clicks and keys turned into
// moves for the host. The host runs the game; this table only shows it and never decides a move's
// outcome itself: a card leaves the hand when the host says it was played.
//
// Plain C++: the window gives it a TableView to draw on and a GuestWindow to send and to leave
// through. Messages that arrive while a slide, a sound or a dialog waits are kept and shown in
// order once it is done.

#include "engine/HandLayout.h"
#include "engine/MGlobal.h"
#include "engine/SevensGame.h"
#include "engine/TableView.h"
#include "engine/UiText.h"
#include "network/Messages.h"

#include <deque>
#include <string>

// What a guest's table asks of its window beyond the drawing.
class GuestWindow {
public:
    virtual ~GuestWindow() = default;
    // Sends a message to the host.
    virtual void Send(const net::GuestMessage& message) = 0;
    // The names at the table changed; MGlobal::gsTableNames holds the other three.
    virtual void ShowSeatNames() = 0;
    // How the guest leaves the table.
    enum class Leave {
        Told,      // the host ended the table or refused the guest: `why` says so in one line
        Quit,      // the game-over dialog's No: the program ends, as after a game of its own
        ChangeUser // the game-over dialog's Change User
    };
    virtual void LeaveTable(Leave how, const UiText& why) = 0;
};

class GuestTable {
public:
    GuestTable(MGlobal& globals, TableView& table, GuestWindow& window);

    // A message from the host, shown now or, during a wait, once the wait is over.
    void Receive(net::HostMessage message);

    // True once the host has seated the guest.
    bool Seated() const { return mSeat != net::kNoSeat; }
    // True while the host waits for the guest's move.
    bool IsMyTurn() const { return mMyTurn; }

    // The guest's hand: the same press, click, pot button and keys as at a table of its own.
    void MouseDown(float x, float y);
    void Click();
    void PayPotClick();
    void KeyPress(SevensGame::HandKey key);
    // True when a click on this card of the hand would lay it now.
    bool CanPlayNow(CardIndex card) const;
    // The cards and the hand drawn again, after their look changed.
    void Redraw();

private:
    // Runs the messages kept so far, unless a wait is under way further up.
    void ShowKept();
    void Show(const net::HostMessage& message);
    void ShowWelcome(const net::Welcome& welcome);
    void ShowSeats(const net::Seats& seats);
    void ShowRefused(const net::Refused& refused);
    void ShowView(const net::SeatView& view);
    void ShowTurn(SeatIndex seat);
    void ShowPlayed(const net::Played& played);
    void ShowPaid(const net::Paid& paid);
    void ShowHandOver(const net::HandOver& over);
    void ShowGameOver(const net::GameOver& over);
    void ShowEnded(const net::Ended& ended);

    // The seat's place on this table: the guest's own at the bottom, the seat after it on the left.
    SeatIndex Local(SeatIndex seat) const;
    void RedrawTable();
    void DrawHand();
    void ShowHint(const std::string& code, const std::string& cue);
    void SetMoneyFrom(const net::MoneyHistory& history);
    // The seat's move is sent; the host's answer shows it.
    void SendMove(const net::GuestMessage& move);

    MGlobal& g;
    TableView& mTable;
    GuestWindow& mWindow;
    std::deque<net::HostMessage> mKept;
    // A message, a hint or a dialog is being shown: what arrives meanwhile is kept.
    bool mShowing = false;

    SeatIndex mSeat = net::kNoSeat;
    net::SeatView mView;
    bool mMyTurn = false;
    // At the guest's turn: whether it holds a card it may lay, and which.
    bool mCanPlay = false;
    CardList mPlayable;
    hand::Layout mHand;
    float mMouseX = 0, mMouseY = 0;
    int mHighlight = -1;
};
