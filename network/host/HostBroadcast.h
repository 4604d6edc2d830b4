#pragma once
// Stands between the host's game and its window: every call goes on to the window unchanged, and
// the guests hear what happened, each seat only what that seat may know (its own hand, never
// another's). A deal's `view` goes out before any of its turns; the plays and payments that
// follow, the hand's and the game's end, each as it happens, and the ends before the host's own
// dialog holds the host's window. Plain C++: the messages leave through a GuestLink.

#include "engine/SevensGame.h"
#include "engine/TableView.h"
#include "network/Messages.h"

#include <cstdint>

// Whoever carries the messages to the guests.
class GuestLink {
public:
    virtual ~GuestLink() = default;
    // Tells the guest at `seat` (0..2); nothing when no guest sits there.
    virtual void Send(SeatIndex seat, const net::HostMessage& message) = 0;
    // The game has ended (its game-over message has gone out).
    virtual void GameEnded() {}
};

class HostBroadcast final : public TableView {
public:
    explicit HostBroadcast(TableView& window);

    void SetGame(const SevensGame* game);
    // With no link (the default) the broadcast only passes the calls on.
    void SetLink(GuestLink* link) { mLink = link; }

    // Sends `seat` its view of the hand under way, for a guest that sits down (or comes back)
    // during it; nothing before the first deal.
    void SendView(SeatIndex seat);
    // The whole table as the guests are told it: the turn is the seat whose marker shows.
    net::FullTable Table() const;

    // --- TableView ---------------------------------------------------------------------------
    void ClearTable() override { mWindow.ClearTable(); }
    void SetPersistentDrawing(bool on) override { mWindow.SetPersistentDrawing(on); }
    void DrawCardsPlayed(const CardList& cards) override { mWindow.DrawCardsPlayed(cards); }
    void DrawUserHand(const CardList& hand, int handX, int handY, int spacing) override;
    void ShowHandHighlight(int position) override { mWindow.ShowHandHighlight(position); }
    int OuterWidthTwips() const override { return mWindow.OuterWidthTwips(); }
    void SetTablePicture() override { mWindow.SetTablePicture(); }
    void SetCaption(const UiText& caption) override { mWindow.SetCaption(caption); }

    void SetTurnMarker(SeatIndex seat, bool theirTurn) override;
    void ShowLastPlay(SeatIndex seat, CardIndex card) override;
    void ShowPaidPot(SeatIndex seat) override;
    void ResetSeatPanel(SeatIndex seat) override;
    void SetCardsLeft(SeatIndex seat, int count) override { mWindow.SetCardsLeft(seat, count); }
    void SetMoney(SeatIndex seat, int amount) override { mWindow.SetMoney(seat, amount); }
    void SetPot(int amount) override { mWindow.SetPot(amount); }

    void AnimatePlay(SeatIndex seat, CardIndex card) override;
    void PlaySoundCue(std::string_view cue) override { mWindow.PlaySoundCue(cue); }
    void Pause() override { mWindow.Pause(); }

    void ShowMessage(const std::string& cue) override { mWindow.ShowMessage(cue); }
    void ShowHandOver() override;
    std::string ShowGameOver(const std::array<std::int16_t, 4>& money) override;
    std::string ShowUserName(const std::string& caption) override { return mWindow.ShowUserName(caption); }
    bool TopTenLoad() override { return mWindow.TopTenLoad(); }
    bool CheckTopTen() override { return mWindow.CheckTopTen(); }
    bool TopTenSave() override { return mWindow.TopTenSave(); }
    void ShowTopTen() override { mWindow.ShowTopTen(); }
    void RecoverDatabase() override { mWindow.RecoverDatabase(); }
    void SaveSettings() override { mWindow.SaveSettings(); }
    void CloseMainWindow() override { mWindow.CloseMainWindow(); }

    bool KeepsGames() const override { return mWindow.KeepsGames(); }
    void KeepGame(const KeptGame& game) override { mWindow.KeepGame(game); }
    void DropKeptGame() override { mWindow.DropKeptGame(); }
    std::optional<KeptGame> KeptGameToContinue() override { return mWindow.KeptGameToContinue(); }

private:
    // Whether the guests have had the view of the deal under way: until then (between the
    // start of a deal and its hands being drawn, or while a kept game restores its panels) the
    // game's calls tell the guests nothing.
    bool DealTold() const;
    void SendAll(const net::HostMessage& message);

    TableView& mWindow;
    const SevensGame* mGame = nullptr;
    GuestLink* mLink = nullptr;
    // The deal whose view the guests have had; 0 before the first.
    std::uint64_t mToldDeal = 0;
    // The seat whose turn marker shows.
    SeatIndex mTurn = net::kNoSeat;
};
