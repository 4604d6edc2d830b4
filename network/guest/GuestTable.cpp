#include "network/guest/GuestTable.h"

#include "engine/CardListOps.h"
#include "engine/PlayRule.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

// Keeps the table showing one thing at a time, and lets go when that thing is done or unwinds.
class Showing {
public:
    explicit Showing(bool& flag) : mFlag(flag) { mFlag = true; }
    ~Showing() { mFlag = false; }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    bool& mFlag;
};

} // namespace

GuestTable::GuestTable(MGlobal& globals, TableView& table, GuestWindow& window)
    : g(globals), mTable(table), mWindow(window)
{
}

void GuestTable::Receive(net::HostMessage message)
{
    mKept.push_back(std::move(message));
    ShowKept();
}

void GuestTable::ShowKept()
{
    if (mShowing) {
        return;
    }
    while (!mKept.empty()) {
        const net::HostMessage message = std::move(mKept.front());
        mKept.pop_front();
        {
            Showing showing(mShowing);
            Show(message);
        }
    }
}

void GuestTable::Show(const net::HostMessage& message)
{
    std::visit(
        [this](const auto& m) {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, net::Welcome>) {
                ShowWelcome(m);
            } else if constexpr (std::is_same_v<M, net::Seats>) {
                ShowSeats(m);
            } else if constexpr (std::is_same_v<M, net::Refused>) {
                ShowRefused(m);
            } else if constexpr (std::is_same_v<M, net::SeatView>) {
                ShowView(m);
            } else if constexpr (std::is_same_v<M, net::Turn>) {
                ShowTurn(m.seat);
            } else if constexpr (std::is_same_v<M, net::Played>) {
                ShowPlayed(m);
            } else if constexpr (std::is_same_v<M, net::Paid>) {
                ShowPaid(m);
            } else if constexpr (std::is_same_v<M, net::HandOver>) {
                ShowHandOver(m);
            } else if constexpr (std::is_same_v<M, net::GameOver>) {
                ShowGameOver(m);
            } else {
                ShowEnded(m);
            }
        },
        message);
}

SeatIndex GuestTable::Local(SeatIndex seat) const
{
    return static_cast<SeatIndex>((seat - mSeat + 3 + kSeatCount) % kSeatCount);
}

void GuestTable::ShowWelcome(const net::Welcome& welcome)
{
    mSeat = welcome.seat;
    ShowSeats(welcome.seats);
}

void GuestTable::ShowSeats(const net::Seats& seats)
{
    if (!Seated()) {
        return;
    }
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        const SeatIndex local = Local(seat);
        if (local != kUserSeat) {
            g.gsTableNames[static_cast<std::size_t>(local)] = seats.names[static_cast<std::size_t>(seat)];
        }
    }
    mWindow.ShowSeatNames();
}

void GuestTable::ShowRefused(const net::Refused& refused)
{
    using net::Refusal;
    switch (refused.reason) {
    case Refusal::Protocol:
        mWindow.LeaveTable(GuestWindow::Leave::Told,
                           UiText("GuestTable",
                                  QT_TRANSLATE_NOOP("GuestTable", "The table plays by version %1 of the table's "
                                                                  "messages, and this program by version %2."),
                                  {std::to_string(refused.hostProtocol), std::to_string(net::kProtocolVersion)}));
        return;
    case Refusal::WrongCode:
        mWindow.LeaveTable(GuestWindow::Leave::Told,
                           UiText("GuestTable", QT_TRANSLATE_NOOP("GuestTable", "That is not the table's code.")));
        return;
    case Refusal::TryLater:
        mWindow.LeaveTable(GuestWindow::Leave::Told,
                           UiText("GuestTable",
                                  QT_TRANSLATE_NOOP("GuestTable", "Too many wrong codes: try again in %1 seconds."),
                                  {std::to_string(refused.retryAfterSeconds)}));
        return;
    case Refusal::TableFull:
        mWindow.LeaveTable(GuestWindow::Leave::Told,
                           UiText("GuestTable", QT_TRANSLATE_NOOP("GuestTable", "The table is full.")));
        return;
    default:
        // A move the host would not take: the table stands as the host last showed it, and the
        // guest's turn goes on.
        if (Seated() && mView.turn == mSeat) {
            ShowTurn(mSeat);
        }
        return;
    }
}

