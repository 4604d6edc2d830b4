#pragma once
// A table that writes down what the game asks of it, answers its dialogs as told, and lets a test
// step in during a wait.

#include "engine/TableView.h"

#include <functional>
#include <string>
#include <vector>

class RecordingTable : public TableView {
public:
    std::vector<std::string> log;
    int outerWidth = 9750;
    std::string gameOverAnswer = "NO";
    std::string userNameAnswer = "O";
    bool topTenEnters = false;
    bool topTenLoads = true; // what the top-ten load and save report
    bool topTenSaves = true;
    std::function<void()> onPause;         // runs inside a pause
    std::function<void()> onGameOver;      // runs inside the game-over dialog
    std::function<void()> onTopTenLoad;    // runs inside the top-ten load
    std::array<std::int16_t, 4> gameOverMoney{};
    int highlight = -1; // the keyboard's card as last shown, kept apart from the log

    int Count(const std::string& entry) const
    {
        int n = 0;
        for (const auto& e : log) {
            n += e == entry;
        }
        return n;
    }
    bool Has(const std::string& entry) const { return Count(entry) > 0; }
    // Position of the first entry, or -1.
    int IndexOf(const std::string& entry) const
    {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] == entry) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void ClearTable() override { log.push_back("ClearTable"); }
    void SetPersistentDrawing(bool on) override { log.push_back(on ? "Persistent:on" : "Persistent:off"); }
    void DrawCardsPlayed(const CardList& cards) override
    {
        log.push_back("DrawCardsPlayed:" + std::to_string(cards.size()));
    }
    void DrawUserHand(const CardList& hand, int, int, int) override
    {
        log.push_back("DrawUserHand:" + std::to_string(hand.size()));
    }
    void ShowHandHighlight(int position) override { highlight = position; }
    int OuterWidthTwips() const override { return outerWidth; }
    void SetTablePicture() override { log.push_back("SetTablePicture"); }
    void SetCaption(const UiText& caption) override { log.push_back("Caption:" + caption.English()); }
    void SetTurnMarker(SeatIndex seat, bool on) override
    {
        log.push_back("Marker:" + std::to_string(seat) + (on ? ":on" : ":off"));
    }
    void ShowLastPlay(SeatIndex seat, CardIndex card) override
    {
        log.push_back("Play:" + std::to_string(seat) + ":" + std::to_string(card));
    }
    void ShowPaidPot(SeatIndex seat) override { log.push_back("Paid:" + std::to_string(seat)); }
    void ResetSeatPanel(SeatIndex seat) override { log.push_back("Reset:" + std::to_string(seat)); }
    void SetCardsLeft(SeatIndex seat, int count) override
    {
        log.push_back("Left:" + std::to_string(seat) + ":" + std::to_string(count));
    }
    void SetMoney(SeatIndex seat, int amount) override
    {
        log.push_back("Money:" + std::to_string(seat) + ":" + std::to_string(amount));
    }
    void SetPot(int amount) override { log.push_back("Pot:$" + std::to_string(amount)); }
    void AnimatePlay(SeatIndex seat, CardIndex card) override
    {
        log.push_back("Animate:" + std::to_string(seat) + ":" + std::to_string(card));
    }
    void PlaySoundCue(std::string_view cue) override { log.push_back("Cue:" + std::string(cue)); }
    void Pause() override
    {
        log.push_back("Pause");
        if (onPause) {
            auto once = std::move(onPause);
            onPause = nullptr;
            once();
        }
    }
    void ShowMessage(const std::string& cue) override { log.push_back("Message:" + cue); }
    void ShowHandOver() override { log.push_back("HandOver"); }
    std::string ShowGameOver(const std::array<std::int16_t, 4>& money) override
    {
        log.push_back("GameOver");
        gameOverMoney = money;
        if (onGameOver) {
            onGameOver();
        }
        return gameOverAnswer;
    }
    std::string ShowUserName(const std::string& caption) override
    {
        log.push_back("UserName:" + caption);
        return userNameAnswer;
    }
    bool TopTenLoad() override
    {
        log.push_back("TopTenLoad");
        if (onTopTenLoad) {
            onTopTenLoad();
        }
        return topTenLoads;
    }
    bool CheckTopTen() override
    {
        log.push_back("CheckTopTen");
        return topTenEnters;
    }
    bool TopTenSave() override
    {
        log.push_back("TopTenSave");
        return topTenSaves;
    }
    void ShowTopTen() override { log.push_back("ShowTopTen"); }
    void RecoverDatabase() override { log.push_back("RecoverDatabase"); }
    void SaveSettings() override { log.push_back("SaveSettings"); }
    void CloseMainWindow() override { log.push_back("CloseMainWindow"); }
};
