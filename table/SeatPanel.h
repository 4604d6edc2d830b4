#pragma once
// One seat's corner of the table: its frame, its turn marker behind its name, the rank and suit of
// its last play (or the sad face after paying the pot), its money and its count of cards.

#include "engine/CardTypes.h"
#include "table/TableScale.h"

#include <QObject>

class QLabel;
class QWidget;
class ShapeWidget;

class SeatPanel {
public:
    SeatPanel(SeatIndex seat, QWidget* table);

    // Places the panel at the table's scale, its pictures drawn for a screen of `ratio` device
    // pixels to a pixel.
    void Place(const TableScale& scale, qreal ratio);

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
    // The last play's suit, or the sad face, in the picture boxes at the present scale.
    void ShowPictures();

    SeatIndex mSeat;
    TableScale mScale;
    qreal mRatio = 1.0;
    // The suit of the last play shown, or -1 for none.
    int mShownSuit = -1;
    ShapeWidget* mFrame;
    ShapeWidget* mMarker;
    QLabel* mName;
    QLabel* mCardNo;
    QLabel* mSuit;
    QLabel* mSad;
    QLabel* mMoney;
    QLabel* mCardsLeft;
};