void GuestTable::ShowView(const net::SeatView& view)
{
    if (!Seated()) {
        return;
    }
    if (view.handNo != mView.handNo || view.played.empty()) {
        mHighlight = -1;
    }
    mView = view;
    // Sorted and grouped by suit, as a hand of one's own is.
    SortCardList(mView.hand);
    SortIntoSuits(mView.hand);
    if (mView.handNo == 0 && mView.played.empty()) {
        for (auto& history : g.gsMoneyHistory) {
            history.clear();
        }
    }
    mMyTurn = false;
    mTable.SetCaption(SevensGame::CaptionForHand(g.gsAppTitle, mView.handNo));
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        const SeatIndex local = Local(seat);
        const auto i = static_cast<std::size_t>(seat);
        mTable.ResetSeatPanel(local);
        mTable.SetCardsLeft(local, mView.cardsLeft[i]);
        mTable.SetMoney(local, mView.money[i]);
        if (mView.paid[i]) {
            mTable.ShowPaidPot(local);
        } else if (IsCard(mView.lastCards[i])) {
            mTable.ShowLastPlay(local, mView.lastCards[i]);
        }
        mTable.SetTurnMarker(local, false);
    }
    mTable.SetPot(mView.pot);
    RedrawTable();
    if (mView.turn != net::kNoSeat) {
        ShowTurn(mView.turn);
    }
}

void GuestTable::ShowTurn(SeatIndex seat)
{
    if (!Seated()) {
        return;
    }
    if (mView.turn != net::kNoSeat && mView.turn != seat) {
        mTable.SetTurnMarker(Local(mView.turn), false);
    }
    mView.turn = seat;
    mTable.SetTurnMarker(Local(seat), true);
    mMyTurn = false;
    if (seat != mSeat) {
        return;
    }
    const bool sevenDown = HoldsCard(mView.played, kSevenOfHearts);
    if (!sevenDown && !HoldsCard(mView.hand, kSevenOfHearts)) {
        // Until the Seven of Hearts is down only its holder has a move: this turn passes by.
        return;
    }
    if (sevenDown) {
        PlayedCards table;
        for (const CardIndex card : mView.played) {
            table.Add(card);
        }
        FindUserPlayable(mView.hand, table, mPlayable);
    } else {
        mPlayable = {kSevenOfHearts};
    }
    mCanPlay = !mPlayable.empty();
    mMyTurn = true;
    RedrawTable();
}

void GuestTable::ShowPlayed(const net::Played& played)
{
    if (!Seated()) {
        return;
    }
    const SeatIndex local = Local(played.seat);
    const auto i = static_cast<std::size_t>(played.seat);
    if (played.seat == mSeat) {
        mMyTurn = false;
        if (const auto place = std::find(mView.hand.begin(), mView.hand.end(), played.card);
            place != mView.hand.end()) {
            mView.hand.erase(place);
        }
    } else {
        // The slide goes straight to the screen; the redraw after it keeps the card on the table.
        mTable.SetPersistentDrawing(false);
        mTable.AnimatePlay(local, played.card);
        mTable.SetPersistentDrawing(true);
    }
    mView.played.push_back(played.card);
    mView.cardsLeft[i] = std::max(0, mView.cardsLeft[i] - 1);
    mView.lastCards[i] = played.card;
    mView.paid[i] = false;
    mTable.ShowLastPlay(local, played.card);
    mTable.SetCardsLeft(local, mView.cardsLeft[i]);
    RedrawTable();
    if (played.seat == mSeat) {
        mTable.SetTurnMarker(local, false);
        mTable.PlaySoundCue("PLAYCARD");
    } else {
        mTable.PlaySoundCue("OTH_PLAYERS");
        mTable.Pause();
        mTable.SetTurnMarker(local, false);
    }
}

