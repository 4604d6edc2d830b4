#pragma once
// A table that draws nothing, waits for nothing and answers every dialog at once: No to another
// game, OK to the player dialog, no place in the top ten. Whole games with no window build on it
// and override only what they watch or answer otherwise.

#include "engine/TableView.h"

class QuietTable : public TableView {
public:
    // Set once the game has asked for the main window to close.
    bool closed = false;

    void ClearTable() override {}
    void SetPersistentDrawing(bool) override {}
    void DrawCardsPlayed(const CardList&) override {}
    void DrawUserHand(const CardList&, int, int, int) override {}
    int OuterWidthTwips() const override { return 9630; }
    void SetTablePicture() override {}
    void SetCaption(const UiText&) override {}
    void SetTurnMarker(SeatIndex, bool) override {}
    void ShowLastPlay(SeatIndex, CardIndex) override {}
    void ShowPaidPot(SeatIndex) override {}
    void ResetSeatPanel(SeatIndex) override {}
    void SetCardsLeft(SeatIndex, int) override {}
    void SetMoney(SeatIndex, int) override {}
    void SetPot(int) override {}
    void AnimatePlay(SeatIndex, CardIndex) override {}
    void PlaySoundCue(std::string_view) override {}
    void Pause() override {}
    void ShowMessage(const std::string&) override {}
    void ShowHandOver() override {}
    std::string ShowGameOver(const std::array<std::int16_t, 4>&) override { return "NO"; }
    std::string ShowUserName(const std::string&) override { return "O"; }
    bool TopTenLoad() override { return true; }
    bool CheckTopTen() override { return false; }
    bool TopTenSave() override { return true; }
    void ShowTopTen() override {}
    void RecoverDatabase() override {}
    void SaveSettings() override {}
    void CloseMainWindow() override { closed = true; }
};
