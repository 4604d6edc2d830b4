#pragma once
// The end of a game: the finished game goes into the user's record, the four players are put in
// order by their money, and the user is asked whether to play another game. Half a second after
// the window opens a sound tells the user whether the game was theirs.

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>
#include <QTimer>

#include "dialogs/DialogSupport.h"

struct MGlobal;
class Messenger;
class QLabel;
class QPushButton;

class FGameOver : public QDialog {
    Q_OBJECT

public:
    // The load: adds the game (one more game, winnings + money[3] - 200) to the user's row, which
    // gUser then holds (SaveUserData); orders the players through GetStandings unless the
    // database failed, fills the places and decides gbUserWonGame. money is each seat's final money, indexed by seat.
    FGameOver(MGlobal& g, const std::array<std::int16_t, 4>& money, CuePlayer playCue, Messenger& messenger,
              QWidget* parent = nullptr);

    // "YES", "NO" or "CHANGE" after the matching button; empty when the window was closed
    // otherwise.
    const std::string& answer() const { return msAnswer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdYesNoClick(int index);

    MGlobal& mGlobal;
    std::string msAnswer;
    QTimer tmrScore;
    OpeningCue mCue;
    QLabel* lblGO[5];
    QLabel* lblPlayer[4];
    QLabel* lblAmt[4];
    QPushButton* cmdYesNo[3];
};

// Shows "MOX BIL! Sevens - Game Over" modally and returns the user's answer: "YES", "NO",
// "CHANGE", or "" when the window was closed without one or, after a database failure
// (gbDBError), was never shown. Sets g.gbUserWonGame: the user's name leads the standings.
std::string ShowGameOver(MGlobal& g, const std::array<std::int16_t, 4>& money, CuePlayer playCue,
                         Messenger& messenger, QWidget* parent);