void GuestTable::ShowPaid(const net::Paid& paid)
{
    if (!Seated()) {
        return;
    }
    const SeatIndex local = Local(paid.seat);
    const auto i = static_cast<std::size_t>(paid.seat);
    mView.money[i] = paid.money;
    mView.pot = paid.pot;
    mView.paid[i] = true;
    mTable.SetMoney(local, paid.money);
    mTable.SetPot(paid.pot);
    mTable.ShowPaidPot(local);
    mTable.SetTurnMarker(local, false);
    if (paid.seat == mSeat) {
        mMyTurn = false;
        mTable.PlaySoundCue("PAYPOT");
    }
}

void GuestTable::SetMoneyFrom(const net::MoneyHistory& history)
{
    const std::size_t hands = history.size() / kSeatCount;
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        auto& column = g.gsMoneyHistory[static_cast<std::size_t>(Local(seat))];
        column.clear();
        for (std::size_t hand = 0; hand < hands; ++hand) {
            column.push_back(std::to_string(history[hand * kSeatCount + static_cast<std::size_t>(seat)]));
        }
        if (hands > 0) {
            mView.money[static_cast<std::size_t>(seat)] = history[(hands - 1) * kSeatCount + static_cast<std::size_t>(seat)];
        }
        mTable.SetMoney(Local(seat), mView.money[static_cast<std::size_t>(seat)]);
    }
}

void GuestTable::ShowHandOver(const net::HandOver& over)
{
    if (!Seated()) {
        return;
    }
    mMyTurn = false;
    if (mView.turn != net::kNoSeat) {
        mTable.SetTurnMarker(Local(mView.turn), false);
        mView.turn = net::kNoSeat;
    }
    mView.pot = 0;
    mTable.SetPot(0);
    SetMoneyFrom(over.history);
    g.gsHandWinner = SeatName(g, Local(over.winner));
    g.gsHandPot = std::to_string(over.pot);
    // The game's last hand goes straight on to the game-over dialog, as at a table of one's own.
    const bool last = over.history.size() / kSeatCount >= static_cast<std::size_t>(SevensGame::kHandsPerGame) ||
                      std::any_of(mView.money.begin(), mView.money.end(), [](int money) { return money <= 0; });
    if (!last) {
        mTable.ShowHandOver();
    }
}

void GuestTable::ShowGameOver(const net::GameOver& over)
{
    if (!Seated()) {
        return;
    }
    mMyTurn = false;
    SetMoneyFrom(over.history);
    std::array<std::int16_t, 4> money{};
    for (SeatIndex seat = 0; seat < kSeatCount; ++seat) {
        money[static_cast<std::size_t>(Local(seat))] = static_cast<std::int16_t>(mView.money[static_cast<std::size_t>(seat)]);
    }
    // The guest's own record and top ten are kept here, on the guest's computer; the coach does
    // not sit at another's table.
    g.gbGameCoached = false;
    const std::string answer = mTable.ShowGameOver(money);
    if (g.gbDBError || (g.gbUserWonGame && !EnterTopTen(g, mTable))) {
        // Recovery asks for the player again; the guest stays at the table.
        mTable.RecoverDatabase();
        return;
    }
    if (answer == "NO") {
        mWindow.Send(net::Bye{});
        mWindow.LeaveTable(GuestWindow::Leave::Quit, {});
    } else if (answer == "CHANGE") {
        mWindow.Send(net::Bye{});
        mWindow.LeaveTable(GuestWindow::Leave::ChangeUser, {});
    }
    // Yes: the guest stays for the host's next game, on the table of a winner if it won.
    if (answer == "YES" && g.gbUserWonGame) {
        mTable.SetTablePicture();
    }
}

