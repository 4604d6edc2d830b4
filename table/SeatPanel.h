#pragma once
// One seat's corner of the table: its frame, its turn marker behind its name, the rank and suit of
// its last play (or the sad face after paying the pot), its money and its count of cards.

#include "engine/CardTypes.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;
class ShapeWidget;

class SeatPanel {
public:
    SeatPanel(SeatIndex seat, QWidget* table);

    void SetName(const QString& name);
    QString Name() const;
    void SetTurnMarker(bool theirTurn);
    void ShowLastPlay(CardIndex card);
    void ShowPaidPot();
    void Reset();
    void SetCardsLeft(int count);
    void SetMoney(int amount);

    // For tests: the controls as a player sees them.
    QLabel* lblPlayer() const { return mName; }
    QLabel* lblCardNo() const { return mCardNo; }
    QLabel* imgSuit() const { return mSuit; }
    QLabel* imgSad() const { return mSad; }
    QLabel* lblAmt() const { return mMoney; }
    QLabel* lblCardsLeft() const { return mCardsLeft; }
    ShapeWidget* shpPlayer() const { return mMarker; }

private:
    // Says in words what the panel shows, for screen readers: whose panel, their money, their
    // cards left and their last play.
    void Describe();

    QString mLastPlay;
    bool mTheirTurn = false;
    ShapeWidget* mFrame;
    ShapeWidget* mMarker;
    QLabel* mName;
    QLabel* mCardNo;
    QLabel* mSuit;
    QLabel* mSad;
    QLabel* mMoney;
    QLabel* mCardsLeft;
};
