#pragma once
// The standings after a hand: who won it, the pot, and every seat's money after each hand of this
// game. Earlier hands are struck through, the leader's column is blue, and half a second after the
// window opens a sound tells the user whether the hand was theirs.

#include <array>
#include <string>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "dialogs/DialogSupport.h"
#include "engine/CardTypes.h"

struct MGlobal;
class QLabel;
class QPushButton;

// The seat that leads after the latest hand of the history (one text list per seat, index = hand).
// Money is read as the leading whole number of the text (empty text is 0). On equal money the later
// seat leads, so the user, seat 3, wins every tie. With no hand played yet the left seat leads.
SeatIndex GetHighScore(const std::array<std::vector<std::string>, 4>& moneyHistory);

class FHandOver : public QDialog {
    Q_OBJECT

public:
    // Reads the winner, the pot, the money history and the players' names from global; plays
    // "USERWON" or "OTHWON" through playCue once, half a second after the window is first shown.
    FHandOver(const MGlobal& global, CuePlayer playCue, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer tmrScore;
    OpeningCue mCue;
    QLabel* lblWinner;
    QLabel* lblTotPot;
    QLabel* lblPlayer[kSeatCount];
    // One list of labels per column, one label per hand: left, top, right seat, then the user.
    std::array<std::vector<QLabel*>, kSeatCount> lblScores;
    QPushButton* cmdOK;
};