void GuestTable::ShowEnded(const net::Ended& ended)
{
    mWindow.LeaveTable(GuestWindow::Leave::Told,
                       ended.reason == net::EndReason::Flood
                           ? UiText("GuestTable", QT_TRANSLATE_NOOP("GuestTable",
                                                                    "The host ended the connection: too many messages."))
                           : UiText("GuestTable", QT_TRANSLATE_NOOP("GuestTable", "The host closed the table.")));
}

void GuestTable::RedrawTable()
{
    CardList played = mView.played;
    std::sort(played.begin(), played.end(), std::greater<>());
    mTable.ClearTable();
    mTable.DrawCardsPlayed(played);
    DrawHand();
}

void GuestTable::Redraw()
{
    if (Seated()) {
        RedrawTable();
    }
}

void GuestTable::DrawHand()
{
    const int count = static_cast<int>(mView.hand.size());
    mHand = hand::Centred(count, mTable.OuterWidthTwips());
    mTable.DrawUserHand(mView.hand, mHand.x, mHand.y, mHand.spacing);
    mHighlight = std::min(mHighlight, count - 1);
    mTable.ShowHandHighlight(mHighlight);
}

bool GuestTable::CanPlayNow(CardIndex card) const
{
    return mMyTurn && mCanPlay && HoldsCard(mView.hand, card) && HoldsCard(mPlayable, card);
}

void GuestTable::MouseDown(float x, float y)
{
    mMouseX = x;
    mMouseY = y;
}

void GuestTable::ShowHint(const std::string& code, const std::string& cue)
{
    g.gsMessageCode = code;
    {
        Showing showing(mShowing);
        mTable.ShowMessage(cue);
    }
    ShowKept();
}

void GuestTable::SendMove(const net::GuestMessage& move)
{
    mMyTurn = false;
    mWindow.Send(move);
}

void GuestTable::Click()
{
    if (!mMyTurn || mShowing) {
        return;
    }
    const int position = hand::CardAt(mHand, static_cast<int>(mView.hand.size()), mMouseX, mMouseY);
    if (position < 0) {
        return;
    }
    if (!mCanPlay) {
        ShowHint("NOCARD", "WRONGCRD");
        return;
    }
    const CardIndex card = mView.hand[static_cast<std::size_t>(position)];
    if (!CanPlayNow(card)) {
        ShowHint("WRONGCRD", "WRONGCRD");
        return;
    }
    SendMove(net::PlayCard{card});
}

void GuestTable::PayPotClick()
{
    if (!mMyTurn || mShowing) {
        return;
    }
    if (!mCanPlay) {
        SendMove(net::PayPot{});
        return;
    }
    // Nobody passes while holding a card that may be laid.
    ShowHint(MustPlayHint(g, HoldsCard(mView.played, kSevenOfHearts), mPlayable), "MUSTPLAY");
}

void GuestTable::KeyPress(SevensGame::HandKey key)
{
    if (!mMyTurn || mShowing) {
        return;
    }
    const int count = static_cast<int>(mView.hand.size());
    switch (key) {
    case SevensGame::HandKey::Left:
    case SevensGame::HandKey::Right: {
        if (count == 0) {
            return;
        }
        mHighlight = hand::StepHighlight(mHighlight, count, key == SevensGame::HandKey::Right);
        mTable.ShowHandHighlight(mHighlight);
        return;
    }
    case SevensGame::HandKey::Play: {
        if (mHighlight < 0 || mHighlight >= count) {
            return;
        }
        const hand::Point middle = hand::StripMiddle(mHand, count, mHighlight);
        MouseDown(middle.x, middle.y);
        Click();
        return;
    }
    case SevensGame::HandKey::PayPot:
        PayPotClick();
        return;
    }
}
